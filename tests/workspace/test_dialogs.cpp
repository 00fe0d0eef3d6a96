// The dialog layer with the real Qt dialogs: the save dialog's default suffix,
// and a message box's details, default button and escape button.
#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace
{
// Runs `act` on each modal window that comes up while it lives, once per window.
class ModalAnswerer
{
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> act)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last)
                return;
            m_last = modal;
            act(modal);
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
};
} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void saveDialogAddsTheDefaultSuffix_data();
    void saveDialogAddsTheDefaultSuffix();
    void messageBoxKeys_data();
    void messageBoxKeys();
};

void TestDialogs::saveDialogAddsTheDefaultSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("replaceAsked");
    QTest::newRow("no suffix") << "design"
                               << "design.QCFG" << false;
    QTest::newRow("own suffix kept") << "design.xml"
                                     << "design.xml" << false;
    // The dialog adds the suffix before it looks for a file to replace.
    QTest::newRow("suffixed name exists") << "kept"
                                          << "kept.QCFG" << true;
}

void TestDialogs::saveDialogAddsTheDefaultSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(bool, replaceAsked);
    QTemporaryDir dir;
    QFile kept(dir.filePath("kept.QCFG"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    bool asked = false;
    const ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked = true;
            box->button(QMessageBox::Yes)->click();
        }
    });

    const QString answer = Dialogs::instance().saveFileName(nullptr, "Save", dir.filePath("proposed"),
                                                            "Config file (*.QCFG)", "QCFG");

    QCOMPARE(answer, dir.filePath(chosen));
    QCOMPARE(asked, replaceAsked);
}

void TestDialogs::messageBoxKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// A box with a default and an escape button: Enter and Escape both leave it
// through OK, not through the first button; the details show below the text.
void TestDialogs::messageBoxKeys()
{
    QFETCH(int, key);
    MessageBoxRequest request;
    request.icon = QMessageBox::Information;
    request.title = "Information";
    request.text = "Done.";
    request.informativeText = "/tmp/out";
    request.buttons = {{QMessageBox::Open, " Open Folder  "}, {QMessageBox::Ok, "OK"}};
    request.defaultButton = QMessageBox::Ok;
    request.escapeButton = QMessageBox::Ok;
    QString details;
    const ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        details = box->informativeText();
        QTest::keyClick(box, Qt::Key(key));
    });

    QCOMPARE(Dialogs::instance().message(request), QMessageBox::Ok);
    QCOMPARE(details, QString("/tmp/out"));
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
