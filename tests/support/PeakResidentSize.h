#pragma once

#include <QFile>
#include <QList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>

// The resident size of this process, in bytes; 0 where /proc cannot tell.
inline qint64 residentBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// How far the resident size of this process rises above its size at the
// start while the object lives, sampled from a thread of its own so that it
// goes on while the event loop is held.
class PeakResidentSize
{
public:
    PeakResidentSize() : m_start(residentBytes()), m_sampler([this] { sample(); }) {}
    ~PeakResidentSize() { stop(); }
    PeakResidentSize(const PeakResidentSize&) = delete;
    PeakResidentSize& operator=(const PeakResidentSize&) = delete;

    // Ends the sampling; the peak so far less the size at the start.
    qint64 growth()
    {
        stop();
        return m_peak - m_start;
    }

private:
    void stop()
    {
        m_stopped = true;
        if (m_sampler.joinable())
            m_sampler.join();
    }

    void sample()
    {
        while (!m_stopped) {
            m_peak = std::max<qint64>(m_peak, residentBytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    const qint64 m_start;
    std::atomic<bool> m_stopped{false};
    std::atomic<qint64> m_peak{0};
    std::thread m_sampler;
};
