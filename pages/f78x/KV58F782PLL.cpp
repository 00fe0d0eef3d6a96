/*
 * KV58F782 page on the F781 tree, differing only in its series value.
 */
#include "KV58F782PLL.h"

KV58F782PLL::KV58F782PLL(QWidget* parent) : F78xPllPage(KV58F782, F781Tree(), parent) {}
