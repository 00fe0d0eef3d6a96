// What the pages of the KV58F752 and KV58A752 series show after a user's
// edits: the flexible PLL behind the fixed /2 with its searches, the HEXT and
// HICK dividers into the system clock, the USB clock, the clock output with
// two dividers, the greying of the paths not in use and the five peripheral
// clock selectors with their boxes.
#include "PageScript.h"
#include "PageTexts.h"

#include <QTest>

// Registers the series enum with Qt's meta-type system so that QTest::addColumn and QFETCH can
// carry it in the data rows of every test below.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{

// Short names of this design's widgets for the checks.
QString Named(QString checks)
{
    // Each short name keeps the character that follows it, so "hickdiv=" does not touch
    // "hickdiv6=checked" and "ms=" leaves "ms#=1" for the checker; "rtcdiv" has none and so covers
    // both its "=" and "." checks.
    const QList<QPair<QString, QString>> names = {
        {"ms=", "m_pllms_lineEdit="},         {"ms.", "m_pllms_lineEdit."},
        {"ns=", "m_pllns_lineEdit="},         {"fr=", "m_pllfr_ComboBox="},
        {"cfg=", "m_pllCFG_Value_lineEdit="}, {"hickdiv=", "m_hickdiv_ComboBox="},
        {"hickdiv.", "m_hickdiv_ComboBox."},  {"rtcdiv", "m_rtcdiv_ComboBox"},
        {"usart1=", "m_tousart1_lineEdit="},  {"usart2=", "m_tousart2_lineEdit="},
        {"usart3=", "m_tousart3_lineEdit="},  {"i2c1=", "m_toi2c1_lineEdit="},
        {"adcbox=", "m_toadc_lineEdit="},
    };
    // Only a check's leading name is rewritten: the pattern is anchored at the string's start or
    // after "; ", and "\\1" puts that separator back, so "hext=8@black; ms=/1" becomes
    // "hext=8@black; m_pllms_lineEdit=/1" while the value "/1" is untouched.
    for (const auto& name : names)
        checks.replace(QRegExp("(^|; )" + QRegExp::escape(name.first)), "\\1" + name.second);
    return checks;
}
} // namespace

class TestSelectorPllBehaviour : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function; each X_data slot below feeds its
    // rows to X, which runs once per row.
    void initTestCase() { PageScript::InitPageTests(); }

    void defaults_data();
    void defaults();
    void edits_data();
    void edits();
    void resetGivesTheNewDesign_data();
    void resetGivesTheNewDesign();
    void entryColours();
};

void TestSelectorPllBehaviour::defaults_data()
{
    // Both series get the same expected defaults in defaults(), so they share one check string.
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::newRow("KV58F752") << KV58F752;
    QTest::newRow("KV58A752") << KV58A752;
}

void TestSelectorPllBehaviour::defaults()
{
    QFETCH(KV58MCUSERIALS, series);
    // Collects the message boxes the page raises; a new page must raise none.
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // The numbers chain from an 8 MHz crystal: 8 / MS 1 * NS 75 = 600, FR /2 gives the 300 MHz
    // PLL, the fixed /2 gives sclk 150, SysTick 150 / 8 = 18.75, APB1 150 / 2 = 75 and its timers
    // 75 * 2 = 150.
    const QString checks =
        "hext=8@black; m_hextdiv_ComboBox=  /1; hickdiv=  /1; pllhext=checked; ms=/1; ns=*75; fr=  /2; "
        "ms#=1; ns#=75; fr#=2; pll#=300.000; pll=300.000MHz@black; cfg=0x004112c1; "
        "m_pllCFG_Label=CRM_PLLCFG: ; sclkpll=checked; sclk=150.000@green; m_topllrcstmr=/ 2; "
        "i2s=150.000@green; systick=18.750@green; m_todma_lineEdit=150.000@green; ahb5=150.000@green; "
        "m_togpio_lineEdit=150.000@green; ahb=  /1; apb1=  /2; apb2=  /1; apb1mul=* 2; apb2mul=* 1; "
        "m_tosystick_div=/ 8; apb1clk=75.000@green; apb1tmr=150.000@green; apb2clk=150.000@green; "
        "apb2tmr=150.000@green; usbdiv=  /6; usbdiv#=6; usbpll=checked; usb=disable; hickdiv6=checked; "
        "rtc=disable; rtclick=checked; rtcdiv=  /2; rtcclk=40@gray; m_clockout_sclk_RadioButton=checked; "
        "m_clockoutdiv1_ComboBox=  /1; m_clockoutdiv2_ComboBox=  /1; pin=none; clkout#=5; "
        "m_usart1clocksel_pclk_RadioButton=checked; m_i2c1clocksel_pclk_RadioButton=checked; "
        "m_adcclocksel_hclk_RadioButton=checked; m_usart3switch_ComboBox=disable; "
        "m_adcswitch_ComboBox=disable; usart1=0@gray; adcbox=0@gray; m_toadc_Label=(MHz); "
        "hext.on; m_hextdiv_ComboBox.off; hickdiv.off; m_hick_lineEdit.on; ms.on; hickdiv6.off; usbdiv.off; "
        "usbpll.off; rtcdiv.off; rtclick.off; m_lext_lineEdit.off; m_clockout_sclk_RadioButton.off; "
        "m_clockoutdiv2_ComboBox.off; pin.on; m_usart1clocksel_pclk_RadioButton.off; "
        "m_usart1switch_ComboBox.on; m_toadc_lineEdit.off";
    // Named runs first so that the checker sees full object names.
    const QStringList failures = PageScript::Failures(probed.w, Named(checks));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY(probed.w.usbClock->isHidden());
    QVERIFY(dialogs.messages.isEmpty());
    // None of the page's list dialogs may be open on a new design.
    for (QDialog* list : probed.w.lists)
        QVERIFY(list->isHidden());
}

void TestSelectorPllBehaviour::edits_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("checks");
    // The boxes the edits must raise, compared in order and count.
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList sclkError = {"sclk input error!"};

    // The wanted system clock: the PLL runs at twice it.
    QTest::newRow("wanted 100 MHz") << KV58F752 << "sclk:100"
                                    << "sclk=100.000@green; ms=/1; ns=*100; fr=  /4; pll=200.000MHz; "
                                       "cfg=0x00421901; apb1=  /2; apb1clk=50.000@green; apb1mul=* 2"
                                    << none;
    // Going to 96 MHz and back to 150 must land on the same NS 75 and FR /2 as the defaults.
    QTest::newRow("wanted 150 MHz on the maximum") << KV58A752 << "sclk:96; sclk:150"
                                                   << "sclk=150.000@green; ns#=75; fr#=2" << none;
    // 150.001 is above the 150 MHz limit: the entry turns red and the model keeps 150.
    QTest::newRow("wanted 150.001 MHz refused") << KV58F752 << "sclk:150.001"
                                                << "sclk=150.001@red; sysclk#=150.000; ns#=75" << sclkError;
    // A text that is no number reads as 0: in range, but no wanted clock.
    QTest::newRow("wanted clock that is no number refused")
        << KV58F752 << "sclk:."
        << "sclk=.@green; sysclk#=150.000; ns#=75; fr#=2" << sclkError;
    // The entry's validator holds Enter back on an empty text; the PLL source change and a save refuse it.
    QTest::newRow("wanted clock emptied: Enter does nothing")
        << KV58F752 << "sclk:"
        << "sclk=; sclk.pending; sysclk#=150.000; ns#=75" << none;
    // The shown 7.813 is the slowest PLL, 15.625 MHz with FR /32, through the fixed /2 (7.8125)
    // rounded to three decimals.
    QTest::newRow("wanted 0 MHz gets the slowest PLL") << KV58A752 << "sclk:0"
                                                       << "sclk=7.813@green; fr#=32; pll#=15.625" << none;
    // With "~" the 0 is only typed: the entry stays pending and the model still holds 150.
    QTest::newRow("wanted 0 MHz typed is dark green")
        << KV58F752 << "sclk~0"
        << "sclk=0@green; sclk.pending; sysclk#=150.000" << none;
    QTest::newRow("wanted 2 MHz gets the slowest PLL") << KV58F752 << "sclk:2"
                                                       << "sclk=7.813@green; fr#=32; pll#=15.625" << none;

    // The PLL entries and their checks.
    QTest::newRow("NS 100 applied") << KV58F752 << "m_pllns_lineEdit:100"
                                    << "ns=*100@black; ns#=100; sclk=200.000@red; pll=400.000MHz@black"
                                    << none;
    // The typed 2 is shown as "/2" but the model's MS stays 1 until it is applied.
    QTest::newRow("MS typed without its slash") << KV58F752 << "m_pllms_lineEdit~2"
                                                << "ms=/2@black; ms#=1" << none;
    QTest::newRow("MS 16 refused") << KV58F752 << "m_pllms_lineEdit:16"
                                   << "ms=/16@red; ms#=1" << QStringList{"pll_ms input error!"};
    QTest::newRow("NS 30 refused") << KV58A752 << "m_pllns_lineEdit:30"
                                   << "ns=*30@red; ns#=75" << QStringList{"pll_ns input error!"};
    // NS 200 is cut back to 125, so 8 * 125 = 1000, PLL 500 and sclk 250, after the box named by
    // kNsQuestionTo1000MHz.
    QTest::newRow("NS out of the oscillator range adjusted")
        << KV58F752 << "m_pllns_lineEdit:200"
        << "ns=*125; ns#=125; sclk=250.000@red" << QStringList{kNsQuestionTo1000MHz};
    // A 25 MHz crystal moves MS to 2: 25 / 2 * 75 = 937.5, FR /2 gives 468.75 and the fixed /2
    // gives sclk 234.375.
    QTest::newRow("crystal of 25 MHz adjusts MS")
        << KV58F752 << "hext:25"
        << "hext#=25; ms=/2; ms#=2; ns#=75; sclk=234.375@red" << QStringList{kMsQuestion};
    // Item 3 of the FR list is /8: 600 / 8 = 75 MHz PLL and sclk 37.5.
    QTest::newRow("FR /8") << KV58F752 << "m_pllfr_ComboBox:3"
                           << "fr#=8; pll=75.000MHz; sclk=37.500@green" << none;
    // HICK feeds the PLL 8 MHz as the crystal does, so the multipliers and sclk stay; only the
    // config word changes.
    QTest::newRow("PLL from HICK keeps 150 MHz") << KV58F752 << "click pllhick"
                                                 << "pllin#=8.000; sclk=150.000; cfg=0x000112c1" << none;
    // The source change sees the emptied wanted clock, raises the sclk box and keeps the PLL as it
    // was.
    QTest::newRow("PLL source change with an empty wanted clock keeps the PLL")
        << KV58F752 << "hext:12; sclk~; click pllhick"
        << "ns#=75; ms#=1; pllin#=8.000; sclk=150.000@green" << sclkError;

    // HEXT and HICK into the system clock.
    QTest::newRow("system clock from HEXT divided")
        << KV58F752 << "click sclkhext; m_hextdiv_ComboBox:5"
        << "sclk=0.250@green; m_hextdiv_ComboBox.on; hickdiv.off; "
           "sclk.off; pll=; cfg=; ms.off"
        << none;
    // With the HICK divider at /16 the 48 MHz HICK gives sclk 3.
    QTest::newRow("system clock from HICK undivided and /16")
        << KV58A752 << "click sclkhick; click hicknodiv; m_hickdiv_ComboBox:4"
        << "sclk=3.000@green; hickdiv.on; m_hextdiv_ComboBox.off; hext.off" << none;
    // Without "hicknodiv" HICK reaches sclk through /6: 48 / 6 = 8.
    QTest::newRow("system clock from HICK divided by 6") << KV58F752 << "click sclkhick"
                                                         << "sclk=8.000; hickdiv6.on" << none;

    // The RTC.
    QTest::newRow("RTC from the crystal /2") << KV58F752 << "rtc:1; click rtchext"
                                             << "rtcclk=4000.000@green; rtcdiv.on" << none;
    // Item 29 of the RTC divider is /31: 8000 / 31 = 258.065 kHz.
    QTest::newRow("RTC from the crystal /31") << KV58F752 << "rtc:1; click rtchext; m_rtcdiv_ComboBox:29"
                                              << "rtcclk=258.065" << none;
    QTest::newRow("RTC from LEXT") << KV58A752 << "rtc:1; click rtclext"
                                   << "rtcclk=32.768; m_lext_lineEdit.on; rtcdiv.off" << none;
    // Applying the crystal works the greyed RTC clock out to 0, unlike the 40 a new page shows.
    QTest::newRow("applied crystal works the RTC clock out") << KV58F752 << "hext:8"
                                                             << "rtcclk=0@gray" << none;
    // The bad crystal text raises its box twice, once for each later step that reads it.
    QTest::newRow("RTC from a bad crystal text")
        << KV58F752 << "rtc:1; hext~30; click rtchext"
        << "rtcclk=0" << QStringList{"hext input error!", "hext input error!"};
    QTest::newRow("crystal live for the RTC only")
        << KV58F752 << "click sclkhick; rtc:1; click rtchext"
        << "hext.on; m_hextdiv_ComboBox.off; rtcdiv.on; ms.off; pllhext.off" << none;

    // USB.
    QTest::newRow("USB on searches the PLL for 48 MHz, the buses follow")
        << KV58F752 << "usb:0"
        << "usbclock=48.000 MHz@green; ns=*72; ns#=72; sclk=144.000@green; i2s=144.000; "
           "apb1clk=72.000; apb2clk=144.000; usbdiv.on"
        << none;
    QTest::newRow("USB from HICK") << KV58F752 << "usb:0; click usbhick"
                                   << "usbclock=48.000 MHz@green; usbdiv.off" << none;
    // Item 1 of the USB divider is /3: the searched 288 MHz PLL / 3 = 96 MHz, red.
    QTest::newRow("USB divider /3 with the system clock from the PLL")
        << KV58F752 << "usb:0; usbdiv:1"
        << "usbclock=96.000 MHz@red; usbdiv#=3" << none;
    // With a 12 MHz crystal: 12 * 48 = 576, /2 = 288, /6 = 48 for USB while sclk stays on HICK /
    // 6.
    QTest::newRow("crystal applied re-solves the PLL for USB")
        << KV58A752 << "click sclkhick; usb:0; hext:12"
        << "ms=/1; ns=*48; fr=  /2; usbclock=48.000 MHz@green; sclk=8.000" << none;
    // Switching USB off takes the clock output off the USB source (6) back to sclk (5).
    QTest::newRow("USB off moves the clock output to sclk")
        << KV58F752 << "usb:0; pin:1; out:6; usb:1"
        << "clkout#=5; m_clockout_sclk_RadioButton=checked; m_clockout_usb_RadioButton.off; usbdiv.off"
        << none;
    // With the output pin off the USB source stays selected but greyed.
    QTest::newRow("clock output off keeps the USB source")
        << KV58F752 << "usb:0; pin:1; out:6; pin:0"
        << "clkout#=6; m_clockout_usb_RadioButton=checked; m_clockout_usb_RadioButton.off" << none;

    // The clock output.
    QTest::newRow("clock output lick /2 /4")
        << KV58F752 << "pin:1; m_clockoutdiv1_ComboBox:1; m_clockoutdiv2_ComboBox:2; out:1"
        << "m_clockout_lick_QLabel=(40.000 kHz); clockoutpin=(5.000 kHz)" << none;
    // PLL 300 MHz / 3 / 512 = 0.195 MHz, item 8 of the second divider being /512.
    QTest::newRow("clock output pll /3 /512")
        << KV58A752 << "pin:4; m_clockoutdiv1_ComboBox:2; m_clockoutdiv2_ComboBox:8; out:10"
        << "m_clockout_pll_QLabel=(300.000 MHz); clockoutpin=(0.195 MHz)" << none;
    QTest::newRow("clock output adcclk shows nothing") << KV58F752 << "pin:2; out:7"
                                                       << "m_clockout_adcclk_QLabel=; clockoutpin=" << none;
    QTest::newRow("clock output lext without the RTC")
        << KV58F752 << "pin:1; out:2"
        << "m_clockout_lext_QLabel=(32.768 kHz); m_lext_lineEdit.on" << none;
    QTest::newRow("clock output hick with HICK into the PLL")
        << KV58F752 << "click pllhick; pin:1; out:3"
        << "m_clockout_hick_QLabel=(48.000 MHz)" << none;
    // The clock output alone keeps the PLL and crystal live after sclk leaves them.
    QTest::newRow("clock output from the PLL keeps it in use")
        << KV58F752 << "click sclkhick; pin:1; out:10"
        << "ms.on; hext.on; pll=300.000MHz; clockoutpin=(300.000 MHz)" << none;

    // The peripheral clock selectors.
    QTest::newRow("usart1 from pclk is APB2")
        << KV58F752 << "m_usart1switch_ComboBox:1"
        << "usart1=150.000@green; m_usart1clocksel_pclk_RadioButton.on" << none;
    QTest::newRow("usart2 from pclk is APB1") << KV58F752 << "m_usart2switch_ComboBox:1"
                                              << "usart2=75.000@green; m_tousart2_Label=(MHz)" << none;
    QTest::newRow("usart3 from sclk")
        << KV58A752 << "m_usart3switch_ComboBox:1; click m_usart3clocksel_sclk_RadioButton"
        << "usart3=150.000@green" << none;
    QTest::newRow("usart1 from lext in kHz")
        << KV58F752 << "m_usart1switch_ComboBox:1; click m_usart1clocksel_lext_RadioButton"
        << "usart1=32.768@green; m_tousart1_Label=(kHz); m_lext_lineEdit.on; m_lext_Out.on" << none;
    QTest::newRow("usart2 lext off greys LEXT again")
        << KV58F752
        << "m_usart2switch_ComboBox:1; click m_usart2clocksel_lext_RadioButton; "
           "m_usart2switch_ComboBox:0; ahb:1"
        << "usart2=32.768@gray; m_tousart2_Label=(kHz); m_lext_lineEdit.off; "
           "m_usart2clocksel_lext_RadioButton.off"
        << none;
    QTest::newRow("usart2 from hick at 48 MHz")
        << KV58F752
        << "click sclkhick; click hicknodiv; m_usart2switch_ComboBox:1; "
           "click m_usart2clocksel_hick_RadioButton"
        << "usart2=48.000@green" << none;
    QTest::newRow("usart2 from hick at 8 MHz") << KV58F752
                                               << "click sclkhick; m_usart2switch_ComboBox:1; "
                                                  "click m_usart2clocksel_hick_RadioButton"
                                               << "usart2=8.000@green" << none;
    QTest::newRow("i2c1 from pclk then hick")
        << KV58F752 << "m_i2c1switch_ComboBox:1; click m_i2c1clocksel_hick_RadioButton"
        << "i2c1=8.000@green; m_i2c1clocksel_hick_RadioButton=checked" << none;
    // The selector remembers sclk while off; back on, it shows the new sclk 8 * 70 / 2 / 2 = 140.
    QTest::newRow("i2c1 keeps its source while off")
        << KV58A752
        << "m_i2c1switch_ComboBox:1; click m_i2c1clocksel_sclk_RadioButton; m_i2c1switch_ComboBox:0; "
           "m_pllns_lineEdit:70; m_i2c1switch_ComboBox:1"
        << "i2c1=140.000@green; m_i2c1clocksel_sclk_RadioButton=checked; m_i2c1clocksel_Label.on" << none;
    QTest::newRow("usart1 from sclk above 150 MHz")
        << KV58F752
        << "m_pllns_lineEdit:100; m_usart1switch_ComboBox:1; click m_usart1clocksel_sclk_RadioButton"
        << "usart1=200.000@red" << none;
    // The ADC from hclk is coloured by APB1 (100, green), not by the 200 MHz system clock.
    QTest::newRow("ADC from hclk above 150 MHz stays green while APB1 is within it")
        << KV58F752 << "m_pllns_lineEdit:100; m_adcswitch_ComboBox:1"
        << "adcbox=200.000@green; apb1clk=100.000@green; sclk=200.000@red" << none;
    QTest::newRow("ADC from hclk coloured by APB1") << KV58F752 << "m_adcswitch_ComboBox:1"
                                                    << "adcbox=150.000@green" << none;
    // pllclk is the PLL itself: 8 * 100 / 2 = 400 MHz, red as sclk 200 is.
    QTest::newRow("ADC from pllclk coloured by the system clock")
        << KV58F752 << "m_adcswitch_ComboBox:1; click m_adcclocksel_pllclk_RadioButton; m_pllns_lineEdit:100"
        << "adcbox=400.000@red; sclk=200.000@red" << none;
    QTest::newRow("ADC from pllclk keeps the PLL and crystal in use")
        << KV58F752 << "click sclkhick; m_adcswitch_ComboBox:1; click m_adcclocksel_pllclk_RadioButton"
        << "ms.on; hext.on; adcbox=300.000@green; pll=300.000MHz" << none;
    // The ADC on the PLL keeps the crystal entry live, so its bad text is refused and the model
    // keeps 8.
    QTest::newRow("ADC from pllclk alone has a bad crystal text refused")
        << KV58F752
        << "click sclkhick; m_adcswitch_ComboBox:1; click m_adcclocksel_pllclk_RadioButton; hext~30; ahb:1"
        << "hext=30@red; hext#=8; adcbox=300.000; pll=300.000MHz" << QStringList{"hext input error!"};
    QTest::newRow("ADC back to hclk greys the PLL")
        << KV58F752
        << "click sclkhick; m_adcswitch_ComboBox:1; click m_adcclocksel_pllclk_RadioButton; "
           "click m_adcclocksel_hclk_RadioButton"
        << "ms.off; hext.off; adcbox=8.000@green; pll=" << none;
}

void TestSelectorPllBehaviour::edits()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, checks);
    QFETCH(QStringList, messages);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // The script can fail on its own; the early return keeps the checks from piling more failures
    // onto that one.
    PageScript::Run(probed.w, steps);
    if (QTest::currentTestFailed())
        return;
    const QStringList failures = PageScript::Failures(probed.w, Named(checks));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // The boxes are compared as a list, so order and count count.
    QCOMPARE(dialogs.MessageTexts(), messages);
    // Beyond the row's own checks, every shown widget must agree with the model.
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void TestSelectorPllBehaviour::resetGivesTheNewDesign_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    // The RTC box text expected after the reset: 40 as built, or 0 when a crystal was applied
    // before it.
    QTest::addColumn<QString>("rtcClock");
    QTest::newRow("USB on") << KV58F752 << "usb:0"
                            << "40";
    QTest::newRow("USB on from HICK") << KV58F752 << "usb:0; click usbhick"
                                      << "40";
    QTest::newRow("system clock from HICK, PLL on HICK for the clock output")
        << KV58A752 << "click sclkhick; click hicknodiv; m_hickdiv_ComboBox:2; pin:3; out:10; click pllhick"
        << "40";
    QTest::newRow("wanted clock and RTC from the crystal")
        << KV58F752 << "hext:12; sclk:120; rtc:1; click rtchext; m_rtcdiv_ComboBox:5"
        << "0";
    QTest::newRow("peripherals on")
        << KV58A752
        << "m_usart1switch_ComboBox:1; click m_usart1clocksel_lext_RadioButton; "
           "m_adcswitch_ComboBox:1; click m_adcclocksel_pllclk_RadioButton; m_i2c1switch_ComboBox:1"
        << "40";
    QTest::newRow("crystal applied") << KV58A752 << "hext:10; click sclkhick"
                                     << "0";
}

// A reset ends at the new design.
void TestSelectorPllBehaviour::resetGivesTheNewDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, rtcClock);
    // A QCOMPARE failing inside the lambda returns from the lambda only, but it is still recorded
    // against this row.
    PageScript::VerifyReset(series, steps, rtcClock,
                            [](const PageWidgets& reset, const PageWidgets& fresh, const QStringList&) {
                                QCOMPARE(reset.model->Get_SYSCLKValue(), fresh.model->Get_SYSCLKValue());
                                QCOMPARE(reset.model->Get_USBCLKValue(), fresh.model->Get_USBCLKValue());
                            });
}

// The entries' backgrounds: applied, typed but not applied, or not the user's to type.
void TestSelectorPllBehaviour::entryColours()
{
    // The colour is read from the style sheet's background colour, with "none" for any other
    // sheet.
    const auto background = [](QLineEdit* entry) {
        const QString sheet = entry->styleSheet();
        return sheet.contains("rgb(255, 255, 225)")   ? QString("yellow")
               : sheet.contains("rgb(152, 251, 152)") ? QString("green")
               : sheet.contains("rgb(255, 255, 255)") ? QString("white")
                                                      : QString("none");
    };
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F752);
    const PageWidgets& w = probed.w;
    auto* ms = w.page->findChild<QLineEdit*>("m_pllms_lineEdit");
    // A text that reads as the applied 8 MHz stays green; 26 differs and turns yellow.
    PageScript::Run(w, "hext~8.0000001");
    QCOMPARE(background(w.hext), QString("green"));
    PageScript::Run(w, "hext~26");
    QCOMPARE(background(w.hext), QString("yellow"));
    PageScript::Run(w, "hext~8; sclk~120");
    QCOMPARE(background(w.sclk), QString("yellow"));
    PageScript::Run(w, "sclk:120");
    QCOMPARE(background(w.sclk), QString("green"));
    // Typing MS back to its applied 1 gives white, not the green of the crystal and wanted-clock
    // entries.
    PageScript::Run(w, "m_pllms_lineEdit~3");
    QCOMPARE(background(ms), QString("yellow"));
    PageScript::Run(w, "m_pllms_lineEdit~1");
    QCOMPARE(background(ms), QString("white"));
    // With sclk from HICK the wanted clock is greyed out and no longer the user's to type.
    PageScript::Run(w, "click sclkhick");
    QCOMPARE(background(w.sclk), QString("white"));
    QVERIFY(!w.sclk->isEnabled());
    QVERIFY(dialogs.messages.isEmpty());
}

QTEST_MAIN(TestSelectorPllBehaviour)
#include "test_selectorpll_behaviour.moc"
