#pragma once

#include "KV58Types.h"

#include <QColor>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class CustomComboBox1;
class KV58ConfigCLK;
class PinGraphicsView;
class QDialog;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The setting elements a page writes into its design file after `MCU`, in
// order: element name and text.
using DesignFileElements = QVector<QPair<QString, QString>>;

// The base of every clock-tree page: owns the page's clock model, its scene
// with the series drawing and the zoomable view, and places the page's widgets
// at fixed scene positions over the drawing.
class KV58MCUPLL : public QWidget
{
    Q_OBJECT
public:
    // The icon of a list button while its list is folded.
    static constexpr const char* ListButtonClosedIcon = ":/image/btn_right_slider_hover.png";

    KV58MCUPLL(KV58MCUSERIALS MCUSerials, QWidget* parent);
    ~KV58MCUPLL() override;

    void ZoomIn();
    void ZoomOut();
    void ZoomReset();

    void SetLineEditColor(QLineEdit* tmpLineEdit, QColor tmpColor);
    void SetLabelColor(QLabel* tmpLabel, QColor tmpColor);
    void Set_Hext_Enable_Falg(bool flag);
    void Set_GenerateCodeMode(GENERATE_CODE_MODE mode);

    // Text of the first direct child element of the root named `name`; empty
    // when the design file is refused (see KV58DesignFile) or lacks the
    // element. Reads the whole file: a reader of several elements reads the
    // file once through KV58DesignFile.
    static QString GetXMLElementString(QString filePath, QString name);

    // Resource name of the drawing of a series (":/image/712PLL.bmp" ...), or an
    // empty text for a value without a drawing.
    static QString DrawingResource(KV58MCUSERIALS MCUSerials);

protected:
    // A text translated with the concrete page class as context.
    QString PageText(const char* sourceText) const;

    // Writes the design file of the series `MCUName` with the page's elements:
    // asks for the file name, writes through a temporary file that replaces the
    // old one only when complete, and tells the outcome. Returns true when saved.
    bool SaveDesignFile(const QString& MCUName, const DesignFileElements& elements);

    QLabel* NewQLabelInScenePos(QString labelText, int posX, int posY, int pointSize, int weight);
    QLabel* NewQLabelInScenePos(QString labelText, int posX, int posY, int pointSize, int weight,
                                QGraphicsProxyWidget** ProxyWidget);
    QLineEdit* NewCustomLineEditInScenePos(QString defaultText, int posX, int posY, int maxWidth);
    QLineEdit* NewCustomLineEditInScenePos(QString defaultText, int posX, int posY,
                                           QGraphicsProxyWidget** ProxyWidget);
    CustomComboBox1* NewComboBoxInScenePos(int posX, int posY, int width, int zValue);
    CustomComboBox1* NewComboBoxInScenePos(int posX, int posY, int width, int zValue,
                                           QGraphicsProxyWidget** ProxyWidget);
    QRadioButton* NewRadioButtonInScenePos(int posX, int posY);
    QLineEdit* New_toperipheralControl(QString labelText, int xpos, int ypos, int pointsize);
    QLineEdit* New_toperipheralControl(int xpos, int ypos, int pointsize);
    QPushButton* New_toperipheralListButton(int xpos, int ypos, int pointsize);
    QDialog* New_toperipheralListGroup(QStringList strList, int xpos, int ypos, int zValue, int nSpacing);

    PinGraphicsView* m_GraphicsView;
    QGraphicsScene* m_GraphicsScene;
    KV58ConfigCLK* m_KV58ClockConf;
    bool m_hext_enable_flag;

private:
    QGraphicsProxyWidget* PlaceInScene(QWidget* widget, int posX, int posY);
    QLineEdit* NewLineEdit(const QString& defaultText, int posX, int posY, int maxWidth,
                           QGraphicsProxyWidget** ProxyWidget);
    void ShowSaved();
    // "Save file failed!", with the file and the system's reason below it.
    void ShowSaveFailure(const QString& filePath, const QString& reason);
};
