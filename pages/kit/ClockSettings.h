#pragma once

#include "PageSettings.h"

#include <QVector>

class KV58ConfigCLK;
class QComboBox;
class QRadioButton;

// Settings that several page designs hold alike, each edited through the
// page slot of its control.
namespace ClockSettings
{
// "sclkselect": the system clock from the crystal, the PLL (the default) or HICK; an unknown value reads
// as the crystal. The page connects each radio button's own slot.
PageSetting SystemClockSource(KV58ConfigCLK& model, QRadioButton* hext, QRadioButton* pll,
                              QRadioButton* hick);
// "ahbdiv", "apb1div" and "apb2div" (1 by default; an unknown value reads as 1).
QVector<PageSetting> BusDividers(KV58ConfigCLK& model, QComboBox* ahb, QComboBox* apb1, QComboBox* apb2);
// "hicktousb": the USB clock from the PLL or from HICK, which gives 48 MHz.
PageSetting UsbSource(KV58ConfigCLK& model, QRadioButton* fromPll, QRadioButton* fromHick);
// "tousbswitch": the list "enable", "disable"; off by default, an unknown value reads as on.
PageSetting UsbSwitch(KV58ConfigCLK& model, QComboBox* usbSwitch);
// "hicktosclk": HICK into the system-clock switch divided by 6 (the default) or not.
PageSetting HickToSystemClock(KV58ConfigCLK& model, QRadioButton* divided, QRadioButton* undivided);
} // namespace ClockSettings
