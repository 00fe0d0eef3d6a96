#pragma once

#include "SelectorPllPage.h"

// The clock-tree page of the series KV58A752.
class KV58A752PLL : public SelectorPllPage
{
    Q_OBJECT
public:
    explicit KV58A752PLL(QWidget* parent);
};
