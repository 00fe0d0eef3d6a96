#include "ClockOutputPart.h"

#include "ClockTreePage.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace
{
const double kLickKHz = 40.0;
} // namespace

void ClockOutputPart::NewValueLabel(ClockTreePage& page, const QString& output)
{
    m_output = page.NewLabel(output + "_Value_QLabel", "", 9, 70);
    page.SetLabelColor(m_output, Qt::darkGreen);
}

void ClockOutputPart::NewSources(ClockTreePage& page, const QString& output,
                                 const QVector<ClockOutSource>& sources, const QString& title)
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
        QLabel* valueLabel = i == 0 ? nullptr : page.NewLabel(name(source, "_QLabel"), "", 10, 0);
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

void ClockOutputPart::SetSourceEnabled(int source, bool on)
{
    for (const ClockOutRow& row : m_rows) {
        if (row.source != source)
            continue;
        PageKit::SetStyleSheet(row.radio, on ? PageStyle::RadioOn : PageStyle::RadioOff);
        PageKit::SetEnabled({row.name, row.radio}, on);
        if (row.value)
            row.value->setEnabled(on);
    }
}

void ClockOutputPart::LeaveSource(int source)
{
    QRadioButton* radio = Radio(source);
    if (radio && radio->isChecked())
        m_rows.first().radio->setChecked(true);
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

void ClockOutputPart::Show(bool pinSelected, const KV58ConfigCLK& model, double hickMHz, bool lextShown)
{
    const int divider = model.Get_CLKOUT_Div();
    Show(pinSelected, [&](int source) -> ClockOutText {
        switch (source) {
        case CLKOUT_LICK:
            return Texts(kLickKHz, "kHz", divider);
        case CLKOUT_LEXT:
            return lextShown ? Texts(model.Get_Lext_Input_Value(), "kHz", divider) : ClockOutText{};
        case CLKOUT_HICK:
            return Texts(hickMHz, "MHz", divider);
        case CLKOUT_HEXT:
            return Texts(model.Get_Hext_Input_Value(), "MHz", divider);
        case CLKOUT_SCLK:
            return Texts(model.Get_SYSCLKValue(), "MHz", divider);
        case CLKOUT_USB:
            return Texts(model.Get_USBCLKValue(), "MHz", divider);
        case CLKOUT_ADCCLK:
            return Texts(model.Get_ADCCLK_Value(), "MHz", divider);
        case CLKOUT_PLLDIV2:
            return Texts(model.Get_PLLCLKValue() / 2, "MHz", divider);
        case CLKOUT_PLLDIV4:
            return Texts(model.Get_PLLCLKValue() / 4, "MHz", divider);
        default:
            return {};
        }
    });
}

ClockOutText ClockOutputPart::Texts(double frequency, const char* unit, int divider)
{
    const QString suffix = QString(" ") + unit + ")";
    return {"(" + PageKit::Frequency(frequency) + suffix,
            "(" + PageKit::Frequency(frequency / double(divider)) + suffix};
}
