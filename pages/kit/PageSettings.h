#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QVector>

#include <functional>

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
    // Connects the controls that signal an edit to the page's slot that follows it; empty when no slot does.
    std::function<void(QObject& page)> connectEdits;
};

// A setting whose controls, of class Editor, signal an edit with the arguments
// Args. The slot that follows an edit is a member function of the page design
// with the same arguments, so that the compiler checks the wiring.
template <class Editor, class... Args> struct EditableSetting : PageSetting {
    using EditSignal = void (Editor::*)(Args...);

    QVector<Editor*> editors;
    // The editors' usual signal: a combo box's currentIndexChanged(int), a
    // radio button's toggled(bool), an entry's returnPressed().
    EditSignal editSignal = nullptr;

    // The slot that follows an edit, on the editors' usual signal.
    template <class Page> PageSetting& EditedBy(void (Page::*slot)(Args...))
    {
        return EditedBy(editSignal, slot);
    }
    // The same on another signal, for radio buttons that react to the user's click only.
    template <class Page> PageSetting& EditedBy(EditSignal signal, void (Page::*slot)(Args...))
    {
        connectEdits = [editors = editors, signal, slot](QObject& page) {
            Page* receiver = qobject_cast<Page*>(&page);
            for (Editor* editor : editors)
                QObject::connect(editor, signal, receiver, slot);
        };
        return *this;
    }
};

using ComboSetting = EditableSetting<QComboBox, int>;
using RadiosSetting = EditableSetting<QAbstractButton, bool>;
using EntrySetting = EditableSetting<QLineEdit>;

namespace PageSettings
{
using IntGet = std::function<int()>;
using IntSet = std::function<void(int value)>;

// A choice from a combo box: item i stands for values[i]. The file holds the
// value as a base-10 integer; any other text reads as the item `fallbackIndex`.
ComboSetting Combo(const QString& element, QComboBox* combo, const QVector<int>& values, int defaultValue,
                   int fallbackIndex, IntGet get, IntSet set);
// A choice from a group of radio buttons: radios[i] stands for values[i].
RadiosSetting Radios(const QString& element, const QVector<QAbstractButton*>& radios,
                     const QVector<int>& values, int defaultValue, int fallbackIndex, IntGet get, IntSet set);
// A combo box of fractional values, written with `decimals` decimals and read
// as a number that must equal one of the values exactly.
ComboSetting DecimalCombo(const QString& element, QComboBox* combo, const QVector<double>& values,
                          double defaultValue, int fallbackIndex, int decimals, std::function<double()> get,
                          std::function<void(double value)> set);
// A frequency typed into an entry: written with six decimals; a finite number
// from `lowest` to `highest` is shown as read, anything else shows and takes `fallback`.
EntrySetting Frequency(const QString& element, QLineEdit* entry, double lowest, double highest,
                       double defaultValue, double fallback, std::function<double()> get,
                       std::function<void(double value)> set);

// A whole number typed into an entry after a fixed prefix ("/" for MS, "*" for
// NS): written as the number; a whole number from `lowest` to `highest` is shown
// as read after the prefix, anything else shows and takes `fallback`. The
// entry's own slot takes the text into the model, so there is no store.
EntrySetting PrefixedNumber(const QString& element, QLineEdit* entry, const QString& prefix, int lowest,
                            int highest, int defaultValue, int fallback, IntGet get, IntSet set);

// The setting of `element` in `settings`; null when there is none.
PageSetting* Find(QVector<PageSetting>& settings, const QString& element);
} // namespace PageSettings
