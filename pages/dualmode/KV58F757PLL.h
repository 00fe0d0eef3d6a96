#pragma once

#include "DualModePllPage.h"

// The clock-tree page of the series KV58F757.
class KV58F757PLL : public DualModePllPage
{
    Q_OBJECT
public:
    explicit KV58F757PLL(QWidget* parent);
};
