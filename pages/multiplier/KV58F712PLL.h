#pragma once

#include "MultiplierPllPage.h"

// The clock-tree page of the series KV58F712.
class KV58F712PLL : public MultiplierPllPage
{
    Q_OBJECT
public:
    explicit KV58F712PLL(QWidget* parent);
};
