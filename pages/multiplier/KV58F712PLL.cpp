/*
 * Builds the KV58F712 page from the KV58F712 tree plus an ADC warning; QT_TRANSLATE_NOOP only
 * marks that text for translation in the KV58F712PLL context.
 */
#include "KV58F712PLL.h"

namespace
{
MultiplierPllPage::Design F712Design()
{
    MultiplierPllPage::Design design = MultiplierPllPage::F712Tree();
    design.adcWarning = QT_TRANSLATE_NOOP("KV58F712PLL", "The maximum ADC clock is 28 MHz. The currently "
                                                         "configured ADC clock is wrong.  please confirm "
                                                         "whether to continue?");
    return design;
}
} // namespace

KV58F712PLL::KV58F712PLL(QWidget* parent) : MultiplierPllPage(KV58F712, F712Design(), parent) {}
