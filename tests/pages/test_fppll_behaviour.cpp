// What the pages of the flexible PLL with the FP and FU dividers (KV58F716,
// KV58F718, KV58F803) show after a user's edits: the defaults, the searches
// for a wanted system clock and for 48 MHz USB, the entry checks and their
// questions, the greying of the paths not in use, the register value, the
// clock output, the I2SF5 clock, the ERTC clock and the PHY clock.
#include "PageScript.h"
#include "PageTexts.h"

#include <QTest>

// Checks the pages through data-driven QtTest functions: each *_data function fills a table of
// rows, and QtTest runs the test of the same name once per row, with QFETCH giving it that row's
// values. A test builds a page for one series with MakePage and plays a semicolon-separated step
// script on it with PageScript::Run. It then passes a semicolon-separated check script to
// PageScript::Failures, which returns the mismatches, so an empty list passes. The dialog
// recorders are made before the page, and their messages are compared once the steps have run. The
// macro registers KV58MCUSERIALS with Qt's meta-type system, which addColumn and QFETCH need in
// order to hold a series in a row.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

class TestFpPllBehaviour : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once, before the first test function, so the page set-up is shared
    // by every row of every test below.
    void initTestCase() { PageScript::InitPageTests(); }

    // Each *_data slot only builds rows; QtTest runs the matching slot without the suffix once per
    // row, so a new case needs a row and not a new slot.
    void defaults_data();
    void defaults();
    void edits_data();
    void edits();
    void questionsAnsweredNo();
    void resetGivesTheNewDesign_data();
    void resetGivesTheNewDesign();
};

void TestFpPllBehaviour::defaults_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("checks");
    // Expected state shared by all three series with no edits made. The clocks agree with the
    // divider defaults: 216 / 8 gives a SysTick of 27, APB1 at /2 gives 108, and its timer clock
    // is multiplied back by 2 to 216. FU is /18 but greyed while USB is off, and the ERTC shows 40
    // in grey while it is disabled.
    const QString common =
        "m_pllms_lineEdit=/1; m_pllfp_ComboBox=  /4; fp#=4; fu#=18; m_pll_fu_ComboBox=  /18; "
        "sclk=216.000@green; i2s=216.000@green; systick=27.000@green; dma=216.000@green; "
        "m_toxmc_lineEdit=216.000@green; m_togpio_lineEdit=216.000@green; apb1=  /2; apb1clk=108.000@green; "
        "apb1tmr=216.000@green; apb2=  /1; apb2clk=216.000@green; apb2tmr=216.000@green; apb1mul=* 2; "
        "apb2mul=* 1; m_tosystick_div=/ 8; usb=disable; rtc=disable; rtcclk=40@gray; pin=none; "
        "m_pllclk_Label=216.000MHz; m_pllCFG_Label=CRM_PLLCFG: ; m_toi2sf5_lineEdit=0@gray; "
        "m_i2sf5switch_ComboBox=disable; sclkpll=checked; pllhext=checked; hickdiv6=checked; usbpll=checked; "
        "m_clockout_sclk_RadioButton=checked; m_i2sf5clocksel_pclk_RadioButton=checked; clkout#=5; "
        "hext.on; pllhext.on; m_pllms_lineEdit.on; m_pllns_lineEdit.on; m_pllfp_ComboBox.on; "
        "m_pllCFG_Value_lineEdit.on; m_hick_lineEdit.on; sclk.on; "
        "m_hextdiv_ComboBox.off; m_hickdiv_ComboBox.off; hickdiv6.off; m_pll_fu_ComboBox.off; usbpll.off; "
        "m_lext_lineEdit.off; rtclick.off; m_rtcdiv_ComboBox.off; rtcclk.off; "
        "m_clockout_sclk_RadioButton.off; m_clockoutdiv1_ComboBox.off; m_i2sf5clocksel_pclk_RadioButton.off; "
        "m_toi2sf5_lineEdit.off";
    // An 8 MHz crystal with MS /1, NS *108 and FP /4 gives 8 × 108 / 4 = 216 MHz, the system clock
    // in common. KV58F716 and KV58F803 share these values.
    const QString crystal8 = "; hext=8@black; hext#=8; m_pllns_lineEdit=*108; ns#=108; "
                             "m_pllCFG_Value_lineEdit=0x40521b01";
    QTest::newRow("KV58F716") << KV58F716 << common + crystal8;
    // KV58F718 starts from a 12 MHz crystal, so NS drops to 72 to keep 12 × 72 / 4 = 216 MHz. Only
    // this series has the PHY clock entry, which shows the crystal's 12.000.
    QTest::newRow("KV58F718") << KV58F718
                              << common + "; hext=12@black; hext#=12; m_pllns_lineEdit=*72; ns#=72; "
                                          "m_pllCFG_Value_lineEdit=0x40521201; "
                                          "m_tousbhsphy_lineEdit=12.000@green";
    QTest::newRow("KV58F803") << KV58F803 << common + crystal8;
}

void TestFpPllBehaviour::defaults()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, checks);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    const QStringList failures = PageScript::Failures(probed.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY(probed.w.usbClock->isHidden());
    // The PHY line edit must exist on KV58F718 and be absent on the other two series, so the
    // lookup is compared with the series test rather than merely checked.
    QCOMPARE(probed.page->findChild<QLineEdit*>("m_tousbhsphy_lineEdit") != nullptr, series == KV58F718);
    // Building a page with its defaults must raise no message box at all.
    QVERIFY(dialogs.messages.isEmpty());
}

void TestFpPllBehaviour::edits_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("messages");

    // Expected message lists; their order and count must match what the page raised, since
    // QStringList equality compares element by element.
    const QStringList none;
    const QStringList sclkError = {"sclk input error!"};
    const QStringList hextError = {"hext input error!"};

    // With the 8 MHz crystal, MS /1 and FP /4 kept, the search finds 8 × 100 / 4 = 200 MHz, and
    // APB1 at /2 shows 100.
    QTest::newRow("wanted 200 MHz") << KV58F716 << "sclk:200"
                                    << "sclk=200.000@green; m_pllns_lineEdit=*100; ns#=100; fp#=4; "
                                       "m_pllclk_Label=200.000MHz; apb1clk=100.000@green"
                                    << none;
    // Going to 100 first and then to 216 must land back on the default NS of 108, so the search
    // does not depend on the previous wanted value.
    QTest::newRow("wanted 216 MHz") << KV58F716 << "sclk:100; sclk:216"
                                    << "sclk=216.000@green; ns#=108; fp#=4" << none;
    // 216.001 is shown red and refused, and the last accepted clock of 216 with NS 108 stays in
    // place.
    QTest::newRow("wanted clock above 216 MHz") << KV58F716 << "sclk:216.001"
                                                << "sclk=216.001@red; sysclk#=216.000; ns#=108" << sclkError;
    QTest::newRow("wanted clock '.' is no number") << KV58F716 << "sclk:."
                                                   << "sysclk#=216.000; ns#=108" << sclkError;
    QTest::newRow("wanted clock '1.2.3' is no number") << KV58F803 << "sclk:1.2.3"
                                                       << "sysclk#=216.000; ns#=108" << sclkError;
    // A wanted 2 MHz is still searched rather than refused: 8 / 2 × 125 / 30 = 16.667 MHz is what
    // the expected row accepts.
    QTest::newRow("wanted clock below 4 MHz is searched")
        << KV58F716 << "sclk:2"
        << "sclk=16.667@green; ms#=2; ns#=125; fp#=30" << none;
    // Each step raises its own question, in the order listed. The expected result agrees with
    // 19.44 / 9 × 400 / 4 = 216 MHz, which appears only once the shown values are rounded to three
    // places.
    QTest::newRow("216 MHz from 19.44 MHz after rounding")
        << KV58F716 << "hext:19.44; m_pllms_lineEdit:/9; m_pllns_lineEdit:*400"
        << "ms#=9; ns#=400; fp#=4; sclk=216.000@green; i2s=216.000@green; apb2clk=216.000@green"
        << QStringList{kMsQuestion, kNsQuestionTo1000MHz, kNsQuestionTo1000MHz};
    // FP index 13 is /26, which leaves the PLL clock at 8 × 108 / 26 = 33.231 MHz, while USB keeps
    // 8 × 108 / 18 = 48 MHz through FU.
    QTest::newRow("USB of 48 MHz after rounding with FP /26")
        << KV58F716 << "usb:0; m_pllfp_ComboBox:13"
        << "fp#=26; usbclock=48.000 MHz@green; usbclk#=48.000; m_pllclk_Label=33.231MHz" << none;
    // After the '~' step the crystal text 30 is refused (red, error message) and the held crystal
    // stays 8. The FP choice made afterwards is still stored as /2.
    QTest::newRow("FP stored though the crystal entry refuses the recalculation")
        << KV58F716 << "hext~30; m_pllfp_ComboBox:1"
        << "m_pllfp_ComboBox=  /2; fp#=2; hext#=8; hext=30@red" << hextError;
    QTest::newRow("FU stored though the crystal entry refuses the search")
        << KV58F716 << "click sclkhick; usb:0; hext~3; m_pll_fu_ComboBox:4"
        << "fu#=16; ns#=108; hext#=8" << hextError;
    // MS 16 is refused with its own error text; the model keeps MS 1 and the entry keeps the
    // refused text in red.
    QTest::newRow("MS out of range") << KV58F716 << "m_pllms_lineEdit:/16"
                                     << "ms#=1; m_pllms_lineEdit=/16@red"
                                     << QStringList{"pll_ms input error!"};
    // The typed 30 has no '*' yet is shown as *30; it is refused and NS stays 108.
    QTest::newRow("NS out of range") << KV58F716 << "m_pllns_lineEdit:30"
                                     << "ns#=108; m_pllns_lineEdit=*30@red"
                                     << QStringList{"pll_ns input error!"};
    // MS /5 is corrected to /4 after the MS question, and NS then becomes 250, so 8 / 4 × 250 / 4
    // = 125 MHz.
    QTest::newRow("MS refused by the PLL input range, corrected")
        << KV58F716 << "m_pllms_lineEdit:/5"
        << "ms#=4; m_pllms_lineEdit=/4@black; ns#=250; m_pllns_lineEdit=*250; sclk=125.000@green"
        << QStringList{kMsQuestion, kNsQuestionTo1000MHz};
    // NS 200 would give 8 × 200 = 1600 MHz before FP; after the question it becomes 125, that is 8
    // × 125 = 1000 MHz. The 250 MHz system clock that results is shown red but kept.
    QTest::newRow("NS above the oscillator range, corrected")
        << KV58F716 << "m_pllns_lineEdit:*200"
        << "ns#=125; m_pllns_lineEdit=*125; sclk=250.000@red; m_pllclk_Label=250.000MHz"
        << QStringList{kNsQuestionTo1000MHz};
    // NS 50 is raised to 63 after the question, giving 8 × 63 / 4 = 126 MHz.
    QTest::newRow("NS below the oscillator range, corrected")
        << KV58F716 << "m_pllns_lineEdit:*50"
        << "ns#=63; sclk=126.000@green" << QStringList{kNsQuestionTo1000MHz};
    // With the crystal feeding the system clock directly, the PLL entries grey out and its clock
    // and register fields become empty. Divider index 1 gives 8 MHz / 2 = 4 MHz.
    QTest::newRow("system clock from the crystal through its divider")
        << KV58F716 << "click sclkhext; m_hextdiv_ComboBox:1"
        << "sclk=4.000@green; m_hextdiv_ComboBox.on; m_pllms_lineEdit.off; pllhext.off; "
           "m_pllclk_Label=; m_pllCFG_Value_lineEdit=; sclk.off"
        << none;
    QTest::newRow("system clock from HICK undivided through its divider")
        << KV58F716 << "click sclkhick; click hicknodiv; m_hickdiv_ComboBox:1"
        << "sclk=24.000@green; m_hickdiv_ComboBox.on; hickdiv6.on; hext.off; m_pllfp_ComboBox.off" << none;
    // Choosing HICK alone gives 8 MHz, the value the divide-by-6 choice shows.
    QTest::newRow("system clock from HICK divided by 6") << KV58F716 << "click sclkhick"
                                                         << "sclk=8.000@green; sysclk#=8.000" << none;
    QTest::newRow("back to the PLL searches the clock it gives")
        << KV58F716 << "click sclkhick; click sclkpll"
        << "sclk=216.000@green; ms#=1; ns#=108; fp#=4; sclk.on" << none;
    // Turning USB on while the PLL drives the system clock keeps NS 108 and enables FU; only the
    // register value changes.
    QTest::newRow("USB on from the PLL keeps the system clock") << KV58F716 << "usb:0"
                                                                << "usbclock=48.000 MHz@green; ns#=108; "
                                                                   "m_pllCFG_Value_lineEdit=0x60521b01; "
                                                                   "m_pll_fu_ComboBox.on"
                                                                << none;
    // With the system clock on HICK, turning USB on searches the PLL for 48 MHz: the earlier NS of
    // 100 is replaced by 108, since 8 × 108 / 18 = 48.
    QTest::newRow("USB on with the system clock from HICK searches 48 MHz")
        << KV58F716 << "m_pllns_lineEdit:*100; click sclkhick; usb:0"
        << "ns#=108; fp#=4; usbclock=48.000 MHz@green; sclk=8.000; m_pllclk_Label=216.000MHz" << none;
    // With FU /16 the search picks NS 96: 8 × 96 / 16 = 48 MHz for USB, and 8 × 96 / 4 = 192 MHz
    // on the PLL output.
    QTest::newRow("FU /16 while the PLL serves USB only")
        << KV58F716 << "click sclkhick; usb:0; m_pll_fu_ComboBox:4"
        << "fu#=16; ns#=96; fp#=4; usbclock=48.000 MHz@green; m_pllclk_Label=192.000MHz; "
           "m_pllCFG_Value_lineEdit=0x60421801"
        << none;
    // When the PLL also drives the system clock, FU /12 is not searched; USB is only recalculated
    // to 8 × 108 / 12 = 72 MHz and shown red.
    QTest::newRow("FU with the system clock from the PLL is only recalculated")
        << KV58F716 << "usb:0; m_pll_fu_ComboBox:2"
        << "fu#=12; ns#=108; usbclock=72.000 MHz@red" << none;
    QTest::newRow("USB from HICK") << KV58F716 << "usb:0; click usbhick"
                                   << "usbclock=48.000 MHz@green; m_pll_fu_ComboBox.off; usbhick.on; "
                                      "m_pllCFG_Value_lineEdit=0x40521b01"
                                   << none;
    QTest::newRow("register with the PLL on HICK")
        << KV58F716 << "click pllhick"
        << "m_pllCFG_Value_lineEdit=0x00521b01; pllin#=8.000" << none;
    // Turning USB off must move the clock output off usbfs, since that source no longer exists,
    // back to sclk.
    QTest::newRow("USB off moves the clock output from usbfs to sclk")
        << KV58F716 << "usb:0; pin:1; click m_clockout_usbfs_RadioButton; usb:1"
        << "clkout#=5; m_clockout_sclk_RadioButton=checked; m_clockout_usbfs_RadioButton.off" << none;
    // Choosing no pin keeps the usbfs choice checked but greyed.
    QTest::newRow("clock output usbfs greyed with its choice while no pin is chosen")
        << KV58F716 << "usb:0; pin:1; click m_clockout_usbfs_RadioButton; pin:0"
        << "clkout#=11; m_clockout_usbfs_RadioButton=checked; m_clockout_usbfs_RadioButton.off" << none;
    // LEXT 32.768 kHz through divider indices 3 and 1, that is /4 and /2, gives 32.768 / 8 = 4.096
    // kHz on the pin.
    QTest::newRow("clock output lext /4 /2")
        << KV58F716
        << "pin:1; click m_clockout_lext_RadioButton; m_clockoutdiv1_ComboBox:3; "
           "m_clockoutdiv2_ComboBox:1"
        << "m_clockout_lext_QLabel=(32.768 kHz); clockoutpin=(4.096 kHz)@green; clkout#=2; m_lext_lineEdit.on"
        << none;
    QTest::newRow("clock output lext greys LEXT again without its pin")
        << KV58F716 << "pin:1; click m_clockout_lext_RadioButton; pin:0"
        << "m_lext_lineEdit.off" << none;
    // LICK 40 kHz through /5 and /512 gives 40 / 2560 = 0.015625, shown as 0.016 kHz.
    QTest::newRow("clock output lick /5 /512")
        << KV58F716
        << "pin:3; click m_clockout_lick_RadioButton; m_clockoutdiv1_ComboBox:4; "
           "m_clockoutdiv2_ComboBox:8"
        << "m_clockout_lick_QLabel=(40.000 kHz); clockoutpin=(0.016 kHz)" << none;
    QTest::newRow("clock output hick from the PLL fed by HICK")
        << KV58F716 << "click pllhick; pin:2; click m_clockout_hick_RadioButton"
        << "m_clockout_hick_QLabel=(48.000 MHz); clockoutpin=(48.000 MHz)" << none;
    QTest::newRow("clock output hick divided by 6")
        << KV58F716 << "click sclkhext; pin:2; click m_clockout_hick_RadioButton"
        << "m_clockout_hick_QLabel=(8.000 MHz)" << none;
    QTest::newRow("clock output adc shows no frequency")
        << KV58F716 << "pin:4; click m_clockout_adc_RadioButton"
        << "m_clockout_adc_QLabel=; clockoutpin=; clkout#=7" << none;
    // A clock output from the PLL keeps the PLL entries enabled even after the system clock leaves
    // the PLL.
    QTest::newRow("clock output from the PLL keeps it in use")
        << KV58F716 << "pin:1; click m_clockout_pll_RadioButton; click sclkhick"
        << "m_clockout_pll_QLabel=(216.000 MHz); m_pllms_lineEdit.on; sclk=8.000" << none;
    QTest::newRow("clock output from the crystal keeps it in use")
        << KV58F716 << "click sclkhick; pin:1; click m_clockout_hext_RadioButton; hext:12"
        << "m_clockout_hext_QLabel=(12.000 MHz); hext.on; m_pllms_lineEdit.off" << none;
    QTest::newRow("I2SF5 from pllp") << KV58F716 << "m_i2sf5switch_ComboBox:1"
                                     << "m_toi2sf5_lineEdit=216.000@green; m_toi2sf5_Label=(MHz); "
                                        "m_i2sf5clocksel_pclk_RadioButton.on"
                                     << none;
    // NS 120 gives 8 × 120 / 4 = 240 MHz on the PLL output, which I2SF5 shows red.
    QTest::newRow("I2SF5 from pllp above 216 MHz")
        << KV58F716 << "m_i2sf5switch_ComboBox:1; m_pllns_lineEdit:*120"
        << "m_toi2sf5_lineEdit=240.000@red" << none;
    QTest::newRow("I2SF5 from pllp keeps the PLL in use")
        << KV58F716 << "m_i2sf5switch_ComboBox:1; click sclkhick"
        << "m_pllms_lineEdit.on; hext.on; m_toi2sf5_lineEdit=216.000@green" << none;
    QTest::newRow("I2SF5 off again keeps its text")
        << KV58F716 << "m_i2sf5switch_ComboBox:1; m_i2sf5switch_ComboBox:0"
        << "m_toi2sf5_lineEdit=216.000@gray; m_toi2sf5_lineEdit.off; m_toi2sf5_Label=(MHz)" << none;
    // Another edit (ahb:1) afterwards must not overwrite the external note shown for I2SF5.
    QTest::newRow("I2SF5 off again keeps the external note")
        << KV58F716
        << "m_i2sf5switch_ComboBox:1; click m_i2sf5clocksel_external_RadioButton; m_i2sf5switch_ComboBox:0; "
           "ahb:1"
        << "m_toi2sf5_lineEdit=Actual value@gray; m_toi2sf5_Label=" << none;
    QTest::newRow("I2SF5 from HICK divided by 6")
        << KV58F716 << "m_i2sf5switch_ComboBox:1; click m_i2sf5clocksel_hick_RadioButton"
        << "m_toi2sf5_lineEdit=8.000@green; m_pllms_lineEdit.on" << none;
    QTest::newRow("I2SF5 from the system clock")
        << KV58F716 << "m_i2sf5switch_ComboBox:1; click m_i2sf5clocksel_sclk_RadioButton; click sclkhick"
        << "m_toi2sf5_lineEdit=8.000@green; m_pllms_lineEdit.off" << none;
    QTest::newRow("I2SF5 from the external input")
        << KV58F716 << "m_i2sf5switch_ComboBox:1; click m_i2sf5clocksel_external_RadioButton"
        << "m_toi2sf5_lineEdit=Actual value@green; m_toi2sf5_Label=" << none;
    QTest::newRow("ERTC from LICK") << KV58F716 << "rtc:1"
                                    << "rtcclk=40@green; rtclick.on; m_lext_lineEdit.off" << none;
    QTest::newRow("ERTC from LEXT") << KV58F716 << "rtc:1; click rtclext"
                                    << "rtcclk=32.768@green; m_lext_lineEdit.on" << none;
    // A 25 MHz crystal through divider index 29, that is /31, gives 25000 / 31 = 806.452 kHz.
    QTest::newRow("ERTC from the crystal divided by 31")
        << KV58F716 << "click sclkhext; hext:25; rtc:1; click rtchext; m_rtcdiv_ComboBox:29"
        << "rtcclk=806.452@green; m_rtcdiv_ComboBox.on; m_hextdiv_ComboBox.on" << none;
    // A 12 MHz crystal divided by 2 shows 6000.000, the clock in kHz.
    QTest::newRow("ERTC from a 12 MHz crystal divided by 2") << KV58F718 << "rtc:1; click rtchext"
                                                             << "rtcclk=6000.000" << none;
    QTest::newRow("applied crystal works the ERTC clock out") << KV58F718 << "hext:12"
                                                              << "rtcclk=0@gray" << none;
    // The ERTC uses the crystal the model still holds, 8 MHz / 2 = 4000 kHz, and not the refused
    // text of 30.
    QTest::newRow("ERTC from the crystal the model holds after a bad text")
        << KV58F716 << "rtc:1; hext~30; click rtchext"
        << "rtcclk=4000.000; hext#=8" << hextError;
    // The FP change applies the typed 12 MHz crystal: FP index 3 is /6, and 12 × 83 / 6 = 166 MHz,
    // with 12000 / 2 = 6000 kHz on the ERTC.
    QTest::newRow("ERTC follows a typed crystal another edit applied")
        << KV58F716 << "rtc:1; click rtchext; hext~12; m_pllfp_ComboBox:3"
        << "hext#=12; rtcclk=6000.000; ns#=83; sclk=166.000" << QStringList{kNsQuestionTo1000MHz};
    // With AHB at index 1, 216 / 2 = 108 MHz is within 120 MHz, so APB1 /1 gives 108 and the timer
    // multiplier becomes *1.
    QTest::newRow("APB1 divider of 1 with the AHB clock within 120 MHz")
        << KV58F716 << "ahb:1; apb1:0"
        << "apb1=  /1; apb1clk=108.000@green; apb1mul=* 1; apb1tmr=108.000" << none;
    // Putting AHB back at 216 MHz forces APB1 back to /2, still giving 108 MHz.
    QTest::newRow("APB1 divider raised again above 120 MHz") << KV58F716 << "ahb:1; apb1:0; ahb:0"
                                                             << "apb1=  /2; apb1clk=108.000@green" << none;
    // On KV58F718 a 12.5 MHz crystal shows the PHY clock red, and the PLL gives 12.5 × 72 / 4 =
    // 225 MHz, also red.
    QTest::newRow("PHY clock of a 12.5 MHz crystal")
        << KV58F718 << "hext:12.5"
        << "m_tousbhsphy_lineEdit=12.500@red; sclk=225.000@red" << none;
    QTest::newRow("PHY clock of an 8 MHz crystal, PLL on HICK")
        << KV58F718 << "click pllhick; click sclkhext; hext:8"
        << "m_tousbhsphy_lineEdit=8.000@red; sclk=8.000" << none;
    QTest::newRow("bypass greys the OUT pin") << KV58F716 << "hextbypass:1"
                                              << "m_hext_Out.off; m_hext_In.on" << none;
    // A 4 MHz crystal is accepted, and the PLL check raises NS to 125: 4 × 125 / 4 = 125 MHz.
    QTest::newRow("crystal of 4 MHz searched by the PLL entries' check")
        << KV58F716 << "hext:4"
        << "hext=4@black; hext#=4; ns#=125; sclk=125.000" << QStringList{kNsQuestionTo1000MHz};
    // 25.001 MHz is refused, and the model keeps the 8 MHz crystal.
    QTest::newRow("crystal just above 25 MHz") << KV58F716 << "hext:25.001"
                                               << "hext=25.001@red; hext#=8" << hextError;
}

void TestFpPllBehaviour::edits()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, checks);
    QFETCH(QStringList, messages);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    // If a step fails inside Run, the checks that follow would only repeat that failure, so the
    // row stops here.
    if (QTest::currentTestFailed())
        return;
    const QStringList failures = PageScript::Failures(probed.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QCOMPARE(dialogs.MessageTexts(), messages);
    // After the listed checks, every shown value must also agree with what the model holds.
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

// A correction declined keeps the model's MS and NS and the results shown.
void TestFpPllBehaviour::questionsAnsweredNo()
{
    // ScriptedDialogs answers message boxes from its queue, so the Cancel is queued before the
    // edit that raises the question.
    ScriptedDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F716);
    dialogs.messageAnswers.enqueue(QMessageBox::Cancel);
    // NS *200 raises the NS question; answering Cancel must leave NS at 108 and the system clock
    // at 216, with the typed text kept in black.
    PageScript::Run(probed.w, "m_pllns_lineEdit:*200");
    const QStringList failures =
        PageScript::Failures(probed.w, "ns#=108; m_pllns_lineEdit=*200@black; sclk=216.000");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QCOMPARE(dialogs.messages.size(), 1);
    const MessageBoxRequest& question = dialogs.messages.first();
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.title, QString("Warning"));
    // The extra parentheses stop the preprocessor from splitting the braced list at its comma into
    // separate macro arguments.
    QCOMPARE(ScriptedDialogs::buttonCaptions(question), (QStringList{"Yes", "Cancel"}));
}

void TestFpPllBehaviour::resetGivesTheNewDesign_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("rtcClock");
    // Each row plays a sequence of edits and gives the ERTC clock text that VerifyReset checks for
    // that row, "40" or "0".
    QTest::newRow("716 from HICK with USB on and a clock output")
        << KV58F716 << "click sclkhick; usb:0; m_pll_fu_ComboBox:4; pin:1; click m_clockout_pll_RadioButton"
        << "40";
    QTest::newRow("718 from the crystal with the ERTC and I2SF5")
        << KV58F718 << "hext:8; click sclkhext; rtc:1; click rtchext; m_i2sf5switch_ComboBox:1"
        << "0";
    QTest::newRow("803 wanted clock, USB from HICK, dividers")
        << KV58F803 << "sclk:120; usb:0; click usbhick; ahb:2; m_pllfp_ComboBox:1"
        << "40";
    QTest::newRow("803 ERTC divider") << KV58F803 << "m_rtcdiv_ComboBox:4"
                                      << "0";
}

// A reset ends at the new design.
void TestFpPllBehaviour::resetGivesTheNewDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, rtcClock);
    // VerifyReset builds the page, plays the steps and checks the state after the reset; this slot
    // only passes the row on.
    PageScript::VerifyReset(series, steps, rtcClock);
}

// QTEST_MAIN provides main, creates the application object the widgets need, and runs every
// private slot of the class.
QTEST_MAIN(TestFpPllBehaviour)
#include "test_fppll_behaviour.moc"
