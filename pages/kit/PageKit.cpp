/*
 * Holds the helpers the clock-tree pages share. These cover reading numbers from entry and file
 * text, the fixed divider lists and their item texts, and frequency comparisons within
 * FREQ_COMPARE_TOLERANCE_MHZ with the colour that follows from them. Style and visibility helpers
 * hide a widget's holder while the widget has nothing to show. InputSignalsBlocked is a scope
 * guard: it blocks the signals of a page's input widgets on construction and unblocks the ones it
 * blocked on destruction.
 */
#include "PageKit.h"

#include "KV58ConfigCLK.h"
#include "KV58MCUPLL.h"
#include "PageStyles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegExpValidator>

#include <cmath>

namespace
{
class FrequencyValidator : public QRegExpValidator
{
public:
    explicit FrequencyValidator(QObject* parent) : QRegExpValidator(QRegExp("[0-9\\.]+$"), parent) {}

    State validate(QString& input, int& pos) const override
    {
        // input is a reference, so the comma is replaced in the entry's own text before the
        // pattern is checked: "3,5" becomes "3.5".
        input.replace(QLatin1Char(','), QLatin1Char('.'));
        return QRegExpValidator::validate(input, pos);
    }
};
} // namespace

namespace PageKit
{
double EntryNumber(const QString& text)
{
    double value = 0.0;
    // "abc", and text that parses to infinity or NaN, all give 0.
    return FiniteNumber(text, value) ? value : 0.0;
}

bool FiniteNumber(const QString& text, double& value)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

bool WholeNumber(const QString& text, int& value)
{
    bool ok = false;
    // Base 10 only, so "0x10" fails while "08" reads as 8; on failure, value keeps what the caller
    // put in it.
    const int number = text.toInt(&ok, 10);
    if (!ok)
        return false;
    value = number;
    return true;
}

QValidator* NewFrequencyValidator(QObject* parent)
{
    return new FrequencyValidator(parent);
}

const QStringList& SwitchItems()
{
    static const QStringList items = {"disable", "enable"};
    return items;
}

const QVector<int>& AhbDividers()
{
    // The lists are function-local statics, made once, so the references returned stay valid for
    // the life of the program.
    static const QVector<int> values = {1, 2, 4, 8, 16, 64, 128, 256, 512};
    return values;
}

const QVector<int>& ApbDividers()
{
    static const QVector<int> values = {1, 2, 4, 8, 16};
    return values;
}

const QVector<int>& AdcDividers()
{
    static const QVector<int> values = {2, 4, 6, 8, 12, 16};
    return values;
}

const QVector<int>& HextDividers()
{
    static const QVector<int> values = {1, 2, 4, 8, 16, 32};
    return values;
}

QVector<int> Range(int first, int last)
{
    QVector<int> values;
    // Empty when last is below first; Range(2, 5) gives {2, 3, 4, 5}.
    for (int value = first; value <= last; ++value)
        values.append(value);
    return values;
}

QStringList ValueItems(const char* prefix, const QVector<int>& values)
{
    QStringList items;
    for (int value : values)
        items.append(prefix + QString::number(value));
    return items;
}

QStringList ValueItems(const char* prefix, const QVector<double>& values)
{
    QStringList items;
    for (double value : values)
        items.append(prefix + QString::number(value));
    return items;
}

int IndexOf(const QVector<int>& values, int value)
{
    // indexOf gives -1 for a missing value, and qMax turns it into 0: IndexOf({1, 2, 4}, 3) is 0.
    return qMax(0, values.indexOf(value));
}

bool AboveLimit(double value, double limit)
{
    // Written so that a value that is not a number counts as above every limit.
    return !(value <= limit + FREQ_COMPARE_TOLERANCE_MHZ);
}

bool BelowLimit(double value, double limit)
{
    // A NaN compares false here, so it is never below a limit; a value counts as below only under
    // the limit minus the tolerance.
    return value < limit - FREQ_COMPARE_TOLERANCE_MHZ;
}

bool AtTarget(double value, double target)
{
    // NaN fails the comparison, so it is at no target.
    return std::abs(value - target) <= FREQ_COMPARE_TOLERANCE_MHZ;
}

QColor LimitColour(double value, double limit)
{
    return AboveLimit(value, limit) ? QColor(Qt::red) : QColor(Qt::darkGreen);
}

QString Frequency(double value)
{
    // 72 becomes "72.000".
    return QString::number(value, 'f', 3);
}

bool ShowsValue(const QString& text, double value, int decimals)
{
    // Both sides go through the same formatting: "72.0004" shows 72 at 3 decimals, since each
    // gives "72.000"; text that is no number reads as 0.
    return QString::number(EntryNumber(text), 'f', decimals) == QString::number(value, 'f', decimals);
}

void ShowResult(KV58MCUPLL* page, QLineEdit* box, double value, double limit)
{
    page->SetLineEditColor(box, LimitColour(value, limit));
    box->setText(Frequency(value));
}

void SetStyleSheet(QWidget* widget, const char* sheet)
{
    if (widget->styleSheet() != QLatin1String(sheet))
        widget->setStyleSheet(sheet);
}

namespace
{
// A label or a read-only box without text has nothing to show.
bool HasSomethingToShow(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return !box->isReadOnly() || !box->text().isEmpty();
    return true;
}

void FitHolder(QWidget* widget)
{
    // isHidden reads the widget's own hide flag; isVisible would turn false while the holder is
    // hidden, and the holder would then never show again. The widget must have a parent.
    widget->parentWidget()->setVisible(!widget->isHidden() && HasSomethingToShow(widget));
}
} // namespace

void SetShownWithHolder(QWidget* widget, bool shown)
{
    // Visibility is set first because FitHolder reads it.
    widget->setVisible(shown);
    FitHolder(widget);
}

void ShowText(QLabel* label, const QString& text)
{
    // The text is set first, since FitHolder decides on it.
    label->setText(text);
    FitHolder(label);
}

void ShowText(QLineEdit* box, const QString& text)
{
    box->setText(text);
    FitHolder(box);
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(on);
}

void SetRadiosStyle(std::initializer_list<QRadioButton*> radios, bool on)
{
    for (QRadioButton* radio : radios)
        SetStyleSheet(radio, on ? PageStyle::RadioOn : PageStyle::RadioOff);
}

InputSignalsBlocked::InputSignalsBlocked(QObject* page)
{
    const auto block = [this](QObject* object) {
        // Only widgets not already blocked are recorded, so the destructor unblocks just these; a
        // guard nested inside another records none and leaves the outer blocking in place.
        if (!object->signalsBlocked()) {
            object->blockSignals(true);
            m_blocked.append(object);
        }
    };
    for (QObject* object : page->findChildren<QAbstractButton*>())
        block(object);
    for (QObject* object : page->findChildren<QComboBox*>())
        block(object);
    for (QObject* object : page->findChildren<QLineEdit*>())
        block(object);
}

InputSignalsBlocked::~InputSignalsBlocked()
{
    // A QPointer turns null when its widget is destroyed inside the scope, and that widget is
    // skipped.
    for (const QPointer<QObject>& object : m_blocked) {
        if (object)
            object->blockSignals(false);
    }
}
} // namespace PageKit
