/*
 * Builds the KV58F731 page on the dual-mode design with the F731 tree.
 */
#include "KV58F731PLL.h"

KV58F731PLL::KV58F731PLL(QWidget* parent) : DualModePllPage(KV58F731, F731Tree(), parent) {}
