/*
 * Builds and drives the clock-tree page of the selector-PLL series. The page holds the PLL, the
 * low-speed and RTC clocks, the crystal with its divider, the system-clock switch, the buses, the
 * USB divider, HICK, a two-divider clock output, and clock selectors for USART1 to USART3, I2C1
 * and the ADC. NewAllControl builds the widgets in order, and Settings binds them to the model
 * m_KV58ClockConf. UI_Display and UpdateResultControls each repaint from one KV58ClockPaths. Every
 * peripheral edit ends in ClockSelChanged, which stores that peripheral's source setting, repaints
 * and recalculates.
 */
#include "SelectorPllPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QLabel>
#include <QLineEdit>

using PageKit::Frequency;

namespace
{
// The crystal of a new design, also taken when a design file holds no usable one.
const double kDefaultCrystal = 8.0;
// The ns factor and output divider a new design starts with, handed to the PLL through PllOptions.
const int kDefaultNs = 75;
const int kDefaultFr = 2;

FlexiblePll::Options PllOptions()
{
    FlexiblePll::Options options;
    // ms starts at 1, and the PLL's output label is drawn at 10 points without colouring.
    options.defaultMs = 1;
    options.defaultNs = kDefaultNs;
    options.defaultDivider = kDefaultFr;
    options.outputLabelPointSize = 10;
    options.colourOutput = false;
    return options;
}

SystemClockPage::Roads DesignRoads()
{
    SystemClockPage::Roads roads;
    // Only this road differs from the defaults of SystemClockPage::Roads.
    roads.wantedClockFromZero = true;
    return roads;
}

const QVector<ClockSelectorSource>& UsartSources()
{
    // A function-local static, built on the first call, so the returned reference stays valid for
    // the selectors that receive it.
    static const QVector<ClockSelectorSource> sources = {
        {"pclk", "pclk", USART_CLOCK_SOURCE_PCLK},
        {"sclk", "sclk", USART_CLOCK_SOURCE_SCLK},
        {"hick", "hick", USART_CLOCK_SOURCE_HICK, USART_CLOCK_SOURCE_HICK48},
        {"lext", "lext", USART_CLOCK_SOURCE_LEXT},
    };
    return sources;
}

const QVector<ClockSelectorSource>& I2cSources()
{
    static const QVector<ClockSelectorSource> sources = {
        {"pclk", "pclk", I2C1_CLOCK_SOURCE_PCLK},
        {"sclk", "sclk", I2C1_CLOCK_SOURCE_SCLK},
        {"hick", "hick", I2C1_CLOCK_SOURCE_HICK, I2C1_CLOCK_SOURCE_HICK48},
    };
    return sources;
}

const QVector<ClockSelectorSource>& AdcSources()
{
    static const QVector<ClockSelectorSource> sources = {
        {"hclk", "hclk", ADC_CLOCK_SOURCE_HCLK},
        {"pllclk", "pllclk", ADC_CLOCK_SOURCE_PLLCLK},
    };
    return sources;
}
} // namespace

SelectorPllPage::SelectorPllPage(KV58MCUSERIALS MCUSerials, QWidget* parent)
    : SystemClockPage(MCUSerials, parent, DesignRoads()), m_pll(PllOptions())
{
    BuildPage();
}

const QVector<double>& SelectorPllPage::UsbDividers()
{
    // One list, 2 to 8, serves the USB combo box, its setting and ShowResults, so all three see
    // the dividers in the same order; changing it changes all three.
    static const QVector<double> values = {2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0};
    return values;
}

// ---- Widgets -------------------------------------------------------------------

void SelectorPllPage::NewAllControl()
{
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
    m_lowSpeed.BuildRtcDivider(*this);
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_lineEdit");
    m_crystal.BuildDivider(*this);
    m_pll.Build(*this);
    m_sclk.BuildSwitch(*this);
    // The APB1 and APB2 limits come from the series traits.
    m_bus.BuildWithLimits(*this, Traits().apb1Max, Traits().apb2Max);
    New_usb(PageKit::ValueItems("  /", UsbDividers()), true, 10);
    m_hick.BuildWithDivider(*this, Traits().hickMHz);
    // The pin range NONE to PC9 must match the one TwoDividerClockOutSettings receives in
    // Settings.
    New_twoDividerClockOut({{CLKOUT_SCLK, "sclk", "sclk"},
                            {CLKOUT_HEXT, "hext", "hext"},
                            {CLKOUT_PLL, "pll", "pll"},
                            {CLKOUT_USB, "usb", "usb"},
                            {CLKOUT_HICK, "hick", "hick"},
                            {CLKOUT_ADCCLK, "adcclk", "adcclk"},
                            {CLKOUT_LICK, "lick", "lick"},
                            {CLKOUT_LEXT, "lext", "lext"}},
                           PageKit::Range(CLKOUTPIN_NONE, CLKOUTPIN_PC9));
    New_sclkEntryWithMaximum();
    New_toperipheral();
    New_totmrmultiply();
    New_clocksel();
    // Taken last, after New_toperipheral has built the bus outputs.
    m_resultBoxes = BusOutputRows();
}

void SelectorPllPage::New_toperipheral()
{
    BusOutputs outputs;
    outputs.ahbBoxes = {{"dma", "dma (MHz)"}, {"xmc", "xmc (MHz)"}, {"gpio", "gpio (MHz)"}};
    outputs.peripheralLists[0] = QStringList{"SPI2",  "SPI3", "USART2", "USART3", "UART4", "UART5", "UART7",
                                             "UART8", "I2C1", "I2C2",   "I2C3",   "CAN1",  "CAN2",  "DAC"};
    outputs.peripheralLists[1] =
        QStringList{"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"};
    outputs.peripheralLists[2] = QStringList{"SPI1", "USART1", "USART6", "SCFG"};
    outputs.peripheralLists[3] = QStringList{"TMR1", "TMR9", "TMR10", "TMR11"};
    // The bus outputs come first; each peripheral's own output box is added after them by its
    // selector.
    New_busOutputs(outputs);
    for (Peripheral& peripheral : m_peripherals)
        peripheral.selector.BuildOutput(*this, peripheral.name);
}

void SelectorPllPage::New_totmrmultiply()
{
    m_bus.BuildFactors(*this);
    // The PLL output reaches the system clock halved; nothing changes this box.
    QLineEdit* halved = NewBox("m_topllrcstmr");
    PageKit::SetStyleSheet(halved, PageStyle::FactorBox);
    halved->setText("/ 2");
}

void SelectorPllPage::New_clocksel()
{
    // m_peripherals is indexed by the peripheral constants; the three USARTs share one source
    // list.
    m_peripherals[Usart1].selector.Build(*this, "usart1", "usart1 clock sel", UsartSources());
    m_peripherals[Usart2].selector.Build(*this, "usart2", "usart2 clock sel", UsartSources());
    m_peripherals[Usart3].selector.Build(*this, "usart3", "usart3 clock sel", UsartSources());
    m_peripherals[I2c1].selector.Build(*this, "i2c1", "i2c1 clock sel", I2cSources());
    m_peripherals[Adc].selector.Build(*this, "adc", "pllclk to ADC", AdcSources());
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> SelectorPllPage::Settings()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    // Starts from the shared system-clock settings with an 8 MHz crystal default, then adds the
    // USB divider (default /6), the USB source and switch, and the HICK-to-sclk setting.
    QVector<PageSetting> settings = SystemClockSettings(kDefaultCrystal);
    settings += {
        // A divider the list does not offer, 9.0 included, reads as the first item.
        UsbDividerSetting(UsbDividers(), 6.0),
        UsbSourceSetting(),
        UsbSwitchSetting(),
        m_hick.ToSclkSetting(*m),
    };
    return settings + TwoDividerClockOutSettings(PageKit::Range(CLKOUTPIN_NONE, CLKOUTPIN_PC9)) +
           PeripheralSettings();
}

// The five sources, then the five switches.
QVector<PageSetting> SelectorPllPage::PeripheralSettings()
{
    using PageSettings::IntGet;
    using PageSettings::IntSet;
    KV58ConfigCLK* m = m_KV58ClockConf;
    // One row per peripheral: the slot each setting is tied to when edited, and the model getter
    // and setter of its source and of its switch.
    struct Access {
        void (SelectorPllPage::*sourceSlot)(bool checked);
        void (SelectorPllPage::*switchSlot)(int index);
        IntGet source;
        IntSet setSource;
        IntGet on;
        IntSet setOn;
    };
    // Turns the stored int back into USART_CLOCK_SOURCE for all three USART setters.
    const auto usart = [](int v) { return USART_CLOCK_SOURCE(v); };
    // access[which] pairs with m_peripherals[which], so the rows must follow the index values of
    // Usart1, Usart2, Usart3, I2c1 and Adc. Each switch setter takes any non-zero value as on.
    const Access access[PeripheralCount] = {
        {&SelectorPllPage::usart1clocksel_RadioButton_checkSlot,
         &SelectorPllPage::usart1switch_ComboBox_currentIndexChanged,
         [m] { return int(m->Get_usart1_Clock_Source()); },
         [m, usart](int v) { m->Set_usart1_Clock_Source(usart(v)); },
         [m] { return int(m->Get_USART1_Switch()); }, [m](int v) { m->Set_USART1_Switch(v != 0); }},
        {&SelectorPllPage::usart2clocksel_RadioButton_checkSlot,
         &SelectorPllPage::usart2switch_ComboBox_currentIndexChanged,
         [m] { return int(m->Get_usart2_Clock_Source()); },
         [m, usart](int v) { m->Set_usart2_Clock_Source(usart(v)); },
         [m] { return int(m->Get_USART2_Switch()); }, [m](int v) { m->Set_USART2_Switch(v != 0); }},
        {&SelectorPllPage::usart3clocksel_RadioButton_checkSlot,
         &SelectorPllPage::usart3switch_ComboBox_currentIndexChanged,
         [m] { return int(m->Get_usart3_Clock_Source()); },
         [m, usart](int v) { m->Set_usart3_Clock_Source(usart(v)); },
         [m] { return int(m->Get_USART3_Switch()); }, [m](int v) { m->Set_USART3_Switch(v != 0); }},
        {&SelectorPllPage::i2c1clocksel_RadioButton_checkSlot,
         &SelectorPllPage::i2c1switch_ComboBox_currentIndexChanged,
         [m] { return int(m->Get_i2c1_Clock_Source()); },
         [m](int v) { m->Set_i2c1_Clock_Source(I2C1_CLOCK_SOURCE(v)); },
         [m] { return int(m->Get_I2C1_Switch()); }, [m](int v) { m->Set_I2C1_Switch(v != 0); }},
        {&SelectorPllPage::adcclocksel_RadioButton_checkSlot,
         &SelectorPllPage::adcswitch_ComboBox_currentIndexChanged,
         [m] { return int(m->Get_adc_Clock_Source()); },
         [m](int v) { m->Set_adc_Clock_Source(ADC_CLOCK_SOURCE(v)); },
         [m] { return int(m->Get_ToADC_Switch()); }, [m](int v) { m->Set_ToADC_Switch(v != 0); }},
    };
    QVector<PageSetting> sources;
    QVector<PageSetting> switches;
    for (int which = 0; which < PeripheralCount; ++which) {
        ClockSelector& selector = m_peripherals[which].selector;
        const QString name = m_peripherals[which].name;
        const Access& a = access[which];
        // The ADC source: any value but 0 stands for the PLL. A USART or I2C1
        // source the selector does not know changes nothing.
        sources.append((which == Adc
                            ? selector.SourceSetting(name + "clocksel", 0, 1, a.source, a.setSource)
                            : selector.SourceSettingAsRead(name + "clocksel", 0, a.source, a.setSource))
                           .EditedBy(a.sourceSlot));
        // Setting names are the peripheral name plus "clocksel" or "switch", such as
        // "usart1clocksel" and "usart1switch", the same names Store receives in the slots.
        switches.append(selector.SwitchSetting(name + "switch", a.on, a.setOn).EditedBy(a.switchSlot));
    }
    return sources + switches;
}

void SelectorPllPage::SetOtherDefaults()
{
    // The base defaults run first, so this zero is the last word on the USB clock.
    SystemClockPage::SetOtherDefaults();
    // The USB clock the model keeps while the PLL does not drive it, as in a new model.
    m_KV58ClockConf->Set_USBCLKValue(0.0);
}

void SelectorPllPage::ValuesSet()
{
    SystemClockPage::ValuesSet();
    // Runs after the base's values are in place.
    StoreSourcesSwitchedOn();
}

void SelectorPllPage::StoreSourcesSwitchedOn()
{
    for (const Peripheral& peripheral : m_peripherals) {
        // Only a peripheral switched on has its source stored; with only usart2 on, only
        // "usart2clocksel" is stored.
        if (peripheral.selector.On())
            Store(QString(peripheral.name) + "clocksel");
    }
}

// ---- Display of the paths in use ----------------------------------------------

void SelectorPllPage::UI_Display()
{
    // The paths are worked out once and shared by the three displays; the selectors then show
    // their own state.
    const KV58ClockPaths paths = Paths();
    ShowSourcesInUse(paths);
    clkout_UI_Display(paths);
    usb_UI_Display(paths);
    for (Peripheral& peripheral : m_peripherals)
        peripheral.selector.Show();
}

// ---- Checks and recalculation ---------------------------------------------------

bool SelectorPllPage::PassPageLimitChecks()
{
    // The series' bus limits plus the one USB warning decide whether the page passes.
    return PassLimitChecks(BusLimits(), {UsbWarning()});
}

// ---- Result display ---------------------------------------------------------------

void SelectorPllPage::UpdateResultControls()
{
    // ShowResults takes the same divider list as the USB combo and returns the paths that the
    // clock output and the peripheral boxes use.
    const KV58ClockPaths paths = ShowResults(UsbDividers());
    ShowClockOutput(paths, ClockOutClocks::TwoDividers(*m_KV58ClockConf, paths));
    UpdatePeripheralBoxes(paths);
}

// The clock `which` takes from the source the model holds. The APB1-fed clocks are held to the system
// clock's limit, and the ADC's colour follows the bus its source hangs on, not the value shown.
PeripheralClock SelectorPllPage::PeripheralClockOf(const KV58ClockPaths& paths, int which) const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const double limit = Traits().sysclkMax;
    // The ADC value comes straight from the model; only its colour depends on the source. A PLL
    // source is judged by SYSCLK and an hclk source by APB1, both against sysclkMax.
    if (which == Adc) {
        const bool fromPll = model->Get_adc_Clock_Source() == ADC_CLOCK_SOURCE_PLLCLK;
        const double colourBy = fromPll ? model->Get_SYSCLKValue() : model->Get_APB1CLKValue();
        return {model->Get_ADCCLK_Value(), "MHz", PageKit::LimitColour(colourBy, limit)};
    }
    // paths.Usart takes a 1-based number, so Usart1 gives Usart(1).
    return KernelClockShown(which == I2c1 ? paths.I2c() : paths.Usart(which - Usart1 + 1), limit);
}

// A peripheral switched off keeps the greyed text of its box.
void SelectorPllPage::UpdatePeripheralBoxes(const KV58ClockPaths& paths)
{
    for (int which = 0; which < PeripheralCount; ++which)
        m_peripherals[which].selector.ShowClock(PeripheralClockOf(paths, which));
}

// ---- Slots -------------------------------------------------------------------------

void SelectorPllPage::ClockSelChanged(int which)
{
    // The source is stored first so the repaint and the recalculation read the new model value.
    Store(QString(m_peripherals[which].name) + "clocksel");
    UI_Display();
    UpdateCalculateResult();
}

void SelectorPllPage::usart1clocksel_RadioButton_checkSlot(bool checked)
{
    // Only a true flag acts, so a radio losing its check does nothing.
    if (checked)
        ClockSelChanged(Usart1);
}

void SelectorPllPage::usart1switch_ComboBox_currentIndexChanged(int)
{
    // The switch is stored, then the radio slot is called with true, so the source is stored and
    // the page repainted even though no radio changed.
    Store("usart1switch");
    usart1clocksel_RadioButton_checkSlot(true);
}

void SelectorPllPage::usart2clocksel_RadioButton_checkSlot(bool checked)
{
    if (checked)
        ClockSelChanged(Usart2);
}

void SelectorPllPage::usart2switch_ComboBox_currentIndexChanged(int)
{
    // Same order as usart1: the switch is stored, then the source goes through the radio slot.
    Store("usart2switch");
    usart2clocksel_RadioButton_checkSlot(true);
}

void SelectorPllPage::usart3clocksel_RadioButton_checkSlot(bool checked)
{
    if (checked)
        ClockSelChanged(Usart3);
}

void SelectorPllPage::usart3switch_ComboBox_currentIndexChanged(int)
{
    Store("usart3switch");
    usart3clocksel_RadioButton_checkSlot(true);
}

void SelectorPllPage::i2c1clocksel_RadioButton_checkSlot(bool checked)
{
    if (checked)
        ClockSelChanged(I2c1);
}

void SelectorPllPage::i2c1switch_ComboBox_currentIndexChanged(int)
{
    Store("i2c1switch");
    i2c1clocksel_RadioButton_checkSlot(true);
}

void SelectorPllPage::adcclocksel_RadioButton_checkSlot(bool checked)
{
    if (checked)
        ClockSelChanged(Adc);
}

void SelectorPllPage::adcswitch_ComboBox_currentIndexChanged(int)
{
    // Same order as the USART and I2C1 switches: the switch is stored, then the source goes
    // through the radio slot.
    Store("adcswitch");
    adcclocksel_RadioButton_checkSlot(true);
}
