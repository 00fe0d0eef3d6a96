#pragma once

#include "DualModePllPage.h"

// The clock-tree page of the series KV58F731.
class KV58F731PLL : public DualModePllPage
{
    Q_OBJECT
public:
    explicit KV58F731PLL(QWidget* parent);
};
