/*
 * Creates the HICK widgets on a clock-tree page, ties them to the model and greys them. The Build
 * methods make the widgets through the page's factory calls and keep them in the public fields.
 * ToSclkSetting and DividerSetting wrap the radios and the divider list as PageSettings that carry
 * the choice between those widgets and the model's HICK_TO_SCLK and SCLKHICK_DIV values. The
 * Setting and Show methods use the stored widget pointers, so the matching Build method has to run
 * before them.
 */
#include "HickClock.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "PageStyles.h"
#include "SystemClockPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void HickClock::Build(ClockTreePage& page, double mhz)
{
    m_hick_Label = page.NewLabel("m_hick_Label", "hick(MHz)", 10, 0);
    m_hick_lineEdit = page.NewOscillatorBox("m_hick_lineEdit", QString::number(mhz));
}

void HickClock::BuildToSclk(ClockTreePage& page)
{
    m_hicktosclk_Label = page.NewLabel("m_hicktosclk_Label", "hick to sclk", 10, 0);
    m_hicktosclk_div6_RadioButton = page.NewRadio("m_hicktosclk_div6_RadioButton");
    m_hicktosclk_RadioButton = page.NewRadio("m_hicktosclk_RadioButton");
    page.NewButtonGroup({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton});
}

PageSetting HickClock::ToSclkSetting(KV58ConfigCLK& model)
{
    KV58ConfigCLK* m = &model;
    // Item 0 is the /6 radio and item 1 the undivided one; the default HICK_TO_SCLK_DIV6 is found
    // at index 0, and a file value outside the two also lands on index 0.
    return PageSettings::Radios(
               "hicktosclk", {m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton},
               {HICK_TO_SCLK_DIV6, HICK_TO_SCLK_NODIV}, HICK_TO_SCLK_DIV6, 0,
               [m] { return int(m->Get_HICK_TO_SCLK()); }, [m](int v) { m->Set_HICK_TO_SCLK(v); })
        .EditedBy(&SystemClockPage::hicktosclk_RadioButton_checkSlot);
}

void HickClock::BuildDivider(ClockTreePage& page)
{
    m_hickdiv_Label = page.NewLabel("m_hickdiv_Label", "hickdiv", 10, 0);
    m_hickdiv_ComboBox =
        page.NewCombo("m_hickdiv_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
}

void HickClock::BuildWithDivider(ClockTreePage& page, double mhz)
{
    BuildToSclk(page);
    Build(page, mhz);
    BuildDivider(page);
}

PageSetting HickClock::DividerSetting(KV58ConfigCLK& model)
{
    KV58ConfigCLK* m = &model;
    // Items follow ApbDividers {1, 2, 4, 8, 16}: a file holding 3 is not found, so fallback index
    // 0 sets the list to "  /1" and the model to 1.
    return PageSettings::Combo(
               "hickdiv", m_hickdiv_ComboBox, PageKit::ApbDividers(), 1, 0,
               [m] { return m->Get_SCLKHICK_DIV(); }, [m](int v) { m->Set_SCLKHICK_DIV(v); })
        .EditedBy(&SystemClockPage::hickdiv_ComboBox_currentIndexChanged);
}

void HickClock::Show(bool on)
{
    PageKit::SetEnabled({m_hick_Label, m_hick_lineEdit}, on);
    PageKit::SetStyleSheet(m_hick_lineEdit, on ? PageStyle::FrameOn : PageStyle::HickFrameOff);
}

void HickClock::ShowToSclk(bool on)
{
    PageKit::SetEnabled({m_hicktosclk_Label, m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
    PageKit::SetRadiosStyle({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
}

void HickClock::ShowDivider(bool on)
{
    m_hickdiv_Label->setEnabled(on);
    m_hickdiv_ComboBox->setEnabledStatus(on);
}
