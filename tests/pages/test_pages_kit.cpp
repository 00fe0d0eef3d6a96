// What every page the registry knows shares: the workspace opens it for its
// series, its controls are wired without a complaint from Qt, each of its
// widgets carries a name and sits at the place its drawing's table gives that
// name, so page, drawing and tests agree, Tab goes round the widgets the user
// can set and marks the one it reaches, a crystal that is no number in a
// design file reaches the code as its fallback, a decimal comma in a frequency
// entry is the decimal point, and a clock-selector value outside its range
// puts no invalid source into the model.
#include "FocusMark.h"
#include "KV58PLLConfig.h"
#include "KV58Places.h"
#include "KV58Series.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageScript.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <map>
#include <optional>

Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{
// A widget of the page on the drawing: the scene's proxy holds its container,
// which holds the widget itself, or, for a folded list, is the list.
struct Placed {
    QWidget* widget;
    QGraphicsProxyWidget* proxy;
};

QList<Placed> PlacedWidgets(QWidget* page)
{
    QList<Placed> placed;
    for (QWidget* container : page->findChildren<QWidget*>()) {
        QGraphicsProxyWidget* proxy = container->graphicsProxyWidget();
        if (!proxy || container == page)
            continue;
        if (!container->objectName().isEmpty()) {
            placed.append({container, proxy});
            continue;
        }
        for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            placed.append({child, proxy});
    }
    return placed;
}

// The places of `name`: its plain place and those of its states.
QList<KV58Place> PlacesOf(const KV58Places& places, const QString& name)
{
    QList<KV58Place> found;
    for (const QString& candidate : places.Names()) {
        if (candidate == name || candidate.startsWith(name + "@"))
            found.append(places.At(candidate));
    }
    return found;
}

bool SizedByItsPlace(QWidget* widget)
{
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget);
}

// The widgets the user can set now (entries, lists, radio buttons, buttons;
// read-only boxes and labels only show), in the order the page built them.
QList<QWidget*> WidgetsTheUserCanSet(QWidget* page)
{
    QList<QWidget*> widgets;
    for (const Placed& placed : PlacedWidgets(page)) {
        QWidget* widget = placed.widget;
        const auto* entry = qobject_cast<QLineEdit*>(widget);
        const bool control = (entry && !entry->isReadOnly()) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QRadioButton*>(widget) || qobject_cast<QPushButton*>(widget);
        if (control && widget->isEnabled() && widget->isVisible())
            widgets.append(widget);
    }
    return widgets;
}

// The widget on the drawing that holds the keyboard focus.
QWidget* FocusedOnDrawing(QGraphicsView* view)
{
    auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(view->scene()->focusItem());
    return proxy && proxy->widget() ? proxy->widget()->focusWidget() : nullptr;
}

// What the drawing shows of a widget's holder.
QImage HolderOnDrawing(QWidget* widget)
{
    QGraphicsProxyWidget* proxy = widget->parentWidget()->graphicsProxyWidget();
    const QRectF area = proxy->sceneBoundingRect();
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    proxy->scene()->render(&painter, QRectF(QPointF(), area.size()), area);
    return image;
}

// Whether an image shows the focus mark's colour, also where a frame lightens or darkens it.
bool ShowsFocusColour(const QImage& image)
{
    const QRegularExpressionMatch rgb =
        QRegularExpression("rgb\\((\\d+), (\\d+), (\\d+)\\)").match(KV58_FOCUS_COLOUR);
    const QColor mark(rgb.captured(1).toInt(), rgb.captured(2).toInt(), rgb.captured(3).toInt());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel(image.pixel(x, y));
            if (qAbs(pixel.hue() - mark.hue()) <= 8 && pixel.saturation() > 200 && pixel.value() > 120)
                return true;
        }
    }
    return false;
}

QString NamesOf(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* widget : widgets)
        names.append(widget ? widget->objectName() : QString("nothing"));
    return names.join(' ');
}

void AddRegisteredSeries()
{
    RegisterClockTreePages();
    QTest::addColumn<KV58MCUSERIALS>("series");
    for (KV58MCUSERIALS series : KV58PageRegistry::Series())
        QTest::newRow(qPrintable(KV58SeriesName(series))) << series;
}

// While it lives, collects Qt's complaints about connections (a signal or slot
// it can't find, a receiver that is missing or of another class); every other
// message goes on to the handler installed before.
class ConnectionWarnings
{
public:
    ConnectionWarnings()
    {
        s_warnings.clear();
        s_previous = qInstallMessageHandler(Collect);
    }
    ~ConnectionWarnings() { qInstallMessageHandler(s_previous); }
    ConnectionWarnings(const ConnectionWarnings&) = delete;
    ConnectionWarnings& operator=(const ConnectionWarnings&) = delete;

    const QStringList& Lines() const { return s_warnings; }

private:
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        static const QRegularExpression connection("^QObject::(dis)?connect|^QMetaObject::");
        if (connection.match(message).hasMatch())
            s_warnings.append(message);
        else
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_warnings;
};

// One edit of every control a user can reach: the next item of each list, a
// click on each radio button and each button, Enter in each entry.
void EditEveryControl(QWidget* page)
{
    for (QComboBox* combo : page->findChildren<QComboBox*>()) {
        if (combo->isEnabled() && combo->count() > 1)
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    }
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (button->isEnabled())
            button->click();
    }
    for (QLineEdit* entry : page->findChildren<QLineEdit*>()) {
        if (entry->isEnabled() && !entry->isReadOnly())
            PageScript::Enter(entry);
    }
}

// A clock-selector element of a design file: its last value, and the source a
// value outside its values reads as, where the design has such a fallback;
// without one, such a value sets nothing.
struct SelectorRange {
    QString element;
    int last;
    std::optional<int> fallback = std::nullopt;
};

QVector<SelectorRange> SelectorRanges(KV58MCUSERIALS series)
{
    // A USART source not offered reads as lext, an I2C1 source as hick48.
    if (series == KV58L608)
        return {{"usart1clocksel", 3, 3}, {"usart2clocksel", 3, 3}, {"i2c1clocksel", 2, 2}};
    // Any ADC source but 0 is the PLL.
    return {{"usart1clocksel", 4}, {"usart2clocksel", 4}, {"usart3clocksel", 4}, {"i2c1clocksel", 3},
            {"adcclocksel", 1, 1}, {"canclocksel", 2},    {"can1clocksel", 2},   {"can2clocksel", 2},
            {"can3clocksel", 2},   {"i2sf5clocksel", 3}};
}

std::optional<SelectorRange> SelectorRangeOf(KV58MCUSERIALS series, const QString& element)
{
    for (const SelectorRange& range : SelectorRanges(series)) {
        if (range.element == element)
            return range;
    }
    return std::nullopt;
}

// `text` into `entry` over what it holds, typed key by key or pasted with Ctrl+V.
void Input(QLineEdit* entry, const QString& text, bool paste)
{
    if (!paste) {
        PageScript::Type(entry, text);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
}
} // namespace

class TestPagesKit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PageScript::InitPageTests(); }
    void workspaceOpensThePageOfEachSeries_data();
    void workspaceOpensThePageOfEachSeries();
    void everyPageWiresItsControls_data() { AddRegisteredSeries(); }
    void everyPageWiresItsControls();
    void everyWidgetSitsAtItsNamedPlace_data() { AddRegisteredSeries(); }
    void everyWidgetSitsAtItsNamedPlace();
    void limitComparisons_data();
    void limitComparisons();
    void crystalNoNumberReachesTheCodeAsItsFallback_data();
    void crystalNoNumberReachesTheCodeAsItsFallback();
    void decimalCommaIsThePoint_data();
    void decimalCommaIsThePoint();
    void selectorValueOutsideItsRange_data();
    void selectorValueOutsideItsRange();

    void tabGoesRoundTheWidgetsTheUserCanSet_data() { AddRegisteredSeries(); }
    void tabGoesRoundTheWidgetsTheUserCanSet();

private:
    // A page of `series` made once, then reset or opened again and again.
    const ProbedPage& PageOf(KV58MCUSERIALS series)
    {
        if (!m_pages.count(series))
            m_pages[series] = MakePage(series);
        return m_pages[series];
    }

    std::map<KV58MCUSERIALS, ProbedPage> m_pages;
};

void TestPagesKit::workspaceOpensThePageOfEachSeries_data()
{
    RegisterClockTreePages();
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("pageClass");
    const QList<KV58MCUSERIALS> withPage = KV58PageRegistry::Series();
    for (KV58MCUSERIALS series : AllKV58Series())
        QTest::newRow(qPrintable(KV58SeriesName(series)))
            << int(series) << (withPage.contains(series) ? KV58SeriesName(series) + "PLL" : QString());
    QTest::newRow("not a series") << 3 << "";
}

void TestPagesKit::workspaceOpensThePageOfEachSeries()
{
    QFETCH(int, series);
    QFETCH(QString, pageClass);
    KV58PLLConfig workspace;

    workspace.newConfig(KV58MCUSERIALS(series));

    const KV58MCUPLL* page = workspace.findChild<KV58MCUPLL*>();
    QCOMPARE(workspace.HaveActivedConfig(), !pageClass.isEmpty());
    QCOMPARE(page ? QString(page->metaObject()->className()) : QString(), pageClass);
}

// Built through the workspace, reset and edited control by control, a page
// draws no complaint from Qt about a connection.
void TestPagesKit::everyPageWiresItsControls()
{
    QFETCH(KV58MCUSERIALS, series);
    YesDialogs dialogs;
    const ConnectionWarnings warnings;
    KV58PLLConfig workspace;

    workspace.newConfig(series);
    workspace.ConfigReset();
    auto* page = workspace.findChild<ClockTreePage*>();
    QVERIFY(page);
    EditEveryControl(page);

    QVERIFY2(warnings.Lines().isEmpty(), qPrintable(warnings.Lines().join('\n')));
}

void TestPagesKit::everyWidgetSitsAtItsNamedPlace()
{
    QFETCH(KV58MCUSERIALS, series);
    const ProbedPage probed = MakePage(series);
    const KV58Places& places = KV58Places::ForDrawing(KV58Traits(series).places);
    QVERIFY2(!places.IsEmpty(), "the page's drawing has no table of places");

    QStringList named;
    for (const Placed& placed : PlacedWidgets(probed.page)) {
        const QString name = placed.widget->objectName();
        QVERIFY2(!name.isEmpty(),
                 qPrintable(QString("an unnamed %1").arg(placed.widget->metaObject()->className())));
        QVERIFY2(places.Has(name), qPrintable(name + " has no place"));
        named.append(name);
        bool atAPlace = false;
        for (const KV58Place& place : PlacesOf(places, name))
            atAPlace = atAPlace || placed.proxy->pos() == QPointF(place.x, place.y);
        QVERIFY2(
            atAPlace,
            qPrintable(QString("%1 is at %2,%3").arg(name).arg(placed.proxy->x()).arg(placed.proxy->y())));
        const KV58Place place = places.At(name);
        if (SizedByItsPlace(placed.widget))
            QVERIFY2(placed.widget->size() == QSize(place.w, place.h),
                     qPrintable(QString("%1 is %2 x %3")
                                    .arg(name)
                                    .arg(placed.widget->width())
                                    .arg(placed.widget->height())));
    }
    for (const QString& name : places.Names()) {
        if (!name.contains('@'))
            QVERIFY2(named.contains(name), qPrintable(name + " has a place but no widget"));
    }
}

// Frequencies against limits and exact targets: rounding within the tolerance
// passes, anything that is not a number fails both.
void TestPagesKit::limitComparisons_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("above");
    QTest::addColumn<bool>("atTarget");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("216 after rounding") << 400 * 19.44 / (4 * 9) << 216.0 << false << true;
    QTest::newRow("48 after rounding") << 8.0 * 108 / 26 * 26 / 18 << 48.0 << false << true;
    QTest::newRow("just above") << 216.00001 << 216.0 << true << false;
    QTest::newRow("below") << 47.999 << 48.0 << false << false;
    QTest::newRow("not a number") << nan << 216.0 << true << false;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 216.0 << true << false;
}

void TestPagesKit::limitComparisons()
{
    QFETCH(double, value);
    QFETCH(double, limit);
    QFETCH(bool, above);
    QFETCH(bool, atTarget);
    QCOMPARE(PageKit::AboveLimit(value, limit), above);
    QCOMPARE(PageKit::AtTarget(value, limit), atTarget);
    QCOMPARE(PageKit::LimitColour(value, limit), above ? QColor(Qt::red) : QColor(Qt::darkGreen));
}

// A design file whose crystal is "nan" or "inf" generates the code of the same
// design with the crystal's fallback, down to its HEXT_VALUE; also where the
// crystal is out of use and no entry of the page takes it again.
void TestPagesKit::crystalNoNumberReachesTheCodeAsItsFallback_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("changes"); // %1: the crystal's text
    QTest::addColumn<QString>("crystal");
    QTest::addColumn<double>("fallback");
    // A series of each page design, and those whose fallback or template crystal is 12 MHz.
    for (KV58MCUSERIALS series : {KV58F712, KV58F731, KV58F745, KV58F748, KV58F766, KV58F752, KV58M835,
                                  KV58F716, KV58F718, KV58F803, KV58F781})
        QTest::addRow("%s nan", qPrintable(KV58SeriesName(series)))
            << series << "hext=%1"
            << "nan" << (series == KV58F718 ? 12.0 : 8.0);
    QTest::newRow("KV58F731 inf") << KV58F731 << "hext=%1"
                                  << "inf" << 8.0;
    // The templates of these two hold 12 MHz, their fallback is 8 MHz.
    for (KV58MCUSERIALS series : {KV58F716, KV58F803})
        QTest::addRow("%s nan, crystal out of use", qPrintable(KV58SeriesName(series)))
            << series << "hext=%1;sclkselect=2"
            << "nan" << 8.0;
}

void TestPagesKit::crystalNoNumberReachesTheCodeAsItsFallback()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, changes);
    QFETCH(QString, crystal);
    QFETCH(double, fallback);
    QTemporaryDir dir;
    YesDialogs dialogs;
    const QString prefix = QString::fromLatin1(KV58Traits(series).templatePrefix);
    const QStringList files = {"src/main.c", "src/" + prefix + "_clock.c", "inc/" + prefix + "_clock.h",
                               "inc/" + prefix + "_conf.h"};
    const ProbedPage opened =
        PageScript::OpenChangedDefaultDesign(series, changes.arg(crystal), dialogs, dir.path());
    const QString hextValue =
        QString("#define HEXT_VALUE               ((uint32_t)%1)").arg(qRound(fallback * 1e6));
    QStringList failures = PageScript::GenerateCodeFailures(
        opened.page, dialogs, dir.filePath("opened"), QMessageBox::Ok, {files.last() + ":" + hextValue});
    const ProbedPage stated =
        PageScript::OpenChangedDefaultDesign(series, changes.arg(fallback), dialogs, dir.path());
    failures +=
        PageScript::GenerateCodeFailures(stated.page, dialogs, dir.filePath("stated"), QMessageBox::Ok, {});
    for (const QString& file : files) {
        if (PageScript::ReadFile(dir.filePath("opened/" + file)) !=
            PageScript::ReadFile(dir.filePath("stated/" + file)))
            failures.append(file + " differs from the code of the fallback crystal");
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// A comma typed or pasted into the crystal or the wanted system clock of a
// page of each design is the decimal point: the entry shows the point, and
// after Enter the model holds the number, the entry's error box is shown only
// for a text that is no number in range, and the page shows, would save and
// has shown in boxes what the same text with the point gives.
void TestPagesKit::decimalCommaIsThePoint_data()
{
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("entry"); // "hext" or "sclk"
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("model"); // checks of the model after Enter
    QTest::addColumn<bool>("entryError");
    for (KV58MCUSERIALS series :
         {KV58F712, KV58F731, KV58F745, KV58F766, KV58F752, KV58M835, KV58F716, KV58F781}) {
        const QByteArray name = KV58SeriesName(series).toLatin1();
        for (const bool paste : {false, true})
            QTest::addRow("%s crystal 12,5 %s", name.data(), paste ? "pasted" : "typed")
                << series << "hext" << paste << "12,5"
                << "12.5"
                << "hext#=12.5" << false;
        QTest::addRow("%s wanted clock 96,0", name.data()) << series << "sclk" << false << "96,0"
                                                           << "96.0"
                                                           << "sysclk#=96.000" << false;
        QTest::addRow("%s wanted clock 50,25", name.data()) << series << "sclk" << false << "50,25"
                                                            << "50.25"
                                                            << "" << false;
        // Not 25 MHz taken without a word.
        QTest::addRow("%s crystal 2,5", name.data()) << series << "hext" << false << "2,5"
                                                     << "2.5"
                                                     << "" << true;
        QTest::addRow("%s wanted clock 1,2,3 pasted", name.data()) << series << "sclk" << true << "1,2,3"
                                                                   << "1.2.3"
                                                                   << "" << true;
    }
}

void TestPagesKit::decimalCommaIsThePoint()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, entry);
    QFETCH(bool, paste);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, model);
    QFETCH(bool, entryError);
    const auto entryOf = [&entry](const ProbedPage& probed) {
        return entry == "hext" ? probed.w.hext : probed.w.sclk;
    };
    YesDialogs dialogs;
    const ProbedPage typed = MakePage(series);
    Input(entryOf(typed), text, paste);
    QCOMPARE(entryOf(typed)->text(), shown);
    PageScript::Enter(entryOf(typed));
    const QStringList boxes = dialogs.MessageTexts();
    QCOMPARE(boxes.contains(entry + " input error!"), entryError);
    const QStringList failures = PageScript::Failures(typed.w, model);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));

    dialogs.messages.clear();
    const ProbedPage pointed = MakePage(series);
    Input(entryOf(pointed), shown, false);
    PageScript::Enter(entryOf(pointed));
    QCOMPARE(boxes, dialogs.MessageTexts());
    QCOMPARE(PageScript::Snapshot(typed.page), PageScript::Snapshot(pointed.page));
    QCOMPARE(typed.page->DesignElements(), pointed.page->DesignElements());
}

// Every clock-selector element of every design, read with a value below its
// first, past its last and far beyond in the design of a new page: the page
// stores the design's fallback source or, without one, the source of a new
// design, and shows what its model holds.
void TestPagesKit::selectorValueOutsideItsRange_data()
{
    RegisterClockTreePages();
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QString>("stored"); // element=text; no text: the element has no range in the table above
    for (KV58MCUSERIALS series : KV58PageRegistry::Series()) {
        const DesignFileElements newDesign = PageOf(series).page->DesignElements();
        for (const auto& [element, newDesignText] : newDesign) {
            if (!element.endsWith("clocksel"))
                continue;
            const std::optional<SelectorRange> range = SelectorRangeOf(series, element);
            const QString stored = !range            ? QString()
                                   : range->fallback ? QString::number(*range->fallback)
                                                     : newDesignText;
            for (const QString& text :
                 {QString("-1"), QString::number(range ? range->last + 1 : 0), QString("2147483647")}) {
                QStringList elements = {"MCU=" + KV58SeriesName(series)};
                for (const auto& [name, value] : newDesign)
                    elements.append(name + "=" + (name == element ? text : value));
                QTest::addRow("%s %s %s", qPrintable(KV58SeriesName(series)), qPrintable(element),
                              qPrintable(text))
                    << series << PageScript::DesignFile(elements) << element + "=" + stored;
            }
        }
    }
}

void TestPagesKit::selectorValueOutsideItsRange()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QByteArray, design);
    QFETCH(QString, stored);
    QVERIFY2(!stored.endsWith('='), qPrintable(stored + " has no range in the test's table"));
    YesDialogs dialogs;
    const ProbedPage& opened = PageOf(series);
    opened.page->OpenFromFile(KV58DesignFile::Parse(design));
    const QStringList failures = PageScript::OpenedFailures(opened, dialogs, stored);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// Tab goes round the widgets the user can set now, in the order the page built
// them (a radio button of a group also while another one is checked), and
// back with Shift+Tab; the widget it reaches looks different while it has the focus.
void TestPagesKit::tabGoesRoundTheWidgetsTheUserCanSet()
{
    QFETCH(KV58MCUSERIALS, series);
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    probed.page->resize(1400, 900);
    probed.page->show();
    QApplication::setActiveWindow(probed.page);
    auto* view = probed.page->findChild<QGraphicsView*>();
    view->setFocus();
    const QList<QWidget*> expected = WidgetsTheUserCanSet(probed.page);
    QVERIFY(expected.size() > 10);
    QStringList unmarked;
    for (QWidget* widget : expected) {
        if (ShowsFocusColour(HolderOnDrawing(widget)))
            unmarked.append(widget->objectName() + " shows the mark without the focus");
    }

    QList<QWidget*> reached;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(view, Qt::Key_Tab);
        reached.append(FocusedOnDrawing(view));
        if (reached.last() == expected.at(i) && !ShowsFocusColour(HolderOnDrawing(expected.at(i))))
            unmarked.append(expected.at(i)->objectName() + " shows no mark with the focus");
    }
    QCOMPARE(NamesOf(reached), NamesOf(expected));
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(FocusedOnDrawing(view), expected.first());
    QTest::keyClick(view, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(FocusedOnDrawing(view), expected.last());
    QTest::keyClick(view, Qt::Key_Backtab);
    QCOMPARE(FocusedOnDrawing(view), expected.at(expected.size() - 2));
}

QTEST_MAIN(TestPagesKit)
#include "test_pages_kit.moc"
