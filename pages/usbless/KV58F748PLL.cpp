/*
 * Constructs the KV58F748 page on the USB-less design with the F748 tree.
 */
#include "KV58F748PLL.h"

KV58F748PLL::KV58F748PLL(QWidget* parent) : UsbLessPllPage(KV58F748, F748Tree(), parent) {}
