#pragma once

#include "MCUSelect_Form.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

// Answers the device dialog as soon as it runs: types `series` into the search
// field (empty: keeps the default selection) and presses OK, or presses Cancel.
class DeviceDialogAnswer : public QObject
{
public:
    DeviceDialogAnswer(const QString& series, bool ok) : m_series(series), m_ok(ok)
    {
        connect(&m_timer, &QTimer::timeout, this, &DeviceDialogAnswer::Poll);
        m_timer.start(5);
    }

    bool shown = false;

private:
    void Poll()
    {
        auto* dialog = qobject_cast<MCUSelect_Form*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        m_timer.stop();
        shown = true;
        if (!m_ok) {
            dialog->cancel_button_clicked();
            return;
        }
        if (!m_series.isEmpty()) {
            dialog->findChild<QLineEdit*>()->setText(m_series);
            dialog->QueryEditingFinished();
        }
        dialog->ok_button_clicked();
    }

    QTimer m_timer;
    QString m_series;
    bool m_ok;
};
