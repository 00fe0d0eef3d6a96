/*
 * Constructs the KV58F763 page, which shares the F748 tree of the USB-less design.
 */
#include "KV58F763PLL.h"

KV58F763PLL::KV58F763PLL(QWidget* parent) : UsbLessPllPage(KV58F763, F748Tree(), parent) {}
