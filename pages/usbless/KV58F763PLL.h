#pragma once

#include "UsbLessPllPage.h"

// The clock-tree page of the series KV58F763.
class KV58F763PLL : public UsbLessPllPage
{
    Q_OBJECT
public:
    explicit KV58F763PLL(QWidget* parent);
};
