// The paths in use the model decides for the pages and the code generator: which consumers each
// source feeds (directly or through the PLL), and what the consumers receive.

#include "KV58ClockPaths.h"
#include "KV58ConfigCLK.h"
#include "KV58Series.h"

#include <QtTest>

#include <functional>

using Setup = std::function<void(KV58ConfigCLK&)>;
Q_DECLARE_METATYPE(KV58MCUSERIALS)
Q_DECLARE_METATYPE(Setup)

namespace
{
// A set of consumers written as their names joined by "+", "-" for none.
unsigned Consumers(const QString& names)
{
    // Maps each consumer name to its flag; an unknown name falls back to bit 31 instead of being
    // dropped, so a misspelt name in a row changes the expected set rather than silently
    // vanishing.
    const QMap<QString, unsigned> bits = {
        {"sysclk", CONSUMER_SYSCLK}, {"usb", CONSUMER_USB},     {"clkout", CONSUMER_CLKOUT},
        {"rtc", CONSUMER_RTC},       {"adc", CONSUMER_ADC},     {"can", CONSUMER_CAN},
        {"i2sf5", CONSUMER_I2SF5},   {"usart", CONSUMER_USART},
    };
    unsigned set = 0;
    // Empty parts are skipped, so "" gives 0; "rtc+usart" splits into two names and gives
    // CONSUMER_RTC | CONSUMER_USART.
    for (const QString& name : names.split('+', Qt::SkipEmptyParts)) {
        // "-" marks an empty set and contributes no bit, so "-" yields 0 just like "".
        if (name != "-")
            set |= bits.value(name, 1u << 31);
    }
    return set;
}

// What a page's reset leaves besides the series' own defaults: the system clock from HICK divided by 6,
// no clock output, no RTC, USB off.
KV58ConfigCLK Quiet(KV58MCUSERIALS series)
{
    KV58ConfigCLK m(series);
    m.Set_SYSCLKSelect(SYSCLK_HICK);
    m.Set_HICK_TO_SCLK(HICK_TO_SCLK_DIV6);
    // The PLL reference starts as the crystal, which is why PLL rows that never pick a reference,
    // such as "763 CAN from the PLL", also expect the crystal to feed "can".
    m.Set_PLLRC(PLLRC_HEXT);
    m.Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE);
    m.Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    // CAN1 starts switched off so that only a row's own setup turns a CAN on.
    m.Set_CAN1_Switch(false);
    return m;
}

// The pin is part of the setup because "835 clock output from LEXT without its pin" shows that a
// clock output with no pin selected feeds no consumer.
Setup ClockOut(CLKOUT source)
{
    return [source](KV58ConfigCLK& m) {
        m.Set_CLKOUT(source);
        m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA8);
    };
}

// Any n other than 1 or 2, including 0 or 4, configures CAN3.
Setup Can(int n, CAN_CLOCK_SOURCE source)
{
    return [n, source](KV58ConfigCLK& m) {
        if (n == 1) {
            m.Set_CAN1_Switch(true);
            m.Set_can1_Clock_Source(source);
        } else if (n == 2) {
            m.Set_CAN2_Switch(true);
            m.Set_can2_Clock_Source(source);
        } else {
            m.Set_CAN3_Switch(true);
            m.Set_can3_Clock_Source(source);
        }
    };
}

// The two setups run in order, so the second can overwrite what the first set, as in "763 CAN from
// the PLL on HICK", where the PLL reference is changed after the CAN is configured.
Setup Both(const Setup& first, const Setup& second)
{
    return [first, second](KV58ConfigCLK& m) {
        first(m);
        second(m);
    };
}

// Switches the PLL to flexible mode before setting its factors, and applies one divider to both FR
// and FP; the 835 CAN row expects 8 / 2 × 100 / 4 = 100 from PllAt(m, 2, 100, 4).
void PllAt(KV58ConfigCLK& m, int ms, int ns, int divider)
{
    m.Set_ConfigMode(PLLMODE_FLEXIBLE);
    m.Set_PLL_MS(ms);
    m.Set_PLL_NS(ns);
    m.Set_PLL_FR(divider);
    m.Set_PLL_FP(divider);
}
} // namespace

class TestClockPaths : public QObject
{
    Q_OBJECT

private slots:
    void consumers_data();
    void consumers();
    void clocks_data();
    void clocks();
};

void TestClockPaths::consumers_data()
{
    // Each row gives a series, a setup run on top of Quiet, and the consumer sets expected from
    // the crystal, the PLL, LEXT and LICK, written in the form Consumers parses.
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("hext");
    QTest::addColumn<QString>("pll");
    QTest::addColumn<QString>("lext");
    QTest::addColumn<QString>("lick");

    const auto row = [](const char* name, KV58MCUSERIALS series, const Setup& setup, const char* hext,
                        const char* pll, const char* lext, const char* lick) {
        QTest::newRow(name) << series << setup << hext << pll << lext << lick;
    };
    const Setup nothing = [](KV58ConfigCLK&) {};
    row("nothing but HICK", KV58F745, nothing, "-", "-", "-", "-");
    row(
        "RTC from the crystal", KV58F745,
        [](KV58ConfigCLK& m) {
            m.Set_ToRTC_Switch(true);
            m.Set_RTCSEL(RTCSEL_HEXT);
        },
        "rtc", "-", "-", "-");
    // Selecting the crystal for the RTC without switching the RTC on feeds nothing.
    row(
        "RTC from the crystal switched off", KV58F745, [](KV58ConfigCLK& m) { m.Set_RTCSEL(RTCSEL_HEXT); },
        "-", "-", "-", "-");

    // A clock output from LEXT or LICK takes the oscillator, on every kind of output.
    row("726 clock output from LEXT", KV58F726, ClockOut(CLKOUT_LEXT), "-", "-", "clkout", "-");
    row("745 clock output from LEXT", KV58F745, ClockOut(CLKOUT_LEXT), "-", "-", "clkout", "-");
    row("752 clock output from LICK", KV58F752, ClockOut(CLKOUT_LICK), "-", "-", "-", "clkout");
    // CLKOUT is set here without Set_CLKOUT_PinSelect, so the output counts as unused.
    row(
        "835 clock output from LEXT without its pin", KV58M835,
        [](KV58ConfigCLK& m) { m.Set_CLKOUT(CLKOUT_LEXT); }, "-", "-", "-", "-");
    row(
        "766 output 1 from LEXT", KV58F766,
        [](KV58ConfigCLK& m) {
            m.Set_CLKOUT1(CLKOUT1_LEXT);
            m.Set_CLKOUT1_PinSelect(CLKOUT1PIN_PA8);
        },
        "-", "-", "clkout", "-");
    row(
        "774 output 2 from LICK", KV58F774,
        [](KV58ConfigCLK& m) {
            m.Set_CLKOUT2(CLKOUT2_LICK);
            m.Set_CLKOUT2_PinSelect(CLKOUT2PIN_PC9);
        },
        "-", "-", "-", "clkout");
    row(
        "LEXT for the RTC and a USART", KV58L608,
        [](KV58ConfigCLK& m) {
            m.Set_ToRTC_Switch(true);
            m.Set_RTCSEL(RTCSEL_LEXT);
            m.Set_USART2_Switch(true);
            m.Set_usart2_Clock_Source(USART_CLOCK_SOURCE_LEXT);
        },
        "-", "-", "rtc+usart", "-");

    // A CAN takes the crystal directly, or the PLL and so its reference.
    row("748 CAN from the crystal", KV58F748, Can(1, CAN_CLOCK_SOURCE_HEXT), "can", "-", "-", "-");
    row("763 CAN from the PLL", KV58F763, Can(1, CAN_CLOCK_SOURCE_PLL), "can", "can", "-", "-");
    // With the PLL moved onto HICK, the crystal drops out while the PLL still feeds the CAN.
    row("763 CAN from the PLL on HICK", KV58F763,
        Both(Can(1, CAN_CLOCK_SOURCE_PLL), [](KV58ConfigCLK& m) { m.Set_PLLRC(PLLRC_HICK); }), "-", "can",
        "-", "-");
    row("839 CAN from the crystal", KV58M839, Can(1, CAN_CLOCK_SOURCE_HEXT), "can", "-", "-", "-");
    row("835 CAN from pclk", KV58M835, Can(1, CAN_CLOCK_SOURCE_PCLK), "-", "-", "-", "-");
    row("781 CAN3 from the crystal", KV58F781, Can(3, CAN_CLOCK_SOURCE_HEXT), "can", "-", "-", "-");
    row("782 CAN2 from pllu", KV58F782, Can(2, CAN_CLOCK_SOURCE_PLL), "can", "can", "-", "-");
    row("783 CAN1 from pclk takes no PLL", KV58F783, Can(1, CAN_CLOCK_SOURCE_PCLK), "-", "-", "-", "-");
    // The crystal feeds only the CAN, and the PLL, now referenced by HICK, feeds only the system
    // clock.
    row("783 CAN1 from the crystal beside a system clock from the PLL on HICK", KV58F783,
        Both(Can(1, CAN_CLOCK_SOURCE_HEXT),
             [](KV58ConfigCLK& m) {
                 m.Set_PLLRC(PLLRC_HICK);
                 m.Set_SYSCLKSelect(SYSCLK_PLL);
             }),
        "can", "sysclk", "-", "-");
    // KV58F748 has only one CAN, so enabling CAN2 adds no consumer anywhere.
    row("748 CAN on a series with one CAN: CAN2 does not count", KV58F748, Can(2, CAN_CLOCK_SOURCE_HEXT), "-",
        "-", "-", "-");
    row(
        "752 ADC from the PLL", KV58F752,
        [](KV58ConfigCLK& m) {
            m.Set_ToADC_Switch(true);
            m.Set_adc_Clock_Source(ADC_CLOCK_SOURCE_PLLCLK);
        },
        "adc", "adc", "-", "-");
}

// Each configuration is checked both through the paths object and through the enable flags the
// model derives from the same configuration.
void TestClockPaths::consumers()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(Setup, setup);
    QFETCH(QString, hext);
    QFETCH(QString, pll);
    QFETCH(QString, lext);
    QFETCH(QString, lick);

    // Quiet runs before the row's setup, so a setup only has to change what differs from that
    // baseline.
    KV58ConfigCLK m = Quiet(series);
    setup(m);
    const KV58ClockPaths paths = m.Paths();
    QCOMPARE(paths.Hext(), Consumers(hext));
    QCOMPARE(paths.Pll(), Consumers(pll));
    QCOMPARE(paths.Lext(), Consumers(lext));
    QCOMPARE(paths.Lick(), Consumers(lick));
    // The clock configuration starts the crystal for everything but the RTC, which starts it itself.
    QCOMPARE(m.hext_isEnable(), (Consumers(hext) & ~CONSUMER_RTC) != 0);
    // The PLL is expected to be enabled exactly when it feeds at least one consumer.
    QCOMPARE(m.pll_isEnable(), Consumers(pll) != 0);
}

void TestClockPaths::clocks_data()
{
    // Each row names one clock, as a key of the map built in clocks(), and the value it is
    // expected to have.
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<double>("mhz");

    const auto row = [](const char* name, KV58MCUSERIALS series, const Setup& setup, const char* clock,
                        double mhz) { QTest::newRow(name) << series << setup << clock << mhz; };
    // Sets the crystal frequency and routes it to the RTC with the RTC switched on; the rows built
    // from it expect the crystal frequency times 1000 over the divider, e.g. 8000 / 128 = 62.5 on
    // the 726 and 8000 / 32 = 250 on the 745.
    const auto crystalRtc = [](double crystal) {
        return Setup([crystal](KV58ConfigCLK& m) {
            m.Set_Hext_Input_Value(crystal);
            m.Set_ToRTC_Switch(true);
            m.Set_RTCSEL(RTCSEL_HEXT);
        });
    };
    // The RTC from the crystal: /128 on the multiplier and dual-mode trees with USB, /32 on those without,
    // the ERTC's own divider on the flexible-only trees.
    row("726 RTC from an 8 MHz crystal", KV58F726, crystalRtc(8.0), "rtc", 62.5);
    row("745 RTC from an 8 MHz crystal", KV58F745, crystalRtc(8.0), "rtc", 250.0);
    // 12000 / 32 = 375.
    row("608 RTC from a 12 MHz crystal", KV58L608, crystalRtc(12.0), "rtc", 375.0);
    row("763 RTC from an 8 MHz crystal", KV58F763, crystalRtc(8.0), "rtc", 250.0);
    // 8000 / 5 = 1600 through the ERTC divider.
    row("781 ERTC from an 8 MHz crystal / 5", KV58F781,
        Both(crystalRtc(8.0), [](KV58ConfigCLK& m) { m.Set_RTC_DIV(5); }), "rtc", 1600.0);
    // Selecting LEXT without switching the RTC on leaves the RTC clock at 0.
    row(
        "RTC switched off", KV58F745, [](KV58ConfigCLK& m) { m.Set_RTCSEL(RTCSEL_LEXT); }, "rtc", 0.0);
    // A crystal typed and not yet held gives the RTC clock through the held divider.
    row("781 ERTC of a 12 MHz crystal / 5 beside a held 8 MHz", KV58F781,
        Both(crystalRtc(8.0), [](KV58ConfigCLK& m) { m.Set_RTC_DIV(5); }), "rtc of 12 MHz", 2400.0);

    // USB from HICK takes its 48 MHz stage, whatever the PLL runs at.
    const auto usbFromHick = [](KV58ConfigCLK& m) {
        m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
        m.Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
        m.Set_SYSCLKSelect(SYSCLK_PLL);
    };
    row("731 USB from HICK", KV58F731, usbFromHick, "usb", 48.0);
    row("726 USB from HICK", KV58F726, usbFromHick, "usb", 48.0);

    // The "pll" input of a CAN carries the PLL clock, which runs while the system clock does not take it.
    row("748 CAN from the PLL beside a system clock from HICK", KV58F748,
        Both(Can(1, CAN_CLOCK_SOURCE_PLL),
             [](KV58ConfigCLK& m) {
                 m.Set_ConfigMode(PLLMODE_NORMAL);
                 m.Set_PLL_MUL(20);
             }),
        "can1", 160.0);
    row("835 CAN from the PLL beside a system clock from HICK", KV58M835,
        Both(Can(1, CAN_CLOCK_SOURCE_PLL), [](KV58ConfigCLK& m) { PllAt(m, 2, 100, 4); }), "can1", 100.0);
    // 8 / 1 × 120 = 960 through FU 20 gives the 48 expected on pllu.
    row("782 CAN2 from pllu: the oscillator through FU", KV58F782,
        Both(Can(2, CAN_CLOCK_SOURCE_PLL),
             [](KV58ConfigCLK& m) {
                 PllAt(m, 1, 120, 4);
                 m.Set_PLL_FU(20);
             }),
        "can2", 48.0);
    // The expected value equals the crystal set here, so the CAN receives the crystal undivided.
    row("763 CAN from the crystal", KV58F763,
        Both(Can(1, CAN_CLOCK_SOURCE_HEXT), [](KV58ConfigCLK& m) { m.Set_Hext_Input_Value(12.0); }), "can1",
        12.0);

    // HICK as the clock output and the peripherals see it.
    row(
        "745 HICK beside a system clock from HICK / 6", KV58F745, [](KV58ConfigCLK&) {}, "hick", 8.0);
    // With the PLL on HICK, the output sees the undivided 48.
    row(
        "745 HICK beside the PLL on HICK", KV58F745,
        [](KV58ConfigCLK& m) {
            m.Set_SYSCLKSelect(SYSCLK_PLL);
            m.Set_PLLRC(PLLRC_HICK);
        },
        "hick", 48.0);
    row(
        "608 HICK is 48 MHz at its output", KV58L608, [](KV58ConfigCLK&) {}, "hick", 48.0);
    row(
        "835 HICK is 48 MHz at its output", KV58M835, [](KV58ConfigCLK&) {}, "hick", 48.0);
    // Unlike the 608 and 835, the 712 reports 8 MHz with no setup at all.
    row(
        "712 HICK runs at 8 MHz", KV58F712, [](KV58ConfigCLK&) {}, "hick", 8.0);
    row(
        "766 HICK undivided for USB", KV58F766,
        [](KV58ConfigCLK& m) {
            m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
            m.Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
        },
        "hick", 48.0);
    row(
        "716 I2SF5 from HICK as the output sees it", KV58F716,
        [](KV58ConfigCLK& m) { m.Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE_HICK); }, "i2sf5", 8.0);
    row(
        "781 I2SF5 from HICK undivided", KV58F781,
        [](KV58ConfigCLK& m) { m.Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE_HICK); }, "i2sf5", 48.0);
    row(
        "752 USART1 from hick48", KV58F752,
        [](KV58ConfigCLK& m) { m.Set_usart1_Clock_Source(USART_CLOCK_SOURCE_HICK48); }, "usart1", 48.0);
    row(
        "752 USART3 from HICK divided", KV58F752,
        [](KV58ConfigCLK& m) { m.Set_usart3_Clock_Source(USART_CLOCK_SOURCE_HICK); }, "usart3", 8.0);

    // The ADC clock of the series that select its source: the AHB clock or the PLL clock, 0 while off.
    const auto adc = [](ADC_CLOCK_SOURCE source) {
        return Setup([source](KV58ConfigCLK& m) {
            PllAt(m, 1, 120, 4);
            m.Set_SYSCLKSelect(SYSCLK_PLL);
            m.Set_AHBDIV(2);
            m.Set_ToADC_Switch(true);
            m.Set_adc_Clock_Source(source);
        });
    };
    row("752 ADC from the AHB clock", KV58F752, adc(ADC_CLOCK_SOURCE_HCLK), "adc", 60.0);
    row("A752 ADC from the PLL", KV58A752, adc(ADC_CLOCK_SOURCE_PLLCLK), "adc", 240.0);
    // Choosing a source without switching the ADC on leaves its clock at 0.
    row(
        "752 ADC switched off", KV58F752,
        [](KV58ConfigCLK& m) { m.Set_adc_Clock_Source(ADC_CLOCK_SOURCE_PLLCLK); }, "adc", 0.0);
    // The expected 2 is the 8 MHz system clock Quiet leaves, divided by 4.
    row(
        "745 ADC: APB2 through its divider", KV58F745,
        [](KV58ConfigCLK& m) {
            m.Set_ToADC_Switch(true);
            m.Set_ToADCDIV(4);
        },
        "adc", 2.0);
}

// The model is recalculated after the setup and before any value is read, so the paths and getters
// reflect that setup.
void TestClockPaths::clocks()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(Setup, setup);
    QFETCH(QString, clock);
    QFETCH(double, mhz);

    KV58ConfigCLK m = Quiet(series);
    setup(m);
    m.CalculateCLK();
    const KV58ClockPaths paths = m.Paths();
    // Every getter is evaluated for every row; only the one named by the row is compared.
    const QMap<QString, double> clocks = {
        {"rtc", m.Get_RTCCLK_Value()},    {"rtc of 12 MHz", m.RtcFromCrystal(12.0)},
        {"can1", paths.Can(1).value},     {"can2", paths.Can(2).value},
        {"hick", paths.HickAtOutput()},   {"i2sf5", paths.I2sf5().value},
        {"usart1", paths.Usart(1).value}, {"usart3", paths.Usart(3).value},
        {"adc", m.Get_ADCCLK_Value()},    {"usb", m.Get_USBCLKValue()},
    };
    // Without this check, an unknown key would make QMap::value return 0 and wrongly pass rows
    // that expect 0, such as "RTC switched off"; the failure message shows the key.
    QVERIFY2(clocks.contains(clock), qPrintable(clock));
    QCOMPARE(clocks.value(clock), mhz);
}

// QTEST_APPLESS_MAIN runs the slots without a QApplication, since no test needs one.
QTEST_APPLESS_MAIN(TestClockPaths)
#include "tst_clockpaths.moc"
