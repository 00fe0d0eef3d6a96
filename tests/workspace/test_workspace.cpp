// The workspace: its two states, the page switch, opening design files and the
// tool bar commands.
#include "KV58PLLConfig.h"
#include "ScriptedDialogs.h"
#include "TestPage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTranslator>
#include <QtTest>

namespace
{
// The workspace with test pages for KV58F712 and KV58F726 and none for the rest.
class TestWorkspace : public KV58PLLConfig
{
public:
    // Returns the first TestPage child, or null when there is none. A TestPage726 is found as
    // well, as the KV58F726 tests rely on.
    TestPage* page() const { return findChild<TestPage*>(); }

protected:
    // Only KV58F712 and KV58F726 get a page. Any other series yields nullptr, which the KV58F731
    // test uses to reach the state with no page.
    std::unique_ptr<KV58PageHandle> CreatePage(KV58MCUSERIALS MCUSerial) override
    {
        if (MCUSerial == KV58F712)
            return KV58PageHandle::Create<TestPage>(this);
        if (MCUSerial == KV58F726)
            return KV58PageHandle::Create<TestPage726>(this);
        return nullptr;
    }
};

// Prefixes "zh:" to every text in the KV58PLLConfig context. For any other context it returns a
// null string, which QTranslator treats as no translation, so those texts keep their source.
class WorkspaceTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        return QLatin1String(context) == "KV58PLLConfig" ? QString("zh:") + sourceText : QString();
    }
};

// Collects the tooltips of the workspace's direct-child actions in child order; actions nested
// deeper are left out.
QStringList ToolTips(const QWidget& workspace)
{
    QStringList tips;
    for (const QAction* action : workspace.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        tips.append(action->toolTip());
    return tips;
}

// Zoom is the view transform's horizontal scale factor m11, so an unzoomed page reads 1.0.
qreal Zoom(const TestPage* page)
{
    return page->view()->transform().m11();
}
} // namespace

class TestWorkspaceStates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void noDesignDoesNothing();
    void newDesignOpensFreshPage();
    void newDesignForSameSeriesReplacesPage();
    void seriesWithoutPageHasNone();
    void openReplacesPageAndReportsSeries();
    void rejectedFileChangesNothing_data();
    void rejectedFileChangesNothing();
    void refusedFileTellsWhy_data();
    void refusedFileTellsWhy();
    void saveAndGeneratePassToPage_data();
    void saveAndGeneratePassToPage();
    void configReset_data();
    void configReset();
    void translatorUiRenamesCommands();

private:
    QString DesignFile(const QByteArray& mcuElement);
    // Recreated by init before every test and every data row, so design files never carry over
    // between them.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each test function and data row. live counts existing TestPages, and the check
// catches any page left alive by an earlier test.
void TestWorkspaceStates::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QCOMPARE(TestPage::live, 0);
}

QString TestWorkspaceStates::DesignFile(const QByteArray& mcuElement)
{
    // The counter is static, so numbering continues across tests even though the folder is new
    // each time: the third call in a run writes design3.QCFG.
    static int count = 0;
    const QString path = m_dir->filePath(QString("design%1.QCFG").arg(++count));
    QFile file(path);
    // The MCU element bytes are inserted unescaped, followed by pllmult 12, so each file also
    // holds an element besides MCU.
    if (file.open(QIODevice::WriteOnly))
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n    " + mcuElement +
                   "\n    <pllmult>12</pllmult>\n</Configuration>");
    return path;
}

// With no design, the page area is hidden and each command returns quietly: no message box, no
// file dialog and no page created.
void TestWorkspaceStates::noDesignDoesNothing()
{
    ScriptedDialogs dialogs;
    TestWorkspace workspace;

    QVERIFY(workspace.findChild<QGroupBox*>()->isHidden());
    QVERIFY(!workspace.HaveActivedConfig());
    workspace.SaveToFile();
    workspace.ZoomIn();
    workspace.ConfigReset();
    QVERIFY(!workspace.GenerateCode(MODE_USER_BUTTON));
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(dialogs.dialogCaptions.isEmpty());
    QCOMPARE(TestPage::live, 0);
}

// An initCount of 2 after a new design is the baseline that the reset and refusal tests compare
// against.
void TestWorkspaceStates::newDesignOpensFreshPage()
{
    TestWorkspace workspace;
    workspace.newConfig(KV58F712);

    QVERIFY(workspace.HaveActivedConfig());
    QVERIFY(!workspace.findChild<QGroupBox*>()->isHidden());
    QCOMPARE(workspace.page()->series, KV58F712);
    QCOMPARE(workspace.page()->initCount, 2);
    QCOMPARE(Zoom(workspace.page()), 1.0);
}

void TestWorkspaceStates::newDesignForSameSeriesReplacesPage()
{
    TestWorkspace workspace;
    workspace.newConfig(KV58F712);
    // A QPointer goes null when its object is deleted, so the test can see that the old page is
    // destroyed without holding a dangling pointer.
    QPointer<TestPage> first = workspace.page();
    workspace.ZoomIn();
    workspace.ZoomIn();
    // Two ZoomIn steps must grow the scale past 1.05, so the later 1.0 shows that a new page
    // starts unzoomed.
    QVERIFY(Zoom(first) > 1.05);

    // A new design for the same series creates a fresh page instead of reusing the old one, so
    // live stays 1.
    workspace.newConfig(KV58F712);

    QVERIFY(first.isNull());
    QCOMPARE(TestPage::live, 1);
    QCOMPARE(workspace.page()->initCount, 2);
    QCOMPARE(Zoom(workspace.page()), 1.0);
}

void TestWorkspaceStates::seriesWithoutPageHasNone()
{
    ScriptedDialogs dialogs;
    TestWorkspace workspace;
    workspace.newConfig(KV58F712);

    // Switching to a series without a page destroys the old page and leaves no active design.
    // GenerateCode, SaveToFile and ConfigReset then do nothing and show nothing.
    workspace.newConfig(KV58F731);

    QCOMPARE(TestPage::live, 0);
    QVERIFY(!workspace.HaveActivedConfig());
    QVERIFY(!workspace.GenerateCode(MODE_CODE_VIEW));
    workspace.SaveToFile();
    workspace.ConfigReset();
    QVERIFY(dialogs.messages.isEmpty());
}

void TestWorkspaceStates::openReplacesPageAndReportsSeries()
{
    ScriptedDialogs dialogs;
    TestWorkspace workspace;
    workspace.newConfig(KV58F712);
    workspace.ZoomIn();
    const QString path = DesignFile("<MCU>KV58F726</MCU>");
    QString name;

    // A supported file replaces the page with one for its series and writes that series to name.
    // The page receives the series name, zoom goes back to 1.0, and a later save passes the new
    // series.
    workspace.OpenFromFile(path, name);

    QCOMPARE(name, QString("KV58F726"));
    QCOMPARE(TestPage::live, 1);
    QCOMPARE(workspace.page()->series, KV58F726);
    QCOMPARE(workspace.page()->openedSeries, QStringList{"KV58F726"});
    QCOMPARE(Zoom(workspace.page()), 1.0);
    QVERIFY(dialogs.messages.isEmpty());
    workspace.SaveToFile();
    QCOMPARE(workspace.page()->savedNames, QStringList{"KV58F726"});
}

// Series matching is exact: case and surrounding spaces count. The last row buries the name under
// 80,000 nested elements, far past the nesting limit the refusal test shows.
void TestWorkspaceStates::rejectedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("mcuElement");
    QTest::newRow("other letter case") << QByteArray("<MCU>kv58f726</MCU>");
    QTest::newRow("spaces around") << QByteArray("<MCU> KV58F726 </MCU>");
    QTest::newRow("unknown series") << QByteArray("<MCU>KV58F999</MCU>");
    QTest::newRow("empty") << QByteArray("<MCU></MCU>");
    QTest::newRow("missing") << QByteArray("<Series>KV58F726</Series>");
    QTest::newRow("nested 80,000 deep") << "<MCU>" + QByteArray("<b>").repeated(80000) + "KV58F726" +
                                               QByteArray("</b>").repeated(80000) + "</MCU>";
}

void TestWorkspaceStates::rejectedFileChangesNothing()
{
    QFETCH(QByteArray, mcuElement);
    ScriptedDialogs dialogs;
    TestWorkspace workspace;
    workspace.newConfig(KV58F712);
    TestPage* page = workspace.page();
    workspace.ZoomIn();
    const qreal zoom = Zoom(page);
    // name is preset so the test can see that a refused open leaves the caller's string as it was.
    QString name = "caller's";

    workspace.OpenFromFile(DesignFile(mcuElement), name);

    // A refused file changes nothing: same page object, same zoom, no open and no extra init.
    // Exactly one warning appears with an Ok button only, and a later save still names KV58F712.
    QCOMPARE(workspace.page(), page);
    QCOMPARE(TestPage::live, 1);
    QCOMPARE(Zoom(page), zoom);
    QVERIFY(page->openedSeries.isEmpty());
    QCOMPARE(page->initCount, 2);
    QCOMPARE(name, QString("caller's"));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(dialogs.messages[0].title, QString("Warning"));
    QCOMPARE(dialogs.messages[0].text, QString("MCU in file not supported."));
    QCOMPARE(ScriptedDialogs::buttonCaptions(dialogs.messages[0]), QStringList{"Ok"});
    workspace.SaveToFile();
    QCOMPARE(page->savedNames, QStringList{"KV58F712"});
}

void TestWorkspaceStates::refusedFileTellsWhy_data()
{
    // head is the XML declaration, and design is a minimal valid document reused by the size row.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const QByteArray design = head + "<Configuration>\n    <MCU>KV58F726</MCU>\n</Configuration>\n";
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // The name as the warning shows it, where that differs from the name.
    QTest::addColumn<QString>("shownName");
    // Adding MaxFileSize spaces to the design exceeds the limit whatever the design's own length.
    QTest::newRow("larger than the limit")
        << "big.QCFG" << design + QByteArray(KV58DesignFile::MaxFileSize, ' ')
        << "The file is larger than 1 MiB." << QString();
    // A null content means the row writes no file. folder.QCFG is a directory the test body
    // creates; missing names nothing; and the body creates design.QCFG as a plain file, so a path
    // below it gets Not a directory.
    QTest::newRow("a folder") << "folder.QCFG" << QByteArray() << "The file is not a regular file."
                              << QString();
    QTest::newRow("missing") << "missing.QCFG" << QByteArray() << "No such file or directory" << QString();
    QTest::newRow("below a file") << "design.QCFG/x.QCFG" << QByteArray() << "Not a directory" << QString();
    QTest::newRow("NUL byte") << "nul.QCFG"
                              << head + "<Configuration>\n    <MCU>KV58F726" + QByteArray(1, '\0') +
                                     "</MCU>\n</Configuration>"
                              << "Line 3, column 18: Unexpected ''." << QString();
    // The declaration "<!DOCTYPE Configuration>" is 24 characters long, so the refusal is reported
    // at its end, column 24.
    QTest::newRow("document type declaration")
        << "dtd.QCFG" << head + "<!DOCTYPE Configuration>\n<Configuration><MCU>KV58F726</MCU></Configuration>"
        << "Line 2, column 24: a document type declaration is not read" << QString();
    QTest::newRow("not well-formed") << "broken.QCFG"
                                     << head + "<Configuration>\n    <MCU>KV58F726</Series>\n"
                                     << "Line 3, column 26: Opening and ending tag mismatch." << QString();
    QTest::newRow("undeclared Latin-1 byte")
        << "latin1.QCFG" << QByteArray("<Configuration><MCU>KV58F726\xe9</MCU></Configuration>")
        << "Line 1, column 2: Encountered incorrectly encoded content." << QString();
    QTest::newRow("UTF-16 declared as UTF-8")
        << "utf16.QCFG" << QTextCodec::codecForName("UTF-16LE")->fromUnicode(QString::fromLatin1(design))
        << "Line 1, column 38: Encountered incorrectly encoded content." << QString();
    // Counting C and MCU as the first two levels, the 15th b is level 17. Its start tag ends at 8
    // + 15 × 3 = 53, the column reported.
    QTest::newRow("nested too deep") << "deep.QCFG"
                                     << "<C><MCU>" + QByteArray("<b>").repeated(20) + "</MCU></C>"
                                     << "Line 1, column 53: elements nested deeper than 16 levels"
                                     << QString();
    QTest::newRow("no MCU element") << "nomcu.QCFG"
                                    << head + "<Configuration><Series>KV58F726</Series></Configuration>"
                                    << "The file has no MCU element." << QString();
    // The reason quotes the series even when it is empty, so the user sees "".
    QTest::newRow("empty MCU element") << "empty.QCFG" << head + "<Configuration><MCU/></Configuration>"
                                       << "Series in the file: \"\"" << QString();
    // The unreadable series is quoted as written, with its spaces and lower case kept.
    QTest::newRow("unknown series") << "other.QCFG"
                                    << head + "<Configuration><MCU> kv58f726 </MCU></Configuration>"
                                    << "Series in the file: \" kv58f726 \"" << QString();
    // A 100-character name is shown as its first 64 characters followed by QChar(0x2026).
    QTest::newRow("long series name")
        << "long.QCFG" << head + "<C><MCU>" + QByteArray(100, 'A') + "</MCU></C>"
        << "Series in the file: \"" + QString(64, 'A') + QChar(0x2026) + "\"" << QString();
    // The file's author chooses the name: it may neither add lines nor turn text around.
    const QString mark(QChar::ReplacementCharacter);
    // Wraps a name as UTF-8 in a minimal document with a root and an MCU element.
    const auto series = [&head](const QString& name) {
        return head + "<C><MCU>" + name.toUtf8() + "</MCU></C>";
    };
    // Each line break becomes one replacement character, so the reason stays on one line and the
    // informative text still splits into exactly two lines.
    QTest::newRow("line break in the name")
        << "lines.QCFG" << series("KV58F726\nThe file is fine. Update the device pack.")
        << "Series in the file: \"KV58F726" + mark + "The file is fine. Update the device pack.\""
        << QString();
    // The right-to-left override is replaced, so the shown name cannot reverse the text after it.
    QTest::newRow("right-to-left override")
        << "rtl.QCFG" << series(QString::fromUtf8("KV58\u202eGFCQ.exe"))
        << "Series in the file: \"KV58" + mark + "GFCQ.exe\"" << QString();
    // Each hidden or layout character becomes one mark. That includes \U000e0041, which is two
    // UTF-16 units but still one mark.
    QTest::newRow("tab, separators, isolates and marks")
        << "hidden.QCFG" << series(QString::fromUtf8("a\tb\u2028c\u2029d\u2067e\u200ef\ufeffg\U000e0041h"))
        << "Series in the file: \"a" + mark + "b" + mark + "c" + mark + "d" + mark + "e" + mark + "f" + mark +
               "g" + mark + "h\""
        << QString();
    // The cut counts characters, not UTF-16 units. 63 A's plus one emoji reach 64, so the second
    // emoji and B are cut without splitting a surrogate pair; 64 emoji, which are 128 units, are
    // shown whole.
    const QString astral = QString::fromUtf8("\U0001F600");
    QTest::newRow("cut after a character outside the basic plane")
        << "astral.QCFG" << series(QString(63, 'A') + astral + astral + "B")
        << "Series in the file: \"" + QString(63, 'A') + astral + QChar(0x2026) + "\"" << QString();
    QTest::newRow("64 characters outside the basic plane, not cut")
        << "astral64.QCFG" << series(astral.repeated(64))
        << "Series in the file: \"" + astral.repeated(64) + "\"" << QString();
    // The file's own name is shown on one line, the same way.
    const QByteArray noSeries = head + "<Configuration/>";
    const QString noSeriesReason = "The file has no MCU element.";
    // The file's name goes through the same replacement, so each newline becomes a mark and the
    // shown path stays on the first line.
    QTest::newRow("line breaks in the file's name")
        << "design\nThe file is fine.\nSeries in the file: KV58L608.QCFG" << noSeries << noSeriesReason
        << "design" + mark + "The file is fine." + mark + "Series in the file: KV58L608.QCFG";
    QTest::newRow("right-to-left override in the file's name")
        << QString::fromUtf8("design\u202eGFCQ.exe.QCFG") << noSeries << noSeriesReason
        << "design" + mark + "GFCQ.exe.QCFG";
    QTest::newRow("separators, zero-width space and tab in the file's name")
        << QString::fromUtf8("a\u2028b\u2029c\u200bd\te.QCFG") << noSeries << noSeriesReason
        << "a" + mark + "b" + mark + "c" + mark + "d" + mark + "e.QCFG";
}

// The warning keeps its text and tells which file and why it was not opened.
void TestWorkspaceStates::refusedFileTellsWhy()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFETCH(QString, shownName);
    // Beside the file of the row: a folder and a file named like designs.
    QVERIFY(QDir(m_dir->path()).mkdir("folder.QCFG"));
    QFile other(m_dir->filePath("design.QCFG"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    // Rows with a null content write nothing, so their path is missing, a directory, or below a
    // file.
    if (!content.isNull()) {
        QFile design(m_dir->filePath(name));
        QVERIFY(design.open(QIODevice::WriteOnly) && design.write(content) == content.size());
    }
    ScriptedDialogs dialogs;
    TestWorkspace workspace;
    QString series;
    const QString path = m_dir->filePath(name);

    workspace.OpenFromFile(path, series);

    // series stays empty on refusal. The informative text must be exactly two lines: the path (or
    // its shown form) and then the reason.
    QVERIFY(series.isEmpty());
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QString("MCU in file not supported."));
    const QStringList lines = dialogs.messages[0].informativeText.split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], m_dir->filePath(shownName.isNull() ? name : shownName));
    QCOMPARE(lines[1], reason);
}

void TestWorkspaceStates::saveAndGeneratePassToPage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("result");
    QTest::newRow("user button, success") << int(MODE_USER_BUTTON) << true;
    QTest::newRow("code view, success") << int(MODE_CODE_VIEW) << true;
    QTest::newRow("code view, failure") << int(MODE_CODE_VIEW) << false;
}

void TestWorkspaceStates::saveAndGeneratePassToPage()
{
    QFETCH(int, mode);
    QFETCH(bool, result);
    TestWorkspace workspace;
    workspace.newConfig(KV58F726);
    // For any integer, 1 - mode differs from mode, so the check afterwards passes only if the page
    // received the mode passed to GenerateCode.
    workspace.page()->modeAtGenerate = GENERATE_CODE_MODE(1 - mode);
    TestPage::generateResult = result;

    QCOMPARE(workspace.GenerateCode(GENERATE_CODE_MODE(mode)), result);
    QCOMPARE(int(workspace.page()->modeAtGenerate), mode);
    // generateResult is static and outlives this test, so it is set back to true for later rows.
    TestPage::generateResult = true;
}

void TestWorkspaceStates::configReset_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("initCount");
    QTest::newRow("yes resets") << int(QMessageBox::Yes) << 3;
    QTest::newRow("cancel keeps") << int(QMessageBox::Cancel) << 2;
    QTest::newRow("box closed keeps") << int(QMessageBox::NoButton) << 2;
}

void TestWorkspaceStates::configReset()
{
    QFETCH(int, answer);
    QFETCH(int, initCount);
    ScriptedDialogs dialogs;
    // The NoButton row queues no answer, standing for a box closed without a choice.
    if (answer != QMessageBox::NoButton)
        dialogs.messageAnswers.enqueue(QMessageBox::StandardButton(answer));
    TestWorkspace workspace;
    workspace.newConfig(KV58F712);
    workspace.ZoomOut();
    const qreal zoom = Zoom(workspace.page());

    // Only Yes resets: initCount goes from 2 to 3. The zoom set before is kept either way, and the
    // box must offer Yes then Cancel, with Escape mapped to Cancel.
    workspace.ConfigReset();

    QCOMPARE(workspace.page()->initCount, initCount);
    QCOMPARE(Zoom(workspace.page()), zoom);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].icon, QMessageBox::Warning);
    QCOMPARE(dialogs.messages[0].text,
             QString("The current configuration will be reset. Please confirm whether to continue?"));
    QCOMPARE(ScriptedDialogs::buttonCaptions(dialogs.messages[0]), (QStringList{"Yes", "Cancel"}));
    QCOMPARE(dialogs.messages[0].escapeButton, QMessageBox::Cancel);
}

// The tooltips start in English. TranslatorUI re-reads them through the installed translator,
// which is removed right after so that no other test sees it; the translated text stays because
// TranslatorUI is not called again.
void TestWorkspaceStates::translatorUiRenamesCommands()
{
    TestWorkspace workspace;
    QCOMPARE(ToolTips(workspace), (QStringList{"Zoom in", "Zoom out", "Zoom Reset", "Config Reset"}));

    WorkspaceTranslator translator;
    QCoreApplication::installTranslator(&translator);
    workspace.TranslatorUI();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(ToolTips(workspace),
             (QStringList{"zh:Zoom in", "zh:Zoom out", "zh:Zoom Reset", "zh:Config Reset"}));
}

// QTEST_MAIN makes main() create the application and run each slot of TestWorkspaceStates, calling
// init before each one.
QTEST_MAIN(TestWorkspaceStates)
#include "test_workspace.moc"
