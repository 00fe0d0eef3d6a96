#pragma once

#include "KV58ConfigCLK.h"
#include "PreDividerPllPage.h"

// The clock-tree page of the series KV58A712A.
class KV58A712APLL : public PreDividerPllPage
{
    Q_OBJECT
public:
    explicit KV58A712APLL(QWidget* parent)
        : PreDividerPllPage(KV58A712A, {SYSCLK_INPUT_MAX_VALUE_A712A, 25, "kv58a712a", false}, parent)
    {
        BuildPage();
    }
};
