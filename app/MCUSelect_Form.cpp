/*
 * Presents a device picker fed by one fixed table of product lines and their series. The table is
 * built first, then the search field with all series sorted, the product-line list, the series
 * list of the first line, and the OK and Cancel row. Choosing a line refills the series list by
 * matching the line's name; typing or picking a series in the search field selects its line and
 * then its series. OK stores the shown series and ends exec() with 1, Cancel clears it and ends
 * with 0.
 */
#include "MCUSelect_Form.h"

#include "CustomQControl.h"

#include <QCompleter>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

namespace
{
QFont PlainFont()
{
    return QFont("Arial", 10, 0);
}

QFont BoldFont()
{
    return QFont("Arial", 10, QFont::Bold);
}
} // namespace

// The table must exist before the Create functions, which fill their lists from it. Rows 0 to 2
// hold the fields, row 3 a spacer and row 4 the buttons in columns 2 and 3.
MCUSelect_Form::MCUSelect_Form(QWidget* /*parent*/) : QDialog(nullptr), m_layout(new QGridLayout(this))
{
    setWindowTitle(tr("MCU Select"));
    setWindowIcon(QIcon(":/image/KV58_tool_CRM.ico.ico"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    InitProductLineInfoList();
    m_layout->setContentsMargins(20, 20, 20, 20);

    CreateSearchField();
    CreateProductLineList();
    CreateSeriesList();
    m_layout->addItem(new QSpacerItem(50, 40, QSizePolicy::Expanding, QSizePolicy::Fixed), 3, 0, 1, 4);

    m_ok_PushButton = new QPushButton(tr("OK"), this);
    m_cancel_PushButton = new QPushButton(tr("Cancel"), this);
    m_ok_PushButton->setFont(PlainFont());
    m_cancel_PushButton->setFont(PlainFont());
    // Enter presses the focused button, and OK elsewhere, except in the search
    // field, where it picks the typed series (eventFilter).
    m_ok_PushButton->setDefault(true);
    m_layout->addWidget(m_ok_PushButton, 4, 2);
    m_layout->addWidget(m_cancel_PushButton, 4, 3);
    connect(m_ok_PushButton, &QPushButton::clicked, this, &MCUSelect_Form::ok_button_clicked);
    connect(m_cancel_PushButton, &QPushButton::clicked, this, &MCUSelect_Form::cancel_button_clicked);
}

// Tearing down a visible dialog takes the focus from the search field; its
// signals must not reach the half-destroyed dialog.
MCUSelect_Form::~MCUSelect_Form()
{
    m_QueryDevice_ComboBox->disconnect(this);
    m_QueryDevice_ComboBox->lineEdit()->disconnect(this);
    m_QueryDevice_ComboBox->lineEdit()->removeEventFilter(this);
}

void MCUSelect_Form::InitProductLineInfoList()
{
    // Line order here is also the product-line list's index order, which QueryEditingFinished
    // relies on; the first line must hold at least one series, since CreateSeriesList starts from
    // it.
    m_ProductLineInfoList = {
        {tr("Mainstream"),
         {"KV58F716", "KV58F712A", "KV58F718", "KV58F719", "KV58F726", "KV58F781", "KV58F782", "KV58F783"}},
        {tr("Value line"), {"KV58F731", "KV58F745", "KV58F752", "KV58F757"}},
        {tr("High performance"), {"KV58F766", "KV58F774"}},
        {tr("Automotive"), {"KV58A712A", "KV58A752"}},
        {tr("Low Power"), {"KV58L608"}},
        {tr("Wireless BLE"), {"KV58WB731"}},
        {tr("Motor"), {"KV58M835", "KV58M839"}},
    };
}

QStringList MCUSelect_Form::GetAllDevicesName() const
{
    QStringList names;
    for (const ProductLineStruct& line : m_ProductLineInfoList)
        names += line.MCUSerialList;
    return names;
}

QLabel* MCUSelect_Form::NewLabel(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setFont(PlainFont());
    return label;
}

CustomComboBox1* MCUSelect_Form::NewComboBox()
{
    auto* comboBox = new CustomComboBox1(this);
    comboBox->setFont(BoldFont());
    return comboBox;
}

// Label in column 0, a fixed 30-pixel gap in column 1, and the field across columns 2 and 3, level
// with the two buttons.
void MCUSelect_Form::AddRow(int row, QLabel* label, QWidget* field)
{
    m_layout->addWidget(label, row, 0);
    m_layout->addItem(new QSpacerItem(30, 40, QSizePolicy::Fixed, QSizePolicy::Expanding), row, 1);
    m_layout->addWidget(field, row, 2, 1, 2);
}

void MCUSelect_Form::CreateSearchField()
{
    m_QueryDevice_Lable = NewLabel(tr("Device Search:"));
    m_QueryDevice_ComboBox = NewComboBox();
    m_QueryDevice_ComboBox->setEditable(true);
    m_QueryDevice_ComboBox->lineEdit()->setFont(BoldFont());
    QStringList names = GetAllDevicesName();
    // Sorted for the drop-down only; the table keeps its own order.
    names.sort(Qt::CaseSensitive);
    m_QueryDevice_ComboBox->addItems(names);
    // Full, so that nothing typed is ever added to the list.
    m_QueryDevice_ComboBox->setMaxCount(names.size());

    auto* completer = new QCompleter(m_QueryDevice_ComboBox->model(), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Matches anywhere in a name, in any case: typing "a7" offers KV58A712A and KV58A752.
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    m_QueryDevice_ComboBox->setCompleter(completer);
    // Starts with an empty field rather than the first name.
    m_QueryDevice_ComboBox->setCurrentIndex(-1);

    connect(m_QueryDevice_ComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &MCUSelect_Form::QueryActived);
    connect(m_QueryDevice_ComboBox->lineEdit(), &QLineEdit::editingFinished, this,
            &MCUSelect_Form::QueryEditingFinished);
    m_QueryDevice_ComboBox->lineEdit()->installEventFilter(this);
    AddRow(0, m_QueryDevice_Lable, m_QueryDevice_ComboBox);
}

void MCUSelect_Form::CreateProductLineList()
{
    m_ProductLine_Lable = NewLabel(tr("Product Line:"));
    m_ProductLine_ComboBox = NewComboBox();
    m_ProductLine_ComboBox->setMaxVisibleItems(50);
    m_ProductLine_ComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const ProductLineStruct& line : m_ProductLineInfoList)
        m_ProductLine_ComboBox->addItem(line.ProductLineName);
    // Set before the connect, so filling the list here does not yet run the slot; the series list
    // is filled from the first line separately.
    m_ProductLine_ComboBox->setCurrentIndex(0);
    connect(m_ProductLine_ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MCUSelect_Form::on_ProductLineComboBox_IndexChanged);
    AddRow(1, m_ProductLine_Lable, m_ProductLine_ComboBox);
}

void MCUSelect_Form::CreateSeriesList()
{
    m_MCUSerial_Lable = NewLabel(tr("Device Serials:"));
    m_MCUSerial_ComboBox = NewComboBox();
    m_MCUSerial_ComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_MCUSerial_ComboBox->setMaxVisibleItems(50);
    m_MCUSerial_ComboBox->addItems(m_ProductLineInfoList.first().MCUSerialList);
    AddRow(2, m_MCUSerial_Lable, m_MCUSerial_ComboBox);
}

void MCUSelect_Form::on_ProductLineComboBox_IndexChanged(int /*index*/)
{
    // Cleared first, so a name found in no line leaves the series list empty, and OK then returns
    // an empty name.
    m_MCUSerial_ComboBox->clear();
    const QString lineName = m_ProductLine_ComboBox->currentText().trimmed();
    for (const ProductLineStruct& line : m_ProductLineInfoList) {
        if (line.ProductLineName == lineName) {
            m_MCUSerial_ComboBox->addItems(line.MCUSerialList);
            return;
        }
    }
}

// Enter in the search field only selects the typed series: it does not reach the
// default button.
bool MCUSelect_Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_QueryDevice_ComboBox->lineEdit() || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys go on to the line edit as usual.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    QueryEditingFinished();
    return true;
}

void MCUSelect_Form::QueryActived(int /*n*/)
{
    QueryEditingFinished();
}

void MCUSelect_Form::QueryEditingFinished()
{
    const QString text = m_QueryDevice_ComboBox->currentText();
    for (int line = 0; line < m_ProductLineInfoList.size(); ++line) {
        const int series = m_ProductLineInfoList.at(line).MCUSerialList.indexOf(text);
        if (series >= 0) {
            m_ProductLine_ComboBox->setCurrentIndex(line);
            m_MCUSerial_ComboBox->setCurrentIndex(series);
            return;
        }
    }
}

void MCUSelect_Form::ok_button_clicked()
{
    m_MCUName = m_MCUSerial_ComboBox->currentText();
    done(1);
}

void MCUSelect_Form::cancel_button_clicked()
{
    // Closing the dialog by its title-bar button also ends exec() with 0, but leaves m_MCUName as
    // it was.
    m_MCUName = QLatin1String("");
    done(0);
}
