#pragma once

#include "PageSettings.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class ClockTreePage;
class CustomComboBox1;
class KV58ClockPaths;
class KV58ConfigCLK;
class QButtonGroup;
class QLabel;
class QRadioButton;

// One source a clock output can take: the model's value for it, the key of its
// widgets' names, the name shown beside its radio button and whether a label
// beside the name shows the source's frequency.
struct ClockOutSource {
    int source;
    const char* key;
    const char* text;
    bool showsFrequency = true;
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
// a name and a frequency label, the title of the column, the dividers on its
// way, the pin it leaves on and the label of the frequency at the pin. Widgets
// are named after the output ("m_clockout" gives m_clockout_hick_RadioButton,
// m_clockout_hick_QLabel1 (name), m_clockout_hick_QLabel (frequency),
// m_clockout_QLabel (title), m_clockout_Value_QLabel (at the pin),
// m_clockoutpin_Label and m_clockoutpin_ComboBox (the pin)); a divider is
// named by the page ("m_clockout1div2" gives m_clockout1div2_Label and
// m_clockout1div2_ComboBox).
// What a tree adds to the model's frequencies at its clock output: HICK as it
// reaches the output, whether the ADC clock shows a frequency there, and the
// divider between the sources and the pin.
struct ClockOutClocks {
    double hickMHz = 0.0;
    bool adcShown = true;
    double divider = 1.0;

    // A tree with the one clock-output divider of the model.
    static ClockOutClocks OneDivider(const KV58ConfigCLK& model, const KV58ClockPaths& paths);
    // A tree with the model's two clock-output dividers in turn and no ADC clock at the output.
    static ClockOutClocks TwoDividers(const KV58ConfigCLK& model, const KV58ClockPaths& paths);
};

class ClockOutputPart
{
public:
    // The property of each radio button holding the source it stands for.
    static constexpr const char* SourceProperty = "clockOutSource";

    // The label of the frequency at the pin (bold 70, dark green).
    void NewValueLabel(ClockTreePage& page, const QString& output, int pointSize = 9);
    // A divider on the output's way: its caption and its list ("  /n" per
    // value, at most five shown at a time); returns the list.
    CustomComboBox1* NewDivider(ClockTreePage& page, const QString& name, const QString& caption,
                                const QVector<int>& values);
    // The caption "select pin" and the list of pins, "none" first: the output's switch.
    CustomComboBox1* NewPin(ClockTreePage& page, const QString& output, const QStringList& pins);
    // The radio buttons and their group, then the name and frequency labels row
    // by row (Arial 10), then the title.
    void NewSources(ClockTreePage& page, const QString& output, const QVector<ClockOutSource>& sources,
                    const QString& title);

    CustomComboBox1* Pin() const { return m_pin; }
    // The list of divider `i`, in the order they were built.
    CustomComboBox1* Divider(int i) const { return m_dividers.at(i).list; }
    QVector<int> Sources() const;

    // The source as a setting: one radio button per source, the first the fallback.
    RadiosSetting SourceSetting(const QString& element, int defaultSource, PageSettings::IntGet get,
                                PageSettings::IntSet set) const;

    // Enables or greys every row, the dividers, the title and the pin label (the pin list stays live).
    void SetEnabled(bool on);
    // Enables or greys the row of `source` alone.
    void ShowSource(int source, bool on);
    // When `source` is checked, `replacement` is checked instead (its slot follows).
    void Replace(int source, int replacement);
    // Shows or hides the frequency labels of the sources, their holders on the drawing along.
    void SetValuesVisible(bool on);
    // Shows the frequency of the checked source next to it and at the pin; with
    // no source or no pin (`pinSelected` false) the frequencies are hidden and
    // the pin label is cleared, their holders on the drawing along.
    void Show(bool pinSelected, const std::function<ClockOutText(int source)>& text);
    // "(f unit)" for a source of `frequency` and "(f / divider unit)" at the pin.
    static ClockOutText Frequency(double frequency, const char* unit, double divider);
    // The same with the frequencies of the model: LICK, LEXT, HICK, the crystal,
    // the system, USB and ADC clocks and the PLL whole, halved or quartered.
    void Show(bool pinSelected, const KV58ConfigCLK& model, const ClockOutClocks& clocks);

private:
    // The radio button of `source`; null when the output has no such source.
    QRadioButton* Radio(int source) const;
    bool Checked(int source) const;

    struct DividerWidgets {
        QLabel* caption;
        CustomComboBox1* list;
    };

    QVector<ClockOutRow> m_rows;
    QVector<DividerWidgets> m_dividers;
    CustomComboBox1* m_pin = nullptr;
    QButtonGroup* m_group = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_output = nullptr;
};
