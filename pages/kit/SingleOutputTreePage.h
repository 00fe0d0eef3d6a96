#pragma once

#include "PageStyles.h"
#include "PllBlock.h"
#include "SystemClockPage.h"

#include <QVector>

// The clock tree of the page designs with one clock output: the low-speed
// clocks and the RTC, the crystal, a PLL block, the system-clock switch, the
// AHB, APB1 and APB2 buses with their frequency boxes and peripheral lists,
// the USB clock, the ADC clock and one clock output on a pin. A design brings
// its PLL block and describes its tree as data: the choice of the USB source,
// its captions, boxes, lists and pins. HICK into the system clock divided or
// not and a clock-output divider are there where the series has them. The
// roads after an edit are those of the system-clock page.
class SingleOutputTreePage : public SystemClockPage
{
    Q_OBJECT
public:
    // The bus outputs and lists, then the rest of the tree.
    struct Tree : BusOutputs {
        const char* rtcCaption = "to rtc(kHz)";
        const char* rtcSelectCaption = "rtcsel";
        const char* crystalEntry = "m_hext_lineEdit";
        bool usbSourceChoice = false; // USB from the PLL or from HICK
        // Switching the USB clock on searches the PLL for it also while the
        // system clock comes from the PLL (the search may then move the system clock).
        bool usbOnAlwaysSearches = false;
        double defaultUsbDivider = 4.0;
        QVector<ClockOutSource> clockOutSources;
        QVector<int> clockOutPins; // CLKOUTPIN values, item by item
        // A press on the page that folds a list gives the list's button the keyboard focus.
        bool listButtonTakesFocus = true;
        const char* adcWarning = nullptr; // the warning of an ADC clock above 28 MHz
        // The system-clock entry's sheet when the PLL becomes the source and
        // when another source does (the entry then only shows the result).
        const char* sclkEntryFromPll = PageStyle::Applied;
        const char* sclkEntryOtherSource = PageStyle::White;
    };

protected:
    SingleOutputTreePage(KV58MCUSERIALS MCUSerials, const Tree& tree, QWidget* parent);

    // Widgets of the design besides the tree, built after it.
    virtual void NewDesignControls() {}
    // Runs first in every repaint of the results; false stops the repaint.
    virtual bool PllInputAccepted() { return true; }

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    void SetOtherDefaults() override;
    bool PassPageLimitChecks() override;
    void UI_Display() override;
    void UpdateResultControls() override;

    const Tree m_tree;

private:
    static const QVector<double>& UsbDividers();
};
