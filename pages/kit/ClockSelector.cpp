/*
 * Builds and drives the clock selector of one peripheral: the radios of its sources with their
 * names and title, an on/off switch list, and an output box with its unit. SourceSetting pairs
 * m_radios with m_sources by position, so Build must run before the settings. SwitchSetting stores
 * the getter that On, Show and ShowClock use to read the switch, so it must run before them.
 * BuildOutput stores the page whose colours ShowClock uses. CanClock supplies the three CAN
 * sources and the two CAN settings built on a selector.
 */
#include "ClockSelector.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "PageStyles.h"
#include "SystemClockPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void ClockSelector::Build(ClockTreePage& page, const QString& peripheral, const QString& title,
                          const QVector<ClockSelectorSource>& sources, bool withNames)
{
    m_sources = sources;
    // Example: peripheral "usart1" gives the prefix m_usart1clocksel_, so source key pclk names
    // the radio m_usart1clocksel_pclk_RadioButton.
    const QString prefix = "m_" + peripheral + "clocksel_";
    if (withNames) {
        for (const ClockSelectorSource& source : sources)
            m_names.append(page.NewLabel(prefix + source.key + "_Label", source.text, 10, 0));
    }
    if (!title.isEmpty())
        m_title = page.NewLabel(prefix + "Label", title, 10, 0);
    for (const ClockSelectorSource& source : sources) {
        m_radios.append(page.NewRadio(prefix + source.key + "_RadioButton"));
        // Only the first radio starts checked, so a new selector with any source shows one as
        // chosen before a setting is read.
        m_radios.last()->setChecked(m_radios.size() == 1);
    }
    QButtonGroup* group = page.NewButtonGroup({});
    for (QRadioButton* radio : m_radios)
        group->addButton(radio);
    m_switch = page.NewCombo("m_" + peripheral + "switch_ComboBox", PageKit::SwitchItems());
}

void ClockSelector::BuildOutput(ClockTreePage& page, const QString& peripheral)
{
    m_page = &page;
    m_output = page.NewBox("m_to" + peripheral + "_lineEdit");
    m_unit = page.NewLabel("m_to" + peripheral + "_Label", "(MHz)", 9, 0);
    m_output->setText("0");
}

RadiosSetting ClockSelector::SourceSetting(const QString& element, int defaultValue, int fallbackIndex,
                                           PageSettings::IntGet get, PageSettings::IntSet set) const
{
    QVector<QAbstractButton*> radios;
    QVector<int> values;
    // Radio i stands for the value of source i; Build must have filled both vectors to the same
    // length.
    for (int i = 0; i < m_sources.size(); ++i) {
        radios.append(m_radios.at(i));
        values.append(m_sources.at(i).value);
    }
    return PageSettings::Radios(element, radios, values, defaultValue, fallbackIndex, std::move(get),
                                std::move(set));
}

RadiosSetting ClockSelector::SourceSettingAsRead(const QString& element, int defaultValue,
                                                 PageSettings::IntGet get, PageSettings::IntSet set) const
{
    RadiosSetting setting = SourceSetting(element, defaultValue, 0, get, set);
    const QVector<QRadioButton*> radios = m_radios;
    const QVector<ClockSelectorSource> sources = m_sources;
    // The default read is replaced. The file's number is matched against each source's value and
    // its alsoRead value, and that number itself reaches the model, so a matched alsoRead value is
    // stored as read. The lambda copies the radios, sources and setter and holds no pointer to the
    // selector.
    setting.read = [radios, sources, set](const QString& text) {
        int value = 0;
        PageKit::WholeNumber(text, value);
        for (int i = 0; i < sources.size(); ++i) {
            if (sources.at(i).value == value || sources.at(i).alsoRead == value) {
                radios.at(i)->setChecked(true);
                set(value);
                return;
            }
        }
    };
    return setting;
}

ComboSetting ClockSelector::SwitchSetting(const QString& element, PageSettings::IntGet get,
                                          PageSettings::IntSet set)
{
    // A copy of the getter is kept before it is moved into the setting, so On reads the model each
    // time rather than the list.
    m_on = get;
    return PageSettings::Combo(element, m_switch, {0, 1}, 0, 1, std::move(get), std::move(set));
}

bool ClockSelector::On() const
{
    return m_on() != 0;
}

void ClockSelector::Show()
{
    const bool on = On();
    if (m_title)
        m_title->setEnabled(on);
    for (QLabel* name : m_names)
        name->setEnabled(on);
    for (QRadioButton* radio : m_radios) {
        PageKit::SetStyleSheet(radio, on ? PageStyle::RadioOn : PageStyle::RadioOff);
        radio->setEnabled(on);
    }
    // A selector without an output box stops after the radios.
    if (!m_output)
        return;
    PageKit::SetEnabled({m_unit, m_output}, on);
    // The box's text colour follows the switch: dark green while on, grey while off.
    m_page->SetLineEditColor(m_output, on ? Qt::darkGreen : Qt::gray);
}

void ClockSelector::ShowClock(const PeripheralClock& clock)
{
    if (!On())
        return;
    m_page->SetLineEditColor(m_output, clock.colour);
    // A note replaces the number when the page can't compute the frequency; the unit is shown
    // either way.
    ShowText(clock.note.isEmpty() ? PageKit::Frequency(clock.value) : clock.note, clock.unit);
}

void ClockSelector::ShowText(const QString& text, const char* unit)
{
    if (m_output->text() != text)
        m_output->setText(text);
    // An empty unit clears the unit label; "kHz" shows "(kHz)".
    PageKit::ShowText(m_unit, *unit ? QString("(%1)").arg(unit) : QString());
}

PeripheralClock KernelClockShown(const KV58KernelClock& clock, double limit)
{
    // An oscillator clock always shows dark green; any other kernel clock takes its colour from
    // its value against the limit.
    const QColor colour =
        clock.fromOscillator ? QColor(Qt::darkGreen) : PageKit::LimitColour(clock.value, limit);
    return {clock.value, clock.kHz ? "kHz" : "MHz", colour};
}

namespace CanClock
{
const QVector<ClockSelectorSource>& Sources()
{
    // The function-static list is built on the first call, and every caller gets the same vector;
    // no CAN source has an alsoRead value.
    static const QVector<ClockSelectorSource> sources = {{"hext", "hext", CAN_CLOCK_SOURCE_HEXT},
                                                         {"pll", "pll", CAN_CLOCK_SOURCE_PLL},
                                                         {"pclk", "pclk", CAN_CLOCK_SOURCE_PCLK}};
    return sources;
}

QVector<PageSetting> Settings(ClockSelector& can, KV58ConfigCLK& model)
{
    KV58ConfigCLK* m = &model;
    // Each lambda captures the model pointer, so these settings must not outlive `model`. The
    // switch stores any nonzero value as on.
    return {
        can.SourceSetting(
               "canclocksel", CAN_CLOCK_SOURCE_HEXT, 0, [m] { return int(m->Get_can1_Clock_Source()); },
               [m](int v) { m->Set_can1_Clock_Source(CAN_CLOCK_SOURCE(v)); })
            .EditedBy(&SystemClockPage::canclocksel_RadioButton_checkSlot),
        can.SwitchSetting(
               "canswitch", [m] { return int(m->Get_CAN1_Switch()); },
               [m](int v) { m->Set_CAN1_Switch(v != 0); })
            .EditedBy(&SystemClockPage::canswitch_ComboBox_currentIndexChanged),
    };
}
} // namespace CanClock
