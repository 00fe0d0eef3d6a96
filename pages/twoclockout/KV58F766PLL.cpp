/*
 * Constructs the KV58F766 page: the two-clock-output design without an EMAC box.
 */
#include "KV58F766PLL.h"

KV58F766PLL::KV58F766PLL(QWidget* parent) : TwoClockOutPage(KV58F766, Design{false}, parent) {}
