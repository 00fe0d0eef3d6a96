#pragma once

#include <QString>
#include <QVector>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QObject;
class QWidget;

// One setting of a page: the control that shows it, the model field that holds
// it and the design-file element that stores it. One setting gives the page
// its default, the taking of the control's state into the model, the wiring
// of the control to the page's slot that follows an edit, the text a design
// file stores and the reading of that text back. A value read that the
// control does not offer (a missing element included) takes the setting's
// fallback.
struct PageSetting {
    // The design-file element; empty when no design file holds the setting.
    QString element;
    // Control and model to the default; the control does not signal meanwhile (the page blocks it).
    std::function<void()> applyDefault;
    // The control's state into the model.
    std::function<void()> store;
    // The model's value as the design file writes it.
    std::function<QString()> write;
    // A design file's text into control and model.
    std::function<void(const QString& text)> read;

    // The controls that signal an edit, the signal (SIGNAL(...)) and the page slot (SLOT(...)) it reaches.
    QVector<QObject*> editors;
    const char* editSignal = nullptr;
    const char* editSlot = nullptr;

    // The slot that follows an edit, on the editors' usual signal (a combo box's
    // currentIndexChanged(int), a radio button's toggled(bool), an entry's returnPressed()).
    PageSetting& EditedBy(const char* slot);
    // The same on another signal, for radio buttons that react to the user's click only.
    PageSetting& EditedBy(const char* signal, const char* slot);
};

namespace PageSettings
{
using IntGet = std::function<int()>;
using IntSet = std::function<void(int value)>;

// A choice from a combo box: item i stands for values[i]. The file holds the
// value as a base-10 integer; any other text reads as the item `fallbackIndex`.
PageSetting Combo(const QString& element, QComboBox* combo, const QVector<int>& values, int defaultValue,
                  int fallbackIndex, IntGet get, IntSet set);
// A choice from a group of radio buttons: radios[i] stands for values[i].
PageSetting Radios(const QString& element, const QVector<QAbstractButton*>& radios,
                   const QVector<int>& values, int defaultValue, int fallbackIndex, IntGet get, IntSet set);
// A combo box of fractional values, written with `decimals` decimals and read
// as a number that must equal one of the values exactly.
PageSetting DecimalCombo(const QString& element, QComboBox* combo, const QVector<double>& values,
                         double defaultValue, int fallbackIndex, int decimals, std::function<double()> get,
                         std::function<void(double value)> set);
// A frequency typed into an entry: written with six decimals; a finite number
// from `lowest` to `highest` is shown as read, anything else shows and takes `fallback`.
PageSetting Frequency(const QString& element, QLineEdit* entry, double lowest, double highest,
                      double defaultValue, double fallback, std::function<double()> get,
                      std::function<void(double value)> set);

// A whole number typed into an entry after a fixed prefix ("/" for MS, "*" for
// NS): written as the number; a whole number from `lowest` to `highest` is shown
// as read after the prefix, anything else shows and takes `fallback`. The
// entry's own slot takes the text into the model, so there is no store.
PageSetting PrefixedNumber(const QString& element, QLineEdit* entry, const QString& prefix, int lowest,
                           int highest, int defaultValue, int fallback, IntGet get, IntSet set);

// The setting of `element` in `settings`; null when there is none.
PageSetting* Find(QVector<PageSetting>& settings, const QString& element);
} // namespace PageSettings
