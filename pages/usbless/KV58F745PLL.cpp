/*
 * Constructs the KV58F745 page on the USB-less design with the F745 tree.
 */
#include "KV58F745PLL.h"

KV58F745PLL::KV58F745PLL(QWidget* parent) : UsbLessPllPage(KV58F745, F745Tree(), parent) {}
