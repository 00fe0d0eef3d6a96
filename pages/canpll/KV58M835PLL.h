#pragma once

#include "CanPllPage.h"

// The clock-tree page of the series KV58M835.
class KV58M835PLL : public CanPllPage
{
    Q_OBJECT
public:
    explicit KV58M835PLL(QWidget* parent);
};
