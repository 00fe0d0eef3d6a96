// Target-library names of the current settings, as the code generator writes them.
#include "KV58CodegenFrequency.h"
#include "KV58ConfigCLK.h"
#include "KV58Dividers.h"
#include "KV58SeriesTraits.h"

#include <cstddef>

using namespace KV58Codegen;

namespace
{
// Any index outside the table, negative ones included, falls back to entry 0. For example, the -1
// from UsbDividerIndex gives the table's first name.
template <std::size_t N> QString Entry(const char* const (&table)[N], int index)
{
    const bool inTable = index >= 0 && index < static_cast<int>(N);
    return QString::fromLatin1(table[inTable ? index : 0]);
}

// The entry whose value (divider, multiplier, ...) equals `value`; entry 0 when none does.
template <std::size_t N>
QString EntryForValue(const char* const (&table)[N], const int (&values)[N], int value)
{
    // Both arrays share the length N, so every position CodeOf returns also indexes the name
    // table.
    return QString::fromLatin1(table[KV58Dividers::CodeOf(values, value)]);
}

// Dividers in the order of their names in the AHB table. For example, 64 gives entry 5, and 32,
// which is absent, gives entry 0.
const int kAhbValues[9] = {1, 2, 4, 8, 16, 64, 128, 256, 512};
const int kApbValues[5] = {1, 2, 4, 8, 16};
// Used for the divider names written into the clock-output calls. 4 stands at position 3 here but
// at position 2 in the next list, so the same setting can map to different entries through the two
// paths.
const int kClkoutDiv1Values[5] = {1, 2, 3, 4, 5};
const int kClkoutDiv1FromFieldValues[5] = {1, 2, 4, 8, 16};
const int kClkoutDiv2Values[9] = {1, 2, 4, 8, 16, 64, 128, 256, 512};
// The list starts at 2, so a divider of 1 or 7 gives entry 0.
const int kAdcDivValues[8] = {2, 3, 4, 5, 6, 8, 12, 16};
const int kHextSclkDivValues[6] = {1, 2, 4, 8, 16, 32};
const int kHickSclkDivValues[5] = {1, 2, 4, 8, 16};

// The values index the GPIO name tables directly. No clock-output pin uses the port at index 3.
enum GpioPort { PortA = 0, PortB = 1, PortC = 2, PortE = 4, PortF = 5 };

struct ClockOutPin {
    CLKOUTPIN pin;
    GpioPort port;
    int number;
};

// Each selectable clock-output pin with its port and pin number; CLKOUTPIN_NONE has no row.
const ClockOutPin kClockOutPins[] = {
    {CLKOUTPIN_PA8, PortA, 8}, {CLKOUTPIN_PA9, PortA, 9}, {CLKOUTPIN_PB13, PortB, 13},
    {CLKOUTPIN_PC9, PortC, 9}, {CLKOUTPIN_PF2, PortF, 2}, {CLKOUTPIN_PE4, PortE, 4},
};

// Port and pin number of a clock-output pin; port A pin 0 when no pin is chosen.
ClockOutPin ClockOutPinOf(CLKOUTPIN pin)
{
    for (const ClockOutPin& entry : kClockOutPins) {
        if (entry.pin == pin)
            return entry;
    }
    // The same fallback that the names take for CLKOUTPIN_NONE.
    return {CLKOUTPIN_NONE, PortA, 0};
}

// Clock output 1 offers only PA8 and PE4, reported with the clkout pin enum so that both outputs
// share ClockOutPin.
ClockOutPin ClockOut1PinOf(CLKOUT1PIN pin)
{
    if (pin == CLKOUT1PIN_PA8)
        return {CLKOUTPIN_PA8, PortA, 8};
    if (pin == CLKOUT1PIN_PE4)
        return {CLKOUTPIN_PE4, PortE, 4};
    return {CLKOUTPIN_NONE, PortA, 0};
}

// The USB divider's place on the 1.0, 1.5, ..., 9.0 grid, or -1 off the grid.
int UsbDividerIndex(double divider)
{
    // Half steps become whole ones: 1.5 gives 1, and 9.0 gives 16. 2.25 gives 2.5, whose
    // truncation differs, so it returns -1.
    const double steps = (divider - 1.0) * 2.0;
    const int index = static_cast<int>(steps);
    return (steps >= 0.0 && steps <= 16.0 && index == steps) ? index : -1;
}
} // namespace

QString KV58ConfigCLK::GetOutPutString_OscInitType_FlashPsr() const
{
    // The wait-cycle count is the number of limits that SYSCLK is above, checked from the lowest.
    // For example, 100 MHz passes 32, 64 and 96 but not 128, which gives entry 3.
    const double limits[7] = {32.0, 64.0, 96.0, 128.0, 160.0, 192.0, 216.0};
    int cycles = 0;
    while (cycles < 7 && Above(m_SYSCLK_Value, limits[cycles]))
        ++cycles;
    return Entry(FLASHPSR_Define_String, cycles);
}

QString KV58ConfigCLK::GetOutPutString_OscInitType_PLLRC() const
{
    // Entry 0 serves both a disabled PLL and an undivided HEXT input.
    if (!pll_isEnable())
        return Entry(pll_rc_State_Define_String, 0);
    if (m_PLLRC != PLLRC_HEXT)
        return Entry(pll_rc_State_Define_String, 2);
    // Series that take only the flexible PLL set-up never report the predivided HEXT entry.
    const bool preDivided = !IsFlexibleOnly(Traits()) && m_pllhext_div != PLLHEXT_NODIV;
    return Entry(pll_rc_State_Define_String, preDivided ? 1 : 0);
}

QString KV58ConfigCLK::GetOutPutString_OscInitType_HextDiv() const
{
    if (!hextdiv_isEnable())
        return QString();
    // The first name of the table is a prefix followed by the divider. For example, m_hext_div 3
    // gives that prefix followed by "3".
    return QString::fromLatin1(hextdiv_State_Define_String[0]) + QString::number(m_hext_div);
}

QString KV58ConfigCLK::GetOutPutString_OscInitType_PLLMULT() const
{
    // The multiplier name is written only for a PLL in normal mode. Otherwise the result is empty.
    if (!pll_isEnable() || m_ConfigMode != PLLMODE_NORMAL)
        return QString();
    return QString::fromLatin1(pll_mult_State_Define_String[0]) + QString::number(m_PLL_MUL);
}

QString KV58ConfigCLK::GetOutPutString_OscInitType_PLLOutputRange() const
{
    if (!pll_isEnable())
        return QString();
    // Entry 1 applies once the PLL output is above 72 MHz.
    return Entry(pll_output_range_State_Define_String, Above(m_PLLCLK_Value, 72.0) ? 1 : 0);
}

QString KV58ConfigCLK::GetOutPutString_OscInitType_PLLMS() const
{
    const bool flexibleInUse = pll_isEnable() && m_ConfigMode == PLLMODE_FLEXIBLE;
    // When the flexible set-up is not in use, "1" is written in place of the setting.
    return flexibleInUse ? QString::number(m_PLL_MS) : QStringLiteral("1");
}

QString KV58ConfigCLK::GetOutPutString_OscInitType_PLLNS() const
{
    const bool flexibleInUse = pll_isEnable() && m_ConfigMode == PLLMODE_FLEXIBLE;
    // When the flexible set-up is not in use, "31" is written in place of the setting.
    return flexibleInUse ? QString::number(m_PLL_NS) : QStringLiteral("31");
}

QString KV58ConfigCLK::GetOutPutString_OscInitType_PLLFR() const
{
    const bool flexibleInUse = pll_isEnable() && m_ConfigMode == PLLMODE_FLEXIBLE;
    // Without the flexible set-up, value 0 is looked up; if kPllFr lacks it, entry 0 follows
    // anyway.
    return EntryForValue(pll_fr_State_Define_String, KV58Dividers::kPllFr, flexibleInUse ? m_PLL_FR : 0);
}

QString KV58ConfigCLK::GetOutPutString_OscInitType_PLLFP() const
{
    const bool flexibleInUse = pll_isEnable() && m_ConfigMode == PLLMODE_FLEXIBLE;
    return EntryForValue(pll_fp_State_Define_String, KV58Dividers::kPllFp, flexibleInUse ? m_PLL_FP : 0);
}

QString KV58ConfigCLK::GetOutPutString_OscInitType_PLLFU() const
{
    const bool flexibleInUse = pll_isEnable() && m_ConfigMode == PLLMODE_FLEXIBLE;
    return EntryForValue(pll_fu_State_Define_String, KV58Dividers::kPllFu, flexibleInUse ? m_PLL_FU : 0);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_AHBClkDivider() const
{
    return EntryForValue(AHBDIV_Define_String, kAhbValues, m_AHBDIV);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_APB1ClkDivider() const
{
    return EntryForValue(APB1DIV_Define_String, kApbValues, m_APB1DIV);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_APB2ClkDivider() const
{
    return EntryForValue(APB2DIV_Define_String, kApbValues, m_APB2DIV);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_APB3ClkDivider() const
{
    return EntryForValue(APB3DIV_Define_String, kApbValues, m_APB3DIV);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_FlashClkDivider() const
{
    // Entry 1 applies once SYSCLK is above 208 MHz.
    return Entry(FLASHDIV_Define_String, Above(m_SYSCLK_Value, 208.0) ? 1 : 0);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_USBDivider() const
{
    // The USB divider index is used only when USB takes the PLL on a series with USB. Otherwise
    // entry 0 is used.
    const bool usbFromPll = UsbFromPll() && Traits().usb != KV58UsbClock::None;
    return Entry(USBDIV_Define_String, usbFromPll ? UsbDividerIndex(m_USBDIV) : 0);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_SYSCLKSel() const
{
    // HEXT maps to 0, HICK to 2, and any other selection, PLL included, to 1.
    if (m_sclk_select == SYSCLK_HEXT)
        return Entry(SYSCLKSelect_Define_String, 0);
    if (m_sclk_select == SYSCLK_HICK)
        return Entry(SYSCLKSelect_Define_String, 2);
    return Entry(SYSCLKSelect_Define_String, 1);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_CLKOUT1Sel() const
{
    // The source's enum value is used directly as the table index.
    return Entry(CLKOUT1_Define_String, m_CLKOUT1);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_CLKOUT2Sel() const
{
    return Entry(CLKOUT2_Define_String, m_CLKOUT2);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_CLKOUT1DIV1() const
{
    return EntryForValue(CLKOUT_DIV1_Define_String, kClkoutDiv1FromFieldValues, m_CLKOUT1_Div1);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_CLKOUT2DIV1() const
{
    return EntryForValue(CLKOUT_DIV1_Define_String, kClkoutDiv1FromFieldValues, m_CLKOUT2_Div1);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_CLKOUT1DIV2() const
{
    return GetOutPutString_CLKOUT_DIV2_Define_String(m_CLKOUT1_Div2);
}

QString KV58ConfigCLK::GetOutPutString_SysClkInitType_CLKOUT2DIV2() const
{
    return GetOutPutString_CLKOUT_DIV2_Define_String(m_CLKOUT2_Div2);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT_GPIO_clock_type_String() const
{
    // The port's enum value picks the name. For example, PF2 yields PortF, so entry 5.
    return Entry(crm_GPIO_clock_type_String, ClockOutPinOf(m_CLKOUT_PinSelect).port);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT_GPIO_type_String() const
{
    return Entry(crm_GPIO_type_String, ClockOutPinOf(m_CLKOUT_PinSelect).port);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT_GPIO_PINS_Num_String() const
{
    return Entry(crm_GPIO_PINS_Num_String, ClockOutPinOf(m_CLKOUT_PinSelect).number);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT_gpio_pins_source_type_String() const
{
    // The pin number indexes this table too. For example, PB13 gives entry 13.
    return Entry(gpio_pins_source_type_String, ClockOutPinOf(m_CLKOUT_PinSelect).number);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT_gpio_mux_sel_type_String() const
{
    // Only PA9 and PB13 take a series-specific multiplexer entry. Every other pin gets entry 0.
    if (m_CLKOUT_PinSelect == CLKOUTPIN_PA9)
        return Entry(gpio_mux_sel_type_String, Traits().clockOutPa9Mux);
    if (m_CLKOUT_PinSelect == CLKOUTPIN_PB13)
        return Entry(gpio_mux_sel_type_String, Traits().clockOutPb13Mux);
    return Entry(gpio_mux_sel_type_String, 0);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT1_GPIO_clock_type_String() const
{
    return Entry(crm_GPIO_clock_type_String, ClockOut1PinOf(m_CLKOUT1_PinSelect).port);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT1_GPIO_type_String() const
{
    return Entry(crm_GPIO_type_String, ClockOut1PinOf(m_CLKOUT1_PinSelect).port);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT1_GPIO_PINS_Num_String() const
{
    return Entry(crm_GPIO_PINS_Num_String, ClockOut1PinOf(m_CLKOUT1_PinSelect).number);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT1_gpio_pins_source_type_String() const
{
    return Entry(gpio_pins_source_type_String, ClockOut1PinOf(m_CLKOUT1_PinSelect).number);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT1_gpio_mux_sel_type_String() const
{
    // Clock output 1 always writes the first multiplexer name.
    return Entry(gpio_mux_sel_type_String, 0);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT1_Define_String() const
{
    return Entry(CLKOUT1_Define_String, m_CLKOUT1);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT2_Define_String() const
{
    return Entry(CLKOUT2_Define_String, m_CLKOUT2);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT_Define_String() const
{
    return Entry(CLKOUT_Define_String, m_CLKOUT);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT_DIV1_Define_String(int div) const
{
    return EntryForValue(CLKOUT_DIV1_Define_String, kClkoutDiv1Values, div);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT_DIV2_Define_String(int div) const
{
    return EntryForValue(CLKOUT_DIV2_Define_String, kClkoutDiv2Values, div);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT_DIV_Define_String(int div) const
{
    // The single-stage divider uses the same value list as the second stage.
    return EntryForValue(CLKOUT_DIV_Define_String, kClkoutDiv2Values, div);
}

QString KV58ConfigCLK::GetOutPutString_CLKOUT_INDEX_Num_String(int index) const
{
    // Output 2 maps to entry 1, and any other index to entry 0.
    return Entry(CLKOUT_INDEX_Num_String, index == 2 ? 1 : 0);
}

QString KV58ConfigCLK::GetOutPutString_ADCDIV_Define_String() const
{
    return EntryForValue(ADCDIV_Define_String, kAdcDivValues, m_ToADCDIV);
}

QString KV58ConfigCLK::GetOutPutString_ADCClockSource_Define_String() const
{
    return Entry(ADC_CLOCK_SOURCE_Define_String, m_adc_Clock_Source == ADC_CLOCK_SOURCE_PLLCLK ? 1 : 0);
}

// A divider outside 2 to 31 (never offered by the pages) gives the smallest one.
QString KV58ConfigCLK::GetOutPutString_ERTCDIV_Define_String() const
{
    // For example, 2 gives entry 0, and 31 gives entry 29.
    return Entry(ERTCDIV_Define_String, m_rtc_div - 2);
}

QString KV58ConfigCLK::GetOutPutString_I2CClockSource_Define_String() const
{
    return Entry(I2C_CLOCK_SOURCE_Define_String, m_i2c1_Clock_Source);
}

QString KV58ConfigCLK::GetOutPutString_CANClockSource_Define_String(CAN_CLOCK_SOURCE source) const
{
    // On series whose CAN takes the PLL's USB output, PLL maps to entry 3 instead of 1.
    if (source == CAN_CLOCK_SOURCE_PLL)
        return Entry(CAN_CLOCK_SOURCE_Define_String, Traits().canFromPllUsbOutput ? 3 : 1);
    if (source == CAN_CLOCK_SOURCE_PCLK)
        return Entry(CAN_CLOCK_SOURCE_Define_String, 2);
    return Entry(CAN_CLOCK_SOURCE_Define_String, 0);
}

QString KV58ConfigCLK::GetOutPutString_Usart1ClockSource_Define_String() const
{
    return Entry(USART_CLOCK_SOURCE_Define_String, m_usart1_Clock_Source);
}

QString KV58ConfigCLK::GetOutPutString_Usart2ClockSource_Define_String() const
{
    return Entry(USART_CLOCK_SOURCE_Define_String, m_usart2_Clock_Source);
}

QString KV58ConfigCLK::GetOutPutString_Usart3ClockSource_Define_String() const
{
    return Entry(USART_CLOCK_SOURCE_Define_String, m_usart3_Clock_Source);
}

QString KV58ConfigCLK::GetOutPutString_i2sf5ClockSource_Define_String() const
{
    return Entry(I2SF5_CLOCK_SOURCE_Define_String, m_i2sf5_Clock_Source);
}

QString KV58ConfigCLK::GetOutPutString_PWC_LDO_OUTPUT_Define_String() const
{
    // Positions of the three LDO voltages in the name table.
    enum { V1_3 = 0, V1_2 = 1, V1_1 = 2 };
    const KV58LdoSteps& steps = Traits().ldo;
    if (!steps.set)
        return QString();
    const double s = m_SYSCLK_Value;
    // 1.3 V applies only from above `high` up to and including `highUpTo`. Otherwise 1.2 V applies
    // when the series' lowest step is 1.2 V or SYSCLK is above `low`, and 1.1 V in all other
    // cases.
    const int output = Above(s, steps.high) && AtMost(s, steps.highUpTo) ? V1_3
                       : steps.lowestIs1V2 || Above(s, steps.low)        ? V1_2
                                                                         : V1_1;
    return Entry(PWC_LDO_OUTPUT_SOURCE_Define_String, output);
}

QString KV58ConfigCLK::GetOutPutString_HEXTDIV_Define_String() const
{
    return EntryForValue(HEXTDIV_Define_String, kHextSclkDivValues, m_hext_div);
}

QString KV58ConfigCLK::GetOutPutString_HICKDIV_Define_String() const
{
    return EntryForValue(HICKDIV_Define_String, kHickSclkDivValues, m_sclkhick_div);
}

QString KV58ConfigCLK::GetResultString_PLLResource() const
{
    // HEXT counts as the source both when it drives SYSCLK directly and when it feeds a PLL that
    // does.
    const bool fromHext =
        m_sclk_select == SYSCLK_HEXT || (m_sclk_select == SYSCLK_PLL && m_PLLRC == PLLRC_HEXT);
    if (fromHext)
        return QStringLiteral("Hext----") + QString::number(m_hext_Input_Value, 'f', 3) +
               QStringLiteral(" MHz");
    return QStringLiteral("Hick");
}
