#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QStringList>

// The popup list of every page combo box: tells when it gains or loses the
// keyboard focus, so that the view leaves the arrow keys to an open list.
class CustomListView : public QListView
{
    Q_OBJECT
public:
    explicit CustomListView(QWidget* parent = nullptr);

signals:
    void focusInThis(bool flag);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The drop-down list of every clock-tree page and of the device dialog. The
// mouse wheel over it does nothing, so a setting never changes by scrolling.
class CustomComboBox1 : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox1(QWidget* parent = nullptr);

    // Enables or greys the box; an enabled box shows the focus look until the
    // next focus change.
    void setEnabledStatus(bool flag);

    CustomListView* m_tempListView;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The further input widgets of the kit: framed combo boxes and entries, and
// the item lists driven by named conditions (semaphores) and pin signals.

enum QTCONTROLSTATUS { CONTROLSTATUS_NORMAL = 0, CONTROLSTATUS_WARNING = 1, CONTROLSTATUS_ERROR = 2 };

struct ModeSignal {
    bool canbeUsedFlag = false;
    QString signalName;
    QString signalIOMode;
};

struct Condition {
    QString Diagnostic;
    QString Expression;
};

struct ItemInfoStruct {
    QString UserName;
    QString Name;
    QStringList SemaphoreList;
    Condition ItemCondition;
    QList<ModeSignal> SignalsList;
    bool CanBeChoose = true;
};

// A combo box with a rounded frame that reports left presses.
// No page creates it; the widget kit keeps it beside its condition-driven item lists.
class CustomComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget* parent = nullptr);
    void setEnabledStatus(bool flag);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// An entry with a rounded frame that reports left presses.
// No page creates it; the widget kit keeps its framed entry, covered by the kit's tests.
class CustomLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomLineEdit(QWidget* parent = nullptr);
    void setEnabledStatus(bool flag);

signals:
    void clicked();

protected:
    CustomLineEdit(QWidget* parent, const char* enabledSheet, const char* disabledSheet);
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const char* m_enabledSheet;
    const char* m_disabledSheet;
};

// As CustomLineEdit; greyed, it shows the pale-green "applied value" background.
// No page creates it; the widget kit keeps its entry of an applied value, covered by the kit's tests.
class CustomLineEdit1 : public CustomLineEdit
{
    Q_OBJECT
public:
    explicit CustomLineEdit1(QWidget* parent = nullptr);
};

// The caption of a condition-driven list, coloured by its check status.
// No page creates it; the widget kit keeps it as the caption of ProComboBox, covered by the kit's tests.
class ProLabel : public QLabel
{
    Q_OBJECT
public:
    ProLabel(const QString& name, const QString& conditionDiagnostic, const QString& conditionExpression,
             QWidget* parent = nullptr);

    void SetControlBackGroundStatus(QTCONTROLSTATUS status);
    QTCONTROLSTATUS GetControlBackGroundStatus() const;
    void setEnabledStatus(bool status);

    QString m_ConditionDiagnostic;
    QString m_ConditionExpression;
    QTCONTROLSTATUS m_CurrentStatus = CONTROLSTATUS_NORMAL;
};

// A combo box whose items are enabled, disabled and chosen by semaphores
// received from elsewhere and by the signals of the pins in use.
// No page creates it; the widget kit keeps its list driven by conditions and pin signals, covered by the
// kit's tests.
class ProComboBox : public QComboBox
{
    Q_OBJECT
public:
    ProComboBox(ProLabel* label, const QString& name, const QString& conditionDiagnostic,
                const QString& conditionExpression, const QStringList& semaphoreList,
                QWidget* parent = nullptr);

    void setEnabledStatus(bool flag);
    void addCustomItem(const QString& UserName, const QString& Name, const QStringList& SemaphoreList,
                       const QList<ModeSignal>& SignalsList, const Condition& ItemCondition);
    void clearCustomItem();
    QString GetItemNameFromUserName(const QString& UserName) const;
    void DisableItemSelect_1(const QString& itemText);
    void DisableItemSelect_2(const QString& itemText);
    void EnableItemSelect(const QString& itemText);
    void SetDisableItemSelect(const QString& itemText);
    void SetEnableItemSelect(const QString& itemText);
    void SetComboboxInitDisplayStatus();
    void EnableSemaphore(const QString& Semaphore);
    void CancelSemaphore(const QString& Semaphore);
    void HandleSemaphore(const QString& Semaphore, bool status);
    void UpdateSelectItemAccordPinSignals(const QStringList& SignalsList);
    QString GetValidSignalIOMode(const QString& signalName) const;

    ProLabel* m_ConnectLabel;
    QString m_Name;
    QString m_SelectedText;
    QString m_ConditionDiagnostic;
    QString m_ConditionExpression;
    QStringList m_SemaphoreList;
    QList<ItemInfoStruct> m_ItemInfoList;
    QStringList m_RecvSemaphoreList;
    QString m_lastSemaphore;
    bool m_lastSemaphoreStatus = false;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DisableItem(const QString& itemText, const QColor& background);
    void SetEntriesChoosable(const QString& UserName, bool choosable);
    const ItemInfoStruct* FindEntry(const QString& UserName) const;
    bool IsSemaphoreIgnored(const QString& Semaphore) const;
    bool ConditionHolds(const QString& expression) const;
    void SetEnabledWithLabel(bool status);
    void CheckSelectedValidItemStatusAccordPinSignals(const ItemInfoStruct& ItemInfo,
                                                      const QStringList& SignalsList);
    void IsEnableValidItemAccordPinSignals(const QStringList& SignalsList);
};

// The check-box counterpart of ProComboBox.
// No page creates it; the widget kit keeps its check box driven by conditions and pin signals, covered by the
// kit's tests.
class ProCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    ProCheckBox(const QString& name, const QString& conditionDiagnostic, const QString& conditionExpression,
                const QStringList& semaphoreList, QWidget* parent = nullptr);

    void UpdateStateAccordPinSignals(const QStringList& SignalsList);
    void SetEnableControl();
    void SetDisableControl();
    void EnableControl1();
    void DisableControl1();
    void DisableControl2();
    void EnableSemaphore(const QString& Semaphore);
    void CancelSemaphore(const QString& Semaphore);
    void HandleSemaphore(const QString& Semaphore, bool status);
    QString GetValidSignalIOMode(const QString& signalName) const;
    void SetControlBackGroundStatus(QTCONTROLSTATUS status);

    QString m_Name;
    QString m_ConditionDiagnostic;
    QString m_ConditionExpression;
    QStringList m_SemaphoreList;
    QList<ModeSignal> m_SignalsList;
    QStringList m_RecvSemaphoreList;
    QString m_lastSemaphore;
    bool m_lastSemaphoreStatus = false;
    QTCONTROLSTATUS m_CurrentStatus = CONTROLSTATUS_NORMAL;

private:
    bool IsSemaphoreIgnored(const QString& Semaphore) const;
    bool ConditionBlocksControl() const;
};
