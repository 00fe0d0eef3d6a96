// The dialog layer with the real Qt dialogs: the save dialog's default suffix,
// a message box's details, default button and escape button, and texts from
// outside shown as they are, in the program's boxes and in the ones Qt's file
// dialog raises.
#include "Dialogs.h"
#include "PeakResidentSize.h"
#include "RealDialogProbe.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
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
    void fileDialogBoxesShowNamesAsGiven_data();
    void fileDialogBoxesShowNamesAsGiven();
};

namespace
{
// The boxes Qt's file dialog raises with a file's name in them.
enum class FileDialogBox { Replace, Delete, NotFound };

// What each box says, in Qt's own words.
QString FileDialogBoxText(FileDialogBox box, const QString& name)
{
    switch (box) {
    case FileDialogBox::Replace:
        return QString("%1 already exists.\nDo you want to replace it?").arg(name);
    case FileDialogBox::Delete:
        return QString("Are you sure you want to delete '%1'?").arg(name);
    case FileDialogBox::NotFound:
        return QString("%1\nFile not found.\nPlease verify the correct file name was given.").arg(name);
    }
    return QString();
}

// A box shows at once; reading an image from an endless file takes many seconds.
const qint64 kMostBoxDelayMs = 3000;
} // namespace

Q_DECLARE_METATYPE(FileDialogBox)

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

void TestDialogs::fileDialogBoxesShowNamesAsGiven_data()
{
    const QString image = "<img src=&#47;dev&#47;zero>.QCFG";
    // Typed, a name with quotes would be taken as a list of names: it is picked from the list.
    const QString quotedImage = "<img src=\"&#47;dev&#47;zero\">.QCFG";
    const QString boldTag = "a<b>b.QCFG";
    QTest::addColumn<FileDialogBox>("box");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("name");
    QTest::newRow("replace, typed image") << FileDialogBox::Replace << false << image;
    QTest::newRow("replace, typed bold tag") << FileDialogBox::Replace << false << boldTag;
    QTest::newRow("replace, picked quoted image") << FileDialogBox::Replace << true << quotedImage;
    QTest::newRow("delete, image") << FileDialogBox::Delete << true << image;
    QTest::newRow("delete, quoted image") << FileDialogBox::Delete << true << quotedImage;
    QTest::newRow("delete, bold tag") << FileDialogBox::Delete << true << boldTag;
    QTest::newRow("not found, image") << FileDialogBox::NotFound << false << image;
    QTest::newRow("not found, bold tag") << FileDialogBox::NotFound << false << boldTag;
}

namespace
{
// Selects the file in the dialog's list, as a click on it does.
void PickFile(QFileDialog* dialog, const QString& path)
{
    auto* list = dialog->findChild<QListView*>("listView");
    auto* files = qobject_cast<QFileSystemModel*>(list->model());
    list->selectionModel()->setCurrentIndex(files->index(path),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
} // namespace

// The name is typed into the real file dialog or picked from its list, the
// dialog is asked to go on (accepted, or Delete chosen), and the box that
// follows is answered No: it came at once, without loading anything, showed
// the name as given, and left the file as it was.
void TestDialogs::fileDialogBoxesShowNamesAsGiven()
{
    QFETCH(FileDialogBox, box);
    QFETCH(bool, picked);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QByteArray kept = "<Configuration/>";
    if (box != FileDialogBox::NotFound) {
        QFile existing(dir.filePath(name));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write(kept);
    }
    const QString expected = FileDialogBoxText(box, name);
    int fileDialogTurns = 0;
    QElapsedTimer sinceAsked;
    qint64 msUntilBox = -1;
    bool shown = false;
    const ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Back from the box: the dialog is left without a choice.
            if (fileDialogTurns++ > 0) {
                dialog->reject();
                return;
            }
            if (picked)
                PickFile(dialog, dir.filePath(name));
            else
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
            sinceAsked.start();
            QObject* asked = dialog;
            const char* request = "accept";
            if (box == FileDialogBox::Delete) {
                asked = dialog->findChild<QAction*>("qt_delete_action");
                request = "trigger";
            }
            QMetaObject::invokeMethod(asked, request, Qt::QueuedConnection);
            // A dialog that raises no box at all is not left open.
            QTimer::singleShot(5 * kMostBoxDelayMs, dialog, [&, dialog] {
                if (msUntilBox < 0)
                    dialog->reject();
            });
        } else if (auto* messageBox = qobject_cast<QMessageBox*>(modal)) {
            msUntilBox = sinceAsked.elapsed();
            shown = ShowsAsGiven(messageBox, expected);
            QAbstractButton* no = messageBox->button(QMessageBox::No);
            (no ? no : messageBox->button(QMessageBox::Ok))->click();
        }
    });
    PeakResidentSize peak;

    const QString chosen =
        box == FileDialogBox::Replace
            ? Dialogs::instance().saveFileName(nullptr, "Save", dir.filePath("proposed"),
                                               "Config file (*.QCFG)", "QCFG")
            : Dialogs::instance().openFileName(nullptr, "Open", dir.path(), "Config file (*.QCFG)");

    QVERIFY(peak.growth() < kMostDialogGrowthBytes);
    QVERIFY2(msUntilBox >= 0 && msUntilBox < kMostBoxDelayMs, qPrintable(QString::number(msUntilBox)));
    QVERIFY(shown);
    QVERIFY(chosen.isEmpty());
    if (box != FileDialogBox::NotFound) {
        QFile existing(dir.filePath(name));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), kept);
    }
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
