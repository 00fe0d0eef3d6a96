/*
 * Builds and drives one clock-output column on a page: the radio buttons of its sources with name
 * and frequency labels, the dividers on its way, the pin list and the label of the frequency at
 * the pin. NewSources records one row per source, and later lookups by source value walk those
 * rows, so the builders must run before any Show, SetEnabled or setting call. ClockOutClocks
 * gathers what the tree adds, the HICK at the output and the total divider. Show turns the checked
 * source's frequency into two texts, one beside the source and one divided at the pin.
 */
#include "ClockOutputPart.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVariant>

ClockOutClocks ClockOutClocks::OneDivider(const KV58ConfigCLK& model, const KV58ClockPaths& paths)
{
    // The divider is converted to double so that Frequency divides in floating point.
    return {paths.HickAtOutput(), true, double(model.Get_CLKOUT_Div())};
}

ClockOutClocks ClockOutClocks::TwoDividers(const KV58ConfigCLK& model, const KV58ClockPaths& paths)
{
    // The two dividers act one after the other, so their product is the total: /2 then /3 divide
    // by 6. The false hides the ADC clock's frequency on this output.
    return {paths.HickAtOutput(), false, double(model.Get_CLKOUT_Div1()) * model.Get_CLKOUT_Div2()};
}

void ClockOutputPart::NewValueLabel(ClockTreePage& page, const QString& output, int pointSize)
{
    // The pin label starts empty; Show fills it only when a pin and a source with a frequency
    // label are both chosen.
    m_output = page.NewLabel(output + "_Value_QLabel", "", pointSize, 70);
    page.SetLabelColor(m_output, Qt::darkGreen);
}

CustomComboBox1* ClockOutputPart::NewDivider(ClockTreePage& page, const QString& name, const QString& caption,
                                             const QVector<int>& values)
{
    QLabel* label = page.NewLabel(name + "_Label", caption, 10, 0);
    CustomComboBox1* list = page.NewCombo(name + "_ComboBox", PageKit::ValueItems("  /", values));
    // Only five entries show at once, so a long divider list scrolls.
    list->setMaxVisibleItems(5);
    // Dividers are kept in the order they are built, and Divider(i) indexes into that order.
    m_dividers.append({label, list});
    return list;
}

CustomComboBox1* ClockOutputPart::NewPin(ClockTreePage& page, const QString& output, const QStringList& pins)
{
    page.NewLabel(output + "pin_Label", "select pin", 10, 0);
    m_pin = page.NewCombo(output + "pin_ComboBox", pins);
    return m_pin;
}

void ClockOutputPart::NewSources(ClockTreePage& page, const QString& output,
                                 const QVector<ClockOutSource>& sources, const QString& title)
{
    const auto name = [&output](const ClockOutSource& source, const char* suffix) {
        return output + "_" + source.key + suffix;
    };
    // The group has the page as its parent and makes this output's radios exclusive of one
    // another.
    m_group = new QButtonGroup(&page);
    QVector<QRadioButton*> radios;
    // Radios are built in a first pass and labels in a second. Each radio carries its source value
    // in SourceProperty, so a slot can tell which source was toggled.
    for (const ClockOutSource& source : sources) {
        radios.append(page.NewRadio(name(source, "_RadioButton")));
        radios.last()->setProperty(SourceProperty, QVariant(source.source));
        m_group->addButton(radios.last());
    }
    for (int i = 0; i < sources.size(); ++i) {
        const ClockOutSource& source = sources.at(i);
        QLabel* nameLabel = page.NewLabel(name(source, "_QLabel1"), source.text, 10, 0);
        // A source without a frequency label gets null here, and every later loop checks for it
        // before touching the value label.
        QLabel* valueLabel =
            source.showsFrequency ? page.NewLabel(name(source, "_QLabel"), "", 10, 0) : nullptr;
        m_rows.append({source.source, radios.at(i), nameLabel, valueLabel});
    }
    m_title = page.NewLabel(output + "_QLabel", title, 10, 0);
}

// Linear search over the rows; if a source appears twice, the first row wins.
QRadioButton* ClockOutputPart::Radio(int source) const
{
    for (const ClockOutRow& row : m_rows) {
        if (row.source == source)
            return row.radio;
    }
    return nullptr;
}

bool ClockOutputPart::Checked(int source) const
{
    const QRadioButton* radio = Radio(source);
    return radio && radio->isChecked();
}

QVector<int> ClockOutputPart::Sources() const
{
    QVector<int> sources;
    for (const ClockOutRow& row : m_rows)
        sources.append(row.source);
    return sources;
}

RadiosSetting ClockOutputPart::SourceSetting(const QString& element, int defaultSource,
                                             PageSettings::IntGet get, PageSettings::IntSet set) const
{
    QVector<QAbstractButton*> radios;
    for (const ClockOutRow& row : m_rows)
        radios.append(row.radio);
    // Radios and values come from the same rows in the same order, so radio i stands for
    // Sources()[i]. Fallback index 0 makes an unknown value read as the first source.
    return PageSettings::Radios(element, radios, Sources(), defaultSource, 0, std::move(get), std::move(set));
}

void ClockOutputPart::SetEnabled(bool on)
{
    for (const DividerWidgets& divider : m_dividers) {
        divider.caption->setEnabled(on);
        divider.list->setEnabledStatus(on);
    }
    for (const ClockOutRow& row : m_rows) {
        row.radio->setEnabled(on);
        PageKit::SetStyleSheet(row.radio, on ? PageStyle::RadioOn : PageStyle::RadioOff);
        row.name->setEnabled(on);
        if (row.value)
            row.value->setEnabled(on);
    }
    // m_output and m_title come from NewValueLabel and NewSources, which must have run before this
    // call.
    m_output->setEnabled(on);
    m_title->setEnabled(on);
}

void ClockOutputPart::ShowSource(int source, bool on)
{
    // The row is found by the source's position in Sources(), which matches m_rows one to one.
    const ClockOutRow& row = m_rows.at(Sources().indexOf(source));
    PageKit::SetEnabled({row.name, row.radio}, on);
    if (row.value)
        row.value->setEnabled(on);
    PageKit::SetRadiosStyle({row.radio}, on);
}

void ClockOutputPart::Replace(int source, int replacement)
{
    if (Checked(source))
        Radio(replacement)->setChecked(true);
}

void ClockOutputPart::SetValuesVisible(bool on)
{
    for (const ClockOutRow& row : m_rows) {
        if (row.value)
            PageKit::SetShownWithHolder(row.value, on);
    }
}

void ClockOutputPart::Show(bool pinSelected, const std::function<ClockOutText(int source)>& text)
{
    // Everything is hidden and cleared first. With no pin, no checked source, or a checked source
    // that has no frequency label, nothing stale stays on screen.
    SetValuesVisible(false);
    PageKit::ShowText(m_output, QString());
    if (!pinSelected)
        return;
    // Only the first checked row that has a value label is shown; the exclusive group lets at most
    // one radio be checked.
    for (const ClockOutRow& row : m_rows) {
        if (row.value && row.radio->isChecked()) {
            const ClockOutText shown = text(row.source);
            row.value->setText(shown.source);
            PageKit::SetShownWithHolder(row.value, true);
            PageKit::ShowText(m_output, shown.output);
            return;
        }
    }
}

ClockOutText ClockOutputPart::Frequency(double frequency, const char* unit, double divider)
{
    // Example: 8 MHz with divider 4 gives 8 MHz beside the source and 2 MHz at the pin, each
    // wrapped as "(f MHz)" in PageKit::Frequency's format.
    const QString suffix = QString(" ") + unit + ")";
    return {"(" + PageKit::Frequency(frequency) + suffix,
            "(" + PageKit::Frequency(frequency / divider) + suffix};
}

void ClockOutputPart::Show(bool pinSelected, const KV58ConfigCLK& model, const ClockOutClocks& clocks)
{
    const double divider = clocks.divider;
    // The lambda captures model and clocks by reference; it runs only inside the inner Show, while
    // both are still alive.
    Show(pinSelected, [&](int source) -> ClockOutText {
        switch (source) {
        case CLKOUT_LICK:
            return Frequency(model.Get_Lick_Input_Value(), "kHz", divider);
        case CLKOUT_LEXT:
            return Frequency(model.Get_Lext_Input_Value(), "kHz", divider);
        case CLKOUT_HICK:
            return Frequency(clocks.hickMHz, "MHz", divider);
        case CLKOUT_HEXT:
            return Frequency(model.Get_Hext_Input_Value(), "MHz", divider);
        case CLKOUT_SCLK:
            return Frequency(model.Get_SYSCLKValue(), "MHz", divider);
        case CLKOUT_USB:
        case CLKOUT_USBFS:
            return Frequency(model.Get_USBCLKValue(), "MHz", divider);
        case CLKOUT_ADCCLK:
            // With adcShown false, the ADC row gets empty texts, so neither its label nor the pin
            // shows a number.
            return clocks.adcShown ? Frequency(model.Get_ADCCLK_Value(), "MHz", divider) : ClockOutText{};
        case CLKOUT_PLLDIV2:
            // Example: a 240 MHz PLL gives 120 MHz here and 60 MHz for the quarter, before the
            // output divider applies.
            return Frequency(model.Get_PLLCLKValue() / 2, "MHz", divider);
        case CLKOUT_PLLDIV4:
            return Frequency(model.Get_PLLCLKValue() / 4, "MHz", divider);
        case CLKOUT_PLL:
            return Frequency(model.Get_PLLCLKValue(), "MHz", divider);
        // A source value not listed in this switch gets empty texts.
        default:
            return {};
        }
    });
}
