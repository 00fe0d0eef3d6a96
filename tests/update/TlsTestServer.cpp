/*
 * Serves canned HTTPS answers for the tests. incomingConnection wraps each accepted socket in TLS
 * with the configured identity. readRequest buffers bytes per socket in m_pending until the head
 * ends, logs the path and calls respond. respond looks up the route and writes the head, followed
 * by a whole body, a stalling body in two timed parts, or a streamed body paced by stream().
 */
#include "TlsTestServer.h"

#include <QPointer>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace
{
constexpr int kSecondHalfDelayMs = 150;
// A streamed body is written in chunks while less than this waits in the socket.
constexpr qint64 kStreamChunk = 256 * 1024;
// Filling stops once this much is queued, so at most 1 MiB plus one 256 KiB chunk waits in the
// socket.
constexpr qint64 kStreamBacklog = 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    // Other statuses still get a phrase, keeping the status line well formed.
    default:
        return "Status";
    }
}
} // namespace

TlsTestServer::TlsTestServer(const TestPki::Identity& identity, QObject* parent)
    : QTcpServer(parent), m_identity(identity)
{
}

bool TlsTestServer::start()
{
    // Port 0 lets the system pick a free port, which serverPort() then reports.
    return listen(QHostAddress::LocalHost, 0);
}

QString TlsTestServer::address(const QString& path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void TlsTestServer::setRoute(const QString& path, const TestRoute& route)
{
    m_routes.insert(path, route);
}

void TlsTestServer::clearRoutes()
{
    m_routes.clear();
    // The request log is cleared too, so each test counts only its own requests.
    requests.clear();
}

TestRoute TlsTestServer::routeFor(const QString& path) const
{
    // An exact path wins over any wildcard.
    if (m_routes.contains(path))
        return m_routes.value(path);
    for (auto it = m_routes.cbegin(); it != m_routes.cend(); ++it) {
        if (it.key().endsWith('*') && path.startsWith(it.key().chopped(1)))
            return it.value();
    }
    TestRoute notFound;
    notFound.status = 404;
    notFound.body = "not here";
    return notFound;
}

void TlsTestServer::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_identity.certificate);
    socket->setPrivateKey(m_identity.key);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { readRequest(socket); });
    // The buffer is dropped with the socket, and deleteLater defers the delete until control
    // returns to the event loop.
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_pending.remove(socket);
        socket->deleteLater();
    });
    // Nothing is answered before the handshake ends; readyRead then delivers decrypted request
    // bytes.
    socket->startServerEncryption();
}

void TlsTestServer::readRequest(QSslSocket* socket)
{
    QByteArray& pending = m_pending[socket];
    pending += socket->readAll();
    // Only the head matters: once the blank line arrives, the rest of the buffer, body included,
    // is discarded.
    if (!pending.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> requestLine = pending.left(pending.indexOf("\r\n")).split(' ');
    pending.clear();
    // "GET /pkg/a.run HTTP/1.1" splits into three parts and the second is the path; a line with
    // fewer parts logs an empty path.
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
    requests.append(path);
    respond(socket, path);
}

void TlsTestServer::respond(QSslSocket* socket, const QString& path)
{
    const TestRoute route = routeFor(path);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " " + reasonPhrase(route.status) +
                      "\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n";
    if (!route.location.isEmpty())
        head += "Location: " + route.location + "\r\n";
    // A stalling route still announces its whole body, though it sends only stallAfter bytes.
    const qint64 length = route.streamedSize > 0 ? route.streamedSize : route.body.size();
    if (route.sendLength)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    socket->write(head + route.extraHeaders + "\r\n");
    if (route.streamedSize > 0) {
        stream(socket, route.streamedSize);
        return;
    }
    if (route.stallAfter >= 0) {
        // Half now and half a little later: the client reports progress at
        // most every 100 ms, so it reports the second half before the stall.
        const int firstHalf = route.stallAfter / 2;
        // With stallAfter 1000, 500 bytes go now and 500 after 150 ms, then the connection stays
        // open and silent.
        socket->write(route.body.left(firstHalf));
        const QPointer<QSslSocket> guarded(socket);
        const QByteArray secondHalf = route.body.mid(firstHalf, route.stallAfter - firstHalf);
        QTimer::singleShot(kSecondHalfDelayMs, socket, [guarded, secondHalf] {
            if (guarded)
                guarded->write(secondHalf);
        });
        return;
    }
    socket->write(route.body);
    // Queued bytes are sent before the socket closes.
    socket->disconnectFromHost();
}

// Tops up the socket's backlog each time it has sent some, so a client that
// stops reading holds the server back instead of the server's memory growing.
void TlsTestServer::stream(QSslSocket* socket, qint64 size)
{
    // streamedByte() repeats every 251 bytes: a chunk is a slice of one longer pattern.
    static const QByteArray pattern = [] {
        // pattern[k] is k % 251, so a write starting at sent % 251 lines up with
        // streamedByte(sent). After one chunk, 262144 % 251 = 100, and pattern[100] equals
        // streamedByte(262144); the 251 extra bytes keep every chunk inside the array.
        QByteArray bytes(int(kStreamChunk + 251), Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = TestRoute::streamedByte(i);
        return bytes;
    }();
    // Shared, so the connected copy of topUp and the direct call see one count and one connection.
    auto sent = std::make_shared<qint64>(0);
    auto topping = std::make_shared<QMetaObject::Connection>();
    const auto topUp = [socket, size, sent, topping] {
        // Counts plain bytes not yet encrypted as well as encrypted bytes not yet sent.
        while (*sent < size && socket->bytesToWrite() + socket->encryptedBytesToWrite() < kStreamBacklog) {
            const qint64 chunk = std::min(kStreamChunk, size - *sent);
            socket->write(pattern.constData() + *sent % 251, chunk);
            *sent += chunk;
        }
        if (*sent == size) {
            QObject::disconnect(*topping);
            socket->disconnectFromHost();
        }
    };
    *topping = connect(socket, &QSslSocket::encryptedBytesWritten, socket, topUp);
    // The first fill runs only after *topping is set, so a body that fits in one fill can still
    // disconnect its handler.
    topUp();
}
