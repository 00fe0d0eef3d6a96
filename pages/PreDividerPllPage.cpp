#include "PreDividerPllPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"

#include <QLabel>
#include <QRadioButton>

namespace
{
const int kDefaultPreDivider = 2;
} // namespace

PreDividerPllPage::PreDividerPllPage(KV58MCUSERIALS MCUSerials, const SeriesDesign& design, QWidget* parent)
    : KV58F726PLL(MCUSerials, {design.sysclkMax, design.defaultMultiplier, design.templatePrefix, AdcWarning},
                  parent),
      m_emacClock(design.emacClock)
{
}

const QVector<int>& PreDividerPllPage::PreDividers()
{
    static const QVector<int> values = {2, 3, 4, 5};
    return values;
}

void PreDividerPllPage::NewAllControl()
{
    KV58F726PLL::NewAllControl();
    New_hextdiv();
    if (m_emacClock)
        New_toemac();
}

void PreDividerPllPage::New_hextdiv()
{
    m_hextdiv_Label = NewQLabelInScenePos("hextdiv", 255, 322, 9, 0);
    m_hextdiv_ComboBox = NewComboBoxInScenePos(250, 340, 55, 0);
    AddDividerItems(m_hextdiv_ComboBox, PreDividers());
}

void PreDividerPllPage::New_toemac()
{
    m_toemac_lineEdit = New_toperipheralControl("emac (MHz)", 1180, 315, 9);
    m_ahbClockBoxes.append(m_toemac_lineEdit);
}

void PreDividerPllPage::SetSeriesDefaults()
{
    KV58F726PLL::SetSeriesDefaults();
    m_hextdiv_ComboBox->setCurrentIndex(IndexOf(PreDividers(), kDefaultPreDivider));
    m_KV58ClockConf->Set_HEXT_DIV(kDefaultPreDivider);
}

void PreDividerPllPage::ControlsConnectSlots()
{
    KV58F726PLL::ControlsConnectSlots();
    connect(m_hextdiv_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PreDividerPllPage::hextdiv_ComboBox_currentIndexChanged);
}

QVector<DesignSetting> PreDividerPllPage::DesignSettings()
{
    KV58ConfigCLK* model = m_KV58ClockConf;
    QVector<DesignSetting> settings = KV58F726PLL::DesignSettings();
    // Read before the PLL source and multiplier, so that the PLL input is right when they are applied.
    DesignSettings::InsertAfter(settings, "pllhextdiv",
                                DesignSettings::ComboChoice(
                                    "hextdiv", m_hextdiv_ComboBox, PreDividers(), 0,
                                    [model] { return model->Get_HEXT_DIV(); },
                                    [model](int v) { model->Set_HEXT_DIV(v); }));
    return settings;
}

void PreDividerPllPage::Show_pllhextdiv(bool on)
{
    KV58F726PLL::Show_pllhextdiv(on);
    // In use exactly while the model's crystal pre-divider is: PLL in use, fed by the divided crystal.
    const bool inUse = on && m_pllhext_div_RadioButton->isChecked();
    m_hextdiv_Label->setEnabled(inUse);
    m_hextdiv_ComboBox->setEnabledStatus(inUse);
}

void PreDividerPllPage::hextdiv_ComboBox_currentIndexChanged(int)
{
    m_KV58ClockConf->Set_HEXT_DIV(ValueAt(PreDividers(), m_hextdiv_ComboBox->currentIndex()));
    // A new divider is a new PLL input: the same re-solve as a new choice of the divided crystal.
    pllhextdiv_RadioButton_checkSlot(true);
}
