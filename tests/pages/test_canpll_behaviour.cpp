// What the pages of the flexible-PLL design with the CAN clock (KV58M835,
// KV58M839) show after a user's edits: the PLL entries and their checks, the
// wanted system clock, the APB3 bus, the CAN clock, the clock output, the ERTC
// and the greying of the paths not in use.
#include "PageScript.h"
#include "PageTexts.h"

#include <QTest>

// Registers the series enum with Qt's meta-type system, so that the data tables' columns can hold
// it and QFETCH can read it back.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{
// Item 1 of the CAN switch combo box turns the CAN clock on. Several rows start from it, and the
// default check "m_canswitch_ComboBox=disable" shows item 0 is off.
const char* const kCanOn = "m_canswitch_ComboBox:1";
} // namespace

// Three table-driven tests on the flexible-PLL CAN pages. Each *_data slot adds rows, and QtTest
// runs the matching slot once per row with that row's columns.
class TestCanPllBehaviour : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any data function or test, so that every page made later has its
    // resources.
    void initTestCase() { PageScript::InitPageTests(); }

    void defaults_data();
    void defaults();
    void edits_data();
    void edits();
    void resetGivesTheNewDesign_data();
    void resetGivesTheNewDesign();
};

// Both CAN series are checked for the same defaults, so the two pages must start from one design.
void TestCanPllBehaviour::defaults_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::newRow("KV58M835") << KV58M835;
    QTest::newRow("KV58M839") << KV58M839;
}

void TestCanPllBehaviour::defaults()
{
    QFETCH(KV58MCUSERIALS, series);
    // The boxes gathered here must stay empty: a page that has just opened shows no box.
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // The default chain, traced: crystal 8 MHz /1 (ms) *90 (ns) /4 (fr) = 180 MHz for the PLL and
    // the system clock. APB3 /4 gives 45, and the SysTick /8 gives 22.5. The ERTC is off and shows
    // 40 in gray. The register value is compared only as the text shown.
    const QString checks =
        "sclk=180.000@green; i2s=180.000@green; systick=22.500@green; dma=180.000@green; "
        "ahb5=180.000@green; apb1clk=180.000@green; apb1tmr=180.000@green; apb2clk=180.000@green; "
        "apb2tmr=180.000@green; m_toapb3peripheral_lineEdit=45.000@green; m_apb3div_ComboBox=  /4; "
        "apb1=  /1; apb2=  /1; apb1mul=* 1; apb2mul=* 1; m_tosystick_div=/ 8; "
        "m_pllms_lineEdit=/1; m_pllns_lineEdit=*90; m_pllfr_ComboBox=  /4; pll=180.000MHz@green; "
        "m_pllCFG_Label=CRM_PLLCFG: ; m_pllCFG_Value_lineEdit=0x00421681; ms#=1; ns#=90; fr#=4; "
        "hext=8@black; hext.on; hextinuse#=yes; m_hextdiv_ComboBox.off; m_hickdiv_ComboBox.off; "
        "hickdiv6=checked; hickdiv6.off; sclkpll=checked; sclk.on; pllhext=checked; "
        "rtc=disable; rtcclk=40@gray; m_rtcdiv_ComboBox=  /2; m_rtcdiv_ComboBox.off; rtclick.off; "
        "pin=none; m_clockout_sclk_RadioButton=checked; m_clockout_sclk_RadioButton.off; "
        "m_clockoutdiv1_ComboBox.off; m_clockoutdiv2_ComboBox.off; clockoutpin=; clkout#=5; pin#=0; "
        "m_canswitch_ComboBox=disable; m_canclocksel_hext_RadioButton=checked; "
        "m_canclocksel_hext_RadioButton.off; m_tocan_lineEdit=0@gray; m_tocan_lineEdit.off; can#=0; "
        "canswitch#=0; m_hick_lineEdit=48; m_hick_lineEdit.on";
    // Checks every item before failing, so one run lists all the mismatches.
    const QStringList failures = PageScript::Failures(probed.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY(dialogs.messages.isEmpty());
    // Besides the listed checks, each widget's shown value must agree with the model.
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

// Each row gives its series, the steps, the checks that must then hold, and exactly the boxes
// expected, in order.
void TestCanPllBehaviour::edits_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("messages");
    // An empty list means the steps must show no box at all.
    const QStringList none;
    // Turns the CAN clock on, then picks the PLL as its source. Rows append further steps after
    // it.
    const QString canPll = QString(kCanOn) + "; click m_canclocksel_pll_RadioButton";

    // Wanted 120 MHz, traced: 8 /1 *120 /8 = 120. APB3 keeps its /4, giving 30.
    QTest::newRow("wanted 120 MHz")
        << KV58M835 << "sclk:120"
        << "sclk=120.000@green; m_pllms_lineEdit=/1; m_pllns_lineEdit=*120; m_pllfr_ComboBox=  /8; "
           "ms#=1; ns#=120; fr#=8; pll=120.000MHz@green; m_pllCFG_Value_lineEdit=0x00431e01; "
           "m_toapb3peripheral_lineEdit=30.000"
        << none;
    // Goes to 100 first, so that 180 is a real change back to the maximum. The result is the
    // default ns 90 and fr 4.
    QTest::newRow("wanted 180 MHz, the maximum") << KV58M839 << "sclk:100; sclk:180"
                                                 << "sclk=180.000@green; ns#=90; fr#=4" << none;
    // 0.001 above 180 MHz is refused: the text turns red, one box is shown, and the model keeps ns
    // 90.
    QTest::newRow("wanted clock above the maximum")
        << KV58M835 << "sclk:180.001"
        << "sclk=180.001@red; ns#=90" << QStringList{"sclk input error!"};
    // Wanted 0 gives 8 /2 *125 /32 = 15.625 MHz, the lowest the page reaches.
    QTest::newRow("wanted clock of 0 takes the lowest")
        << KV58M835 << "sclk:0"
        << "sclk=15.625@green; ms#=2; ns#=125; fr#=32" << none;
    // Ms 16 is refused: the text is red and the model keeps 1, so the system clock stays 180.
    QTest::newRow("MS above 15") << KV58M835 << "m_pllms_lineEdit:16"
                                 << "m_pllms_lineEdit=/16@red; ms#=1; sclk=180.000"
                                 << QStringList{"pll_ms input error!"};
    // Ms 5 gives 8/5 = 1.6 MHz, which is below the 2 MHz floor, so ms becomes 4 (2 MHz). With ns
    // 90 the VCO would be 2*90 = 180 MHz, below 500, so ns becomes 250 (500 MHz). The result is
    // 500/4 = 125 MHz, with both questions shown in that order.
    QTest::newRow("MS 5 and NS 90 refused by the model, adjusted")
        << KV58M835 << "m_pllms_lineEdit:/5"
        << "m_pllms_lineEdit=/4@black; m_pllns_lineEdit=*250; ms#=4; ns#=250; sclk=125.000"
        << QStringList{kMsQuestion, kNsQuestionTo1000MHz};
    // Ns 30 and 501 fall outside the accepted 31 to 500, and the model keeps 90.
    QTest::newRow("NS below 31") << KV58M835 << "m_pllns_lineEdit:*30"
                                 << "ns#=90" << QStringList{"pll_ns input error!"};
    QTest::newRow("NS above 500") << KV58M835 << "m_pllns_lineEdit:501"
                                  << "m_pllns_lineEdit=*501@red; ns#=90"
                                  << QStringList{"pll_ns input error!"};
    // Ns 100 gives 8*100/4 = 200 MHz, above 180, so the clock and the paths that carry it are red.
    // APB3 gets 200/4 = 50 and stays green.
    QTest::newRow("NS 100 above the maximum")
        << KV58M835 << "m_pllns_lineEdit:*100"
        << "ns#=100; sclk=200.000@red; apb1clk=200.000@red; pll=200.000MHz@red; "
           "m_toapb3peripheral_lineEdit=50.000@green"
        << none;
    // Without Enter the model is untouched: ms stays 1 while the text reads "/12" in black.
    QTest::newRow("MS typed without Enter keeps its prefix")
        << KV58M835 << "m_pllms_lineEdit~12"
        << "m_pllms_lineEdit=/12@black; ms#=1; sclk=180.000" << none;
    QTest::newRow("MS emptied") << KV58M835 << "m_pllms_lineEdit~"
                                << "m_pllms_lineEdit=/@red" << none;
    // A 25 MHz crystal breaks ms 1. Ms 2 gives 12.5 MHz, and ns 80 gives a 1000 MHz VCO, so the
    // output is /4 = 250 MHz, red.
    QTest::newRow("crystal of 25 MHz adjusts MS and NS")
        << KV58M835 << "hext:25"
        << "hext#=25; m_pllms_lineEdit=/2; ms#=2; ns#=80; sclk=250.000@red"
        << QStringList{kMsQuestion, kNsQuestionTo1000MHz};
    // A 3.9 MHz crystal is refused, and the model keeps 8.
    QTest::newRow("crystal out of range") << KV58M835 << "hext:3.9"
                                          << "hext=3.9@red; hext#=8" << QStringList{"hext input error!"};
    // From HICK (48 MHz, shown /6), the sum 8 *90 /32 = 22.5 MHz. The crystal goes grey because
    // nothing uses it any more.
    QTest::newRow("FR 32 from HICK: the register value")
        << KV58M835 << "click pllhick; m_pllfr_ComboBox:5"
        << "pllrc#=1; fr#=32; sclk=22.500; pll=22.500MHz@green; m_pllCFG_Value_lineEdit=0x00051681; "
           "hext.off"
        << none;
    // APB3 item 0 is /1, giving 180 MHz, which is red. Item 1 is /2, giving exactly 90, which is
    // still green, so 90 is the inclusive limit.
    QTest::newRow("APB3 undivided above 90 MHz")
        << KV58M835 << "m_apb3div_ComboBox:0"
        << "m_toapb3peripheral_lineEdit=180.000@red; apb3div#=1" << none;
    QTest::newRow("APB3 of exactly 90 MHz") << KV58M839 << "m_apb3div_ComboBox:1"
                                            << "m_toapb3peripheral_lineEdit=90.000@green" << none;
    QTest::newRow("clock output from LEXT keeps LEXT in use")
        << KV58M839 << "pin:1; click m_clockout_lext_RadioButton"
        << "m_clockout_lext_QLabel=(32.768 kHz); m_lext_lineEdit.on" << none;
    QTest::newRow("CAN from the crystal") << KV58M835 << kCanOn
                                          << "m_tocan_lineEdit=8.000@green; m_tocan_lineEdit.on; "
                                             "m_canclocksel_Label.on; can#=0; canswitch#=1"
                                          << none;
    // With the system clock on the crystal (8 MHz), the PLL stays in use because the CAN clock
    // takes it, and it keeps 180.
    QTest::newRow("CAN from the PLL shows the PLL clock")
        << KV58M835 << canPll + "; click sclkhext"
        << "m_tocan_lineEdit=180.000@green; can#=1; sclk=8.000; m_pllms_lineEdit.on; pll=180.000MHz" << none;
    // Apb1 item 1 halves 180 to 90, and the CAN clock from pclk follows it.
    QTest::newRow("CAN from pclk") << KV58M835
                                   << QString(kCanOn) + "; apb1:1; click m_canclocksel_pclk_RadioButton"
                                   << "m_tocan_lineEdit=90.000@green; can#=2" << none;
    // Once CAN is switched off, the later AHB change does not touch its text: it stays 180, now
    // gray. Its source stays pclk (can# 2).
    QTest::newRow("CAN off keeps its source and its text")
        << KV58M835
        << QString(kCanOn) + "; click m_canclocksel_pclk_RadioButton; m_canswitch_ComboBox:0; ahb:1"
        << "m_tocan_lineEdit=180.000@gray; m_canclocksel_pclk_RadioButton.off; can#=2; canswitch#=0" << none;
    QTest::newRow("CAN through the PLL keeps the PLL and its crystal in use")
        << KV58M835 << "click sclkhick; " + canPll
        << "m_pllms_lineEdit.on; m_pllfr_ComboBox.on; pll=180.000MHz; hext.on; hextinuse#=yes; "
           "m_tocan_lineEdit=180.000"
        << none;
    // Text typed without Enter is taken at the next recalculation, here the AHB divider. 30 MHz is
    // refused there.
    QTest::newRow("CAN through the PLL checks the crystal")
        << KV58M835 << "click sclkhick; " + canPll + "; hext~30; m_ahbdiv_ComboBox:1"
        << "hext#=8; hext=30@red; sclk=8.000" << QStringList{"hext input error!"};
    // A 10 MHz crystal gives 10*90/4 = 225 MHz for the PLL (red). The system clock from HICK is 8,
    // and dma = 8 /2 = 4.
    QTest::newRow("CAN through the PLL takes a typed crystal")
        << KV58M835 << "click sclkhick; " + canPll + "; hext~10; m_ahbdiv_ComboBox:1"
        << "hext#=10; hext=10@black; pll=225.000MHz@red; sclk=8.000; dma=4.000" << none;
    // When the PLL runs from HICK, a PLL kept by the CAN clock does not need the crystal.
    QTest::newRow("CAN through the PLL from HICK leaves the crystal greyed")
        << KV58M835 << "click pllhick; click sclkhick; " + canPll
        << "hext.off; hextinuse#=no; m_pllms_lineEdit.on" << none;
    QTest::newRow("CAN from the crystal uses the crystal")
        << KV58M835 << "click sclkhick; " + QString(kCanOn)
        << "hext.on; hextinuse#=yes; m_tocan_lineEdit=8.000" << none;
    QTest::newRow("system clock from HICK")
        << KV58M835 << "click sclkhick"
        << "sclk=8.000@green; sclk.off; m_hickdiv_ComboBox.on; hickdiv6.on; m_pllms_lineEdit.off; "
           "m_pllfr_ComboBox.off; pll=; m_pllCFG_Value_lineEdit=; m_pllCFG_Label=; hext.off; hextinuse#=no"
        << none;
    QTest::newRow("system clock from HICK undivided, halved")
        << KV58M839 << "click sclkhick; click hicknodiv; m_hickdiv_ComboBox:1"
        << "sclk=24.000; dma=24.000" << none;
    QTest::newRow("system clock back from HICK to the PLL")
        << KV58M835 << "click sclkhick; click sclkpll"
        << "sclk=180.000@green; sclk.on; m_pllms_lineEdit.on" << none;
    QTest::newRow("system clock from the crystal halved")
        << KV58M835 << "click sclkhext; m_hextdiv_ComboBox:1"
        << "sclk=4.000; m_hextdiv_ComboBox.on; hextdiv#=2; m_pllms_lineEdit.off" << none;
    // Ms text left unentered is reverted to "/1" once the PLL goes out of use.
    QTest::newRow("MS typed while the PLL goes out of use")
        << KV58M835 << "m_pllms_lineEdit~5; click sclkhick"
        << "m_pllms_lineEdit=/1; ms#=1" << none;
    // Pin item 4 stores pin# 5. The clock output shows the default source, the 180 MHz system
    // clock.
    QTest::newRow("clock output on PF2") << KV58M835 << "pin:4"
                                         << "pin#=5; outvalue5=(180.000 MHz); clockoutpin=(180.000 MHz); "
                                            "m_clockoutdiv1_ComboBox.on"
                                         << none;
    // HICK 48 MHz /1 /2 = 24 MHz at the pin.
    QTest::newRow("clock output hick through /1 and /2")
        << KV58M835 << "pin:1; out:3; m_clockoutdiv2_ComboBox:1"
        << "outvalue3=(48.000 MHz); clockoutpin=(24.000 MHz); clkout#=3" << none;
    // LICK 40 kHz /5 /512 = 0.015625, shown rounded as 0.016 kHz.
    QTest::newRow("clock output lick through /5 and /512")
        << KV58M839 << "pin:2; out:1; m_clockoutdiv1_ComboBox:4; m_clockoutdiv2_ComboBox:8"
        << "outvalue1=(40.000 kHz); clockoutpin=(0.016 kHz)" << none;
    QTest::newRow("clock output adcclk has no frequency") << KV58M835 << "pin:3; out:7"
                                                          << "outvalue7=; clockoutpin=; clkout#=7" << none;
    // Sending the PLL to the clock output keeps it running after the system clock moves to HICK.
    QTest::newRow("clock output pll keeps the PLL in use")
        << KV58M835 << "pin:1; out:10; click sclkhick"
        << "outvalue10=(180.000 MHz); m_pllms_lineEdit.on; pll=180.000MHz" << none;
    QTest::newRow("clock output off") << KV58M835 << "pin:1; out:4; pin:0"
                                      << "clockoutpin=; clkout#=4; pin#=0" << none;
    // Crystal 8 MHz /2 = 4000 kHz, with the ERTC divider enabled.
    QTest::newRow("ERTC from the crystal through /2")
        << KV58M835 << "rtc:1; click rtchext"
        << "rtcclk=4000.000@green; m_rtcdiv_ComboBox.on" << none;
    // Divider item 2 stores 4, so 8000/4 = 2000.
    QTest::newRow("ERTC from the crystal through /4")
        << KV58M835 << "rtc:1; click rtchext; m_rtcdiv_ComboBox:2"
        << "rtcclk=2000.000; rtcdiv#=4" << none;
    // The unentered 10 MHz is taken by the APB2 change, so the ERTC gets 10000/2 = 5000.
    QTest::newRow("ERTC follows a typed crystal taken by a recalculation")
        << KV58M835 << "rtc:1; click rtchext; hext~10; m_apb2div_ComboBox:2"
        << "hext#=10; rtcclk=5000.000" << none;
    // LEXT bypasses the divider, which is greyed, and shows 32.768.
    QTest::newRow("ERTC from LEXT") << KV58M835 << "rtc:1; click rtclext"
                                    << "rtcclk=32.768@green; m_rtcdiv_ComboBox.off" << none;
    QTest::newRow("ERTC switched off") << KV58M835 << "rtc:1; click rtchext; rtc:0"
                                       << "rtcclk=0@gray; m_rtcdiv_ComboBox.off" << none;
    // Item 1 stores 3, and the ERTC stays off at 0. The reset rows use this 0 to mean that the
    // ERTC clock was worked out.
    QTest::newRow("ERTC divider works the ERTC clock out") << KV58M839 << "m_rtcdiv_ComboBox:1"
                                                           << "rtcclk=0@gray; rtcdiv#=3" << none;
    // Each recalculation that meets the bad crystal text shows its own box, so the message appears
    // twice.
    QTest::newRow("ERTC from a bad crystal text")
        << KV58M835 << "rtc:1; hext~30; click rtchext"
        << "rtcclk=0" << QStringList{"hext input error!", "hext input error!"};
}

// All the checking, the boxes and the model comparison happen in VerifyEdit on a new page.
void TestCanPllBehaviour::edits()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, checks);
    QFETCH(QStringList, messages);
    PageScript::VerifyEdit(series, steps, checks, messages);
}

// RtcClock is "40" when the steps never work out the ERTC clock, and "0" when they do (for
// example, ERTC through the crystal, or an applied crystal).
void TestCanPllBehaviour::resetGivesTheNewDesign_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("rtcClock");
    QTest::newRow("CAN through the PLL, system clock from HICK")
        << KV58M835 << "sclk:100; click sclkhick; m_canswitch_ComboBox:1; click m_canclocksel_pll_RadioButton"
        << "40";
    QTest::newRow("ERTC and clock output from the crystal")
        << KV58M835 << "rtc:1; click rtchext; m_rtcdiv_ComboBox:5; click sclkhext; pin:4; out:4"
        << "0";
    QTest::newRow("PLL from HICK, APB3 and FR")
        << KV58M839 << "click pllhick; m_apb3div_ComboBox:0; m_pllfr_ComboBox:5"
        << "40";
    QTest::newRow("crystal applied") << KV58M839 << "hext:10; click sclkhick"
                                     << "0";
}

// A reset ends at the new design.
void TestCanPllBehaviour::resetGivesTheNewDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, rtcClock);
    // No extra ResetChecks are passed, so only the shared reset checks apply.
    PageScript::VerifyReset(series, steps, rtcClock);
}

// Builds the test runner's main, which creates the application object and runs the slots above in
// order.
QTEST_MAIN(TestCanPllBehaviour)
#include "test_canpll_behaviour.moc"
