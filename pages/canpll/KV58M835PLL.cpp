/*
 * Builds the KV58M835 page on the CAN-PLL page design, with its series value.
 */
#include "KV58M835PLL.h"

KV58M835PLL::KV58M835PLL(QWidget* parent) : CanPllPage(KV58M835, parent) {}
