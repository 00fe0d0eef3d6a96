// Build-time renderer of the program's drawings and icons.
//
//   kv58svgrender <source.svg> <output.bmp|output.png> <width> <height> [24|32]
//
// A .bmp output is an uncompressed Windows bitmap (BI_RGB, bottom-up rows) of
// exactly width x height pixels with 24 or 32 bits per pixel, drawn on white.
// A .png output keeps the drawing's transparency.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace
{
// The file header and info header together put the pixels at offset 54.
const int kFileHeaderSize = 14;
const int kInfoHeaderSize = 40;
const int kPixelsPerMetre = 2835; // 72 dpi

// Rows are padded to a multiple of 4 bytes: width 10 at 24 bits gives (240 + 31) / 32 = 8 words,
// so 32 bytes per row, 2 of them padding.
int BmpStride(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

void AppendLE16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void AppendLE32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Fields in file-header then info-header order; the positive height marks bottom-up rows, and the
// two final zeros leave the palette counts empty.
QByteArray BmpHeaders(int width, int height, int bitsPerPixel)
{
    const quint32 imageSize = quint32(BmpStride(width, bitsPerPixel)) * quint32(height);
    QByteArray out;
    out.append("BM", 2);
    AppendLE32(out, kFileHeaderSize + kInfoHeaderSize + imageSize);
    AppendLE32(out, 0);
    AppendLE32(out, kFileHeaderSize + kInfoHeaderSize);
    AppendLE32(out, kInfoHeaderSize);
    AppendLE32(out, quint32(width));
    AppendLE32(out, quint32(height));
    AppendLE16(out, 1);
    AppendLE16(out, quint16(bitsPerPixel));
    AppendLE32(out, 0); // BI_RGB
    AppendLE32(out, imageSize);
    AppendLE32(out, kPixelsPerMetre);
    AppendLE32(out, kPixelsPerMetre);
    AppendLE32(out, 0);
    AppendLE32(out, 0);
    return out;
}

QByteArray EncodeBmp(const QImage& image, int bitsPerPixel)
{
    // Converted to RGB32 so each scan line is width QRgb values, whatever the rendered format.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int stride = BmpStride(rgb.width(), bitsPerPixel);
    QByteArray out = BmpHeaders(rgb.width(), rgb.height(), bitsPerPixel);
    // The padding bytes are zero here and no row ever writes them, so every row ends in zeros.
    QByteArray row(stride, '\0');
    // Bottom row first, as the positive height requires; each pixel goes blue, green, red, with an
    // opaque fourth byte at 32 bits.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        char* dst = row.data();
        for (int x = 0; x < rgb.width(); ++x) {
            *dst++ = char(qBlue(pixels[x]));
            *dst++ = char(qGreen(pixels[x]));
            *dst++ = char(qRed(pixels[x]));
            if (bitsPerPixel == 32)
                *dst++ = char(0xff);
        }
        out.append(row);
    }
    return out;
}

QImage Render(QSvgRenderer& svg, int width, int height, bool opaque)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Only a BMP is drawn on white; a PNG starts transparent and keeps the drawing's alpha.
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The drawing is scaled into the whole width x height.
    svg.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // A short write or a failing flush counts as failure, like a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

// The offscreen platform complains about a missing runtime folder, which a
// renderer never uses; everything else is passed on.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("XDG_RUNTIME_DIR"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int Fail(const QString& message)
{
    std::fprintf(stderr, "kv58svgrender: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietHandler);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Four or five arguments after the program name; without the fifth the depth is 24.
    if (args.size() < 5 || args.size() > 6)
        return Fail("usage: kv58svgrender <source.svg> <output.bmp|.png> <width> <height> [24|32]");

    const QString source = args.at(1);
    const QString output = args.at(2);
    bool widthOk = false;
    bool heightOk = false;
    const int width = args.at(3).toInt(&widthOk);
    const int height = args.at(4).toInt(&heightOk);
    // A depth that is not a number reads as 0 and is refused below.
    const int bits = args.size() == 6 ? args.at(5).toInt() : 24;
    if (!widthOk || !heightOk || width <= 0 || height <= 0)
        return Fail("width and height must be positive integers");
    if (bits != 24 && bits != 32)
        return Fail("bits per pixel must be 24 or 32");

    QSvgRenderer svg(source);
    if (!svg.isValid())
        return Fail(QString("cannot read the drawing %1").arg(source));

    // Any output not ending in .bmp, in any letter case, is written as PNG.
    const bool bmp = output.endsWith(".bmp", Qt::CaseInsensitive);
    const QImage image = Render(svg, width, height, bmp);
    const QByteArray data = bmp ? EncodeBmp(image, bits) : QByteArray();
    const bool written = bmp ? WriteFile(output, data) : image.save(output, "PNG");
    if (!written) {
        // Whatever was written is removed, so a failed run leaves no output file.
        QFile::remove(output);
        return Fail(QString("cannot write %1").arg(output));
    }
    return 0;
}
