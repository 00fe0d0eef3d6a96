/*
 * Holds the data of the multiplier-PLL designs and the page built from one of them. F712Tree sets
 * the base fields, F726Tree copies it and overrides some, and each series file copies one of the
 * two and changes a few more. The constructor gives the design to SingleOutputTreePage, keeps a
 * copy for NewDesignControls and sets up the PLL block. PllInputAccepted pulls an out-of-range
 * crystal back into range when the PLL runs from it.
 */
#include "MultiplierPllPage.h"

#include "KV58ConfigCLK.h"
#include "PageKit.h"

#include <QLineEdit>

// ---- The series of the design ------------------------------------------------

MultiplierPllPage::Design MultiplierPllPage::F712Tree()
{
    Design design;
    design.defaultMultiplier = 24;
    design.preDividerChoice = false;
    design.emacClock = false;
    design.ahbBoxes = {{"sido", "sdio (MHz)"}, {"dma", "dma (MHz)"}, {"xmc", "xmc (MHz)"}};
    design.clockOutSources = {{CLKOUT_NOCLK, "noclk", "no clk", false},
                              {CLKOUT_HICK, "hick", "hick"},
                              {CLKOUT_HEXT, "hext", "hext"},
                              {CLKOUT_SCLK, "sclk", "sclk"},
                              {CLKOUT_USB, "usb", "usb"},
                              {CLKOUT_ADCCLK, "adcclk", "adcclk"},
                              {CLKOUT_PLLDIV2, "plldiv2", "pll/2"},
                              {CLKOUT_PLLDIV4, "plldiv4", "pll/4"}};
    design.clockOutPins = {CLKOUTPIN_NONE, CLKOUTPIN_PA8};
    design.peripheralLists[0] = QStringList{"SPI2",  "SPI3", "SPI4", "USART2", "USART3", "UART4",
                                            "UART5", "I2C1", "I2C2", "I2C3",   "CAN1",   "DAC"};
    design.peripheralLists[1] =
        QStringList{"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"};
    design.peripheralLists[2] =
        QStringList{"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF", "GPIOG", "SPI1", "USART1"};
    design.peripheralLists[3] = QStringList{"TMR1", "TMR8", "TMR9", "TMR10", "TMR11", "TMR15"};
    return design;
}

MultiplierPllPage::Design MultiplierPllPage::F726Tree()
{
    // Starting from the F712 tree, the pre-divider choice, the EMAC flag and the clock-out pins
    // carry over unless set below.
    Design design = F712Tree();
    design.defaultMultiplier = 25;
    design.usbSourceChoice = true;
    design.usbOnAlwaysSearches = true;
    // The xmc box becomes gpio; the first two boxes stay.
    design.ahbBoxes.last() = {"gpio", "gpio (MHz)"};
    // The whole source list is replaced rather than extended, adding lick and lext ahead of hick.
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
    design.peripheralLists[0] =
        QStringList{"SPI2", "USART2", "USART3", "UART4", "UART5", "I2C1", "I2C2", "CAN1", "CAN2"};
    design.peripheralLists[1] = QStringList{"TMR2", "TMR3", "TMR4", "TMR5"};
    design.peripheralLists[2] = QStringList{"SPI1", "USART1"};
    design.peripheralLists[3] = QStringList{"TMR1", "TMR8", "TMR9", "TMR10", "TMR11"};
    design.adcWarning = QT_TRANSLATE_NOOP("KV58F726PLL", "The maximum ADC clock is 28 MHz. The currently "
                                                         "configured ADC clock is wrong, please confirm "
                                                         "whether to continue?");
    return design;
}

// m_design and m_pll are initialised before this body, so BuildPage can already use them through
// the overrides below.
MultiplierPllPage::MultiplierPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent)
    : SingleOutputTreePage(MCUSerials, design, parent), m_design(design),
      m_pll(design.defaultMultiplier, design.preDividerChoice)
{
    BuildPage();
}

void MultiplierPllPage::NewDesignControls()
{
    m_pll.BuildPreDivider(*this);
    if (m_design.emacClock) {
        NewLabel("m_toemac_Label", "emac (MHz)", 9, 0);
        // The EMAC box is appended to m_ahbClockBoxes with the other AHB boxes.
        m_ahbClockBoxes.append(NewBox("m_toemac_lineEdit"));
    }
}

bool MultiplierPllPage::PllInputAccepted()
{
    // Only a PLL that is on and fed by the crystal is checked; any other state passes.
    if (!m_KV58ClockConf->pll_isEnable() || m_KV58ClockConf->Get_PLLRC() != PLLRC_HEXT)
        return true;
    const double input = m_KV58ClockConf->GetPllInPutValue();
    double corrected = 0.0;
    // Below the minimum the crystal becomes the minimum times the crystal divider, so with a
    // divider of 2 it is set to twice the minimum; above the maximum it becomes the maximum
    // itself.
    if (PageKit::BelowLimit(input, PLL_SOURCE_MIN_VALUE))
        corrected = PLL_SOURCE_MIN_VALUE * m_KV58ClockConf->Get_HEXT_DIV();
    else if (PageKit::AboveLimit(input, PLL_SOURCE_MAX_VALUE))
        corrected = PLL_SOURCE_MAX_VALUE;
    else
        return true;
    // The error is shown first. The model, the entry text and the crystal's return-press slot are
    // then updated, so the corrected crystal runs through the same path as a typed one.
    ShowError(PageText("pll input clock source range 2-16MHz!"));
    m_KV58ClockConf->Set_Hext_Input_Value(corrected);
    m_hext_lineEdit->setText(PageKit::Frequency(corrected));
    hext_LineEdit_returnPressed();
    return false;
}
