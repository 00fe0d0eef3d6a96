#include "ClockOutputPart.h"

#include "ClockTreePage.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

void ClockOutputPart::NewValueLabel(ClockTreePage& page, const QString& output, int pointSize)
{
    m_output = page.NewLabel(output + "_Value_QLabel", "", pointSize, 70);
    page.SetLabelColor(m_output, Qt::darkGreen);
}

void ClockOutputPart::NewSources(ClockTreePage& page, const QString& output,
                                 const QVector<ClockOutSource>& sources, const QString& title,
                                 bool firstIsNoClock)
{
    const auto name = [&output](const ClockOutSource& source, const char* suffix) {
        return output + "_" + source.key + suffix;
    };
    m_group = new QButtonGroup(&page);
    QVector<QRadioButton*> radios;
    for (const ClockOutSource& source : sources) {
        radios.append(page.NewRadio(name(source, "_RadioButton")));
        m_group->addButton(radios.last());
    }
    for (int i = 0; i < sources.size(); ++i) {
        const ClockOutSource& source = sources.at(i);
        QLabel* nameLabel = page.NewLabel(name(source, "_QLabel1"), source.text, 10, 0);
        const bool noClock = i == 0 && firstIsNoClock;
        QLabel* valueLabel = noClock ? nullptr : page.NewLabel(name(source, "_QLabel"), "", 10, 0);
        m_rows.append({source.source, radios.at(i), nameLabel, valueLabel});
    }
    m_title = page.NewLabel(output + "_QLabel", title, 10, 0);
}

QRadioButton* ClockOutputPart::Radio(int source) const
{
    for (const ClockOutRow& row : m_rows) {
        if (row.source == source)
            return row.radio;
    }
    return nullptr;
}

int ClockOutputPart::CheckedSource() const
{
    for (const ClockOutRow& row : m_rows) {
        if (row.radio->isChecked())
            return row.source;
    }
    return m_rows.first().source;
}

bool ClockOutputPart::HasSource(int source) const
{
    return Radio(source) != nullptr;
}

QVector<int> ClockOutputPart::Sources() const
{
    QVector<int> sources;
    for (const ClockOutRow& row : m_rows)
        sources.append(row.source);
    return sources;
}

PageSetting ClockOutputPart::SourceSetting(const QString& element, int defaultSource,
                                           PageSettings::IntGet get, PageSettings::IntSet set) const
{
    QVector<QAbstractButton*> radios;
    for (const ClockOutRow& row : m_rows)
        radios.append(row.radio);
    return PageSettings::Radios(element, radios, Sources(), defaultSource, 0, std::move(get), std::move(set));
}

void ClockOutputPart::SetEnabled(bool on)
{
    for (const ClockOutRow& row : m_rows) {
        row.radio->setEnabled(on);
        PageKit::SetStyleSheet(row.radio, on ? PageStyle::RadioOn : PageStyle::RadioOff);
        row.name->setEnabled(on);
        if (row.value)
            row.value->setEnabled(on);
    }
    m_output->setEnabled(on);
    m_title->setEnabled(on);
}

void ClockOutputPart::SetValuesVisible(bool on)
{
    for (const ClockOutRow& row : m_rows) {
        if (row.value)
            row.value->setVisible(on);
    }
}

void ClockOutputPart::Show(bool pinSelected, const std::function<ClockOutText(int source)>& text)
{
    SetValuesVisible(false);
    m_output->clear();
    if (!pinSelected)
        return;
    for (const ClockOutRow& row : m_rows) {
        if (row.value && row.radio->isChecked()) {
            const ClockOutText shown = text(row.source);
            row.value->setText(shown.source);
            row.value->show();
            m_output->setText(shown.output);
            return;
        }
    }
}
