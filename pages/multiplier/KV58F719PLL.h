#pragma once

#include "MultiplierPllPage.h"

// The clock-tree page of the series KV58F719, with its EMAC clock.
class KV58F719PLL : public MultiplierPllPage
{
    Q_OBJECT
public:
    explicit KV58F719PLL(QWidget* parent);
};
