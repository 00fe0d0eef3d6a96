// Rendered drawings and icons: every embedded bitmap has its exact size and
// bit depth, is an uncompressed Windows bitmap, and loads as the page loads it.
#include "ClockTreePages.h"
#include "KV58MCUPLL.h"
#include "KV58PageRegistry.h"
#include "KV58Places.h"
#include "KV58Series.h"
#include "kv58resources.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>

namespace
{
// Fields of a Windows bitmap's file header and its 40-byte info header, kept as stored; valid
// stays false unless the header checks in ReadBmpHeader pass.
struct BmpHeader {
    bool valid = false;
    qint32 width = 0;
    qint32 height = 0;
    quint16 bitsPerPixel = 0;
    quint32 compression = 0;
    quint32 fileSize = 0;
    quint32 pixelOffset = 0;
};

// Returns a header with valid false and every field zero when the data is under 54 bytes or lacks
// the "BM" signature. Otherwise it reads the little-endian fields at their fixed offsets: file
// size at 2, pixel offset at 10, width at 18, height at 22, bits per pixel at 28 and compression
// at 30. Height is read signed, so a bitmap stored top-down comes back with a negative height.
BmpHeader ReadBmpHeader(const QByteArray& data)
{
    BmpHeader header;
    if (data.size() < 54 || !data.startsWith("BM"))
        return header;
    const uchar* bytes = reinterpret_cast<const uchar*>(data.constData());
    header.fileSize = qFromLittleEndian<quint32>(bytes + 2);
    header.pixelOffset = qFromLittleEndian<quint32>(bytes + 10);
    header.width = qFromLittleEndian<qint32>(bytes + 18);
    header.height = qFromLittleEndian<qint32>(bytes + 22);
    header.bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    header.compression = qFromLittleEndian<quint32>(bytes + 30);
    // Valid only with an info header size of 40 and exactly one colour plane; the other fields are
    // filled in either way.
    header.valid =
        qFromLittleEndian<quint32>(bytes + 14) == 40 && qFromLittleEndian<quint16>(bytes + 26) == 1;
    return header;
}

// Yields an empty array when the file can't be opened, which ReadBmpHeader then reports as
// invalid; QFile also opens the ":/" resource paths used below.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The places a drawing source says it was laid out for: the lines of its
// "places of <drawing>:" comment.
QStringList RecordedPlaces(const QString& svgPath, QString& drawing)
{
    // Only the first such comment counts, and the lazy match stops at its first "-->"; without
    // one, drawing is left as it was. For "<!-- places of pll:\nA\n\nB\n-->" it sets drawing to
    // "pll" and returns {"A", "B"}.
    const QString svg = QString::fromUtf8(ReadAll(svgPath));
    const QRegularExpression comment("<!-- places of ([^:]+):\\n(.*?)-->",
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = comment.match(svg);
    if (!match.hasMatch())
        return {};
    drawing = match.captured(1);
    return match.captured(2).split('\n', Qt::SkipEmptyParts);
}

// Requires an uncompressed bitmap whose pixels start right after the 54 header bytes, so it has no
// palette, and whose size is exactly the headers plus the padded rows, with no trailing bytes.
void CheckBitmap(const QByteArray& data, int width, int height, int bits)
{
    const BmpHeader header = ReadBmpHeader(data);
    QVERIFY(header.valid);
    QCOMPARE(header.width, width);
    QCOMPARE(header.height, height);
    QCOMPARE(int(header.bitsPerPixel), bits);
    QCOMPARE(header.compression, quint32(0));
    // Rows are padded to a multiple of 4 bytes: 1406 pixels at 24 bits need 4218 bytes, rounded up
    // to 4220, so the 833-row placeholder must be 54 + 4220 * 833 = 3515314 bytes; 1408 pixels at
    // 32 bits give 5632 bytes with no padding.
    const int stride = ((width * bits + 31) / 32) * 4;
    QCOMPARE(header.pixelOffset, quint32(54));
    QCOMPARE(header.fileSize, quint32(54 + stride * height));
    QCOMPARE(data.size(), int(header.fileSize));
}
} // namespace

class TestDrawings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placeholderRendersExactly_data();
    void placeholderRendersExactly();
    void seriesDrawings_data();
    void seriesDrawings();
    void icons_data();
    void icons();
    void drawingsAreLaidOutForThePlacesOfTheirPages_data();
    void drawingsAreLaidOutForThePlacesOfTheirPages();
};

// Runs once before the first test: resources are initialised before any ":/" path is read, and
// RegisterClockTreePages runs before seriesDrawings asks KV58PageRegistry which series have pages.
void TestDrawings::initTestCase()
{
    kv58InitResources();
    RegisterClockTreePages();
}

void TestDrawings::placeholderRendersExactly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    // 1406 * 3 = 4218 is not a multiple of 4, so each row of this file carries 2 padding bytes;
    // 32-bit rows never need any.
    QTest::newRow("24 bits, odd row padding") << "placeholder24.bmp" << 1406 << 833 << 24;
    QTest::newRow("32 bits") << "placeholder32.bmp" << 1408 << 829 << 32;
}

void TestDrawings::placeholderRendersExactly()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    const QString path = QString(KV58_RENDERED_DIR) + "/" + file;

    CheckBitmap(ReadAll(path), width, height, bits);
    // Loading through QImage checks that Qt reads the file at the size the header states. The
    // samples sit one pixel inside two opposite corners, at the centre and a quarter of the way
    // down the middle column: for 1406 x 833 these are (1, 1), (1404, 831), (703, 416) and (703,
    // 208).
    const QImage image(path);
    QCOMPARE(image.size(), QSize(width, height));
    QCOMPARE(image.pixel(1, 1), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(width - 2, height - 2), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(width / 2, height / 2), qRgb(0, 128, 255));
    QCOMPARE(image.pixel(width / 2, height / 4), qRgb(255, 255, 255));
}

void TestDrawings::seriesDrawings_data()
{
    // The series goes in as an int and is cast back in seriesDrawings, so the column needs no
    // metatype for the enum; each row is named by KV58SeriesName.
    QTest::addColumn<int>("series");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bits");
    const struct {
        KV58MCUSERIALS series;
        int width, height, bits;
    } expected[] = {
        {KV58F712, 1408, 830, 24},  {KV58F726, 1408, 830, 24},  {KV58F731, 1404, 828, 24},
        {KV58F712A, 1408, 830, 24}, {KV58F719, 1408, 830, 24},  {KV58F745, 1404, 828, 24},
        {KV58F766, 1404, 828, 24},  {KV58F774, 1404, 828, 24},  {KV58F757, 1408, 830, 24},
        {KV58L608, 1408, 830, 24},  {KV58WB731, 1404, 828, 24}, {KV58F752, 1406, 833, 24},
        {KV58F718, 1408, 829, 32},  {KV58F716, 1408, 829, 24},  {KV58F781, 1404, 833, 24},
        {KV58F782, 1404, 833, 24},  {KV58F783, 1404, 833, 24},  {KV58A712A, 1408, 830, 24},
        {KV58M835, 1408, 829, 24},  {KV58M839, 1408, 829, 24},  {KV58A752, 1406, 833, 24},
        {KV58F803, 1408, 829, 24},  {KV58F748, 1414, 835, 24},  {KV58F763, 1414, 835, 24},
    };
    for (const auto& e : expected)
        QTest::newRow(qPrintable(KV58SeriesName(e.series)))
            << int(e.series) << QSize(e.width, e.height) << e.bits;
}

void TestDrawings::seriesDrawings()
{
    QFETCH(int, series);
    QFETCH(QSize, size);
    QFETCH(int, bits);
    const QString resource = KV58MCUPLL::DrawingResource(KV58MCUSERIALS(series));
    // A series without a drawing resource passes only if it also has no registered page, so a page
    // without its drawing fails here; an empty resource name also counts as absent.
    if (!QFile::exists(resource)) {
        QVERIFY2(!KV58PageRegistry::Series().contains(KV58MCUSERIALS(series)), "the series has a page");
        QSKIP("this series has neither a page nor a drawing yet");
    }

    CheckBitmap(ReadAll(resource), size.width(), size.height(), bits);
    // Both the raw header and the size QPixmap loads must match the table, so the page sees the
    // drawing at that size.
    QCOMPARE(QPixmap(resource).size(), size);
}

void TestDrawings::icons_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("zoom in") << ":/image/zoomin.png" << QSize(48, 48);
    QTest::newRow("zoom out") << ":/image/zoomout.png" << QSize(32, 32);
    QTest::newRow("zoom reset") << ":/image/zoomreset.png" << QSize(32, 32);
    QTest::newRow("config reset") << ":/image/editundo.png" << QSize(32, 32);
    QTest::newRow("list button") << ":/image/btn_right_slider_hover.png" << QSize(32, 32);
    QTest::newRow("open list button") << ":/image/btn_down_slider_hover.png" << QSize(32, 32);
    QTest::newRow("combo arrow") << ":/image/downArrow4.png" << QSize(512, 512);
    QTest::newRow("plain combo arrow") << ":/image/downArrow2.png" << QSize(512, 512);
}

void TestDrawings::icons()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    // An icon must carry alpha, have a fully transparent top-left pixel and more than a twentieth
    // of its pixels fully opaque: for 32 x 32 that is 1024 / 20 = 51, so at least 52 pixels with
    // alpha 255; for 512 x 512, at least 13108.
    const QImage icon(resource);

    QCOMPARE(icon.size(), size);
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            opaque += qAlpha(icon.pixel(x, y)) == 255;
    QVERIFY(opaque > icon.width() * icon.height() / 20);
}

void TestDrawings::drawingsAreLaidOutForThePlacesOfTheirPages_data()
{
    QTest::addColumn<QString>("svg");
    const QDir sources(KV58_DRAWINGS_DIR);
    // One row per .svg file in the drawings folder, named after the file and carrying its full
    // path.
    for (const QString& file : sources.entryList({"*.svg"}, QDir::Files))
        QTest::newRow(qPrintable(file)) << sources.filePath(file);
}

// A drawing generated from other places than the ones the pages use would put
// its lines where no widget sits: the drawing records the table it was laid
// out for, and that is the table the program embeds.
void TestDrawings::drawingsAreLaidOutForThePlacesOfTheirPages()
{
    QFETCH(QString, svg);
    QString drawing;
    // The recorded name must equal the file's complete base name, which drops only the last
    // suffix, so "a.b.svg" must record "a.b". The table for that name must be non-empty and list
    // the same lines in the same order; blank lines in the comment were dropped by RecordedPlaces
    // and don't count.
    const QStringList recorded = RecordedPlaces(svg, drawing);
    QVERIFY2(!recorded.isEmpty(), "the drawing records no places");
    QCOMPARE(drawing, QFileInfo(svg).completeBaseName());
    const KV58Places& places = KV58Places::ForDrawing(drawing);
    QVERIFY(!places.IsEmpty());
    QCOMPARE(places.Lines(), recorded);
}

QTEST_MAIN(TestDrawings)
#include "test_drawings.moc"
