/*
 * Keeps one clock output's radio rows and pin label, and shows the frequency of the checked source
 * through a caller-given text function.
 */
#include "ClockOutputDisplay.h"

#include <QLabel>
#include <QRadioButton>

void ClockOutputDisplay::SetRows(const QVector<ClockOutRow>& rows, QLabel* output)
{
    m_rows = rows;
    m_output = output;
}

int ClockOutputDisplay::CheckedSource() const
{
    for (const ClockOutRow& row : m_rows) {
        if (row.radio->isChecked())
            return row.source;
    }
    // Needs at least one row set, since first() on an empty vector is not allowed.
    return m_rows.first().source;
}

bool ClockOutputDisplay::HasSource(int source) const
{
    return Sources().contains(source);
}

QVector<int> ClockOutputDisplay::Sources() const
{
    QVector<int> sources;
    for (const ClockOutRow& row : m_rows)
        sources.append(row.source);
    return sources;
}

void ClockOutputDisplay::SetValuesVisible(bool on)
{
    for (const ClockOutRow& row : m_rows) {
        if (row.value)
            row.value->setVisible(on);
    }
}

void ClockOutputDisplay::Show(bool pinSelected, const std::function<ClockOutText(int source)>& text)
{
    // Every value is hidden and the pin cleared first, so a deselected pin or a checked row
    // without a value label leaves nothing shown.
    SetValuesVisible(false);
    m_output->clear();
    if (!pinSelected)
        return;
    for (const ClockOutRow& row : m_rows) {
        // Only the first checked row that has a value label is filled in. The loop then stops, so
        // later rows are ignored.
        if (row.value && row.radio->isChecked()) {
            const ClockOutText shown = text(row.source);
            row.value->setText(shown.source);
            row.value->show();
            m_output->setText(shown.output);
            return;
        }
    }
}
