/*
 * Builds the AHB, APB1 and APB2 divider lists on a page, with or without the captions of the APB
 * limits, and the SysTick divider and timer multiplier boxes. Settings binds the three lists to
 * the model's dividers; each defaults to 1 at the first entry and is connected to the page's slot
 * for that list. SetOtherDefaults fills the factor boxes and model multipliers for a new design.
 * WriteBack copies the model's APB dividers and timer multipliers back into the widgets and leaves
 * the AHB list to its setting.
 */
#include "BusDividers.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "PageStyles.h"
#include "SystemClockPage.h"

#include <QLineEdit>

void BusDividers::Build(ClockTreePage& page)
{
    page.NewLabel("m_ahbdiv_Label", "ahbdiv", 10, 0);
    m_ahbdiv_ComboBox =
        page.NewCombo("m_ahbdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    page.NewLabel("m_apb1div_Label", "apb1div", 9, 0);
    m_apb1div_ComboBox =
        page.NewCombo("m_apb1div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
    page.NewLabel("m_apb2div_Label", "apb2div", 9, 0);
    m_apb2div_ComboBox =
        page.NewCombo("m_apb2div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
}

void BusDividers::BuildWithLimits(ClockTreePage& page, int apb1Limit, int apb2Limit)
{
    // One item list serves both APB lists because both offer the same dividers; the AHB list
    // builds its own items from the AHB dividers.
    const QStringList apbItems = PageKit::ValueItems("  /", PageKit::ApbDividers());
    page.NewLabel("m_ahbdiv_Label", "ahbdiv", 10, 0);
    m_ahbdiv_ComboBox =
        page.NewCombo("m_ahbdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    page.NewLabel("m_apb1div_Label", "apb1div", 10, 0);
    page.NewLabel("m_apb1max_Label", QString::number(apb1Limit) + "MHz max", 10, 0);
    m_apb1div_ComboBox = page.NewCombo("m_apb1div_ComboBox", apbItems);
    page.NewLabel("m_apb2div_Label", "apb2div", 10, 0);
    page.NewLabel("m_apb2max_Label", QString::number(apb2Limit) + "MHz max", 10, 0);
    m_apb2div_ComboBox = page.NewCombo("m_apb2div_ComboBox", apbItems);
}

void BusDividers::BuildFactors(ClockTreePage& page)
{
    // The lambda gives each factor box the same factor style, so adding a box takes one line.
    const auto factorBox = [&page](const char* name) {
        QLineEdit* factor = page.NewBox(name);
        PageKit::SetStyleSheet(factor, PageStyle::FactorBox);
        return factor;
    };
    m_tosystick_div = factorBox("m_tosystick_div");
    m_toapb1tmr_mul = factorBox("m_toapb1tmr_mul");
    m_toapb2tmr_mul = factorBox("m_toapb2tmr_mul");
}

QVector<PageSetting> BusDividers::Settings(KV58ConfigCLK& model)
{
    using PageSettings::Combo;
    KV58ConfigCLK* m = &model;
    // Every getter and setter captures the raw model pointer, so these settings stay bound to
    // `model` and must not outlive it.
    return {
        Combo(
            "ahbdiv", m_ahbdiv_ComboBox, PageKit::AhbDividers(), 1, 0, [m] { return m->Get_AHBDIV(); },
            [m](int v) { m->Set_AHBDIV(v); })
            .EditedBy(&SystemClockPage::ahbdiv_ComboBox_currentIndexChanged),
        Combo(
            "apb1div", m_apb1div_ComboBox, PageKit::ApbDividers(), 1, 0, [m] { return m->Get_APB1DIV(); },
            [m](int v) { m->Set_APB1DIV(v); })
            .EditedBy(&SystemClockPage::apb1div_ComboBox_currentIndexChanged),
        Combo(
            "apb2div", m_apb2div_ComboBox, PageKit::ApbDividers(), 1, 0, [m] { return m->Get_APB2DIV(); },
            [m](int v) { m->Set_APB2DIV(v); })
            .EditedBy(&SystemClockPage::apb2div_ComboBox_currentIndexChanged),
    };
}

// Only the two timer multipliers reach the model; the SysTick box gets its "/ 8" as text alone.
void BusDividers::SetOtherDefaults(KV58ConfigCLK& model)
{
    m_tosystick_div->setText("/ 8");
    m_toapb1tmr_mul->setText("* 1");
    model.Set_APB1TMR_MUL(1);
    m_toapb2tmr_mul->setText("* 1");
    model.Set_APB2TMR_MUL(1);
}

// The multiplier boxes use the same "* n" form that SetOtherDefaults writes; a multiplier of 2
// shows "* 2".
void BusDividers::WriteBack(const KV58ConfigCLK& model)
{
    m_apb1div_ComboBox->setCurrentIndex(PageKit::IndexOf(PageKit::ApbDividers(), model.Get_APB1DIV()));
    m_apb2div_ComboBox->setCurrentIndex(PageKit::IndexOf(PageKit::ApbDividers(), model.Get_APB2DIV()));
    m_toapb1tmr_mul->setText("* " + QString::number(model.Get_APB1TMR_MUL()));
    m_toapb2tmr_mul->setText("* " + QString::number(model.Get_APB2TMR_MUL()));
}
