/*
 * Passes the command line and the main QML URL to ProgramEntry::run.
 */
#include <QUrl>

#include "app/ProgramEntry.h"

#ifndef PELTO_MAIN_QML
#define PELTO_MAIN_QML "qrc:/PresentationLayer/Main.qml"
#endif

int main(int argc, char* argv[])
{
    return ProgramEntry::run(argc, argv, QUrl(QStringLiteral(PELTO_MAIN_QML)));
}
