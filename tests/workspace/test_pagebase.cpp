// The page base: widget factories (geometry, stacking), colour helpers, page
// lifetime, and the page combo box.
#include "CustomQControl.h"
#include "FocusMark.h"
#include "KV58Series.h"
#include "TestPage.h"

#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// The factories put each widget in a top-level window embedded in the scene, so the proxy is found
// through widget->window(); in labelAndEntryFactories that window is a QDialog parented to the
// page.
QGraphicsProxyWidget* ProxyOf(QWidget* widget)
{
    return widget->window()->graphicsProxyWidget();
}

// The proxies under a scene point, topmost first.
QList<QGraphicsProxyWidget*> ProxiesAt(QGraphicsScene* scene, QPointF point)
{
    QList<QGraphicsProxyWidget*> proxies;
    for (QGraphicsItem* item : scene->items(point)) {
        if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item))
            proxies.append(proxy);
    }
    return proxies;
}

// Expected first rules of the combo box sheet: with focus the text is rgb(51,51,51), normally it
// is black, and disabled the border and text are grey. The tests only check that a sheet starts
// with one of them.
const char* const kFocusFirstRule =
    "QComboBox{border-style: outset; border-width: 1px; border-color: rgb(0, 176, "
    "240);color:rgb(51,51,51);border-radius:2px;padding:1px 2px;}";
const char* const kNormalFirstRule =
    "QComboBox{border-style: outset; border-width: 1px; border-color: rgb(0, 176, "
    "240);color:black;border-radius:2px;padding:1px 2px;}";
const char* const kDisabledFirstRule = "QComboBox{border-style: outset; border-width: 1px; border-color: "
                                       "gray;color:gray;border-radius:2px;padding:1px 2px;}";
} // namespace

class TestPageBase : public QObject
{
    Q_OBJECT

private slots:
    void frequencyBoxIsFixed_data();
    void frequencyBoxIsFixed();
    void labelAndEntryFactories();
    void comboFactoryStacksAtItsValue();
    void listGroupAlwaysAtTwo_data();
    void listGroupAlwaysAtTwo();
    void listButtonHasIconAndText();
    void radioButtonHasNoText();
    void colourHelpersKeepLastColour();
    void drawingsOfSharedSeries();
    void deletingPageReleasesEverything();
    void comboIgnoresWheel_data();
    void comboIgnoresWheel();
    void comboSheets();
    void comboClickedOnLeftPressOnly();
};

void TestPageBase::frequencyBoxIsFixed_data()
{
    QTest::addColumn<bool>("withCaption");
    QTest::newRow("with caption") << true;
    QTest::newRow("box alone") << false;
}

// Both overloads give an 80 x 25 read-only, centred box at the asked position; with a caption
// there is exactly one label, at (1180 + 85, 93 + 3) = (1265, 96), in the asked point size 9.
void TestPageBase::frequencyBoxIsFixed()
{
    QFETCH(bool, withCaption);
    TestPage page;
    page.show();

    QLineEdit* box = withCaption ? page.New_toperipheralControl("i2s (MHz)", 1180, 93, 9)
                                 : page.New_toperipheralControl(1180, 93, 9);
    // Lets events queued by show() and the factory run before geometry is read.
    QCoreApplication::processEvents();

    QCOMPARE(ProxyOf(box)->pos(), QPointF(1180, 93));
    QCOMPARE(ProxyOf(box)->size(), QSizeF(80, 25));
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->alignment(), Qt::AlignCenter);
    const QList<QLabel*> labels = page.findChildren<QLabel*>();
    QCOMPARE(labels.size(), withCaption ? 1 : 0);
    if (withCaption) {
        QCOMPARE(ProxyOf(labels[0])->pos(), QPointF(1265, 96));
        QCOMPARE(labels[0]->font().pointSize(), 9);
    }
}

void TestPageBase::labelAndEntryFactories()
{
    TestPage page;
    QGraphicsProxyWidget* labelProxy = nullptr;
    QGraphicsProxyWidget* entryProxy = nullptr;

    // The out-parameters must receive the same proxies ProxyOf finds; 75 is the font weight passed
    // in.
    QLabel* label = page.NewQLabelInScenePos("pllrcs", 461, 290, 10, 75, &labelProxy);
    QLineEdit* entry = page.NewCustomLineEditInScenePos("8", 65, 297, &entryProxy);

    QCOMPARE(labelProxy, ProxyOf(label));
    QCOMPARE(labelProxy->pos(), QPointF(461, 290));
    QCOMPARE(label->font().family(), QString("Arial"));
    QCOMPARE(label->font().pointSize(), 10);
    QCOMPARE(label->font().weight(), 75);
    QCOMPARE(entryProxy, ProxyOf(entry));
    QCOMPARE(entryProxy->pos(), QPointF(65, 297));
    // Without a width argument the entry's maximum width is 60.
    QCOMPARE(entry->maximumWidth(), 60);
    QCOMPARE(entry->text(), QString("8"));
    QVERIFY(qobject_cast<QDialog*>(entry->window()));
    // The entry's container is a QDialog owned by the page, which lets deleting the page remove it
    // in deletingPageReleasesEverything.
    QCOMPARE(entry->window()->parentWidget(), &page);
}

void TestPageBase::comboFactoryStacksAtItsValue()
{
    TestPage page;
    QGraphicsProxyWidget* proxy = nullptr;

    CustomComboBox1* combo = page.NewComboBoxInScenePos(926, 347, 60, 3, &proxy);

    QCOMPARE(proxy, ProxyOf(combo));
    QCOMPARE(proxy->pos(), QPointF(926, 347));
    // The z value passed in becomes the proxy's z value, and equal minimum and maximum widths fix
    // the width.
    QCOMPARE(proxy->zValue(), 3.0);
    QCOMPARE(combo->width(), 60);
    QCOMPARE(combo->minimumWidth(), 60);
    QCOMPARE(combo->maximumWidth(), 60);
}

void TestPageBase::listGroupAlwaysAtTwo_data()
{
    QTest::addColumn<int>("zValue");
    for (int z = 1; z <= 4; ++z)
        QTest::newRow(qPrintable(QString("asked for %1").arg(z))) << z;
}

// Whatever z value from 1 to 4 is asked for, the list group's proxy sits at 2. At (1280, 165), on
// all four proxies, the z-3 combo is on top; among the three at z 2, Qt stacks items added later
// above earlier ones, so comboAfter lies above the list and the list above comboBefore.
void TestPageBase::listGroupAlwaysAtTwo()
{
    QFETCH(int, zValue);
    TestPage page;
    page.show();
    CustomComboBox1* comboBefore = page.NewComboBoxInScenePos(1265, 150, 60, 2);
    QDialog* list = page.New_toperipheralListGroup({"TMR2", "TMR3", "TMR4"}, 1250, 140, zValue, 4);
    CustomComboBox1* comboAfter = page.NewComboBoxInScenePos(1270, 160, 60, 2);
    CustomComboBox1* comboAbove = page.NewComboBoxInScenePos(1275, 150, 60, 3);

    QCOMPARE(ProxyOf(list)->zValue(), 2.0);
    QCOMPARE(ProxyOf(list)->pos(), QPointF(1250, 140));
    QStringList texts;
    // findChildren returns the labels in creation order here, so the texts come back in the order
    // given.
    for (const QLabel* label : list->findChildren<QLabel*>())
        texts.append(label->text());
    QCOMPARE(texts, (QStringList{"TMR2", "TMR3", "TMR4"}));

    const QList<QGraphicsProxyWidget*> stack = ProxiesAt(page.scene(), QPointF(1280, 165));
    QCOMPARE(stack, (QList<QGraphicsProxyWidget*>{ProxyOf(comboAbove), ProxyOf(comboAfter), ProxyOf(list),
                                                  ProxyOf(comboBefore)}));
}

void TestPageBase::listButtonHasIconAndText()
{
    TestPage page;
    QPushButton* button = page.New_toperipheralListButton(1265, 118, 9);

    // The button carries both text and an icon that renders at 16 x 16, in weight 75, on a proxy
    // at z 0.
    QCOMPARE(button->text(), QString("List"));
    QVERIFY(!button->icon().isNull());
    QVERIFY(!button->icon().pixmap(16, 16).isNull());
    QCOMPARE(button->font().weight(), 75);
    QCOMPARE(ProxyOf(button)->zValue(), 0.0);
}

void TestPageBase::radioButtonHasNoText()
{
    TestPage page;
    QRadioButton* radio = page.NewRadioButtonInScenePos(257, 75);

    QVERIFY(radio->text().isEmpty());
    QVERIFY(radio->styleSheet().startsWith("QRadioButton{background-color:rgb(222, 235, 246);"));
    QCOMPARE(ProxyOf(radio)->pos(), QPointF(257, 75));
}

void TestPageBase::colourHelpersKeepLastColour()
{
    TestPage page;
    QLineEdit* entry = page.NewCustomLineEditInScenePos("40", 0, 0, 80);
    QLabel* label = page.NewQLabelInScenePos("", 0, 0, 9, 70);

    // Each helper is called twice; the second colour must replace the first in all three colour
    // groups, so the widget shows dark green even when inactive or disabled.
    page.SetLineEditColor(entry, Qt::red);
    page.SetLineEditColor(entry, Qt::darkGreen);
    page.SetLabelColor(label, Qt::red);
    page.SetLabelColor(label, Qt::darkGreen);

    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(entry->palette().color(group, QPalette::Text), QColor(Qt::darkGreen));
        QCOMPARE(label->palette().color(group, QPalette::WindowText), QColor(Qt::darkGreen));
    }
}

void TestPageBase::drawingsOfSharedSeries()
{
    // M835 and M839 share one drawing, and series value 3 gives an empty name. Across
    // AllKV58Series there must be 23 distinct names, so another shared drawing or an added series
    // changes the count; an empty name would also count as one.
    QCOMPARE(KV58MCUPLL::DrawingResource(KV58M835), KV58MCUPLL::DrawingResource(KV58M839));
    QCOMPARE(KV58MCUPLL::DrawingResource(KV58F712), QString(":/image/712PLL.bmp"));
    QCOMPARE(KV58MCUPLL::DrawingResource(KV58F782), QString(":/image/782PLL.bmp"));
    QCOMPARE(KV58MCUPLL::DrawingResource(KV58MCUSERIALS(3)), QString());
    QSet<QString> names;
    for (KV58MCUSERIALS series : AllKV58Series())
        names.insert(KV58MCUPLL::DrawingResource(series));
    QCOMPARE(names.size(), 23);
}

void TestPageBase::deletingPageReleasesEverything()
{
    auto* page = new TestPage();
    QPointer<QLineEdit> box = page->New_toperipheralControl("apb1", 1180, 300, 9);
    QPointer<QWidget> container = box->window();
    QPointer<QDialog> list = page->New_toperipheralListGroup({"I2C1"}, 1265, 330, 1, 4);
    QPointer<PinGraphicsView> view = page->view();
    // The spy is attached before the delete, and each QPointer turns null once its object is
    // destroyed, so the box, its container, the list group, the view and the scene must all go
    // with the page.
    QSignalSpy sceneGone(page->scene(), &QObject::destroyed);

    delete page;

    QCOMPARE(sceneGone.size(), 1);
    QVERIFY(box.isNull());
    QVERIFY(container.isNull());
    QVERIFY(list.isNull());
    QVERIFY(view.isNull());
}

void TestPageBase::comboIgnoresWheel_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("without focus") << false;
    QTest::newRow("with focus") << true;
}

void TestPageBase::comboIgnoresWheel()
{
    // The wheel is sent once to the viewport at the combo's position and once straight to the
    // combo. From index 1, steps of +120, -120 and -120 would change the index if honoured; the
    // spy catches such changes even if they cancel out, and the scale must stay put since no Ctrl
    // is held.
    QFETCH(bool, focused);
    TestPage page;
    page.resize(600, 400);
    page.show();
    CustomComboBox1* combo = page.NewComboBoxInScenePos(100, 100, 80, 0);
    combo->addItems({"  /1", "  /2", "  /4"});
    combo->setCurrentIndex(1);
    if (focused) {
        page.activateWindow();
        combo->setFocus();
    }
    QSignalSpy changed(combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QWidget* viewport = page.view()->viewport();
    // The scene point (120, 110) lies inside the 80-wide combo placed at (100, 100).
    const QPoint onCombo = page.view()->mapFromScene(QPointF(120, 110));
    const qreal zoom = page.view()->transform().m11();

    for (int angle : {120, -120, -120}) {
        QWheelEvent event(onCombo, viewport->mapToGlobal(onCombo), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
        QWheelEvent direct(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, angle),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &direct);
    }

    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(page.view()->transform().m11(), zoom);
}

void TestPageBase::comboSheets()
{
    CustomComboBox1 combo;
    const QString normal = combo.styleSheet();
    QVERIFY(normal.startsWith(kNormalFirstRule));
    // The common rules, with the dark text of the list's highlighted entry and the focus mark.
    QCOMPARE(normal.size() - int(strlen(kNormalFirstRule)), 913 + int(strlen(KV58_LIST_FOCUS_RULE)));
    QVERIFY(normal.endsWith(KV58_LIST_FOCUS_RULE));
    QVERIFY(normal.contains("selection-background-color: lightgray; selection-color: black;"));
    QVERIFY(combo.styleSheet().contains("image:url(:/image/downArrow4.png)"));
    QCOMPARE(combo.font().family(), QString("Arial"));
    // The popup must use the box's own m_tempListView.
    QCOMPARE(combo.view(), combo.m_tempListView);

    combo.setEnabledStatus(true);
    QVERIFY(combo.isEnabled());
    // Switching on gives the focus first rule even without a focus event; a focus-out event then
    // restores the normal rule.
    QVERIFY(combo.styleSheet().startsWith(kFocusFirstRule));

    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&combo, &focusOut);
    QVERIFY(combo.styleSheet().startsWith(kNormalFirstRule));

    combo.setEnabledStatus(false);
    QVERIFY(!combo.isEnabled());
    // Switched off, the box looks as the grey disabled sheet draws it, and
    // switching it on and off again keeps one sheet.
    CustomComboBox1 greySheet;
    // The reference box takes the grey first rule in front of the rest of the normal sheet and is
    // disabled the ordinary way.
    greySheet.setStyleSheet(kDisabledFirstRule + normal.mid(int(strlen(kNormalFirstRule))));
    greySheet.setEnabled(false);
    for (CustomComboBox1* box : {&combo, &greySheet}) {
        box->addItem("disable");
        // Same item and size, so the two grabs compare pixel for pixel; grab renders the widgets
        // without showing them.
        box->resize(80, 20);
    }
    QCOMPARE(combo.grab().toImage(), greySheet.grab().toImage());
    const QString switchedSheet = combo.styleSheet();
    combo.setEnabledStatus(true);
    QVERIFY(combo.styleSheet() == switchedSheet && combo.isEnabled());
}

void TestPageBase::comboClickedOnLeftPressOnly()
{
    CustomComboBox1 combo;
    QSignalSpy clicked(&combo, &CustomComboBox1::clicked);

    // A right press emits nothing; only the left press emits clicked, once.
    QTest::mousePress(&combo, Qt::RightButton);
    QCOMPARE(clicked.size(), 0);
    QTest::mousePress(&combo, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
}

QTEST_MAIN(TestPageBase)
#include "test_pagebase.moc"
