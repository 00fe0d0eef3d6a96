/*
 * Gives the KV58F731 tree data and builds the dual-mode PLL page. The constructor hands the tree
 * to the single-output base, and the multiplier, NS and FR defaults with the series' lowest
 * multiplier to the PLL block. It then builds the page.
 */
#include "DualModePllPage.h"

#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"

namespace
{
// Only NS and the divider come from the design; MS and every other option keep their FlexiblePll
// defaults.
FlexiblePll::Options FlexibleOptions(const DualModePllPage::Design& design)
{
    FlexiblePll::Options options;
    options.defaultNs = design.defaultNs;
    options.defaultDivider = design.defaultFr;
    return options;
}
} // namespace

DualModePllPage::Design DualModePllPage::F731Tree()
{
    Design design;
    design.defaultMultiplier = 18;
    design.defaultNs = 72;
    design.defaultFr = 4;
    design.rtcCaption = "to ertc(kHz)";
    design.rtcSelectCaption = "ertcsel";
    design.usbOnAlwaysSearches = true;
    design.defaultUsbDivider = 3.0;
    design.ahbBoxes = {{"sido", "sdio (MHz)"}, {"dma", "dma (MHz)"}, {"gpio", "gpio (MHz)"}};
    design.clockOutSources = {{CLKOUT_NOCLK, "noclk", "no clk", false},
                              {CLKOUT_LICK, "lick", "lick"},
                              {CLKOUT_LEXT, "lext", "lext"},
                              {CLKOUT_HICK, "hick", "hick"},
                              {CLKOUT_HEXT, "hext", "hext"},
                              {CLKOUT_SCLK, "sclk", "sclk"},
                              {CLKOUT_USB, "usb", "usb"},
                              {CLKOUT_ADCCLK, "adcclk", "adcclk"},
                              {CLKOUT_PLLDIV2, "plldiv2", "pll/2"},
                              {CLKOUT_PLLDIV4, "plldiv4", "pll/4"}};
    // Only two pin choices: none and PA8.
    design.clockOutPins = {CLKOUTPIN_NONE, CLKOUTPIN_PA8};
    design.peripheralLists[0] =
        QStringList{"SPI2", "USART2", "USART3", "UART4", "UART5", "I2C1", "I2C2", "CAN1", "CMP"};
    design.peripheralLists[1] = QStringList{"TMR2", "TMR3", "TMR4", "TMR5"};
    design.peripheralLists[2] = QStringList{"SPI1", "USART1"};
    design.peripheralLists[3] = QStringList{"TMR1", "TMR9", "TMR10", "TMR11"};
    // Marked for translation under the KV58F731PLL context and translated where the warning is
    // shown.
    design.adcWarning = QT_TRANSLATE_NOOP("KV58F731PLL", "The maximum ADC clock is 28 MHz. The currently "
                                                         "configured ADC clock is wrong, please confirm "
                                                         "whether to continue?");
    return design;
}

// m_pll is built before the body runs BuildPage, so the PLL builders see its defaults.
DualModePllPage::DualModePllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent)
    : SingleOutputTreePage(MCUSerials, design, parent),
      m_pll(design.defaultMultiplier, FlexibleOptions(design), Traits().pllMultiplierMin)
{
    BuildPage();
}
