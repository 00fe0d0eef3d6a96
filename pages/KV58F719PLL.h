#pragma once

#include "KV58ConfigCLK.h"
#include "PreDividerPllPage.h"

// The clock-tree page of the series KV58F719, with its EMAC clock.
class KV58F719PLL : public PreDividerPllPage
{
    Q_OBJECT
public:
    explicit KV58F719PLL(QWidget* parent)
        : PreDividerPllPage(KV58F719, {SYSCLK_INPUT_MAX_VALUE_F719, 30, "kv58f712a_719", true}, parent)
    {
        BuildPage();
    }
};
