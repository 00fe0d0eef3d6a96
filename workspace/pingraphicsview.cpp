/*
 * A QGraphicsView over a page's drawing that adds zoom within limits, panning by dragging the
 * background or with the arrow keys, Ctrl+wheel zoom, and a Tab order across the widgets embedded
 * through proxies. m_scale holds the product of the zoom factors applied and scales every pan
 * distance. The flag set by Focus_InControl_Slot turns the key shortcuts off. The Tab order is
 * rebuilt from the scene's items on each press.
 */
#include "pingraphicsview.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace
{
// The limits apply to the horizontal scale of the view transform and are checked before a zoom is
// applied.
const double kMinScale = 0.2;
const double kMaxScale = 5.0;
// translate multiplies this step by m_scale and the translate speed.
const double kKeyPanStep = 2.0;

// A widget on the drawing, in the holder the scene's proxy shows.
struct OnDrawing {
    QGraphicsProxyWidget* proxy;
    QWidget* widget;
};

// A widget the user can set now: an entry, a list, a radio button (also one of
// a group while another is checked) or a button; labels and read-only boxes only show.
bool TakesTabFocus(const QWidget* widget)
{
    // A read-only line edit is skipped even when its focus policy would accept focus.
    const auto* box = qobject_cast<const QLineEdit*>(widget);
    return widget->focusPolicy() != Qt::NoFocus && widget->isEnabled() && widget->isVisible() &&
           !(box && box->isReadOnly());
}

// The widgets on the drawing in the order the page built them: their holders
// are the page's children in that order.
QList<OnDrawing> WidgetsOnDrawing(const QGraphicsScene* scene)
{
    QList<QPair<int, QGraphicsProxyWidget*>> proxies;
    // The scene returns items in stacking order, not build order, so each proxy is given its
    // holder's index among the holder's parent's children.
    for (QGraphicsItem* item : scene->items()) {
        auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item);
        if (!proxy || !proxy->widget())
            continue;
        QWidget* holder = proxy->widget();
        // The index counts every child QObject, not just widgets; only the relative order matters.
        // A holder without a parent sorts as 0.
        const int built = holder->parentWidget() ? holder->parentWidget()->children().indexOf(holder) : 0;
        proxies.append({built, proxy});
    }
    // std::sort is not stable, so holders with equal indices, such as several without a parent,
    // come in no fixed order.
    std::sort(proxies.begin(), proxies.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<OnDrawing> widgets;
    for (const auto& built : proxies) {
        const QWidget* holder = built.second->widget();
        // Every direct child widget of a holder shares that holder's proxy.
        for (QWidget* widget : holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            widgets.append({built.second, widget});
    }
    return widgets;
}
} // namespace

PinGraphicsView::PinGraphicsView(QWidget* parent) : QGraphicsView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    centerOn(0, 0);
}

void PinGraphicsView::SetPixMapItem(QGraphicsPixmapItem* pixmapItem)
{
    m_pixmapItem = pixmapItem;
}

void PinGraphicsView::setTranslateSpeed(double speed)
{
    // Q_ASSERT_X checks the range only in debug builds; release builds store any value.
    Q_ASSERT_X(speed >= 0.0 && speed <= 2.0, "PinGraphicsView::setTranslateSpeed",
               "Speed should be in range [0.0, 2.0].");
    m_translateSpeed = speed;
}

double PinGraphicsView::translateSpeed() const
{
    return m_translateSpeed;
}

void PinGraphicsView::setZoomDelta(double delta)
{
    Q_ASSERT_X(delta >= 0.0 && delta <= 1.0, "PinGraphicsView::setZoomDelta",
               "Delta should be in range [0.0, 1.0].");
    m_zoomDelta = delta;
}

double PinGraphicsView::zoomDelta() const
{
    return m_zoomDelta;
}

void PinGraphicsView::zoomIn()
{
    zoom(float(1 + m_zoomDelta));
}

void PinGraphicsView::zoomOut()
{
    zoom(float(1 - m_zoomDelta));
}

void PinGraphicsView::zoom(float scaleFactor)
{
    // The would-be transform is tested before it is applied. For example, with factor 1.1 at scale
    // 4.6 the result would be 5.06, so the zoom is refused and the scale stays 4.6. Factor 0 maps
    // to width 0 and is refused too.
    const qreal scaledWidth = transform().scale(scaleFactor, scaleFactor).mapRect(QRectF(0, 0, 1, 1)).width();
    if (scaledWidth < kMinScale || scaledWidth > kMaxScale)
        return;
    scale(scaleFactor, scaleFactor);
    m_scale *= scaleFactor;
}

void PinGraphicsView::zoomReset()
{
    // The anchor stays set for later zooms as well.
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    const QTransform t = transform();
    // Only the two diagonal scale entries are set to 1; the other entries of the transform,
    // translation included, are kept.
    setTransform(QTransform(1.0, t.m12(), t.m13(), t.m21(), 1.0, t.m23(), t.m31(), t.m32(), t.m33()));
    m_scale = 1.0;
}

void PinGraphicsView::translate(QPointF delta)
{
    // The scene-space delta becomes a view-pixel offset from the viewport centre. For example,
    // with an 800x600 viewport, scale 1, speed 1 and delta (10, 0), the view centres on the scene
    // point under view pixel (390, 300).
    delta *= m_scale;
    delta *= m_translateSpeed;
    const int halfWidth = viewport()->rect().width() / 2;
    const int halfHeight = viewport()->rect().height() / 2;
    const QPoint newCentre(int(halfWidth - delta.x()), int(halfHeight - delta.y()));
    centerOn(mapToScene(newCentre));
}

void PinGraphicsView::Focus_InControl_Slot(bool flag)
{
    m_focusInControl_Flag = flag;
}

bool PinGraphicsView::IsOnBackground(const QPoint& viewPos) const
{
    // True only when the topmost item under the point is the background pixmap, so presses on
    // widgets never start a pan. Always false before SetPixMapItem.
    return m_pixmapItem && scene() && scene()->itemAt(mapToScene(viewPos), transform()) == m_pixmapItem;
}

void PinGraphicsView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == m_translateButton && IsOnBackground(event->pos())) {
        m_bMouseTranslate = true;
        viewport()->setCursor(Qt::OpenHandCursor);
        m_lastMousePos = event->pos();
    }
    QGraphicsView::mousePressEvent(event);
}

void PinGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    // The step is the scene-space move since the previous event; the last position is updated on
    // every move, panning or not.
    if (m_bMouseTranslate)
        translate(mapToScene(event->pos()) - mapToScene(m_lastMousePos));
    m_lastMousePos = event->pos();
    QGraphicsView::mouseMoveEvent(event);
}

void PinGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing the translate button ends a pan wherever it started.
    if (event->button() == m_translateButton) {
        m_bMouseTranslate = false;
        viewport()->setCursor(Qt::ArrowCursor);
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void PinGraphicsView::wheelEvent(QWheelEvent* event)
{
    // Only Ctrl alone zooms. The event still goes on to the base class.
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->angleDelta().y() > 0)
            zoomIn();
        else
            zoomOut();
    }
    QGraphicsView::wheelEvent(event);
}

// Tab and Shift+Tab, without Ctrl or Alt, stay on the drawing: the scene alone
// would keep the focus in the holder of the widget that has it.
bool PinGraphicsView::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && scene()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Shift+Tab counts as backward, as does Backtab. When no widget on the drawing takes
        // focus, the event falls back to the base class.
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return FocusNextOnDrawing(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier)) ||
                   QGraphicsView::event(event);
    }
    return QGraphicsView::event(event);
}

bool PinGraphicsView::FocusNextOnDrawing(bool forward)
{
    const QList<OnDrawing> widgets = WidgetsOnDrawing(scene());
    const QGraphicsItem* focused = scene()->focusItem();
    int at = -1;
    // Several widgets can share the focused proxy; the first one in the list is taken as the
    // position.
    for (int i = 0; i < widgets.size() && at < 0; ++i) {
        if (widgets.at(i).proxy == focused)
            at = i;
    }
    const int count = widgets.size();
    for (int step = 1; step <= count; ++step) {
        // The search wraps around and tries each widget at most once. With 5 widgets and the focus
        // at 3, forward tries 4, 0, 1, 2, 3 and backward tries 2, 1, 0, 4, 3. With no focus,
        // forward starts at 0 and backward at 4. An empty list returns false.
        const int next = at < 0 ? (forward ? step - 1 : count - step)
                                : ((at + (forward ? step : -step)) % count + count) % count;
        const OnDrawing& candidate = widgets.at(next);
        if (TakesTabFocus(candidate.widget)) {
            candidate.widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // Scrolls until the proxy is in view, so focus never lands off screen.
            ensureVisible(candidate.proxy);
            return true;
        }
    }
    return false;
}

// The arrow keys pan and + and - zoom, wherever the focus is on the page,
// except while an open combo box list holds it and needs the arrows itself.
void PinGraphicsView::keyPressEvent(QKeyEvent* event)
{
    // While the flag is set, every key goes to the base class unchanged.
    if (!m_focusInControl_Flag && HandleViewKey(event->key()))
        return;
    QGraphicsView::keyPressEvent(event);
}

bool PinGraphicsView::HandleViewKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        translate(QPointF(-kKeyPanStep, 0));
        return true;
    case Qt::Key_Right:
        translate(QPointF(kKeyPanStep, 0));
        return true;
    case Qt::Key_Up:
        translate(QPointF(0, -kKeyPanStep));
        return true;
    case Qt::Key_Down:
        translate(QPointF(0, kKeyPanStep));
        return true;
    case Qt::Key_Plus:
        zoomIn();
        return true;
    case Qt::Key_Minus:
        zoomOut();
        return true;
    // Any other key returns false, so it reaches the base class.
    default:
        return false;
    }
}
