#pragma once

#include "F78xPllPage.h"

// The clock-tree page of the series KV58F783, with its EMAC clock.
class KV58F783PLL : public F78xPllPage
{
    Q_OBJECT
public:
    explicit KV58F783PLL(QWidget* parent);
};
