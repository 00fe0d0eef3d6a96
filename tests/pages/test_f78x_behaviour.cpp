// What the pages of the FP/FU flexible-PLL design (KV58F781, KV58F782,
// KV58F783) show after a user's edits: the PLL with its register value, the
// searches for a wanted system clock and for a 48 MHz USB clock, the bus
// limits (APB3 at 90 MHz), the greying of the paths not in use, the clock
// output with its two dividers, the CAN and I2SF5 clocks and the entry checks.
#include "F78xPllPage.h"
#include "PageScript.h"
#include "PageTexts.h"

#include <QGroupBox>
#include <QLayout>
#include <QTest>

// Drives the three flexible-PLL pages through Qt Test data-driven slots. Each *_data slot fills a
// table of rows, and its paired slot fetches one row and runs it. Most rows are
// semicolon-separated step and check scripts that PageScript applies to a freshly built page and
// turns into a list of failure texts, so a row passes only when that list is empty. The
// register-value slot works on a bare KV58ConfigCLK model with no page. Q_DECLARE_METATYPE lets
// the series enum travel through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

class TestF78xBehaviour : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first row of any slot, so every page built below starts from the shared
    // setup in PageScript::InitPageTests.
    void initTestCase() { PageScript::InitPageTests(); }

    void defaults_data();
    void defaults();
    void edits_data();
    void edits();
    void registerValue_data();
    void registerValue();
    void resetGivesTheNewDesign_data();
    void resetGivesTheNewDesign();
    void peripheralListSpacing_data();
    void peripheralListSpacing();
};

void TestF78xBehaviour::defaults_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("checks");
    // The defaults use an 8 MHz crystal with MS 1, NS 144 and FP 6. That gives 8 / 1 × 144 = 1152
    // MHz, inside the 500 to 1200 MHz that the NS question names, and 1152 / 6 = 192 MHz for the
    // system clock and buses. From there SysTick is 192 / 8 = 24, APB3 is 192 / 4 = 48, and FU 16
    // would give 1152 / 16 = 72.
    const QString common =
        "sclk=192.000@green; i2s=192.000@green; systick=24.000@green; sdio=192.000@green; "
        "m_toqspi_lineEdit=192.000@green; m_toadc_lineEdit=192.000@green; apb1clk=192.000@green; "
        "apb1tmr=192.000@green; apb2clk=192.000@green; apb2tmr=192.000@green; "
        "m_toapb3peripheral_lineEdit=48.000@green; m_apb3div_ComboBox=  /4; apb1mul=* 1; apb2mul=* 1; "
        "m_tosystick_div=/ 8; m_pllms_lineEdit=/1; m_pllns_lineEdit=*144; m_pllfp_ComboBox=  /6; "
        "m_pll_fu_ComboBox=  /16; pll=192.000MHz; m_pllCFG_Label=CRM_PLLCFG: ; "
        "m_pllCFG_Value_lineEdit=0x40432401; usb=disable; rtc=disable; rtcclk=40@gray; m_rtcdiv_ComboBox=  "
        "/2; "
        "hext=8@black; pin=none; m_clockout_sclk_RadioButton=checked; clkout#=5; "
        "m_tocan1_lineEdit=0@gray; m_tocan3_lineEdit=0@gray; m_toi2sf5_lineEdit=0@gray; "
        "m_i2sf5clocksel_pclk_RadioButton=checked; m_can2clocksel_hext_RadioButton=checked; "
        "hext.on; m_hextdiv_ComboBox.off; m_hickdiv_ComboBox.off; m_hicktosclk_div6_RadioButton.off; "
        "m_pllms_lineEdit.on; m_pllfp_ComboBox.on; m_pllCFG_Value_lineEdit.on; pllhext.on; "
        "m_pll_fu_ComboBox.off; usbpll.off; m_clockoutdiv1_ComboBox.off; m_clockout_sclk_RadioButton.off; "
        "m_rtcsel_lick_RadioButton.off; m_rtcdiv_ComboBox.off; m_lext_lineEdit.off; "
        "m_can1clocksel_hext_RadioButton.off; m_tocan1_lineEdit.off; m_can1switch_ComboBox.on; "
        "m_i2sf5clocksel_external_RadioButton.off; m_i2sf5switch_ComboBox.on; usb.on";
    QTest::newRow("KV58F781") << KV58F781 << common;
    QTest::newRow("KV58F782") << KV58F782 << common;
    // Only KV58F783 shows the EMAC field, so its row adds one check to the common list; the slot
    // also checks that the other two pages have no such field at all.
    QTest::newRow("KV58F783") << KV58F783 << common + "; m_toemac_lineEdit=192.000@green";
}

void TestF78xBehaviour::defaults()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, checks);
    // Created before the page so that any box shown while the page is built lands in
    // dialogs.messages, which must stay empty on the defaults.
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // Failures returns one text per check that does not hold; joining them with newlines makes
    // QVERIFY2 print every failing check at once, not only the first.
    const QStringList failures = PageScript::Failures(probed.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // The USB clock field stays hidden on the defaults, where USB is disabled.
    QVERIFY(probed.w.usbClock->isHidden());
    QCOMPARE(probed.page->findChild<QLineEdit*>("m_toemac_lineEdit") != nullptr, series == KV58F783);
    QVERIFY(dialogs.messages.isEmpty());
    // Cross-checks every shown value against the page's model, so a field that looks right but
    // disagrees with the model also fails.
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void TestF78xBehaviour::edits_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("messages");
    // Box lists expected per row: none for rows that must raise no box, hextError for a rejected
    // crystal text.
    const QStringList none;
    const QStringList hextError = {"hext input error!"};

    // Wanted system clock and the PLL entries.
    QTest::newRow("wanted 192 MHz") << KV58F781 << "sclk:100; sclk:192"
                                    << "sclk=192.000@green; ms#=1; ns#=144; m_pllfp_ComboBox=  /6; "
                                       "m_pllms_lineEdit=/1; m_pllns_lineEdit=*144"
                                    << none;
    // With USB on, the search for 192 MHz must also give 48 MHz on FU 16. NS 96 gives 8 × 96 = 768
    // MHz, with 768 / 4 = 192 and 768 / 16 = 48, where the default NS 144 would give 72 MHz for
    // USB.
    QTest::newRow("wanted 192 MHz with USB from the PLL")
        << KV58F781 << "usb:0; sclk:192"
        << "sclk=192.000@green; ms#=1; ns#=96; m_pllfp_ComboBox=  /4; m_pll_fu_ComboBox=  /16; "
           "usbclock=48.000 MHz@green; m_pllCFG_Value_lineEdit=0x60421801"
        << none;
    // 192.001 is above the 192 MHz limit, so the box is shown, the field turns red and NS keeps
    // its default 144.
    QTest::newRow("wanted clock above 192 MHz")
        << KV58F782 << "sclk:192.001"
        << "sclk=192.001@red; ns#=144" << QStringList{"sclk input error!"};
    // A wanted clock of 0 gives the slowest clock the search reaches: 500 MHz, the bottom of the
    // oscillator range, over FP 30 is 16.667 MHz.
    QTest::newRow("wanted clock of 0 searches the lowest")
        << KV58F781 << "sclk:0"
        << "sclk=16.667@green; m_pllfp_ComboBox=  /30" << none;
    // With the system clock on the 8 MHz crystal the field is greyed out, so typing 100 changes
    // nothing and NS stays 144.
    QTest::newRow("wanted clock ignored while the system clock is not from the PLL")
        << KV58F781 << "click sclkhext; sclk:100"
        << "sclk=8.000; sclk.off; ns#=144" << none;
    // 17.92 / 7 = 2.56 MHz into the PLL, × 450 = 1152 MHz, / 6 = 192 MHz. The row checks that this
    // floating-point result counts as 192 and stays green on the system clock, I2S and EMAC
    // fields. The search for it also raises both the MS and NS questions.
    QTest::newRow("system clock a hair above 192 MHz stays green")
        << KV58F783 << "hext:17.92; sclk:192"
        << "ms#=7; ns#=450; sclk=192.000@green; i2s=192.000@green; m_toemac_lineEdit=192.000@green"
        << QStringList{kMsQuestion, kNsQuestionTo1200MHz};
    // Unlike the colon steps, this typed step expects no box: the text 192.5 is shown red while
    // the model's system clock stays 192.
    QTest::newRow("wanted clock typed above 192 MHz is red") << KV58F781 << "sclk~192.5"
                                                             << "sclk=192.5@red; sysclk#=192.000" << none;
    // A typed 0 is accepted as text and coloured green, with no box.
    QTest::newRow("wanted clock typed 0 is dark green") << KV58F781 << "sclk~0"
                                                        << "sclk=0@green" << none;
    // The MS field keeps a leading slash, so typing 3 shows /3; the model's MS stays 1.
    QTest::newRow("MS typed without its prefix gets it") << KV58F781 << "m_pllms_lineEdit~3"
                                                         << "m_pllms_lineEdit=/3@black; ms#=1" << none;
    // Emptying the field leaves only the slash, shown red.
    QTest::newRow("MS emptied keeps the prefix alone") << KV58F781 << "m_pllms_lineEdit~"
                                                       << "m_pllms_lineEdit=/@red" << none;
    // /16 is above the MS range, so it is rejected with a box, shown red, and the model keeps 1.
    QTest::newRow("MS above 15") << KV58F781 << "m_pllms_lineEdit:/16"
                                 << "m_pllms_lineEdit=/16@red; ms#=1" << QStringList{"pll_ms input error!"};
    // 30 is below the NS floor of 31, so it is rejected and NS stays 144.
    QTest::newRow("NS below 31") << KV58F781 << "m_pllns_lineEdit:30"
                                 << "m_pllns_lineEdit=*30@red; ns#=144" << QStringList{"pll_ns input error!"};
    // 8 × 500 = 4000 MHz is above 1200, so after the question NS is cut to 1200 / 8 = 150. Then
    // 150 × 8 / 6 = 200 MHz, which leaves the system clock red.
    QTest::newRow("NS 500 within the range, its oscillator adjusted")
        << KV58F781 << "m_pllns_lineEdit:500"
        << "m_pllns_lineEdit=*150@black; ns#=150; sclk=200.000@red" << QStringList{kNsQuestionTo1200MHz};
    // 8 × 160 = 1280 MHz is above 1200, so the question brings NS down to 150.
    QTest::newRow("NS 160 too fast for the oscillator")
        << KV58F781 << "m_pllns_lineEdit:160"
        << "ns#=150; m_pllns_lineEdit=*150" << QStringList{kNsQuestionTo1200MHz};
    // 8 × 50 = 400 MHz is below 500. The smallest NS that reaches 500 is 63, since 8 × 62 = 496,
    // and 8 × 63 = 504 gives 504 / 6 = 84 MHz.
    QTest::newRow("NS 50 too slow for the oscillator")
        << KV58F781 << "m_pllns_lineEdit:50"
        << "ns#=63; sclk=84.000" << QStringList{kNsQuestionTo1200MHz};
    // The PLL's HICK input is 8 MHz, and 8 / 5 = 1.6 is below the 2 MHz floor, so MS drops to 4
    // for 2 MHz. NS then rises to 250 so that 2 × 250 = 500 MHz, and 500 / 6 = 83.333 MHz.
    QTest::newRow("MS 5 on HICK too small a PLL input")
        << KV58F781 << "click pllhick; m_pllms_lineEdit:5"
        << "ms#=4; m_pllms_lineEdit=/4; ns#=250; sclk=83.333@green; pllin#=8.000"
        << QStringList{kMsQuestion, kNsQuestionTo1200MHz};
    // FP index 1 gives 1152 / 2 = 576 MHz. This turns the system clock, APB1 and APB3 (576 / 4 =
    // 144, above 90) red and changes the register value.
    QTest::newRow("FP /2 above 192 MHz")
        << KV58F781 << "m_pllfp_ComboBox:1"
        << "sclk=576.000@red; apb1clk=576.000@red; pll=576.000MHz; "
           "m_toapb3peripheral_lineEdit=144.000@red; m_pllCFG_Value_lineEdit=0x40412401"
        << none;

    // Crystal.
    QTest::newRow("crystal 8.25") << KV58F781 << "hext:8.25"
                                  << "hext#=8.25; sclk=198.000@red; hext=8.25@black" << none;
    // A value just below 4, one just above 25 and a text that is no number each raise the same
    // box, and the crystal stays 8.
    for (const char* crystal : {"3.99", "25.001", "1.2.3"})
        QTest::addRow("crystal %s", crystal)
            << KV58F781 << QString("hext:") + crystal << "hext#=8" << hextError;
    // Crystal-divider index 2 gives 8 / 4 = 2 MHz. With the PLL out of use, its MS field greys and
    // the PLL frequency text is empty.
    QTest::newRow("crystal as system clock through its divider")
        << KV58F781 << "click sclkhext; m_hextdiv_ComboBox:2"
        << "sclk=2.000@green; m_hextdiv_ComboBox.on; m_pllms_lineEdit.off; pll=" << none;

    // USB.
    QTest::newRow("USB on searches 48 MHz also with the system clock from the PLL")
        << KV58F781 << "usb:0"
        << "ns#=96; fp#=4; sclk=192.000; usbclock=48.000 MHz@green; m_pll_fu_ComboBox.on; usbpll.on" << none;
    // FU index 6 is 20, so 768 / 20 = 38.4 MHz is shown red. NS stays 96, because with the system
    // clock from the PLL an FU change does not search again.
    QTest::newRow("FU change with the system clock from the PLL only recalculates")
        << KV58F781 << "usb:0; m_pll_fu_ComboBox:6"
        << "ns#=96; fu#=20; usbclock=38.400 MHz@red" << none;
    // With the system clock on HICK, the FU change does search. FU index 0 is 11, and 8 × 66 = 528
    // MHz gives 528 / 11 = 48 for USB and 528 / 4 = 132 at the PLL output, while the system clock
    // stays at HICK's 8 MHz.
    QTest::newRow("FU change with the system clock from HICK searches 48 MHz")
        << KV58F781 << "click sclkhick; usb:0; m_pll_fu_ComboBox:0"
        << "fu#=11; ns#=66; fp#=4; pll=132.000MHz; usbclock=48.000 MHz@green; sclk=8.000" << none;
    // 4.48 × 150 = 672 MHz; the USB clock that results from this floating-point product must count
    // as 48.000 and stay green.
    QTest::newRow("USB clock a hair above 48 MHz stays green")
        << KV58F781 << "hext:4.48; click sclkhick; usb:0; m_pll_fu_ComboBox:3"
        << "ns#=150; fp#=4; usbclock=48.000 MHz@green" << none;
    // With USB taken from HICK, the FU divider leaves use and the USB clock is HICK's 48 MHz.
    QTest::newRow("USB from HICK") << KV58F781 << "usb:0; click usbhick"
                                   << "usbclock=48.000 MHz@green; m_pll_fu_ComboBox.off; usbclk#=48.000"
                                   << none;
    // A CAN on pllu still needs FU, so FU stays in use although USB no longer takes it.
    QTest::newRow("USB from HICK with a CAN on pllu keeps FU in use")
        << KV58F781 << "usb:0; click usbhick; m_can1switch_ComboBox:1; click m_can1clocksel_pllu_RadioButton"
        << "m_pll_fu_ComboBox.on" << none;

    // Paths in use.
    QTest::newRow("system clock from HICK") << KV58F781 << "click sclkhick"
                                            << "sclk=8.000@green; m_hickdiv_ComboBox.on; "
                                               "m_hicktosclk_div6_RadioButton.on; m_pllms_lineEdit.off; "
                                               "hext.off; pll=; m_pllCFG_Value_lineEdit=; m_pllCFG_Label="
                                            << none;
    // HICK undivided is 48 MHz and its divider at index 2 is /4, so 48 / 4 = 12 MHz and SysTick 12
    // / 8 = 1.5.
    QTest::newRow("HICK undivided and divided by 4")
        << KV58F781 << "click sclkhick; click hicknodiv; m_hickdiv_ComboBox:2"
        << "sclk=12.000@green; systick=1.500" << none;
    // HICK first takes the system clock off the PLL, then CAN1 on pllu puts the PLL back in use,
    // and the PLL moved to HICK leaves the crystal unused. CAN1 gets 8 × 144 / 16 = 72 MHz.
    QTest::newRow("CAN on pllu uses the PLL and its source, not the crystal")
        << KV58F781
        << "click sclkhick; m_can1switch_ComboBox:1; click m_can1clocksel_pllu_RadioButton; click pllhick"
        << "m_pllms_lineEdit.on; m_pll_fu_ComboBox.on; hext.off; m_tocan1_lineEdit=72.000@green; "
           "m_tocan1_lineEdit.on; m_can1clocksel_pllu_RadioButton.on"
        << none;
    // The PLL on HICK still drives the system clock, but CAN2 on the crystal keeps the crystal in
    // use at 8 MHz.
    QTest::newRow("CAN on the crystal uses it while the PLL on HICK drives the system clock")
        << KV58F781 << "click pllhick; m_can2switch_ComboBox:1"
        << "hext.on; hextinuse#=yes; m_tocan2_lineEdit=8.000@green" << none;
    // rtc:1 switches the ERTC on. From LEXT it runs at 32.768 and its divider greys out, unlike
    // the crystal path below.
    QTest::newRow("ERTC from LEXT") << KV58F781 << "rtc:1; click rtclext"
                                    << "m_lext_lineEdit.on; rtcclk=32.768@green; m_rtcdiv_ComboBox.off"
                                    << none;
    // ERTC-divider index 29 is 31, and 8 MHz / 31 = 258.065.
    QTest::newRow("ERTC from the crystal divided")
        << KV58F781 << "rtc:1; click rtchext; m_rtcdiv_ComboBox:29"
        << "rtcclk=258.065@green; m_rtcdiv_ComboBox.on; rtcdiv#=31" << none;
    // With the ERTC off, the divider still takes the new value (5 at index 3), while the ERTC
    // clock stays 0 and grey.
    QTest::newRow("ERTC divider works the ERTC clock out") << KV58F781 << "m_rtcdiv_ComboBox:3"
                                                           << "rtcclk=0@gray; rtcdiv#=5" << none;
    // hext~30 leaves an out-of-range text in the crystal field. Picking the crystal for the ERTC
    // raises the crystal box twice, the ERTC clock is 0 and the model keeps 8.
    QTest::newRow("ERTC from a bad crystal text")
        << KV58F781 << "rtc:1; hext~30; click rtchext"
        << "rtcclk=0; hext#=8" << QStringList{hextError + hextError};
    // Bypassing the crystal greys its OUT pin and keeps IN in use.
    QTest::newRow("crystal bypass greys the OUT pin") << KV58F781 << "m_hextbypass_ComboBox:1"
                                                      << "m_hext_Out.off; m_hext_In.on" << none;

    // Clock output.
    QTest::newRow("clock output LEXT keeps LEXT in use")
        << KV58F781 << "pin:1; click m_clockout_lext_RadioButton"
        << "m_clockout_lext_QLabel=(32.768 kHz); clockoutpin=(32.768 kHz); m_lext_lineEdit.on" << none;
    // LICK is 40 kHz. Index 4 of the first divider is /5 and index 8 of the second is /512, so 40
    // / 5 / 512 = 0.0156, shown as 0.016 kHz.
    QTest::newRow("clock output LICK divided by 5 and 512")
        << KV58F781
        << "pin:1; m_clockoutdiv1_ComboBox:4; m_clockoutdiv2_ComboBox:8; click m_clockout_lick_RadioButton"
        << "m_clockout_lick_QLabel=(40.000 kHz); clockoutpin=(0.016 kHz); clkout#=1; pin#=1" << none;
    // Pin index 5 is stored as 6, while index 1 above is stored as 1, so list positions and stored
    // pin numbers do not run one to one.
    QTest::newRow("clock output HICK from the PLL's HICK input")
        << KV58F781 << "pin:5; click pllhick; click m_clockout_hick_RadioButton"
        << "m_clockout_hick_QLabel=(48.000 MHz); clockoutpin=(48.000 MHz); pin#=6" << none;
    // With the system clock on the crystal, the HICK output is 48 / 6 = 8 MHz.
    QTest::newRow("clock output HICK divided by 6")
        << KV58F781 << "pin:1; click sclkhext; click m_clockout_hick_RadioButton"
        << "m_clockout_hick_QLabel=(8.000 MHz)" << none;
    // The ADC source shows no frequency and is stored as clock output 7.
    QTest::newRow("clock output ADC shows no frequency")
        << KV58F781 << "pin:1; click m_clockout_adc_RadioButton"
        << "m_clockout_adc_QLabel=; clockoutpin=; clkout#=7" << none;
    // FP index 4 gives 1152 / 8 = 144 MHz at the PLL output; the PLL source is stored as clock
    // output 10.
    QTest::newRow("clock output on the PLL")
        << KV58F781 << "pin:2; m_pllfp_ComboBox:4; click m_clockout_pll_RadioButton"
        << "m_clockout_pll_QLabel=(144.000 MHz); clkout#=10" << none;
    // Switching USB off while the output is on USB moves the selection back to sclk, stored as 5,
    // and greys the usb button.
    QTest::newRow("clock output usb moves to sclk when USB goes off")
        << KV58F781 << "usb:0; pin:1; click m_clockout_usbfs_RadioButton; usb:1"
        << "clkout#=5; m_clockout_sclk_RadioButton=checked; m_clockout_usbfs_RadioButton.off" << none;
    // Choosing no pin again empties the shown output frequency and greys the source buttons.
    QTest::newRow("no pin clears the clock-output values")
        << KV58F781 << "pin:1; pin:0"
        << "clockoutpin=; m_clockout_sclk_RadioButton.off" << none;

    // Peripheral clocks.
    QTest::newRow("CAN2 on pclk") << KV58F781
                                  << "apb1:1; m_can2switch_ComboBox:1; click m_can2clocksel_pclk_RadioButton"
                                  << "m_tocan2_lineEdit=96.000@green; m_tocan2_Label=(MHz)" << none;
    // Switched on, CAN3 takes the crystal at 8 MHz, as CAN2 does on the defaults.
    QTest::newRow("CAN3 on the crystal") << KV58F781 << "m_can3switch_ComboBox:1"
                                         << "m_tocan3_lineEdit=8.000@green; m_can3clocksel_Label.on" << none;
    // FP index 2 gives 1152 / 4 = 288 MHz for the system clock. CAN1 stays at 1152 / 16 = 72 MHz
    // yet is coloured red with the system clock.
    QTest::newRow("CAN1 on pllu coloured by the system clock")
        << KV58F781 << "m_can1switch_ComboBox:1; click m_can1clocksel_pllu_RadioButton; m_pllfp_ComboBox:2"
        << "m_tocan1_lineEdit=72.000@red; sclk=288.000@red" << none;
    // Switching CAN1 on and off leaves its 8 MHz text in place, grey and out of use, and a later
    // AHB change does not clear it.
    QTest::newRow("CAN switched off again keeps its text")
        << KV58F781 << "m_can1switch_ComboBox:1; m_can1switch_ComboBox:0; ahb:1"
        << "m_tocan1_lineEdit=8.000@gray; m_tocan1_lineEdit.off" << none;
    // I2SF5 on HICK shows 48 MHz even while the system clock from HICK is 8 MHz.
    QTest::newRow("I2SF5 on HICK is 48 MHz whatever HICK feeds")
        << KV58F781 << "click sclkhick; m_i2sf5switch_ComboBox:1; click m_i2sf5clocksel_hick_RadioButton"
        << "m_toi2sf5_lineEdit=48.000@green; sclk=8.000" << none;
    QTest::newRow("I2SF5 external") << KV58F781
                                    << "m_i2sf5switch_ComboBox:1; click m_i2sf5clocksel_external_RadioButton"
                                    << "m_toi2sf5_lineEdit=Actual value@green; m_toi2sf5_Label=" << none;
    // I2SF5 follows the PLL at 1152 / 2 = 576 MHz, shown red, and keeps the PLL in use while the
    // system clock is on HICK.
    QTest::newRow("I2SF5 on pllp uses the PLL")
        << KV58F781 << "click sclkhick; m_i2sf5switch_ComboBox:1; m_pllfp_ComboBox:1"
        << "m_toi2sf5_lineEdit=576.000@red; m_pllms_lineEdit.on; pll=576.000MHz" << none;

    // Bus dividers.
    QTest::newRow("APB3 /2 above 90 MHz") << KV58F781 << "m_apb3div_ComboBox:1"
                                          << "m_toapb3peripheral_lineEdit=96.000@red" << none;
    // 180 / 2 = 90 MHz sits exactly at the APB3 limit and stays green.
    QTest::newRow("APB3 of exactly 90 MHz") << KV58F781 << "sclk:180; m_apb3div_ComboBox:1"
                                            << "m_toapb3peripheral_lineEdit=90.000@green" << none;
    // 8.000008 × 135 / 6 = 180.00018 MHz, so APB3 is 90.00009: shown as 90.000 but red, while the
    // system clock stays green.
    QTest::newRow("APB3 a hair above 90 MHz")
        << KV58F782 << "hext:8.000008; m_pllns_lineEdit:135; m_apb3div_ComboBox:1"
        << "sclk=180.000@green; m_toapb3peripheral_lineEdit=90.000@red" << none;
    // APB1 index 4 gives 192 / 16 = 12 MHz, and a divided APB1 doubles its timers to 24.
    QTest::newRow("APB1 /16 and its timers") << KV58F781 << "apb1:4"
                                             << "apb1clk=12.000; apb1mul=* 2; apb1tmr=24.000" << none;
    // AHB index 5 gives 192 / 64 = 3 MHz for SDIO, 3 / 8 = 0.375 for SysTick and 3 / 4 = 0.75 for
    // APB3.
    QTest::newRow("AHB /64") << KV58F781 << "ahb:5"
                             << "sdio=3.000; systick=0.375; m_toapb3peripheral_lineEdit=0.750" << none;
}

void TestF78xBehaviour::edits()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, checks);
    QFETCH(QStringList, messages);
    // One call builds the page for the row's series, runs its steps and compares both the checks
    // and the box texts.
    PageScript::VerifyEdit(series, steps, checks, messages);
}

void TestF78xBehaviour::registerValue_data()
{
    QTest::addColumn<int>("ns");
    QTest::addColumn<int>("fp");
    QTest::addColumn<int>("fu");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("usbSwitch");
    QTest::addColumn<int>("usbSource");
    QTest::addColumn<QString>("expected");
    // Each row sets NS, FP, FU, the PLL reference and the two USB settings on a bare model. The
    // USB-from-HICK row expects the defaults' value, so switching USB on changes the register only
    // when HICK does not feed it.
    QTest::newRow("defaults") << 144 << 6 << 16 << int(PLLRC_HEXT) << int(TO_USB_SWITCH_DISABLE)
                              << int(HICK_TO_USB_DISABLE) << "0x40432401";
    QTest::newRow("USB from the PLL") << 144 << 6 << 16 << int(PLLRC_HEXT) << int(TO_USB_SWITCH_ENABLE)
                                      << int(HICK_TO_USB_DISABLE) << "0x60432401";
    QTest::newRow("USB from HICK") << 144 << 6 << 16 << int(PLLRC_HEXT) << int(TO_USB_SWITCH_ENABLE)
                                   << int(HICK_TO_USB_ENABLE) << "0x40432401";
    QTest::newRow("PLL on HICK") << 144 << 6 << 16 << int(PLLRC_HICK) << int(TO_USB_SWITCH_DISABLE)
                                 << int(HICK_TO_USB_DISABLE) << "0x00432401";
    QTest::newRow("lower-case hexadecimal")
        << 250 << 30 << 12 << int(PLLRC_HEXT) << int(TO_USB_SWITCH_DISABLE) << int(HICK_TO_USB_DISABLE)
        << "0x402f3e81";
    QTest::newRow("FP 1, FU 20") << 31 << 1 << 20 << int(PLLRC_HEXT) << int(TO_USB_SWITCH_DISABLE)
                                 << int(HICK_TO_USB_DISABLE) << "0x406007c1";
    // FP 3 and FU 15 are not in the page's lists, yet the model still gives a register value,
    // which this row fixes.
    QTest::newRow("FP and FU outside their lists")
        << 31 << 3 << 15 << int(PLLRC_HEXT) << int(TO_USB_SWITCH_DISABLE) << int(HICK_TO_USB_DISABLE)
        << "0x400007c1";
}

// The register value of the page for a model's settings (MS 1 throughout).
void TestF78xBehaviour::registerValue()
{
    QFETCH(int, ns);
    QFETCH(int, fp);
    QFETCH(int, fu);
    QFETCH(int, reference);
    QFETCH(int, usbSwitch);
    QFETCH(int, usbSource);
    QFETCH(QString, expected);
    // A bare model with no page, so the value depends only on the setters that follow.
    KV58ConfigCLK model(KV58F781);
    model.Set_PLL_MS(1);
    model.Set_PLL_NS(ns);
    model.Set_PLL_FP(fp);
    model.Set_PLL_FU(fu);
    model.Set_PLLRC(reference);
    model.Set_TO_USB_Switch(usbSwitch);
    model.Set_HICK_TO_USB(usbSource);
    // arg with width 8, base 16 and fill '0' pads to eight digits and writes letters in lower
    // case, which the 0x402f3e81 row relies on.
    QCOMPARE(QString("0x%1").arg(model.Get_CRM_PLLCFG_Value(), 8, 16, QChar('0')), expected);
}

void TestF78xBehaviour::resetGivesTheNewDesign_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("rtcClock");
    QTest::newRow("781 USB, clock output and a CAN")
        << KV58F781
        << "usb:0; pin:3; click m_clockout_pll_RadioButton; m_can2switch_ComboBox:1; m_apb3div_ComboBox:0"
        << "40";
    QTest::newRow("782 from the crystal with the ERTC")
        << KV58F782 << "hext:12; click sclkhext; rtc:1; click rtchext; m_hextdiv_ComboBox:3"
        << "0";
    QTest::newRow("783 HICK and I2SF5")
        << KV58F783
        << "click sclkhick; click hicknodiv; m_i2sf5switch_ComboBox:1; m_pllfp_ComboBox:9; sclk:96"
        << "40";
    QTest::newRow("783 crystal applied") << KV58F783 << "hext:10; click sclkhick"
                                         << "0";
}

// A reset ends at the new design.
void TestF78xBehaviour::resetGivesTheNewDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, rtcClock);
    // VerifyReset takes the row's series and steps and the ERTC clock text expected once the reset
    // is done.
    PageScript::VerifyReset(series, steps, rtcClock);
}

void TestF78xBehaviour::peripheralListSpacing_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QList<int>>("spacings");
    // The first list is spaced 3 on KV58F781 and 2 on KV58F783; the other three lists match.
    QTest::newRow("KV58F781") << KV58F781 << QList<int>{3, 4, 4, 2};
    QTest::newRow("KV58F783") << KV58F783 << QList<int>{2, 4, 4, 2};
}

// The four lists of peripherals: their names' spacing, and one open at a time.
void TestF78xBehaviour::peripheralListSpacing()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QList<int>, spacings);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    const PageWidgets& w = probed.w;
    // All four lists start hidden, and each holds a group box whose layout spacing the row fixes.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(w.lists[i]->isHidden());
        QCOMPARE(w.lists[i]->findChild<QGroupBox*>()->layout()->spacing(), spacings.at(i));
    }
    // The first list names 15 peripherals on both series' pages.
    QCOMPARE(w.lists[0]->findChildren<QLabel*>().size(), 15);
    // Opening list 3 after list 0 closes list 0, so at most one list is open at a time.
    w.listButtons[0]->click();
    w.listButtons[3]->click();
    QVERIFY(w.lists[0]->isHidden());
    QVERIFY(!w.lists[3]->isHidden());
    // A left press on the page itself closes the list that is open.
    QTest::mousePress(probed.page, Qt::LeftButton);
    QVERIFY(w.lists[3]->isHidden());
}

QTEST_MAIN(TestF78xBehaviour)
#include "test_f78x_behaviour.moc"
