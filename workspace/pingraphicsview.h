#pragma once

#include <QGraphicsView>

class QGraphicsPixmapItem;

// The view of a clock-tree page: zoom with Ctrl and the wheel, the + and - keys
// or the tool bar; pan by dragging the bare drawing or with the arrow keys.
// Tab and Shift+Tab move the keyboard focus through the widgets on the drawing
// that the user can set, in the order the page built them.
class PinGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit PinGraphicsView(QWidget* parent = nullptr);

    // The background drawing item; a drag can start only on it. Not owned.
    void SetPixMapItem(QGraphicsPixmapItem* pixmapItem);

    void setTranslateSpeed(double speed);
    double translateSpeed() const;
    void setZoomDelta(double delta);
    double zoomDelta() const;

public slots:
    void zoomIn();
    void zoomOut();
    void zoomReset();
    void zoom(float scaleFactor);
    void translate(QPointF delta);
    void Focus_InControl_Slot(bool flag);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The focus to the next (or previous) widget that takes it, around the end; false when none does.
    bool FocusNextOnDrawing(bool forward);
    bool IsOnBackground(const QPoint& viewPos) const;
    bool HandleViewKey(int key);

    Qt::MouseButton m_translateButton = Qt::LeftButton;
    double m_translateSpeed = 1.0;
    double m_zoomDelta = 0.03;
    bool m_bMouseTranslate = false;
    QPoint m_lastMousePos;
    double m_scale = 1.0;
    bool m_focusInControl_Flag = false;
    QGraphicsPixmapItem* m_pixmapItem = nullptr;
};
