#pragma once

// The device's configuration read and write against a document layer made of plain data, and a connection that
// records every request it forwards to the simulated unit.

#include "DeviceTestSupport.h"
#include "LinkTestData.h"
#include "SimControlUnit.h"
#include "SimLink.h"
#include "link/ConfigurationDeviceModels.h"
#include "link/Device.h"
#include "link/DeviceProtocol.h"
#include "link/JsonInterpreter.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

namespace {

using namespace DeviceTestSupport;
using LinkTestData::bytes;
using LinkTestData::json;

QSharedPointer<StandardModuleModel> module(int type, int moduleId, int canId, int canIdsCount = 0)
{
    return StandardModuleModel::createModule(static_cast<StandardModuleModel::ModuleType>(type),
        ModuleManager::moduleTypeName(static_cast<StandardModuleModel::ModuleType>(type)), static_cast<char>(moduleId),
        static_cast<char>(canId), static_cast<char>(canIdsCount));
}

[[maybe_unused]] QStringList modulesOf(const DeviceModels::Modules& modules)
{
    QStringList result;
    for (const auto& m : modules) {
        result << QStringLiteral("%1:%2").arg(int(m->getType())).arg(int(m->getModuleId()));
    }
    return result;
}

// One unit to write, as the fake stands in for a configuration document.
struct FakeUnit
{
    char canId = 0;
    DeviceModels::Modules modules;
    QStringList timerEntries;
    QByteArray document;
    QByteArray program;
};

// The document layer from plain data: a document's "cId" and "types" give its unit and the module types it
// registers; the units to write carry their modules, timer entries and files.
class FakeDocuments : public ConfigurationDeviceModels
{
public:
    bool loadDocument(const QVariantMap& document, char* documentCanId) override
    {
        const char canId = static_cast<char>(document.value("cId").toInt());
        *documentCanId = canId;
        ModuleManager* registry = ModuleManager::instance();
        for (const auto& m : registry->getModules(canId)) {
            registry->removeModule(canId, m->getModuleId());
        }
        QVector<int> types;
        for (const QVariant& type : document.value("types").toList()) {
            types << type.toInt();
        }
        registry->createModules(canId, 0, types);
        calls << QStringLiteral("loadDocument %1").arg(int(canId));
        return true;
    }
    // The device reads from the parsed document and the kept texts; the fake reads their map forms, as the
    // interface does by default.
    bool loadDocumentObject(const QJsonObject& document, const QByteArray& text, char* documentCanId) override
    {
        return DeviceModels::loadDocumentObject(document, text, documentCanId);
    }
    void loadEventGroupTexts(const QList<QByteArray>& documents) override
    {
        DeviceModels::loadEventGroupTexts(documents);
    }
    void loadEventGroups(const QList<QVariantMap>& documents) override
    {
        QStringList ids;
        for (const QVariantMap& d : documents) {
            ids << (d.isEmpty() ? QStringLiteral("-") : d.value("cId").toString());
        }
        calls << "loadEventGroups " + ids.join(',');
    }
    char configurationCanId(const Unit& configuration) const override { return unit(configuration).canId; }
    Modules configurationModules(const Unit& configuration) const override { return unit(configuration).modules; }
    void generateTimerEntries(const Unit& configuration) override { timers += unit(configuration).timerEntries; }
    QByteArray timerFile() const override
    {
        return QJsonDocument(QJsonArray::fromStringList(timers)).toJson(QJsonDocument::Compact);
    }
    void clearTimerEntries() override { timers.clear(); }
    QByteArray mainProgram(const Unit& configuration) override { return unit(configuration).program; }
    QByteArray documentText(const Unit& configuration) override { return unit(configuration).document; }

    // Handles for the units: empty configurations the device only hands back, told apart by identity.
    QVector<Unit> handles()
    {
        while (unitHandles.size() < units.size()) {
            unitHandles << QSharedPointer<Configuration>::create();
        }
        return unitHandles.mid(0, units.size());
    }
    const FakeUnit& unit(const Unit& configuration) const { return units.at(unitHandles.indexOf(configuration)); }

    QList<FakeUnit> units;
    QStringList timers;
    QStringList calls;
    QVector<Unit> unitHandles;
};

// Passes every request on to a real connection and notes its flags and whether it is called back at all.
class RecordingConnection : public ITvConnection
{
public:
    explicit RecordingConnection(ITvConnection* inner)
        : mInner(inner)
    {
        connect(inner, &ITvConnection::isConnected, this, &ITvConnection::isConnected);
        connect(inner, &ITvConnection::lateAnswerDropped, this, &ITvConnection::lateAnswerDropped);
    }
    void writeCommand(QByteArray data, QObject* context, WriteResultCallback callback,
        ErrorResultCallback errorCallback, bool hasChecksum, bool hasPayloadLength, bool isCMParam,
        bool readAfterChunkWrite, bool isRestart, bool isLivedata) override
    {
        QString flags;
        for (bool flag : { hasChecksum, hasPayloadLength, isCMParam, readAfterChunkWrite, isRestart, isLivedata }) {
            flags += flag ? '1' : '0';
        }
        flags += context ? (callback ? " r" : " -") : " none";
        records.append({ data, flags });
        mInner->writeCommand(data, context, callback, errorCallback, hasChecksum, hasPayloadLength, isCMParam,
            readAfterChunkWrite, isRestart, isLivedata);
    }
    int getConnectionType() override { return mInner->getConnectionType(); }
    void notifyConnected() override { mInner->notifyConnected(); }
    void checkConnection(QObject* context, SimpleCallback callback) override
    {
        mInner->checkConnection(context, callback);
    }
    bool isFirmwareUpdateSupported(int type, char canId, char moduleId) override
    {
        return mInner->isFirmwareUpdateSupported(type, canId, moduleId);
    }

    QList<QPair<QByteArray, QString>> records;

private:
    ITvConnection* mInner;
};

struct Rig : SimDeviceRig
{
    explicit Rig(SimLink::Kind kind, const LinkTimings& timings = SimLink::fastTimings())
        : SimDeviceRig(kind, timings)
        , models(QSharedPointer<FakeDocuments>::create())
    {
    }

    ~Rig()
    {
        device.reset();
        ModuleManager::setInstance(nullptr);
    }

    bool open()
    {
        if (!openDevice()) {
            return false;
        }
        device->setModels(models);
        recordEventCodes(device.get(), events, eventValues);
        QObject::connect(device.get(), &Device::restartSignal, [this]() { restarted = true; });
        return true;
    }

    ModuleManager registry;
    QSharedPointer<FakeDocuments> models;
    QList<int> events;
    QVariantList eventValues;
    bool restarted = false;
};

// A unit's parameters: its further modules and, unless told otherwise, a power module.
QByteArray cmParams(
    int canAddress, int count, const QList<int>& moduleTypes, int serviceTime = 0, bool powerModule = true)
{
    QJsonArray modconf;
    for (int type : moduleTypes) {
        modconf.append(QJsonArray { type, 0, 0, 0, 0, 0 });
    }
    return json({ { "canadr", canAddress }, { "canmcnt", count }, { "modconf", modconf }, { "srvtime", serviceTime },
        { "pminfo", powerModule ? 1 : 0 } });
}

QByteArray document(int canId, const QList<int>& types)
{
    QJsonArray array;
    for (int type : types) {
        array.append(type);
    }
    return json({ { "cId", canId }, { "types", array } });
}

SimUnit simUnit(int canId, const QByteArray& parameters, const QByteArray& meta, int moduleCount)
{
    SimUnit unit;
    unit.canId = canId;
    if (!parameters.isEmpty()) {
        unit.files.insert("sc.jsn", parameters);
    }
    if (!meta.isEmpty()) {
        unit.files.insert("meta.txt", meta);
    }
    SimModule powerModule;
    powerModule.moduleId = 65;
    powerModule.type = 3;
    unit.modules.insert(65, powerModule);
    for (int id = 0; id < moduleCount; ++id) {
        SimModule m;
        m.moduleId = id;
        m.type = 1;
        m.hardwareRevision = static_cast<quint8>(10 + canId);
        m.firmwareVersion = 0x23;
        m.firmwarePatch = 5;
        m.firmwareDate = 0x2F7E;
        unit.modules.insert(id, m);
    }
    return unit;
}

// An installation of count units, the link connected to unit 1; each unit's parameters list one drive module and its
// document the control unit, the power module and that drive module.
[[maybe_unused]] void simulateInstallation(SimControlUnit& sim, int count)
{
    for (int canId = 1; canId <= count; ++canId) {
        sim.setUnit(simUnit(canId, cmParams(canId, count, { 1 }), document(canId, { 66, 3, 1 }), 1));
    }
    sim.setInstallation(1, count);
}

[[maybe_unused]] QByteArray metaRead(int canId)
{
    return bytes({ 0x29, 0x1F, canId }) + "meta.txt" + bytes({ 0 });
}

[[maybe_unused]] QByteArray infoRead(int canId, int moduleId)
{
    return bytes({ 0x2C, 0x07, canId, moduleId });
}

} // namespace
