#pragma once

#include "FpPllPage.h"

// The clock-tree page of the series KV58F718.
class KV58F718PLL : public FpPllPage
{
    Q_OBJECT
public:
    explicit KV58F718PLL(QWidget* parent);
};
