#pragma once

#include "SelectorPllPage.h"

// The clock-tree page of the series KV58F752.
class KV58F752PLL : public SelectorPllPage
{
    Q_OBJECT
public:
    explicit KV58F752PLL(QWidget* parent);
};
