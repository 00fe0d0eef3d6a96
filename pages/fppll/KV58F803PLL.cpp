#include "KV58F803PLL.h"

// The KV58F716 tree with its own drawing and templates.
KV58F803PLL::KV58F803PLL(QWidget* parent) : FpPllPage(KV58F803, F716Tree(), parent) {}
