#pragma once

#include "KV58ClockPaths.h"
#include "KV58LibraryNames.h"
#include "KV58Types.h"

#include <QList>
#include <QString>
#include <QStringList>

// Limits shared by the model and the pages.
const int HEXT_INPUT_MIN_VALUE = 4;
const int HEXT_INPUT_MAX_VALUE = 25;
const int PLL_SOURCE_MIN_VALUE = 2;
const int PLL_SOURCE_MAX_VALUE = 16;
// The lowest PLL clock of the multiplier mode of each dual-mode series (the series traits hold it);
// KV58F752's page runs its PLL in flexible mode only and has none, its constant names the limit of its
// family.
const int PLL_INPUT_MIN_VALUE_F731 = 16;
const int PLL_INPUT_MIN_VALUE_F745 = 16;
const int PLL_INPUT_MIN_VALUE_F757 = 16;
const int PLL_INPUT_MIN_VALUE_F752 = 16;
const int PLL_INPUT_MIN_VALUE_WB731 = 16;
const int PLL_INPUT_MIN_VALUE_L608 = 16;
const int PLL_INPUT_MIN_VALUE_F748 = 16;
const int PLL_INPUT_MIN_VALUE_F763 = 16;
const int SYSCLK_INPUT_MIN_VALUE = 4;
const int SYSCLK_INPUT_MAX_VALUE_F731 = 150;
const int SYSCLK_INPUT_MAX_VALUE_WB731 = 150;
const int SYSCLK_INPUT_MAX_VALUE_F745 = 120;
const int SYSCLK_INPUT_MAX_VALUE_F712 = 200;
const int SYSCLK_INPUT_MAX_VALUE_F726 = 200;
const int SYSCLK_INPUT_MAX_VALUE_F712A = 240;
const int SYSCLK_INPUT_MAX_VALUE_F719 = 240;
const int SYSCLK_INPUT_MAX_VALUE_F766 = 288;
const int SYSCLK_INPUT_MAX_VALUE_F774 = 288;
const int SYSCLK_INPUT_MAX_VALUE_F757 = 96;
const int SYSCLK_INPUT_MAX_VALUE_F752 = 150;
const int SYSCLK_INPUT_MAX_VALUE_L608 = 80;
const int SYSCLK_INPUT_MAX_VALUE_F718 = 216;
const int SYSCLK_INPUT_MAX_VALUE_F716 = 216;
const int SYSCLK_INPUT_MAX_VALUE_F803 = 216;
const int SYSCLK_INPUT_MAX_VALUE_A712A = 200;
const int SYSCLK_INPUT_MAX_VALUE_A752 = 150;
const int SYSCLK_INPUT_MAX_VALUE_M835 = 180;
const int SYSCLK_INPUT_MAX_VALUE_M839 = 180;
const int SYSCLK_INPUT_MAX_VALUE_F78 = 192;
const int SYSCLK_INPUT_MAX_VALUE_F748 = 200;
const int SYSCLK_INPUT_MAX_VALUE_F763 = 200;
const int APB1_MAX_VALUE_F752 = 120;
const int APB1_MAX_VALUE_F718F716F803 = 120;
const int APB1_MAX_VALUE_M835M839 = 180;
const int APB1_MAX_VALUE_F78 = 192;
const int ADC_OUTPUT_MAX_VALUE_28M = 28;
// The highest ADC clock of KV58F774. No check reads it: that page paints its ADC box by the AHB limit,
// like the rest of the AHB group.
const int ADC_OUTPUT_MAX_VALUE_80M = 80;
const int PLL_MS_MIN_VALUE = 1;
const int PLL_MS_MAX_VALUE = 15;
const double PLL_MS_CHECK_MIN_VALUE = 2.0;
const double PLL_MS_CHECK_MAX_VALUE = 16.0;
const int PLL_NS_MIN_VALUE = 31;
const int PLL_NS_MAX_VALUE = 500;
// The PLL oscillator's range: the series traits hold each series' own.
const double PLL_NS_CHECK_MIN_VALUE_OTHER = 500.0;
const double PLL_NS_CHECK_MAX_VALUE_OTHER = 1000.0;
const double PLL_NS_CHECK_MIN_VALUE_F766F774 = 500.0;
const double PLL_NS_CHECK_MAX_VALUE_F766F774 = 1200.0;
const double USB_OUTPUT_CLK_VALUE = 48.0;

// Tolerance of every comparison of a computed frequency against a limit or an
// exact target, so that a value shown as 48.000 is never off by rounding.
const double FREQ_COMPARE_TOLERANCE_MHZ = 1e-6;

// The clock model of one device series: every setting of a clock-tree page and
// every frequency derived from them. Frequencies in MHz (the two low-speed
// oscillators in kHz); dividers and multipliers hold the value itself.
struct KV58SeriesTraits;

class KV58ConfigCLK
{
public:
    explicit KV58ConfigCLK(KV58MCUSERIALS mcuType);

    void InitValue();
    KV58MCUSERIALS Get_MCUType() const { return m_MCUType; }
    const KV58SeriesTraits& Traits() const { return *m_traits; }

    // Accessors.
    double Get_Lick_Input_Value() const { return m_lick_Input_Value; }
    double Get_Lext_Input_Value() const { return m_lext_Input_Value; }
    void Set_Lext_Bypass_Value(bool v) { m_lext_Bypass = v; }
    bool Get_Lext_Bypass_Value() const { return m_lext_Bypass; }
    void Set_Hext_Input_Value(double v) { m_hext_Input_Value = v; }
    double Get_Hext_Input_Value() const { return m_hext_Input_Value; }
    void Set_Hext_Bypass_Value(bool v) { m_hext_Bypass = v; }
    bool Get_Hext_Bypass_Value() const { return m_hext_Bypass; }
    void Set_RTCSEL(RTCSEL v) { m_rtcsel = v; }
    RTCSEL Get_RTCSEL() const { return m_rtcsel; }
    void Set_ToRTC_Switch(bool v) { m_rtc_Swith = v; }
    bool Get_ToRTC_Switch() const { return m_rtc_Swith; }
    void Set_HEXT_DIV(int v) { m_hext_div = v; }
    int Get_HEXT_DIV() const { return m_hext_div; }
    void Set_SCLKHICK_DIV(int v) { m_sclkhick_div = v; }
    int Get_SCLKHICK_DIV() const { return m_sclkhick_div; }
    void Set_RTC_DIV(int v) { m_rtc_div = v; }
    int Get_RTC_DIV() const { return m_rtc_div; }
    void Set_ConfigMode(PLLCONFIGMODE v) { m_ConfigMode = v; }
    PLLCONFIGMODE Get_ConfigMode() const { return m_ConfigMode; }
    void Set_PLLHEXTDIV(int v) { m_pllhext_div = static_cast<PLLHEXTDIV>(v); }
    PLLHEXTDIV Get_PLLHEXTDIV() const { return m_pllhext_div; }
    void Set_PLLRC(int v) { m_PLLRC = static_cast<PLLRC>(v); }
    PLLRC Get_PLLRC() const { return m_PLLRC; }
    void Set_PLL_MUL(int v) { m_PLL_MUL = v; }
    int Get_PLL_MUL() const { return m_PLL_MUL; }
    void Set_PLL_MS(int v) { m_PLL_MS = v; }
    int Get_PLL_MS() const { return m_PLL_MS; }
    void Set_PLL_NS(int v) { m_PLL_NS = v; }
    int Get_PLL_NS() const { return m_PLL_NS; }
    void Set_PLL_FR(int v) { m_PLL_FR = v; }
    int Get_PLL_FR() const { return m_PLL_FR; }
    void Set_PLL_FP(int v) { m_PLL_FP = v; }
    int Get_PLL_FP() const { return m_PLL_FP; }
    void Set_PLL_FU(int v) { m_PLL_FU = v; }
    int Get_PLL_FU() const { return m_PLL_FU; }
    void Set_SYSCLKSelect(int v) { m_sclk_select = static_cast<SYSCLKSelect>(v); }
    SYSCLKSelect Get_SYSCLKSelect() const { return m_sclk_select; }
    void Set_AHBDIV(int v) { m_AHBDIV = v; }
    int Get_AHBDIV() const { return m_AHBDIV; }
    void Set_APB1DIV(int v) { m_APB1DIV = v; }
    int Get_APB1DIV() const { return m_APB1DIV; }
    void Set_APB2DIV(int v) { m_APB2DIV = v; }
    int Get_APB2DIV() const { return m_APB2DIV; }
    void Set_APB3DIV(int v) { m_APB3DIV = v; }
    int Get_APB3DIV() const { return m_APB3DIV; }
    void Set_APB1TMR_MUL(int v) { m_APB1TMR_MUL = v; }
    int Get_APB1TMR_MUL() const { return m_APB1TMR_MUL; }
    void Set_APB2TMR_MUL(int v) { m_APB2TMR_MUL = v; }
    int Get_APB2TMR_MUL() const { return m_APB2TMR_MUL; }
    void Set_ToADC_Switch(bool v) { m_ToADC_Switch = v; }
    bool Get_ToADC_Switch() const { return m_ToADC_Switch; }
    void Set_ToADCDIV(int v) { m_ToADCDIV = v; }
    int Get_ToADCDIV() const { return m_ToADCDIV; }
    void Set_USBDIV(double v) { m_USBDIV = v; }
    double Get_USBDIV() const { return m_USBDIV; }
    void Set_HICK_TO_USB(int v) { m_HickToUSB = static_cast<HICK_TO_USB>(v); }
    HICK_TO_USB Get_HICK_TO_USB() const { return m_HickToUSB; }
    void Set_TO_USB_Switch(int v) { m_ToUSBSwitch = static_cast<TO_USB_SWITCH>(v); }
    TO_USB_SWITCH Get_TO_USB_Switch() const { return m_ToUSBSwitch; }
    void Set_HICK_TO_SCLK(int v) { m_HickToSclk = static_cast<HICK_TO_SCLK>(v); }
    HICK_TO_SCLK Get_HICK_TO_SCLK() const { return m_HickToSclk; }
    void Set_CLKOUT(int v) { m_CLKOUT = static_cast<CLKOUT>(v); }
    CLKOUT Get_CLKOUT() const { return m_CLKOUT; }
    void Set_CLKOUT_Div(int v) { m_CLKOUT_Div = v; }
    int Get_CLKOUT_Div() const { return m_CLKOUT_Div; }
    void Set_CLKOUT_Div1(int v) { m_CLKOUT_Div1 = v; }
    int Get_CLKOUT_Div1() const { return m_CLKOUT_Div1; }
    void Set_CLKOUT_Div2(int v) { m_CLKOUT_Div2 = v; }
    int Get_CLKOUT_Div2() const { return m_CLKOUT_Div2; }
    void Set_CLKOUT_PinSelect(int v) { m_CLKOUT_PinSelect = static_cast<CLKOUTPIN>(v); }
    CLKOUTPIN Get_CLKOUT_PinSelect() const { return m_CLKOUT_PinSelect; }
    void Set_CLKOUT1(int v) { m_CLKOUT1 = static_cast<CLKOUT1>(v); }
    CLKOUT1 Get_CLKOUT1() const { return m_CLKOUT1; }
    void Set_CLKOUT2(int v) { m_CLKOUT2 = static_cast<CLKOUT2>(v); }
    CLKOUT2 Get_CLKOUT2() const { return m_CLKOUT2; }
    void Set_CLKOUT1_Div1(int v) { m_CLKOUT1_Div1 = v; }
    int Get_CLKOUT1_Div1() const { return m_CLKOUT1_Div1; }
    void Set_CLKOUT1_Div2(int v) { m_CLKOUT1_Div2 = v; }
    int Get_CLKOUT1_Div2() const { return m_CLKOUT1_Div2; }
    void Set_CLKOUT1_PinSelect(int v) { m_CLKOUT1_PinSelect = static_cast<CLKOUT1PIN>(v); }
    CLKOUT1PIN Get_CLKOUT1_PinSelect() const { return m_CLKOUT1_PinSelect; }
    void Set_CLKOUT2_Div1(int v) { m_CLKOUT2_Div1 = v; }
    int Get_CLKOUT2_Div1() const { return m_CLKOUT2_Div1; }
    void Set_CLKOUT2_Div2(int v) { m_CLKOUT2_Div2 = v; }
    int Get_CLKOUT2_Div2() const { return m_CLKOUT2_Div2; }
    void Set_CLKOUT2_PinSelect(int v) { m_CLKOUT2_PinSelect = static_cast<CLKOUT2PIN>(v); }
    CLKOUT2PIN Get_CLKOUT2_PinSelect() const { return m_CLKOUT2_PinSelect; }
    void Set_SYSCLKValue(double v) { m_SYSCLK_Value = v; }
    double Get_SYSCLKValue() const { return m_SYSCLK_Value; }
    double Get_PLLCLKValue() const { return m_PLLCLK_Value; }
    double Get_AHBCLKValue() const { return m_AHBCLK_Value; }
    double Get_APB1CLKValue() const { return m_APB1CLK_Value; }
    double Get_APB2CLKValue() const { return m_APB2CLK_Value; }
    double Get_APB3CLKValue() const { return m_APB3CLK_Value; }
    double Get_APB1TMRCLK_Value() const { return m_APB1TMRCLK_Value; }
    double Get_APB2TMRCLK_Value() const { return m_APB2TMRCLK_Value; }
    double Get_ADCCLK_Value() const { return m_ADCCLK_Value; }
    void Set_USBCLKValue(double v) { m_USBCLK_Value = v; }
    double Get_USBCLKValue() const { return m_USBCLK_Value; }
    void Set_USART1_Switch(bool v) { m_USART1Switch = v; }
    bool Get_USART1_Switch() const { return m_USART1Switch; }
    void Set_USART2_Switch(bool v) { m_USART2Switch = v; }
    bool Get_USART2_Switch() const { return m_USART2Switch; }
    void Set_USART3_Switch(bool v) { m_USART3Switch = v; }
    bool Get_USART3_Switch() const { return m_USART3Switch; }
    void Set_I2C1_Switch(bool v) { m_I2CSwitch = v; }
    bool Get_I2C1_Switch() const { return m_I2CSwitch; }
    void Set_I2SF5_Switch(bool v) { m_I2SF5Switch = v; }
    bool Get_I2SF5_Switch() const { return m_I2SF5Switch; }
    void Set_CAN1_Switch(bool v) { m_CAN1Switch = v; }
    bool Get_CAN1_Switch() const { return m_CAN1Switch; }
    void Set_CAN2_Switch(bool v) { m_CAN2Switch = v; }
    bool Get_CAN2_Switch() const { return m_CAN2Switch; }
    void Set_CAN3_Switch(bool v) { m_CAN3Switch = v; }
    bool Get_CAN3_Switch() const { return m_CAN3Switch; }
    void Set_usart1_Clock_Source(USART_CLOCK_SOURCE v) { m_usart1_Clock_Source = v; }
    USART_CLOCK_SOURCE Get_usart1_Clock_Source() const { return m_usart1_Clock_Source; }
    void Set_usart2_Clock_Source(USART_CLOCK_SOURCE v) { m_usart2_Clock_Source = v; }
    USART_CLOCK_SOURCE Get_usart2_Clock_Source() const { return m_usart2_Clock_Source; }
    void Set_usart3_Clock_Source(USART_CLOCK_SOURCE v) { m_usart3_Clock_Source = v; }
    USART_CLOCK_SOURCE Get_usart3_Clock_Source() const { return m_usart3_Clock_Source; }
    void Set_i2c1_Clock_Source(I2C1_CLOCK_SOURCE v) { m_i2c1_Clock_Source = v; }
    I2C1_CLOCK_SOURCE Get_i2c1_Clock_Source() const { return m_i2c1_Clock_Source; }
    void Set_adc_Clock_Source(ADC_CLOCK_SOURCE v) { m_adc_Clock_Source = v; }
    ADC_CLOCK_SOURCE Get_adc_Clock_Source() const { return m_adc_Clock_Source; }
    void Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE v) { m_i2sf5_Clock_Source = v; }
    I2SF5_CLOCK_SOURCE Get_i2sf5_Clock_Source() const { return m_i2sf5_Clock_Source; }
    void Set_can1_Clock_Source(CAN_CLOCK_SOURCE v) { m_can1_Clock_Source = v; }
    CAN_CLOCK_SOURCE Get_can1_Clock_Source() const { return m_can1_Clock_Source; }
    void Set_can2_Clock_Source(CAN_CLOCK_SOURCE v) { m_can2_Clock_Source = v; }
    CAN_CLOCK_SOURCE Get_can2_Clock_Source() const { return m_can2_Clock_Source; }
    void Set_can3_Clock_Source(CAN_CLOCK_SOURCE v) { m_can3_Clock_Source = v; }
    CAN_CLOCK_SOURCE Get_can3_Clock_Source() const { return m_can3_Clock_Source; }
    void Set_GenerateCodeMode(GENERATE_CODE_MODE v) { m_GenerateCodeMode = v; }
    GENERATE_CODE_MODE Get_GenerateCodeMode() const { return m_GenerateCodeMode; }

    // Frequency calculation.
    double GetPllInPutValue() const;
    void CalculatePLLCLK();
    void CalculateCLK();
    // The PLL's USB output: the PLL clock through the USB divider, or on the FP series the oscillator through
    // FU.
    double PllUsbOutputClock() const;
    // The divider between the crystal and the RTC.
    int RtcCrystalDivider() const;
    // The RTC clock (kHz) a crystal of `crystalMHz` gives through that divider.
    double RtcFromCrystal(double crystalMHz) const;
    // The RTC clock (kHz): 0 while the RTC is off.
    double Get_RTCCLK_Value() const;
    // The CRM_PLLCFG register word of the flexible PLL: MS, NS, the output divider, on the FP series
    // FU and the USB path, and the reference.
    quint32 Get_CRM_PLLCFG_Value() const;

    // The paths in use and what each consumer receives, decided from the settings alone.
    KV58ClockPaths Paths() const { return KV58ClockPaths(*this); }
    // The same answers by path (KV58ClockPaths).
    bool hext_isEnable() const;
    bool hick_isEnable() const;
    bool pll_isEnable() const;
    bool usbpll_isEnable() const;
    bool hextdiv_isEnable() const;
    // The USB switch on and its source the PLL as the model holds them, whatever USB the series has
    // (Paths().UsbFromPll() answers for the series).
    bool UsbFromPll() const;
    int GetSYSCLKValidMaxValue() const;
    static CLKOUTPIN GetCLKOUTPINEnumFromPinText(const QString& pinText);
    static QString GetCLKOUTPINTextFromEnum(CLKOUTPIN pin);

    // PLL entry checks, valid ranges and searches.
    bool PLL_MS_Valid_Check(int ms, int& suggestedMS) const;
    bool PLL_NS_Valid_Check(int ns, int ms, int& suggestedNS) const;
    void Get_PLL_MS_ValidRange(double pllInput, int& largestMS, int& smallestMS) const;
    void Get_PLL_NS_ValidRange(double pllInput, double ms, int& largestNS, int& smallestNS) const;
    void CalculateParam_From_ResultCLK_Normal(double pllInput, int targetFlag);
    void CalculateParam_From_ResultCLK_Flexible(double pllInput, int targetFlag);
    // The two flexible searches by the clock they aim at, for a caller that knows it; the model's own
    // roads and CalculateParam_From_ResultCLK_Flexible run the searches directly.
    void CalculateParam_From_ResultCLK_Flexible_SYSCLK(double pllInput);
    void CalculateParam_From_ResultCLK_Flexible_USBCLK(double pllInput);
    void CalculateParam_From_SYSCLK();
    void CalculateParam_From_USBCLK();

    // ---- Code generation (target-library names, template writers) ----
    // Target-library names for the current settings (KV58ConfigCLK_names.cpp).
    QString GetOutPutString_OscInitType_FlashPsr() const;
    QString GetOutPutString_OscInitType_PLLRC() const;
    QString GetOutPutString_OscInitType_HextDiv() const;
    QString GetOutPutString_OscInitType_PLLMULT() const;
    QString GetOutPutString_OscInitType_PLLOutputRange() const;
    QString GetOutPutString_OscInitType_PLLMS() const;
    QString GetOutPutString_OscInitType_PLLNS() const;
    QString GetOutPutString_OscInitType_PLLFR() const;
    QString GetOutPutString_OscInitType_PLLFP() const;
    QString GetOutPutString_OscInitType_PLLFU() const;
    QString GetOutPutString_SysClkInitType_AHBClkDivider() const;
    QString GetOutPutString_SysClkInitType_APB1ClkDivider() const;
    QString GetOutPutString_SysClkInitType_APB2ClkDivider() const;
    QString GetOutPutString_SysClkInitType_APB3ClkDivider() const;
    QString GetOutPutString_SysClkInitType_FlashClkDivider() const;
    QString GetOutPutString_SysClkInitType_USBDivider() const;
    // The system-clock switch and the two clock outputs' sources and dividers by their library names, for
    // a template that sets them in the clock source; the templates of today set the clock outputs in the
    // main program (through the CLKOUT names below) and switch the system clock in blocks of their own.
    QString GetOutPutString_SysClkInitType_SYSCLKSel() const;
    QString GetOutPutString_SysClkInitType_CLKOUT1Sel() const;
    QString GetOutPutString_SysClkInitType_CLKOUT2Sel() const;
    QString GetOutPutString_SysClkInitType_CLKOUT1DIV1() const;
    QString GetOutPutString_SysClkInitType_CLKOUT2DIV1() const;
    QString GetOutPutString_SysClkInitType_CLKOUT1DIV2() const;
    QString GetOutPutString_SysClkInitType_CLKOUT2DIV2() const;
    QString GetOutPutString_CLKOUT_GPIO_clock_type_String() const;
    QString GetOutPutString_CLKOUT_GPIO_type_String() const;
    QString GetOutPutString_CLKOUT_GPIO_PINS_Num_String() const;
    QString GetOutPutString_CLKOUT_gpio_pins_source_type_String() const;
    QString GetOutPutString_CLKOUT_gpio_mux_sel_type_String() const;
    QString GetOutPutString_CLKOUT1_GPIO_clock_type_String() const;
    QString GetOutPutString_CLKOUT1_GPIO_type_String() const;
    QString GetOutPutString_CLKOUT1_GPIO_PINS_Num_String() const;
    QString GetOutPutString_CLKOUT1_gpio_pins_source_type_String() const;
    QString GetOutPutString_CLKOUT1_gpio_mux_sel_type_String() const;
    QString GetOutPutString_CLKOUT1_Define_String() const;
    QString GetOutPutString_CLKOUT2_Define_String() const;
    QString GetOutPutString_CLKOUT_Define_String() const;
    QString GetOutPutString_CLKOUT_DIV1_Define_String(int div) const;
    QString GetOutPutString_CLKOUT_DIV2_Define_String(int div) const;
    QString GetOutPutString_CLKOUT_DIV_Define_String(int div) const;
    QString GetOutPutString_CLKOUT_INDEX_Num_String(int index) const;
    QString GetOutPutString_ADCDIV_Define_String() const;
    QString GetOutPutString_ADCClockSource_Define_String() const;
    QString GetOutPutString_ERTCDIV_Define_String() const;
    QString GetOutPutString_I2CClockSource_Define_String() const;
    QString GetOutPutString_CANClockSource_Define_String(CAN_CLOCK_SOURCE source) const;
    QString GetOutPutString_Usart1ClockSource_Define_String() const;
    QString GetOutPutString_Usart2ClockSource_Define_String() const;
    QString GetOutPutString_Usart3ClockSource_Define_String() const;
    QString GetOutPutString_i2sf5ClockSource_Define_String() const;
    QString GetOutPutString_PWC_LDO_OUTPUT_Define_String() const;
    QString GetOutPutString_HEXTDIV_Define_String() const;
    QString GetOutPutString_HICKDIV_Define_String() const;
    // The reference of the system clock as a clock comment would name it ("Hext----8.000 MHz" or "Hick");
    // the comment of today's templates spells the source and the crystal out itself.
    QString GetResultString_PLLResource() const;

    // Writes the four C files of the series from the templates named by the
    // template prefix `filename`: the two sources into SrcDirPath, the two
    // headers into IncDirPath (both must exist). True when all four were
    // written (KV58ConfigCLK_codegen.cpp).
    bool GenerateCode(QString IncDirPath, QString SrcDirPath, QString filename);

    // The file the last GenerateCode could not write and the reason; both
    // empty when it failed for another cause (a template, or Cancel at an
    // overwrite prompt). A name that is a symbolic link is never written.
    struct WriteFailure {
        QString path;
        QString reason;
    };
    const WriteFailure& Get_WriteFailure() const { return m_writeFailure; }

private:
    using TemplateWriter = bool (KV58ConfigCLK::*)(QString&);

    // Driver (KV58ConfigCLK_codegen.cpp).
    void ShowConflictMessage(QString outfilename, bool& continueflag, bool& replaceflag);
    bool RunWriters(const QList<TemplateWriter>& writers, QString& fileStr);
    bool WriteOutputFile(const QString& path, const QString& shownName, const QString& text, bool alwaysAsk);
    QList<TemplateWriter> ClockSourceWriters() const;
    QList<TemplateWriter> MainSourceWriters() const;

    // Clock-source writers (KV58ConfigCLK_clocksetup.cpp).
    bool GenerateCode_flashpsr(QString& fileStr);
    bool GenerateCode_PWC_LDO_OUTPUT(QString& fileStr);
    bool GenerateCode_hext(QString& fileStr);
    bool GenerateCode_hextbypass(QString& fileStr);
    bool GenerateCode_hick(QString& fileStr);
    bool GenerateCode_hextdiv(QString& fileStr);
    bool GenerateCode_pll(QString& fileStr);
    bool GenerateCode_pll_normal(QString& fileStr);
    bool GenerateCode_pll_flexible(QString& fileStr);
    bool GenerateCode_plludiv(QString& fileStr);
    bool GenerateCode_autostepmode(QString& fileStr);
    bool GenerateCode_pllsysclock(QString& fileStr);
    bool GenerateCode_hextsysclock(QString& fileStr);
    bool GenerateCode_hicksysclock(QString& fileStr);
    bool GenerateCode_pllusbclock(QString& fileStr);
    bool GenerateCode_hickusbclock(QString& fileStr);
    bool GenerateCode_ahbclk(QString& fileStr);
    bool GenerateCode_apb1clk(QString& fileStr);
    bool GenerateCode_apb2clk(QString& fileStr);
    bool GenerateCode_apb3clk(QString& fileStr);
    bool GenerateCode_flashclkdiv(QString& fileStr);

    // System-clock comment writer (KV58ConfigCLK_clockcomment.cpp).
    bool GenerateCode_result(QString& fileStr);
    QString ClockComment() const;
    QString SystemClockFormula() const;
    QString SystemClockSource() const;
    QStringList PllCommentLines() const;
    QString FlashWaitCycleCommentLine() const;

    // Main-program and configuration-header writers (KV58ConfigCLK_mainprog.cpp).
    bool GenerateCode_mainFunc(QString& fileStr);
    bool GenerateCode_clockout(QString& fileStr);
    bool GenerateCode_clockout1(QString& fileStr);
    bool GenerateCode_clockout2(QString& fileStr);
    bool GenerateCode_rtc(QString& fileStr);
    bool GenerateCode_rtc_lick(QString& fileStr);
    bool GenerateCode_rtc_lext(QString& fileStr);
    bool GenerateCode_rtc_hext(QString& fileStr);
    bool GenerateCode_adc(QString& fileStr);
    bool GenerateCode_i2c(QString& fileStr);
    bool GenerateCode_i2sf5(QString& fileStr);
    bool GenerateCode_can(QString& fileStr);
    bool GenerateCode_usart(QString& fileStr);
    bool GenerateCode_usart_lext(QString& fileStr);
    bool GenerateCode_hextdefine(QString& fileStr);

private:
    double HextToSCLK() const;
    double HickToSCLK() const;
    double SYSCLKFromPLLCLK() const;
    double AdcClock() const;
    void CalculateBusChain();
    void CorrectAPBDividers();
    double LimitedWantedSYSCLK() const;
    void StoreFlexibleSetting(int ms, int ns, int divider, double pllInput);
    // The searches return false and change nothing when no setting can be computed (a PLL input or
    // target that is not a usable number).
    bool SearchMultiplier(double pllInput, int targetFlag);
    bool SearchFlexibleSYSCLK(double pllInput);
    bool SearchFlexibleUSBCLK(double pllInput);
    bool SearchPLL(double pllInput, int targetFlag);
    void AdaptUSBDivider();

    KV58MCUSERIALS m_MCUType;
    const KV58SeriesTraits* m_traits;
    bool m_replaceflag = false;
    WriteFailure m_writeFailure;
    double m_lick_Input_Value = 40.0;
    double m_lext_Input_Value = 32.768;
    bool m_lext_Bypass = false;
    double m_hext_Input_Value = 8.0;
    double m_hick_Input_Value = 48.0;
    bool m_hext_Bypass = false;
    RTCSEL m_rtcsel = RTCSEL_LICK;
    bool m_rtc_Swith = false;
    int m_rtc_div = 2;
    int m_hext_div = 2;
    int m_sclkhick_div = 1;
    PLLHEXTDIV m_pllhext_div = PLLHEXT_NODIV;
    PLLRC m_PLLRC = PLLRC_HEXT;
    int m_PLL_MS = 2;
    int m_PLL_NS = 192;
    int m_PLL_FR = 8;
    int m_PLL_FP = 2;
    int m_PLL_FU = 18;
    SYSCLKSelect m_sclk_select = SYSCLK_HICK;
    int m_AHBDIV = 1;
    int m_APB1DIV = 1;
    int m_APB2DIV = 1;
    int m_APB3DIV = 1;
    double m_PLLCLK_Value = 0.0;
    double m_SYSCLK_Value = 0.0;
    double m_AHBCLK_Value = 0.0;
    double m_APB1CLK_Value = 0.0;
    int m_APB1TMR_MUL = 1;
    double m_APB1TMRCLK_Value = 0.0;
    double m_APB2CLK_Value = 0.0;
    double m_APB3CLK_Value = 0.0;
    int m_APB2TMR_MUL = 1;
    double m_APB2TMRCLK_Value = 0.0;
    bool m_ToADC_Switch = false;
    int m_ToADCDIV = 2;
    double m_ADCCLK_Value = 0.0;
    double m_USBDIV = 1.0;
    TO_USB_SWITCH m_ToUSBSwitch = TO_USB_SWITCH_ENABLE;
    double m_USBCLK_Value = 0.0;
    HICK_TO_USB m_HickToUSB = HICK_TO_USB_DISABLE;
    HICK_TO_SCLK m_HickToSclk = HICK_TO_SCLK_DIV6;
    int m_CLKOUT1_Div1 = 1;
    int m_CLKOUT1_Div2 = 1;
    CLKOUT1PIN m_CLKOUT1_PinSelect = CLKOUT1PIN_NONE;
    int m_CLKOUT2_Div1 = 1;
    int m_CLKOUT2_Div2 = 1;
    CLKOUT2PIN m_CLKOUT2_PinSelect = CLKOUT2PIN_NONE;
    CLKOUT1 m_CLKOUT1 = CLKOUT1_HICK;
    CLKOUT2 m_CLKOUT2 = CLKOUT2_SCLK;
    int m_CLKOUT_Div = 1;
    CLKOUTPIN m_CLKOUT_PinSelect = CLKOUTPIN_NONE;
    CLKOUT m_CLKOUT = CLKOUT_NOCLK;
    int m_CLKOUT_Div1 = 1;
    int m_CLKOUT_Div2 = 1;
    bool m_USART1Switch = false;
    bool m_USART2Switch = false;
    bool m_USART3Switch = false;
    bool m_I2CSwitch = false;
    bool m_I2SF5Switch = false;
    bool m_CAN1Switch = false;
    bool m_CAN2Switch = false;
    bool m_CAN3Switch = false;
    PLLCONFIGMODE m_ConfigMode = PLLMODE_FLEXIBLE;
    int m_PLL_MUL = 2;
    USART_CLOCK_SOURCE m_usart1_Clock_Source = USART_CLOCK_SOURCE_PCLK;
    USART_CLOCK_SOURCE m_usart2_Clock_Source = USART_CLOCK_SOURCE_PCLK;
    USART_CLOCK_SOURCE m_usart3_Clock_Source = USART_CLOCK_SOURCE_PCLK;
    I2C1_CLOCK_SOURCE m_i2c1_Clock_Source = I2C1_CLOCK_SOURCE_PCLK;
    ADC_CLOCK_SOURCE m_adc_Clock_Source = ADC_CLOCK_SOURCE_HCLK;
    I2SF5_CLOCK_SOURCE m_i2sf5_Clock_Source = I2SF5_CLOCK_SOURCE_PCLK;
    CAN_CLOCK_SOURCE m_can1_Clock_Source = CAN_CLOCK_SOURCE_PCLK;
    CAN_CLOCK_SOURCE m_can2_Clock_Source = CAN_CLOCK_SOURCE_PCLK;
    CAN_CLOCK_SOURCE m_can3_Clock_Source = CAN_CLOCK_SOURCE_PCLK;
    GENERATE_CODE_MODE m_GenerateCodeMode = MODE_USER_BUTTON;
};
