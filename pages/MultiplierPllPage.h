#pragma once

#include "ClockOutputDisplay.h"
#include "ClockTreePage.h"

#include <QStringList>
#include <QVector>

class CustomComboBox1;
class QButtonGroup;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The clock-tree page of the series whose PLL is a plain multiplier. It holds
// everything these pages share: the low-speed clocks and the RTC, the crystal,
// the PLL with its multiplier, the system-clock switch, the bus dividers, the
// USB clock, the ADC clock, one clock output on one pin and the peripheral
// frequencies, with their behaviour, result display, design file and code
// generation. A series page builds its widgets at its own places, sets its own
// defaults and adds what its clock tree has beyond this.
class MultiplierPllPage : public ClockTreePage
{
    Q_OBJECT
public:
    // Every widget and the model back to the series defaults, then the paths in use and all frequencies.
    void InitAllControl();
    void SaveToFile(QString MCUName);
    void OpenFromFile(QString filePath);
    // The same with the design already read from its file.
    void OpenFromFile(const KV58DesignFile& design);
    bool GenerateCodeCheck();
    bool GenerateCode();

protected:
    // What tells the series pages of this design apart besides their widgets.
    struct PageDesign {
        int sysclkMax;         // highest system clock (MHz)
        int defaultMultiplier; // the multiplier of a new design
        const char* templatePrefix;
        const char* adcWarning; // the warning of an ADC clock above 28 MHz
    };
    MultiplierPllPage(KV58MCUSERIALS MCUSerials, const PageDesign& design, QWidget* parent);

    // Builds the widgets, sets the defaults, then wires the signals: called by
    // the constructor of the series page, so that its own builders run.
    void BuildPage();
    virtual void NewAllControl() = 0;
    virtual void ControlsConnectSlots();
    // The defaults of the series, into widgets and model, with no slot running.
    virtual void SetSeriesDefaults();
    // The settings of the design file, in the order they are written.
    virtual QVector<DesignSetting> DesignSettings();
    // The frequency texts of one clock-output source.
    virtual ClockOutText ClockOutValue(int source) const;

    // Where the series pages differ in behaviour.
    virtual bool UsbSourceIsPll() const { return true; }
    virtual bool UsbSwitchOnSearchesPll() const;
    virtual void hicktosclk_UI_Display() {}
    virtual void Show_hicktousb(bool) {}
    virtual void Show_clkout(bool on);

    // Builders shared by the pages, at the same places on every drawing.
    // The low-speed clocks to the APB dividers, in this order:
    void New_OscillatorsToBusDividers();
    void New_lick();
    void New_towdt();
    void New_tortc();
    void New_lext();
    void New_lextbypass();
    void New_rtcsel();
    void New_hext();
    void New_hextbypass();
    void New_pllhextdiv();
    void New_pllrcs();
    void New_pll_mult();
    void New_sclkselect();
    void New_ahbdiv();
    void New_apb1div();
    void New_apb2div();
    void New_Result();
    void New_totmrmultiply();
    void New_totadc();
    // Builders whose places or contents depend on the drawing.
    void New_usbdiv(int labelY, int comboY);
    void New_tousbswitch(int labelX, int comboX, int clockLabelX);
    void New_hick(const QString& frequency);
    void New_clockoutpinselect();
    void New_clockoutValueLabel();
    struct ClockOutRowPlace {
        const char* name;
        int source;
        int y;
        int valueX;
        QRadioButton** radio;
        QLabel** nameLabel;
        QLabel** valueLabel;
    };
    void New_clockout(const QVector<ClockOutRowPlace>& rows);
    struct PeripheralListPlace {
        QStringList items;
        int y;
        int z;
    };
    // The fifth AHB box and the four lists: apb1 peripheral, apb1 tmr, apb2 peripheral, apb2 tmr.
    void New_toperipheral(const QString& fifthCaption, QLineEdit** fifthBox,
                          const PeripheralListPlace (&lists)[4]);

    // Conditions read from the widgets.
    bool RtcOn() const;
    bool UsbOn() const;
    bool UsbFromPll() const;
    bool AdcOn() const;
    bool ClockOutOn() const;
    bool PllUsed() const;
    bool PllFromHext() const;
    bool HextShown() const;
    bool HextCheckedBeforeRecalculation() const;
    bool ClockOutFromPllDivider() const;

    // Display of the paths in use.
    void UI_Display();
    void lext_UI_Display();
    void rtc_UI_Display();
    void adc_UI_Display();
    void hext_UI_Display();
    void hick_UI_Display();
    void pll_UI_Display();
    void clkout_UI_Display();
    void usb_UI_Display();
    void Show_lext(bool on);
    void Show_rtc(bool on);
    void Show_rtcsel(bool on);
    void Show_adc(bool on);
    void Show_hext(bool on);
    virtual void Show_pllhextdiv(bool on);
    void Show_pllrcs(bool on);
    void Show_pll_mult(bool on);
    void Show_usbdiv(bool on);
    void Show_hick(bool on);
    void Show_clkoutfromusb(bool on);
    void Show_clkoutfromadc(bool on);
    void ShowSclkEntryState();

    // Checks and recalculation.
    bool Hext_Value_Valid(double& value);
    bool Result_SYSCLK_Valid(double& value);
    bool TextBox_Input_Valid_Check();
    bool PLLInputSourceClockCheck();
    bool CrystalPreCheck();
    // Recomputes every frequency and repaints; false when the crystal entry stopped it.
    bool UpdateCalculateResult();
    void UpdateParam_From_ResultCLK();
    void SearchForUsbClock();
    // The crystal pre-check, then the USB search and the repaint.
    void ReSolveForUsbClock();
    void Update_Normal_Controls();
    void UpdateRTCParam();
    bool ApplyPendingEntries();
    bool PassPageLimitChecks();

    // Result display.
    void UpdateResultControls();
    void UpdateAPBControls();
    void Update_CLKOUT_Result();
    void CLKOUT_Result_Controls_Visible(bool on);
    bool ClockOutShowsRtcClocks() const;
    double ClockOutDivider() const;
    // "(f unit)" next to the source and "(f / divider unit)" at the pin.
    ClockOutText ClockOutFrequency(double frequency, const char* unit) const;

    QVector<DesignSetting> CommonDesignSettings();

    // The choices of the divider and multiplier lists, item by item.
    static const QVector<int>& BusDividers();
    static const QVector<int>& ApbDividers();
    static const QVector<int>& AdcDividers();
    static const QVector<double>& UsbDividers();
    static const QVector<int>& Multipliers();
    // The value of item `index`, or the first value for an index outside the list.
    template <class T> static T ValueAt(const QVector<T>& values, int index)
    {
        return values.value(index, values.first());
    }
    // The item of `value`, or the first item for a value not in the list.
    static int IndexOf(const QVector<int>& values, int value);
    // Items at the height of the page's lists; "  /d" for each divider d.
    static void AddItems(QComboBox* combo, const QStringList& items);
    static void AddDividerItems(QComboBox* combo, const QVector<int>& dividers);

    const PageDesign m_design;
    ClockOutputDisplay m_clockOutput;

    QLabel* m_lick_Label = nullptr;
    QLineEdit* m_lick_lineEdit = nullptr;
    QLineEdit* m_towdt_lineEdit = nullptr;
    CustomComboBox1* m_tortc_ComboBox = nullptr;
    QLabel* m_tortc_Label = nullptr;
    QLineEdit* m_tortc_lineEdit = nullptr;
    QLabel* m_lext_Label1 = nullptr;
    QLineEdit* m_lext_lineEdit = nullptr;
    QLabel* m_lextbypass_Label = nullptr;
    CustomComboBox1* m_lextbypass_ComboBox = nullptr;
    QLabel* m_lext_In = nullptr;
    QLabel* m_lext_Out = nullptr;
    QButtonGroup* m_rtcsel_ButtonGroup = nullptr;
    QLabel* m_rtcsel_Label = nullptr;
    QRadioButton* m_rtcsel_lick_RadioButton = nullptr;
    QRadioButton* m_rtcsel_lext_RadioButton = nullptr;
    QRadioButton* m_rtcsel_hext_RadioButton = nullptr;
    QLabel* m_hext_Label1 = nullptr;
    QLineEdit* m_hext_lineEdit = nullptr;
    QLabel* m_hextbypass_Label = nullptr;
    CustomComboBox1* m_hextbypass_ComboBox = nullptr;
    QLabel* m_hext_In = nullptr;
    QLabel* m_hext_Out = nullptr;
    QButtonGroup* m_pllhextdiv_ButtonGroup = nullptr;
    QLabel* m_pllhextdiv_Label = nullptr;
    QRadioButton* m_pllhext_nodiv_RadioButton = nullptr;
    QRadioButton* m_pllhext_div_RadioButton = nullptr;
    QButtonGroup* m_pllrc_ButtonGroup = nullptr;
    QLabel* m_pllrc_Label = nullptr;
    QRadioButton* m_pllrcs_hext_RadioButton = nullptr;
    QRadioButton* m_pllrcs_hick_RadioButton = nullptr;
    QLabel* m_pllmult_Label = nullptr;
    CustomComboBox1* m_pllmult_ComboBox = nullptr;
    QLabel* m_pllclk_Label = nullptr;
    QLabel* m_sclkselect_Label = nullptr;
    QButtonGroup* m_sclkselect_ButtonGroup = nullptr;
    QRadioButton* m_sclkselect_hext_RadioButton = nullptr;
    QRadioButton* m_sclkselect_pll_RadioButton = nullptr;
    QRadioButton* m_sclkselect_hick_RadioButton = nullptr;
    CustomComboBox1* m_ahbdiv_ComboBox = nullptr;
    CustomComboBox1* m_apb1div_ComboBox = nullptr;
    CustomComboBox1* m_apb2div_ComboBox = nullptr;
    QLabel* m_usbdiv_Label = nullptr;
    CustomComboBox1* m_usbdiv_ComboBox = nullptr;
    CustomComboBox1* m_tousbswitch_ComboBox = nullptr;
    QLabel* m_usbclock_Label = nullptr;
    QLabel* m_hick_Label = nullptr;
    QLineEdit* m_hick_lineEdit = nullptr;
    CustomComboBox1* m_clockoutpin_ComboBox = nullptr;
    QButtonGroup* m_clockout_ButtonGroup = nullptr;
    QRadioButton* m_clockout_noclk_RadioButton = nullptr;
    QRadioButton* m_clockout_hick_RadioButton = nullptr;
    QRadioButton* m_clockout_hext_RadioButton = nullptr;
    QRadioButton* m_clockout_sclk_RadioButton = nullptr;
    QRadioButton* m_clockout_usb_RadioButton = nullptr;
    QRadioButton* m_clockout_adcclk_RadioButton = nullptr;
    QRadioButton* m_clockout_plldiv2_RadioButton = nullptr;
    QRadioButton* m_clockout_plldiv4_RadioButton = nullptr;
    QLabel* m_clockout_noclk_QLabel1 = nullptr;
    QLabel* m_clockout_hick_QLabel = nullptr;
    QLabel* m_clockout_hick_QLabel1 = nullptr;
    QLabel* m_clockout_hext_QLabel = nullptr;
    QLabel* m_clockout_hext_QLabel1 = nullptr;
    QLabel* m_clockout_sclk_QLabel = nullptr;
    QLabel* m_clockout_sclk_QLabel1 = nullptr;
    QLabel* m_clockout_usb_QLabel = nullptr;
    QLabel* m_clockout_usb_QLabel1 = nullptr;
    QLabel* m_clockout_adcclk_QLabel = nullptr;
    QLabel* m_clockout_adcclk_QLabel1 = nullptr;
    QLabel* m_clockout_plldiv2_QLabel = nullptr;
    QLabel* m_clockout_plldiv2_QLabel1 = nullptr;
    QLabel* m_clockout_plldiv4_QLabel = nullptr;
    QLabel* m_clockout_plldiv4_QLabel1 = nullptr;
    QLabel* m_clockout_Value_QLabel = nullptr;
    QLabel* m_clockout_QLabel = nullptr;
    QLineEdit* m_sclk_lineEdit = nullptr;
    QLabel* m_toadcdiv_Label = nullptr;
    CustomComboBox1* m_toadcdiv_ComboBox = nullptr;
    CustomComboBox1* m_toadcswitch_ComboBox = nullptr;
    QLineEdit* m_tosystick_div = nullptr;
    QLineEdit* m_toapb1tmr_mul = nullptr;
    QLineEdit* m_toapb2tmr_mul = nullptr;
    QLineEdit* m_toi2s_lineEdit = nullptr;
    QLineEdit* m_tosystick_lineEdit = nullptr;
    QLineEdit* m_tosido_lineEdit = nullptr;
    QLineEdit* m_todma_lineEdit = nullptr;
    QLineEdit* m_toahb5_lineEdit = nullptr; // the fifth AHB box: xmc or gpio, as the series has
    QVector<QLineEdit*> m_ahbClockBoxes;    // the boxes that show the AHB clock
    QLineEdit* m_toapb1peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb1tmr_lineEdit = nullptr;
    QLineEdit* m_toadc_lineEdit = nullptr;
    QLabel* m_toadc_Label = nullptr;
    QLineEdit* m_toapb2peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb2tmr_lineEdit = nullptr;
    QPushButton* m_toapb1peripheral_List_Button = nullptr;
    QDialog* m_toapb1periphera_list_group = nullptr;
    QPushButton* m_toapb1tmr_List_Button = nullptr;
    QDialog* m_toapb1tmr_list_group = nullptr;
    QPushButton* m_toapb2peripheral_List_Button = nullptr;
    QDialog* m_toapb2periphera_list_group = nullptr;
    QPushButton* m_toapb2tmr_List_Button = nullptr;
    QDialog* m_toapb2tmr_list_group = nullptr;

protected slots:
    void rtcsel_RadioButton_checkSlot(bool checked);
    void rtcswitch_ComboBox_currentIndexChanged(int index);
    void lextbypass_ComboBox_currentIndexChanged(int index);
    void hextbypass_ComboBox_currentIndexChanged(int index);
    void hext_LineEdit_returnPressed();
    void hext_LineEdit_textChanged(const QString& text);
    void sclk_LineEdit_returnPressed();
    void sclk_LineEdit_textChanged(const QString& text);
    void pllhextdiv_RadioButton_checkSlot(bool checked);
    void pllrcs_RadioButton_checkSlot(bool checked);
    void pllmult_ComboBox_currentIndexChanged(int index);
    void sclkselecthext_RadioButton_checkSlot(bool checked);
    void sclkselectpll_RadioButton_checkSlot(bool checked);
    void sclkselecthick_RadioButton_checkSlot(bool checked);
    void ahbdiv_ComboBox_currentIndexChanged(int index);
    void apb1div_ComboBox_currentIndexChanged(int index);
    void apb2div_ComboBox_currentIndexChanged(int index);
    void toadcswitch_ComboBox_currentIndexChanged(int index);
    void toadcdiv_ComboBox_currentIndexChanged(int index);
    void usbdiv_ComboBox_currentIndexChanged(int index);
    void usbswitch_ComboBox_currentIndexChanged(int index);
    void clkout_RadioButton_checkSlot(bool checked);
    void clockoutPinSelectComboBox_currentIndexChanged(int index);
    void toapb1peripheral_List_Button_checkSlot();
    void toapb1tmr_List_Button_checkSlot();
    void toapb2peripheral_List_Button_checkSlot();
    void toapb2tmr_List_Button_checkSlot();

private:
    // A read-only oscillator box with its caption above it, at the left edge.
    QLineEdit* NewOscillatorBox(const QString& caption, int y, const QString& frequency,
                                QLabel** captionLabel);
    // The bypass switch of a crystal and the IN and OUT marks of its pins.
    CustomComboBox1* NewBypass(int y, QLabel** label);
    void NewPinMarks(int y, QLabel** in, QLabel** out);
    static bool CrystalInRange(double typed);
    bool WantedClockInRange(double typed) const;
    // The crystal entry into the model; false, after its error box, when it holds no crystal in range.
    bool TakeCrystalEntry();
    bool ApplyHextEntry();
    void ShowRtcClock();
    bool ApplyWantedSystemClock();
    void ReSolveAfterPllInputChange();
};
