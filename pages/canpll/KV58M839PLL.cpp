/*
 * Builds the KV58M839 page on the CAN-PLL page design, with its series value.
 */
#include "KV58M839PLL.h"

KV58M839PLL::KV58M839PLL(QWidget* parent) : CanPllPage(KV58M839, parent) {}
