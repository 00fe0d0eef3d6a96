/*
 * Builds the KV58F719 page from the KV58F726 tree with a default multiplier of 30, the pre-divider
 * choice and the EMAC box.
 */
#include "KV58F719PLL.h"

namespace
{
MultiplierPllPage::Design F719Design()
{
    MultiplierPllPage::Design design = MultiplierPllPage::F726Tree();
    design.defaultMultiplier = 30;
    design.preDividerChoice = true;
    design.emacClock = true;
    return design;
}
} // namespace

KV58F719PLL::KV58F719PLL(QWidget* parent) : MultiplierPllPage(KV58F719, F719Design(), parent) {}
