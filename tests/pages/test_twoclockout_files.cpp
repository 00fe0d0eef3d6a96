// Design files and code generation of the pages with two clock outputs: the
// default file of each series, the checks and warnings before a save (run on
// the frequencies of the settings saved), the reading of a file with the
// fallbacks of its elements and without any PLL search, the four code files
// and the boxes in Chinese.
#include "KV58Series.h"
#include "PageScript.h"
#include "PageTexts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Registers the series enum with the meta-type system so that QTest::addColumn and QFETCH can
// carry it through the data rows of the tests below.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{

using PageScript::Save;

// Fails with the differences that PageScript::ShownAgainstModel finds between the widgets and the
// model, one per line. QVERIFY2 only returns from this helper, so the calling test keeps running
// after a failure, though QTest has already marked it failed.
void ExpectNoDifferences(const PageWidgets& w)
{
    const QStringList differences = PageScript::ShownAgainstModel(w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}
} // namespace

class TestTwoClockOutFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PageScript::InitPageTests(); }
    // init runs before each test function and each data row, so a temporary directory that could
    // not be made stops every test at once rather than letting saves fail with unrelated messages.
    void init() { QVERIFY(m_dir.isValid()); }

    void defaultFile_data();
    void defaultFile();
    void saveChecks_data();
    void saveChecks();
    void saveAppliesPendingEntries();
    void typedPllEntriesOpenAgain_data();
    void typedPllEntriesOpenAgain();
    void openFallbacks_data();
    void openFallbacks();
    void openedDesign_data();
    void openedDesign();
    void openUnreadableFile();
    void generateCode_data();
    void generateCode();
    void generateCodeStopsOnChecks();
    void generateCodeChecksRecalculatedFrequencies_data();
    void generateCodeChecksRecalculatedFrequencies();
    void chineseBoxes_data();
    void chineseBoxes();

private:
    // A new page of `series` that has opened the default design with `changes`.
    ProbedPage OpenChangedDefaultDesign(KV58MCUSERIALS series, const QString& changes, YesDialogs& dialogs);

    // One temporary directory serves the whole test object and is deleted with it. Rows name their
    // files after their data tag or purpose so that files of different rows do not overwrite each
    // other.
    QTemporaryDir m_dir;
};

ProbedPage TestTwoClockOutFiles::OpenChangedDefaultDesign(KV58MCUSERIALS series, const QString& changes,
                                                          YesDialogs& dialogs)
{
    // Passes the shared temporary directory so that the changed default design is written and read
    // there.
    return PageScript::OpenChangedDefaultDesign(series, changes, dialogs, m_dir.path());
}

void TestTwoClockOutFiles::defaultFile_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    for (KV58MCUSERIALS series : {KV58F766, KV58F774})
        QTest::newRow(qPrintable(KV58SeriesName(series))) << series;
}

void TestTwoClockOutFiles::defaultFile()
{
    QFETCH(KV58MCUSERIALS, series);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // The full default file, the same for both series apart from the MCU element. Crystal 8 × NS
    // 144 / MS 1 = 1152, which lies inside the 500 to 1200 MHz range that the NS question names.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n"
        "    <MCU>" +
        KV58SeriesName(series).toLatin1() +
        "</MCU>\n"
        "    <lextbypass>0</lextbypass>\n    <rtcsel>0</rtcsel>\n"
        "    <rtcswitch>0</rtcswitch>\n    <rtcdiv>2</rtcdiv>\n"
        "    <hext>8.000000</hext>\n    <hextbypass>0</hextbypass>\n"
        "    <pllrcs>0</pllrcs>\n    <pllms>1</pllms>\n    <pllns>144</pllns>\n"
        "    <pllfr>4</pllfr>\n    <sclkselect>1</sclkselect>\n    <ahbdiv>1</ahbdiv>\n"
        "    <apb1div>2</apb1div>\n    <apb2div>2</apb2div>\n    <usbdiv>6.0</usbdiv>\n"
        "    <hicktousb>0</hicktousb>\n    <tousbswitch>1</tousbswitch>\n"
        "    <hicktosclk>0</hicktosclk>\n    <clkout1>0</clkout1>\n"
        "    <clkout1div1>1</clkout1div1>\n    <clkout1div2>1</clkout1div2>\n"
        "    <clkout1pinselect>0</clkout1pinselect>\n    <clkout2>0</clkout2>\n"
        "    <clkout2div1>1</clkout2div1>\n    <clkout2div2>1</clkout2div2>\n"
        "    <clkout2pinselect>0</clkout2pinselect>\n</Configuration>";
    QCOMPARE(Save(probed.page, series, dialogs, m_dir.filePath("default.QCFG")), expected);
    // Saving an untouched page raises only the saved box, and the save dialog proposes the series
    // name followed by "_Clock".
    QCOMPARE(dialogs.MessageTexts(), QStringList{kSaved});
    QCOMPARE(dialogs.proposedPaths, QStringList{KV58SeriesName(series) + "_Clock"});
}

void TestTwoClockOutFiles::saveChecks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("saved");

    // Moves the system clock to HICK and routes the PLL to clock output 1, so the PLL is in use
    // only through that output. The rows then show that the PLL limit applies while pin index 1 is
    // chosen and is dropped once the pin goes back to index 0.
    const QString pllOnOutput1 =
        "click sclkhick; m_clockout1pin_ComboBox:1; click m_clockout1_pll_RadioButton; ";
    QTest::newRow("system clock above 288 MHz")
        << KV58F766 << "m_pllfr_ComboBox:1"
        << "" << QStringList{"Can not support sclk greater than 288MHz"} << false;
    QTest::newRow("PLL above 288 MHz on clock output 1")
        << KV58F774 << pllOnOutput1 + "m_pllfr_ComboBox:0"
        << "" << QStringList{"Can not support pll clock greater than 288MHz"} << false;
    QTest::newRow("PLL above 288 MHz not in use")
        << KV58F766 << pllOnOutput1 + "m_pllfr_ComboBox:0; m_clockout1pin_ComboBox:0"
        << "" << QStringList{kSaved} << true;
    // With USB on (usb:0), divider 8 gives a USB clock other than 48 MHz. The warning's answer
    // decides the save. If USB is switched off afterwards (usb:1), no warning appears at all.
    QTest::newRow("USB clock not 48 MHz, passed") << KV58F766 << "usb:0; usbdiv:8"
                                                  << "yes" << QStringList{kUsbWarning, kSaved} << true;
    QTest::newRow("USB clock not 48 MHz, cancelled") << KV58F774 << "usb:0; usbdiv:8"
                                                     << "cancel" << QStringList{kUsbWarning} << false;
    QTest::newRow("USB clock not 48 MHz while USB is off") << KV58F766 << "usb:0; usbdiv:8; usb:1"
                                                           << "" << QStringList{kSaved} << true;
    QTest::newRow("USB from HICK") << KV58F766 << "usb:0; click usbhick"
                                   << "" << QStringList{kSaved} << true;
    // The save recalculates first: settings a cancelled question left unsolved do not pass on old
    // frequencies.
    QTest::newRow("crystal of 16 MHz with its NS question cancelled")
        << KV58F766 << "hext:16"
        << "cancel,cancel" << QStringList{kNsQuestionTo1200MHz, kNsQuestionTo1200MHz} << false;
    QTest::newRow("crystal of 16 MHz, NS adjusted at the save")
        << KV58F766 << "hext:16"
        << "cancel,yes"
        << QStringList{kNsQuestionTo1200MHz, kNsQuestionTo1200MHz, "Can not support sclk greater than 288MHz"}
        << false;
    // The crystal of 30 is typed without Enter, and openFallbacks shows that a read file also
    // rejects 30. The error comes once at the FR change and once at the save, which then stops.
    QTest::newRow("FR stored while a typed crystal stopped the recalculation")
        << KV58F766 << "hext~30; m_pllfr_ComboBox:1"
        << "" << QStringList{"hext input error!", "hext input error!"} << false;
    // MS 16 is one past the 15 that a read file still accepts. Typed without Enter, it is caught
    // only at the save.
    QTest::newRow("typed MS out of range") << KV58F766 << "m_pllms_lineEdit~16"
                                           << "" << QStringList{"pll_ms input error!"} << false;
}

void TestTwoClockOutFiles::saveChecks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, answers);
    QFETCH(QStringList, messages);
    QFETCH(bool, saved);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // Answers are queued before the steps because some steps raise questions themselves, and these
    // take answers from the same queue.
    dialogs.Answer(answers);
    PageScript::Run(probed.w, steps);
    const QString path = m_dir.filePath(QTest::currentDataTag() + QString(".QCFG"));
    // The bytes Save returns are empty exactly in the rows that expect no file.
    QCOMPARE(!Save(probed.page, series, dialogs, path).isEmpty(), saved);
    QCOMPARE(dialogs.MessageTexts(), messages);
    // A file dialog caption appears only in saved rows, so a failing check ends the save before
    // any path is asked for.
    QCOMPARE(dialogs.dialogCaptions.size(), saved ? 1 : 0);
    QCOMPARE(dialogs.OffPatternBoxes(), QStringList());
}

void TestTwoClockOutFiles::saveAppliesPendingEntries()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F766);
    // Both values are typed without Enter. The save applies them and searches the PLL: 12 × 96 / 1
    // = 1152, and 1152 / FR 8 = 144, which matches the NS 96 and FR 8 expected below.
    PageScript::Run(probed.w, "hext~12; sclk~144");
    const QByteArray saved = Save(probed.page, KV58F766, dialogs, m_dir.filePath("pending.QCFG"));
    QVERIFY(saved.contains("<hext>12.000000</hext>"));
    QVERIFY2(saved.contains("<pllns>96</pllns>") && saved.contains("<pllfr>8</pllfr>"),
             "the typed system clock is searched before saving");
    QCOMPARE(dialogs.MessageTexts(), QStringList{kSaved});
    // After the save the system clock box shows three decimals, and the widgets still agree with
    // the model.
    QCOMPARE(probed.w.sclk->text(), QString("144.000"));
    ExpectNoDifferences(probed.w);
}

// MS and NS typed without Enter: the save takes them while the PLL is in use;
// once it is out of use they show what the model holds again.
void TestTwoClockOutFiles::typedPllEntriesOpenAgain_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("stored");
    QTest::newRow("MS") << "m_pllms_lineEdit~2"
                        << "pllms=2;pllns=144";
    QTest::newRow("NS, then an output on") << "m_pllns_lineEdit~100; m_clockout1pin_ComboBox:1"
                                           << "pllms=1;pllns=100";
    const QString pllOnOutput1 =
        "click sclkhick; m_clockout1pin_ComboBox:1; click m_clockout1_pll_RadioButton; ";
    // With the PLL feeding only output 1, turning that output off takes the PLL out of use. The
    // typed MS 2, or the NS 600 outside the range, is then dropped, and the defaults 1 and 144 are
    // stored.
    QTest::newRow("MS, then the PLL out of use")
        << pllOnOutput1 + "m_pllms_lineEdit~2; m_clockout1pin_ComboBox:0"
        << "pllms=1;pllns=144";
    QTest::newRow("NS out of range, then the PLL out of use")
        << pllOnOutput1 + "m_pllns_lineEdit~600; m_clockout1pin_ComboBox:0"
        << "pllms=1;pllns=144";
}

void TestTwoClockOutFiles::typedPllEntriesOpenAgain()
{
    QFETCH(QString, steps);
    QFETCH(QString, stored);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F766);
    PageScript::Run(probed.w, steps);
    const QByteArray first = Save(probed.page, KV58F766, dialogs, m_dir.filePath("first.QCFG"));
    QVERIFY(!first.isEmpty());
    // Each "name=value" pair of the row is checked against what the page holds for that element.
    for (const QString& element : stored.split(';'))
        QCOMPARE(probed.w.stored(element.section('=', 0, 0)), element.section('=', 1));
    ExpectNoDifferences(probed.w);
    // A second page reads the first file, and saving it again must give the same bytes. Every
    // element written is therefore read back unchanged.
    const ProbedPage reopened = MakePage(KV58F766);
    reopened.page->OpenFromFile(m_dir.filePath("first.QCFG"));
    QCOMPARE(Save(reopened.page, KV58F766, dialogs, m_dir.filePath("second.QCFG")), first);
    // The file read works the ERTC clock out; the new page still shows the 40 its box was built with.
    QCOMPARE(probed.w.rtc->text(), QString("40"));
    QCOMPARE(reopened.w.rtc->text(), QString("0"));
    QCOMPARE(PageScript::Snapshot(reopened.page, reopened.w.rtc),
             PageScript::Snapshot(probed.page, probed.w.rtc));
}

void TestTwoClockOutFiles::openFallbacks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("expected");

    // Each row changes elements of the default file and lists the values the page must hold after
    // reading it. The loops pair an accepted edge with rejected neighbours: ERTC divider 31 is
    // kept, while 32, 1, "-" and "x" fall back to 2.
    QTest::newRow("ERTC divider 31") << KV58F766 << "rtcdiv=31"
                                     << "rtcdiv=31";
    for (const char* text : {"32", "1", "-", "x"})
        QTest::addRow("ERTC divider '%s'", text) << KV58F766 << QString("rtcdiv=") + text << "rtcdiv=2";
    // FR 32 is read as given. The values 3, 0, 64 and "-" fall back to 1.
    QTest::newRow("FR 32") << KV58F766 << "pllfr=32;sclkselect=2"
                           << "pllfr=32";
    for (const char* text : {"3", "0", "64", "-"})
        QTest::addRow("FR '%s'", text) << KV58F766 << QString("pllfr=") + text + ";sclkselect=2"
                                       << "pllfr=1";
    // MS 15 is kept, while 16, 0, "-" and the fraction 2.5 fall back to 1. For NS, the values 501,
    // 30 and "-" all give 31.
    QTest::newRow("MS 15") << KV58F766 << "pllms=15;sclkselect=2"
                           << "pllms=15";
    for (const char* text : {"16", "0", "-", "2.5"})
        QTest::addRow("MS '%s'", text) << KV58F766 << QString("pllms=") + text << "pllms=1";
    for (const char* text : {"501", "30", "-"})
        QTest::addRow("NS '%s'", text) << KV58F766 << QString("pllns=") + text + ";sclkselect=2"
                                       << "pllns=31";
    // A USB divider of 6 is written back as 6.0, and 6.5 is kept. The values 6.25, 7.5, 0.5, nan
    // and "-" fall back to 1.0.
    QTest::newRow("USB divider 6") << KV58F766 << "usbdiv=6"
                                   << "usbdiv=6.0";
    QTest::newRow("USB divider 6.5") << KV58F766 << "usbdiv=6.5"
                                     << "usbdiv=6.5";
    for (const char* text : {"6.25", "7.5", "0.5", "nan", "-"})
        QTest::addRow("USB divider '%s'", text) << KV58F766 << QString("usbdiv=") + text << "usbdiv=1.0";
    // The switch values 2, -1 and "-" all become 0, which turns USB on, unlike the 1 in the
    // default file.
    for (const char* text : {"2", "-1", "-"})
        QTest::addRow("USB switch '%s' switches USB on", text)
            << KV58F766 << QString("tousbswitch=") + text << "tousbswitch=0";
    // Output 1 keeps pin 2 but not pin 3. Output 2 does not keep pin 2, and both rejected pins
    // fall back to 0.
    QTest::newRow("output 1 pin 3") << KV58F766 << "clkout1pinselect=3"
                                    << "clkout1pinselect=0";
    QTest::newRow("output 1 pin PE4") << KV58F766 << "clkout1pinselect=2"
                                      << "clkout1pinselect=2";
    QTest::newRow("output 2 pin 2") << KV58F766 << "clkout2pinselect=2"
                                    << "clkout2pinselect=0";
    QTest::newRow("output 1 source 9") << KV58F766 << "clkout1=9"
                                       << "clkout1=0";
    QTest::newRow("output 2 source adcclk") << KV58F774 << "clkout2=5"
                                            << "clkout2=5";
    QTest::newRow("output 2 source 8") << KV58F774 << "clkout2=8"
                                       << "clkout2=0";
    // Output 1 keeps its dividers 5 and 512. The dividers 6 and 32 given to output 2 both fall
    // back to 1.
    QTest::newRow("output dividers") << KV58F766
                                     << "clkout1div1=5;clkout1div2=512;clkout2div1=6;clkout2div2=32"
                                     << "clkout1div1=5;clkout1div2=512;clkout2div1=1;clkout2div2=1";
    QTest::newRow("system-clock source 3") << KV58F766 << "sclkselect=3"
                                           << "sclkselect=0";
    QTest::newRow("PLL source 5") << KV58F766 << "pllrcs=5"
                                  << "pllrcs=1";
    QTest::newRow("USB source 2") << KV58F766 << "hicktousb=2"
                                  << "hicktousb=0";
    QTest::newRow("HICK to system clock 5") << KV58F766 << "hicktosclk=5"
                                            << "hicktosclk=0";
    // The value 7 in these three elements becomes 1, not 0.
    QTest::newRow("bypasses and ERTC switch 7") << KV58F766 << "lextbypass=7;hextbypass=7;rtcswitch=7"
                                                << "lextbypass=1;hextbypass=1;rtcswitch=1";
    QTest::newRow("ERTC source 3") << KV58F766 << "rtcsel=3"
                                   << "rtcsel=0";
    // The crystal 12.5 is kept and written with six decimals. The values nan, inf, -inf, 30, 3.99,
    // "-" and an empty text fall back to 8.000000.
    QTest::newRow("crystal 12.5") << KV58F766 << "hext=12.5;sclkselect=2"
                                  << "hext=12.500000";
    for (const char* text : {"nan", "inf", "-inf", "30", "3.99", "-", ""})
        QTest::addRow("crystal '%s'", text) << KV58F766 << QString("hext=") + text << "hext=8.000000";
    // Both rows read PLL settings that differ from the default and expect them back unchanged. The
    // read therefore keeps MS, NS and FR as written rather than searching for new ones.
    QTest::newRow("no search replaces the PLL read")
        << KV58F766 << "sclkselect=0;tousbswitch=0;pllms=2;pllns=150;pllfr=2;usbdiv=3"
        << "sclkselect=0;tousbswitch=0;pllms=2;pllns=150;pllfr=2;usbdiv=3.0";
    QTest::newRow("no search replaces the PLL read for the system clock")
        << KV58F774 << "pllms=3;pllns=300;pllfr=8;apb1div=1"
        << "pllms=3;pllns=300;pllfr=8;apb1div=1";
}

void TestTwoClockOutFiles::openFallbacks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, changes);
    QFETCH(QString, expected);
    YesDialogs dialogs;
    const ProbedPage opened = OpenChangedDefaultDesign(series, changes, dialogs);
    // The failures are gathered into one list, so a single run reports every element that misses
    // its expected value.
    const QStringList failures = PageScript::OpenedFailures(opened, dialogs, expected);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestTwoClockOutFiles::openedDesign_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("checks");
    // Output 2 divides the 40 kHz LICK by its second divider 4, which gives the 10 kHz shown.
    QTest::newRow("both outputs on")
        << KV58F774 << "clkout1pinselect=2;clkout1=3;clkout1div1=2;clkout2pinselect=1;clkout2=6;clkout2div2=4"
        << "m_clockout1pin_ComboBox=PE4; m_clockout1_pll_RadioButton=checked; "
           "m_clockout1_Value_QLabel=(144.000 MHz); m_clockout2_lick_RadioButton=checked; "
           "m_clockout2_Value_QLabel=(10.000 kHz); m_clockout2_lick_QLabel=(40.000 kHz)";
    // In the default file tousbswitch is 1, so USB is off. Output 2's USB source 3 is then
    // replaced by 0, and the output shows the 288 MHz system clock.
    QTest::newRow("output 2 from USB while USB is off takes the system clock")
        << KV58F766 << "clkout2pinselect=1;clkout2=3"
        << "clkout2#=0; m_clockout2_sclk_RadioButton=checked; m_clockout2_Value_QLabel=(288.000 MHz)";
    // HICK feeds USB through divider 3 and gives 48 MHz in green. The divider box shows "/3" but
    // is switched off.
    QTest::newRow("USB from HICK") << KV58F766 << "tousbswitch=0;hicktousb=1;usbdiv=3"
                                   << "usbclock=48.000 MHz@green; usbdiv=  /3; usbdiv.off";
    // Crystal 12.5 / ERTC divider 8 = 1.5625, which is shown as 1562.500 in green.
    QTest::newRow("ERTC from the crystal")
        << KV58F766 << "rtcswitch=1;rtcsel=2;rtcdiv=8;hext=12.5;sclkselect=2"
        << "rtcclk=1562.500@green; m_rtcdiv_ComboBox=  /8; hext=12.5";
    // Crystal 8 × NS 100 / MS 1 / FR 8 = 100, the system clock shown. The box is enabled and the
    // warning label stays hidden.
    QTest::newRow("wanted clock not read: the PLL gives it")
        << KV58F766 << "pllns=100;pllfr=8;usbdiv=2"
        << "sclk=100.000@green; sclk.on; m_sclkWarning1_QLabel.hidden; usbdiv=  /2";
}

void TestTwoClockOutFiles::openedDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, changes);
    QFETCH(QString, checks);
    YesDialogs dialogs;
    const ProbedPage opened = OpenChangedDefaultDesign(series, changes, dialogs);
    const QStringList failures = PageScript::Failures(opened.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // Reading a valid design must raise no boxes.
    QCOMPARE(dialogs.MessageTexts(), QStringList());
    ExpectNoDifferences(opened.w);
}

// Every element missing: each takes its fallback, and the final recalculation
// asks about the NS the fallbacks leave below the oscillator range.
void TestTwoClockOutFiles::openUnreadableFile()
{
    YesDialogs dialogs;
    const QString path = m_dir.filePath("garbage.QCFG");
    PageScript::WriteFile(path, "not a design file");
    const ProbedPage opened = MakePage(KV58F766);
    // Values other than the defaults are entered first, so the fallbacks have to overwrite them.
    // The messages of these steps are then cleared so that only the boxes raised by the read are
    // counted.
    PageScript::Run(opened.w, "hext:12; sclk:100");
    dialogs.messages.clear();
    opened.page->OpenFromFile(path);

    QCOMPARE(dialogs.MessageTexts(), QStringList{kNsQuestionTo1200MHz});
    // Crystal 8 × NS 63 / MS 1 = 504, inside the NS question's 500 to 1200 MHz. FR 1 and USB
    // divider 1.0 pass this on unchanged, so PLL and USB show 504 in red. System clock select 0
    // gives the 8.000 in a disabled box.
    const QString fallbacks = "rtcdiv=2;hext=8.000000;pllrcs=0;pllms=1;pllns=63;pllfr=1;sclkselect=0;"
                              "usbdiv=1.0;tousbswitch=0;clkout1pinselect=0;clkout2=0";
    for (const QString& element : fallbacks.split(';'))
        QCOMPARE(opened.w.stored(element.section('=', 0, 0)), element.section('=', 1));
    const QStringList failures =
        PageScript::Failures(opened.w, "sclk=8.000; sclk.off; usbclock=504.000 MHz@red; pll=504.000MHz@red");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    ExpectNoDifferences(opened.w);
}

void TestTwoClockOutFiles::generateCode_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("expected");

    // Each entry pairs a generated file with text to look for in it. The 766 row marks main.c and
    // clkout1 with a leading "!", for a design whose two outputs are both off.
    QTest::newRow("766 new design")
        << KV58F766 << ""
        << QStringList{"src/kv58f766_774_clock.c:crm_pll_config(CRM_PLL_SOURCE_HEXT, 144, 1, CRM_PLL_FR_4);",
                       "src/kv58f766_774_clock.c:crm_apb1_div_set(CRM_APB1_DIV_2);",
                       "inc/kv58f766_774_conf.h:((uint32_t)8000000)", "!src/main.c:clkout1",
                       "src/main.c:#include \"kv58f766_774_clock.h\""};
    // Crystal 12 × NS 96 / MS 1 / FR 8 = 144, the system clock that the steps type.
    QTest::newRow("774 edited design")
        << KV58F774
        << "hext:12; usb:0; click usbhick; sclk:144; m_clockout1pin_ComboBox:2; "
           "click m_clockout1_pll_RadioButton; m_clockout2pin_ComboBox:1; m_clockout2div1_ComboBox:2"
        << QStringList{"src/kv58f766_774_clock.c:crm_pll_config(CRM_PLL_SOURCE_HEXT, 96, 1, CRM_PLL_FR_8);",
                       "src/kv58f766_774_clock.c:CRM_USB_CLOCK_SOURCE_HICK",
                       "inc/kv58f766_774_conf.h:((uint32_t)12000000)", "src/main.c:mx_clkout1_init",
                       "src/main.c:mx_clkout2_init"};
}

void TestTwoClockOutFiles::generateCode()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    dialogs.messages.clear();
    // The folder and the OK answer are queued before the call, because generation first asks for a
    // directory and then shows the finished box.
    dialogs.pathAnswers.enqueue(folder);
    dialogs.messageAnswers.enqueue(QMessageBox::Ok);
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    QVERIFY(probed.page->GenerateCode());

    // There is exactly one directory dialog, and the finished box lists the four generated files.
    QCOMPARE(dialogs.dialogCaptions, QStringList{"Select directory"});
    QCOMPARE(dialogs.MessageTexts(),
             QStringList{"Generate code finished!  Files:\n\nsrc/main.c\nsrc/kv58f766_774_clock.c\n"
                         "inc/kv58f766_774_clock.h\ninc/kv58f766_774_conf.h\n"});
    const QStringList failures = PageScript::CodeFailures(folder, expected);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestTwoClockOutFiles::generateCodeStopsOnChecks()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F766);
    probed.page->Set_GenerateCodeMode(MODE_CODE_VIEW);
    dialogs.appDir = m_dir.filePath("program");

    // A system clock of 289 typed without Enter, one above the limit, makes generation fail with
    // an input error.
    PageScript::Run(probed.w, "sclk~289");
    QVERIFY(!probed.page->GenerateCode());
    QCOMPARE(dialogs.MessageTexts(), QStringList{"sclk input error!"});

    // With the system clock taken from HICK, the crystal is out of use. The 3.9 typed into it is
    // not checked, and its box goes back to 8.
    PageScript::Run(probed.w, "sclk~288; hext~3.9; click sclkhick");
    dialogs.messages.clear();
    QVERIFY2(probed.page->GenerateCode(), "a crystal text out of use is not checked");
    QCOMPARE(probed.w.hext->text(), QString("8"));
    QVERIFY(dialogs.messages.isEmpty());

    // Routing the PLL to output 1 with FR box index 0 trips the PLL limit in code-view mode too.
    PageScript::Run(probed.w,
                    "m_clockout1pin_ComboBox:1; click m_clockout1_pll_RadioButton; m_pllfr_ComboBox:0");
    dialogs.messages.clear();
    QVERIFY2(!probed.page->GenerateCode(), "the preview checks the limits too");
    QCOMPARE(dialogs.MessageTexts(), QStringList{"Can not support pll clock greater than 288MHz"});
}

// As a save, the generation recalculates before its limit checks: an entry typed
// without Enter, or settings a cancelled question left unsolved, do not pass on old frequencies.
void TestTwoClockOutFiles::generateCodeChecksRecalculatedFrequencies_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("messages");
    const QString sclkLimit = "Can not support sclk greater than 288MHz";
    // NS 150 typed without Enter: 8 × 150 / 1 / FR 4 = 300, above the 288 MHz system-clock limit.
    QTest::newRow("NS typed without Enter") << "m_pllns_lineEdit~150"
                                            << "" << QStringList{sclkLimit};
    QTest::newRow("crystal of 16 MHz, NS adjusted at the generation")
        << "hext:16"
        << "cancel,yes" << QStringList{kNsQuestionTo1200MHz, kNsQuestionTo1200MHz, sclkLimit};
}

void TestTwoClockOutFiles::generateCodeChecksRecalculatedFrequencies()
{
    QFETCH(QString, steps);
    QFETCH(QString, answers);
    QFETCH(QStringList, messages);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F766);
    dialogs.Answer(answers);
    PageScript::Run(probed.w, steps);
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    // No directory dialog may appear when generation stops on a check.
    QVERIFY(!probed.page->GenerateCode());
    QCOMPARE(dialogs.MessageTexts(), messages);
    QVERIFY2(dialogs.dialogCaptions.isEmpty(), "no folder is asked for after a failed check");
}

void TestTwoClockOutFiles::chineseBoxes_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    for (KV58MCUSERIALS series : {KV58F766, KV58F774})
        QTest::newRow(qPrintable(KV58SeriesName(series))) << series;
}

void TestTwoClockOutFiles::chineseBoxes()
{
    QFETCH(KV58MCUSERIALS, series);
    QTranslator chinese;
    // The Chinese texts come from the translation file held in the resource system.
    QVERIFY(chinese.load(":/image/tr_zh.qm"));
    QCoreApplication::installTranslator(&chinese);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // In order, these steps raise the crystal error, the MS and NS questions and the USB warning.
    // The saved box then closes the list expected below.
    PageScript::Run(probed.w, "hext:30; hext:8; m_pllms_lineEdit:/5; usb:0; usbdiv:8");
    const bool saved = !Save(probed.page, series, dialogs, m_dir.filePath("chinese.QCFG")).isEmpty();
    // The translator is removed before the first QVERIFY. A failing QVERIFY returns at once and
    // would leave the application holding the destroyed local translator.
    QCoreApplication::removeTranslator(&chinese);

    QVERIFY(saved);
    const QStringList expected = {
        "错误 | hext 输入错误！ | 确定",
        "警告 | pll_ms 输入错误，是否自动调整？\n\n必须满足如下条件: \n2MHz <= pll_input / pll_ms <= 16MHz | "
        "确定, 取消",
        "警告 | pll_ns 输入错误，是否自动调整？\n\n必须满足如下条件: \n500MHz <= pll_input * pll_ns / pll_ms "
        "<= "
        "1200MHz | 确定, 取消",
        "警告 | USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？ | 确定, 取消",
        "信息 | 文件保存成功! | 确定"};
    QCOMPARE(dialogs.Boxes(), expected);
    // Under the translator, this warning label still shows its English text.
    QCOMPARE(probed.w.page->findChild<QLabel*>("m_sclkWarning1_QLabel")->text(), QString("Useage limited:"));
}

QTEST_MAIN(TestTwoClockOutFiles)
#include "test_twoclockout_files.moc"
