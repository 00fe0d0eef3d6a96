#pragma once

#include "TestPki.h"

#include <QHash>
#include <QStringList>
#include <QTcpServer>

class QSslSocket;

// What the server answers for one path.
struct TestRoute {
    int status = 200;
    QByteArray body;
    QByteArray location; // Location header, for redirects
    QByteArray extraHeaders;
    bool sendLength = true; // without a length the body ends when the connection closes
    // Send this many body bytes (in two parts), then keep the connection open silently.
    int stallAfter = -1;
    // When above 0, the body is this many bytes of streamedByte(), with its length, made and
    // sent as the client takes them, so the server never holds more than a little of it.
    qint64 streamedSize = 0;

    // The byte at `offset` of a streamed body.
    static char streamedByte(qint64 offset) { return char(offset % 251); }

    static TestRoute serving(const QByteArray& body)
    {
        TestRoute route;
        route.body = body;
        return route;
    }
};

// A small HTTPS/1.1 server on 127.0.0.1 for the tests: one request per
// connection, answers from a table of routes, 404 for any other path. A route
// whose path ends in "*" answers every path that starts with the rest.
class TlsTestServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit TlsTestServer(const TestPki::Identity& identity, QObject* parent = nullptr);

    // Listens on a free port of 127.0.0.1.
    bool start();
    // "https://127.0.0.1:<port>" followed by `path`.
    QString address(const QString& path) const;
    void setRoute(const QString& path, const TestRoute& route);
    void clearRoutes();

    // The paths requested so far, in order.
    QStringList requests;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void readRequest(QSslSocket* socket);
    void respond(QSslSocket* socket, const QString& path);
    TestRoute routeFor(const QString& path) const;
    void stream(QSslSocket* socket, qint64 size);

    TestPki::Identity m_identity;
    QHash<QString, TestRoute> m_routes;
    QHash<QSslSocket*, QByteArray> m_pending;
};
