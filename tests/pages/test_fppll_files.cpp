// Design files and code generation of the pages of the flexible PLL with the
// FP and FU dividers (KV58F716, KV58F718, KV58F803): the default file of each
// series, the checks and warnings before a save, the reading of a file with
// its fallbacks and without any search replacing a value read, the code files
// and the boxes in Chinese.
#include "KV58Series.h"
#include "PageScript.h"
#include "PageTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Registers the series enum as a metatype so QTest data columns of type KV58MCUSERIALS can be
// added and read back with QFETCH.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{
// Expected text of the USB-HS PHY warning that only KV58F718 rows expect; saveChecks compares it
// exactly with the text of the box shown, so any change to the page's wording must be copied here.
const char* const kPhyWarning = "USBHS PHY clock must be 12MHz. But the PHY clock of current config is "
                                "wrong.  please confirm whether to continue?";

using PageScript::ReadFile;
using PageScript::Save;
using PageScript::WithChanges;
using PageScript::WriteFile;
} // namespace

// QTest runs each private slot as a test, and every slot X_data supplies the rows that X then runs
// once each; all rows share one temporary directory, so each test picks its own file names in it.
class TestFpPllFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so setup from PageScript applies to every page built below.
    void initTestCase() { PageScript::InitPageTests(); }
    // Runs before every test function; all saves and opens write into m_dir, so a directory that
    // could not be created would make every later comparison meaningless.
    void init() { QVERIFY(m_dir.isValid()); }

    void defaultFile_data();
    void defaultFile();
    void saveChecks_data();
    void saveChecks();
    void openFallbacks_data();
    void openFallbacks();
    void openKeepsThePllSettingsRead_data();
    void openKeepsThePllSettingsRead();
    void openUnreadableFile();
    void phyClockOfACrystalReadNear12_data();
    void phyClockOfACrystalReadNear12();
    void generateCode_data();
    void generateCode();
    void chineseBoxes_data();
    void chineseBoxes();
    void englishQuestionIsItsKey();

private:
    // A new page of `series` that has opened its default design with `changes`; the boxes it showed in
    // `dialogs`.
    ProbedPage OpenChangedDefaultDesign(KV58MCUSERIALS series, const QString& changes, YesDialogs& dialogs);

    // Created with the test object and removed with it; files written by earlier rows stay in it
    // until the end, which is why names like base.QCFG are simply overwritten by the next row.
    QTemporaryDir m_dir;
};

// The file read back is always a real saved default design, edited only where `changes` says, so
// each row controls exactly which elements are odd and all the others are valid. A second fresh
// page opens it, so every value it shows comes from the file and not from the page that saved it.
ProbedPage TestFpPllFiles::OpenChangedDefaultDesign(KV58MCUSERIALS series, const QString& changes,
                                                    YesDialogs& dialogs)
{
    // Save returns the bytes it wrote; WithChanges edits those bytes rather than a hand-written
    // file, so the rest of the file keeps the exact layout the page produces.
    const QByteArray design = Save(MakePage(series).page, series, dialogs, m_dir.filePath("base.QCFG"));
    const QString path = m_dir.filePath("changed.QCFG");
    WriteFile(path, WithChanges(design, changes));
    ProbedPage opened = MakePage(series);
    // Drops the boxes of the first save, such as its "saved" notice, so callers see only the boxes
    // the open itself showed.
    dialogs.messages.clear();
    opened.page->OpenFromFile(path);
    return opened;
}

void TestFpPllFiles::defaultFile_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QByteArray>("expected");
    // Builds the exact bytes of a new design, element order and four-space indent included, since
    // defaultFile compares byte for byte. Only the MCU name, the crystal (written with six
    // decimals) and NS differ by series; with MS 1 and FP 4, 8 MHz × 108 and 12 MHz × 72 both give
    // 864 MHz, inside the 500–1000 MHz range the NS check names, and 864 / 4 = 216 MHz.
    const auto design = [](const char* series, const char* crystal, const char* ns) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n"
                          "    <MCU>") +
               series +
               "</MCU>\n"
               "    <lextbypass>0</lextbypass>\n    <rtcsel>0</rtcsel>\n    <rtcswitch>0</rtcswitch>\n"
               "    <rtcdiv>2</rtcdiv>\n    <hext>" +
               crystal +
               "</hext>\n    <hextbypass>0</hextbypass>\n"
               "    <hextdiv>1</hextdiv>\n    <hickdiv>1</hickdiv>\n    <pllrcs>0</pllrcs>\n"
               "    <pllms>1</pllms>\n    <pllns>" +
               ns +
               "</pllns>\n    <pllfp>4</pllfp>\n"
               "    <sclkselect>1</sclkselect>\n    <ahbdiv>1</ahbdiv>\n    <apb1div>2</apb1div>\n"
               "    <apb2div>1</apb2div>\n    <pllfu>18</pllfu>\n    <hicktousb>0</hicktousb>\n"
               "    <tousbswitch>1</tousbswitch>\n    <hicktosclk>0</hicktosclk>\n    <clkout>5</clkout>\n"
               "    <clkoutdiv1>1</clkoutdiv1>\n    <clkoutdiv2>1</clkoutdiv2>\n"
               "    <clkoutpinselect>0</clkoutpinselect>\n    <i2sf5clocksel>0</i2sf5clocksel>\n"
               "    <i2sf5switch>0</i2sf5switch>\n</Configuration>";
    };
    QTest::newRow("KV58F716") << KV58F716 << design("KV58F716", "8.000000", "108");
    QTest::newRow("KV58F718") << KV58F718 << design("KV58F718", "12.000000", "72");
    QTest::newRow("KV58F803") << KV58F803 << design("KV58F803", "8.000000", "108");
}

// Saves a page nobody has edited, so the bytes are the page's own defaults; the same call records
// the single "saved" box, the proposed file name "<series>_Clock" and the only filter offered.
void TestFpPllFiles::defaultFile()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QByteArray, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    QCOMPARE(Save(probed.page, series, dialogs, m_dir.filePath("default.QCFG")), expected);
    QCOMPARE(dialogs.MessageTexts(), QStringList{kSaved});
    QCOMPARE(dialogs.proposedPaths, QStringList{KV58SeriesName(series) + "_Clock"});
    QCOMPARE(dialogs.filters, QStringList{"Config file (*.QCFG)"});
}

void TestFpPllFiles::saveChecks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answers"); // "yes" or "cancel" for each warning, in order
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("stored"); // elements of the saved file, "name=text;..."

    // NS times 120: 8 × 120 / 1 / 4 = 240 MHz is above 216, so the save stops with the error alone
    // and writes nothing, hence the empty stored column.
    QTest::newRow("system clock above 216 MHz")
        << KV58F716 << "m_pllns_lineEdit:*120"
        << "" << QStringList{"Can not support sclk greater than 216MHz"} << "";
    // 19.44 × 400 / 9 = 864 and 864 / 4 = 216 MHz exactly on paper, but in floating point the
    // product can land a hair above 216; the save must treat it as 216 and pass without a box.
    QTest::newRow("216 MHz from 19.44 MHz after rounding")
        << KV58F716 << "click sclkhext; hext:19.44; m_pllms_lineEdit:/9; m_pllns_lineEdit:*400; click sclkpll"
        << "" << QStringList{kSaved} << "hext=19.440000;pllms=9;pllns=400;pllfp=4";
    // FP index 13 stores 26 while FU stays 18, so the USB clock is still 864 / 18 = 48 MHz and the
    // USB check passes whatever FP does to the system clock.
    QTest::newRow("USB of 48 MHz after rounding with FP 26")
        << KV58F803 << "usb:0; m_pllfp_ComboBox:13"
        << "" << QStringList{kSaved} << "pllfp=26;pllfu=18;tousbswitch=0";
    // FU index 0 stores 11, giving 864 / 11 ≈ 78.5 MHz for USB; answering yes to the warning lets
    // the save go on to its "saved" box.
    QTest::newRow("USB clock not 48 MHz, passed") << KV58F716 << "usb:0; m_pll_fu_ComboBox:0"
                                                  << "yes" << QStringList{kUsbWarning, kSaved} << "pllfu=11";
    // Same design answered with cancel: the save stops after the warning and writes nothing.
    QTest::newRow("USB clock not 48 MHz, cancelled") << KV58F716 << "usb:0; m_pll_fu_ComboBox:0"
                                                     << "cancel" << QStringList{kUsbWarning} << "";
    // FU stays 11 but USB is switched off again, so the USB check is skipped and the odd FU is
    // saved as it is.
    QTest::newRow("USB off: no USB check") << KV58F716 << "usb:0; m_pll_fu_ComboBox:0; usb:1"
                                           << "" << QStringList{kSaved} << "pllfu=11;tousbswitch=1";
    QTest::newRow("718 PHY clock of 8 MHz with USB off, passed")
        << KV58F718 << "click sclkhext; hext:8"
        << "yes" << QStringList{kPhyWarning, kSaved} << "hext=8.000000";
    // Two warnings are answered in queue order, yes to USB then cancel to PHY; the USB check runs
    // first and the cancel at the second warning still leaves nothing saved.
    QTest::newRow("718 USB passed, PHY cancelled")
        << KV58F718 << "click sclkhext; hext:8; click sclkpll; usb:0; m_pll_fu_ComboBox:0"
        << "yes cancel" << QStringList{kUsbWarning, kPhyWarning} << "";
    // KV58F716 keeps the same 8 MHz crystal that warns on KV58F718, showing the PHY check belongs
    // to KV58F718 alone.
    QTest::newRow("716 crystal of 8 MHz asks for no PHY clock")
        << KV58F716 << ""
        << "" << QStringList{kSaved} << "hext=8.000000";
    // "~" rows type into a box without the edit being applied; the save itself must meet the typed
    // crystal and refuse it.
    QTest::newRow("typed crystal out of range") << KV58F716 << "hext~30"
                                                << "" << QStringList{"hext input error!"} << "";
    // The typed wanted clock is searched before saving: 8 × 100 / 1 / 4 = 200 MHz, so NS 100 with
    // FP 4 reaches the file.
    QTest::newRow("typed wanted clock searched before saving")
        << KV58F716 << "sclk~200"
        << "" << QStringList{kSaved} << "pllns=100;pllfp=4";
    QTest::newRow("typed NS applied before saving") << KV58F716 << "m_pllns_lineEdit~*100"
                                                    << "" << QStringList{kSaved} << "pllns=100";
}

// Steps build a design, then only the boxes of the save are compared, each warning taking the next
// queued answer; a row expects a file exactly when it lists stored elements, and every error box
// must read Error/Ok and every warning Warning/Yes,Cancel.
void TestFpPllFiles::saveChecks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, answers);
    QFETCH(QStringList, messages);
    QFETCH(QString, stored);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    // Clears boxes shown while the steps ran so that `messages` holds only what the save showed.
    dialogs.messages.clear();
    // Answers are queued before Save because the warnings come from inside it; their order must
    // match the order the checks run in.
    for (const QString& answer : answers.split(' ', Qt::SkipEmptyParts))
        dialogs.messageAnswers.enqueue(answer == "yes" ? QMessageBox::Yes : QMessageBox::Cancel);
    // Named after the row's data tag so no row reads a file another row wrote.
    const QString path = m_dir.filePath(QTest::currentDataTag() + QString(".QCFG"));
    const QByteArray saved = Save(probed.page, series, dialogs, path);
    QCOMPARE(dialogs.MessageTexts(), messages);
    // Rows with an empty `stored` expect the save to be refused or cancelled and return no bytes;
    // any other row must have written a file.
    QCOMPARE(saved.isEmpty(), stored.isEmpty());
    for (const QString& element : stored.split(';', Qt::SkipEmptyParts))
        QCOMPARE(probed.w.stored(element.section('=', 0, 0)), element.section('=', 1));
    for (const MessageBoxRequest& box : dialogs.messages) {
        if (box.icon == QMessageBox::Critical)
            QCOMPARE((QStringList{box.title, ScriptedDialogs::buttonCaptions(box).join(",")}),
                     (QStringList{"Error", "Ok"}));
        if (box.icon == QMessageBox::Warning)
            QCOMPARE((QStringList{box.title, ScriptedDialogs::buttonCaptions(box).join(",")}),
                     (QStringList{"Warning", "Yes,Cancel"}));
    }
}

// Each row edits the saved default design and names the values expected after opening; an
// unreadable or out-of-range value gives a fixed value per element rather than the series default,
// e.g. rtcdiv 1, 32 or "-" gives 2 while 31 is kept, and FU 15 gives 11 while 13 is kept.
void TestFpPllFiles::openFallbacks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("expected");

    for (const char* text : {"1", "32", "-"})
        QTest::addRow("ERTC divider '%s'", text) << KV58F716 << QString("rtcdiv=") + text << "rtcdiv=2";
    QTest::newRow("ERTC divider 31") << KV58F716 << "rtcdiv=31"
                                     << "rtcdiv=31";
    // Every crystal text here, not-a-number, infinity, 30, 3.99, a dash and empty, falls back to
    // the series crystal: 8 MHz on KV58F716 and 12 MHz on KV58F718.
    for (const char* text : {"nan", "inf", "30", "3.99", "-", ""}) {
        QTest::addRow("716 crystal '%s'", text) << KV58F716 << QString("hext=") + text << "hext=8.000000";
        QTest::addRow("718 crystal '%s'", text) << KV58F718 << QString("hext=") + text << "hext=12.000000";
    }
    QTest::newRow("crystal 12.5") << KV58F716 << "hext=12.5;sclkselect=0"
                                  << "hext=12.500000";
    for (const char* text : {"0", "16", "1.5"})
        QTest::addRow("MS '%s'", text) << KV58F716 << QString("pllms=") + text << "pllms=1";
    // The leading zero is read as 3, and NS 216 keeps the design in range: 8 × 216 / 3 = 576 MHz.
    QTest::newRow("MS '03'") << KV58F716 << "pllms=03;pllns=216"
                             << "pllms=3;pllns=216";
    for (const char* text : {"30", "501", "-"})
        QTest::addRow("NS '%s'", text) << KV58F716 << QString("pllns=") + text + ";sclkselect=2"
                                       << "pllns=31";
    for (const char* text : {"3", "32", "0"})
        QTest::addRow("FP '%s'", text) << KV58F716 << QString("pllfp=") + text << "pllfp=1";
    for (const char* text : {"15", "17", "19", "10"})
        QTest::addRow("FU '%s'", text) << KV58F716 << QString("pllfu=") + text << "pllfu=11";
    QTest::newRow("FU 13") << KV58F716 << "pllfu=13"
                           << "pllfu=13";
    for (const char* text : {"0", "6", "8", "9"})
        QTest::addRow("clock output '%s'", text) << KV58F716 << QString("clkout=") + text << "clkout=5";
    // Clock output 11 survives only when the same file turns USB on with tousbswitch 0; the next
    // row, with USB off, sees it replaced by 5.
    QTest::newRow("clock output usbfs") << KV58F716 << "clkout=11;tousbswitch=0;clkoutpinselect=2"
                                        << "clkout=11;clkoutpinselect=2";
    QTest::newRow("clock output usbfs with USB off takes sclk") << KV58F716 << "clkout=11;clkoutpinselect=2"
                                                                << "clkout=5";
    QTest::newRow("system-clock source 3") << KV58F716 << "sclkselect=3"
                                           << "sclkselect=0";
    for (const char* text : {"5", "-1"})
        QTest::addRow("PLL source '%s'", text) << KV58F716 << QString("pllrcs=") + text << "pllrcs=1";
    QTest::newRow("I2SF5 source 4") << KV58F716 << "i2sf5clocksel=4"
                                    << "i2sf5clocksel=0";
    QTest::newRow("I2SF5 source external") << KV58F716 << "i2sf5clocksel=3;i2sf5switch=1"
                                           << "i2sf5clocksel=3;i2sf5switch=1";
    // Fallbacks differ per element: a switch of -1 gives 1 here but 0 for tousbswitch below, so
    // each element needs its own row.
    QTest::newRow("I2SF5 switch -1") << KV58F716 << "i2sf5switch=-1"
                                     << "i2sf5switch=1";
    for (const char* text : {"2", "-1"})
        QTest::addRow("USB switch '%s'", text)
            << KV58F716 << QString("tousbswitch=") + text << "tousbswitch=0";
    for (const char* text : {"5", "-1"})
        QTest::addRow("pin '%s'", text)
            << KV58F716 << QString("clkoutpinselect=") + text << "clkoutpinselect=0";
    QTest::newRow("pin PB13") << KV58F716 << "clkoutpinselect=3"
                              << "clkoutpinselect=3";
    QTest::newRow("crystal divider 3") << KV58F716 << "hextdiv=3"
                                       << "hextdiv=1";
    QTest::newRow("crystal divider 32") << KV58F716 << "hextdiv=32"
                                        << "hextdiv=32";
    QTest::newRow("HICK divider 32") << KV58F716 << "hickdiv=32"
                                     << "hickdiv=1";
    QTest::newRow("AHB divider 32") << KV58F716 << "ahbdiv=32"
                                    << "ahbdiv=1";
    QTest::newRow("clock-output dividers 6 and 32") << KV58F716 << "clkoutdiv1=6;clkoutdiv2=32"
                                                    << "clkoutdiv1=1;clkoutdiv2=1";
    QTest::newRow("clock-output dividers 5 and 512") << KV58F716 << "clkoutdiv1=5;clkoutdiv2=512"
                                                     << "clkoutdiv1=5;clkoutdiv2=512";
    QTest::newRow("USB source 2") << KV58F716 << "hicktousb=2"
                                  << "hicktousb=0";
    QTest::newRow("HICK to the system clock 5") << KV58F716 << "hicktosclk=5"
                                                << "hicktosclk=0";
    // Both bypass values, 7 and -2, are read as 1.
    QTest::newRow("bypass 7") << KV58F716 << "lextbypass=7;hextbypass=-2"
                              << "lextbypass=1;hextbypass=1";
}

// OpenedFailures lists each way the opened page differs from `expected` and from silence in
// `dialogs`; an empty list passes, and the joined list is the failure message.
void TestFpPllFiles::openFallbacks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, changes);
    QFETCH(QString, expected);
    YesDialogs dialogs;
    const ProbedPage opened = OpenChangedDefaultDesign(series, changes, dialogs);
    const QStringList failures = PageScript::OpenedFailures(opened, dialogs, expected);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// A design opens with the MS, NS and FP it holds, also where a handler of the
// control would search the PLL (the USB clock from the PLL, or from HICK with
// the system clock from the PLL).
void TestFpPllFiles::openKeepsThePllSettingsRead_data()
{
    // Each row's checks hold values the page would change if opening ran a PLL search: 200 MHz
    // gives NS 100 with FP 4 and leaves USB at 8 × 100 / 18 ≈ 44.444 MHz red; 12 / 2 × 144 / 4 =
    // 216 MHz; FP index 3 gives 6 and 864 / 6 = 144 MHz.
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("checks");
    QTest::newRow("200 MHz with USB from the PLL")
        << KV58F716 << "usb:0; sclk:200"
        << "ns#=100; fp#=4; sclk=200.000@green; usbclock=44.444 MHz@red";
    QTest::newRow("USB from HICK with the system clock from the PLL")
        << KV58F718 << "usb:0; click usbhick; m_pllms_lineEdit:/2; m_pllns_lineEdit:*144"
        << "ms#=2; ns#=144; sclk=216.000; usbclock=48.000 MHz@green";
    QTest::newRow("USB search from HICK as system clock, then FP changed")
        << KV58F803 << "click sclkhick; usb:0; m_pllfp_ComboBox:2; m_pllfp_ComboBox:3"
        << "fp#=6; ns#=108; m_pllclk_Label=144.000MHz";
}

// Saves a design built by `steps`, opens it in a fresh page and requires no box while opening, the
// row's checks to hold, and the same design elements as the page that saved it.
void TestFpPllFiles::openKeepsThePllSettingsRead()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, checks);
    YesDialogs dialogs;
    const ProbedPage original = MakePage(series);
    PageScript::Run(original.w, steps);
    // One yes is queued for the first row, whose 44.444 MHz USB clock makes the save warn; rows
    // without a warning leave it unused.
    dialogs.messageAnswers.enqueue(QMessageBox::Yes);
    const QByteArray saved = Save(original.page, series, dialogs, m_dir.filePath("kept.QCFG"));
    QVERIFY(!saved.isEmpty());
    const ProbedPage opened = MakePage(series);
    dialogs.messages.clear();
    opened.page->OpenFromFile(m_dir.filePath("kept.QCFG"));
    QCOMPARE(dialogs.MessageTexts(), QStringList());
    const QStringList failures = PageScript::Failures(opened.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // Comparing design elements of both pages catches any value changed on opening, not only those
    // named in `checks`.
    QCOMPARE(opened.page->DesignElements(), original.page->DesignElements());
}

// Every element missing: each takes its fallback; the check of the PLL's
// settings then offers the NS its oscillator range needs.
void TestFpPllFiles::openUnreadableFile()
{
    // The page is first moved away from its defaults (12 MHz crystal, 100 MHz wanted) so that only
    // the fallbacks, not leftover values, can produce the expected 8 MHz and NS 63. With NS 63, 8
    // × 63 / 1 = 504 MHz lies in the 500–1000 MHz range while 8 × 62 = 496 would not; the USB
    // clock is 504 / 11 ≈ 45.818 MHz, red. ShownAgainstModel then requires every box to match the
    // values the model holds.
    YesDialogs dialogs;
    const QString path = m_dir.filePath("garbage.QCFG");
    WriteFile(path, "not a design file");
    const ProbedPage opened = MakePage(KV58F716);
    PageScript::Run(opened.w, "hext:12; sclk:100");
    dialogs.messages.clear();
    opened.page->OpenFromFile(path);

    QCOMPARE(dialogs.MessageTexts(), QStringList{"pll_ns input error, is it adjusted automatically?\n\nThe "
                                                 "following condition must be met: \n500MHz <= pll_input * "
                                                 "pll_ns / pll_ms <= 1000MHz"});
    const QString fallbacks = "hext=8.000000;rtcdiv=2;pllms=1;pllns=63;pllfp=1;pllfu=11;sclkselect=0;"
                              "tousbswitch=0;hicktousb=0;clkout=5;clkoutpinselect=0;i2sf5switch=0";
    for (const QString& element : fallbacks.split(';'))
        QCOMPARE(opened.w.stored(element.section('=', 0, 0)), element.section('=', 1));
    const QStringList failures = PageScript::Failures(opened.w, "sclk=8.000; usbclock=45.818 MHz@red");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    const QStringList differences = PageScript::ShownAgainstModel(opened.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

// A crystal read from a file a hair off 12 MHz gives the USB-HS PHY its 12 MHz:
// the box is green and a save warns of nothing. The entry holds eight places, so
// the crystal is rounded to them, shown and taken as 12 MHz.
void TestFpPllFiles::phyClockOfACrystalReadNear12_data()
{
    // One crystal text a hair above 12 and one a hair below, so rounding in both directions is
    // met.
    QTest::addColumn<QString>("crystal");
    QTest::newRow("above") << "12.0000001";
    QTest::newRow("below") << "11.9999999";
}

// The crystal box must be greyed yet show 12.00000 and hold 12, the PHY box 12.000 in green, and a
// save must show only its "saved" box, with no PHY warning.
void TestFpPllFiles::phyClockOfACrystalReadNear12()
{
    QFETCH(QString, crystal);
    YesDialogs dialogs;
    const ProbedPage opened =
        OpenChangedDefaultDesign(KV58F718, "sclkselect=2;pllrcs=1;hext=" + crystal, dialogs);
    const QStringList failures = PageScript::Failures(
        opened.w, "hext.off; hext=12.00000; hext#=12; m_tousbhsphy_lineEdit=12.000@green");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    dialogs.messages.clear();
    QVERIFY(!Save(opened.page, KV58F718, dialogs, m_dir.filePath("near12.QCFG")).isEmpty());
    QCOMPARE(dialogs.MessageTexts(), QStringList{kSaved});
}

// Expectations read "file:text": the file under the chosen folder must contain the text. KV58F716
// and KV58F718 share the file prefix kv58f716_718. With FU index 4 storing 16, the USB search from
// the PLL gives NS 96: 8 × 96 = 768 and 768 / 16 = 48 MHz; a 4.004 MHz crystal is written as
// 4004000 Hz.
void TestFpPllFiles::generateCode_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("716 new design")
        << KV58F716 << ""
        << "kv58f716_718"
        << QStringList{"src/kv58f716_718_clock.c:crm_pll_config(CRM_PLL_SOURCE_HEXT, 108, 1, CRM_PLL_FP_4);",
                       "inc/kv58f716_718_conf.h:((uint32_t)8000000)",
                       "src/main.c:#include \"kv58f716_718_clock.h\""};
    QTest::newRow("718 new design")
        << KV58F718 << ""
        << "kv58f716_718"
        << QStringList{"src/kv58f716_718_clock.c:crm_pll_config(CRM_PLL_SOURCE_HEXT, 72, 1, CRM_PLL_FP_4);",
                       "inc/kv58f716_718_conf.h:((uint32_t)12000000)"};
    QTest::newRow("803 new design")
        << KV58F803 << ""
        << "kv58f803"
        << QStringList{"src/kv58f803_clock.c:crm_pll_config(CRM_PLL_SOURCE_HEXT, 108, 1, CRM_PLL_FP_4);",
                       "inc/kv58f803_clock.h:", "src/main.c:#include \"kv58f803_clock.h\""};
    QTest::newRow("716 USB from the PLL by FU /16, system clock from HICK")
        << KV58F716 << "click sclkhick; usb:0; m_pll_fu_ComboBox:4"
        << "kv58f716_718"
        << QStringList{"src/kv58f716_718_clock.c:crm_pll_config(CRM_PLL_SOURCE_HEXT, 96, 1, CRM_PLL_FP_4);",
                       "src/kv58f716_718_clock.c:crm_pllu_div_set(CRM_PLL_FU_16);",
                       "src/kv58f716_718_clock.c:CRM_SCLK_HICK"};
    QTest::newRow("803 I2SF5 from the system clock, clock output on PB13")
        << KV58F803
        << "m_i2sf5switch_ComboBox:1; click m_i2sf5clocksel_sclk_RadioButton; pin:3; "
           "click m_clockout_hext_RadioButton; hext:4.004"
        << "kv58f803" << QStringList{"inc/kv58f803_conf.h:((uint32_t)4004000)", "src/main.c:GPIO_PINS_13"};
}

// Generates code for a page built by `steps` into a folder named after the row: the folder answers
// the directory dialog and Ok answers the finished box; both must be queued before GenerateCode
// since it asks for them. Then the caption, the list of four files, the box's two buttons and each
// expected text are checked.
void TestFpPllFiles::generateCode()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, prefix);
    QFETCH(QStringList, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    // mkpath also creates missing parents and returns false on failure, which stops the row before
    // generating into a missing folder.
    QVERIFY(QDir().mkpath(folder));
    dialogs.messages.clear();
    dialogs.pathAnswers.enqueue(folder);
    dialogs.messageAnswers.enqueue(QMessageBox::Ok);
    // The mode is set before generating; boxes and dialogs expected below belong to the
    // user-button mode.
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    QVERIFY(probed.page->GenerateCode());

    QCOMPARE(dialogs.dialogCaptions, QStringList{"Select directory"});
    QCOMPARE(
        dialogs.MessageTexts(),
        QStringList{QString("Generate code finished!  Files:\n\nsrc/main.c\nsrc/%1_clock.c\ninc/%1_clock.h\n"
                            "inc/%1_conf.h\n")
                        .arg(prefix)});
    QCOMPARE(ScriptedDialogs::buttonCaptions(dialogs.messages.first()),
             (QStringList{" Open Folder  ", "OK"}));
    // "file:text" the file holds the text.
    for (const QString& expectation : expected) {
        // Path up to the first colon; section(':', 1) below keeps everything after it, so expected
        // code may itself contain colons.
        const QString file = expectation.section(':', 0, 0);
        const QByteArray content = ReadFile(folder + "/" + file);
        // An empty read is taken as a file not written, checked first so that a missing file is
        // not reported as missing text.
        QVERIFY2(!content.isEmpty(), qPrintable(file + " was not written"));
        QVERIFY2(content.contains(expectation.section(':', 1).toUtf8()), qPrintable(expectation));
    }
}

// The boxes of each page speak Chinese under the Chinese catalogue: the entries
// sit in the context of the page's own class.
void TestFpPllFiles::chineseBoxes_data()
{
    // Each line is "title | text | buttons" in the order the boxes appear: the crystal error, the
    // MS and NS questions, the USB warning, on KV58F718 the PHY warning, and the "saved" notice.
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QStringList>("expected");
    const QString crystal = "错误 | hext 输入错误！ | 确定";
    const QString ms =
        "警告 | pll_ms 输入错误，是否自动调整？\n\n必须满足如下条件: \n2MHz <= pll_input / pll_ms <= "
        "16MHz | 确定, 取消";
    const QString ns =
        "警告 | pll_ns 输入错误，是否自动调整？\n\n必须满足如下条件: \n500MHz <= pll_input * pll_ns / "
        "pll_ms <= 1000MHz | 确定, 取消";
    const QString usb = "警告 | USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？ | 确定, 取消";
    const QString saved = "信息 | 文件保存成功! | 确定";
    QTest::newRow("KV58F716") << KV58F716 << QStringList{crystal, ms, ns, usb, saved};
    QTest::newRow("KV58F718") << KV58F718
                              << QStringList{
                                     crystal,
                                     ms,
                                     ns,
                                     usb,
                                     "警告 | USB PHY时钟必须为12MHz，当前配置的USB PHY时钟错误。请确认是"
                                     "否继续？ | 确定, 取消",
                                     saved};
    QTest::newRow("KV58F803") << KV58F803 << QStringList{crystal, ms, ns, usb, saved};
}

// The translator is a local object, so it is removed before any assertion can return early and
// leave a destroyed translator installed for later tests; the save result is kept in a bool for
// the same reason.
void TestFpPllFiles::chineseBoxes()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QStringList, expected);
    QTranslator chinese;
    // Loads from the application resources; a failed load ends the row before anything is
    // installed.
    QVERIFY(chinese.load(":/image/tr_zh.qm"));
    QCoreApplication::installTranslator(&chinese);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // A 30 MHz crystal raises the error box, then 8 MHz is applied; 8 / 5 = 1.6 MHz is below the 2
    // MHz the MS question asks for, and FU index 0 makes the USB clock miss 48 MHz so the save
    // warns before saving.
    PageScript::Run(probed.w, "hext:30; hext:8; m_pllms_lineEdit:/5; usb:0; m_pll_fu_ComboBox:0");
    const bool saved = !Save(probed.page, series, dialogs, m_dir.filePath("chinese.QCFG")).isEmpty();
    QCoreApplication::removeTranslator(&chinese);

    QVERIFY(saved);
    QCOMPARE(PageScript::BoxLines(dialogs.messages), expected);
}

// The English catalogue has no entry for the questions: they show their keys;
// "Actual value" shows in English under either catalogue.
void TestFpPllFiles::englishQuestionIsItsKey()
{
    // Runs the same steps under each catalogue; each translator is removed before the checks so a
    // failed check never leaves it installed.
    for (const char* catalogue : {":/image/tr_en.qm", ":/image/tr_zh.qm"}) {
        QTranslator translator;
        QVERIFY(translator.load(catalogue));
        QCoreApplication::installTranslator(&translator);
        YesDialogs dialogs;
        const ProbedPage probed = MakePage(KV58F718);
        // 12 MHz / 15 = 0.8 MHz puts the PLL input below 2 MHz, so the first box is the MS
        // question.
        PageScript::Run(probed.w, "m_pllms_lineEdit:/15; m_i2sf5switch_ComboBox:1; "
                                  "click m_i2sf5clocksel_external_RadioButton");
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(probed.page->findChild<QLineEdit*>("m_toi2sf5_lineEdit")->text(), QString("Actual value"));
        // Only the English catalogue is checked for the question, which must equal its
        // untranslated key kMsQuestion.
        if (QString(catalogue).contains("en"))
            QCOMPARE(dialogs.MessageTexts().value(0), QString(kMsQuestion));
    }
}

QTEST_MAIN(TestFpPllFiles)
#include "test_fppll_files.moc"
