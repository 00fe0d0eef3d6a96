#pragma once

#include <QString>
#include <QVector>

#include <functional>

class QLabel;
class QRadioButton;

// One source of a clock output: its radio button, the label naming it and the
// label that shows its frequency ("no clk" has none).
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

// The rows of one clock output with the label of its pin.
class ClockOutputDisplay
{
public:
    void SetRows(const QVector<ClockOutRow>& rows, QLabel* output);
    const QVector<ClockOutRow>& Rows() const { return m_rows; }

    // The source of the first checked row; the first row's source when none is checked.
    int CheckedSource() const;
    bool HasSource(int source) const;
    QVector<int> Sources() const;

    void SetValuesVisible(bool on);
    // Shows the frequency of the checked source next to it and at the pin; with
    // no source or no pin (`pinSelected` false) only the values are hidden and
    // the pin label is cleared.
    void Show(bool pinSelected, const std::function<ClockOutText(int source)>& text);

private:
    QVector<ClockOutRow> m_rows;
    QLabel* m_output = nullptr;
};
