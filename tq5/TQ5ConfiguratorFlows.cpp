#include "tq5/TQ5Configurator.h"

#include "base/AppConstants.h"
#include "base/HandedOverCall.h"
#include "base/Sleeper.h"
#include "base/ThreadHandOff.h"
#include "report/MetaDataModel.h"
#include "tq5/TQ5ControlViewModel.h"
#include "tq5/TQ5CoreViewModel.h"
#include "tq5/TQ5Device.h"
#include "tq5/TQ5DeviceManager.h"
#include "tq5/TQ5FirmwareManager.h"
#include "tq5/TQ5Model.h"
#include "tq5/TQ5Report.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

// The words of the device that the configuration owns: what a read-back must show as written.
bool ownedWord(int address)
{
    return address <= 20 || (address >= 32 && address <= 68);
}

bool sameOwnedWords(const std::array<quint16, TQ5Device::configurationWords>& written,
    const std::array<quint16, TQ5Device::configurationWords>& readBack)
{
    for (int address = 0; address < TQ5Device::configurationWords; ++address) {
        if (ownedWord(address) && written[static_cast<size_t>(address)] != readBack[static_cast<size_t>(address)]) {
            return false;
        }
    }
    return true;
}

// The local file of a URL ("file:///..."), or the text itself when it is already a local path.
QString localPathOf(const QString& url)
{
    const QUrl parsed(url);
    if (parsed.isLocalFile()) {
        return parsed.toLocalFile();
    }
    return parsed.scheme().isEmpty() && QDir::isAbsolutePath(url) ? url : QString();
}

} // namespace

TQ5Device* TQ5Configurator::restartAndWait(bool clearChecksum)
{
    TQ5Device* before = getDevice();
    if (!before || !deviceManager->restart(clearChecksum)) {
        return nullptr;
    }
    // The TQ5 leaves the bus and comes back as a new device object; reading before that would read a closed
    // connection.
    QElapsedTimer waited;
    waited.start();
    while (!mQuitting && waited.elapsed() < returnLimitMs) {
        TQ5Device* now = getDevice();
        if (now && now != before) {
            return now;
        }
        Sleeper::sleep(returnPollMs);
    }
    return nullptr;
}

bool TQ5Configurator::transmit(bool withRestart, const TQ5Configuration& configuration)
{
    TQ5Device* device = getDevice();
    if (!device || mVirtual) {
        return false;
    }
    auto fail = [this](const QString& message) {
        post(message);
        emit showSplash(false);
        return false;
    };
    if (!device->ping() || !device->writeConfiguration(configuration)) {
        return fail(QCoreApplication::translate("TQ5Configurator", "#ConfigurationNotTransmitted"));
    }
    const auto written = device->words();
    if (withRestart) {
        device = restartAndWait(false);
        if (!device) {
            return fail(QCoreApplication::translate("TQ5Configurator", "#ConfigurationNotTransmitted"));
        }
    }
    if (!deviceManager->reload(false) || !sameOwnedWords(written, device->words())) {
        return fail(QCoreApplication::translate("TQ5Configurator", "#ConfigurationNotConfirmed"));
    }
    return true;
}

void TQ5Configurator::restart(bool clearChecksum)
{
    post(QCoreApplication::translate("TQ5Configurator", "#Restarting"));
    if (!getDevice()) {
        return;
    }
    if (!restartAndWait(clearChecksum)) {
        // The device manager has said why when the restart itself failed.
        post(QCoreApplication::translate("TQ5Configurator", "#RestartNotConfirmed"));
        return;
    }
    if (deviceManager->reload(false)) {
        post(QCoreApplication::translate("TQ5Configurator", "#Reset"));
    }
    post(QCoreApplication::translate("TQ5Configurator", "#Restarted"));
}

void TQ5Configurator::factoryReset()
{
    if (!getDevice() || mVirtual) {
        return;
    }
    model->setDefaults();
    runOnPoolWith(*model->configuration(), [this](const TQ5Configuration& defaults) {
        if (transmit(true, defaults)) {
            post(QCoreApplication::translate("TQ5Configurator", "#ConfigurationTransmitted"));
        }
    });
}

void TQ5Configurator::reload()
{
    if (!deviceManager || mVirtual) {
        return;
    }
    if (!deviceManager->reload(false)) {
        // The view waits for the configuration behind the splash screen: it must not wait for ever.
        post(QCoreApplication::translate("TQ5Configurator", "#ConfigurationNotReadFromDevice"));
        emit showSplash(false);
    }
}

void TQ5Configurator::refreshStatus()
{
    if (TQ5Device* device = getDevice()) {
        device->readStatus();
    }
}

void TQ5Configurator::updateFirmware()
{
    if (TQ5FirmwareManager::instance()->info(TQ5FirmwareManager::File).isNull()) {
        post(QCoreApplication::translate("TQ5Configurator", "#FirmwareMissing"));
        return;
    }
    emit firmwareUpdate();
    post(TQ5FirmwareManager::instance()->infoText());
    const bool updated = deviceManager && !mVirtual && deviceManager->updateFirmware();
    if (!updated) {
        // The view only hides its splash screen: the status line is where the user learns the update failed.
        post(QCoreApplication::translate("TQ5Configurator", "#FirmwareNotUpdated"));
    }
    emit firmwareUpdated(updated);
}

void TQ5Configurator::saveToFile(const QString& url, bool isBackup, const TQ5Configuration& shown)
{
    TQ5Model file;
    *file.configuration() = shown;
    // A backup holds what the device holds. The start options have read nothing from it: a file of the
    // starting values would pass for its settings and, restored, overwrite them. So the device is read first,
    // quietly (no main view waits for it), and without that read there is no backup.
    if (isBackup && !mVirtual) {
        TQ5Device* device = deviceManager ? deviceManager->currentDevice() : nullptr;
        if (!device || !deviceManager->reload(true)) {
            post(QCoreApplication::translate("TQ5Configurator", "#BackupNotCreated"));
            return;
        }
        // The words just read, over the configuration shown: the views get them only later, in their thread.
        const auto words = device->words();
        file.unpack(words.data());
    }
    if (file.saveToFile(url)) {
        post(QCoreApplication::translate("TQ5Configurator", "#ConfigurationStored"));
    } else {
        post(QCoreApplication::translate("TQ5Configurator", "#ConfigurationNotStored"));
    }
}

void TQ5Configurator::loadFromFile(const QString& url, bool transmitToDevice)
{
    // The file is read aside: the views draw the model's records, bit arrays included, in the GUI thread, so a
    // configuration replaces them only there.
    auto backup = QSharedPointer<TQ5Model>::create();
    if (!backup->loadFromFile(url)) {
        post(QCoreApplication::translate("TQ5Configurator", "#ConfigurationNotLoaded"));
        return;
    }
    if (transmitToDevice && getDevice() && !mVirtual) {
        // A backup goes to the device only after the user has seen what it holds and agreed.
        const QStringList contents = describeBackup(backup.data());
        {
            std::lock_guard lock(mBackupMutex);
            mBackup = backup;
        }
        emit backupReady(QFileInfo(QUrl(url).toLocalFile()).fileName(), contents);
        return;
    }
    auto loaded = QSharedPointer<TQ5Configuration>::create(*backup->configuration());
    ThreadHandOff::post(this, [this, loaded]() {
        showConfiguration(*loaded);
        post(QCoreApplication::translate("TQ5Configurator", "#ConfigurationLoaded"));
    });
}

void TQ5Configurator::showConfiguration(const TQ5Configuration& configuration)
{
    // The configuration comes from a file or a backup read on the pool, whose copies may be let go there: the views
    // get one that shares nothing with them.
    *model->configuration() = configuration.unshared();
    emit model->configurationLoaded();
}

void TQ5Configurator::sendBackup(const TQ5Configuration& backup)
{
    if (!transmit(false, backup)) {
        return;
    }
    post(QCoreApplication::translate("TQ5Configurator", "#ConfigurationTransmitted"));
    post(QCoreApplication::translate("TQ5Configurator", "#ConfigurationLoaded"));
}

QStringList TQ5Configurator::describeBackup(TQ5Model* backup) const
{
    TQ5CoreViewModel core(backup->configuration());
    TQ5ControlViewModel lines(backup->configuration()->controls.data());
    const bool intelligent = core.intelligentMode();
    auto onOff = [](bool on) {
        return on ? QCoreApplication::translate("TQ5Configurator", "#On")
                  : QCoreApplication::translate("TQ5Configurator", "#Off");
    };
    QStringList out;
    out << QCoreApplication::translate("TQ5Configurator", "#OperatingMode") + QStringLiteral(": ")
            + (intelligent ? QCoreApplication::translate("TQ5Configurator", "#IntelligentMode")
                           : QCoreApplication::translate("TQ5Configurator", "#StandardMode"));
    out << QStringLiteral("LON: %1, KNX: %2").arg(onOff(core.lonMode()), onOff(core.knxMode()));
    for (int row = 0; row < lines.rowCount(); ++row) {
        const QModelIndex index = lines.index(row);
        QStringList parts;
        if (!intelligent) {
            parts << QCoreApplication::translate("TQ5Configurator", "#DrivelineStopTime")
                    + QStringLiteral(" %1 s").arg(
                        lines.data(index, TQ5ControlViewModel::DrivelineStopTimeRole).toInt());
        }
        parts << QCoreApplication::translate("TQ5Configurator", "#AutoCloseTime")
                + QStringLiteral(" %1 min").arg(lines.data(index, TQ5ControlViewModel::AutoCloseTimeRole).toInt());
        if (!intelligent) {
            parts << QCoreApplication::translate("TQ5Configurator", "#DrivelineOffTime")
                    + QStringLiteral(" %1 s").arg(lines.data(index, TQ5ControlViewModel::DrivelineOffTimeRole).toInt());
        }
        parts << QCoreApplication::translate("TQ5Configurator", "#VentilationDisabled") + QStringLiteral(" ")
                + onOff(lines.data(index, TQ5ControlViewModel::VentilationDisabledRole).toBool());
        parts << QCoreApplication::translate("TQ5Configurator", "#StartStop") + QStringLiteral(" ")
                + onOff(lines.data(index, TQ5ControlViewModel::StartStopRole).toBool());
        out << QCoreApplication::translate("TQ5Configurator", "#ControlItem")
                + QStringLiteral(" %1: ").arg(lines.data(index, TQ5ControlViewModel::IdentifierRole).toInt())
                + parts.join(QStringLiteral(", "));
    }
    return out;
}

void TQ5Configurator::createReport(const QString& url)
{
    post(QCoreApplication::translate("TQ5Configurator", "#StartCreatingPDF"));
    const QString path = localPathOf(url);
    if (path.isEmpty()) {
        onReportFinished(false);
        return;
    }
    QSettings settings(AppConstants::settingsOrganization, AppConstants::applicationName);
    settings.setValue(QStringLiteral("editor/lastFilePath"), path);
    // The report is drawn on the pool while the views may go on editing: it draws a copy of what they show, taken
    // here, and takes the copy with it when it goes.
    auto* shown = new TQ5Model;
    *shown->info() = *model->info();
    *shown->status() = *model->status();
    *shown->configuration() = *model->configuration();
    auto* coverSheet = new MetaDataModel(nullptr);
    coverSheet->readUnitText(
        MetaDataModel::unitText(metaDataModel->project(), metaDataModel->customer(), metaDataModel->constructor(),
            metaDataModel->object(), metaDataModel->serviceDate(), metaDataModel->serviceRepresentative()));
    auto* report = new TQ5Report(coverSheet, shown, coreViewModel->intelligentMode());
    shown->setParent(report);
    coverSheet->setParent(report);
    connect(report, &TQ5Report::newStatusMessage, this, &TQ5Configurator::newStatusMessage, Qt::QueuedConnection);
    connect(
        report, &TQ5Report::finished, this, [this](bool result, QString) { onReportFinished(result); },
        Qt::QueuedConnection);
    // The report goes once its run has sent its last signal, not on its outcome: it still speaks after that.
    runOnPool([report, path]() {
        report->create(path);
        ThreadHandOff::handOver();
        report->deleteLater();
    });
}

void TQ5Configurator::openAssemblyInstructions(bool knx)
{
    const QString folder = QCoreApplication::applicationDirPath()
        + (knx ? QStringLiteral("/Assembly_Instructions/KNX/") : QStringLiteral("/Assembly_Instructions/TQ5/"));
    const QString language = languageCode();
    const QString name = knx ? QStringLiteral("MOI_ETS_PDB_TQ5_KLV5200Plus_") + language + QStringLiteral(".pdf")
                             : QStringLiteral("MOI_TQ5_") + language + QStringLiteral(".pdf");
    post(QCoreApplication::translate("TQ5Configurator", "#OpenAssemblyInstructions") + QLatin1Char(' ') + name);
    const QString fallback
        = knx ? QStringLiteral("MOI_ETS_PDB_TQ5_KLV5200Plus_DE.pdf") : QStringLiteral("MOI_TQ5_EN.pdf");
    const QString file = QFileInfo::exists(folder + name) ? folder + name : folder + fallback;
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
