#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>

class KV58MCUPLL;
class QLabel;
class QLineEdit;
class QObject;
class QRadioButton;
class QValidator;
class QWidget;

// Small pieces every clock-tree page uses: numbers from entries and files,
// limit comparisons, colours and the greying of the widgets of a path not in use.
namespace PageKit
{
// The number an entry's text stands for: its value when it is a finite number, otherwise 0.
double EntryNumber(const QString& text);
// A number read from a design file: true, with the value, only when the text is a finite number.
bool FiniteNumber(const QString& text, double& value);
// A base-10 integer read from a design file: true, with the value, only when the text is one.
bool WholeNumber(const QString& text, int& value);
// The validator of the entries that take a frequency (owned by `parent`): digits and points only,
// and a comma typed or pasted, the decimal key of many keyboards, becomes the point.
QValidator* NewFrequencyValidator(QObject* parent);

// The items of an on/off list: "disable", "enable".
const QStringList& SwitchItems();
// The AHB, APB, ADC and crystal (1 to 32) dividers of the pages' lists, item by item.
const QVector<int>& AhbDividers();
const QVector<int>& ApbDividers();
const QVector<int>& AdcDividers();
const QVector<int>& HextDividers();

// The whole numbers from `first` to `last`.
QVector<int> Range(int first, int last);
// One list item per value: `prefix` followed by the value ("  /2").
QStringList ValueItems(const char* prefix, const QVector<int>& values);
QStringList ValueItems(const char* prefix, const QVector<double>& values);
// The item of `value`, or the first item for a value not in the list.
int IndexOf(const QVector<int>& values, int value);

// Comparisons of computed frequencies, with the tolerance of the clock model.
// A value that is not a number is above every limit and at no target.
bool AboveLimit(double value, double limit);
bool BelowLimit(double value, double limit);
bool AtTarget(double value, double target);
// Red above the limit, dark green up to it.
QColor LimitColour(double value, double limit);

// A frequency as the pages show it: three decimals.
QString Frequency(double value);
// True when `text`, read as a number, shows `value` at `decimals` decimals.
bool ShowsValue(const QString& text, double value, int decimals);

// Colours a result box against its limit, then writes the value.
void ShowResult(KV58MCUPLL* page, QLineEdit* box, double value, double limit);

// Gives `widget` the style sheet unless it has it already: setting a style
// sheet repolishes the widget even when nothing changes.
void SetStyleSheet(QWidget* widget, const char* sheet);

// Shows or hides a widget on the drawing; its holder there shows only while
// the widget has something to show (see ShowText), so that no empty frame is left.
void SetShownWithHolder(QWidget* widget, bool shown);
// Writes the text of a label or a read-only box on the drawing; an empty text
// takes the holder along, so that the drawing shows no empty frame in its place.
void ShowText(QLabel* label, const QString& text);
void ShowText(QLineEdit* box, const QString& text);

// Enables or greys the widgets of one path.
void SetEnabled(std::initializer_list<QWidget*> widgets, bool on);
// Radio buttons of a path in use are drawn in the accent colour, greyed otherwise.
void SetRadiosStyle(std::initializer_list<QRadioButton*> radios, bool on);

// Keeps every input widget of a page (combo boxes, buttons, entries) from
// signalling while the program itself sets them, for the scope of the object.
class InputSignalsBlocked
{
public:
    explicit InputSignalsBlocked(QObject* page);
    ~InputSignalsBlocked();
    InputSignalsBlocked(const InputSignalsBlocked&) = delete;
    InputSignalsBlocked& operator=(const InputSignalsBlocked&) = delete;

private:
    QList<QPointer<QObject>> m_blocked;
};
} // namespace PageKit
