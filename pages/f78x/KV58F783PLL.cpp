/*
 * KV58F783 page on a copy of the F781 tree with the EMAC row switched on and an APB1 list spacing
 * of 2.
 */
#include "KV58F783PLL.h"

namespace
{
F78xPllPage::Design F783Design()
{
    F78xPllPage::Design design = F78xPllPage::F781Tree();
    design.emacClock = true;
    design.apb1ListSpacing = 2;
    return design;
}
} // namespace

KV58F783PLL::KV58F783PLL(QWidget* parent) : F78xPllPage(KV58F783, F783Design(), parent) {}
