/*
 * Turns incoming transport bytes into complete requests and answers them from the installation
 * state in mState. Stream input is first cut into packets, while report input is one packet
 * already; both end in takePacket, which collects the pieces in mPending and passes a finished
 * request to handleRequest. Scripted faults act at two levels: some are picked at a request's
 * first packet and steer its acknowledgements, the others are picked once the request is complete
 * and alter its answer. The public methods that touch members take mMutex, directly or through
 * another public method, whereas the private ones rely on the caller holding it.
 */
#include "SimControlUnit.h"

#include "SimFixtureReader.h"
#include "SimRequestAnswers.h"
#include "SimWireFormat.h"

#include <algorithm>

// The unit starts with a single default unit under key 0. The clock started here is the zero point
// of the times in mRequestTimes.
SimControlUnit::SimControlUnit()
{
    SimUnit single;
    mState.units.insert(0, single);
    mClock.start();
}

int SimControlUnit::requestLength(const QByteArray& head)
{
    return SimWireFormat::requestLength(head);
}

quint16 SimControlUnit::sum16(const QByteArray& bytes)
{
    return SimWireFormat::sum16(bytes);
}

bool SimControlUnit::isCmParamRequest(const QByteArray& request)
{
    return SimWireFormat::isCmParamRequest(request);
}

// Handles every packet that is complete in mStream and leaves an unfinished tail there for the
// next call. The answers of all packets handled in one call are returned together, in packet
// order.
SimOutcome SimControlUnit::receiveStream(const QByteArray& bytes)
{
    std::lock_guard lock(mMutex);
    mStream.append(bytes);
    SimOutcome total;
    while (!mStream.isEmpty()) {
        if (mStream.at(0) != SimWireFormat::packetLead) {
            // Not a packet start: skip until the next lead byte.
            mStream.remove(0, 1);
            continue;
        }
        // The lead byte is not part of the payload, so it is left out of the count.
        const int available = mStream.size() - 1;
        if (available == 0) {
            break;
        }
        int size = 0;
        // Inside a request the packet size follows from what is still missing, because the last
        // packet is not padded on the stream. With 100 bytes expected and 64 collected, the next
        // packet carries 36.
        if (mPending.active) {
            size = std::min(SimWireFormat::packetPayload, mPending.length - mPending.data.size());
        } else {
            const QByteArray head = mStream.mid(1, std::min(SimWireFormat::packetPayload, available));
            const int length = SimWireFormat::requestLength(head);
            if (length > 0) {
                size = std::min(SimWireFormat::packetPayload, length);
            } else if (length == 0 && available < SimWireFormat::packetPayload) {
                // The head is too short to tell the length, so wait for more bytes. Once a full
                // payload is there, waiting would not help, and the branch below takes it as it
                // is.
                break;
            } else {
                // An unknown request takes whatever has arrived, up to one payload. The size check
                // below then passes, so unknown bytes cannot block the stream.
                size = head.size();
            }
        }
        // The incomplete packet stays in mStream with its lead byte, so the next call measures it
        // again from the start.
        if (available < size) {
            break;
        }
        const QByteArray wire = mStream.left(1 + size);
        mStream.remove(0, 1 + size);
        const SimOutcome outcome = takePacket(wire.mid(1), wire);
        total.answers.append(outcome.answers);
        // The link is gone after this packet, so bytes that arrived behind it are dropped rather
        // than read as a new request. Answers gathered before this point are still returned.
        if (outcome.disconnect || outcome.awayMs >= 0) {
            total.disconnect = outcome.disconnect;
            total.awayMs = outcome.awayMs;
            mStream.clear();
            break;
        }
    }
    return total;
}

// The lead byte is put back for the record, so packets from both transports look alike in
// mPackets. Padding at the end of a report is cut off in takePacket.
SimOutcome SimControlUnit::receivePacket(const QByteArray& packet)
{
    std::lock_guard lock(mMutex);
    return takePacket(packet, QByteArray(1, SimWireFormat::packetLead) + packet);
}

// Only the half-received input is forgotten; scripted faults, records and the installation state
// stay.
void SimControlUnit::resetLink()
{
    std::lock_guard lock(mMutex);
    mPending = PendingRequest();
    mStream.clear();
}

// Adds one packet to the current request, or starts a new one, and decides what this packet is
// answered with. The caller must hold mMutex, which is not recursive, so no public locking method
// may be called from here.
SimOutcome SimControlUnit::takePacket(const QByteArray& payload, QByteArray wirePacket)
{
    mPackets.append(wirePacket);
    if (!mPending.active) {
        int length = SimWireFormat::requestLength(payload);
        // Without a known length the packet itself counts as the whole request and is complete at
        // once.
        if (length <= 0) {
            length = payload.size();
        }
        mPending = PendingRequest();
        mPending.active = true;
        mPending.length = length;
        SimFault fault;
        // Faults for the packet level are picked once, here, and remembered in mPending. They are
        // matched against the first packet only, so the bytes a fault looks for must lie within
        // it.
        if (takeFault(payload, { SimFault::DisconnectMidTransfer }, &fault)) {
            mPending.disconnectAfter = std::max(1, fault.afterPackets);
            mPending.disconnectAwayMs = fault.delayMs;
        }
        // A refusal is known from the request's head (its command, the file's name) and answers every packet.
        mPending.refused = takeFault(payload, { SimFault::Refused }, &fault);
        // The test of refused comes first so that a RefusedAtEnd fault is not used up by a request
        // that is refused anyway.
        mPending.refusedAtEnd = !mPending.refused && takeFault(payload, { SimFault::RefusedAtEnd }, &fault);
        // The packet a fault names; -1 names the last one.
        const int lastPacket = (length + SimWireFormat::packetPayload - 1) / SimWireFormat::packetPayload;
        // The division above rounds up: with a payload size of 64, 150 bytes give (150 + 63) / 64
        // = 3 packets, so -1 names packet 3. A value of 0 is raised to 1, because 0 in mPending
        // means that no packet is named.
        const auto packetOf
            = [lastPacket](const SimFault& f) { return f.afterPackets < 0 ? lastPacket : std::max(1, f.afterPackets); };
        if (takeFault(payload, { SimFault::PacketRefused }, &fault)) {
            mPending.refusedPacket = packetOf(fault);
        }
        if (takeFault(payload, { SimFault::PacketUnanswered }, &fault)) {
            mPending.unansweredPacket = packetOf(fault);
        }
        // Several faults may each hold back another packet of the request; one for every attempt stops the search
        // when it comes round again.
        while (takeFault(payload, { SimFault::LatePacketAnswer }, &fault)) {
            const int at = packetOf(fault);
            if (mPending.lateDelays.contains(at)) {
                break;
            }
            mPending.lateDelays.insert(at, fault.delayMs);
        }
    }
    // Bytes beyond the request's length are ignored. A 64-byte report holding a 10-byte request
    // adds only 10 bytes.
    const int take = std::min(static_cast<int>(payload.size()), mPending.length - mPending.data.size());
    mPending.data.append(payload.left(take));
    // Counted before the checks below, so the first packet has number 1 there.
    ++mPending.packets;

    // Answers to this packet are held back when the request was scripted to be answered late here.
    const int delayMs = mPending.lateDelays.value(mPending.packets, 0);
    // The longer delay wins, so a delay set by handleRequest is not shortened by a late packet.
    const auto delayed = [delayMs](SimOutcome outcome) {
        for (SimAnswer& a : outcome.answers) {
            a.delayMs = std::max(a.delayMs, delayMs);
        }
        return outcome;
    };
    SimOutcome outcome;
    // The broken-off request is not entered in mRequests, though its packets are in mPackets. A
    // request that completes in fewer packets than the fault names never gets here: one packet
    // with disconnectAfter 3 is answered normally.
    if (mPending.disconnectAfter > 0 && mPending.packets >= mPending.disconnectAfter) {
        outcome.disconnect = true;
        // A delay of 0 becomes -1, which receiveStream does not count as an absence.
        outcome.awayMs = mPending.disconnectAwayMs > 0 ? mPending.disconnectAwayMs : -1;
        mPending = PendingRequest();
        return outcome;
    }
    const char acknowledgement = mPending.refused || mPending.packets == mPending.refusedPacket ? '\0' : '\x01';
    // When the unanswered packet is also the last, the request is closed here. Otherwise mPending
    // would stay active and the next request's first packet would be taken for a part of this one.
    if (mPending.packets == mPending.unansweredPacket) {
        if (mPending.data.size() >= mPending.length) {
            mRequests.append(mPending.data);
            mRequestTimes.append(mClock.elapsed());
            mPending = PendingRequest();
        }
        return outcome;
    }
    if (mPending.data.size() < mPending.length) {
        // Every packet but the last of a longer request is acknowledged with one byte, except for parameter
        // requests, which the program reads once, after their last packet.
        if (!SimWireFormat::isCmParamRequest(mPending.data)) {
            outcome.answers.append(SimRequestAnswers::plain(QByteArray(1, acknowledgement)));
        }
        return delayed(outcome);
    }
    // The request and the flags are copied out before mPending is reset, since the answer below
    // still needs them.
    const QByteArray request = mPending.data;
    const bool refused = mPending.refused || mPending.refusedAtEnd;
    // A packet before the last was refused or left unanswered: the request is not carried out, and its last packet is
    // acknowledged as any other (or refused, when it is the one).
    const bool notCarriedOut = mPending.refusedPacket > 0 || mPending.unansweredPacket > 0;
    const bool lastRefused = refused || mPending.packets == mPending.refusedPacket;
    mPending = PendingRequest();
    // These requests never reach handleRequest, so they are recorded here. The state is left as it
    // was.
    if (refused || notCarriedOut) {
        mRequests.append(request);
        mRequestTimes.append(mClock.elapsed());
        const char answer = lastRefused ? '\0' : '\x01';
        // A parameter request gets its verdict in the status byte as well, 0 for refused and 1 for
        // accepted; other requests get the single byte alone.
        outcome.answers.append(SimWireFormat::isCmParamRequest(request)
                ? SimRequestAnswers::withStatus(QByteArray(1, answer), lastRefused ? 0 : 1)
                : SimRequestAnswers::plain(QByteArray(1, answer)));
        return delayed(outcome);
    }
    return delayed(handleRequest(request));
}

// Finds the first fault in the order of adding that has one of the given kinds, fits the request
// and has no skips left, and uses it up by one. With skip 1 and times 2, the first matching lookup
// passes, the second and third are hit, and the fault is then removed.
bool SimControlUnit::takeFault(const QByteArray& request, const QList<SimFault::Kind>& kinds, SimFault* fault)
{
    for (int i = 0; i < mFaults.size(); ++i) {
        SimFault& candidate = mFaults[i];
        if (!kinds.contains(candidate.kind)) {
            continue;
        }
        // An empty match fits every request except those that start with 0x07; such a request is
        // hit only by a fault that names its bytes. When matchAt is set it must fit too, and a
        // request that ends before that area does not.
        const bool matches = (candidate.match.isEmpty() ? SimWireFormat::byteAt(request, 0) != 0x07
                                                        : request.startsWith(candidate.match))
            && (candidate.matchAt.isEmpty()
                || request.mid(candidate.matchOffset, candidate.matchAt.size()) == candidate.matchAt);
        if (!matches) {
            continue;
        }
        // A skipped fault does not end the search, so a later fault in the list may still hit this
        // request.
        if (candidate.skip > 0) {
            --candidate.skip;
            continue;
        }
        *fault = candidate;
        // Only a positive count runs down; with 0 or a negative number the fault stays until it is
        // cleared. The copy is made beforehand because removing the entry invalidates candidate.
        if (candidate.times > 0 && --candidate.times == 0) {
            mFaults.removeAt(i);
        }
        return true;
    }
    return false;
}

// Records a complete request and answers it, with at most one fault applied. The caller must hold
// mMutex.
SimOutcome SimControlUnit::handleRequest(const QByteArray& request)
{
    mRequests.append(request);
    mRequestTimes.append(mClock.elapsed());
    SimFault fault;
    // Which fault is taken depends on its place in mFaults, not on the order of this list.
    const QList<SimFault::Kind> kinds = { SimFault::NoAnswer, SimFault::LateAnswer, SimFault::OneByteAnswer,
        SimFault::BadSum, SimFault::ErrorStatus, SimFault::RestartAndReturn, SimFault::ShortPackage,
        SimFault::TakenWithoutAnswer, SimFault::ChangedFile, SimFault::SplitAnswer };
    if (!takeFault(request, kinds, &fault)) {
        return SimRequestAnswers::respond(mState, request, false);
    }
    SimOutcome outcome;
    // There is no default branch, so a compiler can warn when a new kind is added without a case.
    switch (fault.kind) {
    // The request is dropped before respond sees it, so it has no effect on the state, unlike
    // TakenWithoutAnswer below.
    case SimFault::NoAnswer:
        return outcome;
    case SimFault::TakenWithoutAnswer:
        outcome = SimRequestAnswers::respond(mState, request, false);
        outcome.answers.clear();
        return outcome;
    // The request itself is not carried out; the connected unit only counts a restart and is away
    // for the given time.
    case SimFault::RestartAndReturn:
        if (SimUnit* connected = mState.unitFor(0)) {
            ++connected->restarts;
        }
        outcome.awayMs = fault.delayMs;
        return outcome;
    case SimFault::LateAnswer:
        outcome = SimRequestAnswers::respond(mState, request, false);
        for (SimAnswer& a : outcome.answers) {
            // The fault's delay replaces the answer's own one here, even when it is shorter.
            a.delayMs = fault.delayMs;
        }
        return outcome;
    // The request is carried out as usual and only its answers are replaced. The raw flag makes
    // the single byte the whole answer on the wire.
    case SimFault::OneByteAnswer: {
        outcome = SimRequestAnswers::respond(mState, request, false);
        SimAnswer broken;
        broken.payload = QByteArray(1, '\x01');
        broken.raw = true;
        outcome.answers = { broken };
        return outcome;
    }
    case SimFault::BadSum:
        return SimRequestAnswers::respond(mState, request, true);
    case SimFault::ShortPackage:
        outcome = SimRequestAnswers::respond(mState, request, false);
        for (SimAnswer& a : outcome.answers) {
            // The first two bytes of the header stay as they were, while the sum in the next two
            // is made to fit the shortened body. With keptBytes 3, the body 10 20 30 40 (hex)
            // becomes 10 20 30 and its sum is 00 60, so the shortening does not show as a bad sum.
            const QByteArray kept = a.payload.mid(4, fault.keptBytes);
            a.payload = a.payload.left(2) + SimWireFormat::toBe16(SimWireFormat::sum16(kept)) + kept;
        }
        return outcome;
    case SimFault::SplitAnswer: {
        outcome = SimRequestAnswers::respond(mState, request, false);
        QList<SimAnswer> split;
        for (const SimAnswer& a : outcome.answers) {
            // Both parts are copies of the answer and keep its flags. A 10-byte payload with
            // keptBytes 4 gives 4 bytes at the original delay and 6 at the fault's delay; a
            // payload of 4 bytes or fewer stays in one piece.
            SimAnswer first = a;
            first.payload = a.payload.left(fault.keptBytes);
            split.append(first);
            if (a.payload.size() > fault.keptBytes) {
                SimAnswer rest = a;
                rest.payload = a.payload.mid(fault.keptBytes);
                rest.delayMs = fault.delayMs;
                split.append(rest);
            }
        }
        outcome.answers = split;
        return outcome;
    }
    case SimFault::ChangedFile:
        outcome = SimRequestAnswers::respond(mState, request, false);
        for (SimAnswer& a : outcome.answers) {
            // A negative number shortens the payload but leaves at least its first four bytes:
            // with -10 and 9 bytes, min(10, 5) = 5 are cut and 4 remain. Those first bytes are not
            // recalculated in either branch.
            if (fault.changedBytes < 0) {
                a.payload.chop(std::min(-fault.changedBytes, static_cast<int>(a.payload.size()) - 4));
            } else {
                a.payload.append(QByteArray(fault.changedBytes, ' '));
            }
        }
        return outcome;
    case SimFault::ErrorStatus:
        outcome = SimRequestAnswers::respond(mState, request, false);
        // A request that would get no answer still needs one to carry the error status, so a
        // one-byte answer is made up.
        if (outcome.answers.isEmpty()) {
            outcome.answers.append(SimRequestAnswers::plain(QByteArray(1, '\x01')));
        }
        for (SimAnswer& a : outcome.answers) {
            a.hasStatus = true;
            a.status = 0;
        }
        return outcome;
    case SimFault::DisconnectMidTransfer:
    case SimFault::LatePacketAnswer:
    case SimFault::Refused:
    case SimFault::RefusedAtEnd:
    case SimFault::PacketRefused:
    case SimFault::PacketUnanswered:
        // These are taken at a request's first packet, not here.
        break;
    }
    return outcome;
}

// Returns a copy taken under the lock, so the caller can go through it while another thread adds
// requests.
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

// Requests and their times are cleared together because entries at the same index belong together.
// The clock runs on, so later times still count from construction.
void SimControlUnit::clearRecords()
{
    std::lock_guard lock(mMutex);
    mRequests.clear();
    mRequestTimes.clear();
    mPackets.clear();
}

// New faults go to the end, and among faults that fit the same request the one added earlier is
// taken first.
void SimControlUnit::addFault(const SimFault& fault)
{
    std::lock_guard lock(mMutex);
    mFaults.append(fault);
}

// Matches the write command in the first two bytes and the name from byte 7 on. For "a.txt" six
// bytes are compared, the name and one zero; a name of 12 or more characters is compared by its
// first 12. The lock is left to addFault, as taking it here too would block.
void SimControlUnit::refuseFileWrite(const QString& name, int times)
{
    SimFault fault;
    fault.kind = SimFault::Refused;
    fault.match = QByteArray("\x29\x3F", 2);
    // The name area holds 12 bytes, padded with zeros: the zero after a shorter name keeps "a.txt" from matching
    // "a.txt2".
    QByteArray area = name.toLatin1().left(12);
    if (area.size() < 12) {
        area.append('\0');
    }
    fault.matchAt = area;
    fault.matchOffset = 7;
    fault.times = times;
    addFault(fault);
}

// A request already under way keeps the packet faults it picked at its first packet.
void SimControlUnit::clearFaults()
{
    std::lock_guard lock(mMutex);
    mFaults.clear();
}

void SimControlUnit::setBootloaderMode(bool on)
{
    std::lock_guard lock(mMutex);
    mState.bootloader = on;
}

bool SimControlUnit::bootloaderMode() const
{
    std::lock_guard lock(mMutex);
    return mState.bootloader;
}

void SimControlUnit::setRestartAwayMs(int ms)
{
    std::lock_guard lock(mMutex);
    mState.restartAwayMs = ms;
}

int SimControlUnit::restartAwayMs() const
{
    std::lock_guard lock(mMutex);
    return mState.restartAwayMs;
}

void SimControlUnit::setFormatWord(const QByteArray& word)
{
    std::lock_guard lock(mMutex);
    mState.formatWord = word;
}

void SimControlUnit::setSilentOnMissingFiles(bool silent)
{
    std::lock_guard lock(mMutex);
    mState.silentOnMissingFiles = silent;
}

// Takes no lock of its own, since the methods it calls do. The faults it adds stay in force until
// clearFaults or a loaded fixture removes them, while the missing-files setting is not a fault and
// outlasts clearFaults.
bool SimControlUnit::setQuiet(const QString& what)
{
    const auto everyRequest = [this](SimFault::Kind kind, const QByteArray& match, const QByteArray& matchAt = {}) {
        SimFault fault;
        fault.kind = kind;
        fault.match = match;
        // A module parameter write: 0x2C 0x05, CAN id, module id, then the parameter's number.
        fault.matchAt = matchAt;
        fault.matchOffset = 4;
        fault.times = -1;
        addFault(fault);
    };
    if (what == QLatin1String("missing-files")) {
        setSilentOnMissingFiles(true);
    } else if (what == QLatin1String("live-data")) {
        everyRequest(SimFault::NoAnswer, QByteArray("\x29\x1E", 2));
    } else if (what == QLatin1String("acks") || what == QLatin1String("empty-acks")) {
        // Both words cover the same requests and differ in the fault kind alone. The byte strings
        // below need their explicit size: "\x00\x65" begins with a zero and would otherwise become
        // empty, which would match every 0x2C 0x05 request.
        const SimFault::Kind kind
            = what == QLatin1String("acks") ? SimFault::TakenWithoutAnswer : SimFault::ErrorStatus;
        everyRequest(kind, QByteArray(1, '\x13'));
        // Of the module parameter writes only the one that sends a module into its bootloader (parameter 101) may
        // go unacknowledged; every other one is answered.
        everyRequest(kind, QByteArray("\x2C\x05", 2), QByteArray("\x00\x65", 2));
        everyRequest(kind, QByteArray("\x2C\x0B", 2));
    } else {
        return false;
    }
    return true;
}

void SimControlUnit::setInstallation(int ownCanId, int lastCanAddress)
{
    std::lock_guard lock(mMutex);
    mState.ownCanId = ownCanId;
    mState.lastCanAddress = lastCanAddress;
    // An existing unit keeps its files and modules; a new one is made only when the id is not
    // there yet.
    if (!mState.units.contains(ownCanId)) {
        SimUnit unit;
        unit.canId = ownCanId;
        mState.units.insert(ownCanId, unit);
    }
}

int SimControlUnit::ownCanId() const
{
    std::lock_guard lock(mMutex);
    return mState.ownCanId;
}

int SimControlUnit::lastCanAddress() const
{
    std::lock_guard lock(mMutex);
    return mState.lastCanAddress;
}

// Replaces a unit with the same CAN id as a whole, including its files and modules.
void SimControlUnit::setUnit(const SimUnit& unit)
{
    std::lock_guard lock(mMutex);
    mState.units.insert(unit.canId, unit);
}

bool SimControlUnit::hasUnit(int canId) const
{
    std::lock_guard lock(mMutex);
    return mState.unitFor(canId) != nullptr;
}

// An id without a unit gives a default unit; hasUnit tells the two cases apart.
SimUnit SimControlUnit::unit(int canId) const
{
    std::lock_guard lock(mMutex);
    const SimUnit* found = mState.unitFor(canId);
    return found ? *found : SimUnit();
}

void SimControlUnit::setFile(int canId, const QString& name, const QByteArray& content)
{
    std::lock_guard lock(mMutex);
    // Without a unit for the id nothing is stored and the caller is not told. A file of the same
    // name is overwritten.
    if (SimUnit* found = mState.unitFor(canId)) {
        found->files.insert(name, content);
    }
}

// The result is empty for a missing unit, a missing file and an empty file alike; hasFile tells
// whether the file exists.
QByteArray SimControlUnit::file(int canId, const QString& name) const
{
    std::lock_guard lock(mMutex);
    const SimUnit* found = mState.unitFor(canId);
    return found ? found->files.value(name) : QByteArray();
}

bool SimControlUnit::hasFile(int canId, const QString& name) const
{
    std::lock_guard lock(mMutex);
    const SimUnit* found = mState.unitFor(canId);
    return found && found->files.contains(name);
}

void SimControlUnit::setModule(int canId, const SimModule& module)
{
    std::lock_guard lock(mMutex);
    if (SimUnit* found = mState.unitFor(canId)) {
        // The key comes from the module itself, so a second module with the same moduleId replaces
        // the first.
        found->modules.insert(module.moduleId, module);
    }
}

SimModule SimControlUnit::module(int canId, int moduleId) const
{
    std::lock_guard lock(mMutex);
    const SimUnit* found = mState.unitFor(canId);
    return found ? found->modules.value(moduleId) : SimModule();
}

void SimControlUnit::setFirmware(quint8 version, qint8 patch, quint16 date)
{
    std::lock_guard lock(mMutex);
    mState.firmwareVersion = version;
    mState.firmwarePatch = patch;
    mState.firmwareDate = date;
}

void SimControlUnit::setWifi(const QByteArray& ssid, const QByteArray& password)
{
    std::lock_guard lock(mMutex);
    mState.wifiSsid = ssid;
    mState.wifiPassword = password;
}

QByteArray SimControlUnit::flash() const
{
    std::lock_guard lock(mMutex);
    return mState.flash;
}

int SimControlUnit::formatCount() const
{
    std::lock_guard lock(mMutex);
    return mState.formatCount;
}

bool SimControlUnit::loadFixtureFile(const QString& path, QString* error)
{
    QJsonObject fixture;
    // The fixture is applied only if the file could be read; whichever step fails receives the
    // same error pointer.
    return SimFixtureReader::readFile(path, &fixture, error) && loadFixture(fixture, error);
}

// The units are read into a local map before the lock is taken, so a fixture that fails there
// leaves the unit untouched.
bool SimControlUnit::loadFixture(const QJsonObject& fixture, QString* error)
{
    QMap<int, SimUnit> units;
    if (!SimFixtureReader::readUnits(fixture, &units, error)) {
        return false;
    }
    std::lock_guard lock(mMutex);
    if (!SimFixtureReader::apply(fixture, units, mState, error)) {
        return false;
    }
    // Faults and half-received input belong to the previous installation and go once the new one
    // is in place. The records stay until clearRecords.
    mFaults.clear();
    mPending = PendingRequest();
    mStream.clear();
    return true;
}
