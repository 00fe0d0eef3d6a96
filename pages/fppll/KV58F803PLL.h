#pragma once

#include "FpPllPage.h"

// The clock-tree page of the series KV58F803.
class KV58F803PLL : public FpPllPage
{
    Q_OBJECT
public:
    explicit KV58F803PLL(QWidget* parent);
};
