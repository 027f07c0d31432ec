/*
 * Answers HTTP requests from a table of prepared responses, driven by the socket signals of the
 * event loop. Each accepted connection gets its own buffer, which collects bytes until the header
 * block is complete; the request is then parsed, recorded and announced, and its path is looked up
 * in the table. The lookup happens per request, so a test can change responses while the server
 * runs.
 */
#include "LocalHttpServer.h"

#include <QHostAddress>
#include <QStringList>
#include <QTcpSocket>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    // Any other status still goes out with its number, for example "HTTP/1.1 503 Status".
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&mServer, &QTcpServer::newConnection, this, &LocalHttpServer::onNewConnection);
}

LocalHttpServer::~LocalHttpServer()
{
    mServer.close();
}

bool LocalHttpServer::listen(quint16 port)
{
    return mServer.listen(QHostAddress::LocalHost, port);
}

quint16 LocalHttpServer::port() const
{
    // Is 0 while the server is not listening, so baseUrl() is usable only between a successful
    // listen() and stopListening().
    return mServer.serverPort();
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void LocalHttpServer::setResponse(
    const QString& path, const QByteArray& body, int status, const QByteArray& contentType)
{
    Response response;
    response.status = status;
    response.body = body;
    response.contentType = contentType;
    // Replaces the whole entry, including the stalled and hanging-up flags: set those after the
    // response, not before.
    mResponses.insert(path, response);
}

void LocalHttpServer::setStalled(const QString& path, bool stalled)
{
    // Creates an entry when the path has none. Switching the stall off again then leaves a 200
    // with an empty body, not a 404.
    mResponses[path].stalled = stalled;
}

void LocalHttpServer::setHangingUp(const QString& path, bool hangingUp)
{
    mResponses[path].hangingUp = hangingUp;
}

void LocalHttpServer::stopListening()
{
    // Connections already accepted are children of this object, not of mServer, and are still
    // served.
    mServer.close();
}

void LocalHttpServer::removeResponse(const QString& path)
{
    mResponses.remove(path);
}

QStringList LocalHttpServer::requestedPaths() const
{
    QStringList paths;
    for (const Request& request : mRequests) {
        paths.append(request.path);
    }
    return paths;
}

void LocalHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = mServer.nextPendingConnection()) {
        socket->setParent(this);
        mBuffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            mBuffers.remove(socket);
            // Deleted later, because the socket is still emitting its own signal here.
            socket->deleteLater();
        });
        // Bytes that came in before readyRead was connected may not be signalled again, so they
        // are read now.
        if (socket->bytesAvailable() > 0) {
            onReadyRead(socket);
        }
    }
}

void LocalHttpServer::onReadyRead(QTcpSocket* socket)
{
    // Without this check, operator[] below would create a new buffer for a socket whose entry is
    // already removed.
    if (!mBuffers.contains(socket)) {
        return;
    }
    QByteArray& buffer = mBuffers[socket];
    buffer.append(socket->readAll());
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    // A request may arrive in pieces; what is here stays buffered until the next readyRead.
    if (headerEnd < 0) {
        return;
    }
    // GET requests carry no body: everything up to the blank line is the request.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    buffer.remove(0, headerEnd + 4);
    // Splitting at '\n' leaves a '\r' at each line's end, which trimmed() removes. value() gives
    // empty parts for a malformed line instead of failing.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = requestLine.value(0);
    request.path = QString::fromUtf8(requestLine.value(1));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0) {
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
    }
    // Recorded before the response is chosen, so stalled and hung-up requests count too. A
    // directly connected slot can still change the response for this very request.
    mRequests.append(request);
    emit requestReceived(request.method, request.path);

    const auto found = mResponses.constFind(request.path);
    Response response;
    if (found == mResponses.constEnd()) {
        response.status = 404;
        response.contentType = "text/plain";
        response.body = "not found";
    } else {
        response = found.value();
    }
    // Checked first, so a stall wins over hanging up; the connection stays open until the client
    // closes it.
    if (response.stalled) {
        return;
    }
    if (response.hangingUp) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status)
        + "\r\nContent-Type: " + response.contentType
        + "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    // HEAD gets the same headers, with the length of the body it does not receive.
    if (request.method != "HEAD") {
        answer += response.body;
    }
    socket->write(answer);
    // Closes only after the pending bytes are written, so the answer is not cut off.
    socket->disconnectFromHost();
}
