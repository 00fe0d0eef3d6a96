/*
 * Builds and drives the flexible PLL widgets: reference choice, optional crystal pre-divider, MS
 * and NS entries with "/" and "*" prefixes, an FR or FP divider list, the register readout and the
 * output label. BuildReference remembers the page, and ReferenceSettings or ParameterSettings
 * remember the model; later display and check methods dereference both. Text changes in an entry
 * go through ShowMsTextState or ShowNsTextState. These mark whether the typed number is already
 * the model's. CheckEntries pushes typed numbers into the model after a range check and the
 * model's own check, offering its suggestion in a dialog. ShowInUse enables or greys the block,
 * and ShowOutput writes the frequency and register value.
 */
#include "FlexiblePll.h"

#include "ClockTreePage.h"
#include "CustomQControl.h"
#include "Dialogs.h"
#include "KV58ConfigCLK.h"
#include "KV58Dividers.h"
#include "PageKit.h"
#include "PageStyles.h"
#include "SystemClockPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QSignalBlocker>

namespace
{
const QChar kMsPrefix('/');
const QChar kNsPrefix('*');
const char* const kMsQuestion =
    QT_TRANSLATE_NOOP("FlexiblePll", "pll_ms input error, is it adjusted automatically?\n"
                                     "The following condition must be met: \n2MHz <= "
                                     "pll_input / pll_ms <= 16MHz");
const char* const kNsQuestion = QT_TRANSLATE_NOOP(
    "FlexiblePll", "pll_ns input error, is it adjusted automatically?\n\nThe following condition "
                   "must be met: \n500MHz <= pll_input * pll_ns / pll_ms <= 1000MHz");
} // namespace

FlexiblePll::FlexiblePll(const Options& options) : m_options(options)
{
    // A null question means the caller gave none, so the default text about the oscillator range
    // is used.
    if (!m_options.nsQuestion)
        m_options.nsQuestion = kNsQuestion;
}

const QVector<int>& FlexiblePll::FrDividers()
{
    // Built once from the divider table on first call and shared by every instance.
    static const QVector<int> values(std::begin(KV58Dividers::kPllFr), std::end(KV58Dividers::kPllFr));
    return values;
}

const QVector<int>& FlexiblePll::FpDividers()
{
    static const QVector<int> values(std::begin(KV58Dividers::kPllFp), std::end(KV58Dividers::kPllFp));
    return values;
}

const QVector<int>& FlexiblePll::Dividers() const
{
    // Options fix at construction which table the list, the write-back and the index lookups use.
    return m_options.divider == OutputDivider::FR ? FrDividers() : FpDividers();
}

// ---- Building ---------------------------------------------------------------------

void FlexiblePll::Build(ClockTreePage& page)
{
    BuildReference(page);
    BuildMs(page);
    BuildNs(page);
    BuildOutputDivider(page);
    BuildOutputLabel(page);
    BuildRegister(page);
}

void FlexiblePll::BuildPreDivider(ClockTreePage& page)
{
    m_pllhextdiv_Label = page.NewLabel("m_pllhextdiv_Label", "pllhextdiv", 10, 0);
    m_pllhext_nodiv_RadioButton = page.NewRadio("m_pllhext_nodiv_RadioButton");
    // The crystal starts undivided until a setting or the user picks otherwise.
    m_pllhext_nodiv_RadioButton->setChecked(true);
    m_pllhext_div_RadioButton = page.NewRadio("m_pllhext_div_RadioButton");
    page.NewButtonGroup({m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton});
}

void FlexiblePll::BuildReference(ClockTreePage& page)
{
    // The only place the page is stored; range colours, entry states and CheckEntries use it, so
    // this must be built before those run.
    m_page = &page;
    m_pllrc_Label = page.NewLabel("m_pllrc_Label", "pllrcs", 10, 0);
    m_pllrcs_hext_RadioButton = page.NewRadio("m_pllrcs_hext_RadioButton");
    m_pllrcs_hext_RadioButton->setChecked(true);
    m_pllrcs_hick_RadioButton = page.NewRadio("m_pllrcs_hick_RadioButton");
    page.NewButtonGroup({m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton});
}

void FlexiblePll::BuildMs(ClockTreePage& page)
{
    m_pllms_Label1 = page.NewLabel("m_pllms_Label1", "pll_ms", 10, 0);
    m_pllms_lineEdit = page.NewEntry("m_pllms_lineEdit", "1");
    PageKit::SetStyleSheet(m_pllms_lineEdit, PageStyle::PllEntry);
    // Accepts digits with or without a leading "/", so typing "12" is allowed and
    // ShowEntryTextState puts the prefix back.
    m_pllms_lineEdit->setValidator(new QRegExpValidator(QRegExp("[\\/]?[0-9]+$"), &page));
    m_pllms_Label2 = page.NewLabel("m_pllms_Label2", "(1-15)", 10, 0);
}

void FlexiblePll::BuildNs(ClockTreePage& page)
{
    m_pllns_Label1 = page.NewLabel("m_pllns_Label1", "pll_ns", 10, 0);
    m_pllns_lineEdit = page.NewEntry("m_pllns_lineEdit", "1");
    PageKit::SetStyleSheet(m_pllns_lineEdit, PageStyle::PllEntry);
    m_pllns_lineEdit->setValidator(new QRegExpValidator(QRegExp("[*]?[0-9]+$"), &page));
    m_pllns_Label2 = page.NewLabel("m_pllns_Label2", "(31-500)", 10, 0);
}

void FlexiblePll::BuildOutputDivider(ClockTreePage& page)
{
    const bool fr = m_options.divider == OutputDivider::FR;
    m_plldivider_Label =
        page.NewLabel(fr ? "m_pllfr_Label" : "m_pllfp_Label", fr ? "pll_fr" : "pll_fp", 10, 0);
    m_plldivider_ComboBox =
        page.NewCombo(fr ? "m_pllfr_ComboBox" : "m_pllfp_ComboBox", PageKit::ValueItems("  /", Dividers()));
}

void FlexiblePll::BuildRegister(ClockTreePage& page)
{
    m_pllCFG_Label = page.NewLabel("m_pllCFG_Label", "CRM_PLLCFG : ", 10, 75);
    // Placeholder text until ShowOutput writes the model's register value.
    m_pllCFG_Value_lineEdit = page.NewEntry("m_pllCFG_Value_lineEdit", "0x08000000");
    m_pllCFG_Value_lineEdit->setReadOnly(true);
    PageKit::SetStyleSheet(m_pllCFG_Value_lineEdit, PageStyle::RegisterBox);
}

void FlexiblePll::BuildOutputLabel(ClockTreePage& page)
{
    m_pllclk_Label = page.NewLabel("m_pllclk_Label", "", m_options.outputLabelPointSize, 75);
}

// ---- Settings ---------------------------------------------------------------------

QVector<PageSetting> FlexiblePll::Settings(KV58ConfigCLK& model)
{
    return ReferenceSettings(model) + ParameterSettings(model);
}

QVector<PageSetting> FlexiblePll::ReferenceSettings(KV58ConfigCLK& model)
{
    using namespace PageSettings;
    m_model = &model;
    KV58ConfigCLK* m = &model;
    QVector<PageSetting> settings;
    // The pre-divider setting exists only when BuildPreDivider ran; otherwise its buttons are null
    // and the setting is left out.
    if (m_pllhext_nodiv_RadioButton)
        settings.append(
            Radios(
                "pllhextdiv", {m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton},
                {PLLHEXT_NODIV, PLLHEXT_DIV}, PLLHEXT_NODIV, 1, [m] { return int(m->Get_PLLHEXTDIV()); },
                [m](int v) { m->Set_PLLHEXTDIV(v); })
                .EditedBy(&QAbstractButton::clicked, &SystemClockPage::pllhextdiv_RadioButton_checkSlot));
    settings.append(Radios(
                        "pllrcs", {m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton},
                        {PLLRC_HEXT, PLLRC_HICK}, PLLRC_HEXT, 1, [m] { return int(m->Get_PLLRC()); },
                        [m](int v) { m->Set_PLLRC(v); })
                        .EditedBy(&QAbstractButton::clicked, &SystemClockPage::pllrcs_RadioButton_checkSlot));
    return settings;
}

QVector<PageSetting> FlexiblePll::ParameterSettings(KV58ConfigCLK& model)
{
    using namespace PageSettings;
    m_model = &model;
    KV58ConfigCLK* m = &model;
    // Selects the setting key, getter, setter and slot of FR or FP to match the list built by
    // BuildOutputDivider.
    const bool fr = m_options.divider == OutputDivider::FR;
    return {
        PrefixedNumber(
            "pllms", m_pllms_lineEdit, kMsPrefix, PLL_MS_MIN_VALUE, PLL_MS_MAX_VALUE, m_options.defaultMs,
            PLL_MS_MIN_VALUE, [m] { return m->Get_PLL_MS(); }, [m](int v) { m->Set_PLL_MS(v); })
            .EditedBy(&SystemClockPage::pllms_LineEdit_returnPressed),
        PrefixedNumber(
            "pllns", m_pllns_lineEdit, kNsPrefix, PLL_NS_MIN_VALUE, PLL_NS_MAX_VALUE, m_options.defaultNs,
            PLL_NS_MIN_VALUE, [m] { return m->Get_PLL_NS(); }, [m](int v) { m->Set_PLL_NS(v); })
            .EditedBy(&SystemClockPage::pllns_LineEdit_returnPressed),
        fr ? Combo(
                 "pllfr", m_plldivider_ComboBox, FrDividers(), m_options.defaultDivider, 0,
                 [m] { return m->Get_PLL_FR(); }, [m](int v) { m->Set_PLL_FR(v); })
                 .EditedBy(&SystemClockPage::pllfr_ComboBox_currentIndexChanged)
           : Combo(
                 "pllfp", m_plldivider_ComboBox, FpDividers(), m_options.defaultDivider, 0,
                 [m] { return m->Get_PLL_FP(); }, [m](int v) { m->Set_PLL_FP(v); })
                 .EditedBy(&SystemClockPage::pllfp_ComboBox_currentIndexChanged),
    };
}

void FlexiblePll::SetOtherDefaults(KV58ConfigCLK& model)
{
    model.Set_ConfigMode(PLLMODE_FLEXIBLE);
}

// ---- Display ------------------------------------------------------------------------

void FlexiblePll::ShowInUse(const KV58ConfigCLK& model, const KV58ClockPaths& paths)
{
    const bool used = paths.PllInUse();
    const auto showCrystalDivider = [this](bool on) {
        // Designs without the pre-divider have null widgets here, so the lambda does nothing.
        if (!m_pllhextdiv_Label)
            return;
        PageKit::SetRadiosStyle({m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton}, on);
        PageKit::SetEnabled({m_pllhextdiv_Label, m_pllhext_nodiv_RadioButton, m_pllhext_div_RadioButton}, on);
    };
    // An unused PLL greys the crystal divider; in use, it is enabled only while the crystal
    // (PLLRC_HEXT) is the reference.
    if (!used)
        showCrystalDivider(false);
    PageKit::SetRadiosStyle({m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton}, used);
    PageKit::SetEnabled({m_pllrc_Label, m_pllrcs_hext_RadioButton, m_pllrcs_hick_RadioButton}, used);
    PageKit::SetEnabled({m_pllms_Label1, m_pllms_lineEdit, m_pllms_Label2, m_pllns_Label1, m_pllns_lineEdit,
                         m_pllns_Label2, m_plldivider_Label, m_pllclk_Label, m_pllCFG_Label,
                         m_pllCFG_Value_lineEdit},
                        used);
    ShowEntriesInUse(used);
    m_plldivider_ComboBox->setEnabledStatus(used);
    if (used)
        showCrystalDivider(model.Get_PLLRC() == PLLRC_HEXT);
}

// In use, each entry shows whether its number is the one the model holds.
// Greyed, it can't be edited and shows the model's number, not a text left unapplied.
void FlexiblePll::ShowEntriesInUse(bool used)
{
    // In use, the entries keep their typed text and only restyle to show whether the model holds
    // it.
    if (used) {
        ShowMsTextState(m_pllms_lineEdit->text());
        ShowNsTextState(m_pllns_lineEdit->text());
        return;
    }
    for (QLineEdit* entry : {m_pllms_lineEdit, m_pllns_lineEdit})
        PageKit::SetStyleSheet(entry, PageStyle::PllEntryOff);
    // Before any Settings call there is no model to show, so the texts stay as they are.
    if (m_model) {
        const auto showHeld = [](QLineEdit* entry, QChar prefix, int held) {
            // Compared by value, so a text that already reads as the held number is left
            // untouched.
            if (EntryValue(entry, prefix) != held)
                entry->setText(prefix + QString::number(held));
        };
        showHeld(m_pllms_lineEdit, kMsPrefix, m_model->Get_PLL_MS());
        showHeld(m_pllns_lineEdit, kNsPrefix, m_model->Get_PLL_NS());
    }
    // The rewritten texts are then coloured by range, red when out of range.
    ShowEntryRangeColours();
}

int FlexiblePll::EntryValue(const QLineEdit* entry, QChar prefix)
{
    QString text = entry->text();
    if (text.startsWith(prefix))
        text.remove(0, 1);
    int value = 0;
    // Empty or non-numeric text reads as 0.
    return PageKit::WholeNumber(text, value) ? value : 0;
}

bool FlexiblePll::MsInRange(int ms)
{
    return ms >= PLL_MS_MIN_VALUE && ms <= PLL_MS_MAX_VALUE;
}

bool FlexiblePll::NsInRange(int ns)
{
    return ns >= PLL_NS_MIN_VALUE && ns <= PLL_NS_MAX_VALUE;
}

void FlexiblePll::ShowMsTextState(const QString& text)
{
    // Without a model the held value is 0.
    const int held = m_model ? m_model->Get_PLL_MS() : 0;
    ShowEntryTextState(m_pllms_lineEdit, text, kMsPrefix, MsInRange(EntryValue(m_pllms_lineEdit, kMsPrefix)),
                       held);
}

void FlexiblePll::ShowNsTextState(const QString& text)
{
    const int held = m_model ? m_model->Get_PLL_NS() : 0;
    ShowEntryTextState(m_pllns_lineEdit, text, kNsPrefix, NsInRange(EntryValue(m_pllns_lineEdit, kNsPrefix)),
                       held);
}

void FlexiblePll::ShowEntryTextState(QLineEdit* entry, const QString& text, QChar prefix, bool inRange,
                                     int held)
{
    // Greyed entries keep the style ShowEntriesInUse gave them.
    if (!entry->isEnabled())
        return;
    if (!text.startsWith(prefix)) {
        // The prefix comes back in front; the change runs this road once more, nested.
        entry->setText(prefix + text);
        // Returning here stops the outer call from styling with the unprefixed text; the nested
        // call already did it.
        return;
    }
    // Styled as applied when the number equals the model's and as pending when it does not, so
    // "/4" typed over a held 3 is pending until checked.
    PageKit::SetStyleSheet(entry, EntryValue(entry, prefix) == held ? PageStyle::PllEntryApplied
                                                                    : PageStyle::PllEntryPending);
    // The range colour is independent of the applied or pending style.
    m_page->SetLineEditColor(entry, inRange ? Qt::black : Qt::red);
}

void FlexiblePll::ShowEntryRangeColours()
{
    m_page->SetLineEditColor(m_pllms_lineEdit,
                             MsInRange(EntryValue(m_pllms_lineEdit, kMsPrefix)) ? Qt::black : Qt::red);
    m_page->SetLineEditColor(m_pllns_lineEdit,
                             NsInRange(EntryValue(m_pllns_lineEdit, kNsPrefix)) ? Qt::black : Qt::red);
}

void FlexiblePll::WriteBack(const KV58ConfigCLK& model)
{
    // Setting the texts fires textChanged, so the entries restyle through the text-state road.
    m_pllms_lineEdit->setText(kMsPrefix + QString::number(model.Get_PLL_MS()));
    m_pllns_lineEdit->setText(kNsPrefix + QString::number(model.Get_PLL_NS()));
    const int divider = m_options.divider == OutputDivider::FR ? model.Get_PLL_FR() : model.Get_PLL_FP();
    // With a null object the blocker blocks nothing; with the list it silences the change only for
    // this scope.
    const QSignalBlocker silent(m_options.dividerFollowsSilently ? m_plldivider_ComboBox : nullptr);
    m_plldivider_ComboBox->setCurrentIndex(PageKit::IndexOf(Dividers(), divider));
}

// ---- Checks -------------------------------------------------------------------------

bool FlexiblePll::CheckEntries()
{
    // MS is checked and stored first, because the model's NS check reads the MS it holds; an MS
    // failure skips NS.
    if (!CheckEntry(*m_page, m_pllms_lineEdit, kMsPrefix, true) ||
        !CheckEntry(*m_page, m_pllns_lineEdit, kNsPrefix, false))
        return false;
    // Both numbers now sit in the model, so the entries restyle as applied.
    ShowMsTextState(m_pllms_lineEdit->text());
    ShowNsTextState(m_pllns_lineEdit->text());
    return true;
}

bool FlexiblePll::MsEntryInRange(ClockTreePage& page) const
{
    return EntryInRange(page, true);
}

bool FlexiblePll::NsEntryInRange(ClockTreePage& page) const
{
    return EntryInRange(page, false);
}

bool FlexiblePll::EntryInRange(ClockTreePage& page, bool ms) const
{
    if (ms ? MsInRange(EntryValue(m_pllms_lineEdit, kMsPrefix))
           : NsInRange(EntryValue(m_pllns_lineEdit, kNsPrefix)))
        return true;
    page.ShowError(page.Text(ms ? "pll_ms input error!" : "pll_ns input error!"));
    return false;
}

// One of the two entries: its range, then the model's check, whose suggestion the user may take.
bool FlexiblePll::CheckEntry(ClockTreePage& page, QLineEdit* entry, QChar prefix, bool ms)
{
    // An out-of-range number shows the error box and never reaches the model's check.
    if (!EntryInRange(page, ms))
        return false;
    const int value = EntryValue(entry, prefix);
    int suggestion = 0;
    const bool valid = ms ? m_model->PLL_MS_Valid_Check(value, suggestion)
                          : m_model->PLL_NS_Valid_Check(value, m_model->Get_PLL_MS(), suggestion);
    int taken = value;
    if (!valid) {
        const auto answer = Dialogs::show(
            QMessageBox::Question, page.Text("Warning"), page.Text(ms ? kMsQuestion : m_options.nsQuestion),
            {{QMessageBox::Yes, page.Text("Yes")}, {QMessageBox::Cancel, page.Text("Cancel")}},
            QMessageBox::Cancel);
        // Cancel or closing the box leaves this entry's model value unchanged, but an MS stored
        // before a failing NS stays stored.
        if (answer != QMessageBox::Yes)
            return false;
        taken = suggestion;
    }
    if (ms)
        m_model->Set_PLL_MS(taken);
    else
        m_model->Set_PLL_NS(taken);
    // The text is rewritten only when the suggestion was taken, so a valid entry keeps what the
    // user typed.
    if (!valid)
        entry->setText(prefix + QString::number(taken));
    return true;
}

// ---- Results ------------------------------------------------------------------------

void FlexiblePll::ShowOutput(ClockTreePage& page, const KV58ConfigCLK& model, double limit)
{
    // The output label is enabled only while ShowInUse found the PLL in use.
    if (OutputShown()) {
        if (m_options.colourOutput)
            page.SetLabelColor(m_pllclk_Label, PageKit::LimitColour(model.Get_PLLCLKValue(), limit));
        PageKit::ShowText(m_pllclk_Label, PageKit::Frequency(model.Get_PLLCLKValue()) + "MHz");
    } else {
        PageKit::ShowText(m_pllclk_Label, QString());
    }
    // The register readout follows the same enabled state as its label.
    if (m_pllCFG_Label->isEnabled()) {
        PageKit::ShowText(m_pllCFG_Label, "CRM_PLLCFG: ");
        PageKit::ShowText(m_pllCFG_Value_lineEdit,
                          QString("0x%1").arg(model.Get_CRM_PLLCFG_Value(), 8, 16, QChar('0')));
    } else {
        PageKit::ShowText(m_pllCFG_Label, QString());
        PageKit::ShowText(m_pllCFG_Value_lineEdit, QString());
    }
}

bool FlexiblePll::OutputShown() const
{
    return m_pllclk_Label->isEnabled();
}
