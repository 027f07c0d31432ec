// Every end of the report started from the control panel against the simulated installation: the cover texts
// written, refused or not answered, no unit (after a read the units refused), an installation locked by a password
// that was not entered, a unit lost while its live values are collected, and a report file that cannot be written. Each
// ends once, as finished or failed with its reason, and the control panel beside it (its QML against the real plug-in)
// gives "Save to unit" and "Load from unit" back.
#include "FrameViewRig.h"
#include "PdfText.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>

#include "base/TvEvents.h"

using namespace ConfiguratorTestRig;
using E = TvEvents::UiEvents;

class tst_ReportFlowEnds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<MetaModule::Status>();
        QVERIFY(dir.isValid());
    }

    void everyEndGivesThePanelBack_data()
    {
        QTest::addColumn<QString>("setup");
        // The end status and the status text that says why (its key and the context it is translated in: the views
        // show it in the user's language).
        QTest::addColumn<MetaModule::Status>("end");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("reason");
        // The units the cover texts are written to; after a failed write, those the chain had sent already may
        // follow the first.
        QTest::addColumn<QList<int>>("coverWrites");
        // Whether the live values were asked for.
        QTest::addColumn<bool>("liveData");
        const QList<int> both { 1, 2 };
        QTest::newRow("cover texts written") << "written" << MetaModule::REPORT_FINISHED << "Configurator"
                                             << "#EndCreatingPDF" << both << true;
        QTest::newRow("cover texts refused") << "refused" << MetaModule::REPORT_FAILED << "Device"
                                             << "#SaveReportMetaDataFailed" << QList<int> { 1 } << false;
        QTest::newRow("cover texts unanswered") << "unanswered" << MetaModule::REPORT_FAILED << "Device"
                                                << "#SaveReportMetaDataFailed" << QList<int> { 1 } << false;
        QTest::newRow("no unit: the second unit refused")
            << "second unit refused" << MetaModule::REPORT_FAILED << "Configurator"
            << "#NoUnitRead" << QList<int>() << false;
        QTest::newRow("no unit: a lone unit refused")
            << "lone unit refused" << MetaModule::REPORT_FAILED << "Configurator"
            << "#NoUnitRead" << QList<int>() << false;
        QTest::newRow("locked by a password not entered") << "locked" << MetaModule::REPORT_FAILED << "Configurator"
                                                          << "#UnitLockedByPassword" << QList<int>() << false;
        // The installation goes away while its live values are collected, and stays away.
        QTest::newRow("unit lost during the live values") << "lost" << MetaModule::REPORT_FAILED << "Configurator"
                                                          << "#DeviceRemoved" << both << true;
        QTest::newRow("the report file not written") << "no file" << MetaModule::REPORT_FAILED << "Configurator"
                                                     << "#ErrorCreatingPDF" << both << true;
    }

    void everyEndGivesThePanelBack()
    {
        QFETCH(QString, setup);
        QFETCH(MetaModule::Status, end);
        QFETCH(QString, context);
        QFETCH(QString, reason);
        QFETCH(QList<int>, coverWrites);
        QFETCH(bool, liveData);
        Rig rig;
        // The panel is drawn on the test's thread; the units answer from their own.
        rig.server.serveFromOwnThread();
        const bool refusedRead = setup.endsWith(QLatin1String("refused")) && setup != QLatin1String("refused");
        if (setup == QLatin1String("lone unit refused")) {
            rig.simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
            addUnknownModuleRow(rig.unit, 0);
        } else {
            rig.simulateInstallation(2);
            if (setup == QLatin1String("second unit refused")) {
                addUnknownModuleRow(rig.unit, 2);
            }
        }
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QmlViewRig views(plugin);
        QQuickItem* panel = views.load(FrameViewRig::folder + "ControlPanel.qml");
        QVERIFY2(panel, qPrintable(views.warnings().join('\n')));
        QQuickItem* save = views.find(QStringLiteral("saveToUnitIconButton"));
        QQuickItem* load = views.find(QStringLiteral("loadFromUnitIconButton"));
        QVERIFY(save && load);
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        if (refusedRead) {
            QSignalSpy read(plugin, &Configurator::updateControlUnitStatus);
            plugin->initialize(false);
            // The refused read ends as a failed one.
            QTRY_VERIFY_WITH_TIMEOUT(statuses(read).contains(MetaModule::SAVING_FAILED), chainTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
            // What any failed read leaves: no unit.
            QVERIFY(ModuleManager::instance()->getAllModules().isEmpty());
        } else {
            QVERIFY(rig.load());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        if (setup == QLatin1String("locked")) {
            // The installation, found again, holds a password on unit 2 that was not entered.
            rig.unit.setFile(2, QStringLiteral("passwd.txt"),
                QCryptographicHash::hash(QByteArray::fromHex("c0de"), QCryptographicHash::Keccak_512).toHex());
            QSignalSpy found(plugin, &Configurator::foundControlUnit);
            plugin->uiEventHappened(E::START_SEARCHING, QVariant());
            QTRY_VERIFY_WITH_TIMEOUT(!found.isEmpty(), chainTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
            QVERIFY(plugin->isLockedByPassword());
        } else if (setup == QLatin1String("refused")) {
            rig.unit.refuseFileWrite(QStringLiteral("repMeta.txt"), 1);
        } else if (setup == QLatin1String("unanswered")) {
            SimFault fault;
            fault.kind = SimFault::NoAnswer;
            fault.match = QByteArray("\x29\x3F\x01", 3);
            fault.matchAt = QByteArray("repMeta.txt", 12);
            fault.matchOffset = 7;
            // Every attempt of unit 1's write.
            fault.times = -1;
            rig.unit.addFault(fault);
        } else if (setup == QLatin1String("lost")) {
            SimFault away;
            away.kind = SimFault::DisconnectMidTransfer;
            away.match = QByteArray("\x29\x1E", 2);
            // After the first module's values.
            away.skip = 1;
            away.delayMs = 10 * chainTimeoutMs;
            rig.unit.addFault(away);
        }
        QVERIFY(panel->isEnabled());
        QVERIFY(save->isEnabled() && load->isEnabled());

        rig.unit.clearRecords();
        messages.clear();
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        const QString path = setup == QLatin1String("no file")
            ? dir.filePath(QStringLiteral("missing-folder/report.pdf"))
            : dir.filePath(QStringLiteral("report-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
        // As the main window sends it once the panel's file dialog is answered.
        plugin->uiEventHappened(
            E::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { QUrl::fromLocalFile(path).toString(), false });
        const auto ended = [&status] {
            const QList<MetaModule::Status> seen = statuses(status);
            return seen.contains(MetaModule::REPORT_FINISHED) || seen.contains(MetaModule::REPORT_FAILED);
        };
        QVERIFY2(QTest::qWaitFor(ended, 3 * chainTimeoutMs), qPrintable(texts(messages).join('|')));
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QTest::qWait(300);
        // One end, and no other: a failed save in its place leaves the panel's buttons disabled.
        const QList<MetaModule::Status> seen = statuses(status);
        QCOMPARE(seen.count(MetaModule::REPORT_FINISHED) + seen.count(MetaModule::REPORT_FAILED), 1);
        QVERIFY2(seen.contains(end), qPrintable(texts(messages).join('|')));
        QVERIFY(!seen.contains(MetaModule::SAVING_FAILED));
        QVERIFY2(texts(messages).contains(QCoreApplication::translate(qPrintable(context), qPrintable(reason))),
            qPrintable(texts(messages).join('|')));
        const QList<int> writes = writesOf(rig.unit, "repMeta.txt");
        if (setup == QLatin1String("refused") || setup == QLatin1String("unanswered")) {
            QCOMPARE(writes.mid(0, 1), coverWrites);
        } else {
            QCOMPARE(writes, coverWrites);
        }
        QCOMPARE(liveDataRequests(rig.unit) > 0, liveData);
        QCOMPARE(QFile::exists(path), end == MetaModule::REPORT_FINISHED);
        if (end == MetaModule::REPORT_FINISHED) {
            QVERIFY(pdfText(path).contains(QStringLiteral("Stair North")));
        }

        // The panel is usable again.
        QVERIFY(panel->isEnabled());
        QVERIFY(save->isEnabled());
        QVERIFY(load->isEnabled());
        QVERIFY2(views.warnings().isEmpty(), qPrintable(views.warnings().join('\n')));
    }

    // A lone unit refused by its read (a module type without a model in its parameters) leaves no unit, as any
    // failed read. Every flow that walks the units then ends at once with the reason, and nothing goes to the unit:
    // the report, the commissioning tool's report (its live data), the SD-card restore set and the firmware of every
    // module of the unit.
    void everyWalkOverNoUnitEnds_data()
    {
        QTest::addColumn<int>("event");
        // The status the views wait for; none where the flow answers with a message box alone.
        QTest::addColumn<QList<MetaModule::Status>>("ends");
        QTest::addColumn<bool>("messageBox");
        const QList<MetaModule::Status> failedReport { MetaModule::REPORT_FAILED };
        QTest::newRow("report") << int(E::USER_PRESSED_CREATE_PDF_REPORT) << failedReport << false;
        QTest::newRow("commissioning tool's report")
            << int(E::USER_PRESSED_VKS_CREATE_PDF_REPORT) << failedReport << false;
        QTest::newRow("SD-card restore set")
            << int(E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD) << QList<MetaModule::Status>() << true;
        QTest::newRow("firmware of every module") << int(E::USER_PRESSED_ALL_FIRMWARE_UPDATE)
                                                  << QList<MetaModule::Status> { MetaModule::SAVING_FAILED } << true;
    }

    void everyWalkOverNoUnitEnds()
    {
        QFETCH(int, event);
        QFETCH(QList<MetaModule::Status>, ends);
        QFETCH(bool, messageBox);
        Rig rig;
        rig.simulateUnits({ { 0, { Type::MM, Type::PM, Type::CM, Type::DM } } });
        addUnknownModuleRow(rig.unit, 0);
        QVERIFY(rig.findUnit());
        Configurator* plugin = rig.configurator.get();
        QSignalSpy messages(plugin, &Configurator::newStatusMessage);
        QSignalSpy read(plugin, &Configurator::updateControlUnitStatus);
        plugin->initialize(false);
        // The refused read ends as a failed one.
        QTRY_VERIFY_WITH_TIMEOUT(statuses(read).contains(MetaModule::SAVING_FAILED), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QVERIFY(ModuleManager::instance()->getAllModules().isEmpty());

        rig.unit.clearRecords();
        messages.clear();
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy boxes(plugin, &Configurator::messageSend);
        const QString folder = dir.filePath(QStringLiteral("no-unit-%1").arg(event));
        QVariant value;
        switch (event) {
        case E::USER_PRESSED_CREATE_PDF_REPORT:
            value = QVariantList { QUrl::fromLocalFile(folder + QStringLiteral(".pdf")).toString(), false };
            break;
        case E::USER_PRESSED_CREATE_BACKUP_FOR_SD_CARD:
            value = QVariantList { QUrl::fromLocalFile(folder).toString() };
            break;
        case E::USER_PRESSED_ALL_FIRMWARE_UPDATE:
            value = QVariantList { 0 };
            break;
        default:
            break;
        }
        plugin->uiEventHappened(event, value);
        // It ends at once, before anything went to the unit.
        const QList<MetaModule::Status> seen = statuses(status);
        for (MetaModule::Status end : ends) {
            QVERIFY2(seen.contains(end), qPrintable(texts(messages).join('|')));
        }
        const QString reason = QStringLiteral("#NoUnitRead");
        QVERIFY2(texts(messages).contains(reason) || texts(boxes).contains(reason),
            qPrintable(texts(messages).join('|') + texts(boxes).join('|')));
        QCOMPARE(texts(boxes).contains(reason), messageBox);
        QTest::qWait(300);
        QVERIFY(!plugin->getDevice()->isBusy());
        for (const QByteArray& request : rig.unit.receivedRequests()) {
            QVERIFY2(!request.startsWith("\x29\x3F") && !request.startsWith("\x29\x1E"),
                qPrintable(request.left(8).toHex(' ')));
        }
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".pdf")));
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    }

    // A report that ended, written or not, leaves nothing of itself waiting: a maintenance write that fails after
    // it (a Wi-Fi save the unit refuses) ends as that write, with its own reason and the failed save the settings
    // views wait for, never as a failed report.
    void maintenanceFailureAfterAReportIsItsOwn_data()
    {
        QTest::addColumn<bool>("fileWritten");
        QTest::newRow("report written") << true;
        QTest::newRow("report file not written") << false;
    }

    void maintenanceFailureAfterAReportIsItsOwn()
    {
        QFETCH(bool, fileWritten);
        Rig rig;
        rig.simulateInstallation(2);
        QVERIFY(rig.findUnit());
        QVERIFY(rig.load());
        Configurator* plugin = rig.configurator.get();
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QSignalSpy report(plugin, &Configurator::updateControlUnitStatus);
        const QString path = fileWritten ? dir.filePath(QStringLiteral("report-before-wifi.pdf"))
                                         : dir.filePath(QStringLiteral("missing-folder/report-before-wifi.pdf"));
        plugin->uiEventHappened(
            E::USER_PRESSED_CREATE_PDF_REPORT, QVariantList { QUrl::fromLocalFile(path).toString(), false });
        const MetaModule::Status reportEnd = fileWritten ? MetaModule::REPORT_FINISHED : MetaModule::REPORT_FAILED;
        QTRY_VERIFY_WITH_TIMEOUT(statuses(report).contains(reportEnd), 3 * chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QCOMPARE(QFile::exists(path), fileWritten);

        rig.unit.refuseFileWrite(QStringLiteral("wificfg.jsn"));
        QSignalSpy status(plugin, &Configurator::updateControlUnitStatus);
        QSignalSpy boxes(plugin, &Configurator::messageSend);
        plugin->uiEventHappened(E::USER_PRESSED_SAVE_WIFI_SETTINGS,
            QVariantList { QStringLiteral("12345678"), QStringLiteral("Hall"), 1, 1 });
        const auto ended = [&status] {
            const QList<MetaModule::Status> seen = statuses(status);
            return seen.contains(MetaModule::SAVING_FAILED) || seen.contains(MetaModule::REPORT_FAILED);
        };
        QVERIFY(QTest::qWaitFor(ended, 3 * chainTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(!plugin->getDevice()->isBusy(), chainTimeoutMs);
        QTest::qWait(300);
        const QList<MetaModule::Status> seen = statuses(status);
        QCOMPARE(seen.count(MetaModule::SAVING_FAILED), 1);
        QVERIFY(!seen.contains(MetaModule::REPORT_FAILED));
        QVERIFY(!seen.contains(MetaModule::REPORT_FINISHED));
        QCOMPARE(texts(boxes), QStringList { QCoreApplication::translate("Device", "#SaveWifiSettingsFailed") });
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(tst_ReportFlowEnds)
#include "tst_ReportFlowEnds.moc"
