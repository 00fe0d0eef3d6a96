/*
 * Keeps the list buttons and fold-out lists in the order Add receives them, and shows or hides the
 * lists so that after Toggle at most one list stays open.
 */
#include "PeripheralLists.h"

#include "KV58MCUPLL.h"

#include <QIcon>
#include <QPushButton>

namespace
{
const char* const kOpenIcon = ":/image/btn_down_slider_hover.png";
} // namespace

void PeripheralLists::Add(QPushButton* button, QWidget* list)
{
    m_pairs.append({button, list});
}

void PeripheralLists::Toggle(QPushButton* button)
{
    for (const Pair& pair : m_pairs) {
        if (pair.button != button)
            continue;
        if (pair.list->isHidden()) {
            pair.list->show();
            pair.button->setIcon(QIcon(kOpenIcon));
        } else {
            Close(pair);
        }
    }
    // Runs after the clicked pair has been flipped, so every other open list closes whether the
    // clicked one opened or closed.
    for (const Pair& pair : m_pairs) {
        if (pair.button != button && !pair.list->isHidden())
            Close(pair);
    }
}

void PeripheralLists::CloseAll()
{
    for (const Pair& pair : m_pairs) {
        if (!pair.list->isHidden()) {
            Close(pair);
            if (m_focusOnClose)
                pair.button->setFocus(Qt::MouseFocusReason);
        }
    }
}

void PeripheralLists::Close(const Pair& pair)
{
    pair.list->hide();
    pair.button->setIcon(QIcon(KV58MCUPLL::ListButtonClosedIcon));
}
