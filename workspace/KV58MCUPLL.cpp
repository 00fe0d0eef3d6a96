/*
 * Builds a clock page: a zoomable, scrollable graphics view that shows the drawing of the chosen
 * series, with labels, entries, lists, radio buttons and list groups placed on it at scene
 * coordinates. Every New... helper creates its widget and passes it to PlaceInScene, which wraps
 * it in a frameless dialog and adds that dialog to the scene as a proxy. The proxy's z value
 * decides which widgets are drawn over others. The constructor creates the scene and the clock
 * configuration, and the destructor deletes both. Saving writes an XML design through the Dialogs
 * layer and reports the outcome in a message box, while reading goes through KV58DesignFile.
 */
#include "KV58MCUPLL.h"

#include "CustomQControl.h"
#include "Dialogs.h"
#include "FocusMark.h"
#include "KV58ConfigCLK.h"
#include "KV58DesignFile.h"
#include "KV58FileWrite.h"
#include "KV58SeriesTraits.h"
#include "kv58resources.h"
#include "pingraphicsview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace
{
// List groups are stacked at this z value so they are drawn over proxies left at a lower one, such
// as the list button set to 0.
const qreal kListGroupZValue = 2.0;

const char* const kViewSheet = "background-color: rgb(255, 255, 255); border: none;";
// The %1 takes the bar's thickness, so one sheet serves both bars: "width: 12px;" for the vertical
// bar and "height: 12px;" for the horizontal one.
const char* const kScrollBarSheet =
    "QScrollBar{background:rgb(217, 233, 246); %1}QScrollBar::handle{background:rgb(36, 183, 181); "
    "border:2px solid transparent; border-radius:5px;}QScrollBar::handle:hover{background:rgb(36, 183, "
    "181);}QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:transparent;}";
const char* const kRadioButtonSheet =
    "QRadioButton{background-color:rgb(222, 235, 246); spacing: 0px; spacing: "
    "0px;}QRadioButton::indicator:checked {width:12px; height:12px; border-radius:6px; "
    "background-color:rgb(0, 176, 240);}QRadioButton::indicator:unchecked {width:10px; height:10px; "
    "border-radius:5px; border: 1px solid rgb(0, 176, 240); }" KV58_RADIO_FOCUS_RULE;
const char* const kListButtonSheet = "QPushButton{border-style: none;}" KV58_BUTTON_FOCUS_RULE;
const char* const kListGroupSheet = "background: rgb(153, 217, 234); border-style: outset; border-width: "
                                    "1px; border-color: rgb(0, 176, 240);border-radius:2px;padding:1px 2px;";

QFont ArialFont(int pointSize, int weight)
{
    return QFont("Arial", pointSize, weight);
}
} // namespace

KV58MCUPLL::KV58MCUPLL(KV58MCUSERIALS MCUSerials, QWidget* parent)
    : QWidget(parent), m_GraphicsView(nullptr), m_GraphicsScene(nullptr), m_KV58ClockConf(nullptr),
      m_hext_enable_flag(false)
{
    // The resources must be registered before the drawing's resource path is loaded below.
    kv58InitResources();
    m_KV58ClockConf = new KV58ConfigCLK(MCUSerials);

    // The scene has no parent, so the destructor must delete it.
    m_GraphicsScene = new QGraphicsScene();
    m_GraphicsScene->setBackgroundBrush(Qt::white);

    // The view starts without a parent; the layout added at the end reparents it to this page.
    m_GraphicsView = new PinGraphicsView();
    m_GraphicsView->setRenderHint(QPainter::Antialiasing);
    m_GraphicsView->setScene(m_GraphicsScene);
    // Only what changed is painted again: an edit repaints a few widgets, not the whole drawing.
    m_GraphicsView->setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    m_GraphicsView->setStyleSheet(kViewSheet);
    m_GraphicsView->verticalScrollBar()->setStyleSheet(QString(kScrollBarSheet).arg("width: 12px;"));
    m_GraphicsView->horizontalScrollBar()->setStyleSheet(QString(kScrollBarSheet).arg("height: 12px;"));

    auto* drawing = new QGraphicsPixmapItem();
    // For a series without traits the path is empty, so the pixmap is null and no drawing is
    // shown.
    drawing->setPixmap(QPixmap(DrawingResource(MCUSerials)));
    drawing->setTransformationMode(Qt::SmoothTransformation);
    m_GraphicsScene->addItem(drawing);
    m_GraphicsView->SetPixMapItem(drawing);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_GraphicsView);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

KV58MCUPLL::~KV58MCUPLL()
{
    // Neither object has an owner that would delete it, so both are deleted here; deleting the
    // scene also deletes the items it holds.
    delete m_GraphicsScene;
    delete m_KV58ClockConf;
}

void KV58MCUPLL::ZoomIn()
{
    m_GraphicsView->zoomIn();
}

void KV58MCUPLL::ZoomOut()
{
    m_GraphicsView->zoomOut();
}

void KV58MCUPLL::ZoomReset()
{
    m_GraphicsView->zoomReset();
}

namespace
{
// The application's palette with one colour for `role`; a widget that has it already is left alone,
// so that a repaint of unchanged results changes no palette.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // The palette is rebuilt from the application's palette on each call, so any colour this
    // widget had for another role is lost.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::All, role, colour);
    // The comparison only counts when the widget has a palette of its own; an inherited palette
    // that happens to be equal is still replaced.
    if (widget->testAttribute(Qt::WA_SetPalette) && widget->palette() == palette)
        return;
    widget->setPalette(palette);
}
} // namespace

void KV58MCUPLL::SetLineEditColor(QLineEdit* tmpLineEdit, QColor tmpColor)
{
    SetTextColour(tmpLineEdit, QPalette::Text, tmpColor);
}

void KV58MCUPLL::SetLabelColor(QLabel* tmpLabel, QColor tmpColor)
{
    SetTextColour(tmpLabel, QPalette::WindowText, tmpColor);
}

void KV58MCUPLL::Set_Hext_Enable_Falg(bool flag)
{
    m_hext_enable_flag = flag;
}

void KV58MCUPLL::Set_GenerateCodeMode(GENERATE_CODE_MODE mode)
{
    m_KV58ClockConf->Set_GenerateCodeMode(mode);
}

// Gives ":/image/" plus the series' bitmap name plus ".bmp", or an empty string when the series
// has no traits.
QString KV58MCUPLL::DrawingResource(KV58MCUSERIALS MCUSerials)
{
    const KV58SeriesTraits* traits = KV58FindTraits(MCUSerials);
    return traits ? ":/image/" + QString::fromLatin1(traits->bitmap) + ".bmp" : QString();
}

QString KV58MCUPLL::GetXMLElementString(QString filePath, QString name)
{
    // The file is read and parsed again on every call, and a refused file gives an empty string.
    return KV58DesignFile::Read(filePath).Element(name);
}

QString KV58MCUPLL::PageText(const char* sourceText) const
{
    // The translation context is the class name of the runtime object, so a derived page's own
    // translations apply.
    return QCoreApplication::translate(metaObject()->className(), sourceText);
}

bool KV58MCUPLL::SaveDesignFile(const QString& MCUName, const DesignFileElements& elements)
{
    // With no MCU name no dialog is shown and nothing is written.
    if (MCUName.isEmpty())
        return false;
    // The dialog proposes "<MCU>_Clock" and adds the QCFG suffix when the name has none, so
    // "KV58_Clock" is saved as "KV58_Clock.QCFG".
    const QString filePath = Dialogs::instance().saveFileName(this, PageText("Save"), MCUName + "_Clock",
                                                              PageText("Config file (*.QCFG)"), "QCFG");
    // A cancelled dialog returns false without showing a box.
    if (filePath.isEmpty())
        return false;

    QByteArray design;
    QXmlStreamWriter writer(&design);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("Configuration");
    // The MCU element is written before the given elements, which follow in their order. Because
    // the reader keeps only the first element of each name, an "MCU" entry among `elements` is
    // ignored when the file is read back.
    writer.writeTextElement("MCU", MCUName);
    for (const auto& element : elements)
        writer.writeTextElement(element.first, element.second);
    writer.writeEndElement();
    QString reason;
    // On failure `reason` holds the cause, which the error box shows below the path.
    const bool saved = KV58StoreFile(filePath, design, reason, QIODevice::Text);
    if (saved)
        ShowSaved();
    else
        ShowSaveFailure(filePath, reason);
    return saved;
}

void KV58MCUPLL::ShowSaved()
{
    Dialogs::show(QMessageBox::Information, PageText("Information"), PageText("Save file succeed!"),
                  {{QMessageBox::Ok, PageText("Ok")}});
}

void KV58MCUPLL::ShowSaveFailure(const QString& filePath, const QString& reason)
{
    Dialogs::showDetailed(QMessageBox::Critical, PageText("Error"), PageText("Save file failed!"),
                          Dialogs::PathAndReason(filePath, reason), {{QMessageBox::Ok, PageText("Ok")}});
}

QGraphicsProxyWidget* KV58MCUPLL::PlaceInScene(QWidget* widget, int posX, int posY)
{
    // Each widget gets its own margin-free dialog, so the proxy is only as large as the widget
    // inside it.
    auto* container = new QDialog(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The proxy places the container: a dialog shown for the first time need not look for its place on a
    // screen.
    container->setAttribute(Qt::WA_Moved);
    container->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);
    // The proxy is returned so callers can set its z value.
    QGraphicsProxyWidget* proxy = m_GraphicsScene->addWidget(container);
    proxy->setPos(posX, posY);
    return proxy;
}

QLabel* KV58MCUPLL::NewQLabelInScenePos(QString labelText, int posX, int posY, int pointSize, int weight)
{
    QGraphicsProxyWidget* proxy = nullptr;
    // This overload discards the proxy through a local pointer.
    return NewQLabelInScenePos(labelText, posX, posY, pointSize, weight, &proxy);
}

QLabel* KV58MCUPLL::NewQLabelInScenePos(QString labelText, int posX, int posY, int pointSize, int weight,
                                        QGraphicsProxyWidget** ProxyWidget)
{
    auto* label = new QLabel(labelText, this);
    label->setFont(ArialFont(pointSize, weight));
    *ProxyWidget = PlaceInScene(label, posX, posY);
    return label;
}

QLineEdit* KV58MCUPLL::NewCustomLineEditInScenePos(QString defaultText, int posX, int posY, int maxWidth)
{
    QGraphicsProxyWidget* proxy = nullptr;
    return NewLineEdit(defaultText, posX, posY, maxWidth, &proxy);
}

QLineEdit* KV58MCUPLL::NewCustomLineEditInScenePos(QString defaultText, int posX, int posY,
                                                   QGraphicsProxyWidget** ProxyWidget)
{
    // This overload fixes the maximum width at 60.
    return NewLineEdit(defaultText, posX, posY, 60, ProxyWidget);
}

QLineEdit* KV58MCUPLL::NewLineEdit(const QString& defaultText, int posX, int posY, int maxWidth,
                                   QGraphicsProxyWidget** ProxyWidget)
{
    auto* lineEdit = new QLineEdit(defaultText, this);
    lineEdit->setFont(ArialFont(10, 0));
    lineEdit->setMaximumWidth(maxWidth);
    lineEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lineEdit->setAlignment(Qt::AlignCenter);
    *ProxyWidget = PlaceInScene(lineEdit, posX, posY);
    return lineEdit;
}

CustomComboBox1* KV58MCUPLL::NewComboBoxInScenePos(int posX, int posY, int width, int zValue)
{
    QGraphicsProxyWidget* proxy = nullptr;
    return NewComboBoxInScenePos(posX, posY, width, zValue, &proxy);
}

CustomComboBox1* KV58MCUPLL::NewComboBoxInScenePos(int posX, int posY, int width, int zValue,
                                                   QGraphicsProxyWidget** ProxyWidget)
{
    auto* comboBox = new CustomComboBox1(this);
    // When the combo box's list view gains focus, the graphics view is told through its slot.
    connect(comboBox->m_tempListView, &CustomListView::focusInThis, m_GraphicsView,
            &PinGraphicsView::Focus_InControl_Slot);
    comboBox->setFont(ArialFont(10, 0));
    comboBox->setFixedWidth(width);
    comboBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    *ProxyWidget = PlaceInScene(comboBox, posX, posY);
    (*ProxyWidget)->setZValue(zValue);
    return comboBox;
}

QRadioButton* KV58MCUPLL::NewRadioButtonInScenePos(int posX, int posY)
{
    auto* radioButton = new QRadioButton(this);
    radioButton->setStyleSheet(kRadioButtonSheet);
    PlaceInScene(radioButton, posX, posY);
    return radioButton;
}

QLineEdit* KV58MCUPLL::New_toperipheralControl(QString labelText, int xpos, int ypos, int pointsize)
{
    // The label is placed 85 to the right of the entry's position and 3 below it.
    NewQLabelInScenePos(labelText, xpos + 85, ypos + 3, pointsize, 0);
    return New_toperipheralControl(xpos, ypos, pointsize);
}

QLineEdit* KV58MCUPLL::New_toperipheralControl(int xpos, int ypos, int pointsize)
{
    // The font size is fixed by NewLineEdit, so pointsize has no effect.
    Q_UNUSED(pointsize);
    // The fixed width of 80 set below replaces the 60 maximum, so every frequency box is 80 by 25.
    QLineEdit* frequencyBox = NewCustomLineEditInScenePos("", xpos, ypos, 60);
    frequencyBox->setReadOnly(true);
    frequencyBox->setFixedHeight(25);
    frequencyBox->setFixedWidth(80);
    return frequencyBox;
}

QPushButton* KV58MCUPLL::New_toperipheralListButton(int xpos, int ypos, int pointsize)
{
    Q_UNUSED(pointsize);
    auto* button = new QPushButton(QIcon(ListButtonClosedIcon), tr("List"), this);
    button->setFont(ArialFont(10, 75));
    button->setStyleSheet(kListButtonSheet);
    // At z value 0 the button lies beneath the list groups, which are raised to 2.
    PlaceInScene(button, xpos, ypos)->setZValue(0);
    return button;
}

QDialog* KV58MCUPLL::New_toperipheralListGroup(QStringList strList, int xpos, int ypos, int zValue,
                                               int nSpacing)
{
    // Every group uses kListGroupZValue, whatever zValue is passed.
    Q_UNUSED(zValue);
    auto* group = new QGroupBox(this);
    auto* layout = new QVBoxLayout(group);
    for (const QString& text : strList) {
        auto* label = new QLabel(text, group);
        label->setFont(ArialFont(9, 0));
        layout->addWidget(label);
    }
    layout->setSpacing(nSpacing);
    group->setStyleSheet(kListGroupSheet);
    QGraphicsProxyWidget* proxy = PlaceInScene(group, xpos, ypos);
    proxy->setZValue(kListGroupZValue);
    // The proxy's widget is the container dialog made in PlaceInScene, so the cast returns that
    // dialog, not the group box.
    return qobject_cast<QDialog*>(proxy->widget());
}
