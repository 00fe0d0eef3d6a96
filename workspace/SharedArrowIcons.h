#pragma once

#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QPixmap>
#include <QString>

// The drop-down arrows of the page combo boxes, decoded once per program.
//
// Every combo box carries its own style sheet, and a style sheet makes an icon
// of its arrow image each time it is parsed; Qt's own icon engine decodes the
// image file again for every such icon. A page holds dozens of combo boxes and
// switches their sheets as paths go in and out of use, so the arrow image was
// decoded hundreds of times per page. This engine draws the arrow images from
// one decoded pixmap, exactly as Qt's engine draws a single-size image: scaled
// down (never up) to the size asked for, smoothly, keeping its aspect ratio.
class SharedArrowIconEngine : public QIconEngine
{
public:
    explicit SharedArrowIconEngine(const QString& fileName);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

    // True for the arrow images this engine serves.
    static bool Serves(const QString& fileName);

private:
    QString m_fileName;
};

// The icon-engine plugin that hands the arrow images to SharedArrowIconEngine;
// every other PNG keeps Qt's own engine.
class SharedArrowIconPlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "SharedArrowIcons.json")
public:
    QIconEngine* create(const QString& fileName) override;
};
