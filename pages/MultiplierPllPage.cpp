/*
 * Implements the shared clock-tree page for series whose PLL multiplies its input: it places the
 * widgets on the scene, keeps them in step with the clock model m_KV58ClockConf, and writes design
 * files and code. BuildPage runs NewAllControl, where each series picks its builders, then
 * InitAllControl for defaults and a first calculation, then ControlsConnectSlots. Each slot writes
 * a choice into the model, refreshes which paths look enabled through UI_Display, and then either
 * calculates forward with CalculateCLK or searches the settings for a wanted system or USB clock.
 * Saving and code generation first apply typed entries and pass the limit checks.
 */
#include "MultiplierPllPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>

using PageKit::Frequency;

namespace
{
// The crystal of a new design, also taken when a design file holds no usable one.
const double kDefaultCrystal = 8.0;
// On this base page the HICK clock-out row shows this frequency in MHz; a series with a different
// HICK path overrides ClockOutValue.
const double kHickToClockOut = 8.0;
// The RTC clock from HEXT is the crystal divided by this. With the crystal in MHz times 1000 the
// result is in kHz, so an 8 MHz crystal gives 8000 / 128 = 62.5 kHz.
const double kRtcCrystalDivider = 128.0;

// Inclusive on both ends: Range(2, 4) is {2, 3, 4}, and a first value above the last gives an
// empty vector.
QVector<int> Range(int first, int last)
{
    QVector<int> values;
    for (int value = first; value <= last; ++value)
        values.append(value);
    return values;
}

// Builds one combo item per value, the prefix followed by QString::number of the value; with the
// prefix "  /" the value 1.5 gives "  /1.5". The item index therefore equals the index in values.
template <class T> QStringList ValueItems(const char* prefix, const QVector<T>& values)
{
    QStringList items;
    for (T value : values)
        items.append(prefix + QString::number(value));
    return items;
}

// Index 0 is disable and index 1 is enable. The slots read these combos as index != 0 meaning on,
// and the design settings map them with the list {0, 1}.
const QStringList kSwitchItems = {"disable", "enable"};
} // namespace

// ---- Construction ----------------------------------------------------------

MultiplierPllPage::MultiplierPllPage(KV58MCUSERIALS MCUSerials, const PageDesign& design, QWidget* parent)
    : ClockTreePage(MCUSerials, parent), m_design(design)
{
}

// Order matters: the controls must exist before defaults are set, and slots are connected last, so
// setting the defaults at build time starts no recalculation. Call it from the constructor of the
// final page class, because virtual calls made during a base constructor do not reach the
// overrides.
void MultiplierPllPage::BuildPage()
{
    NewAllControl();
    InitAllControl();
    ControlsConnectSlots();
}

const QVector<int>& MultiplierPllPage::BusDividers()
{
    // The AHB divider choices, also used for the KV58F726 clock-output divider. Combo indices map
    // to these values, so the order must match the combo items.
    static const QVector<int> values = {1, 2, 4, 8, 16, 64, 128, 256, 512};
    return values;
}

const QVector<int>& MultiplierPllPage::ApbDividers()
{
    // The APB1 and APB2 divider choices, the first five of the bus list.
    static const QVector<int> values = {1, 2, 4, 8, 16};
    return values;
}

const QVector<int>& MultiplierPllPage::AdcDividers()
{
    // The ADC dividers; the smallest is 2, which the defaults select with index 0.
    static const QVector<int> values = {2, 4, 6, 8, 12, 16};
    return values;
}

const QVector<double>& MultiplierPllPage::UsbDividers()
{
    // Half-step USB dividers held as doubles, so lookups with indexOf compare exact doubles; 4.0
    // is the default.
    static const QVector<double> values = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
    return values;
}

const QVector<int>& MultiplierPllPage::Multipliers()
{
    // The multipliers 2 to 64, 63 values, so item index i stands for multiplier i + 2.
    static const QVector<int> values = Range(2, 64);
    return values;
}

int MultiplierPllPage::IndexOf(const QVector<int>& values, int value)
{
    // Maps a value to its combo index and falls back to index 0 when the value is not in the list.
    // IndexOf(ApbDividers(), 3) gets -1 from indexOf and returns 0, the item for /1.
    return qMax(0, values.indexOf(value));
}

void MultiplierPllPage::AddItems(QComboBox* combo, const QStringList& items)
{
    combo->addItems(items);
    // Every combo filled through here gets the same fixed height of 25.
    combo->setFixedHeight(25);
}

void MultiplierPllPage::AddDividerItems(QComboBox* combo, const QVector<int>& dividers)
{
    AddItems(combo, ValueItems("  /", dividers));
}

// ---- Builders ----------------------------------------------------------------

void MultiplierPllPage::New_OscillatorsToBusDividers()
{
    // Creates the controls from the oscillators through the bus dividers. New_hext runs here,
    // before New_Result, which takes the validator of the crystal entry.
    New_lick();
    New_towdt();
    New_tortc();
    New_lext();
    New_lextbypass();
    New_rtcsel();
    New_hext();
    New_hextbypass();
    New_pllhextdiv();
    New_pllrcs();
    New_pll_mult();
    New_sclkselect();
    New_ahbdiv();
    New_apb1div();
    New_apb2div();
}

// Creates a caption and a read-only frequency box below it. The caption is returned through
// captionLabel and the box as the result.
QLineEdit* MultiplierPllPage::NewOscillatorBox(const QString& caption, int y, const QString& frequency,
                                               QLabel** captionLabel)
{
    *captionLabel = NewQLabelInScenePos(caption, 80, y, 10, 0);
    QLineEdit* box = NewCustomLineEditInScenePos(frequency, 65, y + 17, 60);
    box->setStyleSheet(PageStyle::FrameOn);
    box->setMaximumWidth(80);
    box->setReadOnly(true);
    box->setFixedHeight(30);
    return box;
}

// Creates a bypass caption and a disable/enable combo under it; index 0 means no bypass.
CustomComboBox1* MultiplierPllPage::NewBypass(int y, QLabel** label)
{
    *label = NewQLabelInScenePos("bypass", 83, y, 10, 0);
    CustomComboBox1* bypass = NewComboBoxInScenePos(65, y + 18, 80, 0);
    AddItems(bypass, kSwitchItems);
    return bypass;
}

// Creates the IN and OUT pin marks of an oscillator; Show_lext, Show_hext and the bypass slots
// grey or colour them later.
void MultiplierPllPage::NewPinMarks(int y, QLabel** in, QLabel** out)
{
    *in = NewQLabelInScenePos("IN", 18, y, 8, 0);
    (*in)->setStyleSheet(PageStyle::PinBlue);
    *out = NewQLabelInScenePos("OUT", 6, y + 11, 8, 0);
    (*out)->setStyleSheet(PageStyle::PinBlue);
}

void MultiplierPllPage::New_lick()
{
    m_lick_lineEdit = NewOscillatorBox("lick(kHz)", 48, "40", &m_lick_Label);
}

void MultiplierPllPage::New_towdt()
{
    // The watchdog box shows the 40 kHz of LICK; it is set once here and not recalculated by this
    // page.
    m_towdt_lineEdit = New_toperipheralControl("to wdt(kHz)", 415, 17, 9);
    m_towdt_lineEdit->setText("40");
    SetLineEditColor(m_towdt_lineEdit, Qt::darkGreen);
}

void MultiplierPllPage::New_tortc()
{
    // The RTC switch combo and the RTC clock box; UpdateRTCParam fills the box later.
    m_tortc_ComboBox = NewComboBoxInScenePos(305, 142, 80, 0);
    AddItems(m_tortc_ComboBox, kSwitchItems);
    m_tortc_lineEdit = New_toperipheralControl(415, 142, 9);
    m_tortc_lineEdit->setText("40");
    m_tortc_Label = NewQLabelInScenePos("to rtc(kHz)", 500, 145, 9, 0);
}

void MultiplierPllPage::New_lext()
{
    m_lext_lineEdit = NewOscillatorBox("lext(kHz)", 121, "32.768", &m_lext_Label1);
}

void MultiplierPllPage::New_lextbypass()
{
    m_lextbypass_ComboBox = NewBypass(168, &m_lextbypass_Label);
    NewPinMarks(140, &m_lext_In, &m_lext_Out);
}

void MultiplierPllPage::New_rtcsel()
{
    m_rtcsel_Label = NewQLabelInScenePos("rtcsel", 248, 32, 10, 0);
    // The three RTC source radios sit in one button group so only one can be checked; LICK starts
    // checked.
    m_rtcsel_lick_RadioButton = NewRadioButtonInScenePos(257, 75);
    m_rtcsel_lick_RadioButton->setChecked(true);
    m_rtcsel_lext_RadioButton = NewRadioButtonInScenePos(257, 148);
    m_rtcsel_hext_RadioButton = NewRadioButtonInScenePos(257, 214);
    m_rtcsel_ButtonGroup =
        NewButtonGroup({m_rtcsel_lick_RadioButton, m_rtcsel_lext_RadioButton, m_rtcsel_hext_RadioButton});
}

void MultiplierPllPage::New_hext()
{
    m_hext_Label1 = NewQLabelInScenePos("hext(4-25MHz)", 65, 279, 10, 0);
    m_hext_lineEdit = NewCustomLineEditInScenePos("8", 65, 297, 60);
    m_hext_lineEdit->setStyleSheet(PageStyle::CrystalEntry);
    m_hext_lineEdit->setMaximumWidth(80);
    m_hext_lineEdit->setFixedHeight(30);
    m_hext_lineEdit->setFont(QFont("Arial", 10, 75));
    m_hext_lineEdit->setMaxLength(8);
    // Accepts only digits and dots, up to 8 characters; the range is checked again by
    // CrystalInRange whenever the entry is applied.
    m_hext_lineEdit->setValidator(new QRegExpValidator(QRegExp("[0-9\\.]+$"), this));
}

void MultiplierPllPage::New_hextbypass()
{
    m_hextbypass_ComboBox = NewBypass(329, &m_hextbypass_Label);
    NewPinMarks(299, &m_hext_In, &m_hext_Out);
}

void MultiplierPllPage::New_pllhextdiv()
{
    m_pllhextdiv_Label = NewQLabelInScenePos("pllhextdiv", 323, 263, 10, 0);
    m_pllhext_nodiv_RadioButton = NewRadioButtonInScenePos(345, 305);
    m_pllhext_nodiv_RadioButton->setChecked(true);
    m_pllhext_div_RadioButton = NewRadioButtonInScenePos(345, 346);
    m_pllhextdiv_ButtonGroup = NewButtonGroup({m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton});
}

void MultiplierPllPage::New_pllrcs()
{
    m_pllrc_Label = NewQLabelInScenePos("pllrcs", 461, 290, 10, 0);
    m_pllrcs_hext_RadioButton = NewRadioButtonInScenePos(472, 327);
    m_pllrcs_hext_RadioButton->setChecked(true);
    m_pllrcs_hick_RadioButton = NewRadioButtonInScenePos(472, 380);
    m_pllrc_ButtonGroup = NewButtonGroup({m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton});
}

void MultiplierPllPage::New_pll_mult()
{
    m_pllmult_Label = NewQLabelInScenePos("pll_mult", 560, 327, 10, 0);
    m_pllmult_ComboBox = NewComboBoxInScenePos(555, 347, 60, 0);
    AddItems(m_pllmult_ComboBox, ValueItems("  * ", Multipliers()));
    // This label beside the multiplier shows the PLL clock; UpdateResultControls fills it only
    // while it is enabled.
    m_pllclk_Label = NewQLabelInScenePos("", 650, 335, 9, 75);
}

void MultiplierPllPage::New_sclkselect()
{
    // No radio is checked here; SetSeriesDefaults checks the PLL.
    m_sclkselect_Label = NewQLabelInScenePos("sclk select", 712, 237, 10, 0);
    m_sclkselect_hext_RadioButton = NewRadioButtonInScenePos(740, 297);
    m_sclkselect_pll_RadioButton = NewRadioButtonInScenePos(740, 355);
    m_sclkselect_hick_RadioButton = NewRadioButtonInScenePos(740, 412);
    m_sclkselect_ButtonGroup = NewButtonGroup(
        {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton});
}

void MultiplierPllPage::New_ahbdiv()
{
    NewQLabelInScenePos("ahbdiv", 936, 327, 10, 0);
    m_ahbdiv_ComboBox = NewComboBoxInScenePos(926, 347, 60, 1);
    AddDividerItems(m_ahbdiv_ComboBox, BusDividers());
}

void MultiplierPllPage::New_apb1div()
{
    NewQLabelInScenePos("apb1div", 1041, 352, 9, 0);
    m_apb1div_ComboBox = NewComboBoxInScenePos(1036, 372, 55, 2);
    AddDividerItems(m_apb1div_ComboBox, ApbDividers());
}

void MultiplierPllPage::New_apb2div()
{
    NewQLabelInScenePos("apb2div", 1041, 582, 9, 0);
    m_apb2div_ComboBox = NewComboBoxInScenePos(1036, 602, 55, 1);
    AddDividerItems(m_apb2div_ComboBox, ApbDividers());
}

// The label and combo positions vary by series. The items come from UsbDividers, so the item index
// and the divider index match.
void MultiplierPllPage::New_usbdiv(int labelY, int comboY)
{
    m_usbdiv_Label = NewQLabelInScenePos("usbdiv", 717, labelY, 10, 0);
    m_usbdiv_ComboBox = NewComboBoxInScenePos(707, comboY, 60, 0);
    AddItems(m_usbdiv_ComboBox, ValueItems("  /", UsbDividers()));
}

void MultiplierPllPage::New_tousbswitch(int labelX, int comboX, int clockLabelX)
{
    NewQLabelInScenePos("to usb", labelX, 482, 10, 0);
    m_tousbswitch_ComboBox = NewComboBoxInScenePos(comboX, 502, 70, 0);
    // The items run enable then disable, the reverse of the other switches. The code uses
    // TO_USB_SWITCH_ENABLE and TO_USB_SWITCH_DISABLE directly as indices of this combo, so the
    // item order must match those values.
    AddItems(m_tousbswitch_ComboBox, {"enable", "disable"});
    // The USB clock label is shown only while USB is on, as usb_UI_Display decides.
    m_usbclock_Label = NewQLabelInScenePos("", clockLabelX, 525, 9, 70);
}

void MultiplierPllPage::New_hick(const QString& frequency)
{
    m_hick_lineEdit = NewOscillatorBox("hick(MHz)", 425, frequency, &m_hick_Label);
}

void MultiplierPllPage::New_clockoutpinselect()
{
    NewQLabelInScenePos("select pin", 140, 634, 10, 0);
    m_clockoutpin_ComboBox = NewComboBoxInScenePos(133, 654, 70, 1);
    // Index 0 is none; any other index turns the clock output on.
    AddItems(m_clockoutpin_ComboBox, {"none", "PA8"});
}

void MultiplierPllPage::New_clockoutValueLabel()
{
    // The clock-out value label; New_clockout hands it to m_clockOutput, so a series must create
    // it first.
    m_clockout_Value_QLabel = NewQLabelInScenePos("", 48, 672, 9, 70);
    SetLabelColor(m_clockout_Value_QLabel, Qt::darkGreen);
}

// Each row gives a source, a height and pointers to the fields that receive its widgets. All
// radios are created and grouped first, then the name and value labels. A row whose valueLabel is
// null, such as no clk, gets no value label and a null value in m_clockOutput. The rows then go to
// m_clockOutput with the value label, which must already exist.
void MultiplierPllPage::New_clockout(const QVector<ClockOutRowPlace>& rows)
{
    m_clockout_ButtonGroup = new QButtonGroup(this);
    for (const ClockOutRowPlace& row : rows) {
        *row.radio = NewRadioButtonInScenePos(339, row.y);
        m_clockout_ButtonGroup->addButton(*row.radio);
    }
    QVector<ClockOutRow> shown;
    for (const ClockOutRowPlace& row : rows) {
        *row.nameLabel = NewQLabelInScenePos(row.name, 400, row.y - 5, 10, 0);
        QLabel* value = row.valueLabel ? NewQLabelInScenePos("", row.valueX, row.y - 5, 10, 0) : nullptr;
        if (row.valueLabel)
            *row.valueLabel = value;
        shown.append({row.source, *row.radio, *row.nameLabel, value});
    }
    m_clockout_QLabel = NewQLabelInScenePos("clkout", 326, 786, 10, 0);
    m_clockOutput.SetRows(shown, m_clockout_Value_QLabel);
}

void MultiplierPllPage::New_Result()
{
    NewQLabelInScenePos("sclk(MHz)", 793, 327, 9, 0);
    m_sclk_lineEdit = NewCustomLineEditInScenePos("", 783, 347, 60);
    m_sclk_lineEdit->setFixedHeight(28);
    m_sclk_lineEdit->setFixedWidth(80);
    m_sclk_lineEdit->setStyleSheet(PageStyle::SystemClockEntry);
    m_sclk_lineEdit->setMaxLength(9);
    m_sclk_lineEdit->setFont(QFont("Arial", 10, 75));
    // Shares the crystal entry's validator, so m_hext_lineEdit must be built before this runs.
    m_sclk_lineEdit->setValidator(m_hext_lineEdit->validator());
    // The range label shows the series maximum, so a maximum of 240 would show "(4 - 240)".
    NewQLabelInScenePos("(4 - " + QString::number(m_design.sysclkMax) + ")", 798, 376, 9, 70);
}

// Creates the peripheral clock boxes and the four peripheral lists. The fifth AHB box differs by
// series and is stored both in fifthBox and in m_toahb5_lineEdit. The lists go in order APB1
// peripherals, APB1 timers, APB2 peripherals, APB2 timers.
void MultiplierPllPage::New_toperipheral(const QString& fifthCaption, QLineEdit** fifthBox,
                                         const PeripheralListPlace (&lists)[4])
{
    // Each list button sits 25 below the box height y, the list itself at the height given in
    // place, and the list starts hidden. m_peripheralLists pairs the two so Toggle can find the
    // list by its button.
    const auto listFor = [this](int y, const PeripheralListPlace& place, QPushButton** button,
                                QDialog** list) {
        *button = New_toperipheralListButton(1265, y + 25, 9);
        *list = New_toperipheralListGroup(place.items, 1265, place.y, place.z, 4);
        (*list)->hide();
        m_peripheralLists.Add(*button, *list);
    };
    m_toi2s_lineEdit = New_toperipheralControl("i2s (MHz)", 1180, 93, 9);
    m_tosystick_lineEdit = New_toperipheralControl("systick(MHz)", 1180, 144, 9);
    m_tosido_lineEdit = New_toperipheralControl("sdio (MHz)", 1180, 188, 9);
    m_todma_lineEdit = New_toperipheralControl("dma (MHz)", 1180, 233, 9);
    m_toahb5_lineEdit = *fifthBox = New_toperipheralControl(fifthCaption, 1180, 274, 9);
    // These three boxes all show the AHB clock in UpdateResultControls.
    m_ahbClockBoxes = {m_tosido_lineEdit, m_todma_lineEdit, m_toahb5_lineEdit};
    m_toapb1peripheral_lineEdit = New_toperipheralControl("apb1 peripheral (MHz)", 1180, 372, 9);
    listFor(372, lists[0], &m_toapb1peripheral_List_Button, &m_toapb1periphera_list_group);
    m_toapb1tmr_lineEdit = New_toperipheralControl("apb1 tmr (MHz)", 1180, 456, 9);
    listFor(456, lists[1], &m_toapb1tmr_List_Button, &m_toapb1tmr_list_group);
    m_toadc_lineEdit = New_toperipheralControl(1180, 513, 9);
    m_toadc_Label = NewQLabelInScenePos("adc (MHz)", 1265, 516, 9, 0);
    m_toapb2peripheral_lineEdit = New_toperipheralControl("apb2 peripheral (MHz)", 1180, 602, 9);
    listFor(602, lists[2], &m_toapb2peripheral_List_Button, &m_toapb2periphera_list_group);
    m_toapb2tmr_lineEdit = New_toperipheralControl("apb2 tmr (MHz)", 1180, 687, 9);
    listFor(687, lists[3], &m_toapb2tmr_List_Button, &m_toapb2tmr_list_group);
}

void MultiplierPllPage::New_totmrmultiply()
{
    // Read-only 30 by 30 boxes that show a factor such as "/ 8" or "* 1" beside the systick and
    // timer boxes.
    const auto factorBox = [this](int y, int maxWidth) {
        QLineEdit* box = NewCustomLineEditInScenePos("", 1092, y, maxWidth);
        box->setReadOnly(true);
        box->setFixedSize(30, 30);
        box->setStyleSheet(PageStyle::FactorBox);
        return box;
    };
    m_tosystick_div = factorBox(142, 30);
    m_toapb1tmr_mul = factorBox(412, 60);
    m_toapb2tmr_mul = factorBox(650, 60);
}

void MultiplierPllPage::New_totadc()
{
    m_toadcdiv_Label = NewQLabelInScenePos("adcdiv", 1119, 498, 9, 0);
    m_toadcdiv_ComboBox = NewComboBoxInScenePos(1115, 514, 50, 3);
    AddItems(m_toadcdiv_ComboBox, ValueItems(" /", AdcDividers()));
    m_toadcswitch_ComboBox = NewComboBoxInScenePos(1075, 550, 68, 2);
    AddItems(m_toadcswitch_ComboBox, kSwitchItems);
}

// ---- Defaults and wiring -----------------------------------------------------

void MultiplierPllPage::InitAllControl()
{
    {
        // Defaults are set with input signals blocked. When this runs again from OpenFromFile,
        // after the slots are connected, setting each control starts no slot; the display and a
        // single calculation follow once every control holds its default.
        PageKit::InputSignalsBlocked blocked(this);
        SetSeriesDefaults();
        ShowSclkEntryState();
    }
    UI_Display();
    UpdateRTCParam();
    UpdateCalculateResult();
}

// Sets each control and the matching model value together, since signals are blocked and no slot
// copies one to the other. The crystal is kDefaultCrystal, the multiplier comes from the series
// design, every bus divider is /1, ADC is /2 and off, USB is /4 and off, and the clock output has
// no source and no pin. Series add their own defaults after calling this.
void MultiplierPllPage::SetSeriesDefaults()
{
    KV58ConfigCLK* model = m_KV58ClockConf;
    m_rtcsel_lick_RadioButton->setChecked(true);
    model->Set_RTCSEL(RTCSEL_LICK);
    m_tortc_ComboBox->setCurrentIndex(0);
    model->Set_ToRTC_Switch(false);
    m_lextbypass_ComboBox->setCurrentIndex(0);
    model->Set_Lext_Bypass_Value(false);
    model->Set_ConfigMode(PLLMODE_NORMAL);
    m_hextbypass_ComboBox->setCurrentIndex(0);
    model->Set_Hext_Bypass_Value(false);
    m_hext_lineEdit->setText(QString::number(kDefaultCrystal));
    model->Set_Hext_Input_Value(kDefaultCrystal);
    // HEXT_DIV has no control on this page; PLLInputSourceClockCheck uses it to correct a crystal
    // that gives too low a PLL input.
    model->Set_HEXT_DIV(2);
    m_pllhext_nodiv_RadioButton->setChecked(true);
    model->Set_PLLHEXTDIV(PLLHEXT_NODIV);
    m_pllrcs_hext_RadioButton->setChecked(true);
    model->Set_PLLRC(PLLRC_HEXT);
    // IndexOf falls back to the first item, multiplier 2, when the design's default is not in the
    // list.
    m_pllmult_ComboBox->setCurrentIndex(IndexOf(Multipliers(), m_design.defaultMultiplier));
    model->Set_PLL_MUL(m_design.defaultMultiplier);
    m_sclkselect_pll_RadioButton->setChecked(true);
    model->Set_SYSCLKSelect(SYSCLK_PLL);
    m_ahbdiv_ComboBox->setCurrentIndex(0);
    model->Set_AHBDIV(1);
    m_apb1div_ComboBox->setCurrentIndex(0);
    model->Set_APB1DIV(1);
    m_apb2div_ComboBox->setCurrentIndex(0);
    model->Set_APB2DIV(1);
    m_tosystick_div->setText("/ 8");
    m_toapb1tmr_mul->setText("* 1");
    model->Set_APB1TMR_MUL(1);
    m_toapb2tmr_mul->setText("* 1");
    model->Set_APB2TMR_MUL(1);
    m_toadcswitch_ComboBox->setCurrentIndex(0);
    model->Set_ToADC_Switch(false);
    m_toadcdiv_ComboBox->setCurrentIndex(0);
    model->Set_ToADCDIV(2);
    // indexOf finds 4.0 exactly, at index 6.
    m_usbdiv_ComboBox->setCurrentIndex(UsbDividers().indexOf(4.0));
    model->Set_USBDIV(4.0);
    model->Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    m_tousbswitch_ComboBox->setCurrentIndex(TO_USB_SWITCH_DISABLE);
    model->Set_TO_USB_Switch(TO_USB_SWITCH_DISABLE);
    model->Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
    m_clockout_noclk_RadioButton->setChecked(true);
    model->Set_CLKOUT(CLKOUT_NOCLK);
    model->Set_CLKOUT_Div(1);
    m_clockoutpin_ComboBox->setCurrentIndex(CLKOUTPIN_NONE);
    model->Set_CLKOUT_PinSelect(CLKOUTPIN_NONE);
}

// The RTC, PLL-source and HEXT-divider radios use clicked, which fires once for the button the
// user picks. The system-clock and clock-out radios use toggled, which fires for the button losing
// its check as well as the one gaining it, so those slots run twice per change.
void MultiplierPllPage::ControlsConnectSlots()
{
    using Page = MultiplierPllPage;
    for (QRadioButton* radio :
         {m_rtcsel_lick_RadioButton, m_rtcsel_lext_RadioButton, m_rtcsel_hext_RadioButton})
        connect(radio, &QRadioButton::clicked, this, &Page::rtcsel_RadioButton_checkSlot);
    connect(m_tortc_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::rtcswitch_ComboBox_currentIndexChanged);
    connect(m_lextbypass_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::lextbypass_ComboBox_currentIndexChanged);
    connect(m_hext_lineEdit, &QLineEdit::returnPressed, this, &Page::hext_LineEdit_returnPressed);
    connect(m_hext_lineEdit, &QLineEdit::textChanged, this, &Page::hext_LineEdit_textChanged);
    connect(m_hextbypass_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::hextbypass_ComboBox_currentIndexChanged);
    for (QRadioButton* radio : {m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton})
        connect(radio, &QRadioButton::clicked, this, &Page::pllhextdiv_RadioButton_checkSlot);
    connect(m_pllmult_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::pllmult_ComboBox_currentIndexChanged);
    for (QRadioButton* radio : {m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton})
        connect(radio, &QRadioButton::clicked, this, &Page::pllrcs_RadioButton_checkSlot);
    connect(m_sclkselect_hext_RadioButton, &QRadioButton::toggled, this,
            &Page::sclkselecthext_RadioButton_checkSlot);
    connect(m_sclkselect_pll_RadioButton, &QRadioButton::toggled, this,
            &Page::sclkselectpll_RadioButton_checkSlot);
    connect(m_sclkselect_hick_RadioButton, &QRadioButton::toggled, this,
            &Page::sclkselecthick_RadioButton_checkSlot);
    connect(m_ahbdiv_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::ahbdiv_ComboBox_currentIndexChanged);
    connect(m_apb1div_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::apb1div_ComboBox_currentIndexChanged);
    connect(m_apb2div_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::apb2div_ComboBox_currentIndexChanged);
    connect(m_toadcswitch_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::toadcswitch_ComboBox_currentIndexChanged);
    connect(m_toadcdiv_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::toadcdiv_ComboBox_currentIndexChanged);
    connect(m_usbdiv_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::usbdiv_ComboBox_currentIndexChanged);
    connect(m_tousbswitch_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::usbswitch_ComboBox_currentIndexChanged);
    // Connects every clock-out row the series built, so rows a series adds need no extra wiring.
    for (const ClockOutRow& row : m_clockOutput.Rows())
        connect(row.radio, &QRadioButton::toggled, this, &Page::clkout_RadioButton_checkSlot);
    connect(m_clockoutpin_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Page::clockoutPinSelectComboBox_currentIndexChanged);
    // Return applies a typed value; textChanged only restyles the entry to show whether its text
    // is applied.
    connect(m_sclk_lineEdit, &QLineEdit::returnPressed, this, &Page::sclk_LineEdit_returnPressed);
    connect(m_sclk_lineEdit, &QLineEdit::textChanged, this, &Page::sclk_LineEdit_textChanged);
    connect(m_toapb1peripheral_List_Button, &QPushButton::clicked, this,
            &Page::toapb1peripheral_List_Button_checkSlot);
    connect(m_toapb1tmr_List_Button, &QPushButton::clicked, this, &Page::toapb1tmr_List_Button_checkSlot);
    connect(m_toapb2peripheral_List_Button, &QPushButton::clicked, this,
            &Page::toapb2peripheral_List_Button_checkSlot);
    connect(m_toapb2tmr_List_Button, &QPushButton::clicked, this, &Page::toapb2tmr_List_Button_checkSlot);
}

// ---- Conditions -------------------------------------------------------------

bool MultiplierPllPage::RtcOn() const
{
    // Index 0 is disable, so any other index counts as on.
    return m_tortc_ComboBox->currentIndex() != 0;
}

bool MultiplierPllPage::UsbOn() const
{
    return m_tousbswitch_ComboBox->currentIndex() == TO_USB_SWITCH_ENABLE;
}

bool MultiplierPllPage::UsbFromPll() const
{
    // The PLL counts for USB only while USB is on and the series reports its USB clock as coming
    // from the PLL.
    return UsbOn() && UsbSourceIsPll();
}

bool MultiplierPllPage::AdcOn() const
{
    return m_toadcswitch_ComboBox->currentIndex() != 0;
}

bool MultiplierPllPage::ClockOutOn() const
{
    return m_clockoutpin_ComboBox->currentIndex() != 0;
}

bool MultiplierPllPage::ClockOutFromPllDivider() const
{
    // The clock output needs the PLL only when a pin is selected and PLL/2 or PLL/4 is the source.
    return ClockOutOn() &&
           (m_clockout_plldiv2_RadioButton->isChecked() || m_clockout_plldiv4_RadioButton->isChecked());
}

bool MultiplierPllPage::PllUsed() const
{
    // The PLL counts as used if it drives the system clock, the USB clock or the clock output;
    // otherwise its controls are greyed.
    return m_sclkselect_pll_RadioButton->isChecked() || UsbFromPll() || ClockOutFromPllDivider();
}

bool MultiplierPllPage::PllFromHext() const
{
    return m_pllrcs_hext_RadioButton->isChecked();
}

bool MultiplierPllPage::HextCheckedBeforeRecalculation() const
{
    // True when a recalculation reads the crystal: HEXT feeds the system clock, the clock output
    // with a pin set, or a PLL in use. An RTC fed from HEXT is left out; HextShown adds it for the
    // display only.
    return m_sclkselect_hext_RadioButton->isChecked() ||
           (ClockOutOn() && m_clockout_hext_RadioButton->isChecked()) || (PllUsed() && PllFromHext());
}

bool MultiplierPllPage::HextShown() const
{
    return HextCheckedBeforeRecalculation() ||
           (m_tortc_ComboBox->currentIndex() == 1 && m_rtcsel_hext_RadioButton->isChecked());
}

bool MultiplierPllPage::UsbSwitchOnSearchesPll() const
{
    // On this base page, switching USB on searches the PLL only when the system clock is not taken
    // from it, since a PLL driving the system clock is set by the search for that clock.
    return !m_sclkselect_pll_RadioButton->isChecked();
}

bool MultiplierPllPage::ClockOutShowsRtcClocks() const
{
    // True for series whose clock output lists LEXT; the RTC slots then redraw the results, since
    // the RTC choice changes what the LEXT row shows.
    return m_clockOutput.HasSource(CLKOUT_LEXT);
}

double MultiplierPllPage::ClockOutDivider() const
{
    // The base defaults set this to 1, so both clock-out texts match unless a series offers a
    // divider.
    return m_KV58ClockConf->Get_CLKOUT_Div();
}

// ---- Display of the paths in use ----------------------------------------------

void MultiplierPllPage::UI_Display()
{
    // Refreshes every enabled state from the current choices, and the order matters where two
    // steps touch the same row. clkout_UI_Display enables every clock-out row and then narrows the
    // USB and ADC rows. usb_UI_Display runs after it, so the USB row ends enabled only when both
    // USB and a clock-out pin are on.
    lext_UI_Display();
    rtc_UI_Display();
    adc_UI_Display();
    // Besides enabling, Show_hext restyles the crystal entry or puts the model's crystal back into
    // it.
    hext_UI_Display();
    hick_UI_Display();
    pll_UI_Display();
    hicktosclk_UI_Display();
    clkout_UI_Display();
    usb_UI_Display();
}

void MultiplierPllPage::lext_UI_Display()
{
    Show_lext(RtcOn() && m_rtcsel_lext_RadioButton->isChecked());
}

void MultiplierPllPage::rtc_UI_Display()
{
    Show_rtc(RtcOn());
}

void MultiplierPllPage::adc_UI_Display()
{
    Show_adc(AdcOn());
    Show_clkoutfromadc(AdcOn() && ClockOutOn());
}

void MultiplierPllPage::hext_UI_Display()
{
    Show_hext(HextShown());
}

void MultiplierPllPage::hick_UI_Display()
{
    // HICK stays enabled on this page whatever is chosen.
    Show_hick(true);
}

void MultiplierPllPage::pll_UI_Display()
{
    const bool used = PllUsed();
    Show_pllrcs(used);
    Show_pll_mult(used);
    // The HEXT divider matters only when the PLL is used and fed from HEXT.
    Show_pllhextdiv(used && PllFromHext());
}

void MultiplierPllPage::clkout_UI_Display()
{
    if (!ClockOutOn()) {
        Show_clkout(false);
        return;
    }
    Show_clkout(true);
    Show_clkoutfromusb(UsbOn());
    // Index 1 of the ADC switch is enable, so this matches AdcOn.
    Show_clkoutfromadc(m_toadcswitch_ComboBox->currentIndex() == 1);
}

void MultiplierPllPage::usb_UI_Display()
{
    // With USB off, the USB divider, the series' HICK-to-USB choice and the USB clock-out row are
    // greyed and the USB clock label is hidden.
    if (!UsbOn()) {
        Show_usbdiv(false);
        Show_hicktousb(false);
        Show_clkoutfromusb(false);
        m_usbclock_Label->hide();
        return;
    }
    Show_hicktousb(true);
    Show_clkoutfromusb(ClockOutOn());
    m_usbclock_Label->show();
    // The USB divider applies only to a PLL-fed USB clock; with another source it is greyed while
    // USB stays on.
    Show_usbdiv(UsbSourceIsPll());
}

void MultiplierPllPage::Show_lext(bool on)
{
    PageKit::SetEnabled({m_lext_Label1, m_lext_lineEdit, m_lextbypass_Label, m_lext_In}, on);
    m_lextbypass_ComboBox->setEnabledStatus(on);
    // The OUT pin is enabled only while the oscillator is on and bypass is off, index 0.
    m_lext_Out->setEnabled(on && m_lextbypass_ComboBox->currentIndex() == 0);
    m_lext_lineEdit->setStyleSheet(on ? PageStyle::FrameOn : PageStyle::LextFrameOff);
    m_lext_In->setStyleSheet(on ? PageStyle::PinBlue : PageStyle::PinGray);
    m_lext_Out->setStyleSheet(m_lext_Out->isEnabled() ? PageStyle::PinBlue : PageStyle::PinGray);
}

void MultiplierPllPage::Show_rtc(bool on)
{
    Show_rtcsel(on);
    PageKit::SetEnabled({m_tortc_Label, m_tortc_lineEdit}, on);
    SetLineEditColor(m_tortc_lineEdit, on ? Qt::darkGreen : Qt::gray);
}

void MultiplierPllPage::Show_rtcsel(bool on)
{
    PageKit::SetEnabled(
        {m_rtcsel_Label, m_rtcsel_lick_RadioButton, m_rtcsel_lext_RadioButton, m_rtcsel_hext_RadioButton},
        on);
    PageKit::SetRadiosStyle({m_rtcsel_lick_RadioButton, m_rtcsel_lext_RadioButton, m_rtcsel_hext_RadioButton},
                            on);
}

void MultiplierPllPage::Show_adc(bool on)
{
    PageKit::SetEnabled({m_toadcdiv_Label, m_toadc_Label, m_toadc_lineEdit}, on);
    m_toadcdiv_ComboBox->setEnabledStatus(on);
    SetLineEditColor(m_toadc_lineEdit, on ? Qt::darkGreen : Qt::gray);
}

void MultiplierPllPage::Show_hext(bool on)
{
    Set_Hext_Enable_Falg(on);
    PageKit::SetEnabled({m_hext_Label1, m_hext_lineEdit, m_hextbypass_Label, m_hext_In}, on);
    m_hextbypass_ComboBox->setEnabledStatus(on);
    m_hext_Out->setEnabled(on && m_hextbypass_ComboBox->currentIndex() == 0);
    // Applied is set first; hext_LineEdit_textChanged then switches to Pending if the text differs
    // from the model's crystal.
    if (on) {
        m_hext_lineEdit->setStyleSheet(PageStyle::Applied);
        hext_LineEdit_textChanged(m_hext_lineEdit->text());
    } else {
        // A greyed entry can't be edited: it shows the crystal the design holds, not a text left unapplied.
        const double crystal = m_KV58ClockConf->Get_Hext_Input_Value();
        if (!PageKit::ShowsValue(m_hext_lineEdit->text(), crystal, 5))
            m_hext_lineEdit->setText(QString::number(crystal));
        // setText above emits textChanged, whose restyle is overwritten by the CrystalOff style
        // set here.
        m_hext_lineEdit->setStyleSheet(PageStyle::CrystalOff);
    }
    m_hext_In->setStyleSheet(on ? PageStyle::PinBlue : PageStyle::PinGray);
    m_hext_Out->setStyleSheet(m_hext_Out->isEnabled() ? PageStyle::PinBlue : PageStyle::PinGray);
}

void MultiplierPllPage::Show_pllhextdiv(bool on)
{
    PageKit::SetEnabled({m_pllhextdiv_Label, m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton}, on);
    PageKit::SetRadiosStyle({m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton}, on);
}

void MultiplierPllPage::Show_pllrcs(bool on)
{
    PageKit::SetEnabled({m_pllrc_Label, m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton}, on);
    PageKit::SetRadiosStyle({m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton}, on);
}

void MultiplierPllPage::Show_pll_mult(bool on)
{
    PageKit::SetEnabled({m_pllmult_Label, m_pllclk_Label}, on);
    m_pllmult_ComboBox->setEnabledStatus(on);
}

void MultiplierPllPage::Show_usbdiv(bool on)
{
    m_usbdiv_Label->setEnabled(on);
    m_usbdiv_ComboBox->setEnabledStatus(on);
}

void MultiplierPllPage::Show_hick(bool on)
{
    PageKit::SetEnabled({m_hick_Label, m_hick_lineEdit}, on);
    m_hick_lineEdit->setStyleSheet(on ? PageStyle::FrameOn : PageStyle::HickFrameOff);
}

void MultiplierPllPage::Show_clkout(bool on)
{
    // Enables or greys every row including no clk; Show_clkoutfromusb and Show_clkoutfromadc
    // narrow single rows afterwards.
    for (const ClockOutRow& row : m_clockOutput.Rows()) {
        row.radio->setEnabled(on);
        row.radio->setStyleSheet(on ? PageStyle::RadioOn : PageStyle::RadioOff);
        row.name->setEnabled(on);
        if (row.value)
            row.value->setEnabled(on);
    }
    PageKit::SetEnabled({m_clockout_Value_QLabel, m_clockout_QLabel}, on);
}

void MultiplierPllPage::Show_clkoutfromusb(bool on)
{
    PageKit::SetEnabled({m_clockout_usb_QLabel1, m_clockout_usb_RadioButton, m_clockout_usb_QLabel}, on);
    PageKit::SetRadiosStyle({m_clockout_usb_RadioButton}, on);
    // Falls back to no clk only when USB itself is off, not when the row is greyed merely because
    // no pin is chosen. Unless signals are blocked, setChecked emits toggled and the clock-out
    // slot runs for the new row.
    if (!on && m_clockout_usb_RadioButton->isChecked() && !UsbOn())
        m_clockout_noclk_RadioButton->setChecked(true);
}

void MultiplierPllPage::Show_clkoutfromadc(bool on)
{
    PageKit::SetEnabled({m_clockout_adcclk_QLabel1, m_clockout_adcclk_RadioButton, m_clockout_adcclk_QLabel},
                        on);
    PageKit::SetRadiosStyle({m_clockout_adcclk_RadioButton}, on);
    // The same fallback for the ADC row, only when the ADC switch is not at index 1, enable.
    if (!on && m_clockout_adcclk_RadioButton->isChecked() && m_toadcswitch_ComboBox->currentIndex() != 1)
        m_clockout_noclk_RadioButton->setChecked(true);
}

void MultiplierPllPage::ShowSclkEntryState()
{
    // The wanted system clock can be typed only when the PLL drives it, because only then does a
    // search find PLL settings for it; otherwise the entry is greyed and white.
    const bool fromPll = m_sclkselect_pll_RadioButton->isChecked();
    m_sclk_lineEdit->setEnabled(fromPll);
    m_sclk_lineEdit->setStyleSheet(fromPll ? PageStyle::Applied : PageStyle::White);
}

// ---- Checks and recalculation ---------------------------------------------------

bool MultiplierPllPage::CrystalInRange(double typed)
{
    // An inclusive range check; the same limits go to FrequencyEntry in the design settings.
    return typed >= HEXT_INPUT_MIN_VALUE && typed <= HEXT_INPUT_MAX_VALUE;
}

bool MultiplierPllPage::WantedClockInRange(double typed) const
{
    // The lower bound is common to all series; the upper bound is the series maximum from the
    // design.
    return typed >= SYSCLK_INPUT_MIN_VALUE && typed <= m_design.sysclkMax;
}

// On failure value is 0 and an error is shown; on success value holds the typed crystal, which is
// not yet written to the model.
bool MultiplierPllPage::Hext_Value_Valid(double& value)
{
    value = 0.0;
    const double typed = PageKit::EntryNumber(m_hext_lineEdit->text());
    if (!CrystalInRange(typed)) {
        ShowError(PageText("hext input error!"));
        return false;
    }
    value = typed;
    return true;
}

// The same check for the wanted system clock against the series range.
bool MultiplierPllPage::Result_SYSCLK_Valid(double& value)
{
    value = 0.0;
    const double typed = PageKit::EntryNumber(m_sclk_lineEdit->text());
    if (!WantedClockInRange(typed)) {
        ShowError(PageText("sclk input error!"));
        return false;
    }
    value = typed;
    return true;
}

// Writes the crystal into the model only when it is in range; an out-of-range text leaves the
// model's crystal as it was.
bool MultiplierPllPage::TakeCrystalEntry()
{
    double crystal = 0.0;
    if (!Hext_Value_Valid(crystal))
        return false;
    m_KV58ClockConf->Set_Hext_Input_Value(crystal);
    return true;
}

// Skips the crystal when no recalculated clock reads it, so a bad text in an unused entry does not
// stop the calculation. After the crystal is taken, the entry is restyled as applied.
bool MultiplierPllPage::TextBox_Input_Valid_Check()
{
    if (!HextCheckedBeforeRecalculation())
        return true;
    if (!TakeCrystalEntry())
        return false;
    hext_LineEdit_textChanged(m_hext_lineEdit->text());
    return true;
}

bool MultiplierPllPage::CrystalPreCheck()
{
    // Only a PLL set to HEXT needs the crystal, even while the PLL is not used; with HICK as its
    // source this passes without reading the entry.
    return !m_pllrcs_hext_RadioButton->isChecked() || TakeCrystalEntry();
}

// Runs only when the model reports the PLL enabled and fed from HEXT. A PLL input below
// PLL_SOURCE_MIN_VALUE raises the crystal to that minimum times HEXT_DIV, so dividing it again
// gives the minimum; with HEXT_DIV 2 the crystal becomes twice the minimum. Above
// PLL_SOURCE_MAX_VALUE the crystal is set to that maximum.
bool MultiplierPllPage::PLLInputSourceClockCheck()
{
    if (!m_KV58ClockConf->pll_isEnable() || !m_pllrcs_hext_RadioButton->isChecked())
        return true;
    const double input = m_KV58ClockConf->GetPllInPutValue();
    double corrected = 0.0;
    if (PageKit::BelowLimit(input, PLL_SOURCE_MIN_VALUE))
        corrected = PLL_SOURCE_MIN_VALUE * m_KV58ClockConf->Get_HEXT_DIV();
    else if (PageKit::AboveLimit(input, PLL_SOURCE_MAX_VALUE))
        corrected = PLL_SOURCE_MAX_VALUE;
    else
        return true;
    ShowError(PageText("pll input clock source range 2-16MHz!"));
    m_KV58ClockConf->Set_Hext_Input_Value(corrected);
    m_hext_lineEdit->setText(Frequency(corrected));
    // Applies the corrected crystal, which recalculates and redraws the results in a nested pass.
    // Returning false tells the running UpdateResultControls to stop, since that pass has already
    // drawn them.
    hext_LineEdit_returnPressed();
    return false;
}

// Returns false only when a crystal in use is out of range; then nothing is recalculated and the
// results stay as they were.
bool MultiplierPllPage::UpdateCalculateResult()
{
    if (!TextBox_Input_Valid_Check())
        return false;
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
    return true;
}

// Chooses the target to search from: the wanted system clock when the PLL drives it, else the USB
// clock when USB comes from the PLL. With neither, only the forward calculation runs.
void MultiplierPllPage::UpdateParam_From_ResultCLK()
{
    if (m_sclkselect_pll_RadioButton->isChecked())
        m_KV58ClockConf->CalculateParam_From_SYSCLK();
    else if (UsbFromPll())
        m_KV58ClockConf->CalculateParam_From_USBCLK();
    // Every clock follows from the settings found, as the device will run them.
    m_KV58ClockConf->CalculateCLK();
    Update_Normal_Controls();
    UpdateResultControls();
}

// Leaves the result controls to the caller; ReSolveForUsbClock and ApplyHextEntry redraw them
// afterwards.
void MultiplierPllPage::SearchForUsbClock()
{
    m_KV58ClockConf->CalculateParam_From_USBCLK();
    m_KV58ClockConf->CalculateCLK();
    Update_Normal_Controls();
}

void MultiplierPllPage::ReSolveForUsbClock()
{
    if (!CrystalPreCheck())
        return;
    SearchForUsbClock();
    UpdateResultControls();
}

// Called after the PLL source or HEXT divider changes: the typed system clock stays the target and
// the multiplier is searched again for the new input.
void MultiplierPllPage::ReSolveAfterPllInputChange()
{
    if (!CrystalPreCheck())
        return;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted)) {
        // No search, but the new input counts: the frequencies follow it with the multiplier kept.
        UpdateCalculateResult();
        return;
    }
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    UpdateParam_From_ResultCLK();
}

void MultiplierPllPage::Update_Normal_Controls()
{
    // IndexOf picks multiplier 2 when the model's multiplier is outside the list. A changed index
    // emits currentIndexChanged, so pllmult_ComboBox_currentIndexChanged writes the same
    // multiplier back and recalculates once more.
    m_pllmult_ComboBox->setCurrentIndex(IndexOf(Multipliers(), m_KV58ClockConf->Get_PLL_MUL()));
}

// Sets the RTC box in kHz: 0 when RTC is off, 40 for LICK, 32.768 for LEXT, and for HEXT the typed
// crystal divided by 128, or 0 with an error shown when the crystal text is out of range.
void MultiplierPllPage::UpdateRTCParam()
{
    if (!RtcOn()) {
        m_tortc_lineEdit->setText("0");
    } else if (m_rtcsel_lick_RadioButton->isChecked()) {
        m_tortc_lineEdit->setText("40");
    } else if (m_rtcsel_lext_RadioButton->isChecked()) {
        m_tortc_lineEdit->setText("32.768");
    } else {
        double crystal = 0.0;
        m_tortc_lineEdit->setText(Hext_Value_Valid(crystal) ? Frequency(crystal * 1000.0 / kRtcCrystalDivider)
                                                            : QString("0"));
    }
}

void MultiplierPllPage::ShowRtcClock()
{
    // Unlike UpdateRTCParam, this reads the crystal already in the model and touches the box only
    // for an RTC fed from HEXT, so it shows no error.
    if (RtcOn() && m_rtcsel_hext_RadioButton->isChecked())
        m_tortc_lineEdit->setText(
            Frequency(m_KV58ClockConf->Get_Hext_Input_Value() * 1000.0 / kRtcCrystalDivider));
}

// Returns false with the model unchanged when the crystal is out of range. When USB, not the
// system clock, ties the PLL, the USB search runs first so the forward calculation uses the new
// multiplier.
bool MultiplierPllPage::ApplyHextEntry()
{
    if (!TakeCrystalEntry())
        return false;
    if (!m_sclkselect_pll_RadioButton->isChecked() && UsbFromPll())
        SearchForUsbClock();
    UpdateCalculateResult();
    UpdateRTCParam();
    m_hext_lineEdit->setStyleSheet(PageStyle::Applied);
    return true;
}

// Returns false without a search when the PLL does not drive the system clock, the typed value is
// out of range, or a HEXT-fed PLL has a bad crystal; only in the last case has the model already
// taken the new target.
bool MultiplierPllPage::ApplyWantedSystemClock()
{
    if (!m_sclkselect_pll_RadioButton->isChecked())
        return false;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted))
        return false;
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    if (!CrystalPreCheck())
        return false;
    m_KV58ClockConf->CalculateParam_From_SYSCLK();
    m_KV58ClockConf->CalculateCLK();
    Update_Normal_Controls();
    m_sclk_lineEdit->setStyleSheet(PageStyle::AppliedRound);
    UpdateResultControls();
    return true;
}

bool MultiplierPllPage::ApplyPendingEntries()
{
    // The wanted system clock first: its search takes a typed crystal along.
    const KV58ConfigCLK* model = m_KV58ClockConf;
    // Each entry is applied only if it is enabled and its text does not show the model's value; a
    // failed apply stops the save or code generation before the limit checks.
    if (m_sclk_lineEdit->isEnabled() &&
        !PageKit::ShowsValue(m_sclk_lineEdit->text(), model->Get_SYSCLKValue(), 3) &&
        !ApplyWantedSystemClock())
        return false;
    if (m_hext_lineEdit->isEnabled() &&
        !PageKit::ShowsValue(m_hext_lineEdit->text(), model->Get_Hext_Input_Value(), 5) && !ApplyHextEntry())
        return false;
    // A final forward calculation, which also checks a crystal in use even when its text matched.
    return UpdateCalculateResult();
}

// Hard limits stop the action and warnings ask whether to go on. The buses are limited to half the
// series maximum by integer division, so a maximum of 225 would give 112.
bool MultiplierPllPage::PassPageLimitChecks()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const int busMax = m_design.sysclkMax / 2;
    QVector<HardLimit> limits = {
        {QT_TR_NOOP("Can not support sclk greater than"), model->Get_SYSCLKValue(), m_design.sysclkMax},
        {QT_TR_NOOP("Can not support apb1clk greater than"), model->Get_APB1CLKValue(), busMax},
        {QT_TR_NOOP("Can not support apb2clk greater than"), model->Get_APB2CLKValue(), busMax},
    };
    // The PLL clock is checked only while its label is enabled, that is while the PLL is used.
    if (m_pllclk_Label->isEnabled())
        limits.append({QT_TR_NOOP("Can not support pll clock greater than"), model->Get_PLLCLKValue(),
                       m_design.sysclkMax});
    // The USB warning applies only while the model has USB switched on and its clock misses
    // USB_OUTPUT_CLK_VALUE; the ADC warning only while ADC is on and above the 28 MHz limit. The
    // ADC text comes from the series design.
    const QVector<LimitWarning> warnings = {
        {model->Get_TO_USB_Switch() == TO_USB_SWITCH_ENABLE &&
             !PageKit::AtTarget(model->Get_USBCLKValue(), USB_OUTPUT_CLK_VALUE),
         QT_TR_NOOP(
             "USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether "
             "to continue?")},
        {model->Get_ToADC_Switch() &&
             PageKit::AboveLimit(model->Get_ADCCLK_Value(), ADC_OUTPUT_MAX_VALUE_28M),
         m_design.adcWarning},
    };
    return PassLimitChecks(limits, warnings);
}

// ---- Result display ---------------------------------------------------------------

void MultiplierPllPage::UpdateResultControls()
{
    // A corrected crystal redraws everything through its own pass, so this pass stops.
    if (!PLLInputSourceClockCheck())
        return;
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const int sysclkMax = m_design.sysclkMax;
    const int busMax = sysclkMax / 2;
    PageKit::ShowResult(this, m_sclk_lineEdit, model->Get_SYSCLKValue(), sysclkMax);
    // The I2S box shows the system clock, not the AHB clock.
    PageKit::ShowResult(this, m_toi2s_lineEdit, model->Get_SYSCLKValue(), sysclkMax);
    const double ahb = model->Get_AHBCLKValue();
    SetLineEditColor(m_tosystick_lineEdit, PageKit::LimitColour(ahb, sysclkMax));
    // Systick shows AHB / 8, matching the "/ 8" factor box: an AHB clock of 96 MHz gives 12. Its
    // colour is judged on the undivided AHB clock.
    m_tosystick_lineEdit->setText(Frequency(ahb / 8));
    for (QLineEdit* box : m_ahbClockBoxes)
        PageKit::ShowResult(this, box, ahb, sysclkMax);
    PageKit::ShowResult(this, m_toapb1peripheral_lineEdit, model->Get_APB1CLKValue(), busMax);
    PageKit::ShowResult(this, m_toapb1tmr_lineEdit, model->Get_APB1TMRCLK_Value(), sysclkMax);
    PageKit::ShowResult(this, m_toapb2peripheral_lineEdit, model->Get_APB2CLKValue(), busMax);
    PageKit::ShowResult(this, m_toapb2tmr_lineEdit, model->Get_APB2TMRCLK_Value(), sysclkMax);
    const double adc = model->Get_ADCCLK_Value();
    // A disabled ADC is greyed while still showing the model's ADC clock.
    SetLineEditColor(m_toadc_lineEdit,
                     AdcOn() ? PageKit::LimitColour(adc, ADC_OUTPUT_MAX_VALUE_28M) : Qt::gray);
    m_toadc_lineEdit->setText(Frequency(adc));
    UpdateAPBControls();
    const double usb = model->Get_USBCLKValue();
    SetLabelColor(m_usbclock_Label, PageKit::AtTarget(usb, USB_OUTPUT_CLK_VALUE) ? Qt::darkGreen : Qt::red);
    m_usbclock_Label->setText(Frequency(usb) + " MHz");
    // Puts the model's USB divider back into the combo, index 0 for an unlisted value; a changed
    // index runs usbdiv_ComboBox_currentIndexChanged.
    m_usbdiv_ComboBox->setCurrentIndex(qMax(0, UsbDividers().indexOf(model->Get_USBDIV())));
    if (m_pllclk_Label->isEnabled()) {
        m_pllclk_Label->setText(Frequency(model->Get_PLLCLKValue()) + "MHz");
        SetLabelColor(m_pllclk_Label, PageKit::LimitColour(model->Get_PLLCLKValue(), sysclkMax));
    } else {
        m_pllclk_Label->clear();
    }
    ShowRtcClock();
    Update_CLKOUT_Result();
}

void MultiplierPllPage::UpdateAPBControls()
{
    // The APB combos follow the model, index 0 for an unlisted divider; the timer factor boxes
    // show the model's multipliers.
    m_apb1div_ComboBox->setCurrentIndex(IndexOf(ApbDividers(), m_KV58ClockConf->Get_APB1DIV()));
    m_apb2div_ComboBox->setCurrentIndex(IndexOf(ApbDividers(), m_KV58ClockConf->Get_APB2DIV()));
    m_toapb1tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB1TMR_MUL()));
    m_toapb2tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB2TMR_MUL()));
}

void MultiplierPllPage::Update_CLKOUT_Result()
{
    // m_clockOutput asks ClockOutValue for each source, so series overrides decide the texts.
    m_clockOutput.Show(ClockOutOn(), [this](int source) { return ClockOutValue(source); });
}

void MultiplierPllPage::CLKOUT_Result_Controls_Visible(bool on)
{
    m_clockOutput.SetValuesVisible(on);
}

// Returns an empty text for no clk and for any source this base does not handle, such as LICK and
// LEXT, which series handle in their override.
ClockOutText MultiplierPllPage::ClockOutValue(int source) const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    double frequency = 0.0;
    switch (source) {
    case CLKOUT_HICK:
        frequency = kHickToClockOut;
        break;
    case CLKOUT_HEXT:
        frequency = model->Get_Hext_Input_Value();
        break;
    case CLKOUT_SCLK:
        frequency = model->Get_SYSCLKValue();
        break;
    case CLKOUT_USB:
        frequency = model->Get_USBCLKValue();
        break;
    case CLKOUT_ADCCLK:
        frequency = model->Get_ADCCLK_Value();
        break;
    case CLKOUT_PLLDIV2:
        // PLL/2 and PLL/4 are the model's PLL clock halved or quartered, before the clock-out
        // divider.
        frequency = model->Get_PLLCLKValue() / 2;
        break;
    case CLKOUT_PLLDIV4:
        frequency = model->Get_PLLCLKValue() / 4;
        break;
    default:
        return {};
    }
    return ClockOutFrequency(frequency, "MHz");
}

// Gives two texts, the source frequency and the same divided by ClockOutDivider: 48 MHz with
// divider 4 gives "(48 MHz)" and "(12 MHz)", with the numbers as Frequency formats them.
ClockOutText MultiplierPllPage::ClockOutFrequency(double frequency, const char* unit) const
{
    const QString suffix = QString(" ") + unit + ")";
    return {"(" + Frequency(frequency) + suffix, "(" + Frequency(frequency / ClockOutDivider()) + suffix};
}

// ---- Slots -------------------------------------------------------------------------

void MultiplierPllPage::rtcsel_RadioButton_checkSlot(bool)
{
    // The display is refreshed first, from the radio just clicked. Choosing HEXT applies the
    // crystal entry at once so the RTC box and the results use it.
    UI_Display();
    if (m_rtcsel_lick_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_RTCSEL(RTCSEL_LICK);
    } else if (m_rtcsel_lext_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_RTCSEL(RTCSEL_LEXT);
    } else {
        m_KV58ClockConf->Set_RTCSEL(RTCSEL_HEXT);
        hext_LineEdit_returnPressed();
    }
    UpdateRTCParam();
    // Results are redrawn only when the clock output lists LEXT, whose shown value depends on the
    // RTC choice.
    if (ClockOutShowsRtcClocks())
        UpdateResultControls();
}

void MultiplierPllPage::rtcswitch_ComboBox_currentIndexChanged(int index)
{
    UI_Display();
    m_KV58ClockConf->Set_ToRTC_Switch(index != 0);
    // Switching RTC on with HEXT already selected applies the crystal, as choosing HEXT does.
    if (index != 0 && m_rtcsel_hext_RadioButton->isChecked())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    if (ClockOutShowsRtcClocks())
        UpdateResultControls();
}

void MultiplierPllPage::lextbypass_ComboBox_currentIndexChanged(int index)
{
    // A bypass changes only the OUT pin mark and the model's flag; no clock is recalculated.
    m_lext_Out->setStyleSheet(index != 0 ? PageStyle::PinGray : PageStyle::PinBlue);
    m_lext_Out->setEnabled(index == 0);
    m_KV58ClockConf->Set_Lext_Bypass_Value(index != 0);
}

void MultiplierPllPage::hextbypass_ComboBox_currentIndexChanged(int index)
{
    m_hext_Out->setStyleSheet(index != 0 ? PageStyle::PinGray : PageStyle::PinBlue);
    m_hext_Out->setEnabled(index == 0);
    m_KV58ClockConf->Set_Hext_Bypass_Value(index != 0);
}

void MultiplierPllPage::hext_LineEdit_returnPressed()
{
    ApplyHextEntry();
}

void MultiplierPllPage::hext_LineEdit_textChanged(const QString& text)
{
    // Runs on every text change, also on setText from code: the entry is styled Pending while its
    // text differs from the model's crystal and drawn red while the number is out of range.
    const double typed = PageKit::EntryNumber(text);
    const bool applied = PageKit::ShowsValue(text, m_KV58ClockConf->Get_Hext_Input_Value(), 5);
    m_hext_lineEdit->setStyleSheet(applied ? PageStyle::Applied : PageStyle::Pending);
    SetLineEditColor(m_hext_lineEdit, CrystalInRange(typed) ? Qt::black : Qt::red);
}

void MultiplierPllPage::sclk_LineEdit_returnPressed()
{
    ApplyWantedSystemClock();
}

void MultiplierPllPage::sclk_LineEdit_textChanged(const QString& text)
{
    // The same idea for the wanted system clock: a greyed entry that matches the model turns
    // white, and a red text marks a value outside the series range.
    const double typed = PageKit::EntryNumber(text);
    if (PageKit::ShowsValue(text, m_KV58ClockConf->Get_SYSCLKValue(), 3))
        m_sclk_lineEdit->setStyleSheet(m_sclk_lineEdit->isEnabled() ? PageStyle::Applied : PageStyle::White);
    else
        m_sclk_lineEdit->setStyleSheet(PageStyle::Pending);
    SetLineEditColor(m_sclk_lineEdit, WantedClockInRange(typed) ? Qt::darkGreen : Qt::red);
}

void MultiplierPllPage::pllhextdiv_RadioButton_checkSlot(bool)
{
    // Writes the new HEXT divider, then searches the multiplier again for the kept system-clock
    // target.
    UI_Display();
    m_KV58ClockConf->Set_PLLHEXTDIV(m_pllhext_nodiv_RadioButton->isChecked() ? PLLHEXT_NODIV : PLLHEXT_DIV);
    ReSolveAfterPllInputChange();
}

void MultiplierPllPage::pllrcs_RadioButton_checkSlot(bool)
{
    UI_Display();
    m_KV58ClockConf->Set_PLLRC(PllFromHext() ? PLLRC_HEXT : PLLRC_HICK);
    ReSolveAfterPllInputChange();
}

void MultiplierPllPage::pllmult_ComboBox_currentIndexChanged(int)
{
    // The model takes the multiplier shown even when a bad crystal entry stops the recalculation.
    m_KV58ClockConf->Set_PLL_MUL(ValueAt(Multipliers(), m_pllmult_ComboBox->currentIndex()));
    if (!CrystalPreCheck())
        return;
    UpdateCalculateResult();
}

// Connected to toggled, so it also runs for the radio losing its check, and then only
// UpdateParam_From_ResultCLK runs. For a newly checked HICK it sets the model, greys the entry and
// calculates before the search.
void MultiplierPllPage::sclkselecthick_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_hick_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HICK);
        ShowSclkEntryState();
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void MultiplierPllPage::sclkselecthext_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_hext_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HEXT);
        ShowSclkEntryState();
        // With HEXT selected, a crystal out of range returns here, so the search and the results
        // wait for a valid crystal.
        if (!TakeCrystalEntry())
            return;
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void MultiplierPllPage::sclkselectpll_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_pll_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_PLL);
        ShowSclkEntryState();
        // A HEXT-fed PLL with a bad crystal returns here before the search for the system clock.
        if (!CrystalPreCheck())
            return;
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void MultiplierPllPage::ahbdiv_ComboBox_currentIndexChanged(int)
{
    // ValueAt turns the combo index into a divider from BusDividers, so index 2 gives /4.
    m_KV58ClockConf->Set_AHBDIV(ValueAt(BusDividers(), m_ahbdiv_ComboBox->currentIndex()));
    UpdateCalculateResult();
}

void MultiplierPllPage::apb1div_ComboBox_currentIndexChanged(int)
{
    // The timer multiplier the model derives from this divider is shown by UpdateAPBControls.
    m_KV58ClockConf->Set_APB1DIV(ValueAt(ApbDividers(), m_apb1div_ComboBox->currentIndex()));
    UpdateCalculateResult();
}

void MultiplierPllPage::apb2div_ComboBox_currentIndexChanged(int)
{
    m_KV58ClockConf->Set_APB2DIV(ValueAt(ApbDividers(), m_apb2div_ComboBox->currentIndex()));
    UpdateCalculateResult();
}

void MultiplierPllPage::toadcswitch_ComboBox_currentIndexChanged(int index)
{
    m_KV58ClockConf->Set_ToADC_Switch(index != 0);
    // Only the ADC part of the display is refreshed, which also covers the ADC clock-out row.
    adc_UI_Display();
    UpdateCalculateResult();
}

void MultiplierPllPage::toadcdiv_ComboBox_currentIndexChanged(int index)
{
    // The index from the signal maps into AdcDividers, so index 2 gives /6.
    m_KV58ClockConf->Set_ToADCDIV(ValueAt(AdcDividers(), index));
    UpdateCalculateResult();
}

void MultiplierPllPage::usbdiv_ComboBox_currentIndexChanged(int)
{
    m_KV58ClockConf->Set_USBDIV(ValueAt(UsbDividers(), m_usbdiv_ComboBox->currentIndex()));
    // When a PLL-fed USB clock sets the multiplier, a new divider means a new search for the USB
    // clock; otherwise the clocks are only recalculated.
    if (!m_sclkselect_pll_RadioButton->isChecked() && UsbFromPll())
        ReSolveForUsbClock();
    else
        UpdateCalculateResult();
}

void MultiplierPllPage::usbswitch_ComboBox_currentIndexChanged(int index)
{
    // The combo index is written as the model's switch value, matching the item order. Switching
    // off lets a PLL-fed system clock choose the multiplier again; switching on searches for the
    // USB clock when UsbSwitchOnSearchesPll says so, else only recalculates.
    m_KV58ClockConf->Set_TO_USB_Switch(index);
    UI_Display();
    if (index != TO_USB_SWITCH_ENABLE)
        UpdateParam_From_ResultCLK();
    else if (UsbSwitchOnSearchesPll())
        ReSolveForUsbClock();
    else
        UpdateCalculateResult();
}

void MultiplierPllPage::clkout_RadioButton_checkSlot(bool checked)
{
    // Runs for the row losing its check and for the one gaining it; both refresh the display, but
    // only the newly checked row sets the model's source.
    UI_Display();
    if (!checked)
        return;
    m_KV58ClockConf->Set_CLKOUT(m_clockOutput.CheckedSource());
    UpdateCalculateResult();
}

void MultiplierPllPage::clockoutPinSelectComboBox_currentIndexChanged(int)
{
    UI_Display();
    // The pin index is written as the model's pin value, 0 meaning none.
    m_KV58ClockConf->Set_CLKOUT_PinSelect(m_clockoutpin_ComboBox->currentIndex());
    UpdateCalculateResult();
}

void MultiplierPllPage::toapb1peripheral_List_Button_checkSlot()
{
    // Each list button shows or hides its own list through the pairs recorded in New_toperipheral.
    m_peripheralLists.Toggle(m_toapb1peripheral_List_Button);
}

void MultiplierPllPage::toapb1tmr_List_Button_checkSlot()
{
    m_peripheralLists.Toggle(m_toapb1tmr_List_Button);
}

void MultiplierPllPage::toapb2peripheral_List_Button_checkSlot()
{
    m_peripheralLists.Toggle(m_toapb2peripheral_List_Button);
}

void MultiplierPllPage::toapb2tmr_List_Button_checkSlot()
{
    m_peripheralLists.Toggle(m_toapb2tmr_List_Button);
}

// ---- Design file and code generation ------------------------------------------------

QVector<DesignSetting> MultiplierPllPage::CommonDesignSettings()
{
    using namespace DesignSettings;
    // Builds the entries used to save and read a design file, each tying a key, a control, the
    // values behind its items, and a getter and setter on the model. Series insert their own
    // entries after these keys.
    KV58ConfigCLK* model = m_KV58ClockConf;
    // The value list for the disable/enable combos, so the item index and the stored value are the
    // same.
    const QVector<int> offOn = {0, 1};
    QVector<QAbstractButton*> clockOutRadios;
    // The clock-out radios come in the row order of m_clockOutput, matching
    // m_clockOutput.Sources().
    for (const ClockOutRow& row : m_clockOutput.Rows())
        clockOutRadios.append(row.radio);
    return {
        ComboChoice(
            "lextbypass", m_lextbypass_ComboBox, offOn, 1,
            [model] { return int(model->Get_Lext_Bypass_Value()); },
            [model](int v) { model->Set_Lext_Bypass_Value(v != 0); }),
        RadioChoice(
            "rtcsel", {m_rtcsel_lick_RadioButton, m_rtcsel_lext_RadioButton, m_rtcsel_hext_RadioButton},
            {RTCSEL_LICK, RTCSEL_LEXT, RTCSEL_HEXT}, 0, [model] { return int(model->Get_RTCSEL()); },
            [model](int v) { model->Set_RTCSEL(RTCSEL(v)); }),
        ComboChoice(
            "rtcswitch", m_tortc_ComboBox, offOn, 1, [model] { return int(model->Get_ToRTC_Switch()); },
            [model](int v) { model->Set_ToRTC_Switch(v != 0); }),
        FrequencyEntry(
            "hext", m_hext_lineEdit, HEXT_INPUT_MIN_VALUE, HEXT_INPUT_MAX_VALUE, kDefaultCrystal,
            [model] { return model->Get_Hext_Input_Value(); },
            [model](double v) { model->Set_Hext_Input_Value(v); }),
        ComboChoice(
            "hextbypass", m_hextbypass_ComboBox, offOn, 1,
            [model] { return int(model->Get_Hext_Bypass_Value()); },
            [model](int v) { model->Set_Hext_Bypass_Value(v != 0); }),
        RadioChoice(
            "pllhextdiv", {m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton},
            {PLLHEXT_NODIV, PLLHEXT_DIV}, 1, [model] { return int(model->Get_PLLHEXTDIV()); },
            [model](int v) { model->Set_PLLHEXTDIV(v); }),
        RadioChoice(
            "pllrcs", {m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton}, {PLLRC_HEXT, PLLRC_HICK}, 1,
            [model] { return int(model->Get_PLLRC()); }, [model](int v) { model->Set_PLLRC(v); }),
        ComboChoice(
            "pllmult", m_pllmult_ComboBox, Multipliers(), 0, [model] { return model->Get_PLL_MUL(); },
            [model](int v) { model->Set_PLL_MUL(v); }),
        RadioChoice(
            "sclkselect",
            {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton},
            {SYSCLK_HEXT, SYSCLK_PLL, SYSCLK_HICK}, 0, [model] { return int(model->Get_SYSCLKSelect()); },
            [model](int v) { model->Set_SYSCLKSelect(v); }),
        ComboChoice(
            "ahbdiv", m_ahbdiv_ComboBox, BusDividers(), 0, [model] { return model->Get_AHBDIV(); },
            [model](int v) { model->Set_AHBDIV(v); }),
        ComboChoice(
            "apb1div", m_apb1div_ComboBox, ApbDividers(), 0, [model] { return model->Get_APB1DIV(); },
            [model](int v) { model->Set_APB1DIV(v); }),
        ComboChoice(
            "apb2div", m_apb2div_ComboBox, ApbDividers(), 0, [model] { return model->Get_APB2DIV(); },
            [model](int v) { model->Set_APB2DIV(v); }),
        DecimalComboChoice(
            "usbdiv", m_usbdiv_ComboBox, UsbDividers(), 0, 1, [model] { return model->Get_USBDIV(); },
            [model](double v) { model->Set_USBDIV(v); }),
        ComboChoice(
            "tousbswitch", m_tousbswitch_ComboBox, {TO_USB_SWITCH_ENABLE, TO_USB_SWITCH_DISABLE}, 0,
            [model] { return int(model->Get_TO_USB_Switch()); },
            [model](int v) { model->Set_TO_USB_Switch(v); }),
        RadioChoice(
            "clkout", clockOutRadios, m_clockOutput.Sources(), 0,
            [model] { return int(model->Get_CLKOUT()); }, [model](int v) { model->Set_CLKOUT(v); }),
        ComboChoice(
            "clkoutpinselect", m_clockoutpin_ComboBox, {CLKOUTPIN_NONE, CLKOUTPIN_PA8}, 0,
            [model] { return int(model->Get_CLKOUT_PinSelect()); },
            [model](int v) { model->Set_CLKOUT_PinSelect(v); }),
        ComboChoice(
            "adcswitch", m_toadcswitch_ComboBox, offOn, 1, [model] { return int(model->Get_ToADC_Switch()); },
            [model](int v) { model->Set_ToADC_Switch(v != 0); }),
        ComboChoice(
            "adcdiv", m_toadcdiv_ComboBox, AdcDividers(), 0, [model] { return model->Get_ToADCDIV(); },
            [model](int v) { model->Set_ToADCDIV(v); }),
    };
}

QVector<DesignSetting> MultiplierPllPage::DesignSettings()
{
    // The base design uses the common entries only.
    return CommonDesignSettings();
}

void MultiplierPllPage::SaveToFile(QString MCUName)
{
    // Typed but unapplied entries are applied first, so the file holds what the page shows; a
    // failed entry or a failed limit check saves nothing.
    if (!ApplyPendingEntries() || !PassPageLimitChecks())
        return;
    SaveDesign(MCUName, DesignSettings());
}

void MultiplierPllPage::OpenFromFile(QString filePath)
{
    OpenFromFile(KV58DesignFile::Read(filePath));
}

// Starts from the series defaults, then reads the file with signals blocked so no slot fires per
// setting; the display and one calculation follow.
void MultiplierPllPage::OpenFromFile(const KV58DesignFile& design)
{
    InitAllControl();
    {
        PageKit::InputSignalsBlocked blocked(this);
        ReadDesign(design, DesignSettings());
        ShowSclkEntryState();
    }
    UI_Display();
    UpdateRTCParam();
    UpdateCalculateResult();
}

bool MultiplierPllPage::GenerateCodeCheck()
{
    double value = 0.0;
    // The crystal is checked only while the HEXT enable flag is set; the wanted system clock is
    // always checked, even while its entry is greyed.
    if (m_hext_enable_flag && !Hext_Value_Valid(value))
        return false;
    return Result_SYSCLK_Valid(value);
}

bool MultiplierPllPage::GenerateCode()
{
    if (!GenerateCodeCheck() || !ApplyPendingEntries() || !PassPageLimitChecks())
        return false;
    // The series design supplies the template prefix for the code files.
    return WriteCodeFiles(m_design.templatePrefix);
}
