/*
 * Builds the KV58WB731 clock-tree page from a copy of the F731 tree. It replaces the peripheral
 * lists at indexes 0 and 2, keeps the other two, stops the list button from taking focus and sets
 * its own ADC warning before passing the design to DualModePllPage.
 */
#include "KV58WB731PLL.h"

namespace
{
// The KV58F731 tree without the i2s and sdio outputs.
DualModePllPage::Design WB731Design()
{
    DualModePllPage::Design design = DualModePllPage::F731Tree();
    design.i2sBox = false;
    design.ahbBoxes.removeFirst();
    design.peripheralLists[0] = QStringList{"SPI2", "USART2", "USART3", "UART5", "I2C1", "CAN1", "CMP"};
    design.peripheralLists[2] = QStringList{"USART1"};
    design.listButtonTakesFocus = false;
    design.adcWarning = QT_TRANSLATE_NOOP("KV58WB731PLL", "The maximum ADC clock is 28 MHz. The currently "
                                                          "configured ADC clock is wrong, please confirm "
                                                          "whether to continue?");
    return design;
}
} // namespace

KV58WB731PLL::KV58WB731PLL(QWidget* parent) : DualModePllPage(KV58WB731, WB731Design(), parent) {}
