/*
 * Gives only its series to the shared selector-PLL page.
 */
#include "KV58A752PLL.h"

KV58A752PLL::KV58A752PLL(QWidget* parent) : SelectorPllPage(KV58A752, parent) {}
