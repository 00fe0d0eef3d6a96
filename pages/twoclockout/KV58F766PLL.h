#pragma once

#include "TwoClockOutPage.h"

// The clock-tree page of the series KV58F766.
class KV58F766PLL : public TwoClockOutPage
{
    Q_OBJECT
public:
    explicit KV58F766PLL(QWidget* parent);
};
