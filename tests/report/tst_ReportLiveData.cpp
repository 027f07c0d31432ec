/*
 * Checks that readings travel from a simulated control unit through the device code into the text
 * of the finished PDF. JSON snippets are loaded into the rig's unit, the device requests them for
 * one configuration, and its signal fills a hash keyed by unit and then by module. That hash goes
 * to createReport, and the page texts are searched for the values. The order matters: the unit is
 * filled before the device opens, and the report starts only once the last signal is in.
 */
#include "../link/DeviceTestSupport.h"
#include "ReportTestSupport.h"
#include "base/ReportTextDictionary.h"

#include <QStandardPaths>

using namespace ReportTestSupport;
using M = StandardModuleModel;

// The live values the simulated control unit sends, collected by the real device, printed on the module pages.
class TestReportLiveData : public QObject
{
    Q_OBJECT

private slots:
    // Test mode moves the writable standard locations to separate folders, so the run leaves the
    // user's own settings and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void liveValuesOfTheSimulatedUnit()
    {
        Language english("en");
        const ReportTextDictionary dictionary;
        Installation installation;
        installation.addUnit(1, "Nord", { M::CM, M::DM });

        DeviceTestSupport::SimDeviceRig rig(SimLink::Tcp);
        rig.link.unit().setInstallation(1, 1);
        SimUnit unit;
        unit.canId = 1;
        const QMap<int, QByteArray> liveData = {
            { 66, R"({"meta":{"canid":"1","cancount":"1","alarm":"0","fault":"1"}})" },
            { 65,
                R"({"leds":{"op":"1","stat":"0","fail":"0"},"psupply":{"status":"ok","voltageOut":"27.4V"},)"
                R"("battery":{"status":"ok","current":"0.2A","voltage":"26.9V"},"sensors":{"temperature":"235C"}})" },
            { 0, R"({"inputs":{"voltage":"24.3V","smoke1":"ok"},"relais":{"state":"off"}})" },
            { 1, R"({"inputs":{"voltage":"24.1V"},"cycles":{"count":"1234"},"driveline":{"state":"open"}})" },
        };
        // The map key serves as module id and as key in the unit, so both agree.
        for (auto it = liveData.cbegin(); it != liveData.cend(); ++it) {
            SimModule module;
            module.moduleId = it.key();
            module.liveData = it.value();
            unit.modules.insert(it.key(), module);
        }
        rig.link.unit().setUnit(unit);
        QVERIFY(rig.openDevice());

        QHash<char, QHash<char, QVariantMap>> collected;
        bool last = false;
        // A second signal for the same canId replaces the first one's values. The flag follows the
        // newest signal, so it turns true only when the device marks a signal as the last.
        QObject::connect(rig.device.get(), &Device::sendAllLiveData,
            [&](const QHash<char, QVariantMap>& values, char canId, bool isLastOne) {
                collected.insert(canId, values);
                last = isLastOne;
            });
        const QSharedPointer<Configuration> document = installation.document(1);
        rig.device->getAllLiveData({ document });
        // The wait keeps the event loop running; without it the answers could not arrive before
        // the report is made.
        QTRY_VERIFY_WITH_TIMEOUT(last, DeviceTestSupport::chainTimeoutMs);
        QVERIFY(collected.value(1).contains(65));

        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        QTemporaryDir folder;
        const QString path = folder.filePath("live.pdf");
        PrintManager manager(path, &meta, true);
        QSignalSpy finished(&manager, &PrintManager::finished);
        manager.createReport({ document }, collected);
        // Nothing waits here, so finished must be emitted before createReport returns.
        QVERIFY(finished.at(0).at(0).toBool());
        const QStringList pages = pdfPageTexts(path);

        // Gives the first page containing the title, or an empty string when there is none, which
        // makes the contains checks below fail.
        auto page = [&pages](const QString& title) {
            for (const QString& text : pages) {
                if (text.contains(title)) {
                    return text;
                }
            }
            return QString();
        };
        const QString unitPage = page("Tower A - Nord (1) - Nord");
        QVERIFY2(unitPage.contains(dictionary.text("meta")), qPrintable(unitPage));
        // A unit count of 1 means the single unit: 0; the unit's alarm 0 is "no", its fault "yes".
        QVERIFY(unitPage.contains(QRegularExpression("cancount:\\s+0\\b"))
            || unitPage.contains(
                QRegularExpression(QRegularExpression::escape(dictionary.text("cancount")) + ":\\s+0\\b")));
        QVERIFY(unitPage.contains(QRegularExpression(
            QRegularExpression::escape(dictionary.text("alarmState")) + ":\\s+" + dictionary.text("no"))));

        const QString power = page("Tower A - Nord (1) - PM (65)");
        QVERIFY2(power.contains("27.4V"), qPrintable(power));
        QVERIFY(power.contains("26.9V"));
        // The unit sent "235C" but the page must read 23°C, so this value is not printed as it
        // arrived, unlike the voltages.
        QVERIFY(power.contains(QStringLiteral("23\u00B0C")));
        QVERIFY(power.contains(dictionary.text("PowerSupplyLED") + ":"));

        // Tying the number to its label proves that 24.1V stands in the right row, not just
        // somewhere on the page.
        const QString drive = page("Tower A - Nord (1) - DM (1)");
        QVERIFY2(drive.contains(QRegularExpression(
                     QRegularExpression::escape(dictionary.text("ControlVoltage")) + ":\\s+24\\.1V")),
            qPrintable(drive));
        QVERIFY(drive.contains("1234"));
        QVERIFY(page("Tower A - Nord (1) - CM+ (0)").contains("24.3V"));
    }
};

QTEST_MAIN(TestReportLiveData)
#include "tst_ReportLiveData.moc"
