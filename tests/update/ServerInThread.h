#pragma once

#include "TlsTestServer.h"

#include <QThread>

// A test server in a thread of its own, so that it goes on sending while the
// caller's event loop is held busy. Its routes are set through this object.
class ServerInThread
{
public:
    explicit ServerInThread(const TestPki::Identity& identity) : m_server(new TlsTestServer(identity))
    {
        m_server->moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            m_server, [this] { m_listening = m_server->start(); }, Qt::BlockingQueuedConnection);
    }
    ~ServerInThread()
    {
        QMetaObject::invokeMethod(
            m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    ServerInThread(const ServerInThread&) = delete;
    ServerInThread& operator=(const ServerInThread&) = delete;

    bool listening() const { return m_listening; }
    void setRoute(const QString& path, const TestRoute& route)
    {
        QMetaObject::invokeMethod(
            m_server, [=] { m_server->setRoute(path, route); }, Qt::BlockingQueuedConnection);
    }
    QString address(const QString& path) const { return m_server->address(path); }

private:
    QThread m_thread;
    TlsTestServer* m_server;
    bool m_listening = false;
};
