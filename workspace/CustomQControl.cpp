/*
 * Supplies the styled widgets of the configuration pages: combo boxes, line edits, labels and
 * check boxes that swap style sheets on focus and on enable changes, plus the condition-driven
 * ProComboBox and ProCheckBox. Those two take semaphores through EnableSemaphore and
 * CancelSemaphore, which drop ignored ones and pass the rest to ReceiveSemaphore and
 * WithdrawSemaphore. These keep one list entry per receipt, record the last semaphore with its
 * state, and call the control's HandleSemaphore to enable or disable it or its items. ProComboBox
 * keeps item records beside its items, finds them by display text, and greys or marks items
 * through item data roles.
 */
#include "CustomQControl.h"

#include "FocusMark.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QtPlugin>

// The combo boxes' arrow images are drawn from one decoded image (SharedArrowIcons.h).
Q_IMPORT_PLUGIN(SharedArrowIconPlugin)

namespace
{
// The normal and focus sheets differ only in this first rule's text colour; ComboSheet appends the
// common tail.
const char* const kComboNormalRule =
    "QComboBox{border-style: outset; border-width: 1px; border-color: rgb(0, "
    "176, 240);color:black;border-radius:2px;padding:1px 2px;}";
const char* const kComboFocusRule = "QComboBox{border-style: outset; border-width: 1px; border-color: rgb(0, "
                                    "176, 240);color:rgb(51,51,51);border-radius:2px;padding:1px 2px;}";
const char* const kComboDropDownRule =
    "QComboBox::drop-down{border-left-width: 1px;border-left-color: blue;border-left-style: none; "
    "border-top-right-radius: 3px;border-bottom-right-radius: 3px;subcontrol-origin: "
    "padding;subcontrol-position: top right; width:20px;}";
// The highlighted entry keeps dark text: the palette's white would vanish on light grey.
const char* const kComboListRule = "QAbstractItemView{border: 1px solid black; selection-background-color: "
                                   "lightgray; selection-color: black; padding-top: 4px;padding-bottom:4px;}";
const char* const kComboArrowRule = "QComboBox::down-arrow{image:url(:/image/downArrow4.png); height:20px; "
                                    "width:10px}";
const char* const kComboScrollBarRules =
    "QComboBox QAbstractScrollArea QScrollBar::vertical{background-color:rgb(217, 233, 246); width: "
    "12px;}QComboBox QAbstractScrollArea QScrollBar::handle{background:rgb(36, 183, 181); border:2px solid "
    "transparent; border-radius:5px;}QComboBox QAbstractScrollArea "
    "QScrollBar::handle:hover{background:rgb(36, 183, 181);}QComboBox QAbstractScrollArea "
    "QScrollBar::sub-line{background:transparent;}QComboBox QAbstractScrollArea "
    "QScrollBar::add-line{background:transparent;}";
// Built once, in order, from the constants defined above it in this file, with
// KV58_LIST_FOCUS_RULE appended last.
const QString kComboCommonRules = QString(kComboListRule) + kComboDropDownRule + kComboArrowRule +
                                  kComboScrollBarRules + KV58_LIST_FOCUS_RULE;

QString ComboSheet(const char* firstRule)
{
    return QString::fromLatin1(firstRule) + kComboCommonRules;
}

// The look of a box the page switches on or off: the focus rule while on, the
// disabled rule's grey while off. Both states in one text, so that switching
// only changes the state: a new sheet would be parsed again, its arrow image
// decoded again, on every edit of a page.
const QString& SwitchedComboSheet()
{
    // Built on the first call and returned as the same object afterwards, so setEnabledStatus can
    // compare with it and skip setting an identical sheet.
    static const QString sheet =
        ComboSheet(kComboFocusRule) + "QComboBox:disabled{border-color: gray;color:gray;}";
    return sheet;
}

// The framed combo boxes of the kit: state rule, drop-down and arrow only.
const char* const kFramedComboNormalRule = "QComboBox{border-style: outset; border-width: 1px; border-color: "
                                           "rgb(0, 176, 240);color:black;border-radius:6px;padding:1px 2px;}";
const char* const kFramedComboFocusRule =
    "QComboBox{border-style: outset; border-width: 2px; border-color: "
    "rgb(0, 176, 240);color:rgb(51,51,51);border-radius:6px;padding:1px "
    "2px;}";
const char* const kFramedComboDisabledRule =
    "QComboBox{border-style: outset; border-width: 1px; border-color: "
    "gray;color:black;border-radius:6px;padding:1px 2px;}";

// The arrow image path is substituted with arg(); the framed arrow is drawn at 24 by 12 instead of
// the 20 by 10 of the unframed sheet.
QString FramedComboSheet(const char* firstRule, const char* arrowImage)
{
    return QString(firstRule) + kComboDropDownRule +
           QString("QComboBox::down-arrow{image:url(%1); height:24px; width:12px}").arg(arrowImage);
}

const char* const kLineEditSheet = "border-style: outset; border-width: 2px; border-color: rgb(0, 176, "
                                   "240);border-radius:6px;padding:1px 2px;";
const char* const kLineEditFocusSheet = "border-style: outset; border-width: 3px; border-color: rgb(0, 176, "
                                        "240);border-radius:6px;padding:1px 2px;";
const char* const kLineEditDisabledSheet =
    "border-style: outset; border-width: 2px; border-color: gray;border-radius:6px;padding:1px 2px;";
const char* const kLineEdit1EnabledSheet =
    "background: rgb(255, 255, 255);border-style: outset; border-width: "
    "2px; border-color: rgb(0, 176, 240);border-radius:6px;padding:1px 2px;";
const char* const kLineEdit1DisabledSheet =
    "background: rgb(152, 251, 152);border-style: outset; border-width: "
    "2px; border-color: gray;border-radius:6px;padding:1px 2px;";

const char* const kCheckBoxRule =
    "QCheckBox::indicator:enabled:checked {background-color: rgb(57, 169, 220); }";
const char* const kWhiteBackground = "background-color: rgb(255, 255, 255);";
const char* const kWarningBackground = "background-color: rgb(243, 233, 110);";
const char* const kErrorBackground = "background-color: rgb(255, 0, 127);";

// Qt::UserRole - 1 is the role in which QStandardItemModel keeps item flags, so writing 0 there
// makes an item of the combo box's default model neither selectable nor enabled.
const int kItemFlagsRole = Qt::UserRole - 1;
const int kItemFlagsDisabled = 0;
const int kItemFlagsEnabled = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

QFont KitFont()
{
    return QFont("Arial", 10, 0);
}

QStringList SignalNames(const QList<ModeSignal>& signalList)
{
    QStringList names;
    for (const ModeSignal& signal : signalList)
        names.append(signal.signalName);
    return names;
}

// An empty `names` list gives true, which matters in the pin-signal checks below.
bool ContainsAll(const QStringList& container, const QStringList& names)
{
    for (const QString& name : names) {
        if (!container.contains(name))
            return false;
    }
    return true;
}

QString SignalIOMode(const QList<ModeSignal>& signalList, const QString& signalName)
{
    for (const ModeSignal& signal : signalList) {
        // Entries with an empty mode are skipped, so a later entry of the same name can still
        // supply one.
        if (signal.signalName == signalName && !signal.signalIOMode.isEmpty())
            return signal.signalIOMode;
    }
    return QString();
}

// A semaphore received by a condition-driven control comes into force; one
// withdrawn goes out of force once every sender has withdrawn it.
template <class Control> void ReceiveSemaphore(Control& control, const QString& Semaphore)
{
    // HandleSemaphore runs before the last-semaphore fields change, so the condition checks it
    // reaches still see the previous semaphore and state.
    control.HandleSemaphore(Semaphore, true);
    // Appended even when already present: the list holds one copy per receipt.
    control.m_RecvSemaphoreList.append(Semaphore);
    control.m_lastSemaphoreStatus = true;
    control.m_lastSemaphore = Semaphore;
}

template <class Control> void WithdrawSemaphore(Control& control, const QString& Semaphore)
{
    // removeOne drops a single copy. Received twice and withdrawn once, one copy remains, so the
    // function returns with the semaphore still in force.
    control.m_RecvSemaphoreList.removeOne(Semaphore);
    if (control.m_RecvSemaphoreList.contains(Semaphore))
        return;
    control.HandleSemaphore(Semaphore, false);
    control.m_lastSemaphoreStatus = false;
    control.m_lastSemaphore = Semaphore;
}

// One "Windows" style object serves every combo box; the application frees it.
QStyle* SharedWindowsStyle()
{
    // QPointer becomes null if the style is deleted, so a later call creates a new one instead of
    // returning a dangling pointer.
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create("Windows");
        if (style)
            style->setParent(qApp);
    }
    return style;
}
} // namespace

CustomListView::CustomListView(QWidget* parent) : QListView(parent) {}

void CustomListView::focusInEvent(QFocusEvent* event)
{
    // The signal is emitted before the base handler runs.
    emit focusInThis(true);
    QListView::focusInEvent(event);
}

void CustomListView::focusOutEvent(QFocusEvent* event)
{
    emit focusInThis(false);
    QListView::focusOutEvent(event);
}

CustomComboBox1::CustomComboBox1(QWidget* parent) : QComboBox(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setFont(QFont("Arial", 10, 0, false));
    m_tempListView = new CustomListView(this);
    setView(m_tempListView);
    setStyleSheet(ComboSheet(kComboNormalRule));
    // When no "Windows" style can be created, the box keeps the application style.
    if (QStyle* windows = SharedWindowsStyle())
        setStyle(windows);
    m_tempListView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void CustomComboBox1::setEnabledStatus(bool flag)
{
    setEnabled(flag);
    // A focus change replaces the switched sheet with the normal or focus sheet, so the next call
    // here applies it again.
    if (styleSheet() != SwitchedComboSheet())
        setStyleSheet(SwitchedComboSheet());
}

void CustomComboBox1::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QComboBox::mousePressEvent(event);
}

void CustomComboBox1::wheelEvent(QWheelEvent* event)
{
    // The base handler is not called, so turning the wheel over the box never changes its current
    // item.
    Q_UNUSED(event);
}

void CustomComboBox1::focusInEvent(QFocusEvent* event)
{
    // Each focus change builds and sets a whole new sheet.
    setStyleSheet(ComboSheet(kComboFocusRule));
    QComboBox::focusInEvent(event);
}

void CustomComboBox1::focusOutEvent(QFocusEvent* event)
{
    setStyleSheet(ComboSheet(kComboNormalRule));
    QComboBox::focusOutEvent(event);
}

CustomComboBox::CustomComboBox(QWidget* parent) : QComboBox(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setFont(KitFont());
    // The view has no parent; setView makes the combo box its owner.
    setView(new QListView());
    setStyleSheet(FramedComboSheet(kFramedComboNormalRule, ":/image/downArrow2.png"));
}

void CustomComboBox::setEnabledStatus(bool flag)
{
    setEnabled(flag);
    // Enabled boxes take the 2px focus rule, disabled ones the grey rule.
    setStyleSheet(
        FramedComboSheet(flag ? kFramedComboFocusRule : kFramedComboDisabledRule, ":/image/downArrow2.png"));
}

void CustomComboBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QComboBox::mousePressEvent(event);
}

void CustomComboBox::focusInEvent(QFocusEvent* event)
{
    setStyleSheet(FramedComboSheet(kFramedComboFocusRule, ":/image/downArrow2.png"));
    QComboBox::focusInEvent(event);
}

void CustomComboBox::focusOutEvent(QFocusEvent* event)
{
    setStyleSheet(FramedComboSheet(kFramedComboNormalRule, ":/image/downArrow2.png"));
    QComboBox::focusOutEvent(event);
}

CustomLineEdit::CustomLineEdit(QWidget* parent)
    : CustomLineEdit(parent, kLineEditSheet, kLineEditDisabledSheet)
{
}

CustomLineEdit::CustomLineEdit(QWidget* parent, const char* enabledSheet, const char* disabledSheet)
    : QLineEdit(parent), m_enabledSheet(enabledSheet), m_disabledSheet(disabledSheet)
{
    setContentsMargins(0, 0, 0, 0);
    setFont(KitFont());
    setStyleSheet(kLineEditSheet);
}

void CustomLineEdit::setEnabledStatus(bool flag)
{
    setEnabled(flag);
    // The pair chosen at construction decides the look; later focus changes replace it with the
    // plain or focus edit sheet until the next call.
    setStyleSheet(flag ? m_enabledSheet : m_disabledSheet);
}

void CustomLineEdit::mousePressEvent(QMouseEvent* event)
{
    // The signal is emitted before the base handler runs.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLineEdit::mousePressEvent(event);
}

void CustomLineEdit::focusInEvent(QFocusEvent* event)
{
    setStyleSheet(kLineEditFocusSheet);
    QLineEdit::focusInEvent(event);
}

void CustomLineEdit::focusOutEvent(QFocusEvent* event)
{
    setStyleSheet(kLineEditSheet);
    QLineEdit::focusOutEvent(event);
}

// Behaves like CustomLineEdit, with its own enabled and disabled sheets that add a background
// colour.
CustomLineEdit1::CustomLineEdit1(QWidget* parent)
    : CustomLineEdit(parent, kLineEdit1EnabledSheet, kLineEdit1DisabledSheet)
{
}

ProLabel::ProLabel(const QString& name, const QString& conditionDiagnostic,
                   const QString& conditionExpression, QWidget* parent)
    : QLabel(name, parent), m_ConditionDiagnostic(conditionDiagnostic),
      m_ConditionExpression(conditionExpression)
{
    setFont(KitFont());
}

void ProLabel::SetControlBackGroundStatus(QTCONTROLSTATUS status)
{
    m_CurrentStatus = status;
    // Any status other than normal or warning gets the error background.
    if (status == CONTROLSTATUS_NORMAL)
        setStyleSheet(kWhiteBackground);
    else if (status == CONTROLSTATUS_WARNING)
        setStyleSheet(kWarningBackground);
    else
        setStyleSheet(kErrorBackground);
}

QTCONTROLSTATUS ProLabel::GetControlBackGroundStatus() const
{
    return m_CurrentStatus;
}

void ProLabel::setEnabledStatus(bool status)
{
    // Disabling also resets the background and status to normal; enabling leaves the current
    // status as it is.
    if (!status) {
        setStyleSheet(kWhiteBackground);
        m_CurrentStatus = CONTROLSTATUS_NORMAL;
    }
    setEnabled(status);
}

ProComboBox::ProComboBox(ProLabel* label, const QString& name, const QString& conditionDiagnostic,
                         const QString& conditionExpression, const QStringList& semaphoreList,
                         QWidget* parent)
    : QComboBox(parent), m_ConnectLabel(label), m_Name(name), m_ConditionDiagnostic(conditionDiagnostic),
      m_ConditionExpression(conditionExpression), m_SemaphoreList(semaphoreList)
{
    setFont(KitFont());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setView(new QListView());
    setStyleSheet(FramedComboSheet(kFramedComboNormalRule, ":/image/downArrow4.png"));
}

void ProComboBox::setEnabledStatus(bool flag)
{
    setEnabled(flag);
    setStyleSheet(
        FramedComboSheet(flag ? kFramedComboFocusRule : kFramedComboDisabledRule, ":/image/downArrow4.png"));
}

void ProComboBox::focusInEvent(QFocusEvent* event)
{
    setStyleSheet(FramedComboSheet(kFramedComboFocusRule, ":/image/downArrow4.png"));
    QComboBox::focusInEvent(event);
}

void ProComboBox::focusOutEvent(QFocusEvent* event)
{
    setStyleSheet(FramedComboSheet(kFramedComboNormalRule, ":/image/downArrow4.png"));
    QComboBox::focusOutEvent(event);
}

void ProComboBox::addCustomItem(const QString& UserName, const QString& Name,
                                const QStringList& SemaphoreList, const QList<ModeSignal>& SignalsList,
                                const Condition& ItemCondition)
{
    ItemInfoStruct entry;
    // An empty display name falls back to the internal name.
    entry.UserName = UserName.isEmpty() ? Name : UserName;
    entry.Name = Name;
    entry.SemaphoreList = SemaphoreList;
    entry.ItemCondition = ItemCondition;
    entry.SignalsList = SignalsList;
    entry.CanBeChoose = true;
    // Item and record are added together, so the records follow the items' order while items come
    // only through here.
    addItem(entry.UserName);
    m_ItemInfoList.append(entry);
}

void ProComboBox::clearCustomItem()
{
    // Both are cleared together, so no record remains without its item.
    clear();
    m_ItemInfoList.clear();
}

const ItemInfoStruct* ProComboBox::FindEntry(const QString& UserName) const
{
    for (const ItemInfoStruct& entry : m_ItemInfoList) {
        // With duplicate display names, the first record is the one found.
        if (entry.UserName == UserName)
            return &entry;
    }
    return nullptr;
}

QString ProComboBox::GetItemNameFromUserName(const QString& UserName) const
{
    const ItemInfoStruct* entry = FindEntry(UserName);
    return entry ? entry->Name : QString();
}

void ProComboBox::SetEntriesChoosable(const QString& UserName, bool choosable)
{
    for (ItemInfoStruct& entry : m_ItemInfoList) {
        if (entry.UserName == UserName)
            entry.CanBeChoose = choosable;
    }
}

void ProComboBox::DisableItem(const QString& itemText, const QColor& background)
{
    const int index = findText(itemText);
    if (index < 0)
        return;
    // Flags 0 make the item unselectable and disabled while keeping its text.
    setItemData(index, kItemFlagsDisabled, kItemFlagsRole);
    setItemData(index, background, Qt::BackgroundRole);
    setItemData(index, font(), Qt::FontRole);
    // A disabled item cannot stay current; the box falls back to its first item, even when that
    // one is disabled too.
    if (currentText() == itemText)
        setCurrentIndex(0);
    SetEntriesChoosable(itemText, false);
}

void ProComboBox::DisableItemSelect_1(const QString& itemText)
{
    // The same colour as the error background; SetDisableItemSelect uses it while the item's
    // condition holds.
    DisableItem(itemText, QColor(255, 0, 127));
}

void ProComboBox::DisableItemSelect_2(const QString& itemText)
{
    // SetDisableItemSelect, SetEnableItemSelect and the semaphore handling use this grey for items
    // whose condition does not hold.
    DisableItem(itemText, QColor(207, 207, 208));
}

void ProComboBox::EnableItemSelect(const QString& itemText)
{
    const int index = findText(itemText);
    if (index < 0)
        return;
    QFont itemFont = font();
    itemFont.setBold(false);
    // Restores the selectable and enabled flags, and sets explicit white and black colours instead
    // of the palette's.
    setItemData(index, kItemFlagsEnabled, kItemFlagsRole);
    setItemData(index, QColor(Qt::white), Qt::BackgroundRole);
    setItemData(index, itemFont, Qt::FontRole);
    setItemData(index, QColor(Qt::black), Qt::ForegroundRole);
    SetEntriesChoosable(itemText, true);
}

// An item's condition holds when it has none, or names the semaphore last
// received while that one is in force.
bool ProComboBox::ConditionHolds(const QString& expression) const
{
    // A substring test: a last semaphore "CAN" in force also satisfies the expression "CAN1".
    return expression.isEmpty() ||
           (!m_lastSemaphore.isEmpty() && expression.contains(m_lastSemaphore) && m_lastSemaphoreStatus);
}

void ProComboBox::SetDisableItemSelect(const QString& itemText)
{
    const ItemInfoStruct* entry = FindEntry(itemText);
    if (!entry)
        return;
    // While the condition holds, the item is disabled with the error colour; otherwise it is
    // greyed.
    if (ConditionHolds(entry->ItemCondition.Expression))
        DisableItemSelect_1(itemText);
    else
        DisableItemSelect_2(itemText);
}

void ProComboBox::SetEnableItemSelect(const QString& itemText)
{
    const ItemInfoStruct* entry = FindEntry(itemText);
    if (!entry)
        return;
    // An item whose condition does not hold is greyed instead of enabled.
    if (ConditionHolds(entry->ItemCondition.Expression))
        EnableItemSelect(itemText);
    else
        DisableItemSelect_2(itemText);
}

void ProComboBox::SetEnabledWithLabel(bool status)
{
    setEnabledStatus(status);
    if (m_ConnectLabel)
        m_ConnectLabel->setEnabledStatus(status);
}

void ProComboBox::SetComboboxInitDisplayStatus()
{
    // A box with its own condition starts disabled together with its label, whatever its items
    // are.
    if (!m_ConditionExpression.isEmpty()) {
        SetEnabledWithLabel(false);
        return;
    }
    int disabled = 0;
    // Loops over a copy: the calls inside write to m_ItemInfoList, and the copy leaves the entries
    // being read untouched.
    for (const ItemInfoStruct& entry : QList<ItemInfoStruct>(m_ItemInfoList)) {
        if (!entry.ItemCondition.Expression.isEmpty()) {
            DisableItemSelect_2(entry.UserName);
            ++disabled;
        }
    }
    // When every item has a condition, no item can be chosen, so the box and its label are
    // disabled as well.
    if (disabled == count())
        SetEnabledWithLabel(false);
}

bool ProComboBox::IsSemaphoreIgnored(const QString& Semaphore) const
{
    // A semaphore named in the box's list or in any item's list is neither received nor withdrawn
    // by this box.
    if (m_SemaphoreList.contains(Semaphore))
        return true;
    for (const ItemInfoStruct& entry : m_ItemInfoList) {
        if (entry.SemaphoreList.contains(Semaphore))
            return true;
    }
    return false;
}

void ProComboBox::EnableSemaphore(const QString& Semaphore)
{
    if (!IsSemaphoreIgnored(Semaphore))
        ReceiveSemaphore(*this, Semaphore);
}

void ProComboBox::CancelSemaphore(const QString& Semaphore)
{
    if (!IsSemaphoreIgnored(Semaphore))
        WithdrawSemaphore(*this, Semaphore);
}

void ProComboBox::HandleSemaphore(const QString& Semaphore, bool status)
{
    // The box's own condition: enable or disable it with its label and go back to the first item.
    if (m_ConditionExpression.contains(Semaphore)) {
        SetEnabledWithLabel(status);
        setCurrentIndex(0);
    }
    int counted = 0;
    for (const ItemInfoStruct& entry : QList<ItemInfoStruct>(m_ItemInfoList)) {
        if (!entry.ItemCondition.Expression.contains(Semaphore))
            continue;
        // On receipt the item still goes through ConditionHolds and may stay grey; on withdrawal
        // it is always greyed.
        if (status)
            SetEnableItemSelect(entry.UserName);
        else
            DisableItemSelect_2(entry.UserName);
        ++counted;
    }
    // With three items, two of them naming the semaphore, a withdrawal greys those two and leaves
    // the box enabled; only when every item names it is the box disabled.
    if (!status && counted == m_ItemInfoList.size()) {
        SetEnabledWithLabel(false);
        setCurrentIndex(0);
    } else if (status && counted > 0) {
        SetEnabledWithLabel(true);
    }
}

void ProComboBox::UpdateSelectItemAccordPinSignals(const QStringList& SignalsList)
{
    // A disabled box ignores pin updates.
    if (!isEnabled())
        return;
    // A known selection is checked against the pins; without one, the pins may pick an item.
    if (const ItemInfoStruct* selected = FindEntry(m_SelectedText))
        CheckSelectedValidItemStatusAccordPinSignals(*selected, SignalsList);
    else
        IsEnableValidItemAccordPinSignals(SignalsList);
}

void ProComboBox::CheckSelectedValidItemStatusAccordPinSignals(const ItemInfoStruct& ItemInfo,
                                                               const QStringList& SignalsList)
{
    // A selected item with no signals is never reset.
    if (ItemInfo.SignalsList.isEmpty())
        return;
    // Goes back to the first item when no pins are in use or any of the selected item's signals is
    // missing from them.
    if (SignalsList.isEmpty() || !ContainsAll(SignalsList, SignalNames(ItemInfo.SignalsList)))
        setCurrentIndex(0);
}

// Of the items whose signals are not all part of another item's signals, the
// one item whose signals are all in use becomes current.
void ProComboBox::IsEnableValidItemAccordPinSignals(const QStringList& SignalsList)
{
    if (SignalsList.isEmpty())
        return;
    const ItemInfoStruct* match = nullptr;
    int matches = 0;
    for (const ItemInfoStruct& entry : m_ItemInfoList) {
        const QStringList names = SignalNames(entry.SignalsList);
        bool containedElsewhere = false;
        // An item whose signal names all appear in another item's list is skipped. Two items with
        // equal lists exclude each other, and an item without signals is contained in any other
        // item.
        for (const ItemInfoStruct& other : m_ItemInfoList) {
            if (&other != &entry && ContainsAll(SignalNames(other.SignalsList), names))
                containedElsewhere = true;
        }
        if (!containedElsewhere && ContainsAll(SignalsList, names)) {
            match = &entry;
            ++matches;
        }
    }
    // With no candidate or several candidates nothing changes, so an ambiguous pin set never picks
    // an item.
    if (matches != 1)
        return;
    // The item becomes current only if a record with its display text can be chosen; otherwise the
    // selection stays.
    for (const ItemInfoStruct& entry : m_ItemInfoList) {
        if (entry.UserName == match->UserName && entry.CanBeChoose) {
            setCurrentIndex(findText(match->UserName));
            return;
        }
    }
}

QString ProComboBox::GetValidSignalIOMode(const QString& signalName) const
{
    // Looks up the record by the current display text; with no record, or no mode for the signal,
    // the result is empty.
    const ItemInfoStruct* entry = FindEntry(currentText());
    return entry ? SignalIOMode(entry->SignalsList, signalName) : QString();
}

ProCheckBox::ProCheckBox(const QString& name, const QString& conditionDiagnostic,
                         const QString& conditionExpression, const QStringList& semaphoreList,
                         QWidget* parent)
    : QCheckBox(name, parent), m_Name(name), m_ConditionDiagnostic(conditionDiagnostic),
      m_ConditionExpression(conditionExpression), m_SemaphoreList(semaphoreList)
{
    setFont(KitFont());
    setStyleSheet(kCheckBoxRule);
}

void ProCheckBox::UpdateStateAccordPinSignals(const QStringList& SignalsList)
{
    // Checked only when pins are in use and every signal of its own list is among them; with an
    // empty own list, any pins check it.
    setChecked(!SignalsList.isEmpty() && ContainsAll(SignalsList, SignalNames(m_SignalsList)));
}

// A condition blocks the control unless the semaphore it names is in force.
bool ProCheckBox::ConditionBlocksControl() const
{
    // With expression "A", a last semaphore "A" in force does not block the box; "A" withdrawn, or
    // another last semaphore, blocks it.
    return !m_ConditionExpression.isEmpty() &&
           !(!m_lastSemaphore.isEmpty() && m_ConditionExpression.contains(m_lastSemaphore) &&
             m_lastSemaphoreStatus);
}

void ProCheckBox::SetEnableControl()
{
    if (ConditionBlocksControl())
        DisableControl2();
    else
        EnableControl1();
}

void ProCheckBox::SetDisableControl()
{
    // An unblocked disable takes the error look and status; a blocked one keeps the normal look.
    if (ConditionBlocksControl())
        DisableControl2();
    else
        DisableControl1();
}

void ProCheckBox::EnableControl1()
{
    setStyleSheet(QString(kCheckBoxRule) + QString(31, ' ') + kWhiteBackground);
    setEnabled(true);
    setFont(KitFont());
    m_CurrentStatus = CONTROLSTATUS_NORMAL;
}

void ProCheckBox::DisableControl1()
{
    setStyleSheet(kErrorBackground);
    setEnabled(false);
    m_CurrentStatus = CONTROLSTATUS_ERROR;
}

void ProCheckBox::DisableControl2()
{
    setStyleSheet(QString(kCheckBoxRule) + QString(31, ' ') + kWhiteBackground);
    setEnabled(false);
    m_CurrentStatus = CONTROLSTATUS_NORMAL;
}

bool ProCheckBox::IsSemaphoreIgnored(const QString& Semaphore) const
{
    // A check box without a condition ignores every semaphore.
    return m_ConditionExpression.isEmpty() || m_SemaphoreList.contains(Semaphore);
}

void ProCheckBox::EnableSemaphore(const QString& Semaphore)
{
    if (!IsSemaphoreIgnored(Semaphore))
        ReceiveSemaphore(*this, Semaphore);
}

void ProCheckBox::CancelSemaphore(const QString& Semaphore)
{
    if (!IsSemaphoreIgnored(Semaphore))
        WithdrawSemaphore(*this, Semaphore);
}

void ProCheckBox::HandleSemaphore(const QString& Semaphore, bool status)
{
    // Only the enabled state changes, and withdrawal also unchecks the box; its style and status
    // are left as they are.
    if (!m_ConditionExpression.contains(Semaphore))
        return;
    setEnabled(status);
    if (!status)
        setChecked(false);
}

QString ProCheckBox::GetValidSignalIOMode(const QString& signalName) const
{
    // An unchecked box gives no mode for any signal.
    return isChecked() ? SignalIOMode(m_SignalsList, signalName) : QString();
}

void ProCheckBox::SetControlBackGroundStatus(QTCONTROLSTATUS status)
{
    // Only records the status; the look is set by the enable and disable methods.
    m_CurrentStatus = status;
}
