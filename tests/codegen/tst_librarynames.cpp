// Target-library names of the model's settings: values matched by meaning,
// fallbacks, conditions and frequency bands.
#include "KV58ConfigCLK.h"

#include <QtTest>

#include <functional>

using Setup = std::function<void(KV58ConfigCLK&)>;
using Getter = std::function<QString(const KV58ConfigCLK&)>;
// Q_DECLARE_METATYPE lets QTest keep the two std::function aliases and the series enum in data
// columns, which QFETCH needs for every column type it reads back in names().
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(KV58MCUSERIALS)

class TestLibraryNames : public QObject
{
    Q_OBJECT
private slots:
    // names_data() builds one row per case: the series the model is built for, a setup that drives
    // its setters, a getter that reads one library name, and the exact string expected.
    void names_data();
    void names();
    void everyTableEntryIsReachable();
};

namespace
{
// Makes the PLL the system-clock source before setting its mode, so getters that fall back when
// the PLL is unused see it in use; the "not in use" rows skip this and turn the USB switch off
// instead.
void PllInUse(KV58ConfigCLK& m, PLLCONFIGMODE mode)
{
    m.Set_SYSCLKSelect(SYSCLK_PLL);
    m.Set_ConfigMode(mode);
}

// The values are streamed in the same order as the addColumn calls in names_data, because QTest
// matches row data to columns by position.
void AddRow(const char* name, KV58MCUSERIALS series, const Setup& setup, const Getter& getter,
            const QString& expected)
{
    QTest::newRow(name) << series << setup << getter << expected;
}
} // namespace

void TestLibraryNames::names_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("expected");

    const Getter fu = [](const KV58ConfigCLK& m) { return m.GetOutPutString_OscInitType_PLLFU(); };
    // Each FU row goes through the flexible PLL, since the name is only chosen while the PLL is in
    // use; the last FU row shows that even a listed-looking value of 20 falls back when it is not.
    const auto flexFU = [](int value) {
        return Setup([value](KV58ConfigCLK& m) {
            PllInUse(m, PLLMODE_FLEXIBLE);
            m.Set_PLL_FU(value);
        });
    };
    // The name follows the value, not its place in a list: 12 gives CRM_PLL_FU_12, while 17, which
    // has no entry, falls back to CRM_PLL_FU_11.
    AddRow("FU 12 by meaning, not position", KV58F716, flexFU(12), fu, "CRM_PLL_FU_12");
    AddRow("FU 13", KV58F716, flexFU(13), fu, "CRM_PLL_FU_13");
    AddRow("FU 17 has no entry", KV58F716, flexFU(17), fu, "CRM_PLL_FU_11");
    AddRow(
        "FU while the PLL is not in use", KV58F716,
        [](KV58ConfigCLK& m) {
            m.Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE);
            m.Set_PLL_FU(20);
        },
        fu, "CRM_PLL_FU_11");

    const Getter ahb = [](const KV58ConfigCLK& m) {
        return m.GetOutPutString_SysClkInitType_AHBClkDivider();
    };
    AddRow(
        "AHB 16", KV58F712, [](KV58ConfigCLK& m) { m.Set_AHBDIV(16); }, ahb, "CRM_AHB_DIV_16");
    // 16 and 512 both have names, so an AHB value missing from the table, such as 32, falls back
    // to CRM_AHB_DIV_1 rather than a neighbouring entry.
    AddRow(
        "AHB 32 has no entry", KV58F712, [](KV58ConfigCLK& m) { m.Set_AHBDIV(32); }, ahb, "CRM_AHB_DIV_1");
    AddRow(
        "AHB 512", KV58F712, [](KV58ConfigCLK& m) { m.Set_AHBDIV(512); }, ahb, "CRM_AHB_DIV_512");
    AddRow(
        "APB3 8", KV58F781, [](KV58ConfigCLK& m) { m.Set_APB3DIV(8); },
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_SysClkInitType_APB3ClkDivider(); },
        "CRM_APB3_DIV_8");

    const Getter usb = [](const KV58ConfigCLK& m) { return m.GetOutPutString_SysClkInitType_USBDivider(); };
    // Enables the USB switch and disables the HICK route so the divider applies to a PLL-fed USB
    // clock; the HICK row below turns that route back on afterwards and expects the fallback name.
    const auto usbFromPll = [](double divider) {
        return Setup([divider](KV58ConfigCLK& m) {
            m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
            m.Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
            m.Set_USBDIV(divider);
        });
    };
    AddRow("USB 2.5", KV58F726, usbFromPll(2.5), usb, "CRM_USB_DIV_2_5");
    AddRow("USB 9", KV58F726, usbFromPll(9.0), usb, "CRM_USB_DIV_9");
    // Off-grid values, a series without USB, and a HICK-fed USB clock all give the same fallback,
    // CRM_USB_DIV_1.
    AddRow("USB 2.4 is off the grid", KV58F726, usbFromPll(2.4), usb, "CRM_USB_DIV_1");
    AddRow("USB on a USB-less series", KV58F745, usbFromPll(2.5), usb, "CRM_USB_DIV_1");
    AddRow(
        "USB from HICK", KV58F726,
        [=](KV58ConfigCLK& m) {
            usbFromPll(2.5)(m);
            m.Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
        },
        usb, "CRM_USB_DIV_1");

    const Getter psr = [](const KV58ConfigCLK& m) { return m.GetOutPutString_OscInitType_FlashPsr(); };
    const auto sclk = [](double mhz) { return Setup([mhz](KV58ConfigCLK& m) { m.Set_SYSCLKValue(mhz); }); };
    // Each band edge is tested twice, at the edge and just above it: 32 MHz still gives wait cycle
    // 0 and 32.001 gives 1, so each band includes its upper bound; 216 and 216.5 test the top band
    // the same way.
    AddRow("wait 0 at exactly 32", KV58F731, sclk(32.0), psr, "FLASH_WAIT_CYCLE_0");
    AddRow("wait 1 at 32.001", KV58F731, sclk(32.001), psr, "FLASH_WAIT_CYCLE_1");
    AddRow("wait 6 at exactly 216", KV58F716, sclk(216.0), psr, "FLASH_WAIT_CYCLE_6");
    AddRow("wait 7 above 216", KV58F716, sclk(216.5), psr, "FLASH_WAIT_CYCLE_7");
    // The flash clock divider follows the same inclusive rule: 208 MHz is still divider 2, and
    // 208.5 moves to 3.
    AddRow(
        "flash clock divider 2 at exactly 208", KV58F766, sclk(208.0),
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_SysClkInitType_FlashClkDivider(); },
        "FLASH_CLOCK_DIV_2");
    AddRow(
        "flash clock divider 3 above 208", KV58F766, sclk(208.5),
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_SysClkInitType_FlashClkDivider(); },
        "FLASH_CLOCK_DIV_3");

    const Getter ldo = [](const KV58ConfigCLK& m) {
        return m.GetOutPutString_PWC_LDO_OUTPUT_Define_String();
    };
    // LDO voltages depend on both the series and the system clock: on F752, 64 MHz gives 1V1, 120
    // gives 1V2 and 121 gives 1V3, so 120 lies inside the middle band.
    AddRow("LDO M835 180", KV58M835, sclk(180.0), ldo, "PWC_LDO_OUTPUT_1V3");
    AddRow("LDO M835 150", KV58M835, sclk(150.0), ldo, "PWC_LDO_OUTPUT_1V2");
    AddRow("LDO F752 64", KV58F752, sclk(64.0), ldo, "PWC_LDO_OUTPUT_1V1");
    AddRow("LDO F752 120", KV58F752, sclk(120.0), ldo, "PWC_LDO_OUTPUT_1V2");
    AddRow("LDO F752 121", KV58F752, sclk(121.0), ldo, "PWC_LDO_OUTPUT_1V3");
    AddRow("LDO F766 240", KV58F766, sclk(240.0), ldo, "PWC_LDO_OUTPUT_1V2");
    AddRow("LDO F783 160.5", KV58F783, sclk(160.5), ldo, "PWC_LDO_OUTPUT_1V3");
    AddRow("LDO L608 80", KV58L608, sclk(80.0), ldo, "PWC_LDO_OUTPUT_1V2");
    AddRow("LDO F748 100", KV58F748, sclk(100.0), ldo, "PWC_LDO_OUTPUT_1V2");
    // A series with no LDO setting yields an empty string, not a fallback name.
    AddRow("LDO on a series without it", KV58F726, sclk(200.0), ldo, "");

    const Getter range = [](const KV58ConfigCLK& m) {
        return m.GetOutPutString_OscInitType_PLLOutputRange();
    };
    // With an 8 MHz crystal the multiplier is mhz / 8, truncated by the cast: 72 gives 9 and 80
    // gives 10. CalculateCLK runs last, after the crystal is set, so the range getter sees the
    // resulting PLL frequency.
    const auto pllAt = [](double mhz) {
        return Setup([mhz](KV58ConfigCLK& m) {
            PllInUse(m, PLLMODE_NORMAL);
            m.Set_PLL_MUL(static_cast<int>(mhz / 8.0));
            m.Set_Hext_Input_Value(8.0);
            m.CalculateCLK();
        });
    };
    // 72 MHz exactly still counts as LE72MHZ, so the band boundary is inclusive on the low side.
    AddRow("PLL range at exactly 72", KV58F712, pllAt(72.0), range, "CRM_PLL_OUTPUT_RANGE_LE72MHZ");
    AddRow("PLL range above 72", KV58F712, pllAt(80.0), range, "CRM_PLL_OUTPUT_RANGE_GT72MHZ");
    AddRow(
        "PLL range while the PLL is not in use", KV58F712,
        [](KV58ConfigCLK& m) { m.Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE); }, range, "");

    const Getter ms = [](const KV58ConfigCLK& m) { return m.GetOutPutString_OscInitType_PLLMS(); };
    const Getter ns = [](const KV58ConfigCLK& m) { return m.GetOutPutString_OscInitType_PLLNS(); };
    // MS 3 and NS 150 are set before the PLL mode, and the rows expect them back verbatim only in
    // flexible mode; normal mode reports MS as "1" and an unused PLL reports NS as "31".
    const Setup msns = [](KV58ConfigCLK& m) {
        m.Set_PLL_MS(3);
        m.Set_PLL_NS(150);
    };
    AddRow(
        "MS in flexible mode", KV58F731,
        [=](KV58ConfigCLK& m) {
            msns(m);
            PllInUse(m, PLLMODE_FLEXIBLE);
        },
        ms, "3");
    AddRow(
        "NS in flexible mode", KV58F731,
        [=](KV58ConfigCLK& m) {
            msns(m);
            PllInUse(m, PLLMODE_FLEXIBLE);
        },
        ns, "150");
    AddRow(
        "MS in normal mode", KV58F731,
        [=](KV58ConfigCLK& m) {
            msns(m);
            PllInUse(m, PLLMODE_NORMAL);
        },
        ms, "1");
    AddRow(
        "NS while the PLL is not in use", KV58F731,
        [=](KV58ConfigCLK& m) {
            msns(m);
            m.Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE);
        },
        ns, "31");
    AddRow(
        "MULT in normal mode", KV58F726,
        [](KV58ConfigCLK& m) {
            PllInUse(m, PLLMODE_NORMAL);
            m.Set_PLL_MUL(25);
        },
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_OscInitType_PLLMULT(); }, "CRM_PLL_MULT_25");

    const Getter source = [](const KV58ConfigCLK& m) { return m.GetOutPutString_OscInitType_PLLRC(); };
    // F752 gives plain HEXT even when the crystal divider is requested, while F726 gives HEXT_DIV;
    // a PLL that is not in use reads HEXT even though PLLRC was set to HICK.
    const auto pllFrom = [](PLLRC rc, PLLHEXTDIV div) {
        return Setup([rc, div](KV58ConfigCLK& m) {
            PllInUse(m, PLLMODE_NORMAL);
            m.Set_PLLRC(rc);
            m.Set_PLLHEXTDIV(div);
        });
    };
    AddRow("PLL from the divided crystal", KV58F726, pllFrom(PLLRC_HEXT, PLLHEXT_DIV), source,
           "CRM_PLL_SOURCE_HEXT_DIV");
    AddRow("flexible-only series ignore the crystal divider", KV58F752, pllFrom(PLLRC_HEXT, PLLHEXT_DIV),
           source, "CRM_PLL_SOURCE_HEXT");
    AddRow("PLL from HICK", KV58F726, pllFrom(PLLRC_HICK, PLLHEXT_DIV), source, "CRM_PLL_SOURCE_HICK");
    AddRow(
        "PLL source while not in use", KV58F726,
        [](KV58ConfigCLK& m) {
            m.Set_PLLRC(PLLRC_HICK);
            m.Set_SYSCLKSelect(SYSCLK_HICK);
            m.Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE);
        },
        source, "CRM_PLL_SOURCE_HEXT");

    // The CAN getter takes the source as an argument instead of reading model state, so these rows
    // need no setup; the PLL source has a different name on F782 (PLLU) than on M835.
    const auto can = [](CAN_CLOCK_SOURCE s) {
        return Getter(
            [s](const KV58ConfigCLK& m) { return m.GetOutPutString_CANClockSource_Define_String(s); });
    };
    AddRow(
        "CAN from the PLL on F782", KV58F782, [](KV58ConfigCLK&) {}, can(CAN_CLOCK_SOURCE_PLL),
        "CRM_CAN_CLOCK_SOURCE_PLLU");
    AddRow(
        "CAN from the PLL on M835", KV58M835, [](KV58ConfigCLK&) {}, can(CAN_CLOCK_SOURCE_PLL),
        "CRM_CAN_CLOCK_SOURCE_PLL");
    AddRow(
        "CAN from PCLK", KV58M835, [](KV58ConfigCLK&) {}, can(CAN_CLOCK_SOURCE_PCLK),
        "CRM_CAN_CLOCK_SOURCE_PCLK");

    const Getter mux = [](const KV58ConfigCLK& m) {
        return m.GetOutPutString_CLKOUT_gpio_mux_sel_type_String();
    };
    // The same pin maps to different multiplexer numbers by series: PA9 is GPIO_MUX_5 on F745 but
    // GPIO_MUX_0 on F726.
    const auto pin = [](CLKOUTPIN p) { return Setup([p](KV58ConfigCLK& m) { m.Set_CLKOUT_PinSelect(p); }); };
    AddRow("PA9 multiplexer on F745", KV58F745, pin(CLKOUTPIN_PA9), mux, "GPIO_MUX_5");
    AddRow("PA9 multiplexer on F726", KV58F726, pin(CLKOUTPIN_PA9), mux, "GPIO_MUX_0");
    AddRow("PB13 multiplexer on L608", KV58L608, pin(CLKOUTPIN_PB13), mux, "GPIO_MUX_3");
    AddRow(
        "PB13 port clock", KV58L608, pin(CLKOUTPIN_PB13),
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_CLKOUT_GPIO_clock_type_String(); },
        "CRM_GPIOB_PERIPH_CLOCK");
    AddRow(
        "PB13 pin source", KV58L608, pin(CLKOUTPIN_PB13),
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_CLKOUT_gpio_pins_source_type_String(); },
        "GPIO_PINS_SOURCE13");
    AddRow(
        "PC9 pin", KV58F752, pin(CLKOUTPIN_PC9),
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_CLKOUT_GPIO_PINS_Num_String(); },
        "GPIO_PINS_9");
    AddRow(
        "PF2 port", KV58F752, pin(CLKOUTPIN_PF2),
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_CLKOUT_GPIO_type_String(); }, "GPIOF");
    AddRow(
        "clock output 1 on PE4", KV58F766, [](KV58ConfigCLK& m) { m.Set_CLKOUT1_PinSelect(CLKOUT1PIN_PE4); },
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_CLKOUT1_GPIO_clock_type_String(); },
        "CRM_GPIOE_PERIPH_CLOCK");

    // Wraps a member function that takes an int into a Getter; std::function accepts the
    // member-function pointer with the model as its first argument.
    const auto div = [](std::function<QString(const KV58ConfigCLK&, int)> f, int value) {
        return Getter([f, value](const KV58ConfigCLK& m) { return f(m, value); });
    };
    // Divider values with no table entry fall back to the _1 name of the same getter, as 6 does
    // here and 32 does for DIV2 below.
    AddRow(
        "clock-out first divider 5", KV58F752, [](KV58ConfigCLK&) {},
        div(&KV58ConfigCLK::GetOutPutString_CLKOUT_DIV1_Define_String, 5), "CRM_CLKOUT_DIV1_5");
    AddRow(
        "clock-out first divider 6 has no entry", KV58F752, [](KV58ConfigCLK&) {},
        div(&KV58ConfigCLK::GetOutPutString_CLKOUT_DIV1_Define_String, 6), "CRM_CLKOUT_DIV1_1");
    AddRow(
        "clock-out divider 64", KV58F726, [](KV58ConfigCLK&) {},
        div(&KV58ConfigCLK::GetOutPutString_CLKOUT_DIV_Define_String, 64), "CRM_CLKOUT_DIV_64");
    AddRow(
        "clock-out divider 32 has no entry", KV58F726, [](KV58ConfigCLK&) {},
        div(&KV58ConfigCLK::GetOutPutString_CLKOUT_DIV2_Define_String, 32), "CRM_CLKOUT_DIV2_1");
    AddRow(
        "clock-out index 2", KV58F766, [](KV58ConfigCLK&) {},
        div(&KV58ConfigCLK::GetOutPutString_CLKOUT_INDEX_Num_String, 2), "CRM_CLKOUT_INDEX_2");
    AddRow(
        "clock output 1 first divider 16", KV58F766, [](KV58ConfigCLK& m) { m.Set_CLKOUT1_Div1(16); },
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_SysClkInitType_CLKOUT1DIV1(); },
        "CRM_CLKOUT_DIV1_5");

    // 2 and 31 are both named, and 40, which is outside the offered values, falls back to the name
    // for 2 rather than to a _1 name.
    const Getter ertc = [](const KV58ConfigCLK& m) { return m.GetOutPutString_ERTCDIV_Define_String(); };
    AddRow(
        "ERTC divider 31", KV58F752, [](KV58ConfigCLK& m) { m.Set_RTC_DIV(31); }, ertc,
        "CRM_ERTC_CLOCK_HEXT_DIV_31");
    AddRow(
        "ERTC divider 2", KV58F752, [](KV58ConfigCLK& m) { m.Set_RTC_DIV(2); }, ertc,
        "CRM_ERTC_CLOCK_HEXT_DIV_2");
    AddRow(
        "ERTC divider 40 is never offered", KV58F752, [](KV58ConfigCLK& m) { m.Set_RTC_DIV(40); }, ertc,
        "CRM_ERTC_CLOCK_HEXT_DIV_2");

    AddRow(
        "ADC divider 12", KV58F726, [](KV58ConfigCLK& m) { m.Set_ToADCDIV(12); },
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_ADCDIV_Define_String(); }, "CRM_ADC_DIV_12");
    AddRow(
        "HEXT system-clock divider 32", KV58F752, [](KV58ConfigCLK& m) { m.Set_HEXT_DIV(32); },
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_HEXTDIV_Define_String(); },
        "CRM_HEXT_SCLK_DIV_32");
    AddRow(
        "HICK system-clock divider 32 has no entry", KV58F752,
        [](KV58ConfigCLK& m) { m.Set_SCLKHICK_DIV(32); },
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_HICKDIV_Define_String(); },
        "CRM_HICK_SCLK_DIV_1");
    AddRow(
        "USART2 from LEXT", KV58L608,
        [](KV58ConfigCLK& m) { m.Set_usart2_Clock_Source(USART_CLOCK_SOURCE_LEXT); },
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_Usart2ClockSource_Define_String(); },
        "CRM_USART_CLOCK_SOURCE_LEXT");
    AddRow(
        "I2SF5 external", KV58F716,
        [](KV58ConfigCLK& m) { m.Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE_EXTERNAL); },
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_i2sf5ClockSource_Define_String(); },
        "CRM_I2SF5_CLOCK_SOURCE_EXTERNAL");
    // The pre-divider name is read with the PLL fed from the divided crystal, so HEXT_DIV 3 is
    // reported in that route.
    AddRow(
        "crystal pre-divider", KV58F712A,
        [](KV58ConfigCLK& m) {
            PllInUse(m, PLLMODE_NORMAL);
            m.Set_PLLRC(PLLRC_HEXT);
            m.Set_PLLHEXTDIV(PLLHEXT_DIV);
            m.Set_HEXT_DIV(3);
        },
        [](const KV58ConfigCLK& m) { return m.GetOutPutString_OscInitType_HextDiv(); }, "CRM_HEXT_DIV_3");
    // The resource text joins the source name and the crystal value in MHz with dashes, as
    // "Hext----12.288 MHz" for a 12.288 crystal.
    AddRow(
        "PLL resource from the crystal", KV58F726,
        [](KV58ConfigCLK& m) {
            m.Set_SYSCLKSelect(SYSCLK_HEXT);
            m.Set_Hext_Input_Value(12.288);
        },
        [](const KV58ConfigCLK& m) { return m.GetResultString_PLLResource(); }, "Hext----12.288 MHz");
}

void TestLibraryNames::names()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(Setup, setup);
    QFETCH(Getter, getter);
    QFETCH(QString, expected);
    // A fresh model per row keeps setter state from leaking between rows; setup runs before the
    // getter reads.
    KV58ConfigCLK model(series);
    setup(model);
    QCOMPARE(getter(model), expected);
}

// Every divider the pages offer has its own name: walking the offered values
// must reach every entry of the table once.
void TestLibraryNames::everyTableEntryIsReachable()
{
    // One model is reused across all three loops, and the USB switch is enabled only after the FP
    // loop, so the later settings cannot affect the FP names.
    KV58ConfigCLK model(KV58F716);
    PllInUse(model, PLLMODE_FLEXIBLE);
    QSet<QString> fp;
    for (int v : {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}) {
        model.Set_PLL_FP(v);
        fp << model.GetOutPutString_OscInitType_PLLFP();
    }
    // A set size equal to the number of inputs (16 here) proves that no two offered values share a
    // name, so none falls back to another entry.
    QCOMPARE(fp.size(), 16);
    QVERIFY(fp.contains("CRM_PLL_FP_30"));

    QSet<QString> usb;
    model.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
    model.Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    // Steps of 0.5 are exact in double, so v reaches 9.0 exactly and the loop runs 17 times,
    // matching the expected 17 distinct names.
    for (double v = 1.0; v <= 9.0; v += 0.5) {
        model.Set_USBDIV(v);
        usb << model.GetOutPutString_SysClkInitType_USBDivider();
    }
    QCOMPARE(usb.size(), 17);
    QVERIFY(usb.contains("CRM_USB_DIV_8_5"));

    QSet<QString> ertc;
    for (int v = 2; v <= 31; ++v) {
        model.Set_RTC_DIV(v);
        ertc << model.GetOutPutString_ERTCDIV_Define_String();
    }
    // RTC divider values from 2 to 31 give 30 inputs, and all 30 must map to distinct names.
    QCOMPARE(ertc.size(), 30);
}

// QTEST_APPLESS_MAIN creates no application object, so these tests must not need an event loop.
QTEST_APPLESS_MAIN(TestLibraryNames)
#include "tst_librarynames.moc"
