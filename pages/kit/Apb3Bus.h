#pragma once

#include "PageSettings.h"
#include "ResultRows.h"

class ClockTreePage;
class CustomComboBox1;
class KV58ConfigCLK;
class QLineEdit;

// The APB3 bus of a page: its divider (1 to 16) with the caption of the bus's
// limit, and the box of the APB3 peripheral clock. The divider of a new
// design, and of a design file without a usable one, is /4. A page design
// has the slot apb3div_ComboBox_currentIndexChanged(int).
class Apb3Bus
{
public:
    // "apb3div", the limit ("90MHz max") and the divider list.
    void BuildDivider(ClockTreePage& page, int limit);
    // The box of the APB3 peripheral clock with its caption.
    void BuildOutput(ClockTreePage& page);
    // apb3div, followed by apb3div_ComboBox_currentIndexChanged(int).
    PageSetting Setting(KV58ConfigCLK& model);
    // The box: the APB3 clock, red above `limit`.
    ResultRow Result(double limit) const;
    // The model's divider into the list.
    void WriteBack(const KV58ConfigCLK& model);
    // The code generation's check of the AHB clock over the model's divider:
    // the error "apb3div input error!" and false above `limit`.
    static bool PassClockCheck(const ClockTreePage& page, const KV58ConfigCLK& model, double limit);

    CustomComboBox1* m_apb3div_ComboBox = nullptr;
    QLineEdit* m_toapb3peripheral_lineEdit = nullptr;
};
