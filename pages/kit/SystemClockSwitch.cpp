/*
 * Builds the system-clock part of a clock-tree page. That part is three radios in one button group
 * choosing the crystal (hext), the PLL or HICK, plus an entry for the wanted system clock and a
 * range label. The widget pointers it keeps are its only state, and they start null, so
 * BuildSwitch and BuildEntry must run before Setting, Connect or Source use them. Setting binds
 * the radios to the model's SYSCLK select through two lambdas. Connect hands the widgets' signals
 * to a SystemClockPage, and Source reads the choice from the radios rather than from the model.
 */
#include "SystemClockSwitch.h"

#include "ClockTreePage.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "PageStyles.h"
#include "SystemClockPage.h"

#include <QFont>
#include <QLineEdit>
#include <QRadioButton>

void SystemClockSwitch::BuildSwitch(ClockTreePage& page)
{
    page.NewLabel("m_sclkselect_Label", "sclk select", 10, 0);
    m_sclkselect_hext_RadioButton = page.NewRadio("m_sclkselect_hext_RadioButton");
    m_sclkselect_pll_RadioButton = page.NewRadio("m_sclkselect_pll_RadioButton");
    m_sclkselect_hick_RadioButton = page.NewRadio("m_sclkselect_hick_RadioButton");
    page.NewButtonGroup(
        {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton});
}

QLineEdit* SystemClockSwitch::BuildEntry(ClockTreePage& page, const QString& caption,
                                         const QValidator* validator)
{
    page.NewLabel("m_sclk_Label", caption, 9, 0);
    m_sclk_lineEdit = page.NewEntry("m_sclk_lineEdit", "");
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::SystemClockEntry);
    m_sclk_lineEdit->setMaxLength(9);
    m_sclk_lineEdit->setFont(QFont("Arial", 10, 75));
    // QLineEdit does not take ownership of its validator, so the validator must outlive this
    // entry.
    m_sclk_lineEdit->setValidator(validator);
    return m_sclk_lineEdit;
}

void SystemClockSwitch::BuildRange(ClockTreePage& page, int sysclkMax)
{
    // With a sysclkMax of 200 the label reads "(4 - 200)"; the 4 is fixed text.
    page.NewLabel("m_sclkrange_Label", "(4 - " + QString::number(sysclkMax) + ")", 9, 70);
}

PageSetting SystemClockSwitch::Setting(KV58ConfigCLK& model)
{
    // Both lambdas capture the model by pointer, so the model must outlive the returned setting.
    KV58ConfigCLK* m = &model;
    return PageSettings::Radios(
        "sclkselect",
        {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton},
        {SYSCLK_HEXT, SYSCLK_PLL, SYSCLK_HICK}, SYSCLK_PLL, 0, [m] { return int(m->Get_SYSCLKSelect()); },
        [m](int v) { m->Set_SYSCLKSelect(v); });
}

void SystemClockSwitch::Connect(SystemClockPage* page)
{
    using Page = SystemClockPage;
    // Call only after BuildSwitch and BuildEntry, since every sender here is null until they run.
    QObject::connect(m_sclkselect_hext_RadioButton, &QRadioButton::toggled, page,
                     &Page::sclkselecthext_RadioButton_checkSlot);
    QObject::connect(m_sclkselect_pll_RadioButton, &QRadioButton::toggled, page,
                     &Page::sclkselectpll_RadioButton_checkSlot);
    QObject::connect(m_sclkselect_hick_RadioButton, &QRadioButton::toggled, page,
                     &Page::sclkselecthick_RadioButton_checkSlot);
    QObject::connect(m_sclk_lineEdit, &QLineEdit::returnPressed, page, &Page::sclk_LineEdit_returnPressed);
    QObject::connect(m_sclk_lineEdit, &QLineEdit::textChanged, page, &Page::sclk_LineEdit_textChanged);
}

SYSCLKSelect SystemClockSwitch::Source() const
{
    // Reads the radios rather than the model, and needs BuildSwitch to have run.
    if (m_sclkselect_hext_RadioButton->isChecked())
        return SYSCLK_HEXT;
    return m_sclkselect_pll_RadioButton->isChecked() ? SYSCLK_PLL : SYSCLK_HICK;
}
