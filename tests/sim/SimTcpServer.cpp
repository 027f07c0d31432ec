#include "SimTcpServer.h"

#include "SimControlUnit.h"
#include "SimPieceSender.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

SimTcpServer::SimTcpServer(SimControlUnit* unit, QObject* parent)
    : QObject(parent)
    , mUnit(unit)
    , mServer(new QTcpServer(this))
{
    connect(mServer, &QTcpServer::newConnection, this, &SimTcpServer::onNewConnection);
}

SimTcpServer::~SimTcpServer()
{
    if (mThread) {
        // Back to the thread that destroys it, with no client left, before its own thread ends.
        QThread* home = QThread::currentThread();
        inOwnThread([this, home]() {
            mServer->close();
            dropClients();
            moveToThread(home);
        });
        mThread->quit();
        mThread->wait();
        delete mThread;
        mThread = nullptr;
    }
    dropClients();
}

void SimTcpServer::serveFromOwnThread()
{
    if (mThread || parent()) {
        return;
    }
    // The listening socket is made again in the new thread, at the same port.
    const bool wasListening = mServer->isListening();
    mServer->close();
    mThread = new QThread;
    mThread->setObjectName(QStringLiteral("simulated unit"));
    mThread->start();
    moveToThread(mThread);
    if (wasListening) {
        listen(mPort);
    }
}

void SimTcpServer::inOwnThread(const std::function<void()>& work) const
{
    if (!mThread || QThread::currentThread() == thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(const_cast<SimTcpServer*>(this), work, Qt::BlockingQueuedConnection);
}

bool SimTcpServer::listen(quint16 port)
{
    bool listening = false;
    inOwnThread([this, port, &listening]() {
        if (mServer->isListening()) {
            listening = true;
            return;
        }
        delete mReservation;
        mReservation = nullptr;
        if (!mServer->listen(QHostAddress::LocalHost, port)) {
            return;
        }
        mPort = mServer->serverPort();
        listening = true;
    });
    return listening;
}

quint16 SimTcpServer::port() const
{
    return mPort;
}

bool SimTcpServer::isListening() const
{
    bool listening = false;
    inOwnThread([this, &listening]() { listening = mServer->isListening(); });
    return listening;
}

void SimTcpServer::goAway()
{
    inOwnThread([this]() {
        const bool wasListening = mServer->isListening();
        mServer->close();
        dropClients();
        if (wasListening && !mReservation) {
            mReservation = new QTcpSocket(this);
            // The address may be reused: the port's closed connections still wait out their time.
            if (!mReservation->bind(QHostAddress::LocalHost, mPort, QAbstractSocket::ReuseAddressHint)) {
                qWarning() << "simulated unit: port" << mPort << "not kept while away:" << mReservation->errorString();
            }
        }
    });
}

void SimTcpServer::dropClients()
{
    inOwnThread([this]() {
        const QList<QPointer<QTcpSocket>> clients = mClients;
        mClients.clear();
        // No piece may go to a descriptor that is closed (and perhaps reused) meanwhile.
        mPieceSenders.clear();
        for (const QPointer<QTcpSocket>& socket : clients) {
            if (socket) {
                socket->abort();
                socket->deleteLater();
            }
        }
        mUnit->resetLink();
    });
}

int SimTcpServer::acceptedConnections() const
{
    return mAccepted;
}

int SimTcpServer::clientCount() const
{
    int count = 0;
    inOwnThread([this, &count]() {
        for (const QPointer<QTcpSocket>& socket : mClients) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                ++count;
            }
        }
    });
    return count;
}

void SimTcpServer::onNewConnection()
{
    while (QTcpSocket* socket = mServer->nextPendingConnection()) {
        ++mAccepted;
        mUnit->resetLink();
        mClients.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            stopPieces(socket);
            mClients.removeAll(socket);
            socket->deleteLater();
            emit clientDisconnected();
        });
        emit clientConnected();
    }
}

void SimTcpServer::stopPieces(QTcpSocket* socket)
{
    mPieceSenders.remove(socket);
}

void SimTcpServer::onReadyRead(QTcpSocket* socket)
{
    // The program asks again only once it has taken the answer before as complete.
    stopPieces(socket);
    apply(socket, mUnit->receiveStream(socket->readAll()));
    emit received();
}

void SimTcpServer::apply(QTcpSocket* socket, const SimOutcome& outcome)
{
    QPointer<QTcpSocket> guard(socket);
    for (const SimAnswer& answer : outcome.answers) {
        if (!answer.raw && answer.payload.size() > SimPieceSender::pieceBytes) {
            // What was written before leaves first: the pieces bypass the socket's own buffer.
            socket->flush();
            while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(100)) { }
            QByteArray answerBytes;
            if (answer.hasStatus) {
                answerBytes.append(static_cast<char>(answer.status));
            }
            answerBytes.append(answer.payload);
            mPieceSenders.insert(socket,
                std::make_shared<SimPieceSender>(
                    socket->socketDescriptor(), SimPieceSender::pieces(answerBytes, trailer), answer.delayMs));
            continue;
        }
        QByteArray wire;
        if (answer.raw) {
            wire = answer.payload;
        } else {
            if (answer.hasStatus) {
                wire.append(static_cast<char>(answer.status));
            }
            wire.append(answer.payload);
            wire.append(trailer);
        }
        if (answer.delayMs > 0) {
            // A coarse timer (Qt's choice from 2 s on) may fire up to 5 % early: a late answer must come no sooner
            // than scripted, or a test of the link's wait for it measures the timer instead.
            QTimer::singleShot(answer.delayMs, Qt::PreciseTimer, this, [guard, wire]() {
                if (guard && guard->state() == QAbstractSocket::ConnectedState) {
                    guard->write(wire);
                    guard->flush();
                }
            });
        } else {
            socket->write(wire);
            socket->flush();
        }
    }
    if (outcome.awayMs >= 0) {
        goAway();
        QTimer::singleShot(outcome.awayMs, Qt::PreciseTimer, this, [this]() { listen(mPort); });
    } else if (outcome.disconnect) {
        dropClients();
    }
}
