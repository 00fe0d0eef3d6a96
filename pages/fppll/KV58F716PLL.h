#pragma once

#include "FpPllPage.h"

// The clock-tree page of the series KV58F716.
class KV58F716PLL : public FpPllPage
{
    Q_OBJECT
public:
    explicit KV58F716PLL(QWidget* parent);
};
