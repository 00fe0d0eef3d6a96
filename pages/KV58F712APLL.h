#pragma once

#include "KV58ConfigCLK.h"
#include "PreDividerPllPage.h"

// The clock-tree page of the series KV58F712A.
class KV58F712APLL : public PreDividerPllPage
{
    Q_OBJECT
public:
    explicit KV58F712APLL(QWidget* parent)
        : PreDividerPllPage(KV58F712A, {SYSCLK_INPUT_MAX_VALUE_F712A, 30, "kv58f712a_719", false}, parent)
    {
        BuildPage();
    }
};
