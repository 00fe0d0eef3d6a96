/*
 * Builds page settings that tie widgets given by the caller to the model's system clock source,
 * bus dividers, and USB and HICK routing. Each function returns a radio or combo setting with a
 * default and a first-entry fallback, connected by slot signature to a slot the page must have.
 * The functions keep no state: the widgets and the model come in as arguments, and the model
 * pointer is captured in the settings' lambdas.
 */
#include "ClockSettings.h"

#include "KV58ConfigCLK.h"
#include "PageKit.h"

#include <QComboBox>
#include <QRadioButton>

namespace ClockSettings
{
PageSetting SystemClockSource(KV58ConfigCLK& model, QRadioButton* hext, QRadioButton* pll, QRadioButton* hick)
{
    KV58ConfigCLK* m = &model;
    // PLL is the default of a new design, while a value outside the three reads as the hext radio
    // at index 0.
    return PageSettings::Radios(
        "sclkselect", {hext, pll, hick}, {SYSCLK_HEXT, SYSCLK_PLL, SYSCLK_HICK}, SYSCLK_PLL, 0,
        [m] { return int(m->Get_SYSCLKSelect()); }, [m](int v) { m->Set_SYSCLKSelect(v); });
}

QVector<PageSetting> BusDividers(KV58ConfigCLK& model, QComboBox* ahb, QComboBox* apb1, QComboBox* apb2)
{
    using PageSettings::Combo;
    KV58ConfigCLK* m = &model;
    // These are the same three dividers as BusDividers::Settings, connected by slot signature
    // instead of member pointer, so any QComboBox can be passed.
    return {
        Combo(
            "ahbdiv", ahb, PageKit::AhbDividers(), 1, 0, [m] { return m->Get_AHBDIV(); },
            [m](int v) { m->Set_AHBDIV(v); })
            .EditedBy(SLOT(ahbdiv_ComboBox_currentIndexChanged(int))),
        Combo(
            "apb1div", apb1, PageKit::ApbDividers(), 1, 0, [m] { return m->Get_APB1DIV(); },
            [m](int v) { m->Set_APB1DIV(v); })
            .EditedBy(SLOT(apb1div_ComboBox_currentIndexChanged(int))),
        Combo(
            "apb2div", apb2, PageKit::ApbDividers(), 1, 0, [m] { return m->Get_APB2DIV(); },
            [m](int v) { m->Set_APB2DIV(v); })
            .EditedBy(SLOT(apb2div_ComboBox_currentIndexChanged(int))),
    };
}

PageSetting UsbSource(KV58ConfigCLK& model, QRadioButton* fromPll, QRadioButton* fromHick)
{
    KV58ConfigCLK* m = &model;
    return PageSettings::Radios(
               "hicktousb", {fromPll, fromHick}, {HICK_TO_USB_DISABLE, HICK_TO_USB_ENABLE},
               HICK_TO_USB_DISABLE, 0, [m] { return int(m->Get_HICK_TO_USB()); },
               [m](int v) {
                   // The model's setter runs first. Only a switch to HICK then writes the fixed
                   // USB output value.
                   m->Set_HICK_TO_USB(v);
                   // The model computes the USB clock of the PLL path only.
                   if (v == HICK_TO_USB_ENABLE)
                       m->Set_USBCLKValue(USB_OUTPUT_CLK_VALUE);
               })
        .EditedBy(SLOT(hicktousb_RadioButton_checkSlot(bool)));
}

PageSetting UsbSwitch(KV58ConfigCLK& model, QComboBox* usbSwitch)
{
    KV58ConfigCLK* m = &model;
    // The list order is enable, then disable, so index 0 is enable. A new design starts disabled,
    // and an unknown value reads as enable.
    return PageSettings::Combo(
               "tousbswitch", usbSwitch, {TO_USB_SWITCH_ENABLE, TO_USB_SWITCH_DISABLE}, TO_USB_SWITCH_DISABLE,
               0, [m] { return int(m->Get_TO_USB_Switch()); }, [m](int v) { m->Set_TO_USB_Switch(v); })
        .EditedBy(SLOT(usbswitch_ComboBox_currentIndexChanged(int)));
}

PageSetting HickToSystemClock(KV58ConfigCLK& model, QRadioButton* divided, QRadioButton* undivided)
{
    KV58ConfigCLK* m = &model;
    // Index 0 is the divided HICK, which is also the default of a new design.
    return PageSettings::Radios(
               "hicktosclk", {divided, undivided}, {HICK_TO_SCLK_DIV6, HICK_TO_SCLK_NODIV}, HICK_TO_SCLK_DIV6,
               0, [m] { return int(m->Get_HICK_TO_SCLK()); }, [m](int v) { m->Set_HICK_TO_SCLK(v); })
        .EditedBy(SLOT(hicktosclk_RadioButton_checkSlot(bool)));
}
} // namespace ClockSettings
