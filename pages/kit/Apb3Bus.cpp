/*
 * Builds the APB3 divider list and its limit caption on a page, and binds the list to the model's
 * APB3DIV as a setting whose default is /4. Result shows the APB3 clock in a box, and WriteBack
 * puts the model's divider back into the list after a file is read. PassClockCheck divides the AHB
 * clock by the model's divider and refuses the design when the result is above the limit.
 */
#include "Apb3Bus.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "SystemClockPage.h"

namespace
{
const int kDefaultDivider = 4;
} // namespace

void Apb3Bus::BuildDivider(ClockTreePage& page, int limit)
{
    page.NewLabel("m_apb3div_Label", "apb3div", 10, 0);
    page.NewLabel("m_apb3max_Label", QString::number(limit) + "MHz max", 10, 0);
    m_apb3div_ComboBox =
        page.NewCombo("m_apb3div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
}

void Apb3Bus::BuildOutput(ClockTreePage& page)
{
    page.NewLabel("m_toapb3peripheral_Label", "apb3 peripheral (MHz)", 9, 0);
    m_toapb3peripheral_lineEdit = page.NewBox("m_toapb3peripheral_lineEdit");
}

PageSetting Apb3Bus::Setting(KV58ConfigCLK& model)
{
    KV58ConfigCLK* m = &model;
    const QVector<int>& dividers = PageKit::ApbDividers();
    // The default 4 is used twice: once as the value a new design takes, and once, through
    // indexOf, as the list entry that stands for it.
    return PageSettings::Combo(
               "apb3div", m_apb3div_ComboBox, dividers, kDefaultDivider, dividers.indexOf(kDefaultDivider),
               [m] { return m->Get_APB3DIV(); }, [m](int v) { m->Set_APB3DIV(v); })
        .EditedBy(&SystemClockPage::apb3div_ComboBox_currentIndexChanged);
}

ResultRow Apb3Bus::Result(double limit) const
{
    return {m_toapb3peripheral_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB3CLKValue(); }, limit};
}

void Apb3Bus::WriteBack(const KV58ConfigCLK& model)
{
    m_apb3div_ComboBox->setCurrentIndex(PageKit::IndexOf(PageKit::ApbDividers(), model.Get_APB3DIV()));
}

bool Apb3Bus::PassClockCheck(const ClockTreePage& page, const KV58ConfigCLK& model, double limit)
{
    // The division is done in double, so an odd divider keeps its fraction. Example: AHB 120 MHz
    // over /2 gives 60 MHz, which is not above a 90 MHz limit, so the check passes with no error.
    if (!PageKit::AboveLimit(model.Get_AHBCLKValue() / double(model.Get_APB3DIV()), limit))
        return true;
    page.ShowError(page.Text("apb3div input error!"));
    return false;
}
