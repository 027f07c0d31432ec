// pelto-sim: serves a simulated installation over TCP on 127.0.0.1, so the program can be tried by hand:
//   pelto-sim <fixture.json> [port] [--dump FOLDER] [--quiet WHAT]...   (default port 9876), then: pelto -ip 127.0.0.1
// With --dump, every file a unit holds is written to FOLDER/<CAN id>/<name> whenever it changes, so what the
// program wrote to the units can be read after a try.
// With --quiet the unit answers less than it can, as a unit may where the protocol leaves the answer open:
//   missing-files   a read of a file the unit does not hold gets no answer (instead of an empty file)
//   live-data       live-data requests get no answer
//   acks            flash pieces, the bootloader parameter (module parameter 101) and module firmware blocks are
//                   carried out unanswered
//   empty-acks      the same, answered with status 0
//
// Fixture format (every key but "units" may be left out):
// {
//   "ownCanId": 0,                 CAN id of the unit the link reaches (answers requests for CAN id 0)
//   "lastCanAddress": 0,           last CAN address of the installation (0 or 1: a single unit)
//   "firmware": {"version": "2.3.5", "date": "2023-11-30"},   control-module firmware
//   "wifi": {"ssid": "...", "password": "..."},
//   "bootloader": false, "restartAwayMs": 2000, "formatWord": "",
//   "units": [{
//     "canId": 0,
//     "clock": "2024-05-05T13:07:09", "maintenance": "2024-05-15",
//     "files": {"sc.jsn": {...}, "meta.txt": {...}, "passwd.txt": "text"},   objects are stored as compact JSON
//     "filesBase64": {"log.bin": "..."},
//     "modules": [{"id": 1, "type": 1, "hardwareRevision": 2, "firmware": "1.2.3", "firmwareDate": "2023-01-01",
//                  "liveData": {...}, "parameters": {"451": 0}}]
//   }]
// }
#include "SimControlUnit.h"
#include "SimTcpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTextStream>

namespace {

// Writes the files of every unit that changed since the last call into folder/<CAN id>/<name>.
class FileDump
{
public:
    FileDump(const SimControlUnit& unit, const QString& folder)
        : mUnit(unit)
        , mFolder(folder)
    {
    }

    void update()
    {
        for (int canId = 0; canId <= 31; ++canId) {
            if (!mUnit.hasUnit(canId)) {
                continue;
            }
            const SimUnit unit = mUnit.unit(canId);
            // CAN id 0 also reaches the connected unit of an installation: each unit is written once, under its own.
            if (unit.canId != canId) {
                continue;
            }
            for (auto file = unit.files.cbegin(); file != unit.files.cend(); ++file) {
                // Names come from the program under test: only plain file names are written.
                const QString& name = file.key();
                if (name.isEmpty() || name.contains('/') || name.contains('\\') || name.startsWith('.')) {
                    continue;
                }
                const QString key = QString::number(canId) + '/' + name;
                const auto written = mWritten.constFind(key);
                if (written != mWritten.cend() && written.value() == file.value()) {
                    continue;
                }
                const QString folder = mFolder + '/' + QString::number(canId);
                QDir().mkpath(folder);
                QFile out(folder + '/' + name);
                if (out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(file.value()) >= 0) {
                    mWritten.insert(key, file.value());
                }
            }
        }
    }

private:
    const SimControlUnit& mUnit;
    QString mFolder;
    QHash<QString, QByteArray> mWritten;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments();
    QString dumpFolder;
    const int dumpAt = args.indexOf(QStringLiteral("--dump"));
    if (dumpAt >= 0) {
        if (dumpAt + 1 >= args.size()) {
            err << "usage: pelto-sim <fixture.json> [port] [--dump FOLDER]\n";
            return 2;
        }
        dumpFolder = args.at(dumpAt + 1);
        args.erase(args.begin() + dumpAt, args.begin() + dumpAt + 2);
    }
    QStringList quiet;
    for (int at = args.indexOf(QStringLiteral("--quiet")); at >= 0; at = args.indexOf(QStringLiteral("--quiet"))) {
        if (at + 1 >= args.size()) {
            err << "usage: pelto-sim <fixture.json> [port] [--dump FOLDER] [--quiet WHAT]...\n";
            return 2;
        }
        quiet << args.at(at + 1);
        args.erase(args.begin() + at, args.begin() + at + 2);
    }
    if (args.size() < 2 || args.size() > 3) {
        err << "usage: pelto-sim <fixture.json> [port] [--dump FOLDER] [--quiet WHAT]...\n";
        return 2;
    }
    SimControlUnit unit;
    unit.setRestartAwayMs(2000);
    QString error;
    if (!unit.loadFixtureFile(args.at(1), &error)) {
        err << "pelto-sim: " << error << "\n";
        return 1;
    }
    for (const QString& what : quiet) {
        if (!unit.setQuiet(what)) {
            err << "pelto-sim: unknown --quiet " << what << "\n";
            return 2;
        }
    }
    bool ok = true;
    const quint16 port = args.size() == 3 ? args.at(2).toUShort(&ok) : 9876;
    if (!ok) {
        err << "pelto-sim: bad port " << args.at(2) << "\n";
        return 2;
    }
    SimTcpServer server(&unit);
    if (!server.listen(port)) {
        err << "pelto-sim: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    FileDump dump(unit, dumpFolder);
    if (!dumpFolder.isEmpty()) {
        dump.update();
        QObject::connect(&server, &SimTcpServer::received, &server, [&dump]() { dump.update(); });
    }
    QTextStream(stdout) << "pelto-sim listening on 127.0.0.1:" << server.port() << Qt::endl;
    return app.exec();
}
