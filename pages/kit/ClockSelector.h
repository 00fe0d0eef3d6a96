#pragma once

#include "PageSettings.h"

#include <QColor>
#include <QString>
#include <QVector>

#include <optional>

class ClockTreePage;
class CustomComboBox1;
struct KV58KernelClock;
class KV58ConfigCLK;
class QLabel;
class QLineEdit;
class QRadioButton;

// One source a peripheral's clock can take: the key of its widgets' names, the
// name shown beside its radio button and the model's value for it.
struct ClockSelectorSource {
    const char* key;
    const char* text;
    int value;
    // A further value of the model this source stands for in a design file, when it has one.
    std::optional<int> alsoRead = std::nullopt;
};

// The clock a peripheral takes from its source: the frequency, its unit
// ("MHz" or "kHz"; empty for none) and the colour its box shows it in. A
// source whose frequency the page can't know shows `note` in its place.
struct PeripheralClock {
    double value;
    const char* unit;
    QColor colour;
    QString note = {};
};

// A kernel clock as its box shows it: an oscillator's dark green (never over a limit), any other
// coloured by `limit`.
PeripheralClock KernelClockShown(const KV58KernelClock& clock, double limit);

// The clock selector of one peripheral (a USART, I2C1, the ADC, a CAN, I2SF5):
// a title, one radio button per source with the source's name beside it, the
// switch that turns the peripheral's clock on ("disable", "enable") and the box
// with the clock the peripheral gets and its unit. Widgets are named after the
// peripheral: for "usart1" the radios m_usart1clocksel_pclk_RadioButton, their
// names m_usart1clocksel_pclk_Label, the title m_usart1clocksel_Label, the
// switch m_usart1switch_ComboBox, the box m_tousart1_lineEdit and its unit
// m_tousart1_Label.
//
// The page connects the radios' toggled(bool) and the switch's
// currentIndexChanged(int) through the two settings (EditedBy), and shows the
// clock after each recalculation while the switch is on. The selector reads the
// switch from the model through the getter of its switch setting.
class ClockSelector
{
public:
    // The source names (when `withNames`), the title (none when empty), the
    // radios (the first checked) with their group, then the switch.
    void Build(ClockTreePage& page, const QString& peripheral, const QString& title,
               const QVector<ClockSelectorSource>& sources, bool withNames = true);
    // The box of the peripheral's clock ("0") and its unit ("(MHz)"); the
    // designs build it with the other boxes of the bus outputs.
    void BuildOutput(ClockTreePage& page, const QString& peripheral);

    // The source: a value the selector does not offer reads as the source at `fallbackIndex`.
    RadiosSetting SourceSetting(const QString& element, int defaultValue, int fallbackIndex,
                                PageSettings::IntGet get, PageSettings::IntSet set) const;
    // The source as a design file holds it: a source's value, or the further
    // value it stands for, checks its radio and reaches the model as read; any
    // other value leaves radios and model as they are.
    RadiosSetting SourceSettingAsRead(const QString& element, int defaultValue, PageSettings::IntGet get,
                                      PageSettings::IntSet set) const;
    // The switch: 0 off, any other value on. The selector keeps `get` for On().
    ComboSetting SwitchSetting(const QString& element, PageSettings::IntGet get, PageSettings::IntSet set);
    // The peripheral's clock is on, as the model holds its switch.
    bool On() const;

    // The title, the radios, their names and the box in use while the clock is on, greyed otherwise (the
    // switch stays live); the box's text dark green in use, grey otherwise.
    void Show();
    // While the peripheral's clock is on: the clock in the box (its colour, then its frequency) and its unit
    // beside it. Off, the greyed box keeps its last text.
    void ShowClock(const PeripheralClock& clock);

    QLabel* m_title = nullptr;
    QVector<QRadioButton*> m_radios;
    QVector<QLabel*> m_names;
    CustomComboBox1* m_switch = nullptr;
    QLineEdit* m_output = nullptr;
    QLabel* m_unit = nullptr;

private:
    void ShowText(const QString& text, const char* unit);

    ClockTreePage* m_page = nullptr; // the page of the box, when the selector has one

    QVector<ClockSelectorSource> m_sources;
    PageSettings::IntGet m_on;
};

// The CAN clock of the designs with one CAN selector: from the crystal, from
// the "pll" input, which carries the PLL clock, or from the APB1 clock.
namespace CanClock
{
const QVector<ClockSelectorSource>& Sources();
// canclocksel (a source the selector does not offer reads as the crystal, the source of a new design)
// and canswitch, followed by canclocksel_RadioButton_checkSlot(bool) and
// canswitch_ComboBox_currentIndexChanged(int).
QVector<PageSetting> Settings(ClockSelector& can, KV58ConfigCLK& model);
} // namespace CanClock
