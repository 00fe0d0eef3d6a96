// What the pages of the dual-mode PLL without USB show after a user's edits:
// the defaults, the searches in both PLL modes, the MS and NS entries with
// their checks, the results with their limit colours, the greying of the
// paths not in use, the ERTC, the clock output, the peripheral clock selectors
// of KV58L608, the APB3 bus and CAN selector of KV58F748 and KV58F763, and the
// four peripheral lists.
#include "KV58Series.h"
#include "PageScript.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QTest>

// Registers the series enumeration with Qt's meta-type system so that QTest::addColumn and QFETCH
// can carry it as a data column in every data-driven test of this file.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{
// Expected message list for rows that must raise no message box; QCOMPARE against an empty list
// fails if any box text was captured.
const QStringList kNone;

// Merges two sets of failures: those from the textual check string, and those
// PageScript::ShownAgainstModel reports for the same widgets. The defaults and edits tests pass
// only when both sets are empty.
QStringList Failures(const ProbedPage& probed, const QString& checks)
{
    QStringList failures = PageScript::Failures(probed.w, checks);
    failures += PageScript::ShownAgainstModel(probed.w);
    return failures;
}

// Gives the scene position of the graphics proxy that holds the widget's parent container, rounded
// to whole pixels. The widget needs a parent that is embedded in a proxy. Layout checks compare
// these points to follow parked and shown widgets.
QPoint ScenePosition(QWidget* widget)
{
    return widget->parentWidget()->graphicsProxyWidget()->pos().toPoint();
}
} // namespace

class TestUsbLessBehaviour : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test function, so each page made by MakePage starts from the same
    // shared test setup.
    void initTestCase() { PageScript::InitPageTests(); }

    void defaults_data();
    void defaults();
    void edits_data();
    void edits();
    void adjustedPllEntries_data();
    void adjustedPllEntries();
    void pllModeSwapsTheParameterWidgets();
    void resetGivesTheNewDesign_data();
    void resetGivesTheNewDesign();
    void peripheralLists_data();
    void peripheralLists();
};

// Each row names a series and the state its fresh page must show, written in the PageScript check
// language. "name=text@colour" checks shown text and colour, "name#=value" checks the model value,
// ".on"/".off" checks enabled state, and "=checked" checks a radio. The common part is shared by
// all four series.
void TestUsbLessBehaviour::defaults_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("checks");
    const QString common =
        "mode=normal; mode#=0; ms#=1; apb1=  /1; apb2=  /1; apb1mul=* 1; apb2mul=* 1; "
        "adc=disable; adcclk=0.000@gray; adcdiv.off; rtc=disable; rtcclk=40@gray; "
        "pin=none; clkout#=0; hext=8@black; sclkpll=checked; pllhext=checked; pllnodiv=checked; "
        "hickdiv6=checked; hicknodiv.off; rtclick.off; m_lext_lineEdit.off; clkdiv.off; "
        "m_tosystick_div=/ 8; m_pllmult_Label.on";
    // Normal mode from an 8 MHz crystal with multiplier 15 gives 8 * 15 = 120 MHz, this series'
    // top of range. The flexible settings give the same result: 8 / 1 * 120 / 8 = 120. Systick is
    // 120 / 8 = 15.
    QTest::newRow("KV58F745") << KV58F745
                              << common +
                                     "; mult=  * 15; mult#=15; ns#=120; fr#=8; fr=  /8; adcdiv= /2; "
                                     "sclk=120.000@green; "
                                     "i2s=120.000@green; systick=15.000@green; m_todma_lineEdit=120.000; "
                                     "ahb5=120.000@green; apb1clk=120.000@green; apb1tmr=120.000@green; "
                                     "apb2clk=120.000@green; apb2tmr=120.000@green; pll=120.000MHz@green; "
                                     "m_clockout_hick_QLabel1=hick; m_sclkrange_Label=(4 - 120); "
                                     "m_pllCFG_Value_lineEdit=0x00431e01";
    // Multiplier 10 gives 8 * 10 = 80 MHz, and the flexible set NS 80, FR 8 also gives 80. This
    // series adds USART and I2C clock selectors that start on pclk with their outputs grey.
    QTest::newRow("KV58L608")
        << KV58L608
        << common + "; mult=  * 10; mult#=10; ns#=80; fr#=8; adcdiv= /2; sclk=80.000@green; "
                    "apb2clk=80.000@green; pll=80.000MHz@green; "
                    "m_clockout_hick_QLabel1=hick48; m_sclkrange_Label=(4 - 80); "
                    "m_pllCFG_Value_lineEdit=0x00431401; "
                    "m_tousart1_lineEdit=0@gray; m_tousart1_Label=(MHz); "
                    "m_tousart1_Label.off; m_usart1clocksel_pclk_RadioButton=checked; "
                    "m_usart1clocksel_lext_RadioButton.off; m_usart2switch_ComboBox=disable; "
                    "m_toi2c1_lineEdit=0@gray; m_i2c1clocksel_pclk_RadioButton=checked; "
                    "m_i2c1switch_ComboBox.on";
    // The F748 and F763 rows share one expectation: 8 * 25 = 200 MHz, an APB3 divider of 4 giving
    // 200 / 4 = 50 MHz under its 90 MHz limit, and a CAN selector that starts disabled on the
    // crystal.
    const QString f748Tree =
        common + "; mult=  * 25; mult#=25; ns#=75; fr#=4; fr=  /4; adcdiv= /6; sclk=200.000@green; "
                 "apb2clk=200.000@green; pll=200.000MHz@green; m_sclkrange_Label=(4 - 200); "
                 "m_pllCFG_Value_lineEdit=0x004212c1; apb3=  /4; apb3clk=50.000@green; apb3.on; "
                 "m_apb3div_Label=apb3div; m_apb3max_Label=90MHz max; "
                 "m_tocan_lineEdit=0@gray; m_tocan_Label.off; m_canswitch_ComboBox=disable; "
                 "m_canclocksel_hext_RadioButton=checked; m_canclocksel_pll_RadioButton.off; "
                 "m_canclocksel_pclk_Label.off";
    QTest::newRow("KV58F748") << KV58F748 << f748Tree;
    QTest::newRow("KV58F763") << KV58F763 << f748Tree;
}

// Builds a fresh page with no edits and checks it against the row. The flexible MS and FR widgets
// must be hidden in normal mode, and making the page must not raise any box.
void TestUsbLessBehaviour::defaults()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, checks);
    // Captures every message box the page raises, so no box blocks the test and the texts can be
    // compared afterwards.
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    const QStringList failures = Failures(probed, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY2(probed.w.pllMs->isHidden() && probed.w.pllFr->isHidden(), "the flexible set is parked");
    QVERIFY(dialogs.messages.isEmpty());
}

// Each row runs a step script on a fresh page and then checks the result and the exact list of box
// texts in order. In steps, "name:value" enters a value, "name~text" only types text, and "click
// x" presses a radio; the crystal rows show the typed text is not applied.
void TestUsbLessBehaviour::edits_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("messages");

    const QStringList sclkError{"sclk input error!"};
    const QStringList hextError{"hext input error!"};

    // Searches of the wanted system clock.
    QTest::newRow("745 wanted 100 MHz takes the nearest multiplier")
        << KV58F745 << "sclk:100"
        << "sclk=104.000@green; mult=  * 13; mult#=13; pll=104.000MHz@green" << kNone;
    // A wanted 4 MHz ends at multiplier 2, giving 8 * 2 = 16 MHz. 16 MHz is also the lowest PLL
    // output not shown red.
    QTest::newRow("745 wanted 4 MHz takes the smallest multiplier") << KV58F745 << "sclk:4"
                                                                    << "sclk=16.000; mult#=2" << kNone;
    // Going to 72 first and then back to exactly 120 shows that the upper bound is inclusive.
    QTest::newRow("745 wanted clock on the maximum") << KV58F745 << "sclk:72; sclk:120"
                                                     << "sclk=120.000@green; mult#=15" << kNone;
    // 120.001 MHz is refused: the entry turns red, the model's system clock stays at 120, and one
    // sclk error box appears.
    QTest::newRow("745 wanted clock above the maximum")
        << KV58F745 << "sclk:120.001"
        << "sclk=120.001@red; mult#=15; sysclk#=120.000" << sclkError;
    QTest::newRow("745 wanted clock below 4 MHz") << KV58F745 << "sclk:3.9"
                                                  << "sclk=3.9@red; mult#=15" << sclkError;
    QTest::newRow("608 wanted clock above 80 MHz") << KV58L608 << "sclk:80.5"
                                                   << "sclk=80.5@red; mult#=10" << sclkError;
    // Switching to flexible mode runs a search that lands on MS 1, NS 120, FR 8 (8 * 120 / 8 =
    // 120), and the register label and value appear.
    QTest::newRow("745 flexible mode searches MS, NS and FR")
        << KV58F745 << "mode:1"
        << "mode#=1; ms=/1; ns=*120; fr=  /8; sclk=120.000@green; m_pllCFG_Label=CRM_PLLCFG: ; "
           "m_pllCFG_Value_lineEdit=0x00431e01"
        << kNone;
    // From the 4 MHz HICK the search needs NS 240: 4 * 240 / 8 = 120. The intermediate 4 * 240 =
    // 960 MHz stays inside the 500 to 1000 MHz range named in the NS error text.
    QTest::newRow("745 flexible search from HICK")
        << KV58F745 << "mode:1; click pllhick"
        << "pllin#=4.000; ms=/1; ns=*240; fr=  /8; sclk=120.000; m_pllCFG_Value_lineEdit=0x00033c01" << kNone;
    QTest::newRow("745 flexible wanted 100 MHz") << KV58F745 << "mode:1; sclk:100"
                                                 << "sclk=100.000@green; ms#=1; ns#=100; fr#=8" << kNone;
    // Returning to normal mode searches the multiplier for the clock reached in flexible mode: 72
    // / 8 = 9.
    QTest::newRow("745 back to multiplier mode searches the multiplier")
        << KV58F745 << "mode:1; sclk:72; mode:0"
        << "mode#=0; mult=  * 9; sclk=72.000; m_pllCFG_Label.on" << kNone;
    // A refused wanted clock stops the search only: the frequencies follow the new PLL input with the PLL
    // kept.
    QTest::newRow("745 flexible with the wanted clock out of range: recalculated, no rollback")
        << KV58F745 << "sclk~500; mode:1"
        << "mode#=1; sclk=120.000@green; sysclk#=120.000; ms=/1; ns=*120" << sclkError;
    // With the search refused, the multiplier stays at 15, so the 4 MHz HICK gives 4 * 15 = 60 MHz
    // and the model follows it.
    QTest::newRow("745 PLL source HICK with the wanted clock out of range keeps the multiplier")
        << KV58F745 << "sclk~500; click pllhick"
        << "pllin#=4.000; mult=  * 15; sclk=60.000; sysclk#=60.000" << sclkError;
    // Here the second box is the NS range question from the model, raised because the kept PLL
    // settings no longer meet the range on the new input. Its text must match character for
    // character.
    QTest::newRow("763 flexible register follows the PLL source with the wanted clock out of range")
        << KV58F763 << "mode:1; sclk~500; click pllhick"
        << "pllin#=4.000; sclk=125.000; m_pllCFG_Value_lineEdit=0x00021f41"
        << QStringList{"sclk input error!",
                       "pll_ns input error, is it adjusted automatically?\n\nThe following "
                       "condition must be met: \n500MHz <= pll_input * pll_ns / pll_ms <= 1000MHz"};
    // A 4 MHz HICK needs multiplier 30 to keep 120 MHz, and the crystal entry is disabled once
    // nothing uses it.
    QTest::newRow("745 PLL source HICK re-solves the multiplier")
        << KV58F745 << "click pllhick"
        << "pllin#=4.000; mult=  * 30; sclk=120.000; hext.off" << kNone;
    QTest::newRow("745 crystal halved into the PLL") << KV58F745 << "click plldiv"
                                                     << "pllin#=4.000; mult=  * 30; sclk=120.000" << kNone;
    // The system clock runs from HICK divided by 6 (48 / 6 = 8), yet the PLL still drives clock
    // output 8 at 30 MHz. So the register is still written for the flexible set on HICK.
    QTest::newRow("745 register from HICK with the PLL on the clock output")
        << KV58F745 << "click sclkhick; pin:1; out:8; mode:1; click pllhick"
        << "m_pllCFG_Value_lineEdit=0x00031e01; sclk=8.000; outvalue8=(30.000 MHz)" << kNone;

    // Results and limit colours.
    QTest::newRow("745 multiplier output below 16 MHz is red")
        << KV58F745 << "hext:5; mult:1"
        << "pll=15.000MHz@red; sclk=15.000@green" << kNone;
    // Combo index 15 is multiplier 17 (index 5 gives 7 below), so 8 * 17 = 136 MHz. Every result
    // above its limit turns red, including systick 136 / 8 = 17.
    QTest::newRow("745 multiplier above the maximum")
        << KV58F745 << "mult:15"
        << "sclk=136.000@red; i2s=136.000@red; systick=17.000@red; pll=136.000MHz@red" << kNone;
    // With the PLL out of use, its output, register label and value are emptied and the multiplier
    // is disabled. The HICK divider becomes selectable.
    QTest::newRow("745 PLL not in use: no PLL output, no register")
        << KV58F745 << "click sclkhick"
        << "pll=; m_pllCFG_Label=; m_pllCFG_Value_lineEdit=; sclk=8.000; sclk.off; mult.off; "
           "hickdiv6.on; hext.off"
        << kNone;
    QTest::newRow("745 HICK undivided into the system clock") << KV58F745 << "click sclkhick; click hicknodiv"
                                                              << "sclk=48.000@green; apb1clk=48.000" << kNone;
    QTest::newRow("745 system clock from the crystal") << KV58F745 << "click sclkhext; hext:25"
                                                       << "sclk=25.000; hext#=25; mult.off" << kNone;
    // Selecting the PLL again restores the 120 MHz it gave before, with multiplier 15.
    QTest::newRow("745 back to the PLL searches for the clock it had")
        << KV58F745 << "click sclkhick; click sclkpll"
        << "sclk=120.000; sclk.on; mult#=15" << kNone;
    // AHB index 5 is /64: 120 / 64 = 1.875. APB1 index 1 is /2 giving 0.9375, shown as 0.938, and
    // its timer clock doubles back to 1.875. Systick is 1.875 / 8 = 0.234.
    QTest::newRow("745 AHB /64, APB1 /2") << KV58F745 << "ahb:5; apb1:1"
                                          << "m_todma_lineEdit=1.875; apb1clk=0.938; apb1mul=* 2; "
                                             "apb1tmr=1.875; systick=0.234@green"
                                          << kNone;
    // The default ADC divider /2 gives 120 / 2 = 60 MHz, over the 28 MHz limit, so it shows red.
    QTest::newRow("745 ADC clock above 28 MHz") << KV58F745 << "adc:1"
                                                << "adcclk=60.000@red; adcdiv.on" << kNone;
    // ADC divider index 5 is /16: 120 / 16 = 7.5 MHz. The 608 row's index 1 is /3: 80 / 3 = 26.667
    // MHz.
    QTest::newRow("745 ADC /16") << KV58F745 << "adc:1; adcdiv:5"
                                 << "adcclk=7.500@green" << kNone;
    QTest::newRow("608 ADC /3") << KV58L608 << "adc:1; adcdiv:1"
                                << "adcclk=26.667@green" << kNone;

    // Entries.
    QTest::newRow("745 crystal of 25 MHz") << KV58F745 << "hext:25"
                                           << "hext=25@black; hext#=25; mult#=15; sclk=375.000@red" << kNone;
    // 26 MHz is refused: the entry turns red and the model keeps 8.
    QTest::newRow("745 crystal out of range keeps the model's") << KV58F745 << "hext:26"
                                                                << "hext=26@red; hext#=8" << hextError;
    QTest::newRow("745 crystal typed, not applied") << KV58F745 << "hext~8.5"
                                                    << "hext=8.5@black; hext#=8" << kNone;
    // A bad crystal text raises its box, yet the multiplier change is still taken (index 5 is *
    // 7). The expected system clock stays at its previous value, and the other bad-text rows
    // expect the same per series.
    QTest::newRow("745 multiplier taken while the crystal text is bad")
        << KV58F745 << "hext~30; mult:5"
        << "mult#=7; hext#=8; sclk=120.000" << hextError;
    QTest::newRow("745 FR taken while the crystal text is bad") << KV58F745 << "mode:1; hext~30; fr:2"
                                                                << "fr#=4; fr=  /4; hext#=8" << hextError;
    QTest::newRow("748 multiplier taken while the crystal text is bad")
        << KV58F748 << "hext~30; mult:5"
        << "mult#=7; hext#=8; sclk=200.000" << hextError;
    QTest::newRow("763 FR taken while the crystal text is bad")
        << KV58F763 << "mode:1; hext~30; fr:3"
        << "fr#=8; fr=  /8; hext#=8; sclk=200.000" << hextError;
    // A typed 4 MHz is picked up by the next recalculation: 4 * 15 = 60 MHz, then AHB /2 gives 30.
    QTest::newRow("745 typed crystal applied by the next recalculation")
        << KV58F745 << "hext~4; ahb:1"
        << "hext#=4; sclk=60.000; m_todma_lineEdit=30.000" << kNone;
    // Typing an MS value without a slash shows it as "/5" but leaves the model at 1. An emptied
    // entry shows "/" in red.
    QTest::newRow("745 MS entry gets its slash back") << KV58F745 << "mode:1; ms~5"
                                                      << "ms=/5@black; ms#=1" << kNone;
    QTest::newRow("745 emptied MS entry") << KV58F745 << "mode:1; ms~"
                                          << "ms=/@red" << kNone;
    // MS 0 and 16 are refused with the same box and the model keeps 1. NS 30 and 501 are likewise
    // refused while NS stays 120.
    QTest::newRow("745 MS 0") << KV58F745 << "mode:1; ms:/0"
                              << "ms#=1" << QStringList{"pll_ms input error!"};
    QTest::newRow("745 MS 16") << KV58F745 << "mode:1; ms:/16"
                               << "ms#=1; ms=/16@red" << QStringList{"pll_ms input error!"};
    QTest::newRow("745 NS 30") << KV58F745 << "mode:1; ns:*30"
                               << "ns#=120" << QStringList{"pll_ns input error!"};
    QTest::newRow("745 NS 501") << KV58F745 << "mode:1; ns:*501"
                                << "ns#=120" << QStringList{"pll_ns input error!"};
    // A typed MS 2 is taken when NS is entered: 8 / 2 * 250 / 8 = 125 MHz, above 120, so red.
    QTest::newRow("745 MS typed, NS entered: both applied") << KV58F745 << "mode:1; ms~2; ns:*250"
                                                            << "ms#=2; ns#=250; sclk=125.000@red" << kNone;
    // Moving the system clock off the PLL drops the typed MS and disables the entry, back at /1.
    QTest::newRow("745 typed MS goes with the PLL out of use") << KV58F745 << "mode:1; ms~4; click sclkhick"
                                                               << "ms=/1; ms.off; ms#=1" << kNone;

    // ERTC and clock output.
    QTest::newRow("745 ERTC from LICK") << KV58F745 << "rtc:1"
                                        << "rtcclk=40@green; rtclick.on" << kNone;
    QTest::newRow("745 ERTC from LEXT") << KV58F745 << "rtc:1; click rtclext"
                                        << "rtcclk=32.768@green; m_lext_lineEdit.on" << kNone;
    // Crystal divided by 32 for the ERTC: 8000 / 32 = 250. The same rule gives 12000 / 32 = 375
    // for a 12 MHz crystal below.
    QTest::newRow("745 ERTC from the crystal /32") << KV58F745 << "rtc:1; click rtchext"
                                                   << "rtcclk=250.000@green" << kNone;
    QTest::newRow("745 ERTC off again") << KV58F745 << "rtc:1; rtc:0"
                                        << "rtcclk=0@gray" << kNone;
    // A bad crystal text raises its box twice in this script, and the ERTC clock shows 0.
    QTest::newRow("745 ERTC from a bad crystal text") << KV58F745 << "rtc:1; hext~3; click rtchext"
                                                      << "rtcclk=0" << hextError + hextError;
    QTest::newRow("745 ERTC crystal applied again by its radio")
        << KV58F745 << "rtc:1; click rtchext; hext~12; click rtchext"
        << "hext#=12; rtcclk=375.000" << kNone;
    QTest::newRow("745 ERTC follows a crystal applied by a recalculation")
        << KV58F745 << "rtc:1; click rtchext; hext~12; ahb:1"
        << "hext#=12; rtcclk=375.000" << kNone;
    // Selecting the clock output from LEXT turns on the LEXT entry even with the ERTC off.
    QTest::newRow("745 clock output lext without the ERTC")
        << KV58F745 << "pin:1; out:2"
        << "outvalue2=(32.768 kHz); clockoutpin=(32.768 kHz); clkout#=2; m_lext_lineEdit.on" << kNone;
    QTest::newRow("745 clock output lext from the ERTC") << KV58F745 << "rtc:1; click rtclext; pin:1; out:2"
                                                         << "outvalue2=(32.768 kHz)" << kNone;
    // HICK / 6 gives 8 MHz on output 3, and output divider index 2 brings the pin to 8 / 4 = 2
    // MHz.
    QTest::newRow("745 clock output hick divided by 6, output /4")
        << KV58F745 << "click sclkhick; pin:1; clkdiv:2; out:3"
        << "outvalue3=(8.000 MHz); clockoutpin=(2.000 MHz)" << kNone;
    QTest::newRow("745 clock output hick from the PLL on HICK") << KV58F745 << "click pllhick; pin:2; out:3"
                                                                << "outvalue3=(48.000 MHz)" << kNone;
    QTest::newRow("608 clock output hick48") << KV58L608 << "click sclkhick; pin:3; out:3"
                                             << "outvalue3=(48.000 MHz); pin=PB13" << kNone;
    // Picking the PLL / 4 output keeps the PLL active although the system clock runs from HICK:
    // 120 / 4 = 30 MHz.
    QTest::newRow("745 clock output pll/4 keeps the PLL in use")
        << KV58F745 << "click sclkhick; pin:1; out:9"
        << "mult.on; pll=120.000MHz@green; outvalue9=(30.000 MHz)" << kNone;
    // Turning the ADC off after picking its clock output makes the selector fall back to index 0,
    // and the pin shows no value.
    QTest::newRow("745 clock output adcclk falls back when the ADC goes off")
        << KV58F745 << "adc:1; pin:1; out:7; adc:0"
        << "clkout#=0; clockoutpin=" << kNone;
    // With no pin the output value is cleared, the output divider is disabled, and the selector
    // keeps its choice.
    QTest::newRow("745 no pin: no clock-output value") << KV58F745 << "pin:1; out:5; pin:0"
                                                       << "clockoutpin=; clkout#=5; clkdiv.off" << kNone;

    // The peripheral clock selectors.
    QTest::newRow("608 USART1 on from lext")
        << KV58L608 << "m_usart1switch_ComboBox:1; click m_usart1clocksel_lext_RadioButton"
        << "m_tousart1_lineEdit=32.768@green; m_tousart1_Label=(kHz); m_lext_lineEdit.on; "
           "m_usart1clocksel_lext_Label.on"
        << kNone;
    // Switching USART1 off greys its field but keeps the last text. An AHB change forces a
    // recalculation that must not clear it.
    QTest::newRow("608 USART1 off again keeps its text")
        << KV58L608
        << "m_usart1switch_ComboBox:1; click m_usart1clocksel_lext_RadioButton; "
           "m_usart1switch_ComboBox:0; ahb:1"
        << "m_tousart1_lineEdit=32.768@gray; m_tousart1_Label=(kHz); m_lext_lineEdit.off" << kNone;
    // USART1 on pclk follows APB2: 80 / 2 = 40 MHz. USART2 on pclk follows APB1: APB1 index 2
    // gives 80 / 4 = 20.
    QTest::newRow("608 USART1 from pclk is APB2") << KV58L608 << "m_usart1switch_ComboBox:1; apb2:1"
                                                  << "m_tousart1_lineEdit=40.000@green" << kNone;
    QTest::newRow("608 USART2 from pclk is APB1")
        << KV58L608 << "apb1:2; m_usart2switch_ComboBox:1"
        << "m_tousart2_lineEdit=20.000@green; m_tousart1_lineEdit=0@gray" << kNone;
    // Multiplier index 9 is * 11, so 8 * 11 = 88 MHz, over the 608's 80 MHz. Both the system clock
    // and USART2 fed from it show red.
    QTest::newRow("608 USART2 from sclk above 80 MHz")
        << KV58L608 << "mult:9; m_usart2switch_ComboBox:1; click m_usart2clocksel_sclk_RadioButton"
        << "m_tousart2_lineEdit=88.000@red; sclk=88.000@red" << kNone;
    QTest::newRow("608 I2C1 from hick48")
        << KV58L608 << "m_i2c1switch_ComboBox:1; click m_i2c1clocksel_hick48_RadioButton"
        << "m_toi2c1_lineEdit=48.000@green; m_i2c1clocksel_sclk_RadioButton.on" << kNone;
    // The APB3 bus and the CAN selector.
    QTest::newRow("748 wanted clock of 200 MHz") << KV58F748 << "sclk:72; sclk:200"
                                                 << "sclk=200.000@green; mult#=25" << kNone;
    QTest::newRow("763 wanted clock above 200 MHz") << KV58F763 << "sclk:200.5"
                                                    << "sclk=200.5@red" << sclkError;
    // In flexible mode F763 reaches 200 MHz with 8 / 1 * 100 / 4, where 8 * 100 = 800 MHz.
    QTest::newRow("763 flexible mode searches for 200 MHz")
        << KV58F763 << "mode:1"
        << "ms=/1; ns=*100; fr=  /4; sclk=200.000; m_pllCFG_Value_lineEdit=0x00421901" << kNone;
    // APB3 /2 gives 200 / 2 = 100 MHz, over the 90 MHz limit. A 12 MHz crystal at 180 MHz gives
    // exactly 90, which is allowed.
    QTest::newRow("748 APB3 /2 above 90 MHz") << KV58F748 << "apb3:1"
                                              << "apb3clk=100.000@red" << kNone;
    QTest::newRow("748 APB3 on 90 MHz") << KV58F748 << "hext:12; sclk:180; apb3:1"
                                        << "apb3clk=90.000@green" << kNone;
    // On F748, ADC divider index 1 is /4: 200 / 4 = 50 MHz, shown red.
    QTest::newRow("748 ADC /4") << KV58F748 << "adc:1; adcdiv:1"
                                << "adcclk=50.000@red" << kNone;
    // CAN from the crystal re-enables the crystal entry even though the system clock runs from
    // HICK.
    QTest::newRow("748 CAN from the crystal uses the crystal group")
        << KV58F748 << "click sclkhick; m_canswitch_ComboBox:1"
        << "m_tocan_lineEdit=8.000@green; m_tocan_Label=(MHz); hext.on; m_canclocksel_hext_RadioButton.on"
        << kNone;
    QTest::newRow("748 CAN from pll uses the PLL and shows its clock")
        << KV58F748 << "click sclkhick; m_canswitch_ComboBox:1; click m_canclocksel_pll_RadioButton"
        << "m_tocan_lineEdit=200.000@red; mult.on; hext.on" << kNone;
    QTest::newRow("763 CAN from pclk above 180 MHz")
        << KV58F763 << "m_canswitch_ComboBox:1; click m_canclocksel_pclk_RadioButton"
        << "m_tocan_lineEdit=200.000@red" << kNone;
    QTest::newRow("748 CAN off again keeps its text")
        << KV58F748 << "m_canswitch_ComboBox:1; m_canswitch_ComboBox:0; ahb:1"
        << "m_tocan_lineEdit=8.000@gray" << kNone;
    // The USART1 radio stays on LEXT, but with its switch off the LEXT entry stays disabled after
    // the ERTC is turned on.
    QTest::newRow("608 USART on lext with its switch off leaves LEXT to the ERTC")
        << KV58L608
        << "m_usart1switch_ComboBox:1; click m_usart1clocksel_lext_RadioButton; "
           "m_usart1switch_ComboBox:0; rtc:1"
        << "m_lext_lineEdit.off; m_usart1clocksel_lext_RadioButton=checked" << kNone;
}

// Stops early when a script step has already failed, so the checks never run on a page left in an
// unknown state. Box texts are compared in order after the state checks.
void TestUsbLessBehaviour::edits()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, checks);
    QFETCH(QStringList, messages);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    if (QTest::currentTestFailed())
        return;
    const QStringList failures = Failures(probed, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QCOMPARE(dialogs.MessageTexts(), messages);
}

// MS and NS that the model refuses: "Yes" takes the model's suggestion into
// model and entry, "Cancel" keeps the model's and recalculates nothing.
void TestUsbLessBehaviour::adjustedPllEntries_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<int>("questions");
    const QList<int> yes = {QMessageBox::Yes, QMessageBox::Yes};
    // From HICK (4 MHz) the search finds MS 1, NS 240, FR 8.
    QTest::newRow("MS 3 adjusted, then NS")
        << "ms:/3" << yes << "ms=/2; ms#=2; ns=*250; ns#=250; sclk=62.500" << 2;
    // Cancel leaves "/3" in the entry while the model keeps MS 1 and recalculates nothing, so 120
    // MHz stays.
    QTest::newRow("MS 3 cancelled") << "ms:/3" << QList<int>{QMessageBox::Cancel}
                                    << "ms=/3; ms#=1; ns#=240; sclk=120.000" << 1;
    // NS 260 is adjusted to 250: 4 * 250 / 8 = 125 MHz, shown red.
    QTest::newRow("NS 260 adjusted") << "ns:*260" << yes << "ns=*250; ns#=250; sclk=125.000@red" << 1;
    QTest::newRow("NS refused with a typed MS, cancelled: the MS stays taken")
        << "ms~2; ns:*240" << QList<int>{QMessageBox::Cancel} << "ms#=2; ns#=240; sclk=120.000" << 1;
}

// Every row starts from flexible mode with the PLL on HICK, so the values traced in the data come
// from the 4 MHz input. Each captured box must be a Question titled Warning with Yes and Cancel
// buttons.
void TestUsbLessBehaviour::adjustedPllEntries()
{
    QFETCH(QString, steps);
    QFETCH(QList<int>, answers);
    QFETCH(QString, checks);
    QFETCH(int, questions);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F745);
    PageScript::Run(probed.w, "mode:1; click pllhick");
    // Answers must be queued before the steps run, because boxes are raised and answered during
    // PageScript::Run.
    for (int answer : answers)
        dialogs.messageAnswers.enqueue(QMessageBox::StandardButton(answer));
    PageScript::Run(probed.w, steps);
    QCOMPARE(dialogs.messages.size(), questions);
    for (const MessageBoxRequest& box : dialogs.messages) {
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.title, QString("Warning"));
        QCOMPARE(ScriptedDialogs::buttonCaptions(box), (QStringList{"Yes", "Cancel"}));
    }
    const QStringList failures = PageScript::Failures(probed.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// The two PLL sets share one spot: the mode shows one set there and parks the
// other below the row; the mode list moves aside for MS in flexible mode.
void TestUsbLessBehaviour::pllModeSwapsTheParameterWidgets()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F745);
    const PageWidgets& w = probed.w;
    // In normal mode the multiplier holds the shared row at y 347, and the MS set is parked 50
    // pixels lower at 397. The mode list sits at x 425.
    QCOMPARE(ScenePosition(w.pllMult), QPoint(562, 347));
    QCOMPARE(ScenePosition(w.pllMs), QPoint(450, 397));
    QCOMPARE(ScenePosition(w.pllFr), QPoint(590, 387));
    QCOMPARE(ScenePosition(w.pllMode), QPoint(425, 347));
    // The parked container itself must be hidden, not just its widget.
    QVERIFY2(w.pllMs->parentWidget()->isHidden(), "a parked widget leaves no empty container on the drawing");
    PageScript::Run(w, "mode:1");
    QVERIFY(w.pllMult->isHidden() && !w.pllMs->isHidden() && !w.pllNs->isHidden() && !w.pllFr->isHidden());
    // In flexible mode MS, NS and FR take the row at 347 and the multiplier goes down to 397. The
    // mode list moves left by 50 to 375, clear of MS at 450, and the MS proxy is raised to z 1.
    QCOMPARE(ScenePosition(w.pllMult), QPoint(562, 397));
    QCOMPARE(ScenePosition(w.pllMs), QPoint(450, 347));
    QCOMPARE(ScenePosition(w.pllNs), QPoint(520, 347));
    QCOMPARE(ScenePosition(w.pllFr), QPoint(590, 347));
    QCOMPARE(ScenePosition(w.pllMode), QPoint(375, 347));
    QCOMPARE(w.pllMs->parentWidget()->graphicsProxyWidget()->zValue(), 1.0);
    // Returning to normal mode must put every position back and hide the NS container again.
    PageScript::Run(w, "mode:0");
    QCOMPARE(ScenePosition(w.pllMode), QPoint(425, 347));
    QCOMPARE(ScenePosition(w.pllMs), QPoint(450, 397));
    QVERIFY(!w.pllMult->isHidden() && w.pllMs->isHidden());
    QVERIFY(!w.pllMult->parentWidget()->isHidden() && w.pllNs->parentWidget()->isHidden());
}

// The rtcClock column is passed to PageScript::VerifyReset with the steps. The ERTC-from-LEXT row
// gives "0" where the others give "40".
void TestUsbLessBehaviour::resetGivesTheNewDesign_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("rtcClock");
    QTest::newRow("745 flexible from HICK") << KV58F745 << "mode:1; click pllhick; sclk:100; pin:2; out:8"
                                            << "40";
    QTest::newRow("745 flexible with a wanted clock out of range") << KV58F745 << "mode:1; sclk~500"
                                                                   << "40";
    QTest::newRow("745 ERTC from LEXT, system clock from HICK")
        << KV58F745 << "rtc:1; click rtclext; click sclkhick; hext~12; adc:1"
        << "0";
    QTest::newRow("608 USART2 from lext, I2C1 on")
        << KV58L608
        << "m_usart2switch_ComboBox:1; click m_usart2clocksel_lext_RadioButton; m_i2c1switch_ComboBox:1"
        << "40";
    QTest::newRow("748 APB3 /1, CAN on from pclk")
        << KV58F748 << "apb3:0; m_canswitch_ComboBox:1; click m_canclocksel_pclk_RadioButton"
        << "40";
}

// A reset ends at the new design, with no box on the way.
void TestUsbLessBehaviour::resetGivesTheNewDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, rtcClock);
    // The callback receives the reset page, a freshly made page and the captured boxes. It
    // requires no box, the same model system clock and the same mode-list position, so a reset
    // from flexible mode must bring the layout back.
    PageScript::VerifyReset(series, steps, rtcClock,
                            [](const PageWidgets& reset, const PageWidgets& fresh, const QStringList& boxes) {
                                QCOMPARE(boxes, QStringList());
                                QCOMPARE(reset.model->Get_SYSCLKValue(), fresh.model->Get_SYSCLKValue());
                                QCOMPARE(ScenePosition(reset.pllMode), ScenePosition(fresh.pllMode));
                            });
}

void TestUsbLessBehaviour::peripheralLists_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QStringList>("apb1");
    QTest::addColumn<QStringList>("apb1Timers");
    QTest::addColumn<QStringList>("apb2");
    QTest::addColumn<QStringList>("apb2Timers");
    const QStringList apb2Timers = {"TMR1", "TMR15", "TMR16", "TMR17"};
    QTest::newRow("KV58F745") << KV58F745 << QStringList{"SPI2", "USART2", "I2C1", "I2C2"}
                              << QStringList{"TMR3", "TMR6", "TMR14"}
                              << QStringList{"SPI1", "USART1", "SCFG", "CMP"} << apb2Timers;
    QTest::newRow("KV58L608") << KV58L608 << QStringList{"SPI2", "USART3", "USART4", "I2C2", "CAN1"}
                              << QStringList{"TMR3", "TMR6", "TMR14"} << QStringList{"SCFG", "ADC1", "SPI1"}
                              << apb2Timers;
    // F748 and F763 share one set of lists, and each row is named from the series.
    for (KV58MCUSERIALS series : {KV58F748, KV58F763})
        QTest::newRow(qPrintable(KV58SeriesName(series)))
            << series << QStringList{"SPI2", "USART2", "I2C1", "I2C2", "CAN1"}
            << QStringList{"TMR3", "TMR4", "TMR6"} << QStringList{"SPI1", "USART1", "SCFG", "CMP"}
            << apb2Timers;
}

// Each list opens from its button and names its peripherals, top to bottom; the one opened before folds.
void TestUsbLessBehaviour::peripheralLists()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QStringList, apb1);
    QFETCH(QStringList, apb1Timers);
    QFETCH(QStringList, apb2);
    QFETCH(QStringList, apb2Timers);
    // Clicks the four list buttons in order and reads each open list's labels. The comparison is
    // order-sensitive.
    const ProbedPage probed = MakePage(series);
    const PageWidgets& w = probed.w;
    const QStringList expected[4] = {apb1, apb1Timers, apb2, apb2Timers};
    for (int i = 0; i < 4; ++i) {
        w.listButtons[i]->click();
        QVERIFY(!w.lists[i]->isHidden());
        QStringList items;
        for (const QLabel* item : w.lists[i]->findChildren<QLabel*>())
            items.append(item->text());
        QCOMPARE(items, expected[i]);
        // After each later click, the list opened before must be hidden, so only one list is shown
        // at a time.
        if (i > 0)
            QVERIFY2(w.lists[i - 1]->isHidden(), "one list open at a time");
    }
}

QTEST_MAIN(TestUsbLessBehaviour)
#include "test_usbless_behaviour.moc"
