/*
 * Constructs the KV58L608 page on the USB-less design with the L608 tree.
 */
#include "KV58L608PLL.h"

KV58L608PLL::KV58L608PLL(QWidget* parent) : UsbLessPllPage(KV58L608, L608Tree(), parent) {}
