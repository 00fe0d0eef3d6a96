#pragma once

#include "MultiplierPllPage.h"

// The clock-tree page of the series KV58A712A.
class KV58A712APLL : public MultiplierPllPage
{
    Q_OBJECT
public:
    explicit KV58A712APLL(QWidget* parent);
};
