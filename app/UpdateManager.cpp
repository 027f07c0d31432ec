/*
 * Runs the self-update in three steps: a check fetches the manifest, download() fetches the files
 * it names, and install() starts the unpacker on them. The manifest kept from the last check links
 * the steps, so download() and install() refuse to work without one. Each HTTP job sits in a slot
 * of its own, and putting a new job there stops the old one. Downloaded files are compared with
 * the manifest's SHA-256 digests when the set is complete and once more before installing. Results
 * go out as signals, with one error signal for the failures it reports.
 */
#include "app/UpdateManager.h"

#include "app/DetachedProcessLauncher.h"
#include "app/TevarinHttpRequestHandler.h"
#include "base/AppConstants.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtDebug>

namespace {

// This name and the next must match entries of fileSlots, because install() looks for the
// downloaded files under them.
const QString unpackerName = QStringLiteral("TvZipper.exe");
const QString programArchiveName = QStringLiteral("pelto.dat");

// Which manifest key stands for which file. The names are fixed here so that no server can choose where a
// download lands or what it replaces. The first five are what the unpacker needs to run; the two further
// libraries are fetched when the manifest lists them.
struct FileSlot
{
    // Chooses the manifest object in which the key is looked up; needed because "download-url"
    // occurs in both.
    bool inUnpackerSection;
    const char* key;
    const char* fileName;
    // A required entry that is missing refuses the whole manifest; an optional one is skipped.
    bool required;
};

const FileSlot fileSlots[] = {
    { false, "download-url", "pelto.dat", true },
    { true, "download-url", "TvZipper.exe", true },
    { true, "download-dll", "Qt5Core.dll", true },
    { true, "extension-dll", "msvcp140.dll", true },
    { true, "extension2-dll", "vcruntime140.dll", true },
    { true, "extension3-dll", "extension3.dll", false },
    { true, "extension4-dll", "extension4.dll", false },
};

// Gives the 32 raw bytes of the SHA-256, or an empty array when the file cannot be opened or read.
// The file is hashed from the device, not loaded whole into memory.
QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        return QByteArray();
    }
    return hash.result();
}

} // namespace

UpdateManager::UpdateManager(QObject* parent)
    : QObject(parent)
    , mLauncher(QSharedPointer<DetachedProcessLauncher>::create())
{
    // Queued connections and QML need the enum under the name the signal is declared with.
    qRegisterMetaType<UpdateManager::UpdateErrors>("UpdateErrors");
}

UpdateManager::~UpdateManager() = default;

UpdateManager* UpdateManager::instance()
{
    return ProcessSingleton<UpdateManager>::instance();
}

void UpdateManager::setInstance(UpdateManager* manager)
{
    ProcessSingleton<UpdateManager>::setInstance(manager);
}

// Compares part by part as numbers, so "1.10" is newer than "1.9". When all shared parts are equal
// the longer version wins: "1.2.0" is newer than "1.2". Equal versions give false.
bool UpdateManager::isNewer(const QString& a, const QString& b)
{
    const QStringList partsA = a.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList partsB = b.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const int shared = qMin(partsA.size(), partsB.size());
    for (int i = 0; i < shared; ++i) {
        // toInt() gives 0 for a part that is no number.
        const int partA = partsA.at(i).toInt();
        const int partB = partsB.at(i).toInt();
        if (partA != partB) {
            return partA > partB;
        }
    }
    return partsA.size() > partsB.size();
}

// download() deletes this folder with all its contents, so nothing else may be kept in it. The
// result is empty when the system names no data location.
QString UpdateManager::updateFolder()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataFolder.isEmpty()) {
        return QString();
    }
    return QDir(dataFolder).filePath(AppConstants::applicationName);
}

void UpdateManager::setLauncher(const QSharedPointer<IProcessLauncher>& launcher)
{
    mLauncher = launcher;
}

void UpdateManager::setManifestTimeout(int milliseconds)
{
    // Read when a handler is created, so it applies from the next check on and not to a running
    // one.
    mManifestTimeoutMs = milliseconds;
}

void UpdateManager::setDownloadInactivityTimeout(int milliseconds)
{
    mDownloadInactivityMs = milliseconds;
}

QUrl UpdateManager::baseUrl() const
{
    return QUrl(AppConstants::updateBaseUrl);
}

// With a null handler this only stops the old job. The slot is a reference to the manager's own
// member, so the handlers that compare sender() with that member recognise the new job from then
// on.
void UpdateManager::replaceHandler(QPointer<TevarinHttpRequestHandler>& slot, TevarinHttpRequestHandler* handler)
{
    // A job that is replaced is stopped at once, so nothing of it can land in the folder of a new job; the object
    // itself goes later because we may be inside one of its signals.
    if (slot) {
        disconnect(slot, nullptr, this, nullptr);
        slot->cancel();
        slot->deleteLater();
    }
    if (handler != nullptr) {
        // Makes the manager the owner, so a job still running is destroyed with it.
        handler->setParent(this);
    }
    slot = handler;
}

void UpdateManager::checkForUpdates()
{
    startCheck(false);
}

void UpdateManager::checkForUpdatesOnRequest()
{
    startCheck(true);
}

void UpdateManager::startCheck(bool reportNoConnection)
{
    // Without a server the check ends with a log line and no signal, also when it was requested.
    if (AppConstants::updateBaseUrl.isEmpty()) {
        qInfo() << "No update server configured; update check skipped.";
        return;
    }
    // The file name is appended as it is, so the base URL has to end with a slash.
    const QUrl url(QStringLiteral("%1peltoUpdates.json").arg(AppConstants::updateBaseUrl));
    auto* handler = new TevarinHttpRequestHandler(url, mManifestTimeoutMs);
    replaceHandler(mManifestHandler, handler);
    mReportNoConnection = reportNoConnection;
    connect(handler, &TevarinHttpRequestHandler::httpRequestFileReceived, this, &UpdateManager::jSONFileReceived,
        Qt::UniqueConnection);
    connect(handler, &TevarinHttpRequestHandler::httpRequestFailed, this, &UpdateManager::onManifestRequestFailed,
        Qt::UniqueConnection);
    handler->getJSON();
}

void UpdateManager::onManifestRequestFailed()
{
    // Drops failures of a job that is no longer the current one, and those of a check started by
    // checkForUpdates(), which is meant to stay quiet.
    if (sender() != mManifestHandler || !mReportNoConnection) {
        return;
    }
    emit errorWhileUpdate(NO_CONNECTION);
}

void UpdateManager::jSONFileReceived(QJsonDocument documents)
{
    // Stored before the test, so a corrupt answer also replaces an earlier good manifest and
    // download() then refuses.
    mManifest = documents;
    if (mManifest.isNull()) {
        emit errorWhileUpdate(JSON_CORRUPT);
        return;
    }
    const QJsonObject platform
        = mManifest.object().value(AppConstants::applicationName).toObject().value(mPlatformKey).toObject();
    // The same key that Translator writes; "DE" selects the German change log and any other value
    // the English one.
    const QSettings settings(AppConstants::settingsOrganization, AppConstants::applicationName);
    const QString language = settings.value(QStringLiteral("translator/language")).toString();
    const QString changeLogKey
        = (!language.isEmpty() && language == QLatin1String("DE")) ? QStringLiteral("de") : QStringLiteral("eng");
    const QString changeLog = platform.value(QStringLiteral("changelog")).toObject().value(changeLogKey).toString();
    const QString latestVersion = platform.value(QStringLiteral("latest-version")).toString();

    // A manifest without an entry for this platform gives an empty version, which counts as 0 and
    // leads to versionUptoDate().
    if (isNewer(latestVersion, AppConstants::applicationVersion)) {
        emit newVersionAvailable(latestVersion, changeLog);
    } else {
        emit versionUptoDate();
    }
}

// Turns the manifest into a list of files to fetch, and stops at the first bad entry with the
// reason in error. The list may then be partly filled, so callers must use it only when the result
// is true.
bool UpdateManager::updateFiles(const QJsonDocument& manifest, QVector<UpdateFile>* files, QString* error) const
{
    static const QRegularExpression sha256Hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    const QJsonObject application = manifest.object().value(AppConstants::applicationName).toObject();
    const QJsonObject platform = application.value(mPlatformKey).toObject();
    const QJsonObject unpacker
        = application.value(QStringLiteral("TvZipper")).toObject().value(mPlatformKey).toObject();
    const QUrl base = baseUrl();

    files->clear();
    for (const FileSlot& slot : fileSlots) {
        const QJsonObject& section = slot.inUnpackerSection ? unpacker : platform;
        const QString key = QLatin1String(slot.key);
        const QString value = section.value(key).toString();
        if (value.isEmpty()) {
            if (slot.required) {
                *error = QStringLiteral("the manifest lists no \"%1\" for %2").arg(key, QLatin1String(slot.fileName));
                return false;
            }
            continue;
        }
        const QUrl reference(value, QUrl::StrictMode);
        // A relative value such as "v2/pelto.dat" is resolved against the base URL. An absolute
        // one replaces it, so scheme, host and port are compared with the base below.
        const QUrl url = base.resolved(reference);
        if (!base.isValid() || !reference.isValid() || url.scheme() != base.scheme() || url.host() != base.host()
            || url.port() != base.port()) {
            *error = QStringLiteral("the URL of \"%1\" leaves the update server: %2").arg(key, value);
            return false;
        }
        const QString digest = section.value(key + QStringLiteral("-sha256")).toString();
        // Tested before decoding because fromHex() skips invalid characters silently. The 64
        // digits give the 32 bytes that fileDigest() returns. An optional file that is listed
        // needs its digest too.
        if (!sha256Hex.match(digest).hasMatch()) {
            *error = QStringLiteral("the manifest gives no usable SHA-256 for \"%1\"").arg(key);
            return false;
        }
        files->append(UpdateFile { key, QLatin1String(slot.fileName), url, QByteArray::fromHex(digest.toLatin1()) });
    }
    return true;
}

// Reads the files from disk at each call, so install() also notices a file that was changed or
// removed after the download.
bool UpdateManager::verifyFiles(const QVector<UpdateFile>& files, QString* error) const
{
    const QDir folder(updateFolder());
    for (const UpdateFile& file : files) {
        const QString path = folder.filePath(file.fileName);
        // The empty case is tested by itself: an unreadable file gives an empty digest, which
        // would equal an empty expected one.
        if (file.sha256.isEmpty() || fileDigest(path) != file.sha256) {
            *error = QStringLiteral("%1 is missing or does not match its SHA-256").arg(path);
            return false;
        }
    }
    return true;
}

void UpdateManager::download()
{
    if (mManifest.isNull()) {
        emit errorWhileUpdate(JSON_CORRUPT);
        return;
    }
    QVector<UpdateFile> files;
    QString reason;
    // The whole manifest is checked before the folder is touched, so a refused one leaves earlier
    // files in place.
    if (!updateFiles(mManifest, &files, &reason)) {
        qCritical() << "Update refused:" << reason;
        emit errorWhileUpdate(ARCHIVE_LOST);
        return;
    }
    // Stopped before the folder is emptied, as the old job still has files open in it.
    replaceHandler(mDownloadHandler, nullptr);
    // Every download starts in an emptied folder, so nothing of an earlier or broken attempt is ever handed on.
    const QString folder = updateFolder();
    // The test for an empty path must come first: QDir treats an empty path as the current
    // directory, which would then be removed. A folder that does not exist yet counts as removed.
    if (folder.isEmpty() || !QDir(folder).removeRecursively() || !QDir().mkpath(folder)) {
        qCritical() << "Download failed. Cannot prepare the update folder" << folder;
        emit errorWhileUpdate(DOWNLOAD_FAILED);
        return;
    }

    QList<QUrl> urls;
    QStringList fileNames;
    for (const UpdateFile& file : qAsConst(files)) {
        urls.append(file.url);
        fileNames.append(file.fileName);
    }
    // The list and the two fields below are set before getUpdate(), which can already report a
    // failure during the call when a file cannot be opened.
    mPendingFiles = files;
    mArchivesReceived = 0;
    mDownloadFailed = false;
    auto* handler = new TevarinHttpRequestHandler(urls, fileNames, folder, mDownloadInactivityMs);
    replaceHandler(mDownloadHandler, handler);
    connect(handler, &TevarinHttpRequestHandler::httpRequestArchiveReceived, this, &UpdateManager::archiveReceived,
        Qt::UniqueConnection);
    connect(handler, &TevarinHttpRequestHandler::httpRequestFailed, this, &UpdateManager::onDownloadFailed,
        Qt::UniqueConnection);
    handler->getUpdate();
}

void UpdateManager::onDownloadFailed()
{
    // Ignores signals of a job that was replaced and every failure after the first.
    if (sender() != mDownloadHandler || mDownloadFailed) {
        return;
    }
    // One failed file spoils the set: the rest of the job is given up and reported once.
    mDownloadFailed = true;
    replaceHandler(mDownloadHandler, nullptr);
    emit errorWhileUpdate(DOWNLOAD_FAILED);
}

void UpdateManager::archiveReceived(int urlCounter)
{
    ++mArchivesReceived;
    // urlCounter is the size of the whole set, not a running number. With five files the first
    // four signals end here and the fifth goes on to the digest check.
    if (mArchivesReceived != urlCounter) {
        return;
    }
    QString reason;
    if (!verifyFiles(mPendingFiles, &reason)) {
        qCritical() << "Update refused:" << reason;
        emit errorWhileUpdate(ARCHIVE_LOST);
        return;
    }
    emit updateReady();
}

// Derives the file list from the manifest again and checks the files on disk, so it does not
// depend on updateReady() having been sent. The unpacker gets the command, the archive and the
// program's own folder as its target.
void UpdateManager::install()
{
    QVector<UpdateFile> files;
    QString reason;
    if (mManifest.isNull()) {
        reason = QStringLiteral("no manifest to check the files against");
    } else if (updateFiles(mManifest, &files, &reason) && verifyFiles(files, &reason)) {
        const QDir folder(updateFolder());
        const QStringList arguments { QStringLiteral("extract"),
            QDir::toNativeSeparators(folder.filePath(programArchiveName)),
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) };
        // The update folder is passed along as well, since the libraries the unpacker needs were
        // downloaded there beside it.
        if (!mLauncher || !mLauncher->startDetached(folder.filePath(unpackerName), arguments, folder.path())) {
            qCritical() << "Could not start the unpacker" << folder.filePath(unpackerName);
        }
        return;
    }
    // Reached only when a check refused; reason then holds the text of the first one that failed.
    qCritical() << "Update refused:" << reason;
    emit errorWhileUpdate(ARCHIVE_LOST);
}
