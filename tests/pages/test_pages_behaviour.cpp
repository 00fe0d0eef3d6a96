// What the multiplier-PLL pages show after a user's edits: the results
// with their limit colours, the PLL searches, the greying of the paths not in
// use, the clock outputs, the entry checks and the peripheral lists.
#include "PageScript.h"

#include <QTest>

// Lets the series enum be a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(KV58MCUSERIALS)

class TestPagesBehaviour : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, before any page is built.
    void initTestCase() { PageScript::InitPageTests(); }

    void defaults_data();
    void defaults();
    void edits_data();
    void edits();
    void resetGivesTheNewDesign_data();
    void resetGivesTheNewDesign();
    void peripheralLists();
};

void TestPagesBehaviour::defaults_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("checks");
    // Checks shared by all series: "name=text@colour" is the shown text and its colour,
    // "name#=value" the held value and ".off" a greyed control; each series adds its clocks.
    // KV58F712: 8 MHz × 24 = 192 MHz, APB /2 = 96 MHz, and systick at 192 / 8 = 24 MHz.
    const QString common =
        "adcclk=0.000@gray; apb1=  /2; apb2=  /2; apb1mul=* 2; apb2mul=* 2; usbdiv=  /4; "
        "usb=disable; rtc=disable; pin=none; rtcclk=40@gray; hext=8@black; usbdiv#=4; clkout#=0; "
        "usbdiv.off; adcdiv.off; pllhext=checked; sclkpll=checked";
    QTest::newRow("KV58F712") << KV58F712
                              << common +
                                     "; sclk=192.000@green; i2s=192.000@green; systick=24.000@green; "
                                     "sdio=192.000@green; ahb5=192.000@green; apb1clk=96.000@green; "
                                     "apb1tmr=192.000@green; apb2clk=96.000@green; apb2tmr=192.000@green; "
                                     "mult=  * 24; mult#=24; pll=192.000MHz@green";
    // Multiplier 25: 8 × 25 = 200 MHz, with systick 200 / 8 = 25 MHz and the APB clocks at half.
    const QString at200 = "; sclk=200.000@green; i2s=200.000@green; systick=25.000@green; "
                          "sdio=200.000@green; ahb5=200.000@green; apb1clk=100.000@green; "
                          "apb1tmr=200.000@green; apb2clk=100.000@green; apb2tmr=200.000@green; "
                          "mult=  * 25; mult#=25; pll=200.000MHz@green";
    // Multiplier 30: 8 × 30 = 240 MHz; the pre-divider below shows /2 but is greyed and the PLL
    // input stays 8.000 MHz, so the 240 is not halved.
    const QString at240 = "; sclk=240.000@green; i2s=240.000@green; systick=30.000@green; "
                          "sdio=240.000@green; ahb5=240.000@green; apb1clk=120.000@green; "
                          "apb1tmr=240.000@green; apb2clk=120.000@green; apb2tmr=240.000@green; "
                          "mult=  * 30; mult#=30; pll=240.000MHz@green";
    const QString f726Design = "; clkdiv=  /1; usbpll=checked; hickdiv6=checked; clkdiv.off";
    const QString preDivider = "; hextdiv=  /2; hextdiv#=2; hextdiv.off; pllin#=8.000";
    QTest::newRow("KV58F726") << KV58F726 << common + at200 + f726Design;
    QTest::newRow("KV58F712A") << KV58F712A << common + at240 + f726Design + preDivider;
    QTest::newRow("KV58F719") << KV58F719
                              << common + at240 + f726Design + preDivider + "; emac=240.000@green";
    QTest::newRow("KV58A712A") << KV58A712A << common + at200 + f726Design + preDivider;
}

// Checks a page nobody has edited: its values, the hidden USB clock box with USB disabled, and no
// box shown while it was built.
void TestPagesBehaviour::defaults()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, checks);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    const QStringList failures = PageScript::Failures(probed.w, checks);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY(probed.w.usbClock->isHidden());
    QVERIFY(dialogs.messages.isEmpty());
}

void TestPagesBehaviour::edits_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("messages");

    // Rows expecting no box pass this empty list; others list the box texts in the order shown.
    const QStringList none;
    const QString pllRange = "pll input clock source range 2-16MHz!";

    // The wanted clock picks the multiplier: 72 / 8 = 9, so 9 is chosen and every clock follows.
    QTest::newRow("712 wanted 72 MHz") << KV58F712 << "sclk:72"
                                       << "sclk=72.000@green; mult=  * 9; mult#=9; sdio=72.000; "
                                          "apb1clk=36.000@green; pll=72.000MHz@green"
                                       << none;
    // 150 / 8 = 18.75; 19 gives 152 MHz, nearer than 18's 144 MHz.
    QTest::newRow("712 wanted 150 MHz takes the nearest multiplier") << KV58F712 << "sclk:150"
                                                                     << "sclk=152.000; mult=  * 19" << none;
    // 4 MHz is below any multiple of 8, so the smallest multiplier, 2, gives 16 MHz.
    QTest::newRow("712 wanted 4 MHz takes the smallest multiplier") << KV58F712 << "sclk:4"
                                                                    << "sclk=16.000; mult=  * 2" << none;
    // A wanted clock above the maximum is refused, stays red in its box and leaves the multiplier
    // at 24.
    QTest::newRow("712 wanted clock above the maximum")
        << KV58F712 << "sclk:200.5"
        << "sclk=200.5@red; mult#=24" << QStringList{"sclk input error!"};
    // 20 MHz is shown as 16.000 MHz, the top of the PLL input range, with a box; 16 × 24 = 384 MHz
    // is then red.
    QTest::newRow("712 crystal above the PLL input range")
        << KV58F712 << "hext:20"
        << "hext=16.000; hext#=16; sclk=384.000@red; pll=384.000MHz@red" << QStringList{pllRange};
    // Halving the 8 MHz crystal to 4 MHz makes the search double the multiplier to 48, keeping 192
    // MHz.
    QTest::newRow("712 crystal halved into the PLL") << KV58F712 << "click plldiv"
                                                     << "mult=  * 48; sclk=192.000" << none;
    QTest::newRow("712 crystal out of range") << KV58F712 << "hext:3"
                                              << "hext=3@red; hext#=8" << QStringList{"hext input error!"};
    QTest::newRow("712 crystal of 4 MHz") << KV58F712 << "hext:4"
                                          << "hext=4@black; hext#=4; sclk=96.000" << none;
    QTest::newRow("712 crystal of 25 MHz as system clock") << KV58F712 << "click sclkhext; hext:25"
                                                           << "hext#=25; sclk=25.000@green" << none;
    QTest::newRow("712 crystal just above 25 MHz")
        << KV58F712 << "click sclkhext; hext:25.001"
        << "hext=25.001@red; hext#=8; sclk=8.000" << QStringList{"hext input error!"};
    // "~" types without applying; the empty box meets its check only at the next recalculation,
    // set off here by the AHB divider, and 8 MHz stays held.
    QTest::newRow("712 empty crystal met by the next recalculation")
        << KV58F712 << "hext~; ahb:1"
        << "hext#=8" << QStringList{"hext input error!"};
    QTest::newRow("712 letters refused in the crystal entry") << KV58F712 << "hext~1x2"
                                                              << "hext=12@black" << none;
    // The plldiv click recalculates with the refused 30 MHz text: the box shows the error, stays
    // red, and the held values, crystal divider included, do not change.
    QTest::newRow("712 rejected crystal keeps the new crystal divider unsolved")
        << KV58F712 << "hext~30; click plldiv"
        << "pllhextdiv#=1; sclk=192.000; mult#=24; hext=30@red" << QStringList{"hext input error!"};
    // Multiplier index 62 gives 64, as every index here gives its value minus 2; halving the
    // crystal afterwards gives 4 × 64 = 256 MHz, above the maximum, so the wanted-clock check
    // fires.
    QTest::newRow("712 PLL source change with a system clock above the maximum")
        << KV58F712 << "mult:62; click plldiv"
        << "mult#=64; sclk=256.000@red; pll=256.000MHz@red" << QStringList{"sclk input error!"};
    // 4 MHz halved gives 2 MHz; 128 / 2 = 64 is reachable, so 64 is chosen.
    QTest::newRow("712 search selects the multiplier 64") << KV58F712 << "hext:4; click plldiv; sclk:128"
                                                          << "mult=  * 64; sclk=128.000@green" << none;
    // The crystal error appears twice: once for the recalculation set off by turning the RTC on
    // with the text typed, once when the crystal is picked as RTC source.
    QTest::newRow("712 RTC from a bad crystal text")
        << KV58F712 << "rtc:1; hext~30; click rtchext"
        << "rtcclk=0" << QStringList{"hext input error!", "hext input error!"};
    // The typed 12 MHz is applied by the next recalculation: 12 × 24 = 288 MHz red, and SDIO is
    // shown at half, 144 MHz.
    QTest::newRow("712 typed crystal applied by the next recalculation")
        << KV58F712 << "hext~12; ahb:1"
        << "hext#=12; sclk=288.000@red; sdio=144.000" << none;
    QTest::newRow("712 typed crystal dropped when the crystal goes out of use")
        << KV58F712 << "hext~12; click sclkhick"
        << "hext=8; hext#=8; sclk=8.000; hext.off" << none;
    QTest::newRow("712 USB on with the system clock from the PLL")
        << KV58F712 << "usb:0"
        << "usbclock=48.000 MHz@green; mult#=24" << none;
    // With the system clock on HICK the PLL serves only USB, so turning USB on searches the
    // multiplier for 48 MHz: 8 × 24 = 192 and 192 / 4 = 48.
    QTest::newRow("712 USB on with the system clock from HICK searches 48 MHz")
        << KV58F712 << "mult:10; click sclkhick; usb:0"
        << "mult=  * 24; usbclock=48.000 MHz@green; sclk=8.000; pll=192.000MHz" << none;
    // Divider index 4 gives /3: 192 / 3 = 64 MHz, red since it is not 48.
    QTest::newRow("712 USB divider /3") << KV58F712 << "usb:0; usbdiv:4"
                                        << "usbclock=64.000 MHz@red" << none;
    QTest::newRow("712 clock output pll/2") << KV58F712 << "pin:1; out:8"
                                            << "outvalue8=(96.000 MHz); clockoutpin=(96.000 MHz)" << none;
    QTest::newRow("712 clock output hick") << KV58F712 << "pin:1; out:3"
                                           << "outvalue3=(8.000 MHz); clockoutpin=(8.000 MHz)" << none;
    // Turning USB off while the output shows USB sets the clock output back to 0 and clears the
    // pin's value.
    QTest::newRow("712 clock output usb falls back when USB goes off")
        << KV58F712 << "usb:0; pin:1; out:6; usb:1"
        << "clkout#=0; clockoutpin=" << none;
    QTest::newRow("712 clock output adcclk falls back when the ADC goes off")
        << KV58F712 << "adc:1; pin:1; out:7; adc:0"
        << "clkout#=0; clockoutpin=" << none;
    QTest::newRow("712 no pin: no clock-output value") << KV58F712 << "pin:1; out:8; pin:0"
                                                       << "clockoutpin=; clkout#=8" << none;
    QTest::newRow("712 ADC clock above 28 MHz") << KV58F712 << "adc:1"
                                                << "adcclk=48.000@red" << none;
    QTest::newRow("712 ADC clock within 28 MHz") << KV58F712 << "adc:1; adcdiv:3"
                                                 << "adcclk=12.000@green" << none;
    // Multiplier index 23 gives 25; 4.48 × 25 = 112 MHz and 112 / 4 = 28 MHz on paper, which
    // floating point may land just above; it must still count as within 28 MHz.
    QTest::newRow("712 ADC clock on 28 MHz after rounding") << KV58F712 << "hext:4.48; mult:23; adc:1"
                                                            << "adcclk=28.000@green" << none;
    // The crystal RTC clock reads 62.500 for 8 MHz and, in a later row, 93.750 for 12 MHz, both
    // the crystal over 128.
    QTest::newRow("712 RTC from the crystal") << KV58F712 << "rtc:1; click rtchext"
                                              << "rtcclk=62.500@green" << none;
    QTest::newRow("712 RTC from LEXT") << KV58F712 << "rtc:1; click rtclext"
                                       << "rtcclk=32.768@green" << none;
    QTest::newRow("712 applied crystal works the RTC clock out") << KV58F712 << "hext:8"
                                                                 << "rtcclk=0@gray" << none;
    QTest::newRow("712 RTC clock follows a crystal applied by a recalculation")
        << KV58F712 << "rtc:1; click rtchext; hext~12; ahb:1"
        << "rtcclk=93.750" << none;

    // Turning USB on replaces the multiplier chosen for 150 MHz with 24, so the USB clock is 48
    // MHz and the system clock 192.
    QTest::newRow("726 USB on re-solves the multiplier for 48 MHz")
        << KV58F726 << "sclk:150; usb:0"
        << "mult=  * 24; sclk=192.000; usbclock=48.000 MHz@green" << none;
    QTest::newRow("726 USB from HICK") << KV58F726 << "usb:0; click usbhick"
                                       << "usbclock=48.000 MHz@green; usbdiv.off" << none;
    QTest::newRow("726 USB source back to the PLL re-solves for 48 MHz")
        << KV58F726 << "click sclkhick; usb:0; click usbhick; mult:10; click usbpll"
        << "mult=  * 24; usbclock=48.000 MHz@green; sclk=8.000" << none;
    // The refused text is never read while the crystal is out of use, so the recalculation shows
    // no box.
    QTest::newRow("726 bad crystal text unread while the crystal is out of use")
        << KV58F726 << "hext~30; click sclkhick; ahb:1"
        << "hext.off; sdio=4.000" << none;
    QTest::newRow("726 clock output lext from the RTC, divided by 2")
        << KV58F726 << "rtc:1; click rtclext; pin:1; clkdiv:1; out:2"
        << "outvalue2=(32.768 kHz); clockoutpin=(16.384 kHz)" << none;
    QTest::newRow("726 clock output lext without the RTC")
        << KV58F726 << "pin:1; out:2"
        << "outvalue2=(32.768 kHz); clockoutpin=(32.768 kHz); m_lext_lineEdit.on" << none;
    QTest::newRow("726 clock output lick") << KV58F726 << "pin:1; out:1"
                                           << "outvalue1=(40.000 kHz)" << none;
    QTest::newRow("726 clock output hick from the undivided HICK")
        << KV58F726 << "click sclkhick; click hicknodiv; pin:1; out:3"
        << "outvalue3=(48.000 MHz); sclk=48.000" << none;
    QTest::newRow("726 clock output hick divided by 6") << KV58F726 << "click sclkhick; pin:1; out:3"
                                                        << "outvalue3=(8.000 MHz); sclk=8.000" << none;
    // Divider index 8 gives /512: 200 / 512 = 0.390625, shown as 0.391 MHz.
    QTest::newRow("726 clock output divided by 512")
        << KV58F726 << "pin:1; clkdiv:8; out:5"
        << "outvalue5=(200.000 MHz); clockoutpin=(0.391 MHz)" << none;
    QTest::newRow("726 crystal above the PLL input range")
        << KV58F726 << "hext:20"
        << "hext=16.000; sclk=400.000@red" << QStringList{pllRange};

    QTest::newRow("712A wanted 168 MHz")
        << KV58F712A << "sclk:168"
        << "sclk=168.000@green; mult=  * 21; mult#=21; apb1clk=84.000@green; "
           "pll=168.000MHz@green"
        << none;
    QTest::newRow("719 wanted 216 MHz, EMAC on the AHB clock")
        << KV58F719 << "sclk:216; ahb:1"
        << "sclk=216.000@green; mult#=27; sdio=108.000; emac=108.000@green" << none;
    QTest::newRow("A712A wanted 144 MHz") << KV58A712A << "sclk:144"
                                          << "sclk=144.000@green; mult#=18; pll=144.000MHz@green" << none;
    QTest::newRow("712A wanted clock above 240 MHz")
        << KV58F712A << "sclk:240.5"
        << "sclk=240.5@red; mult#=30" << QStringList{"sclk input error!"};
    QTest::newRow("A712A wanted clock above 200 MHz")
        << KV58A712A << "sclk:200.5"
        << "sclk=200.5@red; mult#=25" << QStringList{"sclk input error!"};
    QTest::newRow("719 multiplier above 240 MHz")
        << KV58F719 << "mult:29"
        << "sclk=248.000@red; emac=248.000@red; pll=248.000MHz@red" << none;
    QTest::newRow("A712A multiplier above 200 MHz") << KV58A712A << "mult:24"
                                                    << "sclk=208.000@red; pll=208.000MHz@red" << none;
    // The pre-divider comes into use with the halved crystal: 8 / 2 = 4 MHz PLL input and 4 × 60 =
    // 240 MHz.
    QTest::newRow("712A divided crystal through the pre-divider")
        << KV58F712A << "click plldiv"
        << "hextdiv.on; pllin#=4.000; mult=  * 60; sclk=240.000@green" << none;
    // Pre-divider index 1 gives /3; 12 / 3 = 4 MHz PLL input, and the search chooses 36: 4 × 36 =
    // 144 MHz.
    QTest::newRow("712A pre-divider changes the PLL input and the search")
        << KV58F712A << "sclk:96; hext:12; click plldiv; hextdiv:1"
        << "hextdiv#=3; pllin#=4.000; mult=  * 36; mult#=36; sclk=144.000@green" << none;
    QTest::newRow("719 pre-divider in the USB search")
        << KV58F719 << "hext:12; usb:0; click sclkhick; click plldiv; hextdiv:1"
        << "hextdiv.on; pllin#=4.000; usbclock=48.000 MHz@green; sclk=8.000" << none;
    // Index 3 gives /5; the 8 MHz crystal would give 1.6 MHz, below the 2 MHz the PLL input needs,
    // so the crystal is raised to 10 MHz: 10 / 5 = 2 MHz.
    QTest::newRow("A712A pre-divider /5 takes the crystal up to the PLL input range")
        << KV58A712A << "click plldiv; hextdiv:3"
        << "hextdiv#=5; hext=10.000; hext#=10; pllin#=2.000; sclk=128.000" << QStringList{pllRange};
    // 8 / 3 ≈ 2.667 MHz × 64 ≈ 170.667 MHz; the refused wanted clock kept the multiplier at 64
    // through the pre-divider change.
    QTest::newRow("719 pre-divider with a wanted clock above the maximum keeps the multiplier")
        << KV58F719 << "mult:29; click plldiv; mult:62; hextdiv:1"
        << "mult#=64; pllin#=2.667; sclk=170.667@green; emac=170.667@green"
        << QStringList{"sclk input error!", "sclk input error!"};
    QTest::newRow("712A pre-divider greyed with the PLL on HICK")
        << KV58F712A << "click plldiv; hextdiv:2; click pllhick"
        << "hextdiv.off; hextdiv#=4; pllin#=4.000" << none;
    QTest::newRow("719 pre-divider greyed with the PLL not in use")
        << KV58F719 << "click plldiv; click sclkhick"
        << "hextdiv.off; sclk=8.000" << none;
}

// VerifyEdit builds a page of the series, runs the steps, then compares the checks and the boxes
// shown.
void TestPagesBehaviour::edits()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, checks);
    QFETCH(QStringList, messages);
    PageScript::VerifyEdit(series, steps, checks, messages);
}

// `rtcClock` is the RTC clock text each row expects after the reset.
void TestPagesBehaviour::resetGivesTheNewDesign_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("rtcClock");
    QTest::newRow("712 from HICK with USB on") << KV58F712 << "click sclkhick; usb:0; mult:30; pin:1; out:8"
                                               << "40";
    QTest::newRow("712 from the crystal")
        << KV58F712 << "hext:12; click sclkhext; rtc:1; click rtchext; adc:1"
        << "0";
    QTest::newRow("726 USB from HICK")
        << KV58F726 << "sclk:100; usb:0; click usbhick; click sclkhick; pin:1; out:3"
        << "40";
    QTest::newRow("726 clock-out divider") << KV58F726 << "pin:1; clkdiv:4; out:2; click pllhick; usb:0"
                                           << "40";
    QTest::newRow("719 pre-divider") << KV58F719 << "click plldiv; hextdiv:2; sclk:120; pin:1; out:8"
                                     << "40";
    QTest::newRow("A712A crystal applied") << KV58A712A << "hext:10; click sclkhick"
                                           << "0";
}

// A reset ends at the new design.
void TestPagesBehaviour::resetGivesTheNewDesign()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, steps);
    QFETCH(QString, rtcClock);
    // The lambda receives the reset page, a freshly built page and a list it does not use; the
    // multiplier and the system clock held by both models must match.
    PageScript::VerifyReset(series, steps, rtcClock,
                            [](const PageWidgets& reset, const PageWidgets& fresh, const QStringList&) {
                                QCOMPARE(reset.model->Get_PLL_MUL(), fresh.model->Get_PLL_MUL());
                                QCOMPARE(reset.model->Get_SYSCLKValue(), fresh.model->Get_SYSCLKValue());
                            });
}

// All lists start hidden; opening one hides any other open list, a second click on the same button
// hides it, and a mouse press on the page hides the open list.
void TestPagesBehaviour::peripheralLists()
{
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(KV58F712);
    const PageWidgets& w = probed.w;
    for (QDialog* list : w.lists)
        QVERIFY(list->isHidden());
    w.listButtons[3]->click();
    QVERIFY(!w.lists[3]->isHidden());
    w.listButtons[0]->click();
    QVERIFY(!w.lists[0]->isHidden());
    QVERIFY2(w.lists[3]->isHidden(), "opening a list closes the open one");
    w.listButtons[0]->click();
    QVERIFY(w.lists[0]->isHidden());

    w.listButtons[1]->click();
    // QTest presses at the centre of the page, away from the list opened by the button.
    QTest::mousePress(probed.page, Qt::LeftButton);
    QVERIFY2(w.lists[1]->isHidden(), "a press on the page closes the open list");
}

QTEST_MAIN(TestPagesBehaviour)
#include "test_pages_behaviour.moc"
