#pragma once

#include "MultiplierPllPage.h"

// The clock-tree page of the series KV58F726.
class KV58F726PLL : public MultiplierPllPage
{
    Q_OBJECT
public:
    explicit KV58F726PLL(QWidget* parent);
};
