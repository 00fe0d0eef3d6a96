#pragma once

#include "KV58PLLConfig.h"
#include "MCUSelect_Form.h"
#include "TestPage.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

// A recording page of one series.
template <KV58MCUSERIALS Series> class SeriesPage : public TestPage
{
public:
    explicit SeriesPage(QWidget* parent) : TestPage(parent, Series) {}
};

// The real workspace with recording pages for KV58F726 and KV58F774 and none
// for the other series.
class RecordingWorkspace : public KV58PLLConfig
{
public:
    TestPage* page() const { return findChild<TestPage*>(); }

protected:
    std::unique_ptr<KV58PageHandle> CreatePage(KV58MCUSERIALS MCUSerial) override
    {
        if (MCUSerial == KV58F726)
            return KV58PageHandle::Create<SeriesPage<KV58F726>>(this);
        if (MCUSerial == KV58F774)
            return KV58PageHandle::Create<SeriesPage<KV58F774>>(this);
        return nullptr;
    }
};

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
