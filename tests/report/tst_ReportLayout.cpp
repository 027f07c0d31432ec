#include "ReportTestSupport.h"
#include "base/ReportTextDictionary.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/TvSensor.h"

#include <QTemporaryDir>

using namespace ReportTestSupport;
using M = StandardModuleModel;
using S = SensorActuator::Type;

namespace {

// The first two words of a page whose boxes cross each other; empty when none do.
QString overprint(const QList<Box>& boxes)
{
    // Words of one line touch at most; a glyph's box may reach a little past its neighbour's.
    const double tolerance = 0.5;
    for (int i = 0; i < boxes.size(); ++i) {
        for (int j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes.at(i);
            const Box& b = boxes.at(j);
            const double across = qMin(a.xMax, b.xMax) - qMax(a.xMin, b.xMin);
            const double down = qMin(a.yMax, b.yMax) - qMax(a.yMin, b.yMin);
            if (across > tolerance && down > tolerance) {
                return QStringLiteral("\"%1\" (%2..%3, %4) over \"%5\" (%6..%7, %8)")
                    .arg(a.text)
                    .arg(a.xMin)
                    .arg(a.xMax)
                    .arg(a.yMin)
                    .arg(b.text)
                    .arg(b.xMin)
                    .arg(b.xMax)
                    .arg(b.yMin);
            }
        }
    }
    return QString();
}

} // namespace

// Nothing on any page of a report stands over anything else, in every language of the program.
class TestReportLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void nothingOverprints_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : { "de", "en", "fr", "pl", "ru", "chin" }) {
            QTest::newRow(code) << QString::fromLatin1(code);
        }
    }

    // An unnamed unit and one with a long name, each with members in every group kind, module pages of every type
    // and data points.
    void nothingOverprints()
    {
        QFETCH(QString, language);
        Language catalogue(language.toLatin1().constData());
        Installation installation;
        installation.addUnit(1, QString(), { M::CM, M::SM, M::DM, M::DMX, M::WM, M::RM6, M::IMK, M::IDM, M::KXM });
        installation.addUnit(2, "Verwaltungsgebaeude Nordfluegel Treppenhaus Ost", { M::CM, M::DM, M::IMK });
        installation.addUnit(3, "Halle", { M::CM, M::DM });

        QSharedPointer<DataPointContainerModel> knx(
            new DataPointContainerModel(1, 6, DataPointContainerModel::BUS_KNX, "Treppe", 300));
        knx->addAddress(3);
        knx->addOutputAddress(4);
        knx->setDescription("Szene Abend");
        QSharedPointer<DataPointContainerModel> bus(
            new DataPointContainerModel(1, 0, DataPointContainerModel::BUS_DETECTOR, "HSE Flur", 301));
        bus->addAddress(1);
        bus->setIsShev(true);
        installation.dataPoints.addDataPoints({ knx, bus });

        for (EventGroupModel::Type kind : { EventGroupModel::SHEV, EventGroupModel::VENT, EventGroupModel::WEATHER,
                 EventGroupModel::NOTIFICATION, EventGroupModel::KNX }) {
            auto group = installation.groups.createEventGroup(kind)->getModel();
            group->setName("Gruppe");
            group->setDescription("Erste Zeile\nzweite Zeile");
            QVector<SharedSensorActuator> sensors;
            QVector<SharedSensorActuator> actuators;
            for (char unit : { 1, 2, 3 }) {
                for (S type : { S::SMOKE_DETECTOR_ONE, S::SMOKE_DETECTOR_TWO, S::DRIVE_LINE_FAILURE, S::RAIN }) {
                    sensors << TvSensor::create(type, unit, 0, M::CM, kind, 0);
                }
                for (char line = 0; line < 4; ++line) {
                    actuators << SharedSensorActuator(new DriveLineActuator(unit, 2, M::DM, kind));
                }
            }
            group->setSensors(sensors);
            group->setActuators(actuators);
            if (auto* vent = dynamic_cast<Vent*>(group.data())) {
                AutomationRule rule;
                rule.setCommand(1);
                rule.setMonths(0x5A5);
                rule.setDays(0x55);
                vent->addRule(rule);
            }
        }

        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        meta.setCustomer("Stadtwerke Nord");
        const QString path = folder.filePath(language + ".pdf");
        PrintManager manager(path, &meta, true);
        QSignalSpy finished(&manager, &PrintManager::finished);
        manager.createReport({ installation.document(1), installation.document(2), installation.document(3) }, {});
        QVERIFY(finished.at(0).at(0).toBool());

        const QList<QList<Box>> pages = wordBoxes(path);
        QCOMPARE(pages.size(), pdfPages(path));
        for (int page = 0; page < pages.size(); ++page) {
            const QString found = overprint(pages.at(page));
            QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(page + 1).arg(found)));
        }

        // The member lines are there whole: every unit's label, and its members beside or below it.
        // The PDF engine's reverse map may name a glyph by a compatibility character (a radical for a CJK ideograph
        // of the same shape); compatibility normalisation reads both as the same.
        const QString all = pdfPageTexts(path).join('\f').normalized(QString::NormalizationForm_KC);
        // A unit without a name of its own is called by the default control-unit name the views show.
        QString firstName = installation.document(1)->getName();
        firstName = firstName.isEmpty() ? ModuleController::defaultControlUnitName()
                                        : ModuleController::shownControlUnitName(firstName);
        for (const QString& label :
            { firstName + " (1) - ", QStringLiteral("Verwaltungsgebaeude Nordfluegel Treppenhaus Ost (2) - "),
                QStringLiteral("Halle (3) - ") }) {
            const QString labelLines = all.split('\n').filter(label).join('\n');
            QVERIFY2(
                all.contains(label
                    + QCoreApplication::translate("QTranslator", "#Sensors").normalized(QString::NormalizationForm_KC)),
                qPrintable(label + "\n" + labelLines));
            QVERIFY2(all.contains(label
                         + QCoreApplication::translate("QTranslator", "#Actuators")
                               .normalized(QString::NormalizationForm_KC)),
                qPrintable(label + "\n" + labelLines));
        }
    }

    // A unit name that would wrap across the bottom of an overview page moves to the next page whole, with its
    // module rows: no overview page is left holding only the end of a name.
    void longUnitNameAtThePageBottom()
    {
        Language english("en");
        Installation installation;
        const QList<M::ModuleType> eight = { M::CM, M::SM, M::DM, M::DMX, M::WM, M::RM6, M::IMK, M::IDM };
        // Three units of nine rows and one of a single row bring the running line to 12600 of 13100.
        installation.addUnit(1, "Eins", eight);
        installation.addUnit(2, "Zwei", eight);
        installation.addUnit(3, "Drei", eight);
        installation.addUnit(4, "Vier", {});
        QStringList words;
        for (int word = 1; word <= 110; ++word) {
            words << QStringLiteral("Gebaeudeteil%1").arg(word);
        }
        installation.addUnit(5, words.join(' '), { M::CM, M::DM });

        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        const QString path = folder.filePath("overview.pdf");
        PrintManager manager(path, &meta, true);
        QSignalSpy finished(&manager, &PrintManager::finished);
        QVector<QSharedPointer<Configuration>> units;
        for (char unit = 1; unit <= 5; ++unit) {
            units << installation.document(unit);
        }
        manager.createReport(units, {});
        QVERIFY(finished.at(0).at(0).toBool());

        const QStringList pages = pdfPageTexts(path);
        const QStringList overview = pages.filter("Tower A - Configuration Overview");
        QCOMPARE(overview.size(), 2);
        for (const QString& page : overview) {
            QVERIFY2(page.count("FW-V.:") >= 3, qPrintable(page));
        }
        // The name stands whole on the second page, above its unit's rows.
        const QString second = overview.at(1);
        QVERIFY(!overview.at(0).contains("Gebaeudeteil1 "));
        QVERIFY(second.indexOf("Gebaeudeteil1 ") >= 0);
        QVERIFY(second.indexOf("Gebaeudeteil110") > second.indexOf("Gebaeudeteil1 "));
        QVERIFY(second.indexOf("Gebaeudeteil110") < second.indexOf("FW-V.:"));
        const ReportTextDictionary dictionary;
        const QString mismatch = footerMismatch(pages, dictionary.text("page"), dictionary.text("from"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
};

QTEST_MAIN(TestReportLayout)
#include "tst_ReportLayout.moc"
