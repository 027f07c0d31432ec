// The SD-card sets of the Configurator (the backup script that makes a unit copy its files onto the card, and the
// restore set that a unit takes from the card) and the restore of a saved configuration file onto the units.
#include "plugin/Configurator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "base/FileManager.h"
#include "link/TimerFileGenerator.h"
#include "link/TimerNumberCheck.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "picoc/PicoCInterpreter.h"
#include "plugin/SavedConfigurationFile.h"

namespace {

// The texts of these member files are the Configurator's.
QString text(const char* key)
{
    return QCoreApplication::translate("Configurator", key);
}

// The files of a restore set by their key in the content table, in the order they are written.
const QList<QPair<int, QString>> restoreSetFiles { { 0, QStringLiteral("syscfg.jsn") },
    { 2, QStringLiteral("meta.txt") }, { 1, QStringLiteral("main.c") }, { 3, QStringLiteral("tmr_ev.jsn") },
    { 4, QStringLiteral("pdua.jsn") } };

const QString commandFileName = QStringLiteral("cmtask.jsn");

} // namespace

QByteArray Configurator::sdCardCommandText(int mode)
{
    // The unit reads the entries in order, so the key repeats; the blanks are as the units' own sets have them.
    switch (mode) {
    case 0:
        return QByteArrayLiteral("{ \"CP_SD\" : \"main.c\", \"CP_SD\" : \"meta.txt\", \"CP_SD\" : "
                                 "\"syscfg.jsn\",\"CP_SD\" : \"tmr_ev.jsn\", \"CP_SD\" : \"pdua.jsn\" }");
    case 1:
        return QByteArrayLiteral("{ \"CP_INT\" : \"main.c\", \"CP_INT\" : \"meta.txt\", \"CP_INT\" : "
                                 "\"syscfg.jsn\",\"CP_INT\" : \"tmr_ev.jsn\",\"CP_INT\" : \"pdua.jsn\" }");
    default:
        return QByteArray();
    }
}

bool Configurator::writeSdCardFileSet(QString folderUrl, int mode, QHash<int, QByteArray> files, int canId)
{
    const QByteArray command = sdCardCommandText(mode);
    if (command.isEmpty()) {
        qCritical() << "not implemented";
        return false;
    }
    // The folder comes from a dialog as a URL; only its local path counts, whatever the platform's URL form.
    QString folder = QUrl(folderUrl).toLocalFile();
    if (folder.isEmpty()) {
        qCritical() << "no folder for the SD-card set";
        emit newStatusMessage(text("#SdCardSetNotWritten"));
        return false;
    }
    if (canId >= 1) {
        folder = QDir(folder).filePath(QString::number(canId));
    }
    if (!QDir().mkpath(folder)) {
        qCritical() << "couldn't create folder" << folder;
        emit newStatusMessage(text("#SdCardSetNotWritten") + QStringLiteral(" ") + QDir::toNativeSeparators(folder));
        return false;
    }
    const QDir dir(folder);
    bool written = true;
    const auto write = [this, &dir, &written](const QByteArray& bytes, const QString& name) {
        const QString path = dir.filePath(name);
        if (!fileManager()->writeText(bytes, QUrl::fromLocalFile(path).toString())) {
            written = false;
            emit newStatusMessage(text("#SdCardFileNotWritten") + QStringLiteral(" ") + QDir::toNativeSeparators(path));
        }
    };
    if (mode == 1) {
        for (const auto& file : restoreSetFiles) {
            write(files.value(file.first), file.second);
        }
    }
    write(command, commandFileName);
    if (!written) {
        // A card with part of a set would make the unit copy what is there: the user must know it is incomplete.
        emit newStatusMessage(text("#SdCardSetNotWritten") + QStringLiteral(" ") + QDir::toNativeSeparators(folder));
        return false;
    }
    emit newStatusMessage(QStringLiteral("->") + QUrl::fromLocalFile(dir.filePath(commandFileName)).toString());
    return true;
}

bool Configurator::writeSdCardRestoreSets(const QString& folderUrl)
{
    bool written = true;
    const char canIdsCount = getCanIdsCount();
    const QVector<QSharedPointer<Configuration>> configurations = getCurrentConfigurations(31);
    if (configurations.isEmpty()) {
        // After a failed read no unit is held: a set of nothing would be announced as written.
        qCritical() << "SD card set refused: no unit was read";
        emit newStatusMessage(text("#NoUnitRead"));
        emit messageSend(text("#NoUnitRead"));
        return false;
    }
    // A set with a program that runs the wrong rules must not reach a card, nor part of the set.
    // Nor a document the unit would refuse to read.
    QString refusal = Configuration::writeRefusal(configurations);
    if (refusal.isEmpty()) {
        refusal = TimerNumberCheck::refusal(configurations);
    }
    if (!refusal.isEmpty()) {
        qCritical().noquote() << "SD card set refused:" << refusal;
        emit newStatusMessage(refusal);
        emit messageSend(refusal);
        return false;
    }
    for (const QSharedPointer<Configuration>& configuration : configurations) {
        QHash<int, QByteArray> files;
        // The timer file numbers the vent groups' timer events and the program refers to those numbers: the timer
        // file is built first, from the same groups.
        TimerFileGenerator timers;
        timers.generateForUnit(*configuration);
        const char canId = configuration->getCanId();
        const auto modules = configuration->getModuleModels();
        files.insert(2, configuration->documentText());
        files.insert(4, ModuleManager::buildModuleParamsJson(modules));
        files.insert(0, ModuleManager::buildCmParamsJson(modules, canId, canIdsCount, canId));
        files.insert(1, PicoCInterpreter::createMainProgram(configuration));
        files.insert(3, timers.toJson());
        written = writeSdCardFileSet(folderUrl, 1, files, canId) && written;
    }
    return written;
}

// ---- restore of a saved configuration file ---------------------------------------------------------------------

void Configurator::startRestore(int canId, bool allUnits)
{
    emit updateControlUnitStatus(canId, MetaModule::SAVING);
    holdsImportedConfiguration = false;
    QList<char> canIds;
    if (allUnits) {
        operationCanId = 99;
        for (int id : SavedConfigurationFile::unitIds(loadedFileMap)) {
            canIds.append(static_cast<char>(id));
        }
    } else {
        // One unit of the file goes to the connected unit, whose own parameters are read as CAN id 0.
        operationCanId = canId;
        canIds.append(0);
    }
    // The commissioning tool restores onto the one new unit plugged in, as its factory reset does: the write restarts
    // and the read after it asks for that unit alone, not for the other units of the installation it joins.
    device->setIsVks(isVks);
    device->clearCmParameters();
    device->setRestoreCanIds(canIds);
    device->setIsLoadingForRestore(true);
    initialLoading = true;
    restoreRuns = true;
    device->getModuleParameter(device->takeNextRestoreCanId());
}

void Configurator::loadFileInstallation(const QList<int>& ids)
{
    if (ModuleManager* modules = ModuleManager::instance()) {
        modules->clear();
    }
    if (DataPointManager* dataPoints = DataPointManager::instance()) {
        dataPoints->clear();
    }
    if (EventGroupManager* groups = EventGroupManager::instance()) {
        groups->clear();
    }
    for (int id : ids) {
        loadConfigurationFromMap(SavedConfigurationFile::unitMap(loadedFileMap, id));
    }
    // The groups once every unit's modules are there: a group's members on another unit of the file stay members.
    QList<QSharedPointer<EventGroupModel>> groups;
    for (int id : ids) {
        Configuration::deserializeEventGroups(SavedConfigurationFile::unitMap(loadedFileMap, id), groups);
    }
    EventGroupManager::sortByPriority(groups);
    if (EventGroupManager* manager = EventGroupManager::instance()) {
        manager->addEventGroups(groups);
    }
}

void Configurator::startRestoreBackupAll()
{
    emit newStatusMessage(text("#StartRestoreBackup"));
    const bool singleUnit = operationCanId < 31;
    device->setIsRestoringSingleUnit(singleUnit);
    const int count = SavedConfigurationFile::canIdsCount(loadedFileMap);
    // The units the file was checked to hold when it was read; the count is the installation's last address. The
    // file's groups replace those the units held, read or not.
    const QList<int> ids = SavedConfigurationFile::unitIds(loadedFileMap);
    loadFileInstallation(ids);
    // The file's unit that goes onto the unit to restore, by the rule the module types shown for it follow.
    const int restoredUnit = singleUnit ? SavedConfigurationFile::unitFor(loadedFileMap, operationCanId) : 31;
    importedFileUnit = singleUnit ? restoredUnit : -1;
    const auto refuse = [this](const QString& reason) {
        // Nothing was written: the restore ends failed with its reason, never as saved or loaded.
        endFailedRestore();
        emit newStatusMessage(reason);
        emit messageSend(reason);
        emit updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
    };
    const QString notInFile = text("#RestoreBackupUnitNotInFile %1").arg(singleUnit ? operationCanId : 31);
    if (restoredUnit < 0) {
        refuse(notInFile);
        return;
    }
    bool ok = true;
    if (singleUnit) {
        ok = checkModuleComposition(static_cast<char>(restoredUnit), static_cast<char>(count));
    } else {
        // Every unit is checked, so the views can show the differences of all of them.
        for (int id : ids) {
            ok = checkModuleComposition(static_cast<char>(id), static_cast<char>(count)) && ok;
        }
    }
    if (!ok) {
        emit evaluateErrors();
        refuse(text("#RestoreBackupCompositionDiffers"));
        return;
    }
    unreadGroups.clear();
    const QVector<QSharedPointer<Configuration>> configurations
        = getCurrentConfigurations(static_cast<char>(restoredUnit));
    if (configurations.isEmpty()) {
        // A write of no unit would end in the restart that reports it saved.
        refuse(notInFile);
        return;
    }
    device->setIsRestoringSingleUnit(singleUnit);
    // The parameter read ended the restore mode; the upload's final restart reports the end of the restore only
    // with it set again.
    device->setIsLoadingForRestore(true);
    device->saveConfiguration(configurations, static_cast<char>(count));
}
