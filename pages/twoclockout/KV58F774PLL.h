#pragma once

#include "TwoClockOutPage.h"

// The clock-tree page of the series KV58F774, with its EMAC clock.
class KV58F774PLL : public TwoClockOutPage
{
    Q_OBJECT
public:
    explicit KV58F774PLL(QWidget* parent);
};
