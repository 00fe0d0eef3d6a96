/*
 * Constructs the KV58F774 page: the two-clock-output design with its EMAC clock box.
 */
#include "KV58F774PLL.h"

KV58F774PLL::KV58F774PLL(QWidget* parent) : TwoClockOutPage(KV58F774, Design{true}, parent) {}
