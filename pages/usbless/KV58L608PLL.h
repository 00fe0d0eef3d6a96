#pragma once

#include "UsbLessPllPage.h"

// The clock-tree page of the series KV58L608.
class KV58L608PLL : public UsbLessPllPage
{
    Q_OBJECT
public:
    explicit KV58L608PLL(QWidget* parent);
};
