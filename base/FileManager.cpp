/*
 * Turns the URL strings of file dialogs into local paths and reads or writes those files,
 * answering a failure with false or an empty map. Full rewrites go through replaceFile, while
 * appendLine adds to the existing file in place. Saved maps pass SavedMapReader in both
 * directions: writeMap checks its bytes with it before touching the file, and readSavedMap parses
 * with it. The folder of a chosen file is kept in QSettings, where rememberFolder stores it and
 * lastFolder finds it.
 */
#include "base/FileManager.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include "base/AppConstants.h"
#include "base/SavedMapReader.h"

namespace {

// Replaces the file at fileUrl through a QSaveFile: a failed write leaves the previous file in place instead of a
// truncated one. write streams into the open file and tells whether its stream stayed sound.
template <typename Write> bool replaceFile(const QString& fileUrl, Write write)
{
    const QString path = QUrl(fileUrl).toLocalFile();
    if (path.isEmpty()) {
        // Not a file URL: nothing could be opened.
        qCritical() << "couldn't open file";
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical() << "couldn't open file";
        return false;
    }
    // The order matters: when write fails, commit() is never reached and the QSaveFile discards
    // its temporary file on destruction.
    if (!write(file) || !file.commit()) {
        qCritical() << "couldn't write file" << file.fileName();
        return false;
    }
    return true;
}

} // namespace

FileManager::FileManager(QObject* parent)
    : QObject(parent)
{
}

FileManager::~FileManager() = default;

FileManager* FileManager::instance()
{
    return ProcessSingleton<FileManager>::instance();
}

void FileManager::setInstance(FileManager* fileManager)
{
    ProcessSingleton<FileManager>::setInstance(fileManager);
}

void FileManager::rememberFolder(const QString& fileUrl)
{
    const QString folder = fileUrl.left(fileUrl.lastIndexOf(QLatin1Char('/')) + 1);
    const QString localFolder = QDir::cleanPath(QUrl(folder).toLocalFile());
    const QString temporary = QDir::cleanPath(temporaryFilesFolder());
    // The added slash keeps a sibling from matching: "/data/tmp2" is not inside "/data/tmp".
    if (localFolder == temporary || localFolder.startsWith(temporary + QLatin1Char('/'))) {
        return;
    }
    QSettings settings(AppConstants::settingsOrganization, AppConstants::applicationName);
    settings.setValue(QStringLiteral("editor/lastFilePath"), folder);
}

QString FileManager::lastFolder()
{
    const QSettings settings(AppConstants::settingsOrganization, AppConstants::applicationName);
    const QVariant stored = settings.value(QStringLiteral("editor/lastFilePath"));
    if (stored.isValid()) {
        return stored.toString();
    }
    // "C:/" is a root only where drive letters exist, and exists only where that drive does.
    const QFileInfo driveC(QStringLiteral("C:/"));
    if (driveC.isRoot() && driveC.exists()) {
        return QStringLiteral("C:\\");
    }
    // Ends in a slash like the folders that rememberFolder stores.
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toString()
        + QLatin1Char('/');
}

QString FileManager::withExtension(const QString& fileUrl, const QString& extension)
{
    // Only the part after the last dot counts: with "bin", "plan.BIN" stays as it is and "plan.v2"
    // becomes "plan.v2.bin". The extension is passed without its dot.
    if (fileUrl.isEmpty()
        || QFileInfo(QUrl(fileUrl).toLocalFile()).suffix().compare(extension, Qt::CaseInsensitive) == 0) {
        return fileUrl;
    }
    return fileUrl + QLatin1Char('.') + extension;
}

bool FileManager::appendLine(QString text, QString fileUrl)
{
    const QString path = QUrl(fileUrl).toLocalFile();
    if (path.isEmpty()) {
        // Not a file URL: nothing could be opened.
        qCritical() << "couldn't open file";
        return false;
    }
    QFile file(path);
    // Text mode writes the line end of the platform, CR LF on Windows.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qCritical() << "couldn't open file";
        return false;
    }
    QTextStream stream(&file);
    stream << text << '\n';
    // The text may sit in the stream's buffer until here, so checking the status earlier would
    // miss a failed write.
    stream.flush();
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        qCritical() << "couldn't write file" << file.fileName();
        return false;
    }
    return true;
}

QVariantMap FileManager::readMap(QString fileUrl)
{
    return readSavedMap(fileUrl);
}

QVariantMap FileManager::readSavedMap(const QString& fileUrl, QString* repeatedKey)
{
    // Cleared before the first return, so a key left from an earlier call is not taken for one of
    // this file.
    if (repeatedKey != nullptr) {
        repeatedKey->clear();
    }
    const QString path = QUrl(fileUrl).toLocalFile();
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A truncated, foreign or hostile file must not hand back a partial map, nor cost more than its size.
    QString problem;
    QVariantMap map;
    // The size is checked before readAll(), so an oversized file is never loaded into memory.
    if (file.size() > SavedMapReader::maxFileBytes) {
        problem = QStringLiteral("%1 bytes are more than a saved map holds").arg(file.size());
    } else {
        map = SavedMapReader::read(file.readAll(), &problem, repeatedKey);
    }
    if (!problem.isEmpty()) {
        qCritical().noquote() << "file is not a saved map or is damaged:" << file.fileName() << "-" << problem;
        return {};
    }
    return map;
}

bool FileManager::writeText(QByteArray data, QString fileUrl)
{
    rememberFolder(fileUrl);
    return replaceFile(fileUrl, [&data](QSaveFile& file) {
        QTextStream stream(&file);
        // Without this the stream would encode in the system's locale and could lose characters.
        stream.setCodec("UTF-8");
        stream << data;
        stream.flush();
        return stream.status() == QTextStream::Ok;
    });
}

bool FileManager::writeMap(QVariantMap map, QString fileUrl, SavedMapReader::Refusal* unreadable)
{
    // The map is serialised in memory first, so a refusal leaves both the file and the remembered
    // folder unchanged.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Pins the format to the reader's version; the default follows the Qt version in use.
    stream.setVersion(SavedMapReader::streamVersion);
    stream << map;
    if (stream.status() != QDataStream::Ok) {
        qCritical() << "couldn't write file" << fileUrl;
        return false;
    }
    // What is written must be read again: the reader's own check judges the bytes before they replace the file.
    const SavedMapReader::Refusal refusal = SavedMapReader::refusal(bytes);
    if (unreadable != nullptr) {
        *unreadable = refusal;
    }
    if (refusal.kind != SavedMapReader::Refusal::Kind::None) {
        qCritical().noquote() << "map not written, it could not be read again:" << refusal.problem
                              << (refusal.place.isEmpty() ? QString() : QStringLiteral("in ") + refusal.place);
        return false;
    }
    rememberFolder(fileUrl);
    // write() gives -1 or a smaller count on failure; either differs from the size and prevents
    // the commit.
    return replaceFile(fileUrl, [&bytes](QSaveFile& file) { return file.write(bytes) == bytes.size(); });
}

QString FileManager::temporaryFilesFolder()
{
    // Qt builds this path from the organisation and application names, so they must be set before
    // the first call.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}
