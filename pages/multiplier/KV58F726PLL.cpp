/*
 * Builds the KV58F726 page straight from the KV58F726 tree.
 */
#include "KV58F726PLL.h"

KV58F726PLL::KV58F726PLL(QWidget* parent) : MultiplierPllPage(KV58F726, F726Tree(), parent) {}
