#pragma once

#include "CanPllPage.h"

// The clock-tree page of the series KV58M839.
class KV58M839PLL : public CanPllPage
{
    Q_OBJECT
public:
    explicit KV58M839PLL(QWidget* parent);
};
