// Design files and code generation of the dual-mode PLL pages (KV58F731,
// KV58WB731, KV58F757): the default file of each series, the checks and
// warnings before a save, the reading of a file with its fallbacks and
// without a search over the values read, the code files of both PLL modes
// and the boxes in Chinese.
#include "KV58Series.h"
#include "PageScript.h"
#include "PageTexts.h"

#include <QDir>
#include <QGraphicsProxyWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Registers the series enum with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before they can hold KV58MCUSERIALS values in data rows.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{

using PageScript::OpenChangedDefaultDesign;
using PageScript::ReadFile;
using PageScript::Save;
using PageScript::WriteFile;

} // namespace

// Each test builds a fresh page through MakePage or OpenChangedDefaultDesign. Each YesDialogs
// records the boxes and file dialogs the page shows and answers them from its queues. Files go to
// one temporary folder shared by all rows, so every row writes under its own name.
class TestDualModeFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PageScript::InitPageTests(); }
    // Runs before every test function and row, so a folder that could not be created fails each
    // test at once rather than failing later inside a save or an open.
    void init() { QVERIFY(m_dir.isValid()); }

    // Qt Test pairs each _data slot with the slot of the same name and calls the test once per row
    // added there.
    void defaultFile_data();
    void defaultFile();
    void saveChecks_data();
    void saveChecks();
    void saveAppliesTypedParameters();
    void openFallbacks_data();
    void openFallbacks();
    void openFlexibleDesign_data();
    void openFlexibleDesign();
    void openAsksToAdjustBrokenParameters();
    void openBareFile();
    void generateCode_data();
    void generateCode();
    void chineseBoxes_data();
    void chineseBoxes();

private:
    // Created with the test object and, as QTemporaryDir does by default, removed with everything
    // in it when the object is destroyed.
    QTemporaryDir m_dir;
};

void TestDualModeFiles::defaultFile_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QByteArray>("expected");
    // Builds the expected file text in the page's fixed key order. Only the PLL parameters, the
    // two APB dividers and the USB keys differ per series, and KV58F757 alone adds hicktousb after
    // usbdiv.
    const auto design = [](const QString& series, const QStringList& pll, const QStringList& buses,
                           const QStringList& usb) {
        return PageScript::DesignFile(QStringList{"MCU=" + series, "lextbypass=0", "rtcsel=0", "rtcswitch=0",
                                                  "hext=8.000000", "hextbypass=0", "pllhextdiv=0", "pllrcs=0",
                                                  "pllmode=0"} +
                                      pll + QStringList{"sclkselect=1", "ahbdiv=1"} + buses + usb +
                                      QStringList{"tousbswitch=1", "hicktosclk=0", "clkout=0", "clkoutdiv=1",
                                                  "clkoutpinselect=0", "adcswitch=0", "adcdiv=2"});
    };
    // With the 8 MHz crystal the multiplier gives 8 * 18 = 144 MHz. The flexible set gives the
    // same value: 8 / 1 * 72 / 4 = 144. A USB divider of 3.0 then yields 48 MHz.
    const QStringList at144 = {"pllmult=18", "pllms=1", "pllns=72", "pllfr=4"};
    const QStringList raisedApb = {"apb1div=2", "apb2div=2"};
    QTest::newRow("KV58F731") << KV58F731 << design("KV58F731", at144, raisedApb, {"usbdiv=3.0"});
    QTest::newRow("KV58WB731") << KV58WB731 << design("KV58WB731", at144, raisedApb, {"usbdiv=3.0"});
    // KV58F757 defaults to 8 * 12 = 96 MHz, or 8 / 1 * 96 / 8 = 96 in flexible mode, with APB
    // dividers of 1 and a USB divider of 2.0 giving 48 MHz.
    QTest::newRow("KV58F757") << KV58F757
                              << design("KV58F757", {"pllmult=12", "pllms=1", "pllns=96", "pllfr=8"},
                                        {"apb1div=1", "apb2div=1"}, {"usbdiv=2.0", "hicktousb=0"});
}

void TestDualModeFiles::defaultFile()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QByteArray, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // Save returns the bytes written, so the comparison checks the whole file, not only that a
    // file exists.
    QCOMPARE(Save(probed.page, series, dialogs, m_dir.filePath("default.QCFG")), expected);
    QCOMPARE(dialogs.MessageTexts(), QStringList{kSaved});
    // The file dialog proposes the series name with "_Clock" appended, which confirms which page
    // saved.
    QCOMPARE(dialogs.proposedPaths, QStringList{KV58SeriesName(series) + "_Clock"});
    QCOMPARE(dialogs.filters, QStringList{"Config file (*.QCFG)"});
}

void TestDualModeFiles::saveChecks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("saved");
    // Steps that start with this prefix switch the page to the flexible PLL mode before the rest
    // run.
    const QString flexible = kFlexible;

    QTest::newRow("731 system clock above 150 MHz")
        << KV58F731 << "mult:17"
        << "" << QStringList{"Can not support sclk greater than 150MHz"} << false;
    // The limit is inclusive: 150 MHz exactly passes, and only values above it are refused.
    QTest::newRow("731 flexible system clock of exactly 150 MHz") << KV58F731 << flexible + "sclk:150"
                                                                  << "" << QStringList{kSaved} << true;
    // With the default MS of 1 and FR of 4, NS 100 gives 8 / 1 * 100 / 4 = 200 MHz, above the 150
    // MHz limit.
    QTest::newRow("WB731 flexible system clock above 150 MHz")
        << KV58WB731 << flexible + "m_pllns_lineEdit:100"
        << "" << QStringList{"Can not support sclk greater than 150MHz"} << false;
    QTest::newRow("757 system clock above 96 MHz")
        << KV58F757 << "mult:11"
        << "" << QStringList{"Can not support sclk greater than 96MHz"} << false;
    QTest::newRow("731 PLL above 150 MHz in use for USB")
        << KV58F731 << "click sclkhick; usb:0; mult:17"
        << "" << QStringList{"Can not support pll clock greater than 150MHz"} << false;
    // The PLL limit applies only while the PLL feeds something. Once the system clock moves to
    // HICK and USB is off, the same multiplier saves.
    QTest::newRow("731 PLL above 150 MHz not in use") << KV58F731 << "mult:17; click sclkhick"
                                                      << "" << QStringList{kSaved} << true;
    QTest::newRow("731 multiplier PLL below 16 MHz")
        << KV58F731 << "hext:5; mult:1"
        << "" << QStringList{"Can not support pll clock less than 16MHz"} << false;
    QTest::newRow("731 multiplier PLL of exactly 16 MHz") << KV58F731 << "hext:4; mult:2"
                                                          << "" << QStringList{kSaved} << true;
    // The 16 MHz lower bound is checked for the multiplier mode only; a flexible system clock of
    // 15 MHz still saves.
    QTest::newRow("731 flexible PLL below 16 MHz") << KV58F731 << flexible + "sclk:15"
                                                   << "" << QStringList{kSaved} << true;
    QTest::newRow("757 multiplier PLL below 16 MHz not in use")
        << KV58F757 << "hext:5; mult:1; click sclkhick"
        << "" << QStringList{kSaved} << true;
    // A USB clock other than 48 MHz only warns. The "yes" answer lets the save go on, so the
    // warning and the saved notice both appear.
    QTest::newRow("731 USB clock not 48 MHz, passed") << KV58F731 << "usb:0; usbdiv:2"
                                                      << "yes" << QStringList{kUsbWarning, kSaved} << true;
    QTest::newRow("731 USB clock of 48 MHz") << KV58F731 << "usb:0"
                                             << "" << QStringList{kSaved} << true;
    QTest::newRow("757 USB clock from HICK") << KV58F757 << "usb:0; click usbhick"
                                             << "" << QStringList{kSaved} << true;
    QTest::newRow("731 USB and ADC warnings, both passed")
        << KV58F731 << "usb:0; usbdiv:2; adc:1"
        << "yes" << QStringList{kUsbWarning, kAdcWarning, kSaved} << true;
    // Cancelling the first warning stops the save before the ADC check, so only the USB warning is
    // recorded.
    QTest::newRow("731 USB warning cancelled") << KV58F731 << "usb:0; usbdiv:2; adc:1"
                                               << "cancel" << QStringList{kUsbWarning} << false;
    QTest::newRow("757 ADC warning cancelled") << KV58F757 << "adc:1"
                                               << "cancel" << QStringList{kAdcWarning} << false;
    QTest::newRow("731 ADC clock of 18 MHz") << KV58F731 << "adc:1; adcdiv:1"
                                             << "" << QStringList{kSaved} << true;
    // The "~" steps type text without confirming it, so the range error for the crystal and for MS
    // surfaces at save time, as its own refusal.
    QTest::newRow("731 typed crystal out of range") << KV58F731 << "hext~30"
                                                    << "" << QStringList{"hext input error!"} << false;
    QTest::newRow("731 typed MS out of range") << KV58F731 << flexible + "m_pllms_lineEdit~16"
                                               << "" << QStringList{"pll_ms input error!"} << false;
}

void TestDualModeFiles::saveChecks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, saved);
    YesDialogs dialogs;
    // Naming the file after the data tag keeps each row's output apart in the shared folder.
    const QString path = m_dir.filePath(QTest::currentDataTag() + QString(".QCFG"));
    // SaveAfterSteps yields the saved bytes, empty when any check or answer stopped the save.
    QCOMPARE(!PageScript::SaveAfterSteps(series, steps, answer, dialogs, path).isEmpty(), saved);
    QCOMPARE(dialogs.MessageTexts(), messages);
    // A file dialog is counted only for rows that saved, so a refused or cancelled row never
    // reaches the path prompt.
    QCOMPARE(dialogs.dialogCaptions.size(), saved ? 1 : 0);
}

// Save takes the MS and NS typed without Enter, and the file holds what the page then shows.
void TestDualModeFiles::saveAppliesTypedParameters()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F731);
    // MS 2 and NS 150 with the default FR of 4 give 8 / 2 * 150 / 4 = 150 MHz, the value the
    // system-clock field must show after the save.
    PageScript::Run(probed.w, QString(kFlexible) + "m_pllms_lineEdit~2; m_pllns_lineEdit~150");
    const QByteArray saved = Save(probed.page, KV58F731, dialogs, m_dir.filePath("typed.QCFG"));
    QVERIFY(saved.contains("<pllms>2</pllms>"));
    QVERIFY(saved.contains("<pllns>150</pllns>"));
    QCOMPARE(probed.w.sclk->text(), QString("150.000"));
    // Lists every widget whose shown value differs from the model; empty means the save left the
    // page and model in step.
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void TestDualModeFiles::openFallbacks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("expected");

    // Only a numeric mode of 0 or 1 is accepted; "2", "-1", "-" and "flexible" all fall back to
    // the multiplier mode.
    for (const char* text : {"2", "-1", "-", "flexible"})
        QTest::addRow("mode '%s'", text) << KV58F731 << QString("pllmode=") + text << "pllmode=0";
    // These rows bound the multiplier to 2..64: 1, 65 and non-numbers fall back to 2, while 64 is
    // kept.
    for (const char* text : {"1", "65", "-"})
        QTest::addRow("multiplier '%s'", text) << KV58F731 << QString("pllmult=") + text << "pllmult=2";
    QTest::newRow("multiplier 64") << KV58F731 << "pllmult=64"
                                   << "pllmult=64";
    // MS is kept within 1..15 and NS within 31..500. Values just outside fall back to 1 and to 31,
    // while 500 stays.
    for (const char* text : {"0", "16", "-", "x"})
        QTest::addRow("MS '%s'", text) << KV58F731 << QString("pllms=") + text << "pllms=1";
    for (const char* text : {"30", "501", "-"})
        QTest::addRow("NS '%s'", text) << KV58F731 << QString("pllns=") + text << "pllns=31";
    QTest::newRow("NS 500") << KV58F731 << "pllns=500"
                            << "pllns=500";
    // FR values 3, 0 and 64 and a dash fall back to 1, while 32 is kept.
    for (const char* text : {"3", "0", "64", "-"})
        QTest::addRow("FR '%s'", text) << KV58F731 << QString("pllfr=") + text << "pllfr=1";
    QTest::newRow("FR 32") << KV58F731 << "pllfr=32"
                           << "pllfr=32";
    QTest::newRow("AHB divider 32") << KV58F731 << "ahbdiv=32"
                                    << "ahbdiv=1";
    // The AHB divider must be integer text: "2.0" falls back to 1 just as the unlisted 32 does.
    QTest::newRow("AHB divider 2.0") << KV58F731 << "ahbdiv=2.0"
                                     << "ahbdiv=1";
    QTest::newRow("ADC divider 1") << KV58F731 << "adcdiv=1"
                                   << "adcdiv=2";
    // The USB divider is written back with one decimal, so "3" reads as 3.0, while 4.5 falls back
    // to 1.0.
    QTest::newRow("USB divider 3") << KV58F731 << "usbdiv=3"
                                   << "usbdiv=3.0";
    QTest::newRow("USB divider 4.5") << KV58F731 << "usbdiv=4.5"
                                     << "usbdiv=1.0";
    QTest::newRow("USB switch 2") << KV58F731 << "tousbswitch=2"
                                  << "tousbswitch=0";
    // Each on/off flag is read as on for any value but 0, so 2, -1, 7 and 3 are all written back
    // as 1.
    QTest::newRow("flags other than 0 are on")
        << KV58F731 << "lextbypass=2;pllhextdiv=-1;pllrcs=7;adcswitch=3"
        << "lextbypass=1;pllhextdiv=1;pllrcs=1;adcswitch=1";
    QTest::newRow("RTC source 3") << KV58F731 << "rtcsel=3"
                                  << "rtcsel=0";
    QTest::newRow("system-clock source -1") << KV58F731 << "sclkselect=-1"
                                            << "sclkselect=0";
    QTest::newRow("clock output 10") << KV58F731 << "clkout=10"
                                     << "clkout=0";
    // The valid pin choices differ by series: pin 2 is refused on KV58F731, pin 3 is kept on
    // KV58F757, and pin 4 is refused on both.
    QTest::newRow("731 pin 2") << KV58F731 << "clkoutpinselect=2"
                               << "clkoutpinselect=0";
    QTest::newRow("757 pins 3 and 4") << KV58F757 << "clkoutpinselect=3"
                                      << "clkoutpinselect=3";
    QTest::newRow("757 pin 4") << KV58F757 << "clkoutpinselect=4"
                               << "clkoutpinselect=0";
    QTest::newRow("757 USB source 2") << KV58F757 << "hicktousb=2"
                                      << "hicktousb=0";
    QTest::newRow("crystal 12.5") << KV58F731 << "hext=12.5"
                                  << "hext=12.500000";
    // The crystal must be a finite number in range. 3.99 and 30 are refused like nan, inf, a dash
    // or an empty value, and each falls back to 8 MHz.
    for (const char* text : {"nan", "inf", "30", "3.99", "-", ""})
        QTest::addRow("crystal '%s'", text) << KV58F731 << QString("hext=") + text << "hext=8.000000";
    // Each of these designs would otherwise invite a search for better parameters. The values read
    // must come back unchanged, listed in any order.
    QTest::newRow("731 no search replaces the multiplier read")
        << KV58F731 << "sclkselect=2;tousbswitch=0;pllmult=10"
        << "pllmult=10;sclkselect=2;tousbswitch=0";
    QTest::newRow("731 no search replaces MS, NS and FR read")
        << KV58F731 << "pllmode=1;sclkselect=2;tousbswitch=0;pllms=2;pllns=150;pllfr=8"
        << "pllms=2;pllns=150;pllfr=8;pllmode=1";
    QTest::newRow("757 no search after the USB source read")
        << KV58F757 << "pllmode=1;hicktousb=1;tousbswitch=0;pllms=3;pllns=200;pllfr=4"
        << "pllms=3;pllns=200;pllfr=4;hicktousb=1";
}

void TestDualModeFiles::openFallbacks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, changes);
    QFETCH(QString, expected);
    YesDialogs dialogs;
    // Writes the default design with the given keys replaced, opens it on a new page, and returns
    // that page.
    const ProbedPage opened = OpenChangedDefaultDesign(series, changes, dialogs, m_dir.path());
    const QStringList failures = PageScript::OpenedFailures(opened, dialogs, expected);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// A flexible design opens in flexible mode: the parameters read and their widgets in the flexible places.
void TestDualModeFiles::openFlexibleDesign_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("checks");
    // MS "02" is shown with its leading zero but computes as 2: 8 / 2 * 150 / 8 = 75 MHz.
    QTest::newRow("KV58F731 MS with leading zeros")
        << KV58F731 << "pllmode=1;pllms=02;pllns=150;pllfr=8"
        << "m_pllmode_ComboBox=flexible; m_pllms_lineEdit=/02@black; m_pllns_lineEdit=*150; "
           "m_pllfr_ComboBox=  /8; sclk=75.000@green; m_pllCFG_Value_lineEdit=0x00432582";
    QTest::newRow("KV58WB731 PLL on HICK")
        << KV58WB731 << "pllmode=1;pllrcs=1;pllms=1;pllns=200;pllfr=8"
        << "sclk=100.000@green; hext.off; m_pllCFG_Value_lineEdit=0x00033201";
    // NS 90 with KV58F757's default MS of 1 and FR of 8 gives 8 * 90 / 8 = 90 MHz. With USB taken
    // from HICK, the USB divider is disabled.
    QTest::newRow("KV58F757 USB from HICK")
        << KV58F757 << "pllmode=1;pllns=90;hicktousb=1;tousbswitch=0"
        << "sclk=90.000@green; usbclock=48.000 MHz@green; usbhick=checked; usbdiv.off";
}

void TestDualModeFiles::openFlexibleDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, changes);
    QFETCH(QString, checks);
    YesDialogs dialogs;
    const ProbedPage opened = OpenChangedDefaultDesign(series, changes, dialogs, m_dir.path());
    const QStringList failures = PageScript::Failures(opened.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // Opening in flexible mode must swap the widgets: the multiplier is hidden and MS is shown.
    QVERIFY(opened.w.pllMult->isHidden() && !opened.w.pllMs->isHidden());
    // The mode combo sits in the scene through a graphics proxy, and its position is compared with
    // the fixed point of the flexible layout.
    QCOMPARE(opened.w.pllMode->parentWidget()->graphicsProxyWidget()->pos().toPoint(), QPoint(375, 347));
    QCOMPARE(dialogs.MessageTexts(), QStringList());
}

// MS and NS in their ranges but against the PLL's conditions are read as they are; the
// recalculation after the read asks to adjust them.
void TestDualModeFiles::openAsksToAdjustBrokenParameters()
{
    YesDialogs dialogs;
    const ProbedPage opened =
        OpenChangedDefaultDesign(KV58F731, "pllmode=1;pllms=8;pllns=250", dialogs, m_dir.path());
    // MS 8 gives 8 / 8 = 1 MHz, below the 2 MHz floor, so a single question asks to adjust it. The
    // answer sets MS to 4, giving 2 MHz.
    QCOMPARE(dialogs.MessageTexts(), QStringList{kMsQuestion});
    QCOMPARE(opened.w.stored("pllms"), QString("4"));
    QCOMPARE(opened.w.stored("pllns"), QString("250"));
    QCOMPARE(opened.w.pllMs->text(), QString("/4"));
    // With MS 4 the VCO is 8 * 250 / 4 = 500 MHz, exactly its lower bound, so NS needs no
    // question. 500 / 4 = 125 MHz.
    QCOMPARE(opened.w.sclk->text(), QString("125.000"));
}

// A file that names its series and nothing else: every setting takes its fallback, and
// the crystal of 0 MHz such a file would give never reaches the model or a search.
void TestDualModeFiles::openBareFile()
{
    YesDialogs dialogs;
    const QString path = m_dir.filePath("bare.QCFG");
    WriteFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n    <MCU>KV58F731</MCU>\n"
                    "</Configuration>");
    const ProbedPage opened = MakePage(KV58F731);
    // Moves the page away from every fallback first, so the checks below prove the open reset the
    // crystal and the mode rather than leaving what was there.
    PageScript::Run(opened.w, QString(kFlexible) + "hext:12; sclk:100");
    // Drops the boxes raised while preparing the page, so only those of the open are counted.
    dialogs.messages.clear();
    opened.page->OpenFromFile(path);
    QCOMPARE(dialogs.MessageTexts(), QStringList());
    // The fallbacks give crystal 8 and multiplier 2, so the PLL is 16 MHz. USB through divider 1
    // is 16 MHz, not 48, and so is shown red.
    const QStringList failures = PageScript::Failures(
        opened.w, "hext=8@black; hext#=8; m_pllmode_ComboBox=normal; mult#=2; sclk=8.000; "
                  "usb=enable; usbclock=16.000 MHz@red; usbdiv=  /1; pll=16.000MHz@green");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    const QStringList differences = PageScript::ShownAgainstModel(opened.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void TestDualModeFiles::generateCode_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("731 new design")
        << KV58F731 << ""
        << QStringList{"src/kv58f731_clock.c:crm_pll_config(CRM_PLL_SOURCE_HEXT, CRM_PLL_MULT_18);",
                       "!src/kv58f731_clock.c:crm_pll_config2", "inc/kv58f731_conf.h:((uint32_t)8000000)",
                       "src/main.c:#include \"kv58f731_clock.h\"", "inc/kv58f731_clock.h:"};
    QTest::newRow("731 flexible design")
        << KV58F731 << QString(kFlexible) + "hext:12; sclk:100; pin:1; out:8"
        << QStringList{"src/kv58f731_clock.c:crm_pll_config2(CRM_PLL_SOURCE_HEXT, ",
                       "!src/kv58f731_clock.c:CRM_PLL_MULT_", "inc/kv58f731_conf.h:((uint32_t)12000000)",
                       "src/main.c:mx_clkout_init();"};
    QTest::newRow("WB731 new design")
        << KV58WB731 << ""
        << QStringList{"src/kv58wb731_clock.c:CRM_PLL_MULT_18", "inc/kv58wb731_conf.h:((uint32_t)8000000)"};
    QTest::newRow("757 new design") << KV58F757 << ""
                                    << QStringList{"src/kv58f757_clock.c:CRM_PLL_MULT_12",
                                                   "inc/kv58f757_clock.h:", "inc/kv58f757_conf.h:"};
    QTest::newRow("757 flexible design, USB from HICK")
        << KV58F757 << QString(kFlexible) + "usb:0; click usbhick"
        << QStringList{"src/kv58f757_clock.c:crm_pll_config2(CRM_PLL_SOURCE_HEXT, 96, 1, CRM_PLL_FR_8);",
                       "src/kv58f757_clock.c:crm_usb_clock_source_select(CRM_USB_CLOCK_SOURCE_HICK);"};
}

void TestDualModeFiles::generateCode()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    // The folder must exist before the page is pointed at it through the directory dialog.
    QVERIFY(QDir().mkpath(folder));
    dialogs.messages.clear();
    // The queued path answers the "Select directory" prompt, and the queued Ok answers the
    // finished notice.
    dialogs.pathAnswers.enqueue(folder);
    dialogs.messageAnswers.enqueue(QMessageBox::Ok);
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    QVERIFY(probed.page->GenerateCode());

    // Generated file names use the series name in lower case, as the expected list of files shows.
    const QString prefix = KV58SeriesName(series).toLower();
    QCOMPARE(dialogs.dialogCaptions, QStringList{"Select directory"});
    QCOMPARE(
        dialogs.MessageTexts(),
        QStringList{QString("Generate code finished!  Files:\n\nsrc/main.c\nsrc/%1_clock.c\ninc/%1_clock.h\n"
                            "inc/%1_conf.h\n")
                        .arg(prefix)});
    const QStringList failures = PageScript::CodeFailures(folder, expected);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestDualModeFiles::chineseBoxes_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    // The row tag is the series name, so a failure names the page it came from.
    for (KV58MCUSERIALS series : {KV58F731, KV58WB731, KV58F757})
        QTest::newRow(qPrintable(KV58SeriesName(series))) << series;
}

// Each page's boxes speak Chinese under the Chinese catalogue, in the context of the page's own class.
void TestDualModeFiles::chineseBoxes()
{
    QFETCH(KV58MCUSERIALS, series);
    QTranslator chinese;
    // The catalogue is loaded from the resources, and a failed load stops the test before any
    // translated text is expected.
    QVERIFY(chinese.load(":/image/tr_zh.qm"));
    QCoreApplication::installTranslator(&chinese);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // Each step pair first enters a value that raises a box, then a valid one. The ADC step adds
    // the warning shown at save.
    PageScript::Run(probed.w, QString(kFlexible) +
                                  "hext:30; hext:8; m_pllms_lineEdit:16; "
                                  "m_pllms_lineEdit:5; m_pllns_lineEdit:501; m_pllns_lineEdit:260; "
                                  "adc:1");
    // Queues the answer to the ADC warning shown during the save, so the save goes on.
    dialogs.messageAnswers.enqueue(QMessageBox::Yes);
    const bool saved = !Save(probed.page, series, dialogs, m_dir.filePath("chinese.QCFG")).isEmpty();
    // Removed before the checks below, since a failing QVERIFY returns at once and would leave the
    // Chinese catalogue installed for later tests.
    QCoreApplication::removeTranslator(&chinese);

    QVERIFY(saved);
    // Each box becomes a line of caption, text and button names, joined by " | ".
    const QStringList shown = PageScript::BoxLines(dialogs.messages);
    const QStringList expected = {
        "错误 | hext 输入错误！ | 确定",
        "错误 | pll_ms输入错误！ | 确定",
        "警告 | pll_ms 输入错误，是否自动调整？\n须满足条件：\n2MHz <= pll_input / pll_ms <= 16MHz | 确定, "
        "取消",
        "警告 | pll_ns 输入错误，是否自动调整？\n\n须满足条件：\n500MHz <= pll_input * pll_ns / pll_ms <= "
        "1000MHz | 确定, 取消",
        "错误 | pll_ns 输入错误！ | 确定",
        "警告 | ADC 时钟最大为28MHz，当前配置的ADC时钟错误。请确认是否继续？ | 确定, 取消",
        "信息 | 文件保存成功! | 确定"};
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestDualModeFiles)
#include "test_dualmode_files.moc"
