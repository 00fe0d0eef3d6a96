// What the pages with a flexible PLL and two clock outputs show after a user's
// edits: the defaults, the PLL entries with their checks and questions, the
// searches for a wanted system clock and for 48 MHz USB, the greying of the
// paths not in use, both clock outputs, the ERTC clock and the usage notes.
#include "PageScript.h"
#include "PageTexts.h"

#include <QTest>

// Lets QTest data columns carry KV58MCUSERIALS in this separate test program.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

class TestTwoClockOutBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PageScript::InitPageTests(); }

    void defaults_data();
    void defaults();
    void edits_data();
    void edits();
    void resetGivesTheNewDesign_data();
    void resetGivesTheNewDesign();
    void peripheralLists_data();
    void peripheralLists();
};

void TestTwoClockOutBehaviour::defaults_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("checks");
    // The default design runs the PLL from the 8 MHz crystal: 8 / 1 × 144 / 4 = 288 MHz, which is
    // also the system clock. APB1 and APB2 at /2 give 144, their timers double back to 288, and
    // SysTick at /8 gives 36. Entries with "#" read the model, while the others check what the
    // widgets show.
    const QString common =
        "hext=8@black; pllhext=checked; m_pllms_lineEdit=/1; m_pllns_lineEdit=*144; "
        "m_pllfr_ComboBox=  /4; ms#=1; ns#=144; fr#=4; m_pllCFG_Label=CRM_PLLCFG: ; "
        "m_pllCFG_Value_lineEdit=0x00422401; pll=288.000MHz@green; sclkpll=checked; sclk=288.000@green; "
        "i2s=288.000@green; systick=36.000@green; sdio=288.000@green; m_toqspi_lineEdit=288.000@green; "
        "m_toadc_lineEdit=288.000@green; ahb=  /1; apb1=  /2; apb2=  /2; apb1clk=144.000@green; "
        "apb2clk=144.000@green; apb1tmr=288.000@green; apb2tmr=288.000@green; apb1mul=* 2; apb2mul=* 2; "
        "m_tosystick_div=/ 8; usbdiv=  /6; usbdiv#=6; usbpll=checked; usb=disable; usbdiv.off; usbpll.off; "
        "usbclock.hidden; hickdiv6=checked; hickdiv6.off; rtclick=checked; rtc=disable; rtclick.off; "
        "rtcclk=40@gray; m_rtcdiv_ComboBox=  /2; m_rtcdiv_ComboBox.off; m_lext_lineEdit.off; hext.on; "
        "m_clockout1_hick_RadioButton=checked; m_clockout2_sclk_RadioButton=checked; "
        "m_clockout1div1_ComboBox=  /1; m_clockout1div2_ComboBox=  /1; m_clockout1pin_ComboBox=none; "
        "m_clockout2div1_ComboBox=  /1; m_clockout2div2_ComboBox=  /1; m_clockout2pin_ComboBox=none; "
        "m_clockout1_hick_RadioButton.off; m_clockout1div1_ComboBox.off; m_clockout2_usb_RadioButton.off; "
        "m_clockout1pin_ComboBox.on; m_clockout1_Value_QLabel=; m_clockout2_Value_QLabel=; "
        "m_sclk_Label=sclk(4 - 288 MHz); m_sclkWarning1_QLabel=Useage limited:; "
        "m_sclkWarning2_QLabel=Temperature range - 40~85 degree. ; m_sclkWarning3_QLabel=VDD must over 3.0V. "
        "; "
        "m_sclkWarning1_QLabel.shown; m_sclkWarning3_QLabel.shown; m_apb1max_Label=144MHz max";
    // Both series share the checks; F774 adds its EMAC clock.
    QTest::newRow("KV58F766") << KV58F766 << common;
    QTest::newRow("KV58F774") << KV58F774 << common + "; emac=288.000@green";
}

void TestTwoClockOutBehaviour::defaults()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, checks);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    const QStringList failures = PageScript::Failures(probed.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // Only the F774 page has an EMAC box.
    QCOMPARE(probed.w.emac != nullptr, series == KV58F774);
    // A fresh page raises no box.
    QVERIFY(dialogs.messages.isEmpty());
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void TestTwoClockOutBehaviour::edits_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    const QStringList hextError = {"hext input error!"};
    // Short names for the three PLL boxes, used to build step and check strings.
    const QString ms = "m_pllms_lineEdit";
    const QString ns = "m_pllns_lineEdit";
    const QString fr = "m_pllfr_ComboBox";

    // The wanted system clock and the PLL.
    QTest::newRow("wanted 100 MHz") << KV58F766 << "sclk:100"
                                    << ""
                                    << "sclk=100.000@green; ms#=1; ns#=100; fr#=8; " + ms + "=/1; " + ns +
                                           "=*100; " + fr +
                                           "=  /8; m_pllCFG_Value_lineEdit=0x00431901; pll=100.000MHz@green; "
                                           "apb1clk=50.000; m_sclkWarning1_QLabel.hidden"
                                    << none;
    // With a 12 MHz crystal, 12 / 1 × 96 / 4 = 288. The NS question appears and is answered Yes.
    // The row above gives 8 / 1 × 100 / 8 = 100 for a wanted 100 MHz.
    QTest::newRow("wanted 288 MHz from a 12 MHz crystal")
        << KV58F774 << "hext:12; sclk:288"
        << "yes"
        << "sclk=288.000@green; ms#=1; ns#=96; fr#=4; hext#=12; emac=288.000@green"
        << QStringList{kNsQuestionTo1200MHz};
    // The usage notes stay hidden at 240 MHz (8 × 120 / 4) and show at 250 MHz and at the default
    // 288.
    QTest::newRow("wanted 240 MHz keeps the usage notes hidden")
        << KV58F766 << "sclk:240"
        << ""
        << "sclk=240.000@green; ns#=120; fr#=4; m_sclkWarning1_QLabel.hidden; "
           "m_sclkWarning2_QLabel.hidden"
        << none;
    QTest::newRow("wanted 250 MHz shows the usage notes")
        << KV58F766 << "sclk:250"
        << ""
        << "sclk=250.000; m_sclkWarning1_QLabel.shown" << none;
    // 300 is above the 4–288 MHz range in the sclk label, so the box turns red with an error and
    // NS keeps 144.
    QTest::newRow("wanted clock above 288 MHz")
        << KV58F766 << "sclk:300"
        << ""
        << "sclk=300@red; ns#=144" << QStringList{"sclk input error!"};
    // While HICK drives the system clock the sclk box is disabled, and it shows the 8 MHz of HICK
    // / 6 instead of the typed 100.
    QTest::newRow("wanted clock entered while HICK drives the system clock")
        << KV58F766 << "click sclkhick; sclk:100"
        << ""
        << "sclk=8.000; sclk.off" << none;
    // FR index 3 is /8: 8 × 144 / 8 = 144 MHz, and APB1 at /2 gives 72.
    QTest::newRow("FR /8") << KV58F766 << fr + ":3"
                           << ""
                           << "sclk=144.000@green; pll=144.000MHz@green; apb1=  /2; apb1clk=72.000; "
                              "m_pllCFG_Value_lineEdit=0x00432401; m_sclkWarning1_QLabel.hidden"
                           << none;
    // FR index 1 is /2: 8 × 144 / 2 = 576 MHz. Every clock past its limit turns red, yet no box
    // appears.
    QTest::newRow("FR /2 takes the PLL above 288 MHz")
        << KV58F774 << fr + ":1"
        << ""
        << "sclk=576.000@red; pll=576.000MHz@red; emac=576.000@red; apb1clk=288.000@red; "
           "apb1tmr=576.000@red"
        << none;
    // MS /2 halves the PLL input: 8 / 2 × 144 / 4 = 144.
    QTest::newRow("MS /2") << KV58F766 << ms + ":/2"
                           << ""
                           << "ms#=2; sclk=144.000; " + ms + "=/2" << none;
    // An MS typed without Enter is shown with its slash added, but the model stays at 1.
    QTest::newRow("MS typed without its slash") << KV58F766 << ms + "~12"
                                                << "" << ms + "=/12; ms#=1" << none;
    // MS 0 and 16 are refused with a box, and the model keeps 1.
    for (const char* text : {"/0", "/16"})
        QTest::addRow("MS %s", text) << KV58F766 << ms + ":" + text << ""
                                     << "ms#=1; sclk=288.000" << QStringList{"pll_ms input error!"};
    // The emptied MS box turns red and is reported once the AHB step recalculates, while the model
    // keeps 1.
    QTest::newRow("MS cleared, then a recalculation")
        << KV58F766 << ms + "~; ahb:1"
        << "" << ms + "=/@red; ms#=1; sclk=288.000" << QStringList{"pll_ms input error!"};
    // NS 30 and 501 are refused, as they are when read from a file, and NS keeps 144.
    for (const char* text : {"*30", "*501"})
        QTest::addRow("NS %s", text) << KV58F766 << ns + ":" + text << ""
                                     << "ns#=144; sclk=288.000" << QStringList{"pll_ns input error!"};
    // 8 × 100 / 4 = 200 MHz.
    QTest::newRow("NS *100") << KV58F766 << ns + ":*100"
                             << ""
                             << "ns#=100; sclk=200.000@green; m_pllCFG_Value_lineEdit=0x00421901" << none;
    // NS 50 is below the oscillator range; Yes takes the offered 63, giving 8 × 63 / 4 = 126 MHz.
    QTest::newRow("NS below the oscillator range, adjusted")
        << KV58F766 << ns + ":*50"
        << "yes"
        << "ns#=63; " + ns + "=*63; sclk=126.000" << QStringList{kNsQuestionTo1200MHz};
    // A 25 MHz crystal needs MS 2, and then NS is adjusted to 96: 25 / 2 × 96 / 4 = 300 MHz, shown
    // red above 288 but still applied.
    QTest::newRow("25 MHz crystal: MS and NS adjusted")
        << KV58F766 << "hext:25"
        << "yes,yes"
        << "hext#=25; ms#=2; " + ms + "=/2; ns#=96; " + ns + "=*96; sclk=300.000@red; pll=300.000MHz@red"
        << QStringList{kMsQuestion, kNsQuestionTo1200MHz};
    // After the adjustments the model holds MS 2. Typing /1 raises the MS question again, and
    // cancelling it leaves the box at /1 while the model is unchanged.
    QTest::newRow("MS refused by the model and cancelled")
        << KV58F766 << "hext:25; " + ms + ":/1"
        << "yes,yes,cancel"
        << "ms#=2; " + ms + "=/1; sclk=300.000"
        << QStringList{kMsQuestion, kNsQuestionTo1200MHz, kMsQuestion};
    // Cancelling the MS question leaves 25 pending in the crystal box, while the model and every
    // clock keep their 8 MHz values.
    QTest::newRow("new crystal, its MS adjustment cancelled: the crystal stays pending")
        << KV58F766 << "hext:25"
        << "cancel"
        << "hext=25; hext.pending; hext#=8; ms#=1; sclk=288.000; pll=288.000MHz" << QStringList{kMsQuestion};
    // Cancelling at NS leaves both the crystal and the accepted MS /2 pending, while the model
    // still holds 8 MHz and MS 1.
    QTest::newRow("new crystal, its NS adjustment cancelled: MS and the crystal stay pending")
        << KV58F766 << "hext:25"
        << "yes,cancel"
        << "hext.pending; hext#=8; " + ms + "=/2; " + ms + ".pending; ms#=1; sclk=288.000"
        << QStringList{kMsQuestion, kNsQuestionTo1200MHz};
    // The PLL input from HICK is 8 MHz, the same as the crystal, so the clocks stay at 288 and the
    // crystal box is greyed.
    QTest::newRow("PLL from HICK")
        << KV58F766 << "click pllhick"
        << ""
        << "pllin#=8.000; sclk=288.000; m_pllCFG_Value_lineEdit=0x00022401; hext.off" << none;
    // The wanted 300 MHz is refused with a box, so switching the PLL source starts no search and
    // NS stays 144.
    QTest::newRow("PLL from HICK with a wanted clock out of range searches nothing")
        << KV58F766 << "sclk~300; click pllhick"
        << ""
        << "pllin#=8.000; sclk=288.000; ns#=144" << QStringList{"sclk input error!"};

    // The system-clock sources.
    QTest::newRow("system clock from HICK divided by 6")
        << KV58F766 << "click sclkhick"
        << ""
        << "sclk=8.000@green; sclk.off; hickdiv6.on; pll=; pll.off; m_pllCFG_Label=; "
           "m_pllCFG_Value_lineEdit=; hext.off; " +
               ms + ".off; m_sclkWarning1_QLabel.hidden"
        << none;
    // The row above gives HICK / 6 = 8 MHz. Undivided, HICK gives 48 MHz to the system clock and
    // to SDIO.
    QTest::newRow("system clock from HICK undivided") << KV58F766 << "click sclkhick; click hicknodiv"
                                                      << ""
                                                      << "sclk=48.000@green; sdio=48.000" << none;
    // With the system clock from the crystal the PLL is greyed, and the applied 12 MHz becomes the
    // system clock directly.
    QTest::newRow("system clock from a 12 MHz crystal") << KV58F766 << "click sclkhext; hext:12"
                                                        << ""
                                                        << "sclk=12.000; hext#=12; pll.off; hext.on" << none;
    // The out-of-range text is refused when the crystal path is chosen; the model keeps 8 and the
    // system clock shows 288.
    QTest::newRow("system clock from a crystal out of range")
        << KV58F766 << "hext~30; click sclkhext"
        << ""
        << "hext=30@red; hext#=8; sclk=288.000" << hextError;
    // Returning to the PLL runs the search for the wanted 100 MHz again: 8 / 1 × 100 / 8.
    QTest::newRow("back to the PLL searches the system clock")
        << KV58F766 << "sclk:100; click sclkhick; click sclkpll"
        << ""
        << "sclk=100.000@green; sclk.on; ms#=1; ns#=100; fr#=8; pll=100.000MHz" << none;

    // The bus dividers.
    QTest::newRow("APB1 /1 raised again to /2") << KV58F766 << "apb1:0"
                                                << ""
                                                << "apb1=  /2; apb1clk=144.000; apb1mul=* 2" << none;
    // AHB /2 gives 144, so APB1 /1 stays at 144 with a timer multiplier of 1, APB2 /2 gives 72 and
    // SysTick gives 144 / 8 = 18. In the row above, APB1 /1 at an AHB of 288 would exceed the 144
    // MHz maximum, so /2 comes back.
    QTest::newRow("AHB /2, APB1 /1")
        << KV58F774 << "ahb:1; apb1:0"
        << ""
        << "systick=18.000; sdio=144.000; emac=144.000; apb1=  /1; apb1clk=144.000; "
           "apb1mul=* 1; apb1tmr=144.000; apb2clk=72.000"
        << none;

    // USB.
    QTest::newRow("USB on from the PLL")
        << KV58F766 << "usb:0"
        << ""
        << "usbclock=48.000 MHz@green; usbclock.shown; usbdiv.on; usbpll.on; "
           "ns#=144; sclk=288.000"
        << none;
    // The USB-on row above turns 288 into 48 MHz with the default /6; /4 gives 72 MHz, shown red
    // without a box.
    QTest::newRow("USB divider /4 with the system clock from the PLL")
        << KV58F766 << "usb:0; usbdiv:6"
        << ""
        << "usbclock=72.000 MHz@red; sclk=288.000; usbdiv#=4" << none;
    // With HICK on the system clock, a USB divider change searches the PLL for 48 MHz: 8 / 1 × 96
    // / 8 = 96 MHz before the USB divider.
    QTest::newRow("USB divider /2 with the system clock from HICK searches 48 MHz")
        << KV58F766 << "click sclkhick; usb:0; usbdiv:2"
        << ""
        << "usbclock=48.000 MHz@green; pll=96.000MHz; ns#=96; fr#=8; sclk=8.000" << none;
    // USB from the PLL puts the PLL and the crystal in use even while the system clock runs from
    // HICK.
    QTest::newRow("USB on from the PLL while the system clock comes from HICK")
        << KV58F774 << "click sclkhick; usb:0"
        << ""
        << "usbclock=48.000 MHz@green; pll=288.000MHz@green; hext.on; sclk=8.000" << none;
    // The USB divider follows the wanted clock: 72 / 1.5 = 48 MHz.
    QTest::newRow("wanted 72 MHz takes the USB divider along") << KV58F766 << "usb:0; sclk:72"
                                                               << ""
                                                               << "sclk=72.000; usbdiv=  /1.5; usbdiv#=1.5; "
                                                                  "usbclock=48.000 MHz@green"
                                                               << none;
    // HICK feeds USB 48 MHz directly, so the divider is greyed and the system clock is left alone.
    QTest::newRow("USB from HICK") << KV58F766 << "usb:0; click usbhick"
                                   << ""
                                   << "usbclock=48.000 MHz@green; usbclk#=48.000; usbdiv.off; sclk=288.000"
                                   << none;
    // Switching USB off hides its clock and greys both the divider and the HICK choice.
    QTest::newRow("USB off again") << KV58F766 << "usb:0; usb:1"
                                   << ""
                                   << "usbclock.hidden; usbdiv.off; usbhick.off" << none;

    // The clock outputs.
    const QString out1 = "m_clockout1pin_ComboBox:1; ";
    // Both prefixes first choose pin index 1, so the output is in use before its source and
    // dividers are set.
    const QString out2 = "m_clockout2pin_ComboBox:1; ";
    // 8 MHz / 3 = 2.667 MHz; clkout1# stores 2 for the crystal source.
    QTest::newRow("output 1 from the crystal divided by 3")
        << KV58F766 << out1 + "click m_clockout1_hext_RadioButton; m_clockout1div1_ComboBox:2"
        << ""
        << "m_clockout1_hext_QLabel=(8.000 MHz); m_clockout1_Value_QLabel=(2.667 MHz); clkout1#=2; "
           "m_clockout1_hext_QLabel.shown; m_clockout1_hick_QLabel.hidden; m_clockout1div1_ComboBox.on"
        << none;
    // 288 / 4 / 512 ≈ 0.141 MHz.
    QTest::newRow("output 1 on PE4 from the PLL by 4 and 512")
        << KV58F774
        << "m_clockout1pin_ComboBox:2; click m_clockout1_pll_RadioButton; m_clockout1div1_ComboBox:3; "
           "m_clockout1div2_ComboBox:8"
        << ""
        << "m_clockout1_pll_QLabel=(288.000 MHz); m_clockout1_Value_QLabel=(0.141 MHz)" << none;
    // The LEXT source is shown in kHz, and the LEXT box becomes editable.
    QTest::newRow("output 1 from LEXT") << KV58F766 << out1 + "click m_clockout1_lext_RadioButton"
                                        << ""
                                        << "m_clockout1_lext_QLabel=(32.768 kHz); "
                                           "m_clockout1_Value_QLabel=(32.768 kHz); m_lext_lineEdit.on"
                                        << none;
    QTest::newRow("output 2 from LEXT") << KV58F774 << out2 + "click m_clockout2_lext_RadioButton"
                                        << ""
                                        << "m_clockout2_lext_QLabel=(32.768 kHz); m_lext_lineEdit.on" << none;
    // With HICK / 6 on the system clock, output 1 shows HICK as 8 MHz.
    QTest::newRow("output 1 from HICK divided by 6") << KV58F766 << "click sclkhick; " + out1 << ""
                                                     << "m_clockout1_hick_QLabel=(8.000 MHz)" << none;
    QTest::newRow("output 1 from undivided HICK")
        << KV58F766 << "click sclkhick; click hicknodiv; " + out1 << ""
        << "m_clockout1_hick_QLabel=(48.000 MHz)" << none;
    // With the PLL on HICK and the system clock from the PLL, output 1 shows HICK at 48 MHz, as
    // undivided HICK does in the row above.
    QTest::newRow("output 1 from HICK while the PLL on HICK drives the system clock")
        << KV58F766 << "click pllhick; " + out1 << ""
        << "m_clockout1_hick_QLabel=(48.000 MHz)" << none;
    // Setting the pin back to none clears the value and greys the source, while source index 3 is
    // kept.
    QTest::newRow("output 1 off again keeps its source and clears its value")
        << KV58F766 << out1 + "click m_clockout1_pll_RadioButton; m_clockout1pin_ComboBox:0"
        << ""
        << "clkout1#=3; m_clockout1_Value_QLabel=; m_clockout1_pll_QLabel.hidden; "
           "m_clockout1_pll_RadioButton.off"
        << none;
    // 40 kHz / 512 = 0.078 kHz.
    QTest::newRow("output 2 from LICK by 512")
        << KV58F766 << out2 + "click m_clockout2_lick_RadioButton; m_clockout2div2_ComboBox:8"
        << ""
        << "m_clockout2_lick_QLabel=(40.000 kHz); m_clockout2_Value_QLabel=(0.078 kHz)" << none;
    // The ADC clock as a source has no frequency to show, so both labels stay empty while the
    // source is stored as 5.
    QTest::newRow("output 2 from the ADC clock shows no frequency")
        << KV58F766 << out2 + "click m_clockout2_adcclk_RadioButton"
        << ""
        << "m_clockout2_adcclk_QLabel=; m_clockout2_adcclk_QLabel.shown; m_clockout2_Value_QLabel=; "
           "clkout2#=5"
        << none;
    // 288 / 2 = 144 MHz.
    QTest::newRow("output 2 from the system clock by 2") << KV58F774 << out2 + "m_clockout2div1_ComboBox:1"
                                                         << ""
                                                         << "m_clockout2_sclk_QLabel=(288.000 MHz); "
                                                            "m_clockout2_Value_QLabel=(144.000 MHz)"
                                                         << none;
    // With USB taken from HICK and then switched off, and the system clock on the crystal, output
    // 2 shows HICK at 8 MHz.
    QTest::newRow("output 2 from HICK with the USB clock off")
        << KV58F766
        << "usb:0; click usbhick; usb:1; click sclkhext; " + out2 + "click m_clockout2_hick_RadioButton"
        << ""
        << "m_clockout2_hick_QLabel=(8.000 MHz)" << none;
    QTest::newRow("output 2 from the USB clock")
        << KV58F766 << "usb:0; " + out2 + "click m_clockout2_usb_RadioButton"
        << ""
        << "m_clockout2_usb_QLabel=(48.000 MHz); m_clockout2_usb_RadioButton.on" << none;
    // Switching USB off while output 2 uses it moves output 2 to the system clock, source 0.
    QTest::newRow("USB off moves output 2 from USB to the system clock")
        << KV58F766 << "usb:0; " + out2 + "click m_clockout2_usb_RadioButton; usb:1"
        << ""
        << "m_clockout2_sclk_RadioButton=checked; clkout2#=0; m_clockout2_usb_RadioButton.off; "
           "m_clockout2_sclk_QLabel=(288.000 MHz)"
        << none;
    // With the pin set to none the USB choice stays checked and stored as 3, but greyed.
    QTest::newRow("output 2 off keeps its USB source")
        << KV58F766 << "usb:0; " + out2 + "click m_clockout2_usb_RadioButton; m_clockout2pin_ComboBox:0"
        << ""
        << "m_clockout2_usb_RadioButton=checked; clkout2#=3; m_clockout2_usb_RadioButton.off" << none;
    // A PLL used only by output 2 still enables MS and the crystal.
    QTest::newRow("output 2 from the PLL puts the PLL and the crystal in use")
        << KV58F766 << "click sclkhick; " + out2 + "click m_clockout2_pll_RadioButton"
        << ""
        << "pll=288.000MHz@green; " + ms + ".on; hext.on; m_clockout2_pll_QLabel=(288.000 MHz)" << none;
    // Setting the pin to none again clears the PLL value and greys MS and the crystal.
    QTest::newRow("output 2 off takes the PLL and the crystal out of use")
        << KV58F766
        << "click sclkhick; " + out2 + "click m_clockout2_pll_RadioButton; m_clockout2pin_ComboBox:0"
        << ""
        << "pll=; " + ms + ".off; hext.off" << none;

    // The ERTC.
    QTest::newRow("ERTC from the crystal") << KV58F766 << "rtc:1; click rtchext"
                                           << ""
                                           << "rtcclk=4000.000@green; m_rtcdiv_ComboBox.on; hext.on" << none;
    // The row above gives 8 MHz / 2 = 4000 kHz; divider index 29 gives 8000 / 31 = 258.065 kHz.
    QTest::newRow("ERTC from the crystal by 31") << KV58F774 << "rtc:1; click rtchext; m_rtcdiv_ComboBox:29"
                                                 << ""
                                                 << "rtcclk=258.065" << none;
    // LEXT feeds the ERTC undivided, so the divider is greyed.
    QTest::newRow("ERTC from LEXT") << KV58F766 << "rtc:1; click rtclext"
                                    << ""
                                    << "rtcclk=32.768@green; m_lext_lineEdit.on; m_rtcdiv_ComboBox.off"
                                    << none;
    // With the ERTC off its clock shows 0 in grey, and the LEXT choice and box are greyed.
    QTest::newRow("ERTC off") << KV58F766 << "rtc:1; click rtclext; rtc:0"
                              << ""
                              << "rtcclk=0@gray; rtclext.off; m_lext_lineEdit.off" << none;
    // Applying a crystal recalculates the ERTC clock, which then shows 0 in grey instead of the
    // default 40.
    QTest::newRow("applied crystal works the ERTC clock out") << KV58F774 << "hext:8"
                                                              << ""
                                                              << "rtcclk=0@gray" << none;
    // The bad crystal text is reported once by the crystal step and again when the ERTC path takes
    // it up.
    QTest::newRow("ERTC from a bad crystal text: both boxes")
        << KV58F766 << "rtc:1; hext~30; click rtchext"
        << ""
        << "hext=30@red; hext#=8; rtcclk=0" << QStringList{"hext input error!", "hext input error!"};
    // With the crystal used only by the ERTC, its box stays enabled, and 16 MHz / 2 gives 8000 kHz
    // while the PLL is greyed.
    QTest::newRow("crystal only on the ERTC path")
        << KV58F766 << "click sclkhick; rtc:1; click rtchext; hext:16"
        << ""
        << "hext#=16; rtcclk=8000.000; hext.on; pll.off" << none;
}

void TestTwoClockOutBehaviour::edits()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, answers);
    QFETCH(QString, checks);
    QFETCH(QStringList, messages);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // Answers are queued before the steps because the questions appear during Run.
    dialogs.Answer(answers);
    PageScript::Run(probed.w, steps);
    // Run has already recorded its own failure, so stopping here keeps the later comparisons from
    // adding more.
    if (QTest::currentTestFailed())
        return;
    const QStringList failures = PageScript::Failures(probed.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // Both the count and the order of the boxes must match.
    QCOMPARE(dialogs.MessageTexts(), messages);
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void TestTwoClockOutBehaviour::resetGivesTheNewDesign_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("rtcClock");
    // rtcClock goes to VerifyReset with the steps. The rows that apply a crystal pass 0, like the
    // edits row where applying a crystal shows 0, and the others pass 40, the LICK value of a new
    // design.
    QTest::newRow("from HICK with USB on") << KV58F766 << "click sclkhick; usb:0; usbdiv:3"
                                           << "40";
    QTest::newRow("USB on at the defaults") << KV58F766 << "usb:0"
                                            << "40";
    QTest::newRow("144 MHz with MS 2, APB undivided and USB on")
        << KV58F766 << "usb:0; m_pllms_lineEdit:/2; apb1:0; apb2:0"
        << "40";
    QTest::newRow("both outputs, ERTC and the crystal")
        << KV58F774
        << "hext:12; click sclkhext; rtc:1; click rtchext; m_clockout1pin_ComboBox:1; "
           "click m_clockout1_pll_RadioButton; m_clockout2pin_ComboBox:1; click "
           "m_clockout2_lick_RadioButton; "
           "m_clockout2div2_ComboBox:3"
        << "0";
    QTest::newRow("PLL from HICK with FR /16") << KV58F774 << "click pllhick; m_pllfr_ComboBox:4; ahb:2"
                                               << "40";
    QTest::newRow("crystal applied") << KV58F766 << "hext:10; click sclkhick"
                                     << "0";
}

// A reset ends at the new design, with no box on the way.
void TestTwoClockOutBehaviour::resetGivesTheNewDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, rtcClock);
    // Beyond what VerifyReset checks itself, the lambda compares the model's system clock on the
    // reset page with that of a fresh page and requires that no box was recorded.
    PageScript::VerifyReset(series, steps, rtcClock,
                            [](const PageWidgets& reset, const PageWidgets& fresh, const QStringList& boxes) {
                                QCOMPARE(reset.model->Get_SYSCLKValue(), fresh.model->Get_SYSCLKValue());
                                QVERIFY2(boxes.isEmpty(), "a reset asks nothing");
                            });
}

void TestTwoClockOutBehaviour::peripheralLists_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::newRow("KV58F766") << KV58F766;
    QTest::newRow("KV58F774") << KV58F774;
}

// Each list opens from its button with its peripherals, top to bottom.
void TestTwoClockOutBehaviour::peripheralLists()
{
    QFETCH(KV58MCUSERIALS, series);
    const ProbedPage probed = MakePage(series);
    const PageWidgets& w = probed.w;
    const QStringList expected[4] = {
        {"SPI2", "DAC", "14"}, {"TMR2", "TMR14", "9"}, {"SPI1", "SCFG", "5"}, {"TMR1", "TMR20", "6"}};
    // Each button must open its own list; the first label, the last label and the label count
    // identify it.
    for (int i = 0; i < 4; ++i) {
        w.listButtons[i]->click();
        QVERIFY(!w.lists[i]->isHidden());
        const QList<QLabel*> items = w.lists[i]->findChildren<QLabel*>();
        QCOMPARE(QStringList({items.first()->text(), items.last()->text(), QString::number(items.size())}),
                 expected[i]);
    }
    // The last list clicked stays open after the loop.
    QCOMPARE(w.lists[3]->isHidden(), false);
    // Opening a list closes the one before, so lists 0 and 2 are hidden once list 3 is open.
    QVERIFY2(w.lists[0]->isHidden() && w.lists[2]->isHidden(), "one list open at a time");
}

QTEST_MAIN(TestTwoClockOutBehaviour)
#include "test_twoclockout_behaviour.moc"
