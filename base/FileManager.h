#pragma once

#include "base/ProcessSingleton.h"
#include "base/SavedMapReader.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>

// Reads and writes the files the user picks in QML file dialogs. Every path is a URL string as the dialogs
// deliver it ("file:///..."). The writers remember the file's folder under "editor/lastFilePath".
class FileManager : public QObject
{
    Q_OBJECT

public:
    // Becomes the process-wide instance.
    explicit FileManager(QObject* parent = nullptr);
    ~FileManager() override;

    static FileManager* instance();
    // Replaces the pointer; the object it held is not deleted.
    static void setInstance(FileManager* fileManager);

    // Appends the text and a line end.
    bool appendLine(QString text, QString fileUrl);
    // A saved map; empty when the file is missing, truncated or not such a file (never a partial map).
    QVariantMap readMap(QString fileUrl);
    // The same check without an instance, for readers on pool threads. A file refused for a map that names a key
    // twice gives that key to repeatedKey (when given).
    static QVariantMap readSavedMap(const QString& fileUrl, QString* repeatedKey = nullptr);
    // Replaces the file's content with the bytes taken as UTF-8 text.
    bool writeText(QByteArray data, QString fileUrl);
    // Replaces the file's content with the map as a QDataStream. A map that readMap would refuse (too large, too
    // many values, a value of a type it does not read) is not written: false, with the reader's refusal in
    // unreadable (when given; else its kind is None).
    bool writeMap(QVariantMap map, QString fileUrl, SavedMapReader::Refusal* unreadable = nullptr);

    // The program's own folder for temporary files (reports, automatic saves); only files it wrote go there.
    static QString temporaryFilesFolder();

    // Remembers the folder of a file the user chose as the one the next file dialog starts in; a file in the
    // temporary files folder was no choice of the user's and changes nothing.
    static void rememberFolder(const QString& fileUrl);
    // The folder the next file dialog starts in, as a URL string: the folder remembered last, else the root of drive
    // C, else (where there is no drive C) the user's documents folder.
    static QString lastFolder();
    // fileUrl with "." + extension added unless its name already ends in it (in any case): a name typed without it
    // would give a file that the dialog's filter of that kind hides.
    static QString withExtension(const QString& fileUrl, const QString& extension);

    ProcessSingleton<FileManager> mSingleton { this };
};
