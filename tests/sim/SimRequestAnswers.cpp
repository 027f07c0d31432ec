#include "SimRequestAnswers.h"

#include "SimWireFormat.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// Control-module flash sectors from flashBase.
const int sectorSizes[] = { 0x8000, 0x8000, 0x8000, 0x8000, 0x20000, 0x40000, 0x40000, 0x40000 };

// Where a control-module image keeps its version (build, version, date little-endian), from the program region's
// start.
const int programRegionOffset = 0x8000;
const int controlModuleVersionAt = 456;

// A control module that starts from newly written flash runs that image: its version is the image's.
void takeControlModuleVersion(SimInstallation& state)
{
    const int at = programRegionOffset + controlModuleVersionAt;
    state.firmwarePatch = static_cast<qint8>(state.flash.at(at));
    state.firmwareVersion = SimWireFormat::byteAt(state.flash, at + 1);
    state.firmwareDate = static_cast<quint16>(
        SimWireFormat::byteAt(state.flash, at + 2) | (SimWireFormat::byteAt(state.flash, at + 3) << 8));
}

// A module that restarts from its bootloader runs the program its pages hold, when they hold a whole one: every
// page up to the last, page 0 written after its erasure. A program image ends with its version byte, build byte,
// date word and CRC word and has an even length; pages are padded with 0xFF beyond its end.
void takeModuleVersion(SimModule& module)
{
    int lastPage = -1;
    for (auto it = module.pages.cbegin(); it != module.pages.cend(); ++it) {
        if (it.key() < 224) {
            lastPage = std::max(lastPage, it.key());
        }
    }
    QByteArray program;
    for (int page = 0; page <= lastPage; ++page) {
        if (!module.pages.contains(page)) {
            return;
        }
        program.append(module.pages.value(page));
    }
    if (program.left(128) == QByteArray(128, '\xFF')) {
        return;
    }
    int length = program.size();
    while (length > 0 && static_cast<quint8>(program.at(length - 1)) == 0xFF) {
        --length;
    }
    length += length % 2;
    if (length < 6) {
        return;
    }
    module.firmwareVersion = SimWireFormat::byteAt(program, length - 6);
    module.firmwarePatch = static_cast<qint8>(program.at(length - 5));
    module.firmwareDate = static_cast<quint16>(
        (SimWireFormat::byteAt(program, length - 4) << 8) | SimWireFormat::byteAt(program, length - 3));
}

} // namespace

SimAnswer SimRequestAnswers::plain(const QByteArray& payload)
{
    SimAnswer a;
    a.payload = payload;
    return a;
}

SimAnswer SimRequestAnswers::withStatus(const QByteArray& payload, quint8 status)
{
    SimAnswer a;
    a.payload = payload;
    a.hasStatus = true;
    a.status = status;
    return a;
}

SimOutcome SimRequestAnswers::respond(SimInstallation& state, const QByteArray& request, bool badSum)
{
    SimOutcome outcome;
    const quint8 command = SimWireFormat::byteAt(request, 0);
    const quint8 sub = SimWireFormat::byteAt(request, 1);
    const QByteArray ack(1, '\x01');

    if (state.bootloader && command != 0x07 && command != 0x17 && command != 0x15 && command != 0x13
        && command != 0x23) {
        // A unit in its bootloader only takes the flashing requests.
        return outcome;
    }

    switch (command) {
    case 0x07: // probe: any answer will do; the program discards it
        outcome.answers.append(plain(QByteArray(1, '\x07')));
        return outcome;
    case 0x17:
        outcome.answers.append(plain(QByteArray(1, state.bootloader ? '\x01' : '\x00')));
        return outcome;
    case 0x25:
        // The unit switches into its bootloader without answering; the link stays.
        state.bootloader = true;
        state.flashWritten = false;
        return outcome;
    case 0x23:
        // Restart of the connected unit: no answer, the link drops and the unit is back after a while.
        if (state.bootloader && state.flashWritten) {
            takeControlModuleVersion(state);
        }
        state.flashWritten = false;
        state.bootloader = false;
        if (SimUnit* connected = state.unitFor(0)) {
            ++connected->restarts;
        }
        state.takeParameterAddress();
        outcome.awayMs = state.restartAwayMs;
        return outcome;
    case 0x15: {
        quint32 address = SimInstallation::flashBase;
        const int sector = SimWireFormat::byteAt(request, 1);
        for (int s = 0; s < sector && s < 8; ++s) {
            address += static_cast<quint32>(sectorSizes[s]);
        }
        if (sector < 8) {
            const int start = static_cast<int>(address - SimInstallation::flashBase);
            const int end = std::min(SimInstallation::flashSize, start + sectorSizes[sector]);
            for (int i = start; i < end; ++i) {
                state.flash[i] = '\xFF';
            }
        }
        return outcome;
    }
    case 0x13: {
        const quint32 address = SimWireFormat::be32(request, 1);
        const int length = std::min<int>(SimWireFormat::byteAt(request, 5), 56);
        const qint64 start = static_cast<qint64>(address) - SimInstallation::flashBase;
        const bool inside = start >= 0 && start + length <= SimInstallation::flashSize;
        if (inside) {
            for (int i = 0; i < length; ++i) {
                state.flash[static_cast<int>(start) + i] = request.at(6 + i);
            }
            state.flashWritten = true;
        }
        outcome.answers.append(withStatus(ack, inside ? 1 : 0));
        return outcome;
    }
    case 0x04: {
        // Control-module information at the fixed positions the program reads (50 bytes).
        QByteArray info(50, '\0');
        info[0] = static_cast<char>(state.ownCanId);
        info[1] = static_cast<char>(state.lastCanAddress);
        const SimUnit* connected = state.unitFor(0);
        info.replace(2, 4, SimWireFormat::toBe32(connected ? connected->maintenanceWord : 0));
        info[6] = static_cast<char>(state.firmwareVersion);
        info[7] = static_cast<char>(state.firmwarePatch);
        info.replace(8, 2, SimWireFormat::toBe16(state.firmwareDate));
        info.replace(10, std::min(20, static_cast<int>(state.wifiSsid.size())), state.wifiSsid.left(20));
        info.replace(30, std::min(20, static_cast<int>(state.wifiPassword.size())), state.wifiPassword.left(20));
        outcome.answers.append(withStatus(info));
        return outcome;
    }
    case 0x27: {
        const QByteArray word = request.mid(2, 8);
        const bool accepted = sub == 0x06 && (state.formatWord.isEmpty() || word == state.formatWord);
        if (accepted) {
            if (SimUnit* connected = state.unitFor(0)) {
                // The format empties the file system; the control-module parameters describe the unit's modules,
                // which stay, so the unit goes on answering them.
                const QString parameters = QStringLiteral("sc.jsn");
                const bool hadParameters = connected->files.contains(parameters);
                const QByteArray kept = connected->files.value(parameters);
                connected->files.clear();
                if (hadParameters) {
                    connected->files.insert(parameters, kept);
                }
            }
            ++state.formatCount;
        }
        outcome.answers.append(plain(QByteArray(1, accepted ? '\x01' : '\x00')));
        return outcome;
    }
    case 0x02: // format status poll: the simulated format is done at once
        outcome.answers.append(plain(ack));
        return outcome;
    case 0x29: {
        SimUnit* unit = state.unitFor(SimWireFormat::byteAt(request, 2));
        if (!unit) {
            return outcome; // nobody answers for a CAN id without a unit
        }
        switch (sub) {
        case 0x00:
            // An empty parameter file still gets a header (length 0, sum 0), which the program refuses.
            outcome.answers.append(plain(SimWireFormat::package(unit->files.value("sc.jsn"), badSum)));
            return outcome;
        case 0x1E: {
            const auto it = unit->modules.constFind(SimWireFormat::byteAt(request, 3));
            outcome.answers.append(
                plain(SimWireFormat::package(it == unit->modules.constEnd() ? QByteArray() : it->liveData, badSum)));
            return outcome;
        }
        case 0x1F: {
            // File read: the length as a 32-bit big-endian header (the program reads bytes 2-3), then the
            // content; a missing file is a header of length 0.
            QByteArray name = request.mid(3);
            name.truncate(name.indexOf('\0') >= 0 ? name.indexOf('\0') : name.size());
            if (state.silentOnMissingFiles && !unit->files.contains(QString::fromLatin1(name))) {
                return outcome;
            }
            const QByteArray content = unit->files.value(QString::fromLatin1(name));
            outcome.answers.append(plain(SimWireFormat::toBe32(static_cast<quint32>(content.size())) + content));
            return outcome;
        }
        case 0x3F: {
            const int length = static_cast<int>(SimWireFormat::be32(request, 3));
            QByteArray name = request.mid(7, 12);
            name.truncate(name.indexOf('\0') >= 0 ? name.indexOf('\0') : name.size());
            unit->files.insert(QString::fromLatin1(name), request.mid(19, length));
            outcome.answers.append(plain(ack));
            return outcome;
        }
        case 0x21: {
            const int length = static_cast<int>(SimWireFormat::be32(request, 3));
            unit->files.insert("main.c", request.mid(7, length));
            outcome.answers.append(plain(ack));
            return outcome;
        }
        case 0x5F: {
            const int length = std::min(static_cast<int>(SimWireFormat::be32(request, 3)), 12);
            const QString name = QString::fromLatin1(request.mid(7, length));
            const bool existed = unit->files.remove(name) > 0;
            outcome.answers.append(plain(QByteArray(1, existed ? '\x01' : '\x00')));
            return outcome;
        }
        default:
            return outcome;
        }
    }
    case 0x2C: {
        SimUnit* unit = state.unitFor(SimWireFormat::byteAt(request, 2));
        if (!unit) {
            return outcome;
        }
        switch (sub) {
        case 0x03: {
            const auto it = unit->modules.constFind(SimWireFormat::byteAt(request, 3));
            if (it == unit->modules.constEnd()) {
                return outcome;
            }
            // Byte 0 acknowledges, bytes 1-2 carry the value.
            const int value = it->parameters.value(SimWireFormat::be16(request, 4), 0);
            outcome.answers.append(plain(ack + SimWireFormat::toBe16(static_cast<quint16>(value))));
            return outcome;
        }
        case 0x05: {
            auto it = unit->modules.find(SimWireFormat::byteAt(request, 3));
            if (it == unit->modules.end()) {
                outcome.answers.append(withStatus(ack, 0));
                return outcome;
            }
            const int number = SimWireFormat::be16(request, 4);
            const int value = SimWireFormat::be16(request, 6);
            it->parameters.insert(number, value);
            if (number == 101 && value == 0x8000) {
                it->inBootloader = true;
            }
            outcome.answers.append(withStatus(ack));
            return outcome;
        }
        case 0x07: {
            const auto it = unit->modules.constFind(SimWireFormat::byteAt(request, 3));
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
            info.replace(9, 2, SimWireFormat::toBe16(it->firmwareDate));
            outcome.answers.append(plain(info));
            return outcome;
        }
        case 0x0D:
            outcome.answers.append(plain(ack));
            return outcome;
        case 0x0B: {
            const int length = SimWireFormat::be16(request, 3);
            const QByteArray block = request.mid(7, length);
            const bool good = length == 132 && block.size() == 132
                && SimWireFormat::sum16(block) == SimWireFormat::be16(request, 5);
            if (good) {
                SimModule& module = unit->modules[SimWireFormat::byteAt(block, 0)];
                module.moduleId = SimWireFormat::byteAt(block, 0);
                module.pages.insert(SimWireFormat::be16(block, 2), block.mid(4, 128));
            }
            outcome.answers.append(withStatus(ack, good ? 1 : 0));
            return outcome;
        }
        case 0x0F:
            for (SimModule& module : unit->modules) {
                if (module.inBootloader) {
                    module.inBootloader = false;
                    ++module.restarts;
                    takeModuleVersion(module);
                }
            }
            outcome.answers.append(plain(ack));
            return outcome;
        case 0xFE:
            // Reset relays. The program uses no answer, but the TCP link reads after every packet and sends a
            // request again when nothing came, so the unit acknowledges it as it does every other request.
            outcome.answers.append(plain(ack));
            return outcome;
        default:
            return outcome;
        }
    }
    case 0xF1: {
        SimUnit* unit = state.unitFor(SimWireFormat::byteAt(request, 2));
        if (!unit) {
            return outcome;
        }
        switch (sub) {
        case 0x01:
            // Byte 0 acknowledges; bytes 1-7 as the set-time request wrote them.
            outcome.answers.append(plain(ack + unit->clock));
            return outcome;
        case 0x02:
            unit->clock = request.mid(3, 7);
            outcome.answers.append(plain(ack));
            return outcome;
        case 0x04: {
            unit->maintenance = request.mid(3, 68);
            const quint32 day = SimWireFormat::byteAt(request, 6);
            const quint32 month = SimWireFormat::byteAt(request, 7);
            const quint32 year = SimWireFormat::byteAt(request, 8);
            unit->maintenanceWord = (year << 26) | (month << 22) | (day << 17);
            // The unit keeps the date in its parameter file as well.
            QJsonDocument parameters = QJsonDocument::fromJson(unit->files.value("sc.jsn"));
            if (parameters.isObject()) {
                QJsonObject object = parameters.object();
                object.insert("srvtime", static_cast<qint32>(unit->maintenanceWord));
                unit->files.insert("sc.jsn", QJsonDocument(object).toJson(QJsonDocument::Compact));
            }
            outcome.answers.append(plain(ack));
            return outcome;
        }
        case 0x23:
            ++unit->restarts;
            if (unit->canId == state.ownCanId) {
                state.bootloader = false;
                state.takeParameterAddress();
                outcome.awayMs = state.restartAwayMs;
            } else {
                // The connected unit passes the restart on over the bus and stays reachable itself.
                outcome.answers.append(plain(ack));
            }
            return outcome;
        case 0x09:
        case 0x0A:
            // Trigger event and wink: acknowledged like reset relays, for the same reason.
            outcome.answers.append(plain(ack));
            return outcome;
        default:
            return outcome;
        }
    }
    default:
        return outcome;
    }
}
