#pragma once

#include "PageSettings.h"

#include <QString>
#include <QVector>

#include <functional>

class ClockTreePage;
class QButtonGroup;
class QLabel;
class QRadioButton;

// One source a clock output can take: the model's value for it, the key of its
// widgets' names and the name shown beside its radio button.
struct ClockOutSource {
    int source;
    const char* key;
    const char* text;
};

// One source of a clock output on the page: its radio button, the label naming
// it and the label that shows its frequency (a source without one has none).
struct ClockOutRow {
    int source;
    QRadioButton* radio;
    QLabel* name;
    QLabel* value;
};

// The frequency texts of one clock-output source: next to the source and at the pin.
struct ClockOutText {
    QString source;
    QString output;
};

// A clock output of a page: the column of its sources, each a radio button with
// a name and a frequency label, the title of the column and the label of the
// frequency at its pin. Widgets are named after the output ("m_clockout" gives
// m_clockout_hick_RadioButton, m_clockout_hick_QLabel1 (name),
// m_clockout_hick_QLabel (frequency), m_clockout_QLabel (title) and
// m_clockout_Value_QLabel (at the pin)).
class ClockOutputPart
{
public:
    // The label of the frequency at the pin (Arial `pointSize`, bold 70, dark green).
    void NewValueLabel(ClockTreePage& page, const QString& output, int pointSize = 9);
    // The radio buttons and their group, then the name and frequency labels row
    // by row (Arial 10), then the title. A first source that stands for no
    // clock (`firstIsNoClock`) has no frequency label.
    void NewSources(ClockTreePage& page, const QString& output, const QVector<ClockOutSource>& sources,
                    const QString& title, bool firstIsNoClock = true);

    const QVector<ClockOutRow>& Rows() const { return m_rows; }
    QButtonGroup* Group() const { return m_group; }
    QLabel* Title() const { return m_title; }
    QLabel* ValueLabel() const { return m_output; }
    // The radio button of `source`; null when the output has no such source.
    QRadioButton* Radio(int source) const;

    // The source of the first checked row; the first row's source when none is checked.
    int CheckedSource() const;
    bool HasSource(int source) const;
    QVector<int> Sources() const;

    // The source as a setting: one radio button per source, the first the fallback.
    PageSetting SourceSetting(const QString& element, int defaultSource, PageSettings::IntGet get,
                              PageSettings::IntSet set) const;

    // Enables or greys every row, the title and the pin label.
    void SetEnabled(bool on);
    void SetValuesVisible(bool on);
    // Shows the frequency of the checked source next to it and at the pin; with
    // no source or no pin (`pinSelected` false) only the values are hidden and
    // the pin label is cleared.
    void Show(bool pinSelected, const std::function<ClockOutText(int source)>& text);

private:
    QVector<ClockOutRow> m_rows;
    QButtonGroup* m_group = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_output = nullptr;
};
