/*
 * Builds the shared base of every clock-tree page design, and runs the page's four operations for
 * all of them. Each named widget factory looks up its name in the series drawing's place table,
 * then positions and names the widget. BuildPage fixes the order of setup: widgets first, then the
 * settings that refer to them, then the defaults, then every connection. Reset and open set their
 * values inside an InputSignalsBlocked scope and call RefreshAll once after that scope ends. Save
 * and code generation first apply entries typed without Enter, then pass the limit checks;
 * generation then writes the files into a chosen folder or the sample folder.
 */
#include "ClockTreePage.h"

#include "CustomQControl.h"
#include "Dialogs.h"
#include "KV58ConfigCLK.h"
#include "KV58Places.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>

namespace
{
// Both arrays are indexed by the list number `which` (0 to 3), in the same order as the toggle
// slots. Each name is both a widget's object name and a key into the place table.
const char* const kListButtons[4] = {"m_toapb1peripheral_List_Button", "m_toapb1tmr_List_Button",
                                     "m_toapb2peripheral_List_Button", "m_toapb2tmr_List_Button"};
const char* const kLists[4] = {"m_toapb1periphera_list_group", "m_toapb1tmr_list_group",
                               "m_toapb2periphera_list_group", "m_toapb2tmr_list_group"};
} // namespace

// m_traits keeps the address of the series traits for MCUSerials; the place table, the bus maxima
// and the code-template prefix are all read through it.
ClockTreePage::ClockTreePage(KV58MCUSERIALS MCUSerials, QWidget* parent)
    : KV58MCUPLL(MCUSerials, parent), m_traits(&KV58Traits(MCUSerials))
{
}

// ---- Building ------------------------------------------------------------------

void ClockTreePage::BuildPage()
{
    // Settings() comes after NewAllControl because the settings hold pointers to the widgets just
    // built. Defaults are applied before any signal is connected.
    NewAllControl();
    m_settings = Settings();
    InitAllControl();
    ConnectSettings();
    ConnectOthers();
    ConnectPeripheralLists();
}

void ClockTreePage::ConnectPeripheralLists()
{
    using Page = ClockTreePage;
    // Entry i is the slot that toggles peripheral list i, matching kListButtons[i].
    const decltype(&Page::toapb1tmr_List_Button_checkSlot) toggles[4] = {
        &Page::toapb1peripheral_List_Button_checkSlot, &Page::toapb1tmr_List_Button_checkSlot,
        &Page::toapb2peripheral_List_Button_checkSlot, &Page::toapb2tmr_List_Button_checkSlot};
    for (int i = 0; i < 4; ++i) {
        // A design that never called NewPeripheralList for index i leaves m_listButtons[i] null,
        // since the array starts zeroed, so that index is skipped.
        if (m_listButtons[i])
            connect(m_listButtons[i], &QPushButton::clicked, this, toggles[i]);
    }
}

void ClockTreePage::ConnectSettings()
{
    for (const PageSetting& setting : m_settings) {
        // A setting with no connectEdits function has nothing to wire. Otherwise it connects its
        // own control to the page's slot.
        if (setting.connectEdits)
            setting.connectEdits(*this);
    }
}

KV58Place ClockTreePage::PlaceOf(const QString& name) const
{
    // The table is fetched from the traits' drawing name on each lookup; every factory and MoveTo
    // resolve positions this way.
    return KV58Places::ForDrawing(QString::fromLatin1(m_traits->places)).At(name);
}

void ClockTreePage::Named(QWidget* widget, const QString& name)
{
    widget->setObjectName(name);
}

QLabel* ClockTreePage::NewLabel(const QString& name, const QString& text, int pointSize, int weight)
{
    const KV58Place place = PlaceOf(name);
    QGraphicsProxyWidget* proxy = nullptr;
    // The factory returns the label's graphics proxy through the out-pointer. The place's z value
    // then sets the label's stacking order on the scene.
    QLabel* label = NewQLabelInScenePos(text, place.x, place.y, pointSize, weight, &proxy);
    proxy->setZValue(place.z);
    Named(label, name);
    return label;
}

QLineEdit* ClockTreePage::NewEntry(const QString& name, const QString& text)
{
    const KV58Place place = PlaceOf(name);
    QLineEdit* entry = NewCustomLineEditInScenePos(text, place.x, place.y, place.w);
    entry->setFixedSize(place.w, place.h);
    // The stacking value goes on the graphics proxy of the entry's parent widget; MoveTo reaches a
    // widget the same way.
    entry->parentWidget()->graphicsProxyWidget()->setZValue(place.z);
    Named(entry, name);
    return entry;
}

QLineEdit* ClockTreePage::NewBox(const QString& name)
{
    QLineEdit* box = NewEntry(name, QString());
    box->setReadOnly(true);
    return box;
}

QLineEdit* ClockTreePage::NewOutputBox(const QString& stem, const QString& caption)
{
    // For stem "apb1" this builds "m_toapb1_Label" and "m_toapb1_lineEdit"; both names need places
    // in the table.
    NewLabel("m_to" + stem + "_Label", caption, 9, 0);
    return NewBox("m_to" + stem + "_lineEdit");
}

CustomComboBox1* ClockTreePage::NewCombo(const QString& name, const QStringList& items)
{
    const KV58Place place = PlaceOf(name);
    CustomComboBox1* combo = NewComboBoxInScenePos(place.x, place.y, place.w, place.z);
    combo->addItems(items);
    combo->setFixedHeight(25);
    Named(combo, name);
    return combo;
}

QRadioButton* ClockTreePage::NewRadio(const QString& name)
{
    const KV58Place place = PlaceOf(name);
    QRadioButton* radio = NewRadioButtonInScenePos(place.x, place.y);
    Named(radio, name);
    return radio;
}

QLineEdit* ClockTreePage::NewOscillatorBox(const QString& name, const QString& frequency)
{
    QLineEdit* box = NewEntry(name, frequency);
    PageKit::SetStyleSheet(box, PageStyle::FrameOn);
    box->setReadOnly(true);
    return box;
}

QLabel* ClockTreePage::NewPinMark(const QString& name, const QString& text)
{
    QLabel* mark = NewLabel(name, text, 8, 0);
    PageKit::SetStyleSheet(mark, PageStyle::PinBlue);
    return mark;
}

// `which` selects the button name, the list name and the m_listButtons slot. The list starts
// hidden and is registered with its button in m_peripheralLists, so Toggle and CloseAll can find
// it.
void ClockTreePage::NewPeripheralList(int which, const QStringList& items, int spacing)
{
    const KV58Place buttonPlace = PlaceOf(kListButtons[which]);
    m_listButtons[which] = New_toperipheralListButton(buttonPlace.x, buttonPlace.y, 9);
    Named(m_listButtons[which], kListButtons[which]);
    const KV58Place listPlace = PlaceOf(kLists[which]);
    QDialog* list = New_toperipheralListGroup(items, listPlace.x, listPlace.y, listPlace.z, spacing);
    list->hide();
    Named(list, kLists[which]);
    m_peripheralLists.Add(m_listButtons[which], list);
}

void ClockTreePage::TogglePeripheralList(int which)
{
    // Shows or hides the list registered with this button in NewPeripheralList.
    m_peripheralLists.Toggle(m_listButtons[which]);
}

void ClockTreePage::toapb1peripheral_List_Button_checkSlot()
{
    TogglePeripheralList(0);
}

void ClockTreePage::toapb1tmr_List_Button_checkSlot()
{
    TogglePeripheralList(1);
}

void ClockTreePage::toapb2peripheral_List_Button_checkSlot()
{
    TogglePeripheralList(2);
}

void ClockTreePage::toapb2tmr_List_Button_checkSlot()
{
    TogglePeripheralList(3);
}

QButtonGroup* ClockTreePage::NewButtonGroup(std::initializer_list<QAbstractButton*> buttons)
{
    // The page is the group's parent. Buttons added to a QButtonGroup are exclusive by default, so
    // one radio of the group is checked at a time.
    auto* group = new QButtonGroup(this);
    for (QAbstractButton* button : buttons)
        group->addButton(button);
    return group;
}

void ClockTreePage::MoveTo(QWidget* widget, const QString& state)
{
    const KV58Places& places = KV58Places::ForDrawing(QString::fromLatin1(m_traits->places));
    const QString stateName = widget->objectName() + "@" + state;
    // For a widget "m_x" and state "on", the place "m_x@on" is used if the table has it; otherwise
    // the widget returns to the plain "m_x" place.
    const KV58Place at = places.At(places.Has(stateName) ? stateName : widget->objectName());
    QGraphicsProxyWidget* proxy = widget->parentWidget()->graphicsProxyWidget();
    proxy->setPos(at.x, at.y);
    proxy->setZValue(at.z);
}

// ---- The workspace's operations ------------------------------------------------

void ClockTreePage::InitAllControl()
{
    {
        // While the blocker lives, setting defaults fires no edit slots, so nothing recalculates
        // per control. RefreshAll below runs once, after the blocker is gone.
        PageKit::InputSignalsBlocked blocked(this);
        for (const PageSetting& setting : m_settings)
            setting.applyDefault();
        SetOtherDefaults();
        ValuesSet();
    }
    RefreshAll();
}

void ClockTreePage::SaveToFile(QString MCUName)
{
    // Short-circuit order: if a pending entry can't be applied, limits are not checked and no file
    // is written.
    if (!ApplyPendingEntries() || !PassPageLimitChecks())
        return;
    SaveDesignFile(MCUName, DesignElements());
}

void ClockTreePage::OpenFromFile(QString filePath)
{
    OpenFromFile(KV58DesignFile::Read(filePath));
}

void ClockTreePage::OpenFromFile(const KV58DesignFile& design)
{
    // The reset comes first so that any element the file does not set keeps its series default,
    // not the previous design's value.
    InitAllControl();
    {
        PageKit::InputSignalsBlocked blocked(this);
        ReadDesign(design);
        DesignFileRead();
        ValuesSet();
    }
    RefreshAll();
}

bool ClockTreePage::GenerateCode()
{
    // Order: entry checks, then pending entries applied, then limits. The first false stops
    // generation before any folder is touched.
    if (!GenerateCodeCheck() || !ApplyPendingEntries() || !PassGenerationLimitChecks())
        return false;
    return WriteCodeFiles();
}

bool ClockTreePage::GenerateCodeCheck()
{
    // `value` is only an out-parameter both checks share; the system-clock check overwrites it,
    // and nothing reads it here.
    double value = 0.0;
    // The crystal entry is checked only while the crystal is enabled; a greyed crystal can't block
    // generation.
    if (m_hext_enable_flag && !Hext_Value_Valid(value))
        return false;
    return Result_SYSCLK_Valid(value);
}

DesignFileElements ClockTreePage::DesignElements() const
{
    DesignFileElements elements;
    for (const PageSetting& setting : m_settings) {
        // A setting with an empty element only gives defaults and wiring; it is not saved.
        if (!setting.element.isEmpty())
            elements.append({setting.element, setting.write()});
    }
    return elements;
}

void ClockTreePage::ReadDesign(const KV58DesignFile& design)
{
    QStringList order = ReadOrder();
    // With no design-specific order, elements are read in settings order, which is the design
    // file's order.
    if (order.isEmpty()) {
        for (const PageSetting& setting : m_settings)
            order.append(setting.element);
    }
    for (const QString& element : order) {
        // Find gives null for a name not among the settings, and empty names are skipped, so such
        // entries in ReadOrder are ignored.
        if (PageSetting* setting = PageSettings::Find(m_settings, element); setting && !element.isEmpty())
            setting->read(design.Element(element));
    }
}

void ClockTreePage::Store(const QString& element)
{
    // An element with no setting is silently ignored.
    if (PageSetting* setting = PageSettings::Find(m_settings, element))
        setting->store();
}

// ---- Entries -----------------------------------------------------------------------

bool ClockTreePage::CrystalInRange(double typed)
{
    // Both bounds are inclusive and shared by every series.
    return typed >= HEXT_INPUT_MIN_VALUE && typed <= HEXT_INPUT_MAX_VALUE;
}

bool ClockTreePage::WantedClockInRange(double typed) const
{
    // Both bounds are inclusive; the lower one is virtual, so a design can raise it, and the upper
    // one is the series' maximum.
    return typed >= LowestWantedClock() && typed <= m_traits->sysclkMax;
}

double ClockTreePage::LowestWantedClock() const
{
    return SYSCLK_INPUT_MIN_VALUE;
}

bool ClockTreePage::Hext_Value_Valid(double& value)
{
    // Cleared first so the caller sees 0 whenever the check fails.
    value = 0.0;
    const double typed = PageKit::EntryNumber(m_hext_lineEdit->text());
    // Only the range decides here; unlike the system-clock check, no separate finite-number parse
    // runs first.
    if (!CrystalInRange(typed)) {
        ShowError(PageText("hext input error!"));
        return false;
    }
    value = typed;
    return true;
}

bool ClockTreePage::Result_SYSCLK_Valid(double& value)
{
    value = 0.0;
    double typed = 0.0;
    if (!PageKit::FiniteNumber(m_sclk_lineEdit->text(), typed) || !WantedClockInRange(typed)) {
        ShowError(PageText("sclk input error!"));
        return false;
    }
    value = typed;
    return true;
}

bool ClockTreePage::TakeCrystalEntry()
{
    double crystal = 0.0;
    if (!Hext_Value_Valid(crystal))
        return false;
    m_KV58ClockConf->Set_Hext_Input_Value(crystal);
    return true;
}

void ClockTreePage::ShowCrystalEntryState(const QString& text)
{
    const double typed = PageKit::EntryNumber(text);
    // The background says whether the text already shows the model's crystal; the text colour
    // separately says whether the typed number is in range. With 8 applied, "12" is pending and
    // black.
    const bool applied = PageKit::ShowsValue(text, m_KV58ClockConf->Get_Hext_Input_Value(), 5);
    PageKit::SetStyleSheet(m_hext_lineEdit, applied ? PageStyle::Applied : PageStyle::Pending);
    SetLineEditColor(m_hext_lineEdit, CrystalInRange(typed) ? Qt::black : Qt::red);
}

void ClockTreePage::ShowSclkTextState(const QString& text)
{
    const double typed = PageKit::EntryNumber(text);
    // An applied entry that is disabled gets the White style, not Applied.
    if (PageKit::ShowsValue(text, m_KV58ClockConf->Get_SYSCLKValue(), 3))
        PageKit::SetStyleSheet(m_sclk_lineEdit,
                               m_sclk_lineEdit->isEnabled() ? PageStyle::Applied : PageStyle::White);
    else
        PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::Pending);
    // The system clock is shown dark green when in range, not black as for the crystal.
    SetLineEditColor(m_sclk_lineEdit, WantedClockInRange(typed) ? Qt::darkGreen : Qt::red);
}

bool ClockTreePage::WantedClockPending() const
{
    // A disabled entry never counts as pending, so it is never applied before a save or
    // generation.
    return m_sclk_lineEdit->isEnabled() &&
           !PageKit::ShowsValue(m_sclk_lineEdit->text(), m_KV58ClockConf->Get_SYSCLKValue(), 3);
}

bool ClockTreePage::CrystalPending() const
{
    return m_hext_lineEdit->isEnabled() &&
           !PageKit::ShowsValue(m_hext_lineEdit->text(), m_KV58ClockConf->Get_Hext_Input_Value(), 5);
}

// ---- Boxes and limits ----------------------------------------------------------------

void ClockTreePage::ShowError(const QString& text, const QString& informativeText) const
{
    Dialogs::showDetailed(QMessageBox::Critical, PageText("Error"), text, informativeText,
                          {{QMessageBox::Ok, PageText("Ok")}});
}

bool ClockTreePage::PassLimitChecks(const QVector<HardLimit>& limits,
                                    const QVector<LimitWarning>& warnings) const
{
    for (const HardLimit& limit : limits) {
        // `minimum` picks the test: BelowLimit for a floor, AboveLimit for a ceiling. With an
        // apb1Max of 120 and an APB1 clock of 130, the box reads "Can not support apb1clk greater
        // than 120MHz".
        if (limit.minimum ? PageKit::BelowLimit(limit.value, limit.limit)
                          : PageKit::AboveLimit(limit.value, limit.limit)) {
            ShowError(PageText(limit.phrase) + " " + QString::number(limit.limit) + "MHz");
            // Only the first exceeded limit is reported, and no warning is asked after it.
            return false;
        }
    }
    for (const LimitWarning& warning : warnings) {
        if (!warning.raised)
            continue;
        // Cancel is the default button; answering Yes moves on to the next raised warning.
        const auto answer =
            Dialogs::show(QMessageBox::Warning, PageText("Warning"), PageText(warning.text),
                          {{QMessageBox::Yes, PageText("Yes")}, {QMessageBox::Cancel, PageText("Cancel")}},
                          QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return false;
    }
    return true;
}

QVector<ClockTreePage::HardLimit> ClockTreePage::BusLimits() const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    // The phrases are only marked for translation here; PassLimitChecks translates them when
    // shown. All three are ceilings, as `minimum` stays false.
    return {
        {QT_TR_NOOP("Can not support sclk greater than"), model->Get_SYSCLKValue(), m_traits->sysclkMax},
        {QT_TR_NOOP("Can not support apb1clk greater than"), model->Get_APB1CLKValue(), m_traits->apb1Max},
        {QT_TR_NOOP("Can not support apb2clk greater than"), model->Get_APB2CLKValue(), m_traits->apb2Max},
    };
}

ClockTreePage::LimitWarning ClockTreePage::UsbWarning() const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    // Raised only when the USB switch is enabled and the USB clock is not at USB_OUTPUT_CLK_VALUE.
    return {model->Get_TO_USB_Switch() == TO_USB_SWITCH_ENABLE &&
                !PageKit::AtTarget(model->Get_USBCLKValue(), USB_OUTPUT_CLK_VALUE),
            QT_TR_NOOP("USB clock must be 48MHz. But the USB clock of current config is wrong.  please "
                       "confirm whether to continue?")};
}

// ---- Code files ------------------------------------------------------------------------

bool ClockTreePage::WriteCodeFiles()
{
    const QString prefix = QString::fromLatin1(m_traits->templatePrefix);
    const bool userFolder = m_KV58ClockConf->Get_GenerateCodeMode() == MODE_USER_BUTTON;
    const QString folder =
        userFolder ? Dialogs::instance().existingDirectory(this, PageText("Select directory"), QString())
                   : Dialogs::codeSampleDir();
    // An empty folder, as from a cancelled directory dialog, ends generation with false and no
    // message.
    if (folder.isEmpty())
        return false;
    const QString incDir = folder + "/inc";
    const QString srcDir = folder + "/src";
    // The inc folder is created first; if it fails, src is not attempted.
    if (!CreateFolder(incDir, "Creating \"inc\" folder error!") ||
        !CreateFolder(srcDir, "Creating \"src\" folder error!"))
        return false;
    // The model writes the files from the series templates. On failure, its recorded WriteFailure
    // supplies the details ShowGenerationFailure shows.
    if (!m_KV58ClockConf->GenerateCode(incDir, srcDir, prefix)) {
        ShowGenerationFailure();
        return false;
    }
    // The list of written files is shown only for a folder the user picked, not for the sample
    // folder.
    if (userFolder)
        ShowCodeFiles(folder, prefix);
    return true;
}

// A folder that is a symbolic link would take the files outside the chosen folder.
bool ClockTreePage::CreateFolder(const QString& path, const char* failure) const
{
    // The symlink test comes before the existence test, so an existing link is rejected rather
    // than accepted as a folder.
    if (QFileInfo(path).isSymLink()) {
        ShowError(PageText(failure), Dialogs::PathAndReason(path, PageText("The name is a symbolic link.")));
        return false;
    }
    // An existing folder is used as it is; mkpath also creates missing parent folders.
    if (QDir(path).exists() || QDir().mkpath(path))
        return true;
    const QString reason = qt_error_string(errno);
    ShowError(PageText(failure), Dialogs::PathAndReason(path, reason));
    return false;
}

void ClockTreePage::ShowGenerationFailure() const
{
    const KV58ConfigCLK::WriteFailure& failure = m_KV58ClockConf->Get_WriteFailure();
    const QString details =
        failure.path.isEmpty() ? QString() : Dialogs::PathAndReason(failure.path, failure.reason);
    Dialogs::showDetailed(QMessageBox::Critical, PageText("Error"), PageText("Generate code failed!"),
                          details, {{QMessageBox::Ok, PageText("OK")}});
}

void ClockTreePage::ShowCodeFiles(const QString& folder, const QString& prefix) const
{
    // The names are fixed, not read back from disk; with prefix p they are src/p_clock.c,
    // inc/p_clock.h and inc/p_conf.h, plus src/main.c.
    const QStringList files = {"src/main.c", "src/" + prefix + "_clock.c", "inc/" + prefix + "_clock.h",
                               "inc/" + prefix + "_conf.h"};
    QString text = PageText("Generate code finished!  Files:") + "\n\n";
    for (const QString& file : files)
        text += file + "\n";
    // When offerFolder returns false, the folder path is shown with "Can't open folder!".
    if (!Dialogs::offerFolder(PageText("Information"), text, PageText(" Open Folder  "), PageText("OK"),
                              folder))
        ShowError(PageText("Can't open folder!"), Dialogs::ShownPath(folder));
}

void ClockTreePage::mousePressEvent(QMouseEvent* event)
{
    // Any press on the page first closes every open peripheral list, then the base class handles
    // the event.
    m_peripheralLists.CloseAll();
    KV58MCUPLL::mousePressEvent(event);
}
