// The main window: menus and captions in both languages, the language switch,
// the design commands reaching the workspace, the code preview, the manual and
// the close confirmation.
#include "AppStartup.h"
#include "DeviceDialogAnswer.h"
#include "Dialogs.h"
#include "FormCodeView.h"
#include "PeakResidentSize.h"
#include "RealDialogProbe.h"
#include "RecordingWorkspace.h"
#include "ScriptedDialogs.h"
#include "formconfiguration.h"
#include "kv58resources.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

// Registers QMessageBox::StandardButton as a metatype so it can be a QTest data column and be read
// back with QFETCH in the confirmation, open and close tests.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace
{
// The English warning text every command expects when no design is open: save, generate and the
// code view all show it.
const char kNoConfiguration[] = "Currently no configuration.";
const char kCloseQuestion[] = "The current configuration will be closed. Please confirm whether to continue?";
// PreviewInFront compares the page buttons' style sheets to these exact strings. The button of the
// page in front carries the active style and the other button the inactive one, so even a change
// in spacing in the window's style breaks the match.
const char kActiveStyle[] = "background-color: rgb(57, 169, 220); color: white";
const char kInactiveStyle[] = "background-color: rgb(0, 32, 82); color: white";

// Indexes into the menu bar's actions, in the order the window adds them. Entry() relies on that
// order, so moving a menu means changing these values.
enum Menu { ProjectMenu, LanguageMenu, GenerateMenu, HelpMenu };
// Indexes within each menu. QMenu::actions() also lists separators, so any separator added before
// an entry would shift these numbers.
enum ProjectEntry { NewEntry, OpenEntry, SaveEntry };
enum LanguageEntry { EnglishEntry, ChineseEntry };
enum HelpEntry { ManualEntry, DownloadEntry, VersionEntry };

// Creates the parent folders first, so paths such as "Documents/..." or "src/..." need no setup. A
// failed QVERIFY here only returns from this helper: the calling test is marked failed but keeps
// running.
void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The scripted file dialogs with the real message boxes.
class RealMessageBoxes : public ScriptedDialogs
{
public:
    // Records the request for Texts() and the tests, then calls the Dialogs implementation by its
    // qualified name. That skips any override in ScriptedDialogs, so a real box is shown and the
    // button clicked in it decides the result.
    QMessageBox::StandardButton message(const MessageBoxRequest& request) override
    {
        messages.append(request);
        return Dialogs::message(request);
    }
};

// Keeps only the main text of each request, in order. One QCOMPARE can then check a whole
// sequence, for example the close question followed by "MCU in file not supported.".
QStringList Texts(const QList<MessageBoxRequest>& messages)
{
    QStringList texts;
    for (const MessageBoxRequest& message : messages)
        texts.append(message.text);
    return texts;
}
} // namespace

// Each test gets a new window, workspace, scripted dialogs and translators from init(), and
// cleanup() tears them down, so no test sees another's language or design.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startLanguageFollowsLocale_data();
    void startLanguageFollowsLocale();
    void menusAndCaptions_data();
    void menusAndCaptions();
    void menuEntriesAreReadable();
    void languageMarksFollowLanguageShown_data();
    void languageMarksFollowLanguageShown();
    void uninstalledCatalogueKeepsOneMark();
    void qtTextsFollowLanguage_data();
    void qtTextsFollowLanguage();
    void commandsWithoutDesignWarn_data();
    void commandsWithoutDesignWarn();
    void newDesignOpensChosenSeries();
    void newDesignConfirmation_data();
    void newDesignConfirmation();
    void newDesignBringsWorkspaceToFront_data();
    void newDesignBringsWorkspaceToFront();
    void openDesign_data();
    void openDesign();
    void refusedOpenTellsWhyInChinese_data();
    void refusedOpenTellsWhyInChinese();
    void refusedOpenShowsNamesAsGiven();
    void saveAndGenerateReachPage();
    void codeViewShowsGeneratedFiles();
    void failedPreviewKeepsWorkspaceInFront();
    void openKeepsPreviewInFront();
    void previewOfInstalledProgramGoesToUserData();
    void closeConfirmation_data();
    void closeConfirmation();
    void manual_data();
    void manual();

private:
    void InstallCatalogue(LANGUAGE language);
    // Looks up a menu entry by its position in the bar and then in the menu, using the enums
    // above. A wrong index fails in QList::at, not in the test's own checks.
    QAction* Entry(int menu, int entry) const;
    QPushButton* Button(const char* name) const;
    void NewDesign(const QString& series);
    QString DesignFile(const QString& series);
    void WritePreviewFiles(const QString& prefix, const QByteArray& marker);
    // Besides returning which page is in front, logs warnings when the two pages or the two button
    // styles disagree.
    bool PreviewInFront() const;

    // Holds a new temporary folder for each test. Its "bin" subfolder is used as the program
    // folder, so files the window looks for beside that folder also land in here.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    std::unique_ptr<FormConfiguration> m_window;
    // A raw pointer the test never deletes. It is handed to the window at construction and is only
    // used while m_window exists.
    RecordingWorkspace* m_workspace = nullptr;
};

// Runs once for the whole class. Test mode moves QStandardPaths' writable locations to a test-only
// place, so the user-data fallback test cannot touch real user files.
void TestMainWindow::initTestCase()
{
    kv58InitResources();
    QStandardPaths::setTestModeEnabled(true);
}

// The English catalogue is installed before the window is built, so the window starts with English
// texts. The window then gets this same translator object, which it reloads on each language
// switch.
void TestMainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_dialogs->appDir = m_dir->filePath("bin");
    QDir().mkpath(m_dialogs->appDir);
    // The flag is static and some tests set it to false, so it is reset before every test.
    TestPage::generateResult = true;
    m_translator = std::make_unique<QTranslator>();
    InstallCatalogue(UI_EN);
    m_workspace = new RecordingWorkspace;
    m_window = std::make_unique<FormConfiguration>(nullptr, m_workspace);
    m_window->SetLanguage(UI_EN);
    m_window->SetQTranslator(m_translator.get());
    m_qtTranslator = std::make_unique<QTranslator>();
    m_window->SetQtCatalogue(m_qtTranslator.get());
}

// The window goes first, while the translators and dialogs it was given still exist. Each
// translator is removed from the application before it is deleted.
void TestMainWindow::cleanup()
{
    m_window.reset();
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    QCoreApplication::removeTranslator(m_qtTranslator.get());
    m_qtTranslator.reset();
    m_dialogs.reset();
    m_dir.reset();
}

// Removing the translator before installing it again keeps the application from holding it twice.
// If loading fails, the translator stays uninstalled.
void TestMainWindow::InstallCatalogue(LANGUAGE language)
{
    QCoreApplication::removeTranslator(m_translator.get());
    QVERIFY(m_translator->load(CatalogueOf(language)));
    QCoreApplication::installTranslator(m_translator.get());
}

// The title row writes white on white; its menus must still show their entries.
void TestMainWindow::menuEntriesAreReadable()
{
    // The window is shown so its menus have a visible parent to pop up over.
    m_window->show();
    for (QAction* title : m_window->findChild<QMenuBar*>()->actions()) {
        QMenu* menu = title->menu();
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage shown = menu->grab().toImage();
        menu->hide();
        int darkPixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                darkPixels += qGray(shown.pixel(x, y)) < 128;
        }
        QVERIFY2(darkPixels > 50, qPrintable(title->text()));
    }
}

// Walks the menu bar's actions, then the chosen menu's actions. menusAndCaptions expects exactly
// nine entry texts, so no separator actions lie among the entries.
QAction* TestMainWindow::Entry(int menu, int entry) const
{
    return m_window->findChild<QMenuBar*>()->actions().at(menu)->menu()->actions().at(entry);
}

QPushButton* TestMainWindow::Button(const char* name) const
{
    // Finds the button by object name and returns null if no such button exists.
    return m_window->findChild<QPushButton*>(name);
}

// The device-dialog answer is set up before the trigger, so it is ready when the dialog opens. If
// a confirmation comes first, its answer must already be queued by the caller.
void TestMainWindow::NewDesign(const QString& series)
{
    DeviceDialogAnswer answer(series, true);
    Entry(ProjectMenu, NewEntry)->trigger();
    QVERIFY(answer.shown);
}

// Writes the smallest design file the open path accepts. For example, "KV58F726" gives
// m_dir/KV58F726.QCFG with <MCU>KV58F726</MCU> inside <Configuration>.
QString TestMainWindow::DesignFile(const QString& series)
{
    const QString path = m_dir->filePath(series + ".QCFG");
    WriteFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n    <MCU>" +
                        series.toUtf8() + "</MCU>\n</Configuration>");
    return path;
}

// Writes the four files the code view loads into the code-sample folder. For example, prefix
// "kv58f726" gives src/main.c, src/kv58f726_clock.c, inc/kv58f726_conf.h and inc/kv58f726_clock.h.
// The marker lets a test tell an earlier write ("first") from a later one ("second").
void TestMainWindow::WritePreviewFiles(const QString& prefix, const QByteArray& marker)
{
    const QString folder = Dialogs::codeSampleDir();
    WriteFile(folder + "/src/main.c", "/* main " + marker + " */\n");
    WriteFile(folder + "/src/" + prefix + "_clock.c", "/* clock.c " + marker + " */\n");
    WriteFile(folder + "/inc/" + prefix + "_conf.h", "/* conf.h " + marker + " */\n");
    WriteFile(folder + "/inc/" + prefix + "_clock.h", "/* clock.h " + marker + " */\n");
}

bool TestMainWindow::PreviewInFront() const
{
    FormCodeView* preview = m_window->findChild<FormCodeView*>();
    // previewShown and workspaceShown can never both be true, because each needs the other page
    // hidden.
    const bool previewShown = !preview->isHidden() && m_workspace->isHidden();
    const bool workspaceShown = preview->isHidden() && !m_workspace->isHidden();
    // Equal values mean both are false: both pages hidden or both visible. The return value then
    // matches the workspace-in-front case, and only this warning tells them apart.
    if (previewShown == workspaceShown)
        qWarning("both pages or none in front");
    const QString clockStyle = Button("ClockConfig_PushButton")->styleSheet();
    const QString previewStyle = Button("CodeView_PushButton")->styleSheet();
    // A style mismatch is only logged and never fails the test; the result depends on visibility
    // alone.
    if (clockStyle != (previewShown ? kInactiveStyle : kActiveStyle) ||
        previewStyle != (previewShown ? kActiveStyle : kInactiveStyle))
        qWarning("page buttons do not show the page in front");
    return previewShown && !workspaceShown;
}

// Both Chinese locales, including traditional, map to Chinese; every other locale, even "C", maps
// to English. The language is stored as an int, so LANGUAGE needs no metatype declaration.
void TestMainWindow::startLanguageFollowsLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("mainland Chinese") << "zh_CN" << int(UI_ZH);
    QTest::newRow("traditional Chinese") << "zh_TW" << int(UI_ZH);
    QTest::newRow("English") << "en_US" << int(UI_EN);
    QTest::newRow("German") << "de_DE" << int(UI_EN);
    QTest::newRow("C locale") << "C" << int(UI_EN);
}

void TestMainWindow::startLanguageFollowsLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, language);
    QCOMPARE(int(LanguageOfLocale(QLocale(locale))), language);
}

// With a design open, the clock caption gets "---" and the series appended, while the preview
// caption never changes.
void TestMainWindow::menusAndCaptions_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("clockCaption");
    QTest::addColumn<QString>("previewCaption");

    const QStringList englishMenus = {"Project", "Language", "Generate code", "Help"};
    // Each language is named in itself in both languages.
    const QStringList englishEntries = {"New",    "Open",          "Save",        "English",
                                        "中文",   "Generate code", "Open Manual", "New version download",
                                        "Version"};
    const QStringList chineseMenus = {"项目", "语言", "生成代码", "帮助"};
    const QStringList chineseEntries = {"新建",     "打开",     "保存",       "English", "中文",
                                        "生成代码", "打开手册", "新版本下载", "版本"};
    QTest::newRow("English, no design")
        << false << "" << englishMenus << englishEntries << "Clock Configuration"
        << "Code View";
    QTest::newRow("English, KV58F726 open")
        << false << "KV58F726" << englishMenus << englishEntries << "Clock Configuration---KV58F726"
        << "Code View";
    QTest::newRow("Chinese, no design") << true << "" << chineseMenus << chineseEntries << "时钟配置"
                                        << "代码预览";
    QTest::newRow("Chinese, KV58F726 open")
        << true << "KV58F726" << chineseMenus << chineseEntries << "时钟配置---KV58F726"
        << "代码预览";
}

void TestMainWindow::menusAndCaptions()
{
    QFETCH(bool, chinese);
    QFETCH(QString, series);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, entries);
    QFETCH(QString, clockCaption);
    QFETCH(QString, previewCaption);
    // The design is opened before the language switch, so the Chinese rows check that
    // retranslating keeps the series in the caption.
    if (!series.isEmpty())
        NewDesign(series);

    if (chinese)
        Entry(LanguageMenu, ChineseEntry)->trigger();

    QStringList menuTitles;
    QStringList entryTexts;
    for (QAction* menu : m_window->findChild<QMenuBar*>()->actions()) {
        menuTitles.append(menu->text());
        for (QAction* entry : menu->menu()->actions())
            entryTexts.append(entry->text());
    }
    QCOMPARE(menuTitles, menus);
    QCOMPARE(entryTexts, entries);
    QCOMPARE(Button("ClockConfig_PushButton")->text(), clockCaption);
    QCOMPARE(Button("CodeView_PushButton")->text(), previewCaption);
    // The title is the same string in both languages: it is not translated.
    QCOMPARE(m_window->windowTitle(), QString("Quorvane Clockwright V3.0.17"));
    QCOMPARE(Entry(LanguageMenu, EnglishEntry)->isChecked(), !chinese);
    QCOMPARE(Entry(LanguageMenu, ChineseEntry)->isChecked(), chinese);
    QVERIFY(m_window->windowState() & Qt::WindowMaximized);
    // 1000 x 800, bounded by the screen's available area less the frame (the offscreen screen is smaller).
    const QSize area = m_window->screen()->availableGeometry().size();
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    QCOMPARE(m_window->minimumSize(), QSize(1000, 800).boundedTo(area - frame));
}

void TestMainWindow::languageMarksFollowLanguageShown_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English again") << QList<int>{EnglishEntry} << false;
    QTest::newRow("to Chinese") << QList<int>{ChineseEntry} << true;
    // A second click on the checked entry must leave it checked rather than toggling the mark off.
    QTest::newRow("Chinese twice") << QList<int>{ChineseEntry, ChineseEntry} << true;
    QTest::newRow("to Chinese and back") << QList<int>{ChineseEntry, EnglishEntry} << false;
}

void TestMainWindow::languageMarksFollowLanguageShown()
{
    QFETCH(QList<int>, clicks);
    QFETCH(bool, chinese);

    for (int entry : clicks)
        Entry(LanguageMenu, entry)->trigger();

    QCOMPARE(Entry(LanguageMenu, EnglishEntry)->isChecked(), !chinese);
    QCOMPARE(Entry(LanguageMenu, ChineseEntry)->isChecked(), chinese);
    QCOMPARE(Entry(ProjectMenu, NewEntry)->text(), QString(chinese ? "新建" : "New"));
    // Checks that the workspace is retranslated as well as the window, through the first action
    // found in the workspace.
    QCOMPARE(m_workspace->findChild<QAction*>()->text(), QString(chinese ? "放大" : "Zoom in"));
}

void TestMainWindow::uninstalledCatalogueKeepsOneMark()
{
    // A catalogue object that was never installed can't be swapped: the
    // interface stays English and so do the marks.
    QTranslator neverInstalled;
    // Replaces the translator installed in init() with one the application never had.
    m_window->SetQTranslator(&neverInstalled);

    Entry(LanguageMenu, ChineseEntry)->trigger();

    QVERIFY(Entry(LanguageMenu, EnglishEntry)->isChecked());
    QVERIFY(!Entry(LanguageMenu, ChineseEntry)->isChecked());
    QCOMPARE(Entry(ProjectMenu, NewEntry)->text(), QString("New"));
}

// The expected texts come from Qt's own catalogue (standard buttons and the "QFileDialog"
// context), not from the program's catalogue.
void TestMainWindow::qtTextsFollowLanguage_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("English") << QList<int>{EnglishEntry} << "Cancel"
                             << "File &name:";
    QTest::newRow("Chinese") << QList<int>{ChineseEntry} << "取消"
                             << "文件名称(&N)：";
    QTest::newRow("Chinese and back") << QList<int>{ChineseEntry, EnglishEntry} << "Cancel"
                                      << "File &name:";
}

// Qt's own dialogs (standard buttons, file dialogs) speak the language chosen too.
void TestMainWindow::qtTextsFollowLanguage()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, cancel);
    QFETCH(QString, fileName);

    for (int entry : clicks)
        Entry(LanguageMenu, entry)->trigger();

    // The box is created after the clicks, so its Cancel caption comes from whichever Qt catalogue
    // is installed now.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), fileName);
    // The expected Cancel caption tells which language is active. This checks that the program's
    // catalogue switched together with Qt's.
    QCOMPARE(QCoreApplication::translate("FormConfiguration", "Open"),
             QString(cancel == "取消" ? "打开" : "Open"));
}

void TestMainWindow::commandsWithoutDesignWarn_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::newRow("Save") << "save" << false << "Warning" << kNoConfiguration << "Ok";
    QTest::newRow("Generate code") << "generate" << false << "Warning" << kNoConfiguration << "Ok";
    QTest::newRow("Code View") << "preview" << false << "Warning" << kNoConfiguration << "Ok";
    QTest::newRow("Save in Chinese") << "save" << true << "警告"
                                     << "当前无配置。"
                                     << "确定";
    QTest::newRow("Code View in Chinese") << "preview" << true << "警告"
                                          << "当前无配置。"
                                          << "确定";
}

void TestMainWindow::commandsWithoutDesignWarn()
{
    QFETCH(QString, command);
    QFETCH(bool, chinese);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, button);
    if (chinese)
        Entry(LanguageMenu, ChineseEntry)->trigger();

    // Save goes through the Project menu and generate through the first entry of the Generate
    // menu; any other command clicks the Code View button.
    if (command == "save")
        Entry(ProjectMenu, SaveEntry)->trigger();
    else if (command == "generate")
        Entry(GenerateMenu, 0)->trigger();
    else
        Button("CodeView_PushButton")->click();

    // Exactly one warning is expected, with no file dialog and with the workspace, not the
    // preview, in front.
    QCOMPARE(m_dialogs->messages.size(), 1);
    const MessageBoxRequest& message = m_dialogs->messages.first();
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.title, title);
    QCOMPARE(message.text, text);
    QCOMPARE(ScriptedDialogs::buttonCaptions(message), QStringList{button});
    QVERIFY(m_dialogs->dialogCaptions.isEmpty());
    QVERIFY(!PreviewInFront());
}

void TestMainWindow::newDesignOpensChosenSeries()
{
    NewDesign("KV58F774");

    QVERIFY(m_workspace->HaveActivedConfig());
    QCOMPARE(m_workspace->page()->series, KV58F774);
    QCOMPARE(m_workspace->page()->initCount, 2);
    // Once a design exists, the workspace's group box is visible.
    QVERIFY(!m_workspace->findChild<QGroupBox*>()->isHidden());
    QCOMPARE(Button("ClockConfig_PushButton")->text(), QString("Clock Configuration---KV58F774"));
    // No confirmation is asked because no design was open before.
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestMainWindow::newDesignConfirmation_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << QMessageBox::Yes << true;
    QTest::newRow("Cancel") << QMessageBox::Cancel << false;
}

void TestMainWindow::newDesignConfirmation()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, replaced);
    NewDesign("KV58F774");
    // The QPointer becomes null once the first page is deleted, so first.isNull() shows whether
    // the design was replaced.
    QPointer<TestPage> first = m_workspace->page();
    // Queued before the trigger: ScriptedDialogs hands this answer to the close-before-new
    // question.
    m_dialogs->messageAnswers.enqueue(answer);

    DeviceDialogAnswer device("KV58F726", true);
    Entry(ProjectMenu, NewEntry)->trigger();

    QCOMPARE(m_dialogs->messages.size(), 1);
    const MessageBoxRequest& message = m_dialogs->messages.first();
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.text, QString("The current configuration will be closed before creating a new project. "
                                   "Please confirm whether to continue?"));
    QCOMPARE(ScriptedDialogs::buttonCaptions(message), (QStringList{"Yes", "Cancel"}));
    // With Cancel, the device dialog never opens and the first page and its KV58F774 caption stay.
    QCOMPARE(device.shown, replaced);
    QCOMPARE(first.isNull(), replaced);
    QCOMPARE(m_workspace->page()->series, replaced ? KV58F726 : KV58F774);
    QCOMPARE(Button("ClockConfig_PushButton")->text(),
             QString("Clock Configuration---") + (replaced ? "KV58F726" : "KV58F774"));
}

void TestMainWindow::newDesignBringsWorkspaceToFront_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("series chosen") << true;
    QTest::newRow("dialog cancelled") << false;
}

// The confirmation is always answered Yes here, so the device dialog opens in both rows. Even when
// it is cancelled, the workspace comes back to the front and keeps the old series.
void TestMainWindow::newDesignBringsWorkspaceToFront()
{
    QFETCH(bool, chosen);
    NewDesign("KV58F774");
    WritePreviewFiles("kv58f766_774", "first");
    Button("CodeView_PushButton")->click();
    QVERIFY(PreviewInFront());
    m_dialogs->messageAnswers.enqueue(QMessageBox::Yes);

    DeviceDialogAnswer device("KV58F726", chosen);
    Entry(ProjectMenu, NewEntry)->trigger();

    QVERIFY(device.shown);
    QVERIFY(!PreviewInFront());
    QCOMPARE(m_workspace->page()->series, chosen ? KV58F726 : KV58F774);
    QCOMPARE(Button("ClockConfig_PushButton")->text(),
             QString("Clock Configuration---") + (chosen ? "KV58F726" : "KV58F774"));
}

// In the lower-case row the series match is case-sensitive: after the confirmed close question the
// file is refused, and the KV58F774 design stays. When the question is cancelled, no file dialog
// opens.
void TestMainWindow::openDesign_data()
{
    QTest::addColumn<bool>("designOpen");
    QTest::addColumn<QMessageBox::StandardButton>("confirmation");
    QTest::addColumn<QString>("fileSeries"); // empty: the file dialog is cancelled
    QTest::addColumn<bool>("fileDialog");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("caption");

    QTest::newRow("no design, supported file") << false << QMessageBox::NoButton << "KV58F726" << true
                                               << QStringList() << "Clock Configuration---KV58F726";
    QTest::newRow("no design, unsupported series")
        << false << QMessageBox::NoButton << "KV58X999" << true << QStringList{"MCU in file not supported."}
        << "Clock Configuration";
    QTest::newRow("no design, dialog cancelled")
        << false << QMessageBox::NoButton << "" << true << QStringList() << "Clock Configuration";
    QTest::newRow("design open, confirmed")
        << true << QMessageBox::Yes << "KV58F726" << true << QStringList{kCloseQuestion}
        << "Clock Configuration---KV58F726";
    QTest::newRow("design open, cancelled")
        << true << QMessageBox::Cancel << "KV58F726" << false << QStringList{kCloseQuestion}
        << "Clock Configuration---KV58F774";
    QTest::newRow("design open, series in lower case")
        << true << QMessageBox::Yes << "kv58f726" << true
        << QStringList{kCloseQuestion, "MCU in file not supported."} << "Clock Configuration---KV58F774";
}

void TestMainWindow::openDesign()
{
    QFETCH(bool, designOpen);
    QFETCH(QMessageBox::StandardButton, confirmation);
    QFETCH(QString, fileSeries);
    QFETCH(bool, fileDialog);
    QFETCH(QStringList, messages);
    QFETCH(QString, caption);
    if (designOpen)
        NewDesign("KV58F774");
    if (confirmation != QMessageBox::NoButton)
        m_dialogs->messageAnswers.enqueue(confirmation);
    // An empty path is queued to stand for a cancelled file dialog. In the cancelled-confirmation
    // row the queued path is never taken.
    const QString path = fileSeries.isEmpty() ? QString() : DesignFile(fileSeries);
    m_dialogs->pathAnswers.enqueue(path);

    Entry(ProjectMenu, OpenEntry)->trigger();

    QCOMPARE(Texts(m_dialogs->messages), messages);
    QCOMPARE(m_dialogs->dialogCaptions, fileDialog ? QStringList{"Open"} : QStringList());
    if (fileDialog)
        QCOMPARE(m_dialogs->filters, QStringList{"Config file (*.QCFG)"});
    QCOMPARE(Button("ClockConfig_PushButton")->text(), caption);
    // After a successful load the page records the series it opened. Otherwise, with a design
    // open, the old page still holds KV58F774.
    if (caption.endsWith("KV58F726"))
        QCOMPARE(m_workspace->page()->openedSeries, QStringList{"KV58F726"});
    else if (designOpen)
        QCOMPARE(m_workspace->page()->series, KV58F774);
}

// The reason line says why the file was refused: no MCU element, an unknown series quoted as
// given, or the line and column where the reader stopped at a document type declaration.
void TestMainWindow::refusedOpenTellsWhyInChinese_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no MCU element") << QByteArray("<Configuration><Series>KV58F726</Series></Configuration>")
                                    << "文件中没有 MCU 元素。";
    QTest::newRow("unknown series") << QByteArray("<Configuration><MCU>KV58X999</MCU></Configuration>")
                                    << "文件中的系列：“KV58X999”";
    QTest::newRow("refused by the reader")
        << QByteArray("<!DOCTYPE C>\n<C/>") << "第 1 行，第 12 列：不读取文档类型声明";
}

void TestMainWindow::refusedOpenTellsWhyInChinese()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    Entry(LanguageMenu, ChineseEntry)->trigger();
    const QString path = m_dir->filePath("design.QCFG");
    WriteFile(path, content);
    m_dialogs->pathAnswers.enqueue(path);

    Entry(ProjectMenu, OpenEntry)->trigger();

    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages[0].title, QString("警告"));
    // The main text is the same for every reason; the file path and the reason appear only in the
    // informative text, separated by a newline.
    QCOMPARE(m_dialogs->messages[0].text, QString("不支持文件中MCU。"));
    QCOMPARE(m_dialogs->messages[0].informativeText, path + "\n" + reason);
}

// Project > Open with the real warning: a file name and a series that read
// like markup are shown as they are, and the image they name is never loaded.
void TestMainWindow::refusedOpenShowsNamesAsGiven()
{
    // "&#47;" stands for the slash a file name cannot hold.
    const QString path = m_dir->filePath("<img src=\"&#47;dev&#47;zero\">.QCFG");
    WriteFile(path,
              "<Configuration><MCU>&lt;a href=\"https://example.invalid/\"&gt;click here&lt;/a&gt;</MCU>"
              "</Configuration>");
    // This object's own messages list receives the request, not m_dialogs'.
    RealMessageBoxes dialogs;
    dialogs.pathAnswers.enqueue(path);
    QString details;
    bool shownAsGiven = false;
    // Runs when the real box opens modally. It reads the informative text, checks it is shown as
    // given, and clicks Ok so the trigger can return.
    const ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        details = box->informativeText();
        shownAsGiven = ShowsAsGiven(box, details);
        box->button(QMessageBox::Ok)->click();
    });
    // Measures memory growth across the open. A box that loaded the image named in the file name
    // would grow past kMostDialogGrowthBytes.
    PeakResidentSize peak;

    Entry(ProjectMenu, OpenEntry)->trigger();

    QVERIFY(peak.growth() < kMostDialogGrowthBytes);
    QCOMPARE(Texts(dialogs.messages), QStringList{"MCU in file not supported."});
    QCOMPARE(details, path + "\nSeries in the file: \"<a href=\"https://example.invalid/\">click here</a>\"");
    QVERIFY(shownAsGiven);
}

void TestMainWindow::saveAndGenerateReachPage()
{
    NewDesign("KV58F726");
    TestPage* page = m_workspace->page();

    Entry(ProjectMenu, SaveEntry)->trigger();
    // Saving hands the page the series as the name to save under.
    QCOMPARE(page->savedNames, QStringList{"KV58F726"});

    // The mode is preset to the code view, so the check below shows that the Generate menu
    // switches it to the user-button mode.
    page->modeAtGenerate = MODE_CODE_VIEW;
    Entry(GenerateMenu, 0)->trigger();
    QCOMPARE(page->modeAtGenerate, MODE_USER_BUTTON);

    // The preview reads these files after generating, so they must exist before the click.
    WritePreviewFiles("kv58f726", "x");
    Button("CodeView_PushButton")->click();
    QCOMPARE(page->modeAtGenerate, MODE_CODE_VIEW);
    QVERIFY(m_dialogs->messages.isEmpty());
}

void TestMainWindow::codeViewShowsGeneratedFiles()
{
    NewDesign("KV58F774");
    WritePreviewFiles("kv58f766_774", "first");
    FormCodeView* preview = m_window->findChild<FormCodeView*>();
    auto* tabs = preview->findChild<QTabWidget*>();

    Button("CodeView_PushButton")->click();

    QVERIFY(PreviewInFront());
    // Tab titles here are widgets on the tab's right side, read through their "text" property. Tab
    // 1 holds the clock source file and tab 3 the clock header.
    QCOMPARE(tabs->tabBar()->tabButton(1, QTabBar::RightSide)->property("text").toString(),
             QString("kv58f766_774_clock.c"));
    QCOMPARE(static_cast<QsciScintilla*>(tabs->widget(3))->text(), QString("/* clock.h first */\n"));

    // A second press while the preview is in front generates nothing: a failing
    // generation would bring the workspace back.
    TestPage::generateResult = false;
    // The mode is reset so that any generate during the second click would show as a change.
    m_workspace->page()->modeAtGenerate = MODE_USER_BUTTON;
    Button("CodeView_PushButton")->click();
    QVERIFY(PreviewInFront());
    QCOMPARE(m_workspace->page()->modeAtGenerate, MODE_USER_BUTTON);

    // Pressing the clock button twice leaves the workspace in front both times.
    Button("ClockConfig_PushButton")->click();
    QVERIFY(!PreviewInFront());
    Button("ClockConfig_PushButton")->click();
    QVERIFY(!PreviewInFront());
}

void TestMainWindow::failedPreviewKeepsWorkspaceInFront()
{
    NewDesign("KV58F774");
    WritePreviewFiles("kv58f766_774", "first");
    Button("CodeView_PushButton")->click();
    Button("ClockConfig_PushButton")->click();
    WritePreviewFiles("kv58f766_774", "second");
    TestPage::generateResult = false;

    Button("CodeView_PushButton")->click();

    // The failed generation brings the workspace back, and tab 0 still shows the "first" files
    // rather than the "second" ones written since.
    QVERIFY(!PreviewInFront());
    auto* tabs = m_window->findChild<FormCodeView*>()->findChild<QTabWidget*>();
    QCOMPARE(static_cast<QsciScintilla*>(tabs->widget(0))->text(), QString("/* main first */\n"));
}

// Opening another design while the preview is in front keeps the preview in front and updates the
// caption, but does not reload the preview's files.
void TestMainWindow::openKeepsPreviewInFront()
{
    NewDesign("KV58F774");
    WritePreviewFiles("kv58f766_774", "first");
    Button("CodeView_PushButton")->click();
    m_dialogs->messageAnswers.enqueue(QMessageBox::Yes);
    m_dialogs->pathAnswers.enqueue(DesignFile("KV58F726"));

    Entry(ProjectMenu, OpenEntry)->trigger();

    QVERIFY(PreviewInFront());
    QCOMPARE(Button("ClockConfig_PushButton")->text(), QString("Clock Configuration---KV58F726"));
    auto* tabs = m_window->findChild<FormCodeView*>()->findChild<QTabWidget*>();
    QCOMPARE(static_cast<QsciScintilla*>(tabs->widget(0))->text(), QString("/* main first */\n"));
}

void TestMainWindow::previewOfInstalledProgramGoesToUserData()
{
    // The program's folder can't be written: a file stands where a folder would go.
    WriteFile(m_dir->filePath("blocked"), "");
    // A plain file named "blocked" stands where a folder would be, so nothing can be created under
    // this program folder.
    m_dialogs->appDir = m_dir->filePath("blocked/bin");
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Code_Sample";
    // Clears leftovers from earlier runs, so the existence check below only sees files this test
    // made.
    QDir(userFolder).removeRecursively();

    // When the program folder can't be written, the code-sample folder falls back to the
    // application-data location plus "/Code_Sample".
    QCOMPARE(Dialogs::codeSampleDir(), userFolder);
    NewDesign("KV58F726");
    WritePreviewFiles("kv58f726", "user");
    Button("CodeView_PushButton")->click();

    QVERIFY(PreviewInFront());
    QVERIFY(QFileInfo::exists(userFolder + "/src/main.c"));
    auto* tabs = m_window->findChild<FormCodeView*>()->findChild<QTabWidget*>();
    QCOMPARE(static_cast<QsciScintilla*>(tabs->widget(0))->text(), QString("/* main user */\n"));
    QDir(userFolder).removeRecursively();
}

void TestMainWindow::closeConfirmation_data()
{
    QTest::addColumn<bool>("designOpen");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("no design") << false << QMessageBox::NoButton << true;
    QTest::newRow("design, Yes") << true << QMessageBox::Yes << true;
    QTest::newRow("design, Cancel") << true << QMessageBox::Cancel << false;
}

void TestMainWindow::closeConfirmation()
{
    QFETCH(bool, designOpen);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closes);
    if (designOpen)
        NewDesign("KV58F726");
    // The window is shown first, so isVisible() reports whether close() really hid it.
    m_window->show();
    m_dialogs->messageAnswers.enqueue(answer);

    // close() returns false when the confirmation is cancelled and the close event is refused.
    QCOMPARE(m_window->close(), closes);

    QCOMPARE(m_window->isVisible(), !closes);
    QCOMPARE(m_dialogs->messages.size(), designOpen ? 1 : 0);
    if (designOpen) {
        const MessageBoxRequest& message = m_dialogs->messages.first();
        // The question uses the Question icon while its title says "Warning".
        QCOMPARE(message.icon, QMessageBox::Question);
        QCOMPARE(message.title, QString("Warning"));
        QCOMPARE(message.text, QString(kCloseQuestion));
        QCOMPARE(ScriptedDialogs::buttonCaptions(message), (QStringList{"Yes", "Cancel"}));
        // The workspace still reports an active design, even when the close goes ahead.
        QVERIFY(m_workspace->HaveActivedConfig());
    }
}

void TestMainWindow::manual_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("manual");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QString>("error");
    QTest::newRow("English") << false << "UM_KV58_Clockwright_EN.pdf" << true << true << "";
    QTest::newRow("Chinese") << true << "UM_KV58_Clockwright.pdf" << true << true << "";
    QTest::newRow("English, missing")
        << false << "UM_KV58_Clockwright_EN.pdf" << false << true << "Can't open user manual!";
    QTest::newRow("Chinese, missing")
        << true << "UM_KV58_Clockwright.pdf" << false << true << "无法打开使用手册！";
    // The manual is present but the desktop refuses to open it, which gives the same error as a
    // missing file.
    QTest::newRow("English, no handler")
        << false << "UM_KV58_Clockwright_EN.pdf" << true << false << "Can't open user manual!";
}

void TestMainWindow::manual()
{
    QFETCH(bool, chinese);
    QFETCH(QString, manual);
    QFETCH(bool, present);
    QFETCH(bool, desktopOpens);
    QFETCH(QString, error);
    if (chinese)
        Entry(LanguageMenu, ChineseEntry)->trigger();
    // The manual lies beside the program's folder, not in the working folder.
    const QString path = m_dir->filePath("Documents/" + manual);
    if (present)
        WriteFile(path, "%PDF-1.4\n");
    // Scripts what the desktop answers to the open-URL request.
    m_dialogs->openUrlResult = desktopOpens;

    Entry(HelpMenu, ManualEntry)->trigger();

    // The open request is recorded whenever the file exists, including when the desktop then
    // refuses it.
    if (present)
        QCOMPARE(m_dialogs->openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
    QCOMPARE(Texts(m_dialogs->messages), error.isEmpty() ? QStringList() : QStringList{error});
    if (!error.isEmpty()) {
        // Manual errors use the Critical icon, with the title "Error" or "错误" depending on the
        // language.
        QCOMPARE(m_dialogs->messages.first().icon, QMessageBox::Critical);
        QCOMPARE(m_dialogs->messages.first().title, QString(chinese ? "错误" : "Error"));
    }
}

// Supplies main(), which creates the application object the widgets need and runs every slot
// above.
QTEST_MAIN(TestMainWindow)
#include "test_app_mainwindow.moc"
