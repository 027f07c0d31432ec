#include "link/DeviceReading.h"

#include "base/Bytes.h"
#include "base/JsonReader.h"
#include "link/Device.h"
#include "link/DeviceProtocol.h"
#include "link/JsonInterpreter.h"
#include "managers/ModuleListRows.h"
#include "managers/ModuleManager.h"
#include "managers/UnitComposition.h"
#include "model/eventgroups/DocumentCanId.h"
#include "model/eventgroups/UnitConfigurationCheck.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QTimer>
#include <QWeakPointer>

#include <algorithm>

using Bytes::byteAt;

DeviceReading::DeviceReading(Device& device)
    : mDevice(device)
{
}

void DeviceReading::reset()
{
    mRestoreCanIds.clear();
    mModuleQueue.clear();
}

void DeviceReading::loadConfiguration()
{
    if (!mDevice.beginOperation(Device::Operation::Reading)) {
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "#StopMonitoring"));
    mDevice.mMonitorTimer->stop();
    mDevice.later(mDevice.mMonitorTimer->interval(), [this]() { startReading(); });
}

void DeviceReading::startReading()
{
    mDevice.mErrors.clear();
    if (mDevice.isUpdatingFirmware()) {
        mDevice.endOperation();
        return;
    }
    mDevice.mPendingCanIds.clear();
    mCmParameters.clear();
    // Nothing of an earlier read may be taken for this one's.
    mMetaData.clear();
    mDataPointUiIds.clear();
    UnitConfigurationCheck::beginRead();
    mRefusedDocuments.clear();
    mCompositionFindings.clear();
    mDevice.mPendingCanIds.append(0);
    const int count = mDevice.canIdsCount();
    if (count >= 2) {
        mDevice.mPendingCanIds.append(DeviceProtocol::unitList(count));
    }
    readCmParameters(mDevice.mPendingCanIds.takeFirst());
}

void DeviceReading::getModuleParameter(char canId)
{
    if (!mDevice.beginOperation(Device::Operation::Reading)) {
        return;
    }
    mRefusedDocuments.clear();
    mDataPointUiIds.clear();
    UnitConfigurationCheck::beginRead();
    readCmParameters(canId);
}

void DeviceReading::readCmParameters(char canId)
{
    if (mDevice.isUpdatingFirmware()) {
        mDevice.endOperation();
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "#GetModuleParameter") + QString::number(canId));
    mDevice.mErrors.clear();
    if (!mDevice.mConnection) {
        mDevice.failOperation(QCoreApplication::translate("Device", "#ReadingConfigurationFailed"));
        return;
    }
    QByteArray request("\x29\x00", 2);
    request.append(canId);
    mDevice.send(
        request, [this, canId](const QByteArray& reply) { onCmParameterReply(canId, reply); },
        [this, canId](const QByteArray&) {
            if (canId == 0) {
                // Without the connected unit's own parameters nothing else can be read.
                mDevice.failOperation(QCoreApplication::translate("Device", "#ReadingConfigurationFailed"));
            } else {
                onCmParametersNotAvailable(canId);
            }
        },
        RequestFlag::Checksum | RequestFlag::PayloadLength);
}

void DeviceReading::onCmParameterReply(char canId, const QByteArray& reply)
{
    if (mDevice.mOperation != Device::Operation::Reading) {
        return;
    }
    if (reply.size() < 4) {
        onCmParametersNotAvailable(canId);
        return;
    }
    const QByteArray payload = mDevice.unpackReply(reply, true);
    const quint16 length = mDevice.expectedLength();
    const quint16 expectedSum = mDevice.expectedChecksum();
    const quint16 sum = DeviceProtocol::packageSum(payload, length);
    // A payload shorter than its header announces is cut off, whatever its sum.
    if (sum != expectedSum || sum == 0 || expectedSum == 0 || payload.size() < length) {
        qCritical() << "sum" << sum << "header sum" << expectedSum << "length" << payload.size() << "of" << length
                    << "an error occured in proccessCMParamsPackages";
        mDevice.recordError(6, QCoreApplication::translate("Device", "error while reading occured"));
        onCmParametersNotAvailable(canId);
        return;
    }
    const QVariantMap parameters = DeviceProtocol::parseObject(payload);
    const int unitAddress = parameters.value("canadr").toInt();
    const int count = parameters.value("canmcnt").toInt();
    if (parameters.isEmpty() || count < 0 || count > DeviceProtocol::maxCanAddress) {
        qCritical() << "CM parameters of" << int(canId) << "refused";
        onCmParametersNotAvailable(canId);
        return;
    }
    const ModuleListRows::Fault fault = ModuleListRows::firstFault(parameters.value(QStringLiteral("modconf")));
    if (fault.isFault()) {
        // Named as the views number the unit: by its own address in an installation, as 0 when it is alone (the
        // commissioning tool takes every unit for a lone one). The request's CAN id is 0 for the connected unit of
        // an installation too.
        const bool lone = mDevice.mModes.vks || count < 2;
        const bool ownAddress = unitAddress >= 0 && unitAddress <= DeviceProtocol::maxCanAddress;
        refuseParameters(canId, lone ? 0 : ownAddress ? unitAddress : int(canId), fault);
        return;
    }
    mCmParameters.insert(canId, payload);
    mUnitsWithoutParameters.remove(canId);
    if (unitAddress != canId && unitAddress >= 0 && unitAddress <= DeviceProtocol::maxCanAddress) {
        mCmParameters.insert(static_cast<char>(unitAddress), payload);
        mUnitsWithoutParameters.remove(static_cast<char>(unitAddress));
    }

    Device::Modes& modes = mDevice.mModes;
    if (modes.factoryReset) {
        mDevice.endOperation();
        emit mDevice.startFactoryReset();
    } else if (modes.changingCanId) {
        mDevice.endOperation();
        emit mDevice.cmParamsReady();
    } else if (modes.loadingForRestore) {
        if (mRestoreCanIds.isEmpty()) {
            modes.loadingForRestore = false;
            mDevice.endOperation();
            emit mDevice.loadingForRestoreBackupAllFinished();
        } else {
            readCmParameters(takeNextRestoreCanId());
        }
    } else if (modes.vks) {
        mDevice.mPendingCanIds.clear();
        nextUnit(0);
    } else {
        nextUnit(count);
    }
}

void DeviceReading::onCmParametersNotAvailable(char canId)
{
    if (mDevice.mOperation != Device::Operation::Reading) {
        return;
    }
    qCritical() << "CM parameter for canId" << int(canId) << "not available";
    // The connected unit's parameters, read first, may already have come for its own address.
    if (!mCmParameters.contains(canId)) {
        mUnitsWithoutParameters.insert(canId);
    }
    const QString text
        = QCoreApplication::translate("Device", "#CMParameterNotAvailableForCanId") + " " + QString::number(canId);
    if (mDevice.mModes.loadingForRestore) {
        // The restore cannot go on without this unit's parameters: the read ends here, without success.
        mDevice.mModes.loadingForRestore = false;
        mRestoreCanIds.clear();
        mDevice.endOperationFailed(text);
        emit mDevice.cmParamsNotReadyForBackup(canId);
        return;
    }
    // A factory reset and a change of the CAN addresses are made from these parameters alone: without them nothing
    // is made, and the read must not go on as a plain read that would end as loaded.
    if (mDevice.mModes.factoryReset || mDevice.mModes.changingCanId) {
        const QString reason = mDevice.mModes.factoryReset
            ? QCoreApplication::translate(
                "Device", "#The factory reset was not made: the CM parameters of CAN-ID %1 could not be read.")
            : QCoreApplication::translate(
                "Device", "#The CAN addresses were not changed: the CM parameters of CAN-ID %1 could not be read.");
        mDevice.status(text);
        mDevice.failOperation(reason.arg(int(canId)));
        return;
    }
    mDevice.status(text);
    if (canId == 0) {
        // The connected unit's own parameters give the installation its size: without them the read would end as a
        // lone unit and the next write would overwrite the units it never saw. It fails as an unanswered read does.
        mDevice.failOperation(QCoreApplication::translate("Device", "#ReadingConfigurationFailed"));
        return;
    }
    nextUnit(storedUnitCount(0));
}

void DeviceReading::refuseParameters(char canId, int unit, const ModuleListRows::Fault& fault)
{
    // Read without the module of that row, the unit's next write would leave it out and move every module after it
    // to another id; so nothing of the unit is read, and nothing is written over it. The parameters were read: this
    // is no restore, factory reset or change of addresses that lacks them, and it ends as the read it is, failed
    // with this reason alone.
    const QString reason = fault.namesType
        ? QCoreApplication::translate("Device", "#UnitModuleTypeUnknown %1 %2").arg(unit).arg(fault.type)
        : QCoreApplication::translate("Device", "#UnitModuleListEntryUnreadable %1 %2").arg(unit).arg(fault.row + 1);
    qCritical().noquote() << "CM parameters of" << int(canId) << "(unit" << unit << ") refused: modconf entry"
                          << fault.row << (fault.namesType ? "is of a module type without a model" : "cannot be read");
    // Failing drops the restore's list of units and its flags with the rest of the chain.
    mDevice.failOperation(reason);
}

int DeviceReading::storedUnitCount(char canId) const
{
    const int count = cmParameters(canId).value("canmcnt").toInt();
    return count >= 0 && count <= DeviceProtocol::maxCanAddress ? count : 0;
}

void DeviceReading::nextUnit(int count)
{
    if (!mDevice.mPendingCanIds.isEmpty()) {
        readCmParameters(mDevice.mPendingCanIds.takeFirst());
        return;
    }
    mDevice.mPendingCanIds = DeviceProtocol::unitList(count);
    nextDocument(count);
}

void DeviceReading::nextDocument(int count)
{
    if (mDevice.mPendingCanIds.isEmpty()) {
        if (mDevice.mModes.changingCanId) {
            finishReading(count);
        } else {
            mDevice.endOperation();
        }
        return;
    }
    const char canId = mDevice.mPendingCanIds.takeFirst();
    mDevice.status(QCoreApplication::translate("Device", "#LoadConfigurationCanId") + " " + QString::number(canId));
    mDevice.status(QCoreApplication::translate("Device", "#LoadMetaData"));
    mDevice.readFile(DeviceProtocol::namedFileCommand, QStringLiteral("meta.txt"), canId, static_cast<char>(count));
}

void DeviceReading::onDocumentReply(char canId, char carry, const QByteArray& content)
{
    if (mDevice.mOperation != Device::Operation::Reading) {
        return;
    }
    // The file's length was judged where every file read is (FileAnswer): a unit without the file gave no content.
    const QByteArray payload = DeviceProtocol::removeNulBytes(content);
    if (payload.isEmpty()) {
        onNoDocument(canId, carry);
        return;
    }
    QString error;
    const QJsonDocument parsed = JsonReader::parse(payload, &error);
    if (!parsed.isObject()) {
        qCritical().noquote() << "meta.txt of" << int(canId)
                              << "does not parse:" << (error.isEmpty() ? QStringLiteral("not an object") : error)
                              << JsonReader::excerpt(payload);
        refuseDocument(
            canId, carry, QCoreApplication::translate("Configuration", "#MetaDataUnreadable"), ReasonNamesUnit::No);
        return;
    }
    if (parsed.object().isEmpty()) {
        onNoDocument(canId, carry);
        return;
    }
    onDocumentRead(canId, carry, parsed.object(), payload);
}

void DeviceReading::onDocumentIncomplete(char canId, char carry)
{
    if (mDevice.mOperation != Device::Operation::Reading) {
        return;
    }
    // A document that arrived shorter or longer than its header announces lost or gained bytes on the way, and is
    // never read as if it were whole.
    refuseDocument(canId, carry, QCoreApplication::translate("Device", "#MetaDataIncomplete"), ReasonNamesUnit::No);
}

void DeviceReading::onDocumentFailed(char canId, char carry)
{
    if (mDevice.mOperation != Device::Operation::Reading) {
        return;
    }
    // A unit that gave its parameters in this read answers for its document too, with an empty file when it has
    // none: a failed request is a lost link. Reading that unit from its parameters alone would drop its groups without
    // a word, and the next write would then wipe them on the unit. A unit that answered nothing is missing.
    if (!cmParameters(canId).isEmpty()) {
        mDevice.failOperation(QCoreApplication::translate("Device", "#ReadingConfigurationFailed"));
        return;
    }
    onNoDocument(canId, carry);
}

void DeviceReading::onDocumentAnsweredLate(char canId, char carry)
{
    if (mDevice.mOperation != Device::Operation::Reading) {
        return;
    }
    // The unit holds a document but sent it too late to be read: taken as missing, its groups would be replaced by
    // the next write without a word.
    refuseDocument(canId, carry, QCoreApplication::translate("Device", "#MetaDataAnsweredLate"), ReasonNamesUnit::No);
}

void DeviceReading::onNoDocument(char canId, int count)
{
    DeviceModels* models = mDevice.mModels.data();
    if (models && models->hasModuleRegistry()) {
        mDevice.status(QCoreApplication::translate("Device", "#NoMetaDataAvailable"));
    }
    readFromParameters(canId, count);
}

void DeviceReading::refuseDocument(char canId, int count, const QString& givenReason, ReasonNamesUnit naming)
{
    // Refused, not missing: the unit's modules still come from its parameters, but its groups are not read, and the
    // plug-in asks before a write replaces the groups the unit holds. Every kept reason names its unit once, so that
    // whoever shows it says nothing of the unit around it.
    const QString reason = naming == ReasonNamesUnit::Yes
        ? givenReason
        : QCoreApplication::translate("Device", "#StoredConfigurationOfUnit %1 %2").arg(int(canId)).arg(givenReason);
    qCritical().noquote() << "meta.txt of" << int(canId) << "refused:" << reason;
    mDevice.status(QCoreApplication::translate("Device", "#MetaDataRefused") + " " + QString::number(canId));
    mDevice.status(reason);
    mMetaData.remove(canId);
    mDataPointUiIds.remove(canId);
    mRefusedDocuments.insert(canId, reason);
    readFromParameters(canId, count);
}

void DeviceReading::readFromParameters(char canId, int count)
{
    DeviceModels* models = mDevice.mModels.data();
    if (!models || !models->hasModuleRegistry()) {
        readModuleInformation(canId, count, {});
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "#CreateModules"));
    const QVariantMap parameters = cmParameters(canId);
    if (!parameters.isEmpty()) {
        models->addModulesFromParameters(canId, static_cast<char>(count), parameters);
    } else {
        qCritical() << "module list is empty";
        mDevice.emitEvent(TvEvents::CONTROLUNIT_MISSING, QVariantList { static_cast<int>(canId), count });
    }
    readModuleInformation(canId, count, models->unitModules(canId));
}

void DeviceReading::onDocumentRead(char canId, int count, const QJsonObject& document, const QByteArray& text)
{
    // Which unit the document belongs to, and whether it can be read as that unit's at all, is settled before
    // anything of it is registered: a document of another unit would put its modules and groups beside that unit's
    // own and leave this one empty. In an installation each unit holds its own document; a lone unit may hold that
    // of the unit restored onto it (a single unit's restore writes unit N's document to CAN id 0).
    UnitConfigurationCheck::Place place;
    place.canId = canId;
    place.lone = count < 2;
    place.mayHoldRestored = count < 2;
    // Of the units read before it in this read, never of its own earlier read.
    QSet<int> otherUnitsUiIds;
    for (auto unit = mDataPointUiIds.cbegin(); unit != mDataPointUiIds.cend(); ++unit) {
        if (unit.key() != canId) {
            otherUnitsUiIds.unite(unit.value());
        }
    }
    place.otherUnitsUiIds = &otherUnitsUiIds;
    const QVariantMap checked = UnitConfigurationCheck::checkedPart(document, text);
    const QString problem = UnitConfigurationCheck::problem(checked, place);
    if (!problem.isEmpty()) {
        refuseDocument(canId, count, problem, ReasonNamesUnit::Yes);
        return;
    }
    mDataPointUiIds.insert(canId, UnitConfigurationCheck::dataPointUiIds(checked));
    // A lone unit is read as the CAN id the program reads it under everywhere else (without a document, in the
    // views, when it is saved), whichever unit its document names: its own address or the unit restored onto it.
    // Read under the id the document names, its modules would sit where no request, view or repair looks.
    QJsonObject readDocument = document;
    QByteArray readText = text;
    const int namedCanId = DocumentCanId::named(document);
    if (place.lone && namedCanId >= 0 && namedCanId != canId) {
        readDocument = DocumentCanId::moved(document, namedCanId, canId);
        readText = QJsonDocument(readDocument).toJson(QJsonDocument::Compact);
    }
    // The text, not the parsed document, waits for the groups to be read: it is the smallest form of it.
    mMetaData.insert(canId, readText);
    mDevice.status(QCoreApplication::translate("Device", "#StartReadingMetaData"));
    mDevice.status(QCoreApplication::translate("Device", "#DeserializingMetaData"));
    DeviceModels* models = mDevice.mModels.data();
    if (!models || !models->hasModuleRegistry()) {
        readModuleInformation(canId, count, {});
        return;
    }
    // The document now names the unit it is read as: its modules are registered under canId.
    char documentCanId = canId;
    if (!models->loadDocumentObject(readDocument, readText, &documentCanId)) {
        // A file that is no configuration (or names a unit address it cannot have) is refused like a damaged one.
        // The registries' refusal is the check's text, which names the unit; without one the file is no configuration.
        const QString refusal = models->refusal();
        if (refusal.isEmpty()) {
            refuseDocument(
                canId, count, QCoreApplication::translate("Configuration", "#MetaDataInvalid"), ReasonNamesUnit::No);
        } else {
            refuseDocument(canId, count, refusal, ReasonNamesUnit::Yes);
        }
        return;
    }

    const QVariantMap reference = cmParameters(mDevice.mModes.restoringSingleUnit ? 0 : canId);
    const QVector<int> types = ModuleManager::getModuleTypesFromCmParams(reference);
    if (models->unitModules(canId).isEmpty() && !types.isEmpty()) {
        // A document that lists no modules for a unit whose parameters list some would read as an empty unit, and
        // the next write would put that empty configuration over the unit. Its modules come from its parameters,
        // as for a unit without a document; they are the composition the unit reports, so there is nothing to compare.
        qWarning() << "meta.txt of" << int(canId) << "lists no modules; they are read from the unit's parameters";
        mDevice.status(QCoreApplication::translate("Device", "#CreateModules"));
        models->addModulesFromParameters(canId, static_cast<char>(count), reference);
        mCompositionFindings.remove(canId);
    } else {
        mCompositionFindings.insert(canId,
            checkModuleComposition(canId, static_cast<char>(count < 2 ? 0 : count), models->unitModules(canId), types));
    }
    applyServiceTime(canId);
    if (mDevice.mModes.changingCanId) {
        nextDocument(count);
        return;
    }
    readModuleInformation(canId, count, models->unitModules(canId));
}

void DeviceReading::applyServiceTime(char canId)
{
    // The unit's own parameters know its service date better than a document written earlier.
    const QVariantMap parameters = DeviceProtocol::parseObject(mCmParameters.value(canId));
    if (parameters.isEmpty()) {
        return;
    }
    const int serviceTime = parameters.value("srvtime").toInt();
    for (const QSharedPointer<StandardModuleModel>& module : mDevice.mModels->unitModules(canId)) {
        if (module->getType() != StandardModuleModel::CM) {
            continue;
        }
        if (serviceTime != 0) {
            module->setConfigItem(StandardModuleModel::CM_MAINTENANCE_ENABLED, true, true);
            module->setConfigItem(
                StandardModuleModel::CM_MAINTENANCE_DATE_TIME, JsonInterpreter::unpackDate(serviceTime), true);
        } else {
            module->setConfigItem(StandardModuleModel::CM_MAINTENANCE_ENABLED, false, true);
        }
    }
}

void DeviceReading::readModuleInformation(char canId, int count, const DeviceModels::Modules& models)
{
    mDevice.status(QCoreApplication::translate("Device", "#SetModuleInfo"));
    mModuleQueue.clear();
    for (const QSharedPointer<StandardModuleModel>& model : models) {
        if (model && model->getType() != StandardModuleModel::MM) {
            mModuleQueue.append(model);
        }
    }
    if (mModuleQueue.isEmpty()) {
        finishReading(count);
        return;
    }
    readNextModuleInformation(canId, count);
}

void DeviceReading::readNextModuleInformation(char canId, int count)
{
    if (!mDevice.mConnection) {
        emit mDevice.connectionError();
        mDevice.failOperation(QCoreApplication::translate("Device", "#ReadingConfigurationFailed"));
        return;
    }
    const QSharedPointer<StandardModuleModel> module = mModuleQueue.takeFirst();
    mDevice.status(QCoreApplication::translate("Device", "#GetInfo") + " "
        + QCoreApplication::translate("Device", "#ModuleId") + " " + QString::number(module->getModuleId()));
    QByteArray request("\x2C\x07", 2);
    request.append(module->getCanId());
    request.append(module->getModuleId());
    // The callback is destroyed in the link's worker thread: it holds the module weakly, so the last reference
    // to a model is never dropped there.
    const QWeakPointer<StandardModuleModel> weakModule = module;
    const auto next = [this, canId, count]() {
        if (mModuleQueue.isEmpty()) {
            mDevice.emitEvent(TvEvents::CONFIGURATION_PART_LOADED, static_cast<int>(canId));
            finishReading(count);
        } else {
            readNextModuleInformation(canId, count);
        }
    };
    const auto answered = [this, weakModule, next](const QByteArray& reply) {
        if (mDevice.mOperation != Device::Operation::Reading) {
            return;
        }
        if (const QSharedPointer<StandardModuleModel> target = weakModule.toStrongRef()) {
            onModuleInformationReply(*target, reply);
        }
        next();
    };
    // A module that does not answer is left without its information and the read goes on: the bytes a failed
    // request hands over are no answer of the module's.
    const auto unanswered = [this, next](const QByteArray&) {
        if (mDevice.mOperation != Device::Operation::Reading) {
            return;
        }
        qWarning() << "no module information";
        next();
    };
    mDevice.send(request, answered, unanswered, RequestFlag::ReadAfterChunkWrite);
}

void DeviceReading::onModuleInformationReply(StandardModuleModel& module, const QByteArray& reply)
{
    if (reply.size() < 11) {
        qCritical() << "package is null";
        return;
    }
    module.setConfigItem(StandardModuleModel::HARDWARE_REVISION, QString::number(byteAt(reply, 2)), true);
    module.setConfigItem(
        StandardModuleModel::FIRMWARE_VERSION, DeviceProtocol::versionText(byteAt(reply, 7), byteAt(reply, 8)), true);
    module.setConfigItem(StandardModuleModel::FIRMWARE_DATE,
        DeviceProtocol::firmwareDate(static_cast<quint16>((byteAt(reply, 9) << 8) | byteAt(reply, 10))), true);
    QString version;
    QString date;
    if (mDevice.mModels && mDevice.mModels->availableFirmware(module.getType(), &version, &date)) {
        module.setConfigItem(StandardModuleModel::AVAILABLE_FIRMWARE_VERSION, version, true);
        module.setConfigItem(StandardModuleModel::AVAILABE_FIRMWARE_DATE, date, true);
    }
}

void DeviceReading::finishReading(int count)
{
    if (!mDevice.mPendingCanIds.isEmpty()) {
        nextDocument(count);
        return;
    }
    mDevice.status(QCoreApplication::translate("Device", "#DeserializingEventGroups"));
    QList<QByteArray> documents;
    for (char canId : DeviceProtocol::unitList(count)) {
        documents.append(mMetaData.value(canId));
    }
    if (mDevice.mModels) {
        mDevice.mModels->loadEventGroupTexts(documents);
    }
    if (mDevice.mModes.loadingForBackup) {
        emit mDevice.loadingForBackupFinished();
    }
    // A unit outside the installation just read is no unit of it: its mark must not fall on a unit made later there.
    const QList<char> units = DeviceProtocol::unitList(count);
    QMutableSetIterator<char> unit(mUnitsWithoutParameters);
    while (unit.hasNext()) {
        if (!units.contains(unit.next())) {
            unit.remove();
        }
    }
    evaluateReading();
    mDevice.mMonitorTimer->start();
    mDevice.endOperation();
    mDevice.emitEvent(TvEvents::CONFIGURATION_LOADED, count);
    mDevice.status(QCoreApplication::translate("Device", "#FinishLoadingConfiguration"));
}

void DeviceReading::evaluateReading()
{
    for (auto unit = mCompositionFindings.constBegin(); unit != mCompositionFindings.constEnd(); ++unit) {
        const Findings& findings = unit.value();
        if (findings.contains(1) || findings.contains(2)) {
            mDevice.emitEvent(TvEvents::CONTROLUNIT_CONSTRUCTION_DIFFERENT);
        }
        if (findings.contains(7)) {
            mDevice.emitEvent(TvEvents::TRIPLE_IMK);
        }
    }
    for (const QHash<int, QString>& error : qAsConst(mDevice.mErrors)) {
        if (error.contains(5)) {
            mDevice.emitEvent(TvEvents::HID_ERROR_OCCURED, error.value(5));
        }
    }
}

DeviceReading::Findings DeviceReading::checkModuleComposition(
    char canId, char canIdsCount, const DeviceModels::Modules& models, const QVector<int>& types)
{
    mDevice.status(QCoreApplication::translate("Device", "#checkModuleCompositionFrom"));
    Findings findings;
    if (models.isEmpty() || types.isEmpty()) {
        return findings;
    }
    if (types.size() > Device::maxModulesPerUnit || models.size() > Device::maxModulesPerUnit) {
        qCritical() << "module composition of" << int(canId) << "refused:" << types.size() << "types";
        return findings;
    }
    DeviceModels* registry = mDevice.mModels.data();
    const auto modelCount = [&models](int type) {
        return std::count_if(models.begin(), models.end(),
            [type](const QSharedPointer<StandardModuleModel>& m) { return m && m->getType() == type; });
    };
    if (modelCount(StandardModuleModel::IMK) >= 3 || types.count(StandardModuleModel::IMK) >= 3) {
        findings[7][66].append(66);
    }
    // Each module is compared with the one the unit reports under the same id, wherever either list holds it.
    const UnitComposition::Entries reported = UnitComposition::fromTypes(types);
    const UnitComposition::Entries held = UnitComposition::fromModules(models);
    if (held.size() != reported.size()) {
        findings[3][66].append(66);
    }
    for (int i = 0; i < held.size(); ++i) {
        if (UnitComposition::indexOfId(reported, held[i].moduleId) < 0) {
            findings[1][held[i].type].append(static_cast<char>(i));
            if (registry) {
                registry->removeModule(canId, static_cast<char>(held[i].moduleId));
            }
        }
    }
    for (int i = 0; i < reported.size(); ++i) {
        const UnitComposition::Entry& entry = reported[i];
        const auto type = static_cast<StandardModuleModel::ModuleType>(entry.type);
        const char moduleId = static_cast<char>(entry.moduleId);
        const int heldAt = UnitComposition::indexOfId(held, entry.moduleId);
        if (heldAt >= 0 && held[heldAt].type == entry.type) {
            continue;
        }
        if (heldAt >= 0) {
            findings[2][entry.type].append(static_cast<char>(i));
            if (registry) {
                const int index = registry->removeModule(canId, moduleId);
                registry->createModule(canId, canIdsCount, moduleId, type, index);
            }
            continue;
        }
        findings[0][entry.type].append(static_cast<char>(i));
        if (registry) {
            // After the module the unit reports before it, so the unit's order is kept for the next write.
            int index = 0;
            if (i > 0) {
                const UnitComposition::Entries now = UnitComposition::fromModules(registry->unitModules(canId));
                const int previous = UnitComposition::indexOfId(now, reported[i - 1].moduleId);
                index = previous < 0 ? -1 : previous + 1;
            }
            registry->createModule(canId, canIdsCount, moduleId, type, index);
        }
    }
    return findings;
}

void DeviceReading::createModulesFromList(char canId, char canIdsCount)
{
    if (mDevice.mModes.vks && (canId == 0 || canIdsCount == 0)) {
        return;
    }
    const QVariantMap parameters = cmParameters(0);
    if (parameters.isEmpty()) {
        qCritical() << "moduleList is empty";
        return;
    }
    if (mDevice.mModels) {
        mDevice.mModels->addModulesFromParameters(canId, canIdsCount, parameters);
    }
}

QVariantMap DeviceReading::cmParameters(char canId) const
{
    const auto it = mCmParameters.constFind(canId);
    if (it == mCmParameters.constEnd()) {
        return {};
    }
    QVariantMap parameters = DeviceProtocol::parseObject(it.value());
    if (parameters.contains("srvtime")) {
        parameters.insert("srvtime", JsonInterpreter::unpackDate(parameters.value("srvtime").toInt()));
    }
    return parameters;
}

void DeviceReading::clearCmParameters()
{
    mCmParameters.clear();
}

void DeviceReading::setRestoreCanIds(QList<char> canIds)
{
    mRestoreCanIds = std::move(canIds);
}

char DeviceReading::takeNextRestoreCanId()
{
    return mRestoreCanIds.isEmpty() ? 0 : mRestoreCanIds.takeFirst();
}

QHash<char, DeviceReading::Findings> DeviceReading::compositionFindings() const
{
    return mCompositionFindings;
}

QMap<char, QVariantMap> DeviceReading::metaData() const
{
    QMap<char, QVariantMap> maps;
    for (auto document = mMetaData.constBegin(); document != mMetaData.constEnd(); ++document) {
        maps.insert(document.key(), DeviceProtocol::parseObject(document.value()));
    }
    return maps;
}

QMap<char, QString> DeviceReading::refusedDocuments() const
{
    return mRefusedDocuments;
}

QList<char> DeviceReading::unitsWithoutParameters() const
{
    QList<char> units = mUnitsWithoutParameters.values();
    std::sort(units.begin(), units.end());
    return units;
}

void DeviceReading::forgetUnitsWithoutParameters()
{
    mUnitsWithoutParameters.clear();
}
