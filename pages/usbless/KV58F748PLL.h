#pragma once

#include "UsbLessPllPage.h"

// The clock-tree page of the series KV58F748.
class KV58F748PLL : public UsbLessPllPage
{
    Q_OBJECT
public:
    explicit KV58F748PLL(QWidget* parent);
};
