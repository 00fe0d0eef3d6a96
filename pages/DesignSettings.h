#pragma once

#include <QString>
#include <QVector>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;

// One setting of a page as its design file stores it: the element name, the
// text written from the model and the reading of that text back into the
// page's control and its model. A value outside the setting's accepted values
// (a missing element included) takes the setting's fallback.
struct DesignSetting {
    QString name;
    std::function<QString()> write;
    std::function<void(const QString& text)> read;
};

namespace DesignSettings
{
// A setting chosen from a list: value i of `values` stands for item i of the
// control (`select` shows it). The file holds the value as a base-10 integer;
// any other text reads as the value at `fallbackIndex`.
DesignSetting Choice(const QString& name, const QVector<int>& values, int fallbackIndex,
                     std::function<int()> get, std::function<void(int value)> set,
                     std::function<void(int index)> select);
DesignSetting ComboChoice(const QString& name, QComboBox* combo, const QVector<int>& values,
                          int fallbackIndex, std::function<int()> get, std::function<void(int value)> set);
DesignSetting RadioChoice(const QString& name, const QVector<QAbstractButton*>& radios,
                          const QVector<int>& values, int fallbackIndex, std::function<int()> get,
                          std::function<void(int value)> set);
// The same with fractional values, written with `decimals` decimals and read
// as a number that must equal one of the values exactly.
DesignSetting DecimalComboChoice(const QString& name, QComboBox* combo, const QVector<double>& values,
                                 int fallbackIndex, int decimals, std::function<double()> get,
                                 std::function<void(double value)> set);
// A frequency typed into an entry: written with six decimals; a finite number
// from `lowest` to `highest` is shown as read, anything else takes `fallback`.
DesignSetting FrequencyEntry(const QString& name, QLineEdit* entry, double lowest, double highest,
                             double fallback, std::function<double()> get,
                             std::function<void(double value)> set);

// Places `setting` right after the setting named `previous`.
void InsertAfter(QVector<DesignSetting>& settings, const QString& previous, const DesignSetting& setting);
} // namespace DesignSettings
