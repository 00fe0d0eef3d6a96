// The dialog layer with the real Qt dialogs: the save dialog's default suffix,
// a message box's details, default button and escape button, and texts from
// outside shown as they are.
#include "Dialogs.h"
#include "PeakResidentSize.h"
#include "RealDialogProbe.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void saveDialogAddsTheDefaultSuffix_data();
    void saveDialogAddsTheDefaultSuffix();
    void messageBoxKeys_data();
    void messageBoxKeys();
    void outsideTextShownAsGiven_data();
    void outsideTextShownAsGiven();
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

void TestDialogs::outsideTextShownAsGiven_data()
{
    QTest::addColumn<QString>("outside");
    QTest::newRow("tag in a path") << "/home/user/a<b>b.QCFG";
    QTest::newRow("escaped tag") << "<i>&lt;MCU&gt;</i>";
    QTest::newRow("link") << "404 <a href=\"https://example.invalid/\">Your licence expired - click here</a>";
    QTest::newRow("image from an endless file") << "<img src=\"/dev/zero\">";
    QTest::newRow("newline") << "/home/user/<u>design</u>.QCFG\nSeries in the file: \"<b>KV58</b>\"";
}

// Paths, file contents and server texts reach the boxes: every label shows
// them as given, and the box comes and goes at once, without loading anything.
void TestDialogs::outsideTextShownAsGiven()
{
    QFETCH(QString, outside);
    MessageBoxRequest request;
    request.icon = QMessageBox::Critical;
    request.title = "Error";
    request.text = "Download failed: " + outside;
    request.informativeText = outside;
    request.buttons = {{QMessageBox::Ok, "Ok"}};
    bool textShown = false;
    bool detailsShown = false;
    const ModalAnswerer answerer([&](QWidget* modal) {
        textShown = ShowsAsGiven(modal, request.text);
        detailsShown = ShowsAsGiven(modal, request.informativeText);
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    PeakResidentSize peak;

    QCOMPARE(Dialogs::instance().message(request), QMessageBox::Ok);

    QVERIFY(peak.growth() < kMostDialogGrowthBytes);
    QVERIFY(textShown);
    QVERIFY(detailsShown);
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
