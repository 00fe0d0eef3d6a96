#pragma once

#include "MultiplierPllPage.h"

// The clock-tree page of the series KV58F712A.
class KV58F712APLL : public MultiplierPllPage
{
    Q_OBJECT
public:
    explicit KV58F712APLL(QWidget* parent);
};
