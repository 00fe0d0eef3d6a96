#pragma once

#include "F78xPllPage.h"

// The clock-tree page of the series KV58F781.
class KV58F781PLL : public F78xPllPage
{
    Q_OBJECT
public:
    explicit KV58F781PLL(QWidget* parent);
};
