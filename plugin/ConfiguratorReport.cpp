// The configuration report: its start, the cover texts stored on the units, the live data it waits for, and the
// assembly instructions shipped beside the program.
#include "plugin/Configurator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include "base/AppConstants.h"
#include "base/FileManager.h"
#include "managers/ModuleManager.h"
#include "report/MetaDataModel.h"
#include "report/PrintManager.h"

namespace {

const auto directUnique = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection);
const auto queuedUnique = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection);

// The languages the program ships; only these may become part of an instructions file name.
const QStringList instructionLanguages { QStringLiteral("DE"), QStringLiteral("EN"), QStringLiteral("FR"),
    QStringLiteral("PL"), QStringLiteral("RU"), QStringLiteral("CN") };

QString userLanguage()
{
    return QSettings(AppConstants::settingsOrganization, AppConstants::applicationName)
        .value(QStringLiteral("translator/language"))
        .toString();
}

} // namespace

void Configurator::startReport(QString chosenUrl, bool isVirtualDevice)
{
    const QString fileUrl = FileManager::withExtension(chosenUrl, QStringLiteral("pdf"));
    FileManager::rememberFolder(fileUrl);
    reportedCanId = 31;
    // Kept with this controller as its child: a report may still be finishing when the next one is asked for.
    printManager = new PrintManager(fileUrl, metaDataModel, false);
    printManager->setParent(this);
    connect(printManager, &PrintManager::newStatusMessage, this, &Configurator::newStatusMessage, directUnique);
    connect(printManager, &PrintManager::finished, this, &Configurator::onReportFinished, queuedUnique);
    if (ModuleManager* modules = ModuleManager::instance()) {
        modules->stopLiveData();
    }
    // Values of an earlier report must not stand in for a unit that does not answer this time.
    reportLiveData.clear();
    if (isVirtualDevice || !device) {
        printManager->createReport(getCurrentConfigurations(31), {});
        return;
    }
    if (endReportWithoutUnits()) {
        return;
    }
    // A refused or unanswered write of the cover texts ends the report (onDeviceOperationFailed).
    reportAwaitsCoverTexts = true;
    saveReportMetaDataToUnits(metaDataModel->customer(), metaDataModel->constructor(), metaDataModel->object(),
        metaDataModel->serviceDate(), metaDataModel->serviceRepresentative(), metaDataModel->project());
}

void Configurator::saveReportMetaDataToUnits(QString customer, QString constructor, QString object, QString serviceDate,
    QString serviceRepresentative, QString project)
{
    if (!device) {
        return;
    }
    const QByteArray data
        = MetaDataModel::unitText(project, customer, constructor, object, serviceDate, serviceRepresentative);
    const char count = getCanIdsCount();
    if (count > 1) {
        for (char canId = 1; canId <= count; ++canId) {
            device->saveReportMetaData(data, canId, count);
        }
    } else {
        device->saveReportMetaData(data, 0, 0);
    }
}

void Configurator::startVksReport()
{
    emit updateControlUnitStatus(31, MetaModule::REPORT_STARTED);
    // The same folder as the configuration file beside it: the technician's choice moves both, and leaving the
    // documentation deletes both.
    const QString path = temporaryFilePath(QStringLiteral("Report.pdf"));
    ModuleManager* modules = ModuleManager::instance();
    if (!modules || !device) {
        // Nothing to report on: the page must not wait for a report that never starts.
        onReportFinished(false, path);
        return;
    }
    if (endReportWithoutUnits()) {
        return;
    }
    reportedCanId = placeConnectedUnitAtItsAddress();
    modules->stopLiveData();
    printManager = new PrintManager(path, metaDataModel, true);
    printManager->setParent(this);
    if (reportedCanId != 31) {
        // The unit is reported within the installation it was configured in, whose other units are not plugged in.
        printManager->setInstallation(getCurrentConfigurations(31));
    }
    connect(printManager, &PrintManager::newStatusMessage, this, &Configurator::newStatusMessage, directUnique);
    connect(printManager, &PrintManager::finished, this, &Configurator::onReportFinished, directUnique);
    reportLiveData.clear();
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#GetLiveDatas"));
    reportAwaitsLiveData = true;
    device->getAllLiveData(getCurrentConfigurations(reportedCanId));
}

bool Configurator::endReportWithoutUnits()
{
    // After a read that failed (a unit refused among them) the registries hold no unit: a report of the units has
    // nothing to draw, and a walk over no unit would never bring the last unit's live data the report waits for. It
    // ends here, before anything is written to a unit.
    ModuleManager* modules = ModuleManager::instance();
    if (modules && !modules->getAllModules().isEmpty()) {
        return false;
    }
    qWarning() << "report not started: no unit was read";
    reportAwaitsCoverTexts = false;
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#NoUnitRead"));
    emit updateControlUnitStatus(31, MetaModule::REPORT_FAILED);
    return true;
}

void Configurator::onReceivedAllLiveData(QHash<char, QVariantMap> liveDatas, char canId, bool isLastOne)
{
    reportLiveData[canId] = liveDatas;
    if (isLastOne) {
        reportAwaitsLiveData = false;
    }
    if (isLastOne && printManager) {
        printManager->createReport(getCurrentConfigurations(reportedCanId), reportLiveData);
    }
}

// ---- assembly instructions -------------------------------------------------------------------------------------

QString Configurator::assemblyInstructionsFile(
    const QString& folder, const QString& prefix, const QString& language, const QString& fallbackLanguage)
{
    // The setting is outside input: anything but one of the six codes would let it name another file.
    if (instructionLanguages.contains(language)) {
        const QString path = folder + prefix + language + QStringLiteral(".pdf");
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return folder + prefix + fallbackLanguage + QStringLiteral(".pdf");
}

void Configurator::openAssemblyInstructions()
{
    const QString language = userLanguage();
    const QString prefix = QStringLiteral("MOI_KLV5200Plus_");
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#OpenAssemblyInstructions") + QStringLiteral(" ")
        + prefix + language + QStringLiteral(".pdf"));
    const QString folder
        = QCoreApplication::applicationDirPath() + QStringLiteral("/Assembly_Instructions/KLV5200plus/");
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(assemblyInstructionsFile(folder, prefix, language, QStringLiteral("EN"))));
}

void Configurator::openKnxAssemblyInstructions()
{
    const QString language = userLanguage();
    const QString prefix = QStringLiteral("MOI_ETS_PDB_TQ5_KLV5200Plus_");
    emit newStatusMessage(QCoreApplication::translate("Configurator", "#OpenAssemblyInstructions") + QStringLiteral(" ")
        + prefix + language + QStringLiteral(".pdf"));
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/Assembly_Instructions/KNX/");
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(assemblyInstructionsFile(folder, prefix, language, QStringLiteral("DE"))));
}
