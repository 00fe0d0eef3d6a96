/*
 * Builds the KV58A712A page from the KV58F726 tree with the crystal pre-divider choice turned on.
 */
#include "KV58A712APLL.h"

namespace
{
MultiplierPllPage::Design A712ADesign()
{
    MultiplierPllPage::Design design = MultiplierPllPage::F726Tree();
    design.preDividerChoice = true;
    return design;
}
} // namespace

KV58A712APLL::KV58A712APLL(QWidget* parent) : MultiplierPllPage(KV58A712A, A712ADesign(), parent) {}
