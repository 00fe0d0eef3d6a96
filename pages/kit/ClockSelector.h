#pragma once

#include "PageSettings.h"

#include <QString>
#include <QVector>

class ClockTreePage;
class CustomComboBox1;
class QLabel;
class QRadioButton;

// One source a peripheral's clock can take: the key of its widgets' names, the
// name shown beside its radio button and the model's value for it.
struct ClockSelectorSource {
    const char* key;
    const char* text;
    int value;
    // A further value of the model this source stands for in a design file; -1 for none.
    int alsoRead = -1;
};

// The clock selector of one peripheral (a USART, I2C1, the ADC, a CAN, I2SF5):
// a title, one radio button per source with the source's name beside it, and
// the switch that turns the peripheral's clock on ("disable", "enable").
// Widgets are named after the peripheral: for "usart1" the radios
// m_usart1clocksel_pclk_RadioButton, their names m_usart1clocksel_pclk_Label,
// the title m_usart1clocksel_Label and the switch m_usart1switch_ComboBox.
class ClockSelector
{
public:
    // The source names (when `withNames`), the title, the radios (the first
    // checked) with their group, then the switch.
    void Build(ClockTreePage& page, const QString& peripheral, const QString& title,
               const QVector<ClockSelectorSource>& sources, bool withNames = true);

    // The source: a value the selector does not offer reads as the source at `fallbackIndex`.
    PageSetting SourceSetting(const QString& element, int defaultValue, int fallbackIndex,
                              PageSettings::IntGet get, PageSettings::IntSet set) const;
    // The source as a design file holds it: a source's value, or the further
    // value it stands for, checks its radio and reaches the model as read; any
    // other value leaves radios and model as they are.
    PageSetting SourceSettingAsRead(const QString& element, int defaultValue, PageSettings::IntGet get,
                                    PageSettings::IntSet set) const;
    // The switch: 0 off, any other value on.
    PageSetting SwitchSetting(const QString& element, PageSettings::IntGet get,
                              PageSettings::IntSet set) const;

    bool On() const;
    int Source() const;
    QRadioButton* Radio(int value) const;
    // The title, the radios and their names in use or greyed (the switch stays live).
    void Show(bool on);

    QLabel* m_title = nullptr;
    QVector<QRadioButton*> m_radios;
    QVector<QLabel*> m_names;
    CustomComboBox1* m_switch = nullptr;

private:
    QVector<ClockSelectorSource> m_sources;
};
