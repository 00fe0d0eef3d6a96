/*
 * The plugin creates engines only for the two arrow files. Each engine draws from one decoded
 * pixmap per file and keeps every scaled result keyed by file, size and mode. Both caches are
 * static and shared by all engines. paint converts its target rectangle to device pixels and asks
 * pixmap for that size.
 */
#include "SharedArrowIcons.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace
{
// The decoded arrow images by file name, kept for the program's life.
const QPixmap& Decoded(const QString& fileName)
{
    static QHash<QString, QPixmap> decoded;
    auto it = decoded.find(fileName);
    if (it == decoded.end())
        it = decoded.insert(fileName, QPixmap(fileName));
    return *it;
}

// The scaled pixmaps already drawn, by file, size and mode.
QPixmap& Scaled(const QString& fileName, const QSize& size, QIcon::Mode mode)
{
    static QHash<QString, QPixmap> scaled;
    // Example key for normal mode: ":/image/downArrow2.png/16x16/0". The state is not part of the
    // key, so both states share one entry. operator[] inserts a null pixmap on first use, and
    // pixmap() fills it.
    return scaled[QString("%1/%2x%3/%4").arg(fileName).arg(size.width()).arg(size.height()).arg(int(mode))];
}
} // namespace

SharedArrowIconEngine::SharedArrowIconEngine(const QString& fileName) : m_fileName(fileName) {}

bool SharedArrowIconEngine::Serves(const QString& fileName)
{
    return fileName == QLatin1String(":/image/downArrow4.png") ||
           fileName == QLatin1String(":/image/downArrow2.png");
}

QSize SharedArrowIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    QSize actual = Decoded(m_fileName).size();
    // The image is only ever scaled down: a 20x10 image asked at 16x16 becomes 16x8, and asked at
    // 32x32 it stays 20x10.
    if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap SharedArrowIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap& image = Decoded(m_fileName);
    // An image that could not be read is returned null, and nothing is cached for it.
    if (image.isNull())
        return image;
    QPixmap& pixmap = Scaled(m_fileName, size, mode);
    if (pixmap.isNull()) {
        pixmap = image.scaled(actualSize(size, mode, state), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The style's generated pixmap is computed once per key, then served from the cache.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
    }
    return pixmap;
}

void SharedArrowIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // The device's ratio is used, or the application's when the painter has no device. For
    // example, a 16x16 rectangle at ratio 2 asks for a 32x32 pixmap.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QIconEngine* SharedArrowIconEngine::clone() const
{
    return new SharedArrowIconEngine(m_fileName);
}

QString SharedArrowIconEngine::key() const
{
    return QStringLiteral("SharedArrowIconEngine");
}

QIconEngine* SharedArrowIconPlugin::create(const QString& fileName)
{
    return SharedArrowIconEngine::Serves(fileName) ? new SharedArrowIconEngine(fileName) : nullptr;
}
