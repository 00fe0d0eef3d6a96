/*
 * Builds PageSetting values, each tying one control to a model value under an element name through
 * four functions. applyDefault sets the control and the model to the default, store copies the
 * control's state into the model, and write gives the model's value as text for the design file.
 * read takes such text, checks it, falls back when it does not fit, and sets both the control and
 * the model. Every builder except Find also returns the widgets and the signal that reports an
 * edit, while Find picks a setting by its element name.
 */
#include "PageSettings.h"

#include "PageKit.h"

namespace PageSettings
{
namespace
{
// A setting whose control shows one of `values` by its index.
PageSetting IndexedChoice(const QString& element, const QVector<int>& values, int defaultValue,
                          int fallbackIndex, IntGet get, IntSet set, std::function<int()> selected,
                          std::function<void(int index)> select)
{
    // The control is set before the model, in one step that applyDefault and read share.
    const auto apply = [values, set, select](int index) {
        select(index);
        set(values.at(index));
    };
    PageSetting setting;
    setting.element = element;
    // A default not in the list applies index 0.
    setting.applyDefault = [apply, values, defaultValue] { apply(qMax(0, values.indexOf(defaultValue))); };
    // values.value returns the first value for an index out of range, such as -1 from a combo with
    // no current item.
    setting.store = [values, set, selected] { set(values.value(selected(), values.first())); };
    setting.write = [get] { return QString::number(get()); };
    setting.read = [apply, values, fallbackIndex](const QString& text) {
        int value = 0;
        // When the text is no whole number, value stays 0 and is looked up as 0: with the off/on
        // list {0, 1} that finds index 0, not the fallback.
        PageKit::WholeNumber(text, value);
        const int index = values.indexOf(value);
        apply(index < 0 ? fallbackIndex : index);
    };
    return setting;
}
} // namespace

ComboSetting Combo(const QString& element, QComboBox* combo, const QVector<int>& values, int defaultValue,
                   int fallbackIndex, IntGet get, IntSet set)
{
    PageSetting setting = IndexedChoice(
        element, values, defaultValue, fallbackIndex, std::move(get), std::move(set),
        [combo] { return combo->currentIndex(); }, [combo](int index) { combo->setCurrentIndex(index); });
    // qOverload picks the int form of the overloaded currentIndexChanged signal.
    return {std::move(setting), {combo}, qOverload<int>(&QComboBox::currentIndexChanged)};
}

RadiosSetting Radios(const QString& element, const QVector<QAbstractButton*>& radios,
                     const QVector<int>& values, int defaultValue, int fallbackIndex, IntGet get, IntSet set)
{
    const auto checked = [radios] {
        // The first checked radio counts; with none checked, the index is 0.
        for (int i = 0; i < radios.size(); ++i) {
            if (radios.at(i)->isChecked())
                return i;
        }
        return 0;
    };
    PageSetting setting =
        IndexedChoice(element, values, defaultValue, fallbackIndex, std::move(get), std::move(set), checked,
                      [radios](int index) { radios.at(index)->setChecked(true); });
    // toggled fires for each radio that changes, both the one unchecked and the one checked, and
    // for setChecked as well as for clicks.
    return {std::move(setting), radios, &QAbstractButton::toggled};
}

ComboSetting DecimalCombo(const QString& element, QComboBox* combo, const QVector<double>& values,
                          double defaultValue, int fallbackIndex, int decimals, std::function<double()> get,
                          std::function<void(double value)> set)
{
    const auto apply = [combo, values, set](int index) {
        combo->setCurrentIndex(index);
        set(values.at(index));
    };
    PageSetting setting;
    setting.element = element;
    setting.applyDefault = [apply, values, defaultValue] { apply(qMax(0, values.indexOf(defaultValue))); };
    setting.store = [combo, values, set] { set(values.value(combo->currentIndex(), values.first())); };
    setting.write = [get, decimals] { return QString::number(get(), 'f', decimals); };
    setting.read = [apply, values, fallbackIndex](const QString& text) {
        double value = 0.0;
        // The list is searched by exact equality: "12.50" finds 12.5, while text that is no number
        // gives -1 and so the fallback.
        const int index = PageKit::FiniteNumber(text, value) ? values.indexOf(value) : -1;
        apply(index < 0 ? fallbackIndex : index);
    };
    return {std::move(setting), {combo}, qOverload<int>(&QComboBox::currentIndexChanged)};
}

namespace
{
// `text`, the number `value`, as it fits into `length` characters.
QString FittedNumber(const QString& text, double value, int length)
{
    if (text.size() <= length)
        return text;
    // Example: 123.456789 in 6 characters has 3 integer digits and one point, which leaves 2
    // decimals and gives "123.46"; a minus sign counts as a digit. With no room left, the decimals
    // drop to 0.
    const int integerDigits = QString::number(qAbs(value), 'f', 0).size() + (value < 0 ? 1 : 0);
    return QString::number(value, 'f', qMax(0, length - integerDigits - 1));
}
} // namespace

EntrySetting Frequency(const QString& element, QLineEdit* entry, double lowest, double highest,
                       double defaultValue, double fallback, std::function<double()> get,
                       std::function<void(double value)> set)
{
    PageSetting setting;
    setting.element = element;
    setting.applyDefault = [entry, set, defaultValue] {
        entry->setText(QString::number(defaultValue));
        set(defaultValue);
    };
    setting.store = [entry, set] { set(PageKit::EntryNumber(entry->text())); };
    setting.write = [get] { return QString::number(get(), 'f', 6); };
    setting.read = [entry, lowest, highest, fallback, set](const QString& text) {
        double value = 0.0;
        if (PageKit::FiniteNumber(text, value) && value >= lowest && value <= highest) {
            // The entry shows no more characters than its length: a longer number is
            // rounded to the places that fit, and the model takes the number shown.
            const QString shown = FittedNumber(text, value, entry->maxLength());
            entry->setText(shown);
            // The model gets the rounded text, 123.46 in the example, not the number in the file.
            value = shown.toDouble();
        } else {
            // A number out of range, or text that is no number, puts the fallback into both the
            // entry and the model.
            value = fallback;
            entry->setText(QString::number(fallback));
        }
        set(value);
    };
    // QLineEdit emits returnPressed only while its validator accepts the text.
    return {std::move(setting), {entry}, &QLineEdit::returnPressed};
}

EntrySetting PrefixedNumber(const QString& element, QLineEdit* entry, const QString& prefix, int lowest,
                            int highest, int defaultValue, int fallback, IntGet get, IntSet set)
{
    PageSetting setting;
    setting.element = element;
    setting.applyDefault = [entry, prefix, set, defaultValue] {
        entry->setText(prefix + QString::number(defaultValue));
        set(defaultValue);
    };
    // Nothing to store: the model gets this value only through applyDefault and read.
    setting.store = [] {};
    setting.write = [get] { return QString::number(get()); };
    setting.read = [entry, prefix, lowest, highest, fallback, set](const QString& text) {
        int value = 0;
        if (PageKit::WholeNumber(text, value) && value >= lowest && value <= highest) {
            // The entry shows the text as the file gives it, so "007" appears after the prefix
            // while the model takes 7.
            entry->setText(prefix + text);
        } else {
            value = fallback;
            entry->setText(prefix + QString::number(fallback));
        }
        set(value);
    };
    return {std::move(setting), {entry}, &QLineEdit::returnPressed};
}

PageSetting* Find(QVector<PageSetting>& settings, const QString& element)
{
    // The first setting with the name wins; the pointer points into settings and stays valid only
    // while the vector is not changed.
    for (PageSetting& setting : settings) {
        if (setting.element == element)
            return &setting;
    }
    return nullptr;
}
} // namespace PageSettings
