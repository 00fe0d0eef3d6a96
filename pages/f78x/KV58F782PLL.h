#pragma once

#include "F78xPllPage.h"

// The clock-tree page of the series KV58F782, laid out as the KV58F781 page.
class KV58F782PLL : public F78xPllPage
{
    Q_OBJECT
public:
    explicit KV58F782PLL(QWidget* parent);
};
