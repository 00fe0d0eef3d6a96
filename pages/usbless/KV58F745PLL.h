#pragma once

#include "UsbLessPllPage.h"

// The clock-tree page of the series KV58F745.
class KV58F745PLL : public UsbLessPllPage
{
    Q_OBJECT
public:
    explicit KV58F745PLL(QWidget* parent);
};
