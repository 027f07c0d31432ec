/*
 * Turns a JSON fixture into simulated units and installation settings in three steps. readFile
 * parses the text, readUnits builds the units in a map the caller owns, and apply puts that map
 * and the remaining settings into the state. The caller hands each result on to the next step.
 * apply needs a map with at least one unit, which a successful readUnits provides.
 */
#include "SimFixtureReader.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The year since 2000 goes from bit 9 up, the month into bits 5 to 8, the day into bits 0 to 4:
// 2023-11-30 gives 0x2F7E. An invalid date, as from a missing key, gives 0.
quint16 packDate(const QDate& date)
{
    if (!date.isValid()) {
        return 0;
    }
    return static_cast<quint16>(((date.year() - 2000) << 9) | (date.month() << 5) | date.day());
}

// Major and minor share one byte, four bits each: "2.3.5" gives version 0x23 and patch 5. Text
// without exactly three parts leaves both outputs untouched, so the caller's defaults stay in
// force.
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

// Lets a fixture write a JSON file inline, which is stored in compact form, or any text as a
// string. A number, a boolean or a missing value gives empty content.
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

bool SimFixtureReader::readFile(const QString& path, QJsonObject* fixture, QString* error)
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
    // Text that does not parse gives a null document, so this one test covers both malformed JSON
    // and a top level that is not an object.
    if (!document.isObject()) {
        if (error) {
            *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        }
        return false;
    }
    *fixture = document.object();
    return true;
}

bool SimFixtureReader::readUnits(const QJsonObject& fixture, QMap<int, SimUnit>* units, QString* error)
{
    const QJsonArray unitList = fixture.value("units").toArray();
    if (unitList.isEmpty()) {
        if (error) {
            *error = QStringLiteral("the fixture has no \"units\"");
        }
        return false;
    }
    for (const QJsonValue& unitValue : unitList) {
        const QJsonObject object = unitValue.toObject();
        SimUnit unit;
        unit.canId = object.value("canId").toInt();
        const QJsonObject files = object.value("files").toObject();
        for (auto it = files.begin(); it != files.end(); ++it) {
            unit.files.insert(it.key(), fileContent(it.value()));
        }
        // Read after "files", so a name that stands in both ends up with the decoded Base64
        // content.
        const QJsonObject binaryFiles = object.value("filesBase64").toObject();
        for (auto it = binaryFiles.begin(); it != binaryFiles.end(); ++it) {
            unit.files.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
        }
        const QDateTime clock = QDateTime::fromString(object.value("clock").toString(), Qt::ISODate);
        if (clock.isValid()) {
            const QDate d = clock.date();
            const QTime t = clock.time();
            unit.clock = QByteArray();
            // One byte each, the weekday counted from Monday as 1: 2023-11-30T08:15:00 gives 0,
            // 15, 8, 30, 11, 23, 4. Without a valid "clock" the unit keeps its default.
            for (int v : { t.second(), t.minute(), t.hour(), d.day(), d.month(), d.year() - 2000, d.dayOfWeek() }) {
                unit.clock.append(static_cast<char>(v));
            }
        }
        const QDate maintenance = QDate::fromString(object.value("maintenance").toString(), Qt::ISODate);
        if (maintenance.isValid()) {
            // Year since 2000 from bit 26, month from bit 22, day from bit 17, the lower bits 0:
            // 2023-11-30 gives 0x5EFC0000.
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
                // JSON keys are strings, so the parameter number is converted; a key that is not a
                // number becomes 0.
                module.parameters.insert(it.key().toInt(), it.value().toInt());
            }
            unit.modules.insert(module.moduleId, module);
        }
        // A later unit with the same CAN id replaces the earlier one.
        units->insert(unit.canId, unit);
    }
    return true;
}

bool SimFixtureReader::apply(
    const QJsonObject& fixture, const QMap<int, SimUnit>& units, SimInstallation& state, QString* error)
{
    quint8 version = 0x10;
    qint8 patch = 0;
    const QJsonObject firmware = fixture.value("firmware").toObject();
    parseVersion(firmware.value("version").toString("1.0.0"), &version, &patch);
    const QJsonObject wifi = fixture.value("wifi").toObject();

    state.units = units;
    // The map is sorted, so the default is the lowest CAN id. firstKey() is evaluated even when
    // the fixture names "ownCanId", which is why the map must not be empty.
    state.ownCanId = fixture.value("ownCanId").toInt(units.firstKey());
    state.lastCanAddress = fixture.value("lastCanAddress").toInt(0);
    if (!state.units.contains(state.ownCanId)) {
        if (error) {
            *error = QStringLiteral("\"ownCanId\" names no unit");
        }
        return false;
    }
    state.firmwareVersion = version;
    state.firmwarePatch = patch;
    state.firmwareDate = packDate(QDate::fromString(firmware.value("date").toString(), Qt::ISODate));
    state.wifiSsid = wifi.value("ssid").toString().toUtf8();
    state.wifiPassword = wifi.value("password").toString().toUtf8();
    state.bootloader = fixture.value("bootloader").toBool(false);
    // A missing key keeps the state's present value here, while the settings around it fall back
    // to fixed defaults.
    state.restartAwayMs = fixture.value("restartAwayMs").toInt(state.restartAwayMs);
    state.formatWord = fixture.value("formatWord").toString().toLatin1();
    return true;
}
