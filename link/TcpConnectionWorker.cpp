#include "link/TcpConnectionWorker.h"

#include "base/ThreadHandOff.h"
#include "link/AnswerLengths.h"
#include "link/DeviceProtocol.h"
#include "link/LinkWorkerSupport.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTcpSocket>
#include <algorithm>

namespace {

std::atomic<int> liveWorkers { 0 };

constexpr int packetPayload = ITvConnection::packetPayload;
constexpr char packetLead = 0x02;
constexpr char restartLead = '#';

} // namespace

TcpConnectionWorker::TcpConnectionWorker(QTimer* queueTimer, QString host, quint16 port, const LinkTimings& timings)
    : mQueueTimer(queueTimer)
    , mHost(std::move(host))
    , mPort(port)
    , mTimings(timings)
{
    ++liveWorkers;
}

TcpConnectionWorker::~TcpConnectionWorker()
{
    ThreadHandOff::takeOver();
    --liveWorkers;
}

int TcpConnectionWorker::instances()
{
    return liveWorkers.load();
}

void TcpConnectionWorker::init()
{
    mSocket = new QTcpSocket(this);
    mSocket->connectToHost(mHost, mPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (mSocket->waitForConnected(mTimings.tcpConnectWaitMs)) {
        ThreadHandOff::handOver();
        emit connectionStateChanged(true);
        return;
    }
    qCritical() << "Failed to connect.";
    LinkWorkerSupport::sleep(mTimings.tcpReconnectPauseMs);
    ThreadHandOff::handOver();
    emit connectionStateChanged(false);
}

bool TcpConnectionWorker::ensureConnected()
{
    while (mSocket->state() != QAbstractSocket::ConnectedState) {
        if (LinkWorkerSupport::interrupted()) {
            return false;
        }
        if (connectOnce()) {
            return true;
        }
        ++mFailedConnects;
        if (mFailedConnects > mTimings.tcpMaxFailedConnects) {
            // The counter stays up: while the unit is unreachable every later request tries once and gives up.
            qCritical() << "Giving up reconnecting.";
            ThreadHandOff::handOver();
            emit connectionStateChanged(false);
            return false;
        }
        qCritical() << "Failed to connect, reconnecting.";
        if (!LinkWorkerSupport::sleep(mTimings.tcpReconnectPauseMs)) {
            return false;
        }
    }
    return true;
}

bool TcpConnectionWorker::connectOnce()
{
    mSocket->abort();
    mSocket->connectToHost(mHost, mPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (!mSocket->waitForConnected(mTimings.tcpConnectWaitMs)) {
        return false;
    }
    mFailedConnects = 0;
    mAnswerMayFollow = false;
    return true;
}

bool TcpConnectionWorker::sendPacket(const QByteArray& packet)
{
    if (mSocket->state() != QAbstractSocket::ConnectedState || mSocket->write(packet) != packet.size()) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (mSocket->bytesToWrite() > 0) {
        const qint64 left = mTimings.tcpWriteWaitMs - clock.elapsed();
        if (left <= 0 || mSocket->state() != QAbstractSocket::ConnectedState) {
            return false;
        }
        mSocket->waitForBytesWritten(static_cast<int>(std::min<qint64>(left, 50)));
    }
    return true;
}

bool TcpConnectionWorker::waitForData(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (mSocket->bytesAvailable() == 0) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || LinkWorkerSupport::interrupted() || mSocket->state() != QAbstractSocket::ConnectedState) {
            return false;
        }
        mSocket->waitForReadyRead(static_cast<int>(std::min<qint64>(left, 50)));
    }
    return true;
}

void TcpConnectionWorker::discardStaleInput()
{
    // Whatever is still waiting belongs to an earlier request that has ended; it must not count as this one's.
    if (mSocket->bytesAvailable() > 0) {
        mSocket->readAll();
    }
}

QByteArray TcpConnectionWorker::acknowledgementsIn(const QByteArray& bytes)
{
    // As of every read, its last byte is dropped; so is the trailer of each answer before it.
    QByteArray acknowledgements;
    for (int i = 0; i + 1 < bytes.size(); i += 2) {
        acknowledgements.append(bytes.at(i));
    }
    return acknowledgements;
}

bool TcpConnectionWorker::dropLateAnswer(int silenceMs)
{
    // Answers name no request: one that begins after its read has ended would be taken for the next request's. So
    // nothing more is sent until the link has been silent for silenceMs; whatever arrives meanwhile is that late
    // answer.
    bool dropped = false;
    QElapsedTimer streaming;
    streaming.start();
    while (waitForData(silenceMs)) {
        mSocket->readAll();
        dropped = true;
        if (streaming.elapsed() > mTimings.replyStreamLimitMs) {
            // A peer that never falls silent: a new link carries none of it.
            mSocket->abort();
            break;
        }
    }
    return dropped;
}

bool TcpConnectionWorker::keepLateAnswerAway(bool patient)
{
    if (!mAnswerMayFollow) {
        return true;
    }
    // Answers name no request. After a send that got no usable answer the unit may still answer it at any time, and
    // on the same link that answer would be taken for whatever is sent next: a request sent again would take it for
    // its own and leave its own answer to the request after it. A new link carries no old answer. It also makes the
    // unit drop a half-received request: the unit assembles a request from its packets by the length the first one
    // announces, and a first packet sent again on the same link would land in the middle of it. A module that never
    // answers its information request costs the read time-outs of its four sends (16 s) and four connects.
    if (patient) {
        mSocket->abort();
        if (!ensureConnected()) {
            return false;
        }
    } else if (!connectOnce()) {
        return false;
    }
    discardStaleInput();
    return true;
}

void TcpConnectionWorker::writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
    ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
    bool readAfterChunkWrite, bool isRestart, bool isLivedata)
{
    ThreadHandOff::handOver();
    emit requestStarted();
    ThreadHandOff::takeOver();

    // Every request ends in exactly one of its callbacks; a failure hands over 64 zero bytes.
    const auto fail = [&]() {
        if (context && errorCallback) {
            errorCallback(QByteArray(64, '\0'));
        }
    };

    if (!ensureConnected()) {
        fail();
        return;
    }
    if (data.isEmpty()) {
        fail();
        return;
    }

    const int readTimeout = isLivedata ? mTimings.liveDataReadTimeoutMs : mTimings.readTimeoutMs;
    const bool relaxed = isCMParam && isLivedata && !readAfterChunkWrite && !isRestart;
    const bool singleRead = isCMParam || readAfterChunkWrite;
    // An answer read until silence whose header announces its length: one shorter is cut off by a stall.
    const bool packageReply = (hasChecksum || hasPayloadLength) && !singleRead;
    // The unit restarts on this request without answering; no answer is its normal end, not a reason to resend.
    const bool isRestartRequest = isRestart && data.at(0) == restartLead;
    // A unit leaves the read of a file it does not hold unanswered. Asking again only gets the same silence
    // while the user waits, so the read ends as USB HID ends it: after the file-answer wait, for the device to ask
    // the probe whether the unit is still there.
    const bool isFileRead = DeviceProtocol::isFileReadRequest(data);
    // A request of several packets whose every packet is answered (a file's write): each answer acknowledges its
    // packet, and the request holds one acknowledgement per packet.
    const int packetCount = static_cast<int>((data.size() + packetPayload - 1) / packetPayload);
    const bool packetsAcknowledged = singleRead && !isCMParam && packetCount > 1;

    discardStaleInput();
    QByteArray receiveBuffer;
    int offset = 0;
    int restarts = 0;
    // A packet in the middle of a request that got no acknowledgement: the unit may still send it, so the next
    // request goes out on a new link. The rest of this request stays on this one, or the unit would get its
    // packets without their first.
    bool ackOwedInRequest = false;
    const auto owedAfterRequest = qScopeGuard([&]() { mAnswerMayFollow = mAnswerMayFollow || ackOwedInRequest; });
    while (offset < data.size()) {
        if (LinkWorkerSupport::interrupted()) {
            fail();
            return;
        }
        // Every packet, of every request, waits until no answer to an earlier send can still come on the link.
        if (mSocket->state() == QAbstractSocket::ConnectedState && !keepLateAnswerAway(true)) {
            fail();
            return;
        }
        const QByteArray packet = QByteArray(1, packetLead) + data.mid(offset, packetPayload);
        const bool morePayload = offset + packetPayload < data.size();
        if (!sendPacket(packet)) {
            qCritical() << "Failed sending data.";
            ThreadHandOff::handOver();
            emit writeErrorOccured();
            mSocket->abort();
            fail();
            return;
        }

        bool startOver = false;
        bool readThisPacket = true;
        if (isCMParam) {
            LinkWorkerSupport::sleep(mTimings.cmParamPauseMs);
            // Parameter requests are answered once, after their last packet.
            readThisPacket = !morePayload;
        }

        if (readThisPacket) {
            bool answered = false;
            // An answer may arrive in pieces. One read once is read until it holds the length its request fixes (one
            // shorter when the read times out is cut short), or, where the length is not fixed or the answer's last
            // fields may be left out, until the link has been quiet for a short gap after a piece.
            const int packetEnd = std::min(offset + packetPayload, static_cast<int>(data.size()));
            const int expectedLength = AnswerLengths::expected(data, packetEnd);
            const int shortestLength = AnswerLengths::shortest(data, packetEnd);
            const int packetStart = receiveBuffer.size();
            const auto packetAnswer = [&]() { return receiveBuffer.size() - packetStart; };
            QElapsedTimer streaming;
            streaming.start();
            for (;;) {
                const bool fileAnswerDue = isFileRead && !answered && receiveBuffer.isEmpty();
                int wait = fileAnswerDue ? mTimings.fileAnswerWaitMs : readTimeout;
                if (singleRead && answered
                    && (expectedLength == AnswerLengths::notFixed || packetAnswer() >= shortestLength)) {
                    wait = mTimings.answerGapMs;
                }
                if (!waitForData(wait)) {
                    if (isRestartRequest && offset == 0 && !answered) {
                        mSocket->abort();
                        fail();
                        return;
                    }
                    // A link that dropped is no silence: the next packet fails and says so.
                    const bool linkUp = mSocket->state() == QAbstractSocket::ConnectedState;
                    if (!answered && morePayload) {
                        ackOwedInRequest = true;
                    } else if (!answered) {
                        mAnswerMayFollow = true;
                    } else if (expectedLength != AnswerLengths::notFixed
                            ? packetAnswer() < shortestLength
                            : packageReply && DeviceProtocol::replyCutShort(receiveBuffer, hasChecksum)) {
                        // The unit stalled in the middle of its answer: the rest may still come on this link.
                        qCritical() << "Answer cut short.";
                        if (morePayload) {
                            ackOwedInRequest = true;
                        } else {
                            mAnswerMayFollow = true;
                        }
                    } else if (expectedLength != AnswerLengths::notFixed && packetAnswer() < expectedLength) {
                        // Whole without its last fields, which the unit may have left out or may still send.
                        mAnswerMayFollow = true;
                    }
                    if (fileAnswerDue && linkUp) {
                        // The silence tells the device whether the unit answered late; an answer later still is
                        // kept from the next request by the rule above.
                        if (dropLateAnswer(readTimeout)) {
                            ThreadHandOff::handOver();
                            emit lateAnswerDropped();
                        }
                        fail();
                        return;
                    }
                    break;
                }
                answered = true;
                QByteArray chunk = mSocket->readAll();
                if (packetsAcknowledged) {
                    // A late acknowledgement may arrive together with the next one: each is one byte and its trailer.
                    chunk = acknowledgementsIn(chunk);
                } else {
                    chunk.chop(1);
                }
                if (isCMParam) {
                    if (chunk.isEmpty() || chunk.at(0) == 0) {
                        qCritical() << "Error response for chunk.";
                        ThreadHandOff::handOver();
                        emit readErrorOccured();
                        break;
                    }
                    chunk.remove(0, 1);
                }
                if (chunk.isEmpty()) {
                    qCritical() << "received chunk is empty - resetting loop";
                    startOver = true;
                } else {
                    receiveBuffer.append(chunk);
                }
                // A peer that sends more than any file holds, or never stops sending, gives no answer; dropping
                // the connection also drops whatever it still has in flight.
                if (receiveBuffer.size() > ITvConnection::maxReplyBytes
                    || streaming.elapsed() > mTimings.replyStreamLimitMs) {
                    qCritical() << "Answer too long, giving up the request.";
                    receiveBuffer = QByteArray();
                    mSocket->abort();
                    fail();
                    return;
                }
                if (singleRead
                    && (startOver || (expectedLength != AnswerLengths::notFixed && packetAnswer() >= expectedLength))) {
                    break;
                }
            }
            // A packet in the middle of a request that a slow unit acknowledges late costs nothing: its late
            // acknowledgement lands among this request's own. After the last packet the request reads on until it
            // holds an acknowledgement for every packet, or the link has been quiet for the read time-out: one that
            // took a later packet's place must not leave that packet's own (a refusal, perhaps) unread.
            if (packetsAcknowledged && !morePayload && answered && !startOver) {
                while (receiveBuffer.size() < packetCount && waitForData(readTimeout)) {
                    receiveBuffer.append(acknowledgementsIn(mSocket->readAll()));
                    if (streaming.elapsed() > mTimings.replyStreamLimitMs) {
                        qCritical() << "Answer too long, giving up the request.";
                        mSocket->abort();
                        fail();
                        return;
                    }
                }
                // Every acknowledgement is in: none can follow. One still missing may; the next request goes out on
                // a new link, and this one is judged without it.
                ackOwedInRequest = receiveBuffer.size() < packetCount;
            }
            // Only a request whose first or last packet went unanswered has no answer of its own.
            if (!relaxed && (receiveBuffer.isEmpty() || (!answered && !morePayload))) {
                qCritical() << "receiveBuffer is empty - resetting loop";
                startOver = true;
            }
        }

        if (startOver) {
            // Whatever made the attempt unusable, more of its answer may follow: the next send, of this request or
            // of the next one, goes out on a new link. A link that dropped meanwhile fails the next packet and the
            // request with it, as any lost link does.
            mAnswerMayFollow = true;
            if (++restarts > mTimings.tcpMaxRequestRestarts) {
                qCritical() << "No usable answer, giving up the request.";
                // The unit may hold part of this request: the next send, request or probe, goes out on a new link
                // (the rule above), which makes it forget that part. The link itself stays, so the probe the device
                // sends after a failed request finds a unit that is still there.
                fail();
                return;
            }
            // What the attempt before collected is no part of the answer to this one.
            receiveBuffer.clear();
            offset = 0;
        } else {
            offset += packetPayload;
        }
    }
    if (LinkWorkerSupport::interrupted()) {
        // The connection is going away; its reads were cut short, so this is no complete answer.
        fail();
        return;
    }
    if (context && callback) {
        callback(receiveBuffer);
    }
}

void TcpConnectionWorker::checkConnection(QObject* context, SimpleCallback callback)
{
    --queuedProbes;
    const auto fail = [&]() {
        if (context && callback) {
            callback();
        }
    };
    // The probe asks whether the unit is there now: a unit that takes no new link at once is not, and the probe
    // ends as promptly as one on the link it had instead of sitting out the reconnect attempts a request makes.
    if (mSocket->state() == QAbstractSocket::ConnectedState && !keepLateAnswerAway(false)) {
        fail();
        return;
    }
    discardStaleInput();
    if (!sendPacket(QByteArray("\x02\x07", 2))) {
        fail();
        return;
    }
    if (!waitForData(mTimings.probeReadTimeoutMs)) {
        mAnswerMayFollow = true;
        fail();
        return;
    }
    mSocket->readAll();
}
