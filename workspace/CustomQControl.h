#pragma once

#include <QComboBox>
#include <QListView>

// The popup list of every page combo box: tells when it gains or loses the
// keyboard focus, so that the view leaves the arrow keys to an open list.
class CustomListView : public QListView
{
    Q_OBJECT
public:
    explicit CustomListView(QWidget* parent = nullptr);

signals:
    void focusInThis(bool flag);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The drop-down list of every clock-tree page and of the device dialog. The
// mouse wheel over it does nothing, so a setting never changes by scrolling.
class CustomComboBox1 : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox1(QWidget* parent = nullptr);

    // Enables or greys the box; an enabled box shows the focus look until the
    // next focus change.
    void setEnabledStatus(bool flag);

    CustomListView* m_tempListView;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
