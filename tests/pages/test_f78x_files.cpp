// Design files and code generation of the FP/FU flexible-PLL pages (KV58F781,
// KV58F782, KV58F783): the file of a new design, the checks and warnings
// before a save, the fallbacks of values a page does not offer, the values
// read kept without a search, the generated files and the checks before a
// generation, and the boxes in Chinese.
#include "KV58Series.h"
#include "PageScript.h"
#include "PageTexts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Checks what the flexible-PLL pages write and what they refuse: the saved .QCFG file of a new
// design, the boxes that stop or warn before a save or a generation, how values read from a
// changed file fall back or are kept, and the lines of the generated C files. Each slot builds a
// page with MakePage next to a YesDialogs that records its boxes and hands out queued answers, so
// answers are queued before the action that asks for them. Files go under one QTemporaryDir
// member, and rows name their files or folders by data tag so they do not collide.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{

using PageScript::ReadFile;
using PageScript::Save;

// Runs a code generation into `folder` (the user's folder); its result.
bool Generate(ClockTreePage* page, YesDialogs& dialogs, const QString& folder)
{
    // The folder answers the directory dialog and Ok answers the box that follows; both must be
    // queued before GenerateCode asks for them.
    dialogs.pathAnswers.enqueue(folder);
    dialogs.messageAnswers.enqueue(QMessageBox::Ok);
    // Set before each call so GenerateCode runs as from the user's button.
    page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    const bool generated = page->GenerateCode();
    // Answers left unused when generation stops early are dropped, so they cannot answer a box in
    // a later step of the same slot.
    dialogs.pathAnswers.clear();
    dialogs.messageAnswers.clear();
    return generated;
}
} // namespace

class TestF78xFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PageScript::InitPageTests(); }
    // Runs before each row, since a temporary directory that failed to be made would leave every
    // path below unusable.
    void init() { QVERIFY(m_dir.isValid()); }

    void defaultFile_data();
    void defaultFile();
    void saveChecks_data();
    void saveChecks();
    void saveAppliesPendingEntries();
    void openFallbacks_data();
    void openFallbacks();
    void generateCode_data();
    void generateCode();
    void generateCodeChecks_data();
    void generateCodeChecks();
    void chineseBoxes_data();
    void chineseBoxes();

private:
    // Made once with the test object and shared by all rows; QTemporaryDir removes it when the
    // object is destroyed.
    QTemporaryDir m_dir;
};

void TestF78xFiles::defaultFile_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    for (KV58MCUSERIALS series : {KV58F781, KV58F782, KV58F783})
        QTest::newRow(qPrintable(KV58SeriesName(series))) << series;
}

void TestF78xFiles::defaultFile()
{
    QFETCH(KV58MCUSERIALS, series);
    // The file differs per series only in the MCU element. The values are the page defaults, with
    // the crystal written to six decimals and tousbswitch 1 for USB off.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration>\n    <MCU>" +
        KV58SeriesName(series).toLatin1() +
        "</MCU>\n"
        "    <lextbypass>0</lextbypass>\n    <rtcsel>0</rtcsel>\n    <rtcswitch>0</rtcswitch>\n"
        "    <rtcdiv>2</rtcdiv>\n    <hext>8.000000</hext>\n    <hextbypass>0</hextbypass>\n"
        "    <hextdiv>1</hextdiv>\n    <hickdiv>1</hickdiv>\n    <pllrcs>0</pllrcs>\n    <pllms>1</pllms>\n"
        "    <pllns>144</pllns>\n    <pllfp>6</pllfp>\n    <sclkselect>1</sclkselect>\n    "
        "<ahbdiv>1</ahbdiv>\n"
        "    <apb1div>1</apb1div>\n    <apb2div>1</apb2div>\n    <apb3div>4</apb3div>\n    "
        "<pllfu>16</pllfu>\n"
        "    <hicktousb>0</hicktousb>\n    <tousbswitch>1</tousbswitch>\n    <hicktosclk>0</hicktosclk>\n"
        "    <clkout>5</clkout>\n    <clkoutdiv1>1</clkoutdiv1>\n    <clkoutdiv2>1</clkoutdiv2>\n"
        "    <clkoutpinselect>0</clkoutpinselect>\n    <can1clocksel>0</can1clocksel>\n"
        "    <can1switch>0</can1switch>\n    <can2clocksel>0</can2clocksel>\n    <can2switch>0</can2switch>\n"
        "    <can3clocksel>0</can3clocksel>\n    <can3switch>0</can3switch>\n"
        "    <i2sf5clocksel>0</i2sf5clocksel>\n    <i2sf5switch>0</i2sf5switch>\n</Configuration>";
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // Compared byte for byte, so any change of element order, indentation or number format fails.
    QCOMPARE(Save(probed.page, series, dialogs, m_dir.filePath("default.QCFG")), expected);
    QCOMPARE(dialogs.MessageTexts(), QStringList{kSaved});
    // The save dialog proposes the series name followed by _Clock and offers only the .QCFG
    // filter.
    QCOMPARE(dialogs.proposedPaths, QStringList{KV58SeriesName(series) + "_Clock"});
    QCOMPARE(dialogs.filters, QStringList{"Config file (*.QCFG)"});
}

void TestF78xFiles::saveChecks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("saved");

    // FP /2 gives 576 MHz, which blocks the save with its own box and no file is kept.
    QTest::newRow("system clock above 192 MHz")
        << KV58F781 << "m_pllfp_ComboBox:1"
        << "" << QStringList{"Can not support sclk greater than 192MHz"} << false;
    // 17.92 / 7 × 450 / 6 lands a hair above 192 and must not block the save.
    QTest::newRow("system clock a hair above 192 MHz") << KV58F782 << "hext:17.92; sclk:192"
                                                       << "" << QStringList{kSaved} << true;
    // FU 20 gives 768 / 20 = 38.4 MHz for USB. The warning lets the save go on when answered yes
    // and stops it on cancel.
    QTest::newRow("USB clock not 48 MHz, passed") << KV58F781 << "usb:0; m_pll_fu_ComboBox:6"
                                                  << "yes" << QStringList{kUsbWarning, kSaved} << true;
    QTest::newRow("USB clock not 48 MHz, cancelled") << KV58F783 << "usb:0; m_pll_fu_ComboBox:6"
                                                     << "cancel" << QStringList{kUsbWarning} << false;
    // 4.48 × 150 = 672 MHz; the USB clock it yields must count as 48 and raise no warning.
    QTest::newRow("USB clock a hair above 48 MHz")
        << KV58F781 << "hext:4.48; click sclkhick; usb:0; m_pll_fu_ComboBox:3"
        << "" << QStringList{kSaved} << true;
    // With USB off again, the 38.4 MHz FU setting is not checked.
    QTest::newRow("USB clock off is not checked") << KV58F781 << "usb:0; m_pll_fu_ComboBox:6; usb:1"
                                                  << "" << QStringList{kSaved} << true;
    // An APB3 of 96 MHz still saves; only generation refuses it, as the generateCodeChecks rows
    // show.
    QTest::newRow("APB3 above 90 MHz saves") << KV58F781 << "m_apb3div_ComboBox:1"
                                             << "" << QStringList{kSaved} << true;
    // A crystal typed but not applied is still checked at save time and blocks it.
    QTest::newRow("typed crystal out of range") << KV58F781 << "hext~30"
                                                << "" << QStringList{"hext input error!"} << false;
}

void TestF78xFiles::saveChecks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, saved);
    // Each row writes its own file, named after its data tag.
    PageScript::VerifySave(series, steps, answer, messages, saved,
                           m_dir.filePath(QTest::currentDataTag() + QString(".QCFG")));
}

void TestF78xFiles::saveAppliesPendingEntries()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F781);
    // Both texts are only typed; the save has to apply them, the crystal before the system clock.
    PageScript::Run(probed.w, "hext~12; sclk~96");
    const QByteArray saved = Save(probed.page, KV58F781, dialogs, m_dir.filePath("pending.QCFG"));
    QVERIFY(saved.contains("<hext>12.000000</hext>"));
    // 12 × 96 = 1152 MHz and 1152 / 12 = 96 MHz, while the old 8 MHz crystal with these values
    // would give 64.
    QVERIFY2(saved.contains("<pllns>96</pllns>") && saved.contains("<pllfp>12</pllfp>"),
             "the typed system clock is searched with the typed crystal before saving");
    QCOMPARE(probed.w.sclk->text(), QString("96.000"));
    // The page shown after the save must agree with the model it saved.
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void TestF78xFiles::openFallbacks_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("expected");

    // NS 600 falls back to 31, the same floor the page enforces on entry.
    QTest::newRow("NS 600") << KV58F781 << "pllns=600;sclkselect=2"
                            << "pllns=31";
    QTest::newRow("MS 0") << KV58F781 << "pllms=0"
                          << "pllms=1";
    // FP 3 is not offered and falls back to 1, while FP 30 is kept.
    QTest::newRow("FP 3") << KV58F782 << "pllfp=3"
                          << "pllfp=1";
    QTest::newRow("FP 30") << KV58F781 << "pllfp=30"
                           << "pllfp=30";
    // FU 15 falls back to 11, the value at index 0 of the FU list, while FU 12 is kept.
    QTest::newRow("FU 15") << KV58F781 << "pllfu=15"
                           << "pllfu=11";
    QTest::newRow("FU 12") << KV58F781 << "pllfu=12"
                           << "pllfu=12";
    // 32, a non-integer text and '-' all fall back to AHB /1.
    for (const char* text : {"32", "2.0", "-"})
        QTest::addRow("AHB divider '%s'", text) << KV58F781 << QString("ahbdiv=") + text << "ahbdiv=1";
    // '-' falls back to APB3 /4, the default, while /16 is kept.
    QTest::newRow("APB3 divider missing") << KV58F783 << "apb3div=-"
                                          << "apb3div=4";
    QTest::newRow("APB3 divider 16") << KV58F781 << "apb3div=16"
                                     << "apb3div=16";
    // '-' falls back to 0, the crystal, not to 1, which the new design's file holds.
    QTest::newRow("system-clock source missing is the crystal") << KV58F781 << "sclkselect=-"
                                                                << "sclkselect=0";
    // A switch of 2 or '-' turns USB on (0) and leaves the PLL at NS 144 and FP 6.
    for (const char* text : {"2", "-"})
        QTest::addRow("USB switch '%s' is on", text)
            << KV58F781 << QString("tousbswitch=") + text << "tousbswitch=0;pllns=144;pllfp=6";
    QTest::newRow("pin PC9") << KV58F781 << "clkoutpinselect=4"
                             << "clkoutpinselect=4";
    // Pins 5, 9 and -1 are not offered and fall back to 0, while pin 4 is kept.
    for (const char* text : {"5", "9", "-1"})
        QTest::addRow("pin %s not offered", text)
            << KV58F781 << QString("clkoutpinselect=") + text << "clkoutpinselect=0";
    // Sources 0, 8, 9 and 11 fall back to 5, the sclk source.
    for (const char* text : {"0", "8", "9", "11"})
        QTest::addRow("clock output %s", text) << KV58F781 << QString("clkout=") + text << "clkout=5";
    // Source 6, usb, is kept only while the file has USB on.
    QTest::newRow("clock output usb with USB on") << KV58F781 << "tousbswitch=0;clkoutpinselect=1;clkout=6"
                                                  << "clkout=6";
    QTest::newRow("clock output usb with USB off") << KV58F781 << "clkoutpinselect=1;clkout=6"
                                                   << "clkout=5";
    QTest::newRow("clock-output dividers") << KV58F781 << "clkoutdiv1=5;clkoutdiv2=512"
                                           << "clkoutdiv1=5;clkoutdiv2=512";
    // Dividers 6 and 32 are not offered and both fall back to 1.
    QTest::newRow("clock-output dividers not offered") << KV58F781 << "clkoutdiv1=6;clkoutdiv2=32"
                                                       << "clkoutdiv1=1;clkoutdiv2=1";
    // can1switch 7 becomes 1 and CAN3 source 3 becomes 0, while CAN1 source 2 and CAN2 source 1
    // are kept.
    QTest::newRow("CAN sources") << KV58F781 << "can1clocksel=2;can1switch=7;can2clocksel=1;can3clocksel=3"
                                 << "can1clocksel=2;can1switch=1;can2clocksel=1;can3clocksel=0";
    QTest::newRow("I2SF5 source 3") << KV58F783 << "i2sf5clocksel=3;i2sf5switch=1"
                                    << "i2sf5clocksel=3;i2sf5switch=1";
    // I2SF5 source 4 falls back to 0, while source 3 above is kept.
    QTest::newRow("I2SF5 source 4") << KV58F781 << "i2sf5clocksel=4"
                                    << "i2sf5clocksel=0";
    QTest::newRow("crystal 12.5") << KV58F781 << "hext=12.5;sclkselect=2"
                                  << "hext=12.500000";
    // Non-numbers, out-of-range values, '-' and an empty text all fall back to the 8 MHz crystal.
    for (const char* text : {"nan", "inf", "abc", "30", "3.99", "-", ""})
        QTest::addRow("crystal '%s'", text) << KV58F781 << QString("hext=") + text << "hext=8.000000";
    QTest::newRow("ERTC divider 31") << KV58F781 << "rtcdiv=31"
                                     << "rtcdiv=31";
    // ERTC dividers 1 and 32 fall back to 2, while 31 is kept.
    for (const char* text : {"1", "32"})
        QTest::addRow("ERTC divider %s", text) << KV58F781 << QString("rtcdiv=") + text << "rtcdiv=2";
    QTest::newRow("crystal divider 32") << KV58F781 << "hextdiv=32;sclkselect=0"
                                        << "hextdiv=32";
    // Crystal divider 3 falls back to 1 while 32 is kept; HICK divider 32 falls back to 1.
    QTest::newRow("crystal divider 3") << KV58F781 << "hextdiv=3"
                                       << "hextdiv=1";
    QTest::newRow("HICK divider 32") << KV58F781 << "hickdiv=32"
                                     << "hickdiv=1";
    // PLL source 5 is read as 1.
    QTest::newRow("PLL source 5 is HICK") << KV58F781 << "pllrcs=5"
                                          << "pllrcs=1";
    // With USB on in the file, the PLL values read (8 / 2 × 150 = 600 MHz) are kept as they stand,
    // although 600 / 20 gives only 30 MHz for USB.
    QTest::newRow("no search replaces the PLL read with USB from the PLL")
        << KV58F781 << "tousbswitch=0;pllms=2;pllns=150;pllfp=4;pllfu=20"
        << "pllms=2;pllns=150;pllfp=4;pllfu=20;tousbswitch=0";
    // The same holds with the system clock on HICK and USB on: NS 100 and FP 2 stay.
    QTest::newRow("no search replaces the PLL read with the system clock from HICK")
        << KV58F783 << "sclkselect=2;tousbswitch=0;hicktousb=0;pllns=100;pllfp=2"
        << "pllns=100;pllfp=2;sclkselect=2";
}

void TestF78xFiles::openFallbacks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, changes);
    QFETCH(QString, expected);
    YesDialogs dialogs;
    const ProbedPage opened = PageScript::OpenChangedDefaultDesign(series, changes, dialogs, m_dir.path());
    // An empty list means every expected name=value pair holds after the open.
    const QStringList failures = PageScript::OpenedFailures(opened, dialogs, expected);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestF78xFiles::generateCode_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("expected");

    // Prefix naming the generated clock source file, joined to each expected line below it.
    const QString clock = "src/kv58f78x_clock.c:";
    // The defaults give crm_pll_config with NS 144, MS 1 and FP 6, APB3 /4 and the crystal as
    // 8000000. No CAN is on, so main.c must not call the CAN init.
    QTest::newRow("781 new design")
        << KV58F781 << ""
        << QStringList{clock + "crm_pll_config(CRM_PLL_SOURCE_HEXT, 144, 1, CRM_PLL_FP_6);",
                       clock + "crm_apb3_div_set(CRM_APB3_DIV_4);",
                       clock + "crm_sysclk_switch(CRM_SCLK_PLL);",
                       "inc/kv58f78x_conf.h:((uint32_t)8000000)",
                       "src/main.c:#include \"kv58f78x_clock.h\"",
                       "!src/main.c:mx_can_clock_init();"};
    QTest::newRow("782 new design")
        << KV58F782 << ""
        << QStringList{clock + "crm_pll_config(CRM_PLL_SOURCE_HEXT, 144, 1, CRM_PLL_FP_6);"};
    // USB on makes the search pick NS 96 and FP 4. Clock-output divider index 2 gives DIV1_3 and
    // ERTC divider index 5 gives HEXT_DIV_7 in the generated calls.
    QTest::newRow("783 edited design")
        << KV58F783
        << "usb:0; pin:5; click m_clockout_usbfs_RadioButton; m_clockoutdiv1_ComboBox:2; "
           "m_can2switch_ComboBox:1; click m_can2clocksel_pllu_RadioButton; m_i2sf5switch_ComboBox:1; "
           "click m_i2sf5clocksel_sclk_RadioButton; rtc:1; click rtchext; m_rtcdiv_ComboBox:5"
        << QStringList{clock + "crm_pll_config(CRM_PLL_SOURCE_HEXT, 96, 1, CRM_PLL_FP_4);",
                       clock + "crm_pllu_div_set(CRM_PLL_FU_16);",
                       "src/main.c:crm_can_clock_select(CRM_CAN2, CRM_CAN_CLOCK_SOURCE_PLLU);",
                       "src/main.c:crm_i2sf5_clock_select(CRM_I2SF5_CLOCK_SOURCE_SCLK);",
                       "src/main.c:crm_clock_out_set(CRM_CLKOUT_USB);",
                       "src/main.c:crm_clkout_div_set(CRM_CLKOUT_DIV1_3, CRM_CLKOUT_DIV2_1);",
                       "src/main.c:gpio_init(GPIOE, &gpio_init_struct);",
                       "src/main.c:crm_ertc_clock_select(CRM_ERTC_CLOCK_HEXT_DIV_7);"};
    // A 4.004 MHz crystal reaches the conf header as 4004000.
    QTest::newRow("781 from HICK undivided with a 4.004 MHz crystal on CAN1")
        << KV58F781
        << "hext:4.004; click sclkhick; click hicknodiv; m_hickdiv_ComboBox:1; m_can1switch_ComboBox:1"
        << QStringList{clock + "crm_sysclk_switch(CRM_SCLK_HICK);", "inc/kv58f78x_conf.h:((uint32_t)4004000)",
                       "src/main.c:crm_can_clock_select(CRM_CAN1, CRM_CAN_CLOCK_SOURCE_HEXT);"};
}

void TestF78xFiles::generateCode()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    // Boxes raised by the steps are dropped, so only the generation's own box is counted.
    dialogs.messages.clear();
    QVERIFY(Generate(probed.page, dialogs, folder));

    QCOMPARE(dialogs.dialogCaptions, QStringList{"Select directory"});
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(
        dialogs.messages.first().text,
        QString("Generate code finished!  Files:\n\nsrc/main.c\nsrc/kv58f78x_clock.c\ninc/kv58f78x_clock.h\n"
                "inc/kv58f78x_conf.h\n"));
    // "file:text" the file holds the text, "!file:text" it does not.
    for (const QString& expectation : expected) {
        const bool absent = expectation.startsWith('!');
        // section(':', 0, 0) is the file name, with the '!' cut off for absent expectations.
        const QString file = expectation.section(':', 0, 0).mid(absent ? 1 : 0);
        const QByteArray content = ReadFile(folder + "/" + file);
        // The file must exist and hold something; otherwise an absent text would pass on a file
        // that was never written.
        QVERIFY2(!content.isEmpty(), qPrintable(file + " was not written"));
        // section(':', 1) keeps everything after the first colon, so expected text that holds
        // colons itself stays whole.
        QVERIFY2(content.contains(expectation.section(':', 1).toUtf8()) != absent, qPrintable(expectation));
    }
}

void TestF78xFiles::generateCodeChecks_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("generated");
    const QString finished = "Generate code finished!  Files:\n\nsrc/main.c\nsrc/kv58f78x_clock.c\n"
                             "inc/kv58f78x_clock.h\ninc/kv58f78x_conf.h\n";
    // APB3 index 1 gives 192 / 2 = 96 MHz, above 90, which blocks generation although the save
    // goes through.
    QTest::newRow("APB3 above 90 MHz") << "m_apb3div_ComboBox:1"
                                       << "" << QStringList{"apb3div input error!"} << false;
    QTest::newRow("APB3 of exactly 90 MHz") << "sclk:180; m_apb3div_ComboBox:1"
                                            << "" << QStringList{finished} << true;
    // 90.00009 MHz shows as 90.000 but still blocks generation.
    QTest::newRow("APB3 a hair above 90 MHz") << "hext:8.000008; m_pllns_lineEdit:135; m_apb3div_ComboBox:1"
                                              << "" << QStringList{"apb3div input error!"} << false;
    // The typed 96 MHz system clock is applied before the check, so APB3 is 96 / 2 = 48 MHz and
    // passes.
    QTest::newRow("APB3 within 90 MHz once a typed system clock is applied")
        << "m_apb3div_ComboBox:1; sclk~96"
        << "" << QStringList{finished} << true;
    QTest::newRow("system clock above 192 MHz") << "m_pllfp_ComboBox:1"
                                                << "" << QStringList{"sclk input error!"} << false;
    QTest::newRow("crystal typed out of range") << "hext~30"
                                                << "" << QStringList{"hext input error!"} << false;
    QTest::newRow("USB warning cancelled") << "usb:0; m_pll_fu_ComboBox:6"
                                           << "cancel" << QStringList{kUsbWarning} << false;
    QTest::newRow("USB warning passed") << "usb:0; m_pll_fu_ComboBox:6"
                                        << "yes" << QStringList{kUsbWarning, finished} << true;
}

void TestF78xFiles::generateCodeChecks()
{
    QFETCH(QString, steps);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, generated);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F781);
    PageScript::Run(probed.w, steps);
    dialogs.messages.clear();
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    // Rows with no warning queue no answer; "yes" maps to Yes and any other text to Cancel.
    if (!answer.isEmpty())
        dialogs.messageAnswers.enqueue(answer == "yes" ? QMessageBox::Yes : QMessageBox::Cancel);
    dialogs.pathAnswers.enqueue(folder);
    probed.page->Set_GenerateCodeMode(MODE_USER_BUTTON);
    QCOMPARE(probed.page->GenerateCode(), generated);
    QCOMPARE(dialogs.MessageTexts(), messages);
    // The directory dialog is asked only once every check has passed, and the src folder exists
    // only when files were written.
    QCOMPARE(dialogs.dialogCaptions.size(), generated ? 1 : 0);
    QCOMPARE(QDir(folder + "/src").exists(), generated);
}

// The boxes of each page in Chinese, from the entries in the context of its own class.
void TestF78xFiles::chineseBoxes_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    for (KV58MCUSERIALS series : {KV58F781, KV58F782, KV58F783})
        QTest::newRow(qPrintable(KV58SeriesName(series))) << series;
}

void TestF78xFiles::chineseBoxes()
{
    QFETCH(KV58MCUSERIALS, series);
    QTranslator chinese;
    // The translation comes from the program's resources, and a failed load ends the slot before
    // any box is raised.
    QVERIFY(chinese.load(":/image/tr_zh.qm"));
    QCoreApplication::installTranslator(&chinese);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // 30 raises the crystal box, 8 restores the crystal, and MS /16 raises the MS box.
    PageScript::Run(probed.w, "hext:30; hext:8; m_pllms_lineEdit:16");
    // Cancel is queued before the step so it answers the question raised by MS /5, since 8 / 5 =
    // 1.6 MHz is below the 2 MHz floor.
    dialogs.messageAnswers.enqueue(QMessageBox::Cancel);
    PageScript::Run(probed.w, "m_pllms_lineEdit:5");
    // NS 160 raises the NS question. FU 20 with USB on and APB3 /2 prepare the USB warning at save
    // and the APB3 error at generation, and the external I2SF5 source shows its placeholder text.
    PageScript::Run(probed.w, "m_pllms_lineEdit:1; m_pllns_lineEdit:160; usb:0; m_pll_fu_ComboBox:6; "
                              "m_apb3div_ComboBox:1; m_i2sf5switch_ComboBox:1; "
                              "click m_i2sf5clocksel_external_RadioButton");
    // No answer is queued for the USB warning here, yet the expected boxes show the save going
    // through.
    const bool saved = !Save(probed.page, series, dialogs, m_dir.filePath("chinese.QCFG")).isEmpty();
    // Generation stops at the APB3 error, and no second USB warning appears before it in the
    // expected boxes.
    const bool generated = Generate(probed.page, dialogs, m_dir.filePath("chinese"));
    const QString external = probed.page->findChild<QLineEdit*>("m_toi2sf5_lineEdit")->text();
    // Removed before the checks, since a failing QVERIFY returns at once and would leave Chinese
    // installed for the rows and slots that follow.
    QCoreApplication::removeTranslator(&chinese);

    QVERIFY(saved);
    QVERIFY(!generated);
    // The external I2SF5 placeholder stays in English under the translator.
    QCOMPARE(external, QString("Actual value"));
    const QStringList shown = PageScript::BoxLines(dialogs.messages);
    // The wording of the other pages for the same texts.
    const QStringList expected = {
        "错误 | hext 输入错误！ | 确定",
        "错误 | pll_ms输入错误！ | 确定",
        "警告 | pll_ms 输入错误，是否自动调整？\n\n必须满足如下条件: \n"
        "2MHz <= pll_input / pll_ms <= 16MHz | 确定, 取消",
        "警告 | pll_ns 输入错误，是否自动调整？\n\n必须满足如下条件: \n500MHz <= pll_input * pll_ns / pll_ms "
        "<= 1200MHz | 确定, 取消",
        "警告 | USB 时钟必须为48MHz，当前配置的USB时钟错误。请确认是否继续？ | 确定, 取消",
        "信息 | 文件保存成功! | 确定",
        "错误 | apb3div选择错误! | 确定"};
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestF78xFiles)
#include "test_f78x_files.moc"
