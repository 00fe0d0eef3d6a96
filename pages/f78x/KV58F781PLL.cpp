/*
 * KV58F781 page on the F781 tree: no EMAC row, APB1 list spacing 3.
 */
#include "KV58F781PLL.h"

KV58F781PLL::KV58F781PLL(QWidget* parent) : F78xPllPage(KV58F781, F781Tree(), parent) {}
