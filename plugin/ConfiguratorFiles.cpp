// The saved configuration files of the Configurator: saving all units to a "*.Q7" file, loading one into the
// registries, the automatic save when the unit is lost and the commissioning tool's temporary files.

#include "plugin/Configurator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <utility>

#include "base/AppConstants.h"
#include "base/FileManager.h"
#include "base/HandedOverCall.h"
#include "base/InputExcerpt.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "plugin/SavedConfigurationFile.h"

namespace {

QString status(const char* key)
{
    return QCoreApplication::translate("Configurator", key);
}

// Why a file the load would refuse was not written, in the user's words.
QString unreadableText(const SavedMapReader::Refusal& refusal)
{
    const QString place = refusal.place.isEmpty() ? QStringLiteral("/") : refusal.place;
    switch (refusal.kind) {
    case SavedMapReader::Refusal::Kind::TooLarge:
        return status("#SaveToFileTooLarge");
    case SavedMapReader::Refusal::Kind::ValueNotAccepted:
        return status("#SaveToFileValueNotStorable %1").arg(place);
    case SavedMapReader::Refusal::Kind::KeyRepeated:
        return status("#SaveToFileKeyRepeated %1 %2").arg(place, InputExcerpt::ofText(refusal.repeatedKey));
    default:
        return status("#SaveToFileNotReadable %1").arg(refusal.problem);
    }
}

// Reading and checking happen together off the GUI thread; the registries are only touched with a sound file.
struct LoadedFile
{
    QVariantMap map;
    QString problem;
    // What the user is told when the file is refused.
    QString message;
};

LoadedFile readConfigurationFile(const QString& fileUrl)
{
    LoadedFile file;
    QString repeatedKey;
    file.map = FileManager::readSavedMap(fileUrl, &repeatedKey);
    SavedConfigurationFile::Fault fault = SavedConfigurationFile::Fault::None;
    file.problem = SavedConfigurationFile::check(file.map, &fault);
    if (!file.problem.isEmpty()) {
        qCritical().noquote() << "configuration file refused:" << file.problem;
        file.message = status("#ConfigurationFileUnreadable");
        // Of a key the file names twice the program would have read one copy and dropped the other unseen.
        if (!repeatedKey.isEmpty()) {
            file.message
                += QLatin1Char(' ') + status("#ConfigurationFileKeyRepeated %1").arg(InputExcerpt::ofText(repeatedKey));
        }
        // The user is told which unit and which entry, so a module or group this program version does not know, or
        // an entry of another unit, can be found in the file.
        if (fault == SavedConfigurationFile::Fault::Unit) {
            file.message += QLatin1Char(' ') + file.problem;
        }
        file.map.clear();
    }
    return file;
}

// Replaces target with source; false when the source is missing or could not be put in place.
bool replaceWith(const QString& source, const QString& target)
{
    if (target.isEmpty() || !QFile::exists(source)) {
        return false;
    }
    if (QFile::exists(target) && !QFile::remove(target)) {
        qCritical() << "couldn't replace file" << target;
        return false;
    }
    if (!QFile::rename(source, target)) {
        qCritical() << "couldn't move file to" << target;
        return false;
    }
    return true;
}

} // namespace

FileManager* Configurator::fileManager()
{
    // Leaving the plug-in drops the instance; files are still written and read after that.
    if (!FileManager::instance()) {
        new FileManager(this);
    }
    return FileManager::instance();
}

QString Configurator::temporaryFilePath(const QString& fileName)
{
    const QString folder = FileManager::temporaryFilesFolder();
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + fileName;
}

QString Configurator::automaticSaveUrl()
{
    return QUrl::fromLocalFile(temporaryFilePath(QStringLiteral("Report.Q7"))).toString();
}

void Configurator::readUnitFoundWhileEditsWereUnsaved()
{
    if (!readWaitsForUserSave) {
        return;
    }
    // A file now holds the edits: a unit found meanwhile is read as any unit found again.
    readWaitsForUserSave = false;
    if (!std::exchange(foundUnitWaitsForRead, false) || !device || deviceRemovedHandled) {
        return;
    }
    resetManagerInstances();
    reloadFoundInstallation();
}

bool Configurator::saveConfigurationToFile(QString fileUrl, bool reloadFirst, bool reportStatus)
{
    savingRefusal.clear();
    emit newStatusMessage(status("#StartSavingConfigurationToFile"));
    if (reloadFirst) {
        if (!device) {
            // Nothing to reload from: the file cannot hold what the units store.
            refuseSavingToFile(status("#SaveToFileNoDevice"), reportStatus);
            return false;
        }
        // The registries must not be emptied under the chain that runs.
        if (refusedWhileBusy(TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE)) {
            return false;
        }
        if (reportStatus) {
            emit updateControlUnitStatus(31, MetaModule::LOADING);
        }
        pendingFilePath = fileUrl;
        // The read adds every unit's modules and groups to the registries: they must be empty first, or the file
        // and the views would hold each module once more for every backup.
        resetManagerInstances();
        device->setIsLoadingForBackup(true);
        device->loadConfiguration();
        return false;
    }
    if (reportStatus) {
        emit updateControlUnitStatus(31, MetaModule::SAVING);
    }
    const QSettings settings(AppConstants::settingsOrganization, AppConstants::applicationName);
    const EventGroupManager* groups = EventGroupManager::instance();
    const QVariantMap map
        = SavedConfigurationFile::build(settings.value(AppConstants::userNameKey).toString(), getCanIdsCount(),
            getCurrentConfigurations(31), groups ? groups->getEventGroups() : QList<QSharedPointer<EventGroupModel>>());
    // What the program writes, it loads back: a map the load would refuse (one without any unit) is not written.
    SavedConfigurationFile::Fault fault = SavedConfigurationFile::Fault::None;
    int faultUnit = -1;
    const QString problem = SavedConfigurationFile::check(map, &fault, &faultUnit);
    if (!problem.isEmpty()) {
        qCritical().noquote() << "configuration not saved:" << problem;
        refuseSavingToFile(saveRefusalText(static_cast<int>(fault), faultUnit), reportStatus);
        return false;
    }
    SavedMapReader::Refusal unreadable;
    if (!fileManager()->writeMap(map, fileUrl, &unreadable)) {
        // A file the load would refuse is not written: the user learns why the load would refuse it.
        refuseSavingToFile(unreadable.kind == SavedMapReader::Refusal::Kind::None
                ? status("#SaveToFileNotWritten") + QLatin1Char(' ') + QUrl(fileUrl).toLocalFile()
                : unreadableText(unreadable),
            reportStatus);
        return false;
    }
    if (reportStatus) {
        emit updateControlUnitStatus(31, MetaModule::SAVING_TO_FILE_SUCCESS);
        emit newStatusMessage(status("#EndSavingConfigurationToFile"));
    }
    return true;
}

QString Configurator::saveRefusalText(int fault, int faultUnit)
{
    switch (static_cast<SavedConfigurationFile::Fault>(fault)) {
    case SavedConfigurationFile::Fault::NoUnit:
        return status("#SaveToFileNoUnit");
    case SavedConfigurationFile::Fault::Unit:
        return status("#SaveToFileUnit") + QLatin1Char(' ') + QString::number(faultUnit);
    default:
        // The map is built from the registries: what else is wrong with it is the units' numbering or their count.
        return status("#SaveToFileNumbering");
    }
}

void Configurator::refuseSavingToFile(const QString& reason, bool reportStatus)
{
    // The user learns why; the save is not announced as finished, it did not finish.
    savingRefusal = reason;
    emit newStatusMessage(reason);
    if (reportStatus) {
        emit messageSend(reason);
        emit updateControlUnitStatus(31, MetaModule::SAVING_TO_FILE_FAIL);
    }
}

void Configurator::loadConfigurationFromFile(QString fileUrl, bool showUnits)
{
    emit newStatusMessage(status("#StartLoadConfigurationsFromFile"));
    // The watcher belongs to this object: a result that arrives after the plug-in is gone reaches no one.
    auto* watcher = new QFutureWatcher<LoadedFile>(this);
    connect(watcher, &QFutureWatcher<LoadedFile>::finished, this, [this, watcher, showUnits]() {
        const LoadedFile file = watcher->result();
        watcher->deleteLater();
        if (!file.problem.isEmpty()) {
            // The views still show the kept configuration: LOADING, which empties them, is reported only for a
            // sound file, and the user is told once why nothing was loaded.
            emit newStatusMessage(file.message);
            emit messageSend(file.message);
            emit updateControlUnitStatus(31, MetaModule::LOADED);
            return;
        }
        emit updateControlUnitStatus(31, MetaModule::LOADING);
        applyConfigurationFile(file.map, showUnits);
    });
    watcher->setFuture(ThreadHandOff::run([fileUrl]() { return readConfigurationFile(fileUrl); }));
}

void Configurator::applyConfigurationFile(const QVariantMap& map, bool showUnits)
{
    // The file is sound: only now does it replace the model, groups and all, and the modules a read took from a
    // unit's document alone: the file's are what the user chose to write.
    unreadGroups.clear();
    if (device) {
        device->forgetUnitsWithoutParameters();
    }
    if (EventGroupManager* groups = EventGroupManager::instance()) {
        groups->clear();
    }
    if (DataPointManager* dataPoints = DataPointManager::instance()) {
        dataPoints->clear();
    }
    if (ModuleManager* modules = ModuleManager::instance()) {
        modules->clear();
    }
    const int count = SavedConfigurationFile::canIdsCount(map);
    const QList<int> ids = SavedConfigurationFile::unitIds(map);
    for (int id : ids) {
        emit newStatusMessage(status("#DeserializingMetaData"));
        Configuration configuration;
        configuration.loadFromMap(SavedConfigurationFile::unitMap(map, id));
    }
    QList<QSharedPointer<EventGroupModel>> groups;
    for (int id : ids) {
        Configuration::deserializeEventGroups(SavedConfigurationFile::unitMap(map, id), groups);
    }
    if (EventGroupManager* manager = EventGroupManager::instance()) {
        EventGroupManager::sortByPriority(groups);
        manager->addEventGroups(groups);
    }
    if (showUnits) {
        emit controlUnitMaxReached(maxControlUnits <= count);
        ModuleManager* modules = ModuleManager::instance();
        const QHash<char, QVariantList> types
            = modules ? modules->getModuleTypesPerCanId() : QHash<char, QVariantList>();
        // In an installation of several, every address from the first to the count gets its box, a unit the file
        // does not hold as missing, as pushControlUnits fills them.
        QList<int> shown = ids;
        for (int id = 1; count >= 2 && id <= count; ++id) {
            if (!shown.contains(id)) {
                shown.append(id);
            }
        }
        std::sort(shown.begin(), shown.end());
        for (int id : qAsConst(shown)) {
            emit initializeControlUnit(id, count, types.value(static_cast<char>(id)), true);
        }
        pushControlUnits(true);
    }
    // Announced as a read would be, but the device's refusals of its last read are no part of this file.
    handleConfigurationLoaded(QVariant(0), false);
}

char Configurator::loadConfigurationFromMap(QVariantMap unitMap)
{
    emit newStatusMessage(status("#StartLoadConfigurationsFromFile"));
    Configuration configuration;
    configuration.loadFromMap(unitMap);
    return configuration.getCanId();
}

void Configurator::readFileForRestore(QString fileUrl)
{
    const LoadedFile file = readConfigurationFile(fileUrl);
    if (!file.problem.isEmpty()) {
        // The views wait for the restore buttons: the reason ends that wait where the user looks.
        emit newStatusMessage(file.message);
        emit messageSend(file.message);
        return;
    }
    loadedFileMap = file.map;
    QVariantList canIds;
    for (int id : SavedConfigurationFile::unitIds(loadedFileMap)) {
        canIds.append(id);
    }
    emit injectRestoreButtons(SavedConfigurationFile::canIdsCount(loadedFileMap), canIds);
}

QList<int> Configurator::getModuleTypesFromFile(char canId)
{
    // The unit the restore of canId would write (a file of one unit stands for any unit); none: no types.
    const int fileUnit = SavedConfigurationFile::unitFor(loadedFileMap, canId);
    if (fileUnit < 0) {
        return {};
    }
    const QVariantMap unit = SavedConfigurationFile::unitMap(loadedFileMap, fileUnit);
    QList<int> types;
    for (const QVariant& module : unit.value(QStringLiteral("moduleModels")).toList()) {
        types.append(module.toMap().value(QStringLiteral("type")).toInt());
    }
    return types;
}

void Configurator::sendModulesFromFile(char canId)
{
    if (SavedConfigurationFile::unitFor(loadedFileMap, canId) < 0) {
        // No types to compare: an empty list would read as a unit whose modules differ from the file's.
        const QString why = status("#RestoreBackupUnitNotInFile %1").arg(int(canId));
        emit newStatusMessage(why);
        emit messageSend(why);
        return;
    }
    emit receiveModulesFromFile(toVariantList(getModuleTypesFromFile(canId)));
}

void Configurator::saveOrMoveConfigurationFile(const QString& chosenUrl, bool reloadFirst, bool confirmed)
{
    const QString fileUrl = FileManager::withExtension(chosenUrl, QStringLiteral("Q7"));
    // A save that reads the units first asks once that read has ended, about what it found; the automatic save kept
    // when the unit was lost holds what the views held, so it asks as a save of the views does.
    if ((!reloadFirst || savingForDeviceRemoved)
        && !mayLeaveOutUnreadGroups("#SaveFileWithoutUnreadGroupsQuestion %1",
            TvEvents::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, QVariantList { fileUrl, false }, confirmed)) {
        return;
    }
    if (!savingForDeviceRemoved) {
        if (saveConfigurationToFile(fileUrl, reloadFirst, true)) {
            announceSavedWithoutUnreadGroups();
            readUnitFoundWhileEditsWereUnsaved();
        }
        return;
    }
    savingForDeviceRemoved = false;
    // The user confirmed the target in the file dialog: an existing file there is replaced.
    const bool ok = replaceWith(temporaryFilePath(QStringLiteral("Report.Q7")), QUrl(fileUrl).toLocalFile());
    if (ok) {
        // The automatic save was taken as the views held it, also without the groups that were not read.
        announceSavedWithoutUnreadGroups();
        emit updateControlUnitStatus(31, MetaModule::SAVING_TO_FILE_SUCCESS);
    } else {
        refuseSavingToFile(status("#SaveToFileNotWritten") + QLatin1Char(' ') + QUrl(fileUrl).toLocalFile(), true);
    }
    emit closeDialog();
}

void Configurator::saveCommissioningFile(bool confirmed)
{
    // The technician takes this file away with the report as the unit's configuration: it asks like any other file.
    if (!mayLeaveOutUnreadGroups("#SaveFileWithoutUnreadGroupsQuestion %1",
            TvEvents::USER_PRESSED_VKS_SAVE_KONFIG_TO_FILE, QVariantList {}, confirmed)) {
        return;
    }
    placeConnectedUnitAtItsAddress();
    if (saveConfigurationToFile(automaticSaveUrl(), false, true)) {
        announceSavedWithoutUnreadGroups();
    }
}

void Configurator::moveTemporaryFiles(const QString& fileUrl)
{
    const QString path = QUrl(fileUrl).toLocalFile();
    if (path.isEmpty()) {
        qCritical() << "no file to move the temporary files to";
        return;
    }
    // The technician chose this folder; the temporary one the files were written to was no choice.
    FileManager::rememberFolder(fileUrl);
    // The chosen name without its extension, whatever its length; both files take it.
    const QString suffix = QFileInfo(path).suffix();
    const QString base = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    for (const QString& extension : { QStringLiteral("pdf"), QStringLiteral("Q7") }) {
        const QString target = base + QLatin1Char('.') + extension;
        // The technician takes the results once: a file that does not arrive is said, not lost without a word.
        if (!replaceWith(temporaryFilePath(QStringLiteral("Report.") + extension), target)) {
            const QString text = status("#FileNotMoved") + QLatin1Char(' ') + target;
            emit newStatusMessage(text);
            emit messageSend(text);
        }
    }
}

void Configurator::deleteTemporaryFiles(bool withReport)
{
    if (withReport) {
        QFile::remove(temporaryFilePath(QStringLiteral("Report.pdf")));
    }
    QFile::remove(temporaryFilePath(QStringLiteral("Report.Q7")));
}
