#include "KV58F716PLL.h"

KV58F716PLL::KV58F716PLL(QWidget* parent) : FpPllPage(KV58F716, F716Tree(), parent) {}
