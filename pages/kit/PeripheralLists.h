#pragma once

#include <QVector>

class QPushButton;
class QWidget;

// The list buttons of a page and the peripheral lists they fold out. At most
// one list is open: opening one closes the others.
class PeripheralLists
{
public:
    void Add(QPushButton* button, QWidget* list);
    // A click on `button`: its list opens when it is closed and closes when it
    // is open; every other open list closes.
    void Toggle(QPushButton* button);
    // A press on the page outside every widget: every open list closes and its
    // button takes the keyboard focus (unless SetFocusOnClose(false)).
    void CloseAll();
    void SetFocusOnClose(bool on) { m_focusOnClose = on; }

private:
    struct Pair {
        QPushButton* button;
        QWidget* list;
    };
    static void Close(const Pair& pair);

    QVector<Pair> m_pairs;
    bool m_focusOnClose = true;
};
