#include "SimControlUnit.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace {

constexpr int packetPayload = 63;
constexpr char packetLead = 0x02;
constexpr int maxFileLength = 16 * 1024 * 1024;

quint8 byteAt(const QByteArray& bytes, int index)
{
    return index < bytes.size() ? static_cast<quint8>(bytes.at(index)) : 0;
}

quint16 be16(const QByteArray& bytes, int index)
{
    return static_cast<quint16>((byteAt(bytes, index) << 8) | byteAt(bytes, index + 1));
}

quint32 be32(const QByteArray& bytes, int index)
{
    return (static_cast<quint32>(be16(bytes, index)) << 16) | be16(bytes, index + 2);
}

QByteArray toBe16(quint16 value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(value >> 8);
    bytes[1] = static_cast<char>(value & 0xFF);
    return bytes;
}

QByteArray toBe32(quint32 value)
{
    return toBe16(static_cast<quint16>(value >> 16)) + toBe16(static_cast<quint16>(value & 0xFFFF));
}

// Control-module flash sectors from flashBase.
const int sectorSizes[] = { 0x8000, 0x8000, 0x8000, 0x8000, 0x20000, 0x40000, 0x40000, 0x40000 };

quint16 packDate(const QDate& date)
{
    if (!date.isValid()) {
        return 0;
    }
    return static_cast<quint16>(((date.year() - 2000) << 9) | (date.month() << 5) | date.day());
}

bool parseVersion(const QString& text, quint8* version, qint8* patch)
{
    const QStringList parts = text.split('.');
    if (parts.size() != 3) {
        return false;
    }
    *version = static_cast<quint8>(((parts[0].toInt() & 0x0F) << 4) | (parts[1].toInt() & 0x0F));
    *patch = static_cast<qint8>(parts[2].toInt());
    return true;
}

QByteArray fileContent(const QJsonValue& value)
{
    if (value.isObject()) {
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    }
    if (value.isArray()) {
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    }
    return value.toString().toUtf8();
}

} // namespace

SimControlUnit::SimControlUnit()
    : mFlash(flashSize, '\xFF')
{
    SimUnit single;
    mUnits.insert(0, single);
    mClock.start();
}

int SimControlUnit::requestLength(const QByteArray& head)
{
    if (head.isEmpty()) {
        return 0;
    }
    const quint8 command = byteAt(head, 0);
    const auto need = [&head](int bytes) { return head.size() >= bytes; };
    switch (command) {
    case 0x07: // probe
    case 0x17: // bootloader status
    case 0x25: // jump to bootloader
        return 1;
    case 0x23: // restart connected unit
        return 2;
    case 0x15: // erase flash sector
        return 2;
    case 0x13: // write flash
        return 63;
    case 0x04: // control-module information
        return 5;
    case 0x27: // format: 0x27 0x06 and the 8-byte word
        return 10;
    case 0x02: // format status poll: 0x02 0x03 and 62 zeros
        return 64;
    case 0x29: {
        if (!need(2)) {
            return 0;
        }
        switch (byteAt(head, 1)) {
        case 0x00:
            return 3;
        case 0x1E:
            return 4;
        case 0x1F: {
            const int end = head.indexOf('\0', 3);
            if (end >= 0) {
                return end + 1;
            }
            return head.size() >= 16 ? 16 : 0;
        }
        case 0x3F:
        case 0x21:
        case 0x5F: {
            if (!need(7)) {
                return 0;
            }
            const quint32 length = be32(head, 3);
            if (length > static_cast<quint32>(maxFileLength)) {
                return -1;
            }
            const int n = static_cast<int>(length);
            if (byteAt(head, 1) == 0x3F) {
                return 19 + n + 1;
            }
            if (byteAt(head, 1) == 0x21) {
                return 7 + n + 1;
            }
            return 7 + std::min(n, 12) + 1;
        }
        default:
            return -1;
        }
    }
    case 0x2C: {
        if (!need(2)) {
            return 0;
        }
        switch (byteAt(head, 1)) {
        case 0x03:
            return 6;
        case 0x05:
            return 8;
        case 0x07:
        case 0xFE:
            return 4;
        case 0x0D:
        case 0x0F:
            return 3;
        case 0x0B:
            return need(5) ? 7 + be16(head, 3) : 0;
        default:
            return -1;
        }
    }
    case 0xF1: {
        if (!need(2)) {
            return 0;
        }
        switch (byteAt(head, 1)) {
        case 0x01:
        case 0x23:
            return 3;
        case 0x02:
            return 10;
        case 0x04:
            return 71;
        case 0x09:
            return 13;
        case 0x0A:
            return 4;
        default:
            return -1;
        }
    }
    default:
        return -1;
    }
}

quint16 SimControlUnit::sum16(const QByteArray& bytes)
{
    quint16 sum = 0;
    for (char c : bytes) {
        sum = static_cast<quint16>(sum + static_cast<quint8>(c));
    }
    return sum;
}

bool SimControlUnit::isCmParamRequest(const QByteArray& request)
{
    const quint8 command = byteAt(request, 0);
    if (command == 0x04 || command == 0x13) {
        return true;
    }
    return command == 0x2C && (byteAt(request, 1) == 0x05 || byteAt(request, 1) == 0x0B);
}

SimOutcome SimControlUnit::receiveStream(const QByteArray& bytes)
{
    std::lock_guard lock(mMutex);
    mStream.append(bytes);
    SimOutcome total;
    while (!mStream.isEmpty()) {
        if (mStream.at(0) != packetLead) {
            // Not a packet start: skip until the next lead byte.
            mStream.remove(0, 1);
            continue;
        }
        const int available = mStream.size() - 1;
        if (available == 0) {
            break;
        }
        int size = 0;
        if (mPending.active) {
            size = std::min(packetPayload, mPending.length - mPending.data.size());
        } else {
            const QByteArray head = mStream.mid(1, std::min(packetPayload, available));
            const int length = requestLength(head);
            if (length > 0) {
                size = std::min(packetPayload, length);
            } else if (length == 0 && available < packetPayload) {
                break;
            } else {
                size = head.size();
            }
        }
        if (available < size) {
            break;
        }
        const QByteArray wire = mStream.left(1 + size);
        mStream.remove(0, 1 + size);
        const SimOutcome outcome = takePacket(wire.mid(1), wire);
        total.answers.append(outcome.answers);
        if (outcome.disconnect || outcome.awayMs >= 0) {
            total.disconnect = outcome.disconnect;
            total.awayMs = outcome.awayMs;
            mStream.clear();
            break;
        }
    }
    return total;
}

SimOutcome SimControlUnit::receivePacket(const QByteArray& packet)
{
    std::lock_guard lock(mMutex);
    return takePacket(packet, QByteArray(1, packetLead) + packet);
}

void SimControlUnit::resetLink()
{
    std::lock_guard lock(mMutex);
    mPending = PendingRequest();
    mStream.clear();
}

SimOutcome SimControlUnit::takePacket(const QByteArray& payload, QByteArray wirePacket)
{
    mPackets.append(wirePacket);
    if (!mPending.active) {
        int length = requestLength(payload);
        if (length <= 0) {
            length = payload.size();
        }
        mPending = PendingRequest();
        mPending.active = true;
        mPending.length = length;
        SimFault fault;
        if (takeFault(payload, { SimFault::DisconnectMidTransfer }, &fault)) {
            mPending.disconnectAfter = std::max(1, fault.afterPackets);
            mPending.disconnectAwayMs = fault.delayMs;
        }
        if (takeFault(payload, { SimFault::LatePacketAnswer }, &fault)) {
            mPending.lateAt = std::max(1, fault.afterPackets);
            mPending.lateDelayMs = fault.delayMs;
        }
    }
    const int take = std::min(static_cast<int>(payload.size()), mPending.length - mPending.data.size());
    mPending.data.append(payload.left(take));
    ++mPending.packets;

    // Answers to this packet are held back when the request was scripted to be answered late here.
    const int delayMs = mPending.packets == mPending.lateAt ? mPending.lateDelayMs : 0;
    const auto delayed = [delayMs](SimOutcome outcome) {
        for (SimAnswer& a : outcome.answers) {
            a.delayMs = std::max(a.delayMs, delayMs);
        }
        return outcome;
    };
    SimOutcome outcome;
    if (mPending.disconnectAfter > 0 && mPending.packets >= mPending.disconnectAfter) {
        outcome.disconnect = true;
        outcome.awayMs = mPending.disconnectAwayMs > 0 ? mPending.disconnectAwayMs : -1;
        mPending = PendingRequest();
        return outcome;
    }
    if (mPending.data.size() < mPending.length) {
        // Every packet but the last of a longer request is acknowledged with one byte, except for parameter
        // requests, which the program reads once, after their last packet.
        if (!isCmParamRequest(mPending.data)) {
            outcome.answers.append(answer(QByteArray(1, '\x01')));
        }
        return delayed(outcome);
    }
    const QByteArray request = mPending.data;
    mPending = PendingRequest();
    return delayed(handleRequest(request));
}

bool SimControlUnit::takeFault(const QByteArray& request, const QList<SimFault::Kind>& kinds, SimFault* fault)
{
    for (int i = 0; i < mFaults.size(); ++i) {
        SimFault& candidate = mFaults[i];
        if (!kinds.contains(candidate.kind)) {
            continue;
        }
        const bool matches
            = candidate.match.isEmpty() ? byteAt(request, 0) != 0x07 : request.startsWith(candidate.match);
        if (!matches) {
            continue;
        }
        if (candidate.skip > 0) {
            --candidate.skip;
            continue;
        }
        *fault = candidate;
        if (candidate.times > 0 && --candidate.times == 0) {
            mFaults.removeAt(i);
        }
        return true;
    }
    return false;
}

SimOutcome SimControlUnit::handleRequest(const QByteArray& request)
{
    mRequests.append(request);
    mRequestTimes.append(mClock.elapsed());
    SimFault fault;
    const QList<SimFault::Kind> kinds = { SimFault::NoAnswer, SimFault::LateAnswer, SimFault::OneByteAnswer,
        SimFault::BadSum, SimFault::ErrorStatus, SimFault::RestartAndReturn, SimFault::ShortPackage };
    if (!takeFault(request, kinds, &fault)) {
        return answerRequest(request, false);
    }
    SimOutcome outcome;
    switch (fault.kind) {
    case SimFault::NoAnswer:
        return outcome;
    case SimFault::RestartAndReturn:
        if (SimUnit* connected = unitFor(0)) {
            ++connected->restarts;
        }
        outcome.awayMs = fault.delayMs;
        return outcome;
    case SimFault::LateAnswer:
        outcome = answerRequest(request, false);
        for (SimAnswer& a : outcome.answers) {
            a.delayMs = fault.delayMs;
        }
        return outcome;
    case SimFault::OneByteAnswer: {
        outcome = answerRequest(request, false);
        SimAnswer broken;
        broken.payload = QByteArray(1, '\x01');
        broken.raw = true;
        outcome.answers = { broken };
        return outcome;
    }
    case SimFault::BadSum:
        return answerRequest(request, true);
    case SimFault::ShortPackage:
        outcome = answerRequest(request, false);
        for (SimAnswer& a : outcome.answers) {
            const QByteArray kept = a.payload.mid(4, fault.keptBytes);
            a.payload = a.payload.left(2) + toBe16(sum16(kept)) + kept;
        }
        return outcome;
    case SimFault::ErrorStatus:
        outcome = answerRequest(request, false);
        if (outcome.answers.isEmpty()) {
            outcome.answers.append(answer(QByteArray(1, '\x01')));
        }
        for (SimAnswer& a : outcome.answers) {
            a.hasStatus = true;
            a.status = 0;
        }
        return outcome;
    case SimFault::DisconnectMidTransfer:
        break;
    }
    return outcome;
}

SimUnit* SimControlUnit::unitFor(int canId)
{
    const int id = canId == 0 ? mOwnCanId : canId;
    auto it = mUnits.find(id);
    return it == mUnits.end() ? nullptr : &it.value();
}

const SimUnit* SimControlUnit::unitFor(int canId) const
{
    const int id = canId == 0 ? mOwnCanId : canId;
    auto it = mUnits.constFind(id);
    return it == mUnits.constEnd() ? nullptr : &it.value();
}

QByteArray SimControlUnit::package(const QByteArray& payload, bool badSum)
{
    // Package answers (parameters, live data): payload length and sum, both 16-bit big-endian, then the text.
    const quint16 sum = static_cast<quint16>(sum16(payload) + (badSum ? 1 : 0));
    return toBe16(static_cast<quint16>(payload.size())) + toBe16(sum) + payload;
}

SimAnswer SimControlUnit::answer(const QByteArray& payload)
{
    SimAnswer a;
    a.payload = payload;
    return a;
}

SimAnswer SimControlUnit::statusAnswer(const QByteArray& payload, quint8 status)
{
    SimAnswer a;
    a.payload = payload;
    a.hasStatus = true;
    a.status = status;
    return a;
}

SimOutcome SimControlUnit::answerRequest(const QByteArray& request, bool badSum)
{
    SimOutcome outcome;
    const quint8 command = byteAt(request, 0);
    const quint8 sub = byteAt(request, 1);
    const QByteArray ack(1, '\x01');

    if (mBootloader && command != 0x07 && command != 0x17 && command != 0x15 && command != 0x13 && command != 0x23) {
        // A unit in its bootloader only takes the flashing requests.
        return outcome;
    }

    switch (command) {
    case 0x07: // probe: any answer will do; the program discards it
        outcome.answers.append(answer(QByteArray(1, '\x07')));
        return outcome;
    case 0x17:
        outcome.answers.append(answer(QByteArray(1, mBootloader ? '\x01' : '\x00')));
        return outcome;
    case 0x25:
        // The unit switches into its bootloader without answering; the link stays.
        mBootloader = true;
        return outcome;
    case 0x23:
        // Restart of the connected unit: no answer, the link drops and the unit is back after a while.
        mBootloader = false;
        if (SimUnit* connected = unitFor(0)) {
            ++connected->restarts;
        }
        outcome.awayMs = mRestartAwayMs;
        return outcome;
    case 0x15: {
        quint32 address = flashBase;
        const int sector = byteAt(request, 1);
        for (int s = 0; s < sector && s < 8; ++s) {
            address += static_cast<quint32>(sectorSizes[s]);
        }
        if (sector < 8) {
            const int start = static_cast<int>(address - flashBase);
            const int end = std::min(flashSize, start + sectorSizes[sector]);
            for (int i = start; i < end; ++i) {
                mFlash[i] = '\xFF';
            }
        }
        return outcome;
    }
    case 0x13: {
        const quint32 address = be32(request, 1);
        const int length = std::min<int>(byteAt(request, 5), 56);
        const qint64 start = static_cast<qint64>(address) - flashBase;
        const bool inside = start >= 0 && start + length <= flashSize;
        if (inside) {
            for (int i = 0; i < length; ++i) {
                mFlash[static_cast<int>(start) + i] = request.at(6 + i);
            }
        }
        outcome.answers.append(statusAnswer(ack, inside ? 1 : 0));
        return outcome;
    }
    case 0x04: {
        // Control-module information at the fixed positions the program reads (50 bytes).
        QByteArray info(50, '\0');
        info[0] = static_cast<char>(mOwnCanId);
        info[1] = static_cast<char>(mLastCanAddress);
        const SimUnit* connected = unitFor(0);
        info.replace(2, 4, toBe32(connected ? connected->maintenanceWord : 0));
        info[6] = static_cast<char>(mFirmwareVersion);
        info[7] = static_cast<char>(mFirmwarePatch);
        info.replace(8, 2, toBe16(mFirmwareDate));
        info.replace(10, std::min(20, static_cast<int>(mWifiSsid.size())), mWifiSsid.left(20));
        info.replace(30, std::min(20, static_cast<int>(mWifiPassword.size())), mWifiPassword.left(20));
        outcome.answers.append(statusAnswer(info));
        return outcome;
    }
    case 0x27: {
        const QByteArray word = request.mid(2, 8);
        const bool accepted = sub == 0x06 && (mFormatWord.isEmpty() || word == mFormatWord);
        if (accepted) {
            if (SimUnit* connected = unitFor(0)) {
                connected->files.clear();
            }
            ++mFormatCount;
        }
        outcome.answers.append(answer(QByteArray(1, accepted ? '\x01' : '\x00')));
        return outcome;
    }
    case 0x02: // format status poll: the simulated format is done at once
        outcome.answers.append(answer(ack));
        return outcome;
    case 0x29: {
        SimUnit* unit = unitFor(byteAt(request, 2));
        if (!unit) {
            return outcome; // nobody answers for a CAN id without a unit
        }
        switch (sub) {
        case 0x00:
            // An empty parameter file still gets a header (length 0, sum 0), which the program refuses.
            outcome.answers.append(answer(package(unit->files.value("sc.jsn"), badSum)));
            return outcome;
        case 0x1E: {
            const auto it = unit->modules.constFind(byteAt(request, 3));
            outcome.answers.append(
                answer(package(it == unit->modules.constEnd() ? QByteArray() : it->liveData, badSum)));
            return outcome;
        }
        case 0x1F: {
            // File read: the length as a 32-bit big-endian header (the program reads bytes 2-3), then the
            // content; a missing file is a header of length 0.
            QByteArray name = request.mid(3);
            name.truncate(name.indexOf('\0') >= 0 ? name.indexOf('\0') : name.size());
            const QByteArray content = unit->files.value(QString::fromLatin1(name));
            outcome.answers.append(answer(toBe32(static_cast<quint32>(content.size())) + content));
            return outcome;
        }
        case 0x3F: {
            const int length = static_cast<int>(be32(request, 3));
            QByteArray name = request.mid(7, 12);
            name.truncate(name.indexOf('\0') >= 0 ? name.indexOf('\0') : name.size());
            unit->files.insert(QString::fromLatin1(name), request.mid(19, length));
            outcome.answers.append(answer(ack));
            return outcome;
        }
        case 0x21: {
            const int length = static_cast<int>(be32(request, 3));
            unit->files.insert("main.c", request.mid(7, length));
            outcome.answers.append(answer(ack));
            return outcome;
        }
        case 0x5F: {
            const int length = std::min(static_cast<int>(be32(request, 3)), 12);
            const QString name = QString::fromLatin1(request.mid(7, length));
            const bool existed = unit->files.remove(name) > 0;
            outcome.answers.append(answer(QByteArray(1, existed ? '\x01' : '\x00')));
            return outcome;
        }
        default:
            return outcome;
        }
    }
    case 0x2C: {
        SimUnit* unit = unitFor(byteAt(request, 2));
        if (!unit) {
            return outcome;
        }
        switch (sub) {
        case 0x03: {
            const auto it = unit->modules.constFind(byteAt(request, 3));
            if (it == unit->modules.constEnd()) {
                return outcome;
            }
            // Byte 0 acknowledges, bytes 1-2 carry the value.
            const int value = it->parameters.value(be16(request, 4), 0);
            outcome.answers.append(answer(ack + toBe16(static_cast<quint16>(value))));
            return outcome;
        }
        case 0x05: {
            auto it = unit->modules.find(byteAt(request, 3));
            if (it == unit->modules.end()) {
                outcome.answers.append(statusAnswer(ack, 0));
                return outcome;
            }
            const int number = be16(request, 4);
            const int value = be16(request, 6);
            it->parameters.insert(number, value);
            if (number == 101 && value == 0x8000) {
                it->inBootloader = true;
            }
            outcome.answers.append(statusAnswer(ack));
            return outcome;
        }
        case 0x07: {
            const auto it = unit->modules.constFind(byteAt(request, 3));
            if (it == unit->modules.constEnd()) {
                return outcome;
            }
            // Bytes 0-1 echo the request, 2 hardware revision, 3-6 unused, 7-8 version, 9-10 date.
            QByteArray info(11, '\0');
            info[0] = '\x2C';
            info[1] = '\x07';
            info[2] = static_cast<char>(it->hardwareRevision);
            info[7] = static_cast<char>(it->firmwareVersion);
            info[8] = static_cast<char>(it->firmwarePatch);
            info.replace(9, 2, toBe16(it->firmwareDate));
            outcome.answers.append(answer(info));
            return outcome;
        }
        case 0x0D:
            outcome.answers.append(answer(ack));
            return outcome;
        case 0x0B: {
            const int length = be16(request, 3);
            const QByteArray block = request.mid(7, length);
            const bool good = length == 132 && block.size() == 132 && sum16(block) == be16(request, 5);
            if (good) {
                SimModule& module = unit->modules[byteAt(block, 0)];
                module.moduleId = byteAt(block, 0);
                module.pages.insert(be16(block, 2), block.mid(4, 128));
            }
            outcome.answers.append(statusAnswer(ack, good ? 1 : 0));
            return outcome;
        }
        case 0x0F:
            for (SimModule& module : unit->modules) {
                if (module.inBootloader) {
                    module.inBootloader = false;
                    ++module.restarts;
                }
            }
            outcome.answers.append(answer(ack));
            return outcome;
        case 0xFE: // reset relays: not awaited
        default:
            return outcome;
        }
    }
    case 0xF1: {
        SimUnit* unit = unitFor(byteAt(request, 2));
        if (!unit) {
            return outcome;
        }
        switch (sub) {
        case 0x01:
            // Byte 0 acknowledges; bytes 1-7 as the set-time request wrote them.
            outcome.answers.append(answer(ack + unit->clock));
            return outcome;
        case 0x02:
            unit->clock = request.mid(3, 7);
            outcome.answers.append(answer(ack));
            return outcome;
        case 0x04: {
            unit->maintenance = request.mid(3, 68);
            const quint32 day = byteAt(request, 6);
            const quint32 month = byteAt(request, 7);
            const quint32 year = byteAt(request, 8);
            unit->maintenanceWord = (year << 26) | (month << 22) | (day << 17);
            // The unit keeps the date in its parameter file as well.
            QJsonDocument parameters = QJsonDocument::fromJson(unit->files.value("sc.jsn"));
            if (parameters.isObject()) {
                QJsonObject object = parameters.object();
                object.insert("srvtime", static_cast<qint32>(unit->maintenanceWord));
                unit->files.insert("sc.jsn", QJsonDocument(object).toJson(QJsonDocument::Compact));
            }
            outcome.answers.append(answer(ack));
            return outcome;
        }
        case 0x23:
            ++unit->restarts;
            if (unit->canId == mOwnCanId) {
                mBootloader = false;
                outcome.awayMs = mRestartAwayMs;
            } else {
                // The connected unit passes the restart on over the bus and stays reachable itself.
                outcome.answers.append(answer(ack));
            }
            return outcome;
        case 0x09: // trigger event and wink: not awaited
        case 0x0A:
        default:
            return outcome;
        }
    }
    default:
        return outcome;
    }
}

QList<QByteArray> SimControlUnit::receivedRequests() const
{
    std::lock_guard lock(mMutex);
    return mRequests;
}

QList<qint64> SimControlUnit::receivedRequestTimes() const
{
    std::lock_guard lock(mMutex);
    return mRequestTimes;
}

QList<QByteArray> SimControlUnit::receivedPackets() const
{
    std::lock_guard lock(mMutex);
    return mPackets;
}

void SimControlUnit::clearRecords()
{
    std::lock_guard lock(mMutex);
    mRequests.clear();
    mRequestTimes.clear();
    mPackets.clear();
}

void SimControlUnit::addFault(const SimFault& fault)
{
    std::lock_guard lock(mMutex);
    mFaults.append(fault);
}

void SimControlUnit::clearFaults()
{
    std::lock_guard lock(mMutex);
    mFaults.clear();
}

void SimControlUnit::setBootloaderMode(bool on)
{
    std::lock_guard lock(mMutex);
    mBootloader = on;
}

bool SimControlUnit::bootloaderMode() const
{
    std::lock_guard lock(mMutex);
    return mBootloader;
}

void SimControlUnit::setRestartAwayMs(int ms)
{
    std::lock_guard lock(mMutex);
    mRestartAwayMs = ms;
}

int SimControlUnit::restartAwayMs() const
{
    std::lock_guard lock(mMutex);
    return mRestartAwayMs;
}

void SimControlUnit::setFormatWord(const QByteArray& word)
{
    std::lock_guard lock(mMutex);
    mFormatWord = word;
}

void SimControlUnit::setInstallation(int ownCanId, int lastCanAddress)
{
    std::lock_guard lock(mMutex);
    mOwnCanId = ownCanId;
    mLastCanAddress = lastCanAddress;
    if (!mUnits.contains(ownCanId)) {
        SimUnit unit;
        unit.canId = ownCanId;
        mUnits.insert(ownCanId, unit);
    }
}

int SimControlUnit::ownCanId() const
{
    std::lock_guard lock(mMutex);
    return mOwnCanId;
}

int SimControlUnit::lastCanAddress() const
{
    std::lock_guard lock(mMutex);
    return mLastCanAddress;
}

void SimControlUnit::setUnit(const SimUnit& unit)
{
    std::lock_guard lock(mMutex);
    mUnits.insert(unit.canId, unit);
}

bool SimControlUnit::hasUnit(int canId) const
{
    std::lock_guard lock(mMutex);
    return unitFor(canId) != nullptr;
}

SimUnit SimControlUnit::unit(int canId) const
{
    std::lock_guard lock(mMutex);
    const SimUnit* found = unitFor(canId);
    return found ? *found : SimUnit();
}

void SimControlUnit::setFile(int canId, const QString& name, const QByteArray& content)
{
    std::lock_guard lock(mMutex);
    if (SimUnit* found = unitFor(canId)) {
        found->files.insert(name, content);
    }
}

QByteArray SimControlUnit::file(int canId, const QString& name) const
{
    std::lock_guard lock(mMutex);
    const SimUnit* found = unitFor(canId);
    return found ? found->files.value(name) : QByteArray();
}

bool SimControlUnit::hasFile(int canId, const QString& name) const
{
    std::lock_guard lock(mMutex);
    const SimUnit* found = unitFor(canId);
    return found && found->files.contains(name);
}

void SimControlUnit::setModule(int canId, const SimModule& module)
{
    std::lock_guard lock(mMutex);
    if (SimUnit* found = unitFor(canId)) {
        found->modules.insert(module.moduleId, module);
    }
}

SimModule SimControlUnit::module(int canId, int moduleId) const
{
    std::lock_guard lock(mMutex);
    const SimUnit* found = unitFor(canId);
    return found ? found->modules.value(moduleId) : SimModule();
}

void SimControlUnit::setFirmware(quint8 version, qint8 patch, quint16 date)
{
    std::lock_guard lock(mMutex);
    mFirmwareVersion = version;
    mFirmwarePatch = patch;
    mFirmwareDate = date;
}

void SimControlUnit::setWifi(const QByteArray& ssid, const QByteArray& password)
{
    std::lock_guard lock(mMutex);
    mWifiSsid = ssid;
    mWifiPassword = password;
}

QByteArray SimControlUnit::flash() const
{
    std::lock_guard lock(mMutex);
    return mFlash;
}

int SimControlUnit::formatCount() const
{
    std::lock_guard lock(mMutex);
    return mFormatCount;
}

bool SimControlUnit::loadFixtureFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = QStringLiteral("cannot open %1").arg(path);
        }
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        if (error) {
            *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        }
        return false;
    }
    return loadFixture(document.object(), error);
}

bool SimControlUnit::loadFixture(const QJsonObject& fixture, QString* error)
{
    const QJsonArray units = fixture.value("units").toArray();
    if (units.isEmpty()) {
        if (error) {
            *error = QStringLiteral("the fixture has no \"units\"");
        }
        return false;
    }
    QMap<int, SimUnit> loaded;
    for (const QJsonValue& unitValue : units) {
        const QJsonObject object = unitValue.toObject();
        SimUnit unit;
        unit.canId = object.value("canId").toInt();
        const QJsonObject files = object.value("files").toObject();
        for (auto it = files.begin(); it != files.end(); ++it) {
            unit.files.insert(it.key(), fileContent(it.value()));
        }
        const QJsonObject binaryFiles = object.value("filesBase64").toObject();
        for (auto it = binaryFiles.begin(); it != binaryFiles.end(); ++it) {
            unit.files.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
        }
        const QDateTime clock = QDateTime::fromString(object.value("clock").toString(), Qt::ISODate);
        if (clock.isValid()) {
            const QDate d = clock.date();
            const QTime t = clock.time();
            unit.clock = QByteArray();
            for (int v : { t.second(), t.minute(), t.hour(), d.day(), d.month(), d.year() - 2000, d.dayOfWeek() }) {
                unit.clock.append(static_cast<char>(v));
            }
        }
        const QDate maintenance = QDate::fromString(object.value("maintenance").toString(), Qt::ISODate);
        if (maintenance.isValid()) {
            unit.maintenanceWord = (static_cast<quint32>(maintenance.year() - 2000) << 26)
                | (static_cast<quint32>(maintenance.month()) << 22) | (static_cast<quint32>(maintenance.day()) << 17);
        }
        for (const QJsonValue& moduleValue : object.value("modules").toArray()) {
            const QJsonObject m = moduleValue.toObject();
            SimModule module;
            module.moduleId = m.value("id").toInt();
            module.type = m.value("type").toInt();
            module.hardwareRevision = static_cast<quint8>(m.value("hardwareRevision").toInt(1));
            parseVersion(m.value("firmware").toString("1.0.0"), &module.firmwareVersion, &module.firmwarePatch);
            module.firmwareDate = packDate(QDate::fromString(m.value("firmwareDate").toString(), Qt::ISODate));
            if (m.contains("liveData")) {
                module.liveData = fileContent(m.value("liveData"));
            }
            const QJsonObject parameters = m.value("parameters").toObject();
            for (auto it = parameters.begin(); it != parameters.end(); ++it) {
                module.parameters.insert(it.key().toInt(), it.value().toInt());
            }
            unit.modules.insert(module.moduleId, module);
        }
        loaded.insert(unit.canId, unit);
    }

    quint8 version = 0x10;
    qint8 patch = 0;
    const QJsonObject firmware = fixture.value("firmware").toObject();
    parseVersion(firmware.value("version").toString("1.0.0"), &version, &patch);
    const QJsonObject wifi = fixture.value("wifi").toObject();

    std::lock_guard lock(mMutex);
    mUnits = loaded;
    mOwnCanId = fixture.value("ownCanId").toInt(loaded.firstKey());
    mLastCanAddress = fixture.value("lastCanAddress").toInt(0);
    if (!mUnits.contains(mOwnCanId)) {
        if (error) {
            *error = QStringLiteral("\"ownCanId\" names no unit");
        }
        return false;
    }
    mFirmwareVersion = version;
    mFirmwarePatch = patch;
    mFirmwareDate = packDate(QDate::fromString(firmware.value("date").toString(), Qt::ISODate));
    mWifiSsid = wifi.value("ssid").toString().toUtf8();
    mWifiPassword = wifi.value("password").toString().toUtf8();
    mBootloader = fixture.value("bootloader").toBool(false);
    mRestartAwayMs = fixture.value("restartAwayMs").toInt(mRestartAwayMs);
    mFormatWord = fixture.value("formatWord").toString().toLatin1();
    mFaults.clear();
    mPending = PendingRequest();
    mStream.clear();
    return true;
}
