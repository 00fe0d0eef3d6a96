#include "CustomQControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace
{
const char* const kComboNormalRule =
    "QComboBox{border-style: outset; border-width: 1px; border-color: rgb(0, "
    "176, 240);color:black;border-radius:2px;padding:1px 2px;}";
const char* const kComboFocusRule = "QComboBox{border-style: outset; border-width: 1px; border-color: rgb(0, "
                                    "176, 240);color:rgb(51,51,51);border-radius:2px;padding:1px 2px;}";
const char* const kComboDisabledRule = "QComboBox{border-style: outset; border-width: 1px; border-color: "
                                       "gray;color:gray;border-radius:2px;padding:1px 2px;}";
const char* const kComboCommonRules =
    "QAbstractItemView{border: 1px solid black; selection-background-color: lightgray; padding-top: "
    "4px;padding-bottom:4px;}QComboBox::drop-down{border-left-width: 1px;border-left-color: "
    "blue;border-left-style: none; border-top-right-radius: 3px;border-bottom-right-radius: "
    "3px;subcontrol-origin: padding;subcontrol-position: top right; "
    "width:20px;}QComboBox::down-arrow{image:url(:/image/downArrow4.png); height:20px; "
    "width:10px}QComboBox QAbstractScrollArea QScrollBar::vertical{background-color:rgb(217, 233, 246); "
    "width: 12px;}QComboBox QAbstractScrollArea QScrollBar::handle{background:rgb(36, 183, 181); "
    "border:2px solid transparent; border-radius:5px;}QComboBox QAbstractScrollArea "
    "QScrollBar::handle:hover{background:rgb(36, 183, 181);}QComboBox QAbstractScrollArea "
    "QScrollBar::sub-line{background:transparent;}QComboBox QAbstractScrollArea "
    "QScrollBar::add-line{background:transparent;}";

QString ComboSheet(const char* firstRule)
{
    return QString::fromLatin1(firstRule) + QString::fromLatin1(kComboCommonRules);
}

// One "Windows" style object serves every combo box; the application frees it.
QStyle* SharedWindowsStyle()
{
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
    if (QStyle* windows = SharedWindowsStyle())
        setStyle(windows);
    m_tempListView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void CustomComboBox1::setEnabledStatus(bool flag)
{
    setEnabled(flag);
    setStyleSheet(ComboSheet(flag ? kComboFocusRule : kComboDisabledRule));
}

void CustomComboBox1::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QComboBox::mousePressEvent(event);
}

void CustomComboBox1::wheelEvent(QWheelEvent* event)
{
    Q_UNUSED(event);
}

void CustomComboBox1::focusInEvent(QFocusEvent* event)
{
    setStyleSheet(ComboSheet(kComboFocusRule));
    QComboBox::focusInEvent(event);
}

void CustomComboBox1::focusOutEvent(QFocusEvent* event)
{
    setStyleSheet(ComboSheet(kComboNormalRule));
    QComboBox::focusOutEvent(event);
}
