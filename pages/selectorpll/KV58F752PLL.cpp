/*
 * Gives only its series to the shared selector-PLL page.
 */
#include "KV58F752PLL.h"

KV58F752PLL::KV58F752PLL(QWidget* parent) : SelectorPllPage(KV58F752, parent) {}
