#include "link/UsbHidConnectionWorker.h"

#include "base/ThreadHandOff.h"
#include "link/AnswerLengths.h"
#include "link/DeviceProtocol.h"
#include "link/HidLibraryUsers.h"
#include "link/LinkWorkerSupport.h"

#include <QDebug>
#include <QElapsedTimer>
#include <algorithm>
#include <exception>

namespace {

std::atomic<int> liveWorkers { 0 };

constexpr int packetPayload = ITvConnection::packetPayload;
constexpr char packetLead = 0x02;
constexpr int inputReportLength = 64;
constexpr int readSliceMs = 100;
constexpr int maxStaleReports = 256;

// A piece's answer (a flash piece, a module's block) is a control-module parameter answer, with its status behind the
// marker: 0 is a refusal. One that comes after its piece's read is judged by this, both among the stale reports
// dropped before a send (discardStaleInput) and in the silence kept after an unanswered read (dropLateAnswer); a report
// too short to hold a status refuses nothing, as in the read itself.
bool refusesPiece(const QByteArray& report, int length)
{
    return length > 1 && report.at(1) == 0;
}

} // namespace

UsbHidConnectionWorker::UsbHidConnectionWorker(QTimer* queueTimer, quint16 vendorId, quint16 productId, QString product,
    QSharedPointer<IHidApi> hidApi, const LinkTimings& timings)
    : mQueueTimer(queueTimer)
    , mVendorId(vendorId)
    , mProductId(productId)
    , mProductName(std::move(product))
    , mHidApi(std::move(hidApi))
    , mTimings(timings)
{
    ++liveWorkers;
}

UsbHidConnectionWorker::~UsbHidConnectionWorker()
{
    ThreadHandOff::takeOver();
    closeDevice();
    releaseLibrary();
    --liveWorkers;
}

int UsbHidConnectionWorker::instances()
{
    return liveWorkers.load();
}

void UsbHidConnectionWorker::init()
{
    if (!mLibraryInUse) {
        if (HidLibraryUsers::acquire(mHidApi.data()) < 0) {
            qCritical() << "Failed to initialize HID";
            ThreadHandOff::handOver();
            emit connectionStateChanged(false);
            mConnected = false;
            return;
        }
        mLibraryInUse = true;
    }
    try {
        mDevice = mHidApi->open(mVendorId, mProductId);
    } catch (const std::exception&) {
        qCritical() << "exception in tryConnect";
        return;
    }
    if (!mDevice) {
        ThreadHandOff::handOver();
        emit connectionStateChanged(false);
        mConnected = false;
        return;
    }
    QString text;
    if (mHidApi->getManufacturerString(mDevice, text) >= 0) {
        mDeviceManufacturer = text;
    }
    text.clear();
    if (mHidApi->getProductString(mDevice, text) >= 0) {
        mDeviceProduct = text;
    }
    text.clear();
    try {
        if (mHidApi->getSerialNumberString(mDevice, text) >= 0) {
            mDeviceSerialNumber = text;
        }
    } catch (const std::exception&) {
        qCritical() << "exception in setInfo serial number string";
    }
    ThreadHandOff::handOver();
    emit connectionStateChanged(true);
    mConnected = true;
}

void UsbHidConnectionWorker::closeDevice()
{
    if (mDevice) {
        mHidApi->close(mDevice);
        mDevice = nullptr;
    }
}

void UsbHidConnectionWorker::releaseLibrary()
{
    if (!mLibraryInUse) {
        return;
    }
    mLibraryInUse = false;
    // Other connections may still use the library; only the last user shuts it down, and a shutdown that
    // keeps failing is given up after a few attempts.
    HidLibraryUsers::release(mHidApi.data(), mTimings.hidExitMaxRetries,
        [this]() { LinkWorkerSupport::sleep(mTimings.hidExitRetryPauseMs); });
}

void UsbHidConnectionWorker::deinit()
{
    closeDevice();
    releaseLibrary();
    ThreadHandOff::handOver();
    emit connectionStateChanged(false);
    mConnected = false;
}

void UsbHidConnectionWorker::reinit()
{
    deinit();
    init();
}

int UsbHidConnectionWorker::readReport(QByteArray& report, int maxLength, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 left = timeoutMs - clock.elapsed();
        const int slice = static_cast<int>(std::max<qint64>(0, std::min<qint64>(left, readSliceMs)));
        const int result = mHidApi->readTimeout(mDevice, report, maxLength, slice);
        if (result != 0 || left <= readSliceMs || LinkWorkerSupport::interrupted()) {
            return result;
        }
    }
}

bool UsbHidConnectionWorker::dropLateAnswer(int silenceMs, QByteArray* first, bool* pieceRefused)
{
    // Answers name no request: one that begins after its read has ended would be taken for the next request's. So
    // nothing more is sent until the device has been silent for silenceMs; whatever arrives meanwhile is that late
    // answer.
    bool dropped = false;
    QElapsedTimer streaming;
    streaming.start();
    QByteArray report;
    int result = 0;
    while (mDevice && (result = readReport(report, inputReportLength, silenceMs)) > 0) {
        if (first && !dropped) {
            *first = report.left(result);
        }
        if (pieceRefused && refusesPiece(report, result)) {
            *pieceRefused = true;
        }
        dropped = true;
        if (streaming.elapsed() > mTimings.replyStreamLimitMs) {
            break;
        }
    }
    return dropped;
}

bool UsbHidConnectionWorker::keepOwedSilence()
{
    if (mSilenceDueMs <= 0) {
        return false;
    }
    const int silenceMs = mSilenceDueMs;
    mSilenceDueMs = 0;
    bool pieceRefused = false;
    dropLateAnswer(silenceMs, nullptr, &pieceRefused);
    return pieceRefused;
}

void UsbHidConnectionWorker::keepLateAnswerAway(bool answerUnread)
{
    if (answerUnread) {
        // A flash piece's answer only tells whether one came: an earlier piece's late acknowledgement taken for its
        // own changes nothing, so the silence stays owed to the first send whose answer counts (the version asked
        // after the flash). Waiting before every piece of a unit that acknowledges none would add a read time-out
        // per piece: half an hour to a 200 KB image.
        return;
    }
    // Answers name no request. After a read that got nothing the unit may still answer: sent now, the next request
    // would take that answer for its own. A USB device cannot be asked to forget it, so nothing is sent until the
    // device has been silent for the read time-out the unanswered read had; what comes meanwhile is that answer.
    // A module that never answers its information request thus costs two read time-outs (8 s) instead of one.
    keepOwedSilence();
}

bool UsbHidConnectionWorker::discardStaleInput(bool refusalsCount)
{
    // Reports still waiting belong to an earlier request that has ended; they must not count as this one's.
    QByteArray report;
    bool refusal = false;
    for (int i = 0; i < maxStaleReports && mDevice; ++i) {
        const int result = mHidApi->readTimeout(mDevice, report, inputReportLength, 0);
        if (result <= 0) {
            break;
        }
        refusal = refusal || (refusalsCount && refusesPiece(report, result));
    }
    return refusal;
}

void UsbHidConnectionWorker::writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
    ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
    bool readAfterChunkWrite, bool isRestart, bool isLivedata)
{
    ThreadHandOff::handOver();
    emit requestStarted();
    ThreadHandOff::takeOver();

    QByteArray receiveBuffer;
    // Every request ends in exactly one of its callbacks; a failure hands over what was collected so far.
    const auto fail = [&]() {
        if (context && errorCallback) {
            errorCallback(receiveBuffer);
        }
    };
    // A piece's refusal that came only after its read: handed on with this piece's answer as the acknowledgement 0, so
    // that the update fails here rather than never.
    const auto refusedLate = [&receiveBuffer](const char* whose) {
        qCritical() << "Error response for" << whose << "after its read.";
        receiveBuffer.append('\0');
    };

    if (!mConnected) {
        deinit();
        init();
    }
    int readTimeout = isCMParam ? mTimings.hidCmParamReadTimeoutMs : mTimings.readTimeoutMs;
    if (isLivedata) {
        readTimeout = mTimings.liveDataReadTimeoutMs;
    }
    if (data.isEmpty()) {
        fail();
        return;
    }
    const bool singleRead = isCMParam || readAfterChunkWrite;
    // A unit looks a file up before it answers, and leaves the read of one it does not hold unanswered.
    const bool isFileRead = DeviceProtocol::isFileReadRequest(data);
    const bool isPiece = DeviceProtocol::isFlashWriteRequest(data) || DeviceProtocol::isModuleBlockRequest(data);
    // A piece of a flash or of a module's image: a unit need not acknowledge it, and its sender reads of the answer
    // only whether one came.
    const bool answerUnread = isCMParam && readAfterChunkWrite && isLivedata;
    // The last piece of a flash or a module's end marker: the unit is restarted into what it holds next, so its
    // answer is awaited for the read time-out, and a refusal within it fails the update.
    const bool lastPiece = isPiece && isCMParam && readAfterChunkWrite && !isLivedata;
    if (lastPiece) {
        readTimeout = mTimings.readTimeoutMs;
    }
    // The answer of any piece says whether the unit took it: a refusal is handed on as the acknowledgement 0.
    const bool pieceAnswer = answerUnread || lastPiece;
    // A piece of the control module's flash is not awaited at all: the bootloader writes it while the next one is on
    // its way, and a wait for each acknowledgement would cost a unit that sends none a read time-out per piece, which
    // no processing limit of a whole image allows. Whatever acknowledgement is there already is taken; the rest is
    // dropped before the next piece.
    const bool notAwaited = answerUnread && DeviceProtocol::isFlashWriteRequest(data);
    // An answer read until silence whose header announces its length: one shorter is cut off by a stall.
    const bool packageReply = (hasChecksum || hasPayloadLength) && !singleRead;
    // A piece's acknowledgement that came only after its read is found among the stale reports before the next
    // piece: a refusal there is handed on with this piece's answer, so that the update fails one piece late rather
    // than never.
    const bool earlierPieceAnswers = pieceAnswer && mPieceBefore;
    // A request of several packets whose every packet is answered (a file's write): each answer acknowledges its
    // packet.
    const bool packetsAcknowledged = singleRead && !isCMParam && data.size() > packetPayload;
    mPieceBefore = pieceAnswer;
    // A packet of such a request whose read got nothing: its acknowledgement may still come in the silence kept
    // before the next packet, and counts for it there.
    bool acknowledgementOwed = false;

    for (int offset = 0; offset < data.size(); offset += packetPayload) {
        if (!mDevice || LinkWorkerSupport::interrupted()) {
            fail();
            return;
        }
        if (acknowledgementOwed) {
            acknowledgementOwed = false;
            const int silenceMs = mSilenceDueMs;
            mSilenceDueMs = 0;
            QByteArray late;
            dropLateAnswer(silenceMs, &late);
            if (late.size() > 1 && late.at(0) != 0) {
                // The packet before's own acknowledgement, in its place among the others; a 0 is a refusal.
                receiveBuffer.append(late.at(1));
            }
        }
        // The unit answers in order: an earlier piece's answer still under way would come first and be taken for the
        // last piece's, and a refusal behind it would go unread. Its silence is kept before the last piece, and a
        // refusal in it fails the update as one found before any other piece does.
        if (lastPiece && offset == 0 && keepOwedSilence() && earlierPieceAnswers) {
            refusedLate("an earlier piece");
        }
        // Every packet, of every request, waits until no answer to an earlier send can still come.
        keepLateAnswerAway(pieceAnswer);
        if (discardStaleInput(earlierPieceAnswers)) {
            refusedLate("an earlier piece");
        }
        if (!mDevice) {
            fail();
            return;
        }
        const QByteArray packet = QByteArray(1, packetLead) + data.mid(offset, packetPayload);
        const bool morePayload = offset + packetPayload < data.size();
        if (mHidApi->write(mDevice, packet) < 0) {
            qCritical() << "USB Error:" << mHidApi->error(mDevice) << mDevice;
            ThreadHandOff::handOver();
            emit writeErrorOccured();
            closeDevice();
            mConnected = false;
            init();
            fail();
            return;
        }
        if (isCMParam) {
            if (!(readAfterChunkWrite && isLivedata) && !lastPiece) {
                LinkWorkerSupport::sleep(mTimings.cmParamPauseMs);
            }
            if (morePayload) {
                continue;
            }
        }
        QElapsedTimer streaming;
        streaming.start();
        bool answered = false;
        for (;;) {
            if (!mDevice) {
                fail();
                return;
            }
            // A device that sends more than any file holds, or never stops sending, gives no answer; what it sent
            // is dropped rather than handed on.
            if (receiveBuffer.size() > ITvConnection::maxReplyBytes
                || streaming.elapsed() > mTimings.replyStreamLimitMs) {
                qCritical() << "Answer too long, giving up the request.";
                receiveBuffer = QByteArray();
                fail();
                return;
            }
            QByteArray report;
            const bool fileAnswerDue = isFileRead && receiveBuffer.isEmpty();
            const int wait = notAwaited ? 0 : fileAnswerDue ? mTimings.fileAnswerWaitMs : readTimeout;
            const int result = readReport(report, inputReportLength, wait);
            if (result < 0) {
                if (!isRestart) {
                    qCritical() << "Chunk Read error.";
                    ThreadHandOff::handOver();
                    emit readErrorOccured();
                }
                // The handle is broken; closing it lets the next request open the device afresh. The unit has
                // dropped off the bus (unplugged, restarted): that is said now, after this request's own end, and not
                // only when the next request finds the handle closed, in the middle of whatever chain follows.
                closeDevice();
                mConnected = false;
                fail();
                ThreadHandOff::handOver();
                emit connectionStateChanged(false);
                return;
            }
            if (result == 0) {
                if (fileAnswerDue) {
                    // Waited for at once: the device learns whether the unit answered late.
                    if (dropLateAnswer(readTimeout)) {
                        ThreadHandOff::handOver();
                        emit lateAnswerDropped();
                    }
                } else if (!answered && !isRestart) {
                    // A unit that restarts answers nothing later; any other may.
                    mSilenceDueMs = readTimeout;
                    acknowledgementOwed = packetsAcknowledged && morePayload;
                    // The request after the last piece restarts the unit (or the module) into what it holds, and no
                    // piece follows to find a late refusal of this one among the stale reports. Its silence is kept
                    // now, where what comes in it is still this piece's answer, and a refusal fails the update.
                    if (lastPiece && keepOwedSilence()) {
                        refusedLate("the last piece");
                    }
                } else if (packageReply && DeviceProtocol::replyCutShort(receiveBuffer, hasChecksum)) {
                    // The unit stalled in the middle of its answer: the rest may still come.
                    mSilenceDueMs = readTimeout;
                }
                break;
            }
            answered = true;
            report.truncate(result);
            const int statusIndex = isCMParam ? 1 : 0;
            if (report.size() <= statusIndex || report.at(statusIndex) == 0) {
                qCritical() << "Error response for chunk.";
                if (pieceAnswer && report.size() > statusIndex) {
                    // A flash piece or a module's block is answered to say whether the unit took it: its refusal is
                    // handed on as the acknowledgement 0, where an empty answer would read as one not acknowledged.
                    receiveBuffer.append('\0');
                }
                ThreadHandOff::handOver();
                emit readErrorOccured();
                break;
            }
            QByteArray answer = report.mid(statusIndex + 1);
            if (packetsAcknowledged || pieceAnswer) {
                // A report is padded to its full length; of a packet's acknowledgement only its own bytes count, so
                // that the packets' acknowledgements stand one after the other as they do over TCP (and the padding
                // behind a piece's or a block's acknowledgement is not read as a refusal).
                const int own
                    = AnswerLengths::expected(data, std::min(offset + packetPayload, static_cast<int>(data.size())));
                if (own != AnswerLengths::notFixed) {
                    answer.truncate(own);
                }
            }
            receiveBuffer.append(answer);
            if (singleRead) {
                break;
            }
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

void UsbHidConnectionWorker::checkConnection(QObject* context, SimpleCallback callback)
{
    --queuedProbes;
    const auto fail = [&]() {
        if (context && callback) {
            callback();
        }
    };
    if (!mDevice) {
        fail();
        return;
    }
    keepLateAnswerAway();
    discardStaleInput();
    if (!mDevice || mHidApi->write(mDevice, QByteArray("\x02\x07", 2)) < 0) {
        fail();
        return;
    }
    if (mDevice) {
        QByteArray answer;
        if (readReport(answer, 2, mTimings.probeReadTimeoutMs) == 0) {
            mSilenceDueMs = mTimings.probeReadTimeoutMs;
        }
    }
}
