#pragma once

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>

#include <functional>

// What showing a box may add to the memory: more than a box needs, far less
// than an image read from an endless file.
constexpr qint64 kMostDialogGrowthBytes = 64 * 1024 * 1024;

// Runs `act` on each modal window that comes up while it lives, once per window.
class ModalAnswerer
{
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> act)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last)
                return;
            m_last = modal;
            act(modal);
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

// True when `window` shows `text` in a label, and every label holding it shows
// it character for character: read as plain text, not as markup.
inline bool ShowsAsGiven(const QWidget* window, const QString& text)
{
    bool shown = false;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() != text)
            continue;
        const Qt::TextFormat format = label->textFormat();
        if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
            return false;
        shown = true;
    }
    return shown;
}
