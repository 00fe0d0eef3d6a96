// What the dual-mode PLL pages (KV58F731, KV58WB731, KV58F757) show after a
// user's edits: the two PLL modes with their searches and entry checks, the
// swap of the parameter widgets, the USB clock and its searches, the clock
// output, the limits of each series and the defaults.
#include "PageScript.h"
#include "PageTexts.h"

#include <QGraphicsProxyWidget>
#include <QTest>

// Registers the series enum so that the data columns can carry it.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{

// Each parameter widget sits in a parent widget embedded in a graphics scene. Its place and
// z-order are therefore read from the parent's proxy, not from the widget.
QGraphicsProxyWidget* ProxyOf(QWidget* widget)
{
    return widget->parentWidget()->graphicsProxyWidget();
}
} // namespace

class TestDualModeBehaviour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PageScript::InitPageTests(); }

    void defaults_data();
    void defaults();
    void edits_data();
    void edits();
    void modeSwapsTheParameterWidgets_data();
    void modeSwapsTheParameterWidgets();
    void adjustmentDeclined();
    void resetGivesTheNewDesign_data();
    void resetGivesTheNewDesign();
    void pressOnThePageFoldsTheLists_data();
    void pressOnThePageFoldsTheLists();
};

// Each row checks the page as built, and lists widget names that must not exist on that series.
// common ends partway through the system-clock range label, and each series completes it with its
// maximum: 150 for the 731 pages and 96 for KV58F757.
void TestDualModeBehaviour::defaults_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("absent");
    const QString common =
        "adcclk=0.000@gray; usb=disable; usbdiv.off; rtc=disable; rtcclk=40@gray; hext=8@black; "
        "hext.applied; "
        "pin=none; clkdiv=  /1; hickdiv6=checked; sclkpll=checked; pllhext=checked; pllnodiv=checked; "
        "m_pllmode_ComboBox=normal; m_pllms_lineEdit=/1; m_tortc_Label=to ertc(kHz); "
        "m_rtcsel_Label=ertcsel; m_hick_lineEdit=48; m_sclkrange_Label=(4 - ";
    // Multiplier mode gives 8 × 18 = 144, and flexible mode gives 8 × 72 / 1 / 4 = 144. APB1 and
    // APB2 at /2 give 72 MHz, with their timers doubled back to 144. SysTick shows 144 / 8 = 18,
    // and a USB divider of /3 would give 48.
    const QString at144 = "150); sclk=144.000@green; systick=18.000@green; ahb5=144.000@green; "
                          "apb1=  /2; apb2=  /2; apb1mul=* 2; apb2mul=* 2; apb1clk=72.000@green; "
                          "apb1tmr=144.000@green; apb2clk=72.000@green; apb2tmr=144.000@green; mult=  * 18; "
                          "mult#=18; pll=144.000MHz@green; usbdiv=  /3; usbdiv#=3; m_pllns_lineEdit=*72; "
                          "m_pllfr_ComboBox=  /4; m_pllCFG_Value_lineEdit=0x00421201";
    QTest::newRow("KV58F731") << KV58F731 << common + at144 + "; i2s=144.000@green; sdio=144.000@green"
                              << QStringList();
    // KV58WB731 shares the 144 MHz values but has no I2S box, no SDIO box and no radio for USB
    // from the PLL.
    QTest::newRow("KV58WB731") << KV58WB731 << common + at144
                               << QStringList{"m_toi2s_lineEdit", "m_tosido_lineEdit",
                                              "m_tousb_pll_RadioButton"};
    // KV58F757 runs at 8 × 12 = 96 MHz. Its APB buses are undivided, SysTick shows 96 / 8 = 12 and
    // USB /2 gives 48. Its crystal box is named m_hext_LineEdit, with a capital L.
    QTest::newRow("KV58F757") << KV58F757
                              << common + "96); sclk=96.000@green; i2s=96.000@green; systick=12.000@green; "
                                          "apb1=  /1; apb2=  /1; apb1mul=* 1; apb1clk=96.000@green; "
                                          "apb2tmr=96.000@green; mult=  * 12; mult#=12; pll=96.000MHz@green; "
                                          "usbdiv=  /2; usbdiv#=2; usbpll=checked; m_pllns_lineEdit=*96; "
                                          "m_pllfr_ComboBox=  /8; m_hext_LineEdit=8"
                              << QStringList{"m_tosido_lineEdit", "m_hext_lineEdit"};
}

// Besides the checks, the USB clock box stays hidden and the multiplier mode is shown. KV58F757
// has four clock-output pins against two, and building the page opens no box.
void TestDualModeBehaviour::defaults()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, checks);
    QFETCH(QStringList, absent);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    const QStringList failures = PageScript::Failures(probed.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    for (const QString& name : absent)
        QVERIFY2(!probed.page->findChild<QWidget*>(name), qPrintable(name));
    QVERIFY(probed.w.usbClock->isHidden());
    QVERIFY2(probed.w.pllMs->isHidden() && !probed.w.pllMult->isHidden(), "the multiplier mode is shown");
    QCOMPARE(probed.w.pin->count(), series == KV58F757 ? 4 : 2);
    QVERIFY(dialogs.messages.isEmpty());
}

// Each row has a series, a step script, widget checks and the box texts expected in order.
// Prefixing a script with kFlexible runs it in the flexible PLL mode.
void TestDualModeBehaviour::edits_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QString flexible = kFlexible;

    // The wanted system clock in both modes.
    QTest::newRow("731 wanted 150 MHz takes the nearest multiplier")
        << KV58F731 << "sclk:150"
        << "sclk=152.000@red; mult=  * 19; mult#=19; pll=152.000MHz@red" << none;
    // In multiplier mode 150 MHz becomes 8 × 19 = 152, shown in red. The flexible search reaches
    // it exactly: 8 × 75 / 1 / 4 = 150. APB1 then needs /2, which gives 75 MHz.
    QTest::newRow("731 flexible wanted 150 MHz exactly")
        << KV58F731 << flexible + "sclk:150"
        << "sclk=150.000@green; m_pllms_lineEdit=/1; m_pllns_lineEdit=*75; m_pllfr_ComboBox=  /4; "
           "pll=150.000MHz@green; apb1=  /2; apb1clk=75.000@green; apb1tmr=150.000@green"
        << none;
    // 8 × 100 / 1 / 8 = 100 MHz. APB1 stays at /2, which gives 50 MHz.
    QTest::newRow("731 flexible wanted 100 MHz")
        << KV58F731 << flexible + "sclk:100"
        << "sclk=100.000@green; m_pllns_lineEdit=*100; m_pllfr_ComboBox=  /8; apb1clk=50.000; "
           "m_pllCFG_Value_lineEdit=0x00431901; m_pllCFG_Label=CRM_PLLCFG: "
        << none;
    // The search picks 8 × 125 / 2 / 32 = 15.625 MHz, the nearest it can reach, and no lower limit
    // refuses it.
    QTest::newRow("731 flexible wanted 15 MHz: no minimum in flexible mode")
        << KV58F731 << flexible + "sclk:15"
        << "sclk=15.625@green; pll=15.625MHz@green; m_pllms_lineEdit=/2; m_pllns_lineEdit=*125; "
           "m_pllfr_ComboBox=  /32"
        << none;
    // A PLL output of 15 MHz is red while the system clock stays green, so the PLL output has its
    // own lower limit.
    QTest::newRow("731 multiplier output below 16 MHz") << KV58F731 << "hext:5; mult:1"
                                                        << "pll=15.000MHz@red; sclk=15.000@green" << none;
    // Above the 150 MHz maximum the text stays red and pending, the multiplier stays 18 and the
    // error box appears.
    QTest::newRow("731 wanted clock above 150 MHz")
        << KV58F731 << "sclk:150.5"
        << "sclk=150.5@red; sclk.pending; mult#=18" << QStringList{"sclk input error!"};
    // Below 4 MHz the flexible search is refused as well, and NS keeps 72.
    QTest::newRow("731 wanted clock below 4 MHz")
        << KV58F731 << flexible + "sclk:3.9"
        << "sclk=3.9@red; m_pllns_lineEdit=*72" << QStringList{"sclk input error!"};
    QTest::newRow("757 wanted 96 MHz") << KV58F757 << "sclk:96"
                                       << "sclk=96.000@green; mult#=12" << none;
    QTest::newRow("757 wanted clock above 96 MHz") << KV58F757 << "sclk:96.5"
                                                   << "sclk=96.5@red" << QStringList{"sclk input error!"};
    // The model takes the wanted clock before the crystal text refuses the search.
    QTest::newRow("731 wanted clock kept while a bad crystal text stops its search")
        << KV58F731 << "hext~30; sclk:100"
        << "sysclk#=100.000; mult#=18; hext#=8; hext=30@red; sclk=100; sclk.pending"
        << QStringList{"hext input error!"};
    // The model takes 90 MHz, but with the crystal text refused NS 96 and FR 8 stay unsolved, and
    // the model's crystal stays 8.
    QTest::newRow("757 flexible wanted clock kept while a bad crystal text stops its search")
        << KV58F757 << flexible + "hext~3; sclk:90"
        << "sysclk#=90.000; ns#=96; fr#=8; hext#=8; sclk.pending" << QStringList{"hext input error!"};
    // Returning to multiplier mode searches the kept 100 MHz again and lands on 8 × 13 = 104.
    QTest::newRow("731 back to the multiplier searches the wanted clock")
        << KV58F731 << flexible + "sclk:100; m_pllmode_ComboBox:0"
        << "mult=  * 13; mult#=13; sclk=104.000@green; m_pllmode_ComboBox=normal" << none;

    // The flexible parameters typed: the range, the model's checks and their adjustment.
    QTest::newRow("731 flexible mode solves the system clock")
        << KV58F731 << "m_pllmode_ComboBox:1"
        << "m_pllms_lineEdit=/1@black; m_pllms_lineEdit.applied; m_pllns_lineEdit=*72; "
           "m_pllfr_ComboBox=  /4; sclk=144.000@green; pll=144.000MHz@green; "
           "m_pllCFG_Label=CRM_PLLCFG: ; m_pllCFG_Value_lineEdit=0x00421201"
        << none;
    // MS 5 gives 8 / 5 = 1.6 MHz, below the 2 MHz input minimum, so MS is adjusted to 4. The
    // oscillator is then 8 × 72 / 4 = 144 MHz, below 500, so NS becomes 250: 8 × 250 / 4 = 500.
    // The result is 500 / 4 = 125 MHz.
    QTest::newRow("731 MS adjusted, then NS") << KV58F731 << flexible + "m_pllms_lineEdit:5"
                                              << "m_pllms_lineEdit=/4; m_pllns_lineEdit=*250; "
                                                 "sclk=125.000@green; m_pllms_lineEdit.applied"
                                              << QStringList{kMsQuestion, kNsQuestionTo1000MHz};
    // NS 200 gives a 1600 MHz oscillator, so it is adjusted to 125 for 1000 MHz. 1000 / 4 = 250
    // MHz, which is red above 150.
    QTest::newRow("731 NS adjusted") << KV58F731 << flexible + "m_pllns_lineEdit:200"
                                     << "m_pllns_lineEdit=*125; sclk=250.000@red; pll=250.000MHz@red"
                                     << QStringList{kNsQuestionTo1000MHz};
    // 500 is inside the NS range, so no range error appears, but 8 × 500 = 4000 MHz breaks the
    // oscillator bound and is adjusted like 200.
    QTest::newRow("731 NS 500 passes the range, not the oscillator")
        << KV58F731 << flexible + "m_pllns_lineEdit:500"
        << "m_pllns_lineEdit=*125" << QStringList{kNsQuestionTo1000MHz};
    // A rejected MS stays red and pending, and the system clock keeps its old 144 MHz.
    QTest::newRow("731 MS 16 out of range")
        << KV58F731 << flexible + "m_pllms_lineEdit:16"
        << "m_pllms_lineEdit=/16@red; m_pllms_lineEdit.pending; sclk=144.000"
        << QStringList{"pll_ms input error!"};
    // MS 0 and 16 are both rejected, and so are NS 30 and 501 in the next rows.
    QTest::newRow("731 MS 0 out of range") << KV58F731 << flexible + "m_pllms_lineEdit:0"
                                           << "m_pllms_lineEdit=/0@red" << QStringList{"pll_ms input error!"};
    QTest::newRow("731 NS 501 out of range")
        << KV58F731 << flexible + "m_pllns_lineEdit:501"
        << "m_pllns_lineEdit=*501@red" << QStringList{"pll_ns input error!"};
    QTest::newRow("731 NS 30 out of range")
        << KV58F731 << flexible + "m_pllns_lineEdit:30"
        << "m_pllns_lineEdit=*30@red" << QStringList{"pll_ns input error!"};
    // Leading zeros pass, and the text is kept as typed.
    QTest::newRow("731 MS with leading zeros")
        << KV58F731 << flexible + "m_pllms_lineEdit:001"
        << "m_pllms_lineEdit=/001@black; m_pllms_lineEdit.applied" << none;
    // Emptying the box keeps its "/" prefix. The entry turns red and pending, but no box appears
    // while it is only typed.
    QTest::newRow("731 MS prefix kept") << KV58F731 << flexible + "m_pllms_lineEdit~"
                                        << "m_pllms_lineEdit=/@red; m_pllms_lineEdit.pending" << none;
    // The missing "*" is put back, and the text stays pending.
    QTest::newRow("731 NS typed without its prefix")
        << KV58F731 << flexible + "m_pllns_lineEdit~96"
        << "m_pllns_lineEdit=*96@black; m_pllns_lineEdit.pending" << none;
    // A change of the AHB divider recalculates and takes the pending NS. 8 × 96 / 1 / 4 = 192 MHz
    // is red, and SDIO shows 192 / 2 = 96.
    QTest::newRow("731 typed NS applied by the next recalculation")
        << KV58F731 << flexible + "m_pllns_lineEdit~96; ahb:1"
        << "m_pllns_lineEdit=*96; m_pllns_lineEdit.applied; sclk=192.000@red; sdio=96.000@green" << none;
    // Once the PLL is out of use, the pending text is dropped, the model's NS shows again and the
    // register boxes are emptied.
    QTest::newRow("731 typed NS dropped when the PLL goes out of use")
        << KV58F731 << flexible + "m_pllns_lineEdit~96; click sclkhick"
        << "m_pllns_lineEdit=*72; m_pllns_lineEdit.off; m_pllCFG_Label=; m_pllCFG_Value_lineEdit=; pll="
        << none;
    // FR entry 5 is /32: 8 × 72 / 1 / 32 = 18 MHz.
    QTest::newRow("731 FR 32 recalculates")
        << KV58F731 << flexible + "m_pllfr_ComboBox:5"
        << "sclk=18.000@green; m_pllCFG_Value_lineEdit=0x00451201" << none;
    // The FR choice is kept, but with the crystal text refused nothing is recalculated, so the
    // clock stays at 144.
    QTest::newRow("731 FR chosen with a bad crystal text is kept")
        << KV58F731 << flexible + "hext~30; m_pllfr_ComboBox:3"
        << "m_pllfr_ComboBox=  /8; sclk=144.000; hext=30@red" << QStringList{"hext input error!"};
    // HICK feeds the PLL with 4 MHz: 4 × 190 / 1 / 2 = 380 MHz. The register value is written in
    // lower-case hexadecimal, and the crystal box is disabled.
    QTest::newRow("731 flexible PLL on HICK, register in lower case")
        << KV58F731 << "click pllhick; " + flexible + "m_pllns_lineEdit:190; m_pllfr_ComboBox:1"
        << "m_pllCFG_Value_lineEdit=0x00012f81; sclk=380.000@red; hext.off" << none;
    // A 25 MHz crystal over MS 1 is above the 16 MHz input maximum, so MS becomes 2. 12.5 × 72 / 4
    // = 225 MHz, shown in red.
    QTest::newRow("731 crystal change brings the MS question")
        << KV58F731 << flexible + "hext:25"
        << "m_pllms_lineEdit=/2; m_pllns_lineEdit=*72; sclk=225.000@red" << QStringList{kMsQuestion};

    // The PLL input.
    QTest::newRow("731 crystal halved into the PLL") << KV58F731 << "click plldiv"
                                                     << "pllin#=4.000; mult=  * 36; sclk=144.000" << none;
    // Halving the crystal gives 4 MHz into the PLL. In multiplier mode the search doubles to × 36,
    // and in flexible mode NS goes to 144, so both keep 144 MHz.
    QTest::newRow("731 flexible crystal halved into the PLL")
        << KV58F731 << flexible + "click plldiv"
        << "pllin#=4.000; m_pllns_lineEdit=*144; m_pllfr_ComboBox=  /4; sclk=144.000" << none;
    QTest::newRow("731 PLL on HICK") << KV58F731 << "click pllhick"
                                     << "pllin#=4.000; mult=  * 36; hext.off; pllnodiv.off; pllhick.on"
                                     << none;
    // The wanted 150 cannot be kept, so the error box appears and multiplier 19 stays. The halved
    // input gives 4 × 19 = 76 MHz.
    QTest::newRow("731 PLL input change with a wanted clock above the maximum keeps the multiplier")
        << KV58F731 << "sclk:150; click plldiv"
        << "mult#=19; sclk=76.000@green; pll=76.000MHz@green" << QStringList{"sclk input error!"};
    // The divider choice is stored but not solved while the crystal text is refused: the model
    // keeps divider 1 and multiplier 18.
    QTest::newRow("731 crystal divider chosen with a bad crystal text is kept unsolved")
        << KV58F731 << "hext~30; click plldiv"
        << "pllhextdiv#=1; mult#=18; sclk=144.000; hext=30@red" << QStringList{"hext input error!"};

    // USB.
    QTest::newRow("731 USB on searches 48 MHz with the system clock from the PLL")
        << KV58F731 << "sclk:100; usb:0"
        << "mult=  * 18; sclk=144.000@green; usbclock=48.000 MHz@green; usbdiv.on" << none;
    QTest::newRow("731 flexible USB search moves the whole chain")
        << KV58F731 << flexible + "sclk:100; usb:0"
        << "m_pllns_lineEdit=*72; m_pllfr_ComboBox=  /4; sclk=144.000; sdio=144.000; apb1clk=72.000; "
           "usbclock=48.000 MHz@green"
        << none;
    QTest::newRow("757 flexible USB search moves the whole chain")
        << KV58F757 << flexible + "usb:0; usbdiv:3; usb:1; usb:0"
        << "m_pllns_lineEdit=*120; sclk=120.000@red; dma=120.000@red; apb1clk=120.000@red; "
           "pll=120.000MHz@red; usbclock=48.000 MHz@green"
        << none;
    // Changing the divider while the system clock uses the PLL starts no search: 144 / 2 = 72 MHz,
    // shown in red.
    QTest::newRow("731 USB divider with the system clock from the PLL: no search")
        << KV58F731 << "usb:0; usbdiv:2"
        << "usbclock=72.000 MHz@red; mult#=18" << none;
    // With the system clock on HICK the PLL serves only USB, so the search is free to move it: 8 ×
    // 12 / 2 = 48.
    QTest::newRow("731 USB divider with the system clock from HICK searches")
        << KV58F731 << "click sclkhick; usb:0; usbdiv:2"
        << "mult=  * 12; usbclock=48.000 MHz@green; sclk=8.000" << none;
    // A 12 MHz crystal with USB on starts a new search: 12 × 12 = 144, and 144 / 3 = 48.
    QTest::newRow("731 crystal with USB on and the system clock from HICK searches")
        << KV58F731 << "click sclkhick; usb:0; hext:12"
        << "mult=  * 12; usbclock=48.000 MHz@green; sclk=8.000@green" << none;
    QTest::newRow("731 crystal with USB off searches nothing") << KV58F731 << "click sclkhick; hext:12"
                                                               << "mult#=18; sclk=8.000" << none;
    QTest::newRow("757 USB from HICK") << KV58F757 << "usb:0; click usbhick"
                                       << "usbclock=48.000 MHz@green; usbdiv.off; usbhick.on" << none;
    // USB from HICK needs no search, so turning it back on only recalculates. The multiplier stays
    // at 11 from the 90 MHz search, which gives 88 MHz.
    QTest::newRow("757 USB on from HICK only recalculates")
        << KV58F757 << "usb:0; click usbhick; usb:1; sclk:90; usb:0"
        << "mult#=11; sclk=88.000; usbclock=48.000 MHz@green; usbdiv.off" << none;
    // Taking USB back to the PLL searches for 48 MHz, which moves the system clock to 8 × 12 = 96
    // and USB to 96 / 2.
    QTest::newRow("757 USB back to the PLL searches with the system clock from the PLL")
        << KV58F757 << "usb:0; click usbhick; sclk:90; click usbpll"
        << "mult=  * 12; sclk=96.000@green; usbclock=48.000 MHz@green; usbdiv.on" << none;
    QTest::newRow("757 crystal with USB from HICK searches nothing")
        << KV58F757 << "usb:0; click usbhick; click sclkhick; hext:12"
        << "mult#=12; sclk=8.000" << none;
    QTest::newRow("757 USB off greys the source radios") << KV58F757 << "usb:0; usb:1"
                                                         << "usbpll.off; usbhick.off; usbdiv.off" << none;

    // The buses.
    QTest::newRow("731 APB1 /1 at 150 MHz goes back to /2")
        << KV58F731 << flexible + "sclk:150; apb1:0"
        << "apb1=  /2; apb1clk=75.000@green; apb1mul=* 2; apb1tmr=150.000@green" << none;
    // AHB /2 gives 75 MHz, under the APB1 limit, so /1 stays. SysTick shows 75 / 8 = 9.375.
    QTest::newRow("731 APB1 /1 at an AHB clock of 75 MHz")
        << KV58F731 << flexible + "sclk:150; ahb:1; apb1:0"
        << "apb1=  /1; apb1mul=* 1; apb1clk=75.000@green; systick=9.375@green" << none;
    // On KV58F757 96 MHz is within the APB1 limit, so /1 is kept.
    QTest::newRow("757 APB1 /1 at 96 MHz stays") << KV58F757 << "apb1:1; apb1:0"
                                                 << "apb1=  /1; apb1mul=* 1; apb1clk=96.000@green; "
                                                    "apb1tmr=96.000@green"
                                                 << none;
    // 144 / 64 = 2.25 MHz for SDIO. SysTick shows 2.25 / 8 = 0.28125, rounded to 0.281.
    QTest::newRow("731 AHB /64") << KV58F731 << "ahb:5"
                                 << "ahb=  /64; sdio=2.250@green; systick=0.281; apb1=  /2; apb1mul=* 2"
                                 << none;
    // Turning the ADC on gives 36 MHz, red above 28. A /4 divider brings 72 / 4 = 18, shown in
    // green.
    QTest::newRow("731 ADC clock above 28 MHz") << KV58F731 << "adc:1"
                                                << "adcclk=36.000@red; adcdiv.on" << none;
    QTest::newRow("731 ADC clock /4") << KV58F731 << "adc:1; adcdiv:1"
                                      << "adcclk=18.000@green" << none;

    // Low-speed clocks.
    QTest::newRow("731 RTC from the crystal") << KV58F731 << "rtc:1; click rtchext"
                                              << "rtcclk=62.500@green; hext.on" << none;
    // The RTC gets the crystal through /128: 8000 / 128 = 62.5 kHz here, and 12000 / 128 = 93.75
    // kHz in the next row.
    QTest::newRow("731 RTC from a 12 MHz crystal")
        << KV58F731 << "rtc:1; click rtchext; click sclkhick; hext:12"
        << "rtcclk=93.750@green" << none;
    // The RTC box then shows 0, also after the results are painted again.
    QTest::newRow("731 RTC from a bad crystal text")
        << KV58F731 << "rtc:1; hext~30; click rtchext"
        << "rtcclk=0; hext#=8" << QStringList{"hext input error!", "hext input error!"};
    // KV58F757 behaves the same way with its own crystal box name. The recalculation through AHB
    // keeps the RTC box at 0.
    QTest::newRow("757 RTC from a bad crystal text, then a recalculation")
        << KV58F757 << "rtc:1; click rtchext; click sclkhick; m_hext_LineEdit~30; click rtchext; ahb:1"
        << "rtcclk=0; hext#=8" << QStringList{"hext input error!", "hext input error!"};
    // Turning the RTC off again greys its box and shows 0.
    QTest::newRow("731 RTC on and off again") << KV58F731 << "rtc:1; rtc:0"
                                              << "rtcclk=0@gray" << none;
    // LEXT gives 32.768 kHz and enables the LEXT bypass choice.
    QTest::newRow("731 RTC from LEXT") << KV58F731 << "rtc:1; click rtclext"
                                       << "rtcclk=32.768@green; lextbypass.on" << none;
    // Once the crystal is out of use, its refused text falls back to 8 without a box, and the
    // wanted-clock box is disabled.
    QTest::newRow("731 crystal not in use") << KV58F731 << "hext~30; click sclkhick"
                                            << "hext.off; hext=8; sclk=8.000@green; sclk.off" << none;

    // The clock output.
    QTest::newRow("731 clock output lick /512") << KV58F731 << "pin:1; clkdiv:8; out:1"
                                                << "outvalue1=(40.000 kHz); clockoutpin=(0.078 kHz)" << none;
    // 32.768 / 512 = 0.064 kHz. The row above gives 40 / 512 = 0.078 kHz.
    QTest::newRow("731 clock output lext /512 from the RTC")
        << KV58F731 << "rtc:1; click rtclext; pin:1; clkdiv:8; out:2"
        << "outvalue2=(32.768 kHz); clockoutpin=(0.064 kHz)" << none;
    // 8 / 512 = 0.015625 MHz, shown as 0.016.
    QTest::newRow("731 clock output hick /512") << KV58F731 << "pin:1; clkdiv:8; out:3"
                                                << "outvalue3=(8.000 MHz); clockoutpin=(0.016 MHz)" << none;
    // Undivided HICK gives 48 MHz on the output: 48 / 512 = 0.09375, shown as 0.094.
    QTest::newRow("731 clock output undivided hick")
        << KV58F731 << "click sclkhick; click hicknodiv; pin:1; clkdiv:8; out:3"
        << "outvalue3=(48.000 MHz); clockoutpin=(0.094 MHz); sclk=48.000" << none;
    QTest::newRow("731 clock output hick with the system clock from the crystal")
        << KV58F731 << "click sclkhext; pin:1; out:3"
        << "outvalue3=(8.000 MHz)" << none;
    QTest::newRow("757 clock output hick with USB from HICK")
        << KV58F757 << "usb:0; click usbhick; click sclkhext; pin:1; out:3"
        << "outvalue3=(48.000 MHz)" << none;
    // The PLL output divided by 2 keeps the PLL in use even with the system clock on HICK: 144 / 2
    // = 72 MHz.
    QTest::newRow("731 clock output pll/2 keeps the PLL in use")
        << KV58F731 << "click sclkhick; pin:1; out:8"
        << "outvalue8=(72.000 MHz); mult.on; pll=144.000MHz@green" << none;
    // Without a pin the PLL goes out of use and its box is emptied, but the model keeps output
    // source 8.
    QTest::newRow("731 clock output pll/2 without a pin") << KV58F731 << "click sclkhick; pin:1; out:8; pin:0"
                                                          << "mult.off; pll=; clkout#=8" << none;
    QTest::newRow("757 clock output on PB13") << KV58F757 << "pin:3; out:5"
                                              << "pin=PB13; outvalue5=(96.000 MHz)" << none;
    // Once USB is off, a clock output taken from USB falls back to source 0, and the pin text is
    // emptied.
    QTest::newRow("731 clock output usb falls back when USB goes off")
        << KV58F731 << "usb:0; pin:1; out:6; usb:1"
        << "clkout#=0; clockoutpin=" << none;
}

// Runs the steps, then compares the widgets, the boxes in order, and the agreement between shown
// widgets and model.
void TestDualModeBehaviour::edits()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, checks);
    QFETCH(QStringList, messages);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    PageScript::Run(probed.w, steps);
    // Run can fail the test by itself. Returning here keeps later checks from piling errors onto a
    // script that did not finish.
    if (QTest::currentTestFailed())
        return;
    const QStringList failures = PageScript::Failures(probed.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QCOMPARE(dialogs.MessageTexts(), messages);
    const QStringList differences = PageScript::ShownAgainstModel(probed.w);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

// Where each parameter widget stands in each mode: shown ones at their
// place above the others, hidden ones moved out of the way below them.
void TestDualModeBehaviour::modeSwapsTheParameterWidgets_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("z");
    QTest::addColumn<bool>("shown");
    // Both modes are listed for each widget, so every row checks one widget in one mode.
    for (int mode : {0, 1}) {
        const bool flexible = mode == 1;
        // Row names join the mode and the widget name, for example "flexible m_pllns_lineEdit".
        const auto row = [mode](const char* name, QPoint place, int z, bool shown) {
            QTest::addRow("%s %s", mode ? "flexible" : "normal", name) << mode << name << place << z << shown;
        };
        row("m_pllmode_ComboBox", flexible ? QPoint(375, 347) : QPoint(425, 347), 1, true);
        row("m_pllmode_Label", flexible ? QPoint(380, 327) : QPoint(430, 327), 1, true);
        // Leaving multiplier mode moves the multiplier list 50 pixels down, to 397, and drops it
        // to z 0, behind the flexible boxes that come up to 347.
        row("m_pllmult_ComboBox", flexible ? QPoint(562, 397) : QPoint(562, 347), flexible ? 0 : 1,
            !flexible);
        row("m_pllmult_Label", QPoint(567, 327), flexible ? 0 : 1, !flexible);
        row("m_pllms_lineEdit", flexible ? QPoint(450, 347) : QPoint(450, 397), flexible ? 1 : 0, flexible);
        row("m_pllns_lineEdit", flexible ? QPoint(520, 347) : QPoint(520, 397), flexible ? 1 : 0, flexible);
        row("m_pllfr_ComboBox", flexible ? QPoint(590, 347) : QPoint(590, 387), flexible ? 1 : 0, flexible);
        row("m_pllms_Label2", QPoint(460, 377), 0, flexible);
        row("m_pllCFG_Value_lineEdit", QPoint(523, 290), 0, flexible);
    }
}

void TestDualModeBehaviour::modeSwapsTheParameterWidgets()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(int, z);
    QFETCH(bool, shown);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F731);
    // Through the other mode and back, so that both switches are seen.
    probed.w.pllMode->setCurrentIndex(1 - mode);
    probed.w.pllMode->setCurrentIndex(mode);
    QWidget* widget = probed.page->findChild<QWidget*>(name);
    QVERIFY(widget);
    // The place and z-order are those of the parent's proxy, as the data lists them.
    QCOMPARE(ProxyOf(widget)->pos().toPoint(), place);
    QCOMPARE(int(ProxyOf(widget)->zValue()), z);
    QCOMPARE(!widget->isHidden(), shown);
    QVERIFY(dialogs.messages.isEmpty());
}

// "Cancel" to the question leaves MS as the model holds it, and nothing is recalculated.
void TestDualModeBehaviour::adjustmentDeclined()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F731);
    PageScript::Run(probed.w, kFlexible);
    // The queued answer is taken by the MS question this step raises.
    dialogs.messageAnswers.enqueue(QMessageBox::Cancel);
    PageScript::Run(probed.w, "m_pllms_lineEdit:5");
    QCOMPARE(dialogs.MessageTexts(), QStringList{kMsQuestion});
    const MessageBoxRequest& box = dialogs.messages.first();
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.title, QString("Warning"));
    QCOMPARE(ScriptedDialogs::buttonCaptions(box), (QStringList{"Yes", "Cancel"}));
    const QStringList failures = PageScript::Failures(
        probed.w, "m_pllms_lineEdit=/5@black; m_pllms_lineEdit.pending; sclk=144.000; pll=144.000MHz");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // The widget shows /5, pending, while the model keeps MS 1.
    QCOMPARE(probed.w.model->Get_PLL_MS(), 1);
}

void TestDualModeBehaviour::resetGivesTheNewDesign_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("rtcClock");
    // rtcClock is handed to VerifyReset unchanged for each row.
    QTest::newRow("731 flexible with typed entries")
        << KV58F731 << QString(kFlexible) + "sclk:100; m_pllms_lineEdit~0; m_pllns_lineEdit~9; pin:1; out:8"
        << "40";
    QTest::newRow("731 from HICK with USB on") << KV58F731 << "click sclkhick; usb:0; click pllhick; rtc:1"
                                               << "0";
    QTest::newRow("WB731 flexible from the divided crystal")
        << KV58WB731 << QString(kFlexible) + "click plldiv; sclk:72; adc:1; clkdiv:3"
        << "40";
    QTest::newRow("757 USB on, crystal 12") << KV58F757 << "usb:0; hext:12"
                                            << "0";
    QTest::newRow("757 USB from HICK")
        << KV58F757 << QString(kFlexible) + "usb:0; click usbhick; pin:3; out:3"
        << "40";
}

// A reset ends at the new design, with no box on the way.
void TestDualModeBehaviour::resetGivesTheNewDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, rtcClock);
    // The callback compares the reset page with a freshly built one on the model's system clock
    // and on the place of the mode list, and it gets every box shown along the way.
    PageScript::VerifyReset(series, steps, rtcClock,
                            [](const PageWidgets& reset, const PageWidgets& fresh, const QStringList& boxes) {
                                QCOMPARE(reset.model->Get_SYSCLKValue(), fresh.model->Get_SYSCLKValue());
                                QCOMPARE(ProxyOf(reset.pllMode)->pos(), ProxyOf(fresh.pllMode)->pos());
                                QVERIFY2(boxes.isEmpty(), "a reset opens no box");
                            });
}

// A press on the page folds the open list; the list's button takes the focus, except on KV58WB731.
void TestDualModeBehaviour::pressOnThePageFoldsTheLists_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<bool>("focus");
    QTest::newRow("KV58F731") << KV58F731 << true;
    QTest::newRow("KV58WB731") << KV58WB731 << false;
    QTest::newRow("KV58F757") << KV58F757 << true;
}

void TestDualModeBehaviour::pressOnThePageFoldsTheLists()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(bool, focus);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    // The page is moved into a window that is shown and active, because focus only reaches widgets
    // in an active window.
    QWidget window;
    probed.page->setParent(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const PageWidgets& w = probed.w;
    // Opening list 3 through its button first makes sure it is open before the press.
    w.listButtons[3]->click();
    QVERIFY(!w.lists[3]->isHidden());
    // The press lands on the page itself, not on the list.
    QTest::mousePress(probed.page, Qt::LeftButton);
    QVERIFY(w.lists[3]->isHidden());
    // KV58WB731 folds the list but leaves the focus off the list's button.
    QCOMPARE(w.listButtons[3]->hasFocus(), focus);
}

QTEST_MAIN(TestDualModeBehaviour)
#include "test_dualmode_behaviour.moc"
