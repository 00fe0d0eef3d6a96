/*
 * Builds the KV58F712A page from the KV58F726 tree with a default multiplier of 30 and the
 * pre-divider choice.
 */
#include "KV58F712APLL.h"

namespace
{
MultiplierPllPage::Design F712ADesign()
{
    MultiplierPllPage::Design design = MultiplierPllPage::F726Tree();
    design.defaultMultiplier = 30;
    design.preDividerChoice = true;
    return design;
}
} // namespace

KV58F712APLL::KV58F712APLL(QWidget* parent) : MultiplierPllPage(KV58F712A, F712ADesign(), parent) {}
