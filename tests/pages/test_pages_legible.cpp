// Every page can be read as drawn: on every registered page, in English and in
// Chinese, from a new design through edits that switch every list to its last
// item and click every radio button, each shown text (labels, entry and box
// texts, radio texts, every item of every list) fits inside its widget's
// contents in the widget's own font, no shown text runs into another text or
// into another widget's holder on the drawing, and no holder stands empty.
#include "KV58Series.h"
#include "PageScript.h"

#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTranslator>

#include <algorithm>

Q_DECLARE_METATYPE(KV58MCUSERIALS)

namespace
{
// A line edit leaves this many pixels between its contents rectangle and its text on each side.
const int kEntryTextMargin = 2;
// Two texts on one line keep at least twice this many pixels between them.
const int kTextClearance = 2;

// Where a widget draws its text and how wide the text may be there, in the widget's coordinates.
struct TextRoom {
    QRect room;
    Qt::Alignment alignment;
};

TextRoom EntryRoom(QLineEdit* entry)
{
    QStyleOptionFrame panel;
    panel.initFrom(entry);
    panel.rect = entry->rect();
    panel.lineWidth =
        entry->hasFrame() ? entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, entry) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (entry->isReadOnly())
        panel.state |= QStyle::State_ReadOnly;
    QRect room = entry->style()->subElementRect(QStyle::SE_LineEditContents, &panel, entry);
    room = room.marginsRemoved(entry->textMargins());
    room.adjust(kEntryTextMargin, 0, -kEntryTextMargin, 0);
    return {room, entry->alignment()};
}

TextRoom ComboRoom(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return {field, Qt::AlignLeft | Qt::AlignVCenter};
}

TextRoom RadioRoom(QRadioButton* radio)
{
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    return {radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio),
            Qt::AlignLeft | Qt::AlignVCenter};
}

// The texts a widget can show: a list any of its items.
QStringList TextsOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return {label->text()};
    if (auto* entry = qobject_cast<QLineEdit*>(widget))
        return {entry->text()};
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        return {radio->text()};
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return items;
    }
    return {};
}

// The widget's room for text and the text it shows now; false for a widget without text.
bool ShownText(QWidget* widget, TextRoom& room, QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        room = {label->contentsRect(), label->alignment()};
        text = label->text();
    } else if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
        room = EntryRoom(entry);
        text = entry->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        room = ComboRoom(combo);
        text = combo->currentText();
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        room = RadioRoom(radio);
        text = radio->text();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        room = {button->contentsRect(), Qt::AlignCenter};
        text = button->text();
    } else {
        return false;
    }
    return !text.trimmed().isEmpty();
}

// The ink of `text` as the widget lays it into `room`, in the widget's coordinates.
QRect InkRect(QWidget* widget, const TextRoom& room, const QString& text)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const QSize line(metrics.horizontalAdvance(text), metrics.height());
    const QRect laid = QStyle::alignedRect(Qt::LeftToRight, room.alignment, line, room.room);
    return metrics.tightBoundingRect(text).translated(laid.left(), laid.top() + metrics.ascent());
}

// A holder shown on the drawing (its rectangle on the scene) and the widget in
// it, with the text it shows and the ink of that text on the scene; no text for
// a hidden widget or one that shows none.
struct OnDrawing {
    QWidget* widget;
    QString name;
    QRectF holder;
    QString text;
    QRectF ink;
};

QString NameOf(QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className()) : widget->objectName();
}

QList<OnDrawing> ShownHolders(QGraphicsScene* scene)
{
    QList<OnDrawing> shown;
    for (QGraphicsItem* item : scene->items()) {
        auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item);
        if (!proxy || !proxy->isVisible() || !proxy->widget())
            continue;
        for (QWidget* widget :
             proxy->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            OnDrawing on{widget, NameOf(widget), proxy->sceneBoundingRect(), QString(), QRectF()};
            TextRoom room;
            if (!widget->isHidden() && ShownText(widget, room, on.text))
                on.ink =
                    proxy->mapRectToScene(QRectF(InkRect(widget, room, on.text).translated(widget->pos())));
            shown.append(on);
        }
    }
    return shown;
}

// Every text of a shown widget that is wider than the room the widget gives it.
QStringList TextsTooWide(const QList<OnDrawing>& shown)
{
    QStringList failures;
    for (const OnDrawing& on : shown) {
        TextRoom room;
        QString current;
        if (on.text.isEmpty() || !ShownText(on.widget, room, current))
            continue;
        const QFontMetrics metrics = on.widget->fontMetrics();
        for (const QString& text : TextsOf(on.widget)) {
            const int needed = metrics.horizontalAdvance(text);
            if (needed > room.room.width())
                failures.append(QString("%1 '%2' needs %3 px, has %4 px")
                                    .arg(on.name, text)
                                    .arg(needed)
                                    .arg(room.room.width()));
        }
    }
    return failures;
}

// The ink of a text with the clearance it keeps from other texts on its line.
QRectF Spaced(const QRectF& ink)
{
    return ink.adjusted(-kTextClearance, 0, kTextClearance, 0);
}

// Every shown text that runs into another one or into another holder (an
// empty one included): the holder would hide it or be written over.
QStringList TextsCovered(const QList<OnDrawing>& shown)
{
    QStringList failures;
    for (const OnDrawing& text : shown) {
        if (text.text.isEmpty())
            continue;
        for (const OnDrawing& other : shown) {
            if (other.widget == text.widget)
                continue;
            if (!other.text.isEmpty() && Spaced(text.ink).intersects(Spaced(other.ink))) {
                if (text.name < other.name)
                    failures.append(QString("%1 '%2' runs into %3 '%4'")
                                        .arg(text.name, text.text, other.name, other.text));
            } else if (text.ink.intersects(other.holder)) {
                failures.append(
                    QString("%1 '%2' runs into the holder of %3").arg(text.name, text.text, other.name));
            }
        }
    }
    return failures;
}

// Every holder shown without anything in it: a hidden widget or a label without text.
QStringList EmptyHolders(const QList<OnDrawing>& shown)
{
    QStringList failures;
    for (const OnDrawing& on : shown) {
        const auto* label = qobject_cast<QLabel*>(on.widget);
        const auto* box = qobject_cast<QLineEdit*>(on.widget);
        if (on.widget->isHidden() || (label && label->text().isEmpty()) ||
            (box && box->isReadOnly() && box->text().isEmpty()))
            failures.append(QString("an empty holder of %1 stays on the drawing").arg(on.name));
    }
    return failures;
}

QStringList Unreadable(QWidget* page)
{
    QCoreApplication::processEvents();
    const QList<OnDrawing> shown = ShownHolders(page->findChild<QGraphicsView*>()->scene());
    return EmptyHolders(shown) + TextsTooWide(shown) + TextsCovered(shown);
}

// The widgets of a kind on the page, in their order on the drawing (top to bottom, left to right).
template <class T> QList<T*> InDrawingOrder(QWidget* page)
{
    QList<T*> found = page->findChildren<T*>();
    const auto scenePos = [](QWidget* w) { return w->parentWidget()->graphicsProxyWidget()->scenePos(); };
    std::stable_sort(found.begin(), found.end(), [&](QWidget* a, QWidget* b) {
        const QPointF pa = scenePos(a), pb = scenePos(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

bool UserCanEdit(QWidget* widget)
{
    return widget->isEnabled() && widget->isVisible();
}
} // namespace

class TestPagesLegible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PageScript::InitPageTests(); }
    void textsFitAndStayClear_data();
    void textsFitAndStayClear();
};

void TestPagesLegible::textsFitAndStayClear_data()
{
    RegisterClockTreePages();
    QTest::addColumn<KV58MCUSERIALS>("series");
    QTest::addColumn<QString>("catalogue");
    for (const char* language : {"en", "zh"}) {
        for (KV58MCUSERIALS series : KV58PageRegistry::Series())
            QTest::addRow("%s %s", qPrintable(KV58SeriesName(series)), language)
                << series << QString(":/image/tr_%1.qm").arg(language);
    }
}

void TestPagesLegible::textsFitAndStayClear()
{
    QFETCH(KV58MCUSERIALS, series);
    QFETCH(QString, catalogue);
    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(catalogue.contains("zh") ? QLocale::Chinese : QLocale::English));
    YesDialogs dialogs;
    const ProbedPage probed = MakePage(series);
    probed.page->resize(1400, 900);
    probed.page->show();

    // Each failure once, with the state it was first seen in.
    QMap<QString, QString> failures;
    const auto check = [&](const QString& state) {
        for (const QString& failure : Unreadable(probed.page)) {
            if (!failures.contains(failure))
                failures.insert(failure, state);
        }
    };
    check("new design");
    for (QComboBox* combo : InDrawingOrder<QComboBox>(probed.page)) {
        if (UserCanEdit(combo)) {
            combo->setCurrentIndex(combo->count() - 1);
            check(NameOf(combo) + " at its last item");
        }
    }
    for (QRadioButton* radio : InDrawingOrder<QRadioButton>(probed.page)) {
        if (UserCanEdit(radio)) {
            radio->click();
            check(NameOf(radio) + " clicked");
        }
    }
    QCoreApplication::removeTranslator(&translator);
    // One line each: a failure message of the test framework is cut short.
    for (auto it = failures.constBegin(); it != failures.constEnd(); ++it)
        qWarning("%s (%s)", qPrintable(it.key()), qPrintable(it.value()));
    QVERIFY2(failures.isEmpty(), qPrintable(QString("%1 texts or holders in the way").arg(failures.size())));
}

QTEST_MAIN(TestPagesLegible)
#include "test_pages_legible.moc"
