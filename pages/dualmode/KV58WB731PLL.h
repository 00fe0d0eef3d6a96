#pragma once

#include "DualModePllPage.h"

// The clock-tree page of the series KV58WB731.
class KV58WB731PLL : public DualModePllPage
{
    Q_OBJECT
public:
    explicit KV58WB731PLL(QWidget* parent);
};
