/*
 * Builds the KV58F757 clock-tree page by giving DualModePllPage a changed copy of the F731 tree.
 * The copy gets new defaults for the multiplier, NS, Fr and USB divider, the crystal entry
 * m_hext_LineEdit, four clock-output pin choices, its own peripheral lists and ADC warning, and
 * two styles for the system-clock entry.
 */
#include "KV58F757PLL.h"

#include "KV58ConfigCLK.h"

namespace
{
// The KV58F731 tree with the USB clock from the PLL or HICK, no sdio output
// and the pins PA9 and PB13 besides PA8.
DualModePllPage::Design F757Design()
{
    DualModePllPage::Design design = DualModePllPage::F731Tree();
    design.defaultMultiplier = 12;
    design.defaultNs = 96;
    design.defaultFr = 8;
    design.crystalEntry = "m_hext_LineEdit";
    design.usbSourceChoice = true;
    design.defaultUsbDivider = 2.0;
    // removeFirst needs the copied tree to hold at least one AHB row.
    design.ahbBoxes.removeFirst();
    design.clockOutPins = {CLKOUTPIN_NONE, CLKOUTPIN_PA8, CLKOUTPIN_PA9, CLKOUTPIN_PB13};
    design.peripheralLists[0] =
        QStringList{"SPI2", "SPI3", "USART2", "USART3", "USART4", "I2C1", "I2C2", "CAN1"};
    design.peripheralLists[1] = QStringList{"TMR2", "TMR3", "TMR6", "TMR7", "TMR13", "TMR14"};
    design.peripheralLists[2] = QStringList{"SPI1", "USART1", "SCFG"};
    design.peripheralLists[3] = QStringList{"TMR1", "TMR15", "TMR16", "TMR17"};
    design.adcWarning = QT_TRANSLATE_NOOP("KV58F757PLL", "The maximum ADC clock is 28 MHz. The currently "
                                                         "configured ADC clock is wrong, please confirm "
                                                         "whether to continue?");
    design.sclkEntryFromPll = PageStyle::SolidApplied;
    design.sclkEntryOtherSource = PageStyle::SolidWhite;
    return design;
}
} // namespace

KV58F757PLL::KV58F757PLL(QWidget* parent) : DualModePllPage(KV58F757, F757Design(), parent) {}
