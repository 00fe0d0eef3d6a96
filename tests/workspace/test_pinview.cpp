// The zoomable drawing view: zoom limits and reset, keys, wheel and dragging.
#include "pingraphicsview.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QtTest>

#include <cmath>

namespace
{
// A 1400 x 800 drawing with an entry field over it at (100, 100), in a view
// smaller than the drawing, so that every pan is visible.
struct ViewFixture {
    // The scene is set on the view and the drawing handed to it with SetPixMapItem; the 500 x 400
    // view is shown and centred on the middle of the 1400 x 800 drawing, so it can scroll in every
    // direction. The proxy from addWidget takes ownership of the line edit.
    ViewFixture()
    {
        QPixmap pixmap(1400, 800);
        pixmap.fill(Qt::white);
        drawing = scene.addPixmap(pixmap);
        lineEdit = new QLineEdit("abc");
        entryProxy = scene.addWidget(lineEdit);
        entryProxy->setPos(100, 100);
        view.setScene(&scene);
        view.SetPixMapItem(drawing);
        view.resize(500, 400);
        view.show();
        view.centerOn(700, 400);
    }

    // Where the scene point (700, 400) appears in the viewport.
    QPoint Marker() const { return view.mapFromScene(QPointF(700, 400)); }

    // Declared before the view, so the view is destroyed first and never outlives the scene it
    // shows.
    QGraphicsScene scene;
    PinGraphicsView view;
    QGraphicsPixmapItem* drawing = nullptr;
    QLineEdit* lineEdit = nullptr;
    QGraphicsProxyWidget* entryProxy = nullptr;
};

void SendMouse(QWidget* viewport, QEvent::Type type, const QPoint& pos, Qt::MouseButton button)
{
    // A release reports no held buttons, and a move reports no changed button but the held one, so
    // a move with Qt::NoButton is a plain hover.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void SendWheel(QWidget* viewport, int angle, Qt::KeyboardModifiers modifiers)
{
    // Near the centre of the 500 x 400 view; only the vertical angle delta is set.
    const QPointF pos(250, 200);
    QWheelEvent event(pos, viewport->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}
} // namespace

class TestPinView : public QObject
{
    Q_OBJECT

private slots:
    void zoomStopsAtLimits_data();
    void zoomStopsAtLimits();
    void zoomResetReturnsToOneToOne();
    void arrowKeysPan_data();
    void arrowKeysPan();
    void viewKeysNeverReachFocusedEntry();
    void openListKeepsArrowKeys();
    void ctrlWheelZooms_data();
    void ctrlWheelZooms();
    void dragOnDrawingFollowsMouse_data();
    void dragOnDrawingFollowsMouse();
    void pressOnWidgetDoesNotPan();
};

void TestPinView::zoomStopsAtLimits_data()
{
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("acceptedSteps");
    QTest::newRow("in") << true << 54;
    QTest::newRow("out") << false << 52;
}

void TestPinView::zoomStopsAtLimits()
{
    QFETCH(bool, in);
    QFETCH(int, acceptedSteps);
    ViewFixture f;
    // The factors are the float values of 1.03 and 0.97 widened to double, so the expected power
    // matches the view's repeated steps to within 1e-9.
    const double factor = in ? double(float(1.03)) : double(float(0.97));

    // 54 steps in reach about 1.03^54 = 4.93, and the 55th, which would give about 5.08, must
    // leave the scale unchanged; 52 steps out reach about 0.205, and the 53rd, about 0.199, is
    // refused.
    for (int i = 0; i < acceptedSteps; ++i)
        in ? f.view.zoomIn() : f.view.zoomOut();
    const qreal reached = f.view.transform().m11();
    in ? f.view.zoomIn() : f.view.zoomOut();

    QVERIFY(qAbs(reached - std::pow(factor, acceptedSteps)) < 1e-9);
    QCOMPARE(f.view.transform().m11(), reached);
    QCOMPARE(f.view.transform().m22(), reached);
}

void TestPinView::zoomResetReturnsToOneToOne()
{
    ViewFixture f;
    for (int i = 0; i < 7; ++i)
        f.view.zoomIn();

    f.view.zoomReset();

    // After seven steps in, reset returns to exactly 1:1, where one Right key moves the marker by
    // 2 pixels.
    QCOMPARE(f.view.transform().m11(), 1.0);
    QCOMPARE(f.view.transform().m22(), 1.0);
    const QPoint before = f.Marker();
    QTest::keyClick(&f.view, Qt::Key_Right);
    QCOMPARE(f.Marker() - before, QPoint(2, 0));
}

void TestPinView::arrowKeysPan_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("zoomSteps");
    QTest::addColumn<QPointF>("moveInSceneUnits");
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << QPointF(-2, 0);
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << QPointF(2, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << QPointF(0, -2);
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << QPointF(0, 2);
    // Thirty steps in give a scale of about 1.03^30 = 2.43, so the marker should move about 4.85
    // pixels.
    QTest::newRow("right, zoomed in") << int(Qt::Key_Right) << 30 << QPointF(2, 0);
    QTest::newRow("down, zoomed in") << int(Qt::Key_Down) << 30 << QPointF(0, 2);
}

void TestPinView::arrowKeysPan()
{
    QFETCH(int, key);
    QFETCH(int, zoomSteps);
    QFETCH(QPointF, moveInSceneUnits);
    ViewFixture f;
    for (int i = 0; i < zoomSteps; ++i)
        f.view.zoomIn();
    const qreal scale = f.view.transform().m11();
    const QPoint before = f.Marker();

    QTest::keyClick(&f.view, Qt::Key(key));

    // Viewport positions are whole pixels, so the move may differ from step times scale by up to
    // one pixel.
    const QPointF moved = f.Marker() - before;
    QVERIFY2(qAbs(moved.x() - moveInSceneUnits.x() * scale) <= 1.0 &&
                 qAbs(moved.y() - moveInSceneUnits.y() * scale) <= 1.0,
             qPrintable(QString("moved by %1, %2").arg(moved.x()).arg(moved.y())));
}

void TestPinView::viewKeysNeverReachFocusedEntry()
{
    ViewFixture f;
    f.view.activateWindow();
    f.scene.setFocusItem(f.entryProxy);
    f.lineEdit->setFocus();
    f.lineEdit->setCursorPosition(1);
    const QPoint before = f.Marker();

    // With the entry focused and its cursor at 1, Left still pans the view and Plus zooms one
    // step. X does reach the entry, and "axbc" shows it was typed at position 1, so Left never
    // moved the cursor.
    QTest::keyClick(&f.view, Qt::Key_Left);
    QCOMPARE(f.Marker() - before, QPoint(-2, 0));
    QTest::keyClick(&f.view, Qt::Key_Plus);
    QCOMPARE(f.view.transform().m11(), double(float(1.03)));
    QTest::keyClick(&f.view, Qt::Key_X);

    QCOMPARE(f.lineEdit->text(), QString("axbc"));
}

void TestPinView::openListKeepsArrowKeys()
{
    ViewFixture f;
    f.view.activateWindow();
    f.scene.setFocusItem(f.entryProxy);
    f.lineEdit->setFocus();
    f.lineEdit->setCursorPosition(2);

    // After Focus_InControl_Slot(true), Left reaches the entry and moves its cursor from 2 to 1;
    // after Focus_InControl_Slot(false) the next Left doesn't, and the cursor stays at 1.
    f.view.Focus_InControl_Slot(true);
    QTest::keyClick(&f.view, Qt::Key_Left);
    QCOMPARE(f.lineEdit->cursorPosition(), 1);

    f.view.Focus_InControl_Slot(false);
    QTest::keyClick(&f.view, Qt::Key_Left);
    QCOMPARE(f.lineEdit->cursorPosition(), 1);
}

void TestPinView::ctrlWheelZooms_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("scale");
    QTest::newRow("ctrl, up") << 120 << int(Qt::ControlModifier) << double(float(1.03));
    QTest::newRow("ctrl, down") << -120 << int(Qt::ControlModifier) << double(float(0.97));
    // With Ctrl held, a zero delta zooms out like a negative one; Ctrl with Shift and a plain
    // wheel leave the scale at 1.
    QTest::newRow("ctrl, no delta") << 0 << int(Qt::ControlModifier) << double(float(0.97));
    QTest::newRow("ctrl and shift") << 120 << int(Qt::ControlModifier | Qt::ShiftModifier) << 1.0;
    QTest::newRow("wheel alone") << 120 << int(Qt::NoModifier) << 1.0;
}

void TestPinView::ctrlWheelZooms()
{
    QFETCH(int, angle);
    QFETCH(int, modifiers);
    QFETCH(double, scale);
    ViewFixture f;

    SendWheel(f.view.viewport(), angle, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(f.view.transform().m11(), scale);
}

void TestPinView::dragOnDrawingFollowsMouse_data()
{
    QTest::addColumn<int>("zoomSteps");
    QTest::newRow("1:1") << 0;
    QTest::newRow("zoomed in") << 20;
    // A negative count means that many steps out.
    QTest::newRow("zoomed out") << -8;
}

void TestPinView::dragOnDrawingFollowsMouse()
{
    QFETCH(int, zoomSteps);
    ViewFixture f;
    for (int i = 0; i < qAbs(zoomSteps); ++i)
        zoomSteps > 0 ? f.view.zoomIn() : f.view.zoomOut();
    QWidget* viewport = f.view.viewport();
    const QPoint before = f.Marker();
    // The drag starts on the marker, on the drawing and away from the entry at (100, 100).
    const QPoint start = before;

    SendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // The press shows an open hand and the release brings back the arrow; the marker must follow
    // the total mouse offset of (-40, 25).
    QCOMPARE(viewport->cursor().shape(), Qt::OpenHandCursor);
    SendMouse(viewport, QEvent::MouseMove, start + QPoint(-30, 20), Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, start + QPoint(-40, 25), Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, start + QPoint(-40, 25), Qt::LeftButton);
    QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);

    // Exact at 1:1; zoomed, every pan may lose a pixel to the view's integer scrolling.
    const int tolerance = zoomSteps == 0 ? 0 : 3;
    const QPoint moved = f.Marker() - before;
    QVERIFY2(qAbs(moved.x() + 40) <= tolerance && qAbs(moved.y() - 25) <= tolerance,
             qPrintable(QString("moved by %1, %2").arg(moved.x()).arg(moved.y())));
    // A hover move back to the start, with no button held, must not pan any further.
    SendMouse(viewport, QEvent::MouseMove, start, Qt::NoButton);
    QCOMPARE(f.Marker(), before + moved);
}

void TestPinView::pressOnWidgetDoesNotPan()
{
    ViewFixture f;
    // Centred on (300, 250), the 500 x 400 view shows the entry, so the press lands on its proxy
    // at scene (110, 105); dragging from there must leave the view where it was.
    f.view.centerOn(300, 250);
    QWidget* viewport = f.view.viewport();
    const QPoint onEntry = f.view.mapFromScene(QPointF(110, 105));
    const QPoint before = f.view.mapFromScene(QPointF(300, 250));

    SendMouse(viewport, QEvent::MouseButtonPress, onEntry, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, onEntry + QPoint(50, 40), Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, onEntry + QPoint(50, 40), Qt::LeftButton);

    QCOMPARE(f.view.mapFromScene(QPointF(300, 250)), before);
}

QTEST_MAIN(TestPinView)
#include "test_pinview.moc"
