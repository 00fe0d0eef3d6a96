// The code generator's overwrite prompt as the program installs it: the real
// message box with its texts, its check box answered, a file's name shown as given.
#include "KV58ConfigCLK.h"
#include "OverwriteMessageBox.h"
#include "PeakResidentSize.h"
#include "RealDialogProbe.h"
#include "kv58resources.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestOverwritePrompt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { kv58InitResources(); }
    void realPromptAppliesItsCheckBox();
    void fileNameShownAsGiven_data();
    void fileNameShownAsGiven();
};

// Four output files are created with 4 bytes each so that every one conflicts, and the answerer
// ticks the check box and clicks Yes. One recorded prompt means the ticked box answered the other
// three conflicts, and each file ending over 100 bytes means all four were replaced.
void TestOverwritePrompt::realPromptAppliesItsCheckBox()
{
    const QStringList outputs = {"src/kv58f712_clock.c", "inc/kv58f712_clock.h", "src/main.c",
                                 "inc/kv58f712_conf.h"};
    QTemporaryDir dir;
    // QFile doesn't create folders, so inc and src are made first.
    QVERIFY(QDir(dir.path()).mkpath("inc") && QDir(dir.path()).mkpath("src"));
    for (const QString& output : outputs) {
        QFile file(dir.filePath(output));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old\n");
    }
    OverwriteMessageBox prompt;
    // The local prompt is installed only around GenerateCode and cleared before it goes out of
    // scope, so the installed instance never outlives it.
    KV58OverwritePrompt::setInstance(&prompt);
    KV58ConfigCLK model(KV58F712);
    model.Set_GenerateCodeMode(MODE_USER_BUTTON);

    QStringList seen;
    const ModalAnswerer answerer([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QStringList labels;
        for (QLabel* label : box->findChildren<QLabel*>())
            labels << label->text();
        QCheckBox* check = box->findChild<QCheckBox*>();
        // Only labels containing "exists" join the string, which keeps other labels of the box,
        // such as an empty icon label, out of it.
        seen << box->windowTitle() + "|" + labels.filter("exists").join("") + "|" + check->text() + "|" +
                    box->button(QMessageBox::Yes)->text() + "|" + box->button(QMessageBox::Cancel)->text();
        // Ticked before Yes, because clicking Yes closes the box.
        check->setChecked(true);
        box->button(QMessageBox::Yes)->click();
    });
    const bool generated = model.GenerateCode(dir.filePath("inc"), dir.filePath("src"), "kv58f712");
    KV58OverwritePrompt::setInstance(nullptr);

    QVERIFY(generated);
    // The text is compared exactly, including the missing space after "exists.", the space before
    // "?" and the trailing space.
    QCOMPARE(seen, QStringList{"warning|kv58f712_clock.c file already exists.Do you want to replace it ? |"
                               "Do this for the next conflicts|Yes|Cancel"});
    for (const QString& output : outputs) {
        QFile file(dir.filePath(output));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.size() > 100);
    }
}

void TestOverwritePrompt::fileNameShownAsGiven_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("tag") << "<b>kv58</b>_clock.c";
    // Read as rich text, the first name would show in bold and the second would make the label
    // load an image from a file that never ends.
    QTest::newRow("image from an endless file") << "<img src=\"/dev/zero\">_clock.c";
}

void TestOverwritePrompt::fileNameShownAsGiven()
{
    QFETCH(QString, name);
    OverwritePromptRequest request;
    request.title = "warning";
    request.text = name + " file already exists.Do you want to replace it ? ";
    request.checkBoxText = "Do this for the next conflicts";
    request.yesCaption = "Yes";
    request.cancelCaption = "Cancel";
    bool shown = false;
    const ModalAnswerer answerer([&](QWidget* modal) {
        shown = ShowsAsGiven(modal, request.text);
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
    });
    // Taken before the box opens, so the growth covers everything ask() does; it must stay under
    // kMostDialogGrowthBytes.
    PeakResidentSize peak;

    QVERIFY(OverwriteMessageBox().ask(request).yes);

    QVERIFY(peak.growth() < kMostDialogGrowthBytes);
    // Checked only after ask() returns, since the answerer sets it while the box is open and then
    // clicks Yes to close it.
    QVERIFY(shown);
}

QTEST_MAIN(TestOverwritePrompt)
#include "test_overwriteprompt.moc"
