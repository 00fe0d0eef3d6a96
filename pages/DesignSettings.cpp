/*
 * Builds the DesignSetting pairs that pages hand to ClockTreePage. Write turns the model's value
 * into text. Read maps the text back to a control index and a model value, and falls back to a
 * fixed index or value when the text does not fit.
 */
#include "DesignSettings.h"

#include "PageKit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace DesignSettings
{
DesignSetting Choice(const QString& name, const QVector<int>& values, int fallbackIndex,
                     std::function<int()> get, std::function<void(int value)> set,
                     std::function<void(int index)> select)
{
    DesignSetting setting;
    setting.name = name;
    setting.write = [get] { return QString::number(get()); };
    setting.read = [values, fallbackIndex, set, select](const QString& text) {
        int value = 0;
        PageKit::WholeNumber(text, value);
        // For values {1, 2, 4} with fallbackIndex 0, "4" gives index 2 and value 4, while "3"
        // gives index 0 and value 1. A duplicated value resolves to its first index.
        int index = values.indexOf(value);
        if (index < 0)
            index = fallbackIndex;
        // The control is moved before the model gets the value; `fallbackIndex` must be a valid
        // index into `values`.
        select(index);
        set(values.at(index));
    };
    return setting;
}

DesignSetting ComboChoice(const QString& name, QComboBox* combo, const QVector<int>& values,
                          int fallbackIndex, std::function<int()> get, std::function<void(int value)> set)
{
    return Choice(name, values, fallbackIndex, std::move(get), std::move(set),
                  [combo](int index) { combo->setCurrentIndex(index); });
}

DesignSetting RadioChoice(const QString& name, const QVector<QAbstractButton*>& radios,
                          const QVector<int>& values, int fallbackIndex, std::function<int()> get,
                          std::function<void(int value)> set)
{
    return Choice(name, values, fallbackIndex, std::move(get), std::move(set),
                  [radios](int index) { radios.at(index)->setChecked(true); });
}

DesignSetting DecimalComboChoice(const QString& name, QComboBox* combo, const QVector<double>& values,
                                 int fallbackIndex, int decimals, std::function<double()> get,
                                 std::function<void(double value)> set)
{
    DesignSetting setting;
    setting.name = name;
    setting.write = [get, decimals] { return QString::number(get(), 'f', decimals); };
    setting.read = [values, fallbackIndex, combo, set](const QString& text) {
        double value = 0.0;
        // A non-finite or unparsed text gives -1 and so the fallback. For values {1.0, 1.5} the
        // text "1.5" gives index 1.
        int index = PageKit::FiniteNumber(text, value) ? values.indexOf(value) : -1;
        if (index < 0)
            index = fallbackIndex;
        combo->setCurrentIndex(index);
        set(values.at(index));
    };
    return setting;
}

DesignSetting FrequencyEntry(const QString& name, QLineEdit* entry, double lowest, double highest,
                             double fallback, std::function<double()> get,
                             std::function<void(double value)> set)
{
    DesignSetting setting;
    setting.name = name;
    setting.write = [get] { return QString::number(get(), 'f', 6); };
    setting.read = [entry, lowest, highest, fallback, set](const QString& text) {
        double value = 0.0;
        if (PageKit::FiniteNumber(text, value) && value >= lowest && value <= highest) {
            // Bounds are inclusive. Text in range is shown exactly as stored; for 4 to 25,
            // "8.000000" stays "8.000000" and sets 8.
            entry->setText(text);
        } else {
            value = fallback;
            entry->setText(QString::number(fallback));
        }
        set(value);
    };
    return setting;
}

void InsertAfter(QVector<DesignSetting>& settings, const QString& previous, const DesignSetting& setting)
{
    for (int i = 0; i < settings.size(); ++i) {
        if (settings.at(i).name == previous) {
            settings.insert(i + 1, setting);
            return;
        }
    }
    // An unknown `previous` puts the setting at the end. With duplicate names it goes after the
    // first one.
    settings.append(setting);
}
} // namespace DesignSettings
