#include "KV58F718PLL.h"

KV58F718PLL::KV58F718PLL(QWidget* parent) : FpPllPage(KV58F718, F718Tree(), parent) {}
