// pelto-sim: serves a simulated installation over TCP on 127.0.0.1, so the program can be tried by hand:
//   pelto-sim <fixture.json> [port]        (default port 9876), then: pelto -ip 127.0.0.1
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
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        err << "usage: pelto-sim <fixture.json> [port]\n";
        return 2;
    }
    SimControlUnit unit;
    unit.setRestartAwayMs(2000);
    QString error;
    if (!unit.loadFixtureFile(args.at(1), &error)) {
        err << "pelto-sim: " << error << "\n";
        return 1;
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
    QTextStream(stdout) << "pelto-sim listening on 127.0.0.1:" << server.port() << Qt::endl;
    return app.exec();
}
