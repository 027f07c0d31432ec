#include "ReportTestSupport.h"
#include "base/ReportTextDictionary.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/TvSensor.h"

#include <QTemporaryDir>

using namespace ReportTestSupport;
using M = StandardModuleModel;
using S = SensorActuator::Type;

namespace {

struct Word
{
    double x;
    double y;
    QString text;
};

// The words of one page with their positions, as pdftotext -bbox gives them.
QList<Word> pageWords(const QString& path, int page)
{
    const QString xml
        = run("pdftotext", { "-bbox", "-f", QString::number(page), "-l", QString::number(page), path, "-" });
    static const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>");
    QList<Word> words;
    for (auto m = word.globalMatch(xml); m.hasNext();) {
        const auto match = m.next();
        words.append({ match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3) });
    }
    return words;
}

} // namespace

// A report of two control units with one module of each type, data points and groups, read back page by page.
class TestReportSections : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QScopedPointer<Language> english;
    QScopedPointer<ReportTextDictionary> dictionary;

    QString t(const char* key) const { return dictionary->text(QString::fromLatin1(key)); }

    static int pageWith(const QStringList& pages, const QString& text, int from = 0)
    {
        for (int i = from; i < pages.size(); ++i) {
            if (pages.at(i).contains(text)) {
                return i;
            }
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        english.reset(new Language("en"));
        dictionary.reset(new ReportTextDictionary);
    }

    void wholeInstallation()
    {
        Installation installation;
        const QList<M::ModuleType> everyType
            = { M::CM, M::SM, M::DM, M::DMX, M::WM, M::RM6, M::IMK, M::IDM, M::KXM, M::ACVM, M::ACDM, M::CCC };
        const QVector<Module> nord = installation.addUnit(1, "Nord", everyType);
        const QVector<Module> sued = installation.addUnit(2, "Sued", { M::CM, M::DM });
        const Module cm = installation.modules.getModule(1, 0);
        const Module imk = installation.modules.getModule(1, 6);
        QCOMPARE(imk->getType(), M::IMK);

        QSharedPointer<DataPointContainerModel> knx(
            new DataPointContainerModel(1, 6, DataPointContainerModel::BUS_KNX, "Treppe", 300));
        knx->addAddress(3);
        knx->addOutputAddress(4);
        knx->setIsVent(true);
        QSharedPointer<DataPointContainerModel> bus(
            new DataPointContainerModel(1, 0, DataPointContainerModel::BUS_DETECTOR, "HSE Flur", 301));
        bus->addAddress(1);
        bus->addAddress(2);
        bus->setIsShev(true);
        bus->setDescription("Zwei Melder im Flur");
        installation.dataPoints.addDataPoints({ knx, bus });

        // A SHEV group with faults the SHEV pages leave out, two break-glass kinds and seven drive lines.
        auto shev = installation.groups.createEventGroup(EventGroupModel::SHEV)->getModel();
        shev->setName("RWA Treppenhaus");
        QVector<SharedSensorActuator> sensors;
        for (S type : { S::BREAKING_GLASS_UNIT_OPEN_FAILURE, S::SMOKE_DETECTOR_FAULT_ONE, S::BREAKING_GLASS_UNIT_OPEN,
                 S::BREAKING_GLASS_UNIT_RESET, S::SMOKE_DETECTOR_ONE, S::SMOKE_DETECTOR_TWO }) {
            sensors << TvSensor::create(type, 1, 0, M::CM, EventGroupModel::SHEV, 0);
        }
        shev->setSensors(sensors);
        QVector<SharedSensorActuator> lines;
        for (char id = 0; id < 7; ++id) {
            lines << SharedSensorActuator(new DriveLineActuator(1, id, M::DM, EventGroupModel::SHEV));
        }
        shev->setActuators(lines);
        // A vent group with the default rule.
        auto ventGroup = installation.groups.createEventGroup(EventGroupModel::VENT)->getModel();
        ventGroup->setName("Lueftung Halle");
        ventGroup->setDescription("Morgens auf\nabends zu\nam Wochenende nie");
        dynamic_cast<Vent*>(ventGroup.data())->addRule(AutomationRule());
        ventGroup->setActuators({ lines.at(2) });
        auto weather = installation.groups.createEventGroup(EventGroupModel::WEATHER)->getModel();
        weather->setName("Wetter Dach");
        auto notification = installation.groups.createEventGroup(EventGroupModel::NOTIFICATION)->getModel();
        notification->setName("Meldung Tor");
        auto knxGroup = installation.groups.createEventGroup(EventGroupModel::KNX)->getModel();
        knxGroup->setName("KNX Szene");
        knxGroup->setSensors({ TvSensor::create(S::KNX_DATA_POINT_SENSOR, 1, 6, M::IMK, EventGroupModel::KNX, 300) });

        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        const QString path = QDir::current().filePath("sections.pdf");
        PrintManager manager(path, &meta, true);
        QSignalSpy finished(&manager, &PrintManager::finished);
        manager.createReport({ installation.document(2), installation.document(1) }, {});
        QVERIFY(finished.at(0).at(0).toBool());
        const QStringList pages = pdfPageTexts(path);

        // Overview: both units with their module rows and counts.
        const QString overview = pages.at(1);
        QVERIFY(overview.contains("Tower A - " + t("Configuration") + " " + t("Overview")));
        QVERIFY(overview.indexOf("Nord 1") < overview.indexOf("Sued 2"));
        QCOMPARE(overview.count("FW-V.:"), nord.size() - 1 + sued.size() - 1);
        QVERIFY(overview.contains("CM+"));
        QVERIFY(overview.contains(t("count") + " " + t("datapoints") + " " + t("busbgu") + ":"));
        QVERIFY(overview.contains(QRegularExpression(t("count") + " " + t("SHEV") + ":\\s+1\\b")));

        // Module pages: unit 1's fourteen, then its bus page, then its KNX page, then unit 2's four.
        const QString nordTitle = "Tower A - Nord (1) - ";
        int page = 2;
        for (const Module& module : nord) {
            const QString title = module->getType() == M::MM
                ? nordTitle + module->getModuleName()
                : nordTitle + ModuleManager::moduleTypeName(module->getType()) + " ("
                    + QString::number(module->getModuleId()) + ")";
            QVERIFY2(pages.at(page).contains(title), qPrintable(title + "\n" + pages.at(page)));
            const bool common = pages.at(page).contains(t("CommonValues"));
            QCOMPARE(common, module->getType() != M::MM);
            const bool firmware = pages.at(page).contains(t("FIRMWARE_VERSION"));
            QCOMPARE(firmware,
                module->getType() == M::IMK || module->getType() == M::CM || module->getType() == M::IDM
                    || module->getType() == M::KXM);
            ++page;
        }
        const QString busTitle = "Tower A - " + t("datapoints") + t("busbgu");
        const QString knxTitle = "Tower A - " + t("datapoints") + t("busknx");
        QVERIFY2(pages.at(page).contains(busTitle), qPrintable(pages.at(page)));
        QVERIFY(pages.at(page).contains("HSE Flur"));
        QVERIFY(pages.at(page).contains(QRegularExpression(t("addresses") + "\\s+1, 2")));
        QVERIFY(pages.at(page).contains("Zwei Melder im Flur"));
        ++page;
        QVERIFY2(pages.at(page).contains(knxTitle), qPrintable(pages.at(page)));
        QVERIFY(pages.at(page).contains(imk->getModuleName() + "6 Treppe"));
        QVERIFY(pages.at(page).contains(QRegularExpression(t("outAddresses") + "\\s+4")));
        ++page;
        QVERIFY2(pages.at(page).contains("Tower A - Sued (2) - "), qPrintable(pages.at(page)));
        QCOMPARE(pageWith(pages, busTitle, page), -1);

        // The group pages, kind by kind in the report's order.
        QList<int> kindPages;
        for (const char* kind : { "SHEV", "WEATHER", "VENT", "NOTIFICATION", "KNX" }) {
            kindPages << pageWith(pages, "Tower A - " + t(kind) + "\n", page);
            QVERIFY2(kindPages.last() > 0, kind);
        }
        QVERIFY(std::is_sorted(kindPages.begin(), kindPages.end()));
        const QString shevPage = pages.at(kindPages.at(0));
        QVERIFY(shevPage.contains("RWA Treppenhaus"));
        QVERIFY(!shevPage.contains(t("bguOpenFailure")));
        QVERIFY(!shevPage.contains(t("sd1Fault")));
        QCOMPARE(shevPage.count("CM0 " + t("bgu")), 1);
        QVERIFY(shevPage.contains("CM0 " + t("sd1")));
        const QString ventPage = pages.at(kindPages.at(2));
        QVERIFY(ventPage.contains("Lueftung Halle"));
        QVERIFY(ventPage.contains(t("automation")));
        QVERIFY2(ventPage.contains(QRegularExpression(QStringLiteral("%1\\s+%2 - %3\\s+%4 - %5\\s+00:00 %6")
                                                          .arg(t("NONE"), t("Jan"), t("Dec"), t("Mo"), t("Fr"),
                                                              QRegularExpression::escape(t("o_clock"))))),
            qPrintable(ventPage));
        QVERIFY(ventPage.contains("am Wochenende nie"));
        QVERIFY(pages.at(kindPages.at(4)).contains("KNX Szene"));
        QVERIFY(pages.at(kindPages.at(4)).contains("IMK6 Treppe") || pages.at(kindPages.at(4)).contains("6 Treppe"));

        // Three members to a line: the seven drive lines of unit 1 stand on three lines, the first beside the label.
        const QString lastWord = t("driveline").split(' ').last();
        QMap<int, int> perLine;
        for (const Word& word : pageWords(path, kindPages.at(0) + 1)) {
            if (word.text == lastWord) {
                perLine[qRound(word.y)] += 1;
            }
        }
        QCOMPARE(perLine.values(), QList<int>({ 3, 3, 1 }));
        QVERIFY(cm);
    }

    // A virtual unit's power module prints its battery pack, first on the default pack, then on a chosen one.
    void powerModuleShowsItsPack()
    {
        BatteryPacks packs(nullptr);
        Installation installation;
        installation.modules.createModules(1, 1, { M::MM, M::PM, M::CM, M::DM });
        Module power;
        for (const Module& module : installation.modules.getModules(1)) {
            if (module->getType() == M::PM) {
                power = module;
            }
        }
        QVERIFY(power);
        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        const QString path = folder.filePath("power.pdf");
        const QRegularExpression packLine(QRegularExpression::escape(t("PM_BATTERY_TYPE")) + "\\s+(\\S*) ?Ah");

        for (const QString& pack : { QStringLiteral("2"), QStringLiteral("24") }) {
            if (pack == "24") {
                power->setConfigItem(M::PM_BATTERY_TYPE, 6, true);
            }
            PrintManager manager(path, &meta, true);
            QSignalSpy finished(&manager, &PrintManager::finished);
            manager.createReport({ installation.document(1) }, {});
            QVERIFY(finished.at(0).at(0).toBool());
            const QStringList pages = pdfPageTexts(path);
            const int page = pageWith(pages, " (1) - PM (65)");
            QVERIFY(page > 0);
            const auto match = packLine.match(pages.at(page));
            QVERIFY2(match.hasMatch(), qPrintable(pages.at(page)));
            QCOMPARE(match.captured(1), pack);
        }
        BatteryPacks::setInstance(nullptr);
    }
};

QTEST_MAIN(TestReportSections)
#include "tst_ReportSections.moc"
