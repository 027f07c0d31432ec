/*
 * Hands the request to QProcess unchanged and returns whether the program was started.
 */
#include "app/DetachedProcessLauncher.h"

#include <QProcess>

bool DetachedProcessLauncher::startDetached(
    const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    return QProcess::startDetached(program, arguments, workingDirectory);
}
