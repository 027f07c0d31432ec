#include "ReportTestSupport.h"
#include "base/ReportTextDictionary.h"
#include "model/eventgroups/AutomationRule.h"
#include "model/eventgroups/Vent.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/DriveLineActuator.h"
#include "model/modules/TvSensor.h"

#include <QMetaEnum>
#include <QTemporaryDir>
#include <algorithm>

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

// The specific-value items each module type prints, in their printed order, as the report's tables give them. A
// sensor module prints the control module's, the drive-module kinds the drive module's.
const QStringList controlModuleItems { "VENT_MODE_OPEN_BUTTON", "VENT_MODE_CLOSE_BUTTON",
    "CM_BREAK_GLASS_UNIT_EMG_OPEN_SURVEILLANCE", "CM_BREAK_GLASS_UNIT_EMG_CLOSE_SURVEILLANCE", "CM_EMG_CLOSE_DEADMAN",
    "CM_ALARM_RESET", "CM_ALARM_RESET_DURATION", "CM_SD_LINE_RESET", "CM_SMOKE_DETECTOR_LINE_1_SURVEILLANCE",
    "CM_SMOKE_DETECTOR_LINE_2_SURVEILLANCE", "CM_BMZ_SIGNAL_LINE_1", "CM_BMZ_SIGNAL_LINE_2", "R1_SWITCHING_BEHAVIOUR",
    "R1_SIGNAL_BEHAVIOUR", "R1_TIMER_DURATION", "CM_MAINTENANCE_DATE_TIME", "CM_MAINTENANCE_CM_FAILURE_FLASHING",
    "CM_MAINTENANCE_CM_FLASHING_LED", "CM_MAINTENANCE_BLOCK_VENTILATION" };
const QStringList driveModuleItems { "DM_OPERATION_MODE", "DM_DGB_DURATION", "VENT_MODE_OPEN_BUTTON",
    "VENT_MODE_CLOSE_BUTTON", "DM_RETRIGGERING", "DM_RESTORE_LOWER_PRIORITIES", "DM_SHEV_RUNTIME", "DM_VENT_RUNTIME",
    "DM_ON_DELAY", "DM_TURN_DELAY", "DM_OFF_DELAY", "DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE",
    "DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE", "DM_NOTIFICATION_CONTACT_1_OPEN", "DM_NOTIFICATION_CONTACT_2_OPEN",
    "DM_NOTIFICATION_CONTACT_1_CLOSE", "DM_NOTIFICATION_CONTACT_2_CLOSE", "DM_NOTIFICATION_CONTACT_1_INVERTED",
    "DM_NOTIFICATION_CONTACT_2_INVERTED", "DM_IGNORE_LOCK_INPUT_AFTER", "DM_ALLOWED_WIND_DIRECTION" };
QStringList relayItems(int relays)
{
    QStringList items;
    for (int relay = 1; relay <= relays; ++relay) {
        items << QStringLiteral("R%1_SWITCHING_BEHAVIOUR").arg(relay)
              << QStringLiteral("R%1_SIGNAL_BEHAVIOUR").arg(relay) << QStringLiteral("R%1_TIMER_DURATION").arg(relay);
    }
    return items;
}

// The drive module's items that stand only in its standard mode.
const QStringList standardModeItems { "VENT_MODE_OPEN_BUTTON", "VENT_MODE_CLOSE_BUTTON", "DM_RETRIGGERING",
    "DM_RESTORE_LOWER_PRIORITIES", "DM_SHEV_RUNTIME", "DM_VENT_RUNTIME", "DM_ON_DELAY", "DM_TURN_DELAY", "DM_OFF_DELAY",
    "DM_NOTIFICATION_CONTACT_1_BLOCKING_MODE", "DM_NOTIFICATION_CONTACT_2_BLOCKING_MODE",
    "DM_NOTIFICATION_CONTACT_1_OPEN", "DM_NOTIFICATION_CONTACT_2_OPEN", "DM_NOTIFICATION_CONTACT_1_CLOSE",
    "DM_NOTIFICATION_CONTACT_2_CLOSE", "DM_NOTIFICATION_CONTACT_1_INVERTED", "DM_NOTIFICATION_CONTACT_2_INVERTED" };

M::ConfigItems itemNamed(const QString& name)
{
    const QMetaEnum items = QMetaEnum::fromType<M::ConfigItems>();
    return static_cast<M::ConfigItems>(items.keyToValue(name.toLatin1().constData()));
}

// The items a section names, in the order their labels stand in it: each label found where it stands as whole
// words, a label inside a longer one (or inside a value) not counted.
QStringList labelledItems(const QString& section, const QStringList& candidates, const ReportTextDictionary& dictionary)
{
    struct Hit
    {
        int from;
        int to;
        QString item;
    };
    QList<Hit> hits;
    for (const QString& item : candidates) {
        const QRegularExpression label(
            "(?<![\\w-])" + QRegularExpression::escape(dictionary.text(item)) + "(?![\\w-])");
        for (auto m = label.globalMatch(section); m.hasNext();) {
            const auto match = m.next();
            hits.append({ match.capturedStart(), match.capturedEnd(), item });
        }
    }
    QStringList items;
    for (const Hit& hit : hits) {
        const bool inner = std::any_of(hits.cbegin(), hits.cend(), [&hit](const Hit& other) {
            return other.from <= hit.from && other.to >= hit.to && other.to - other.from > hit.to - hit.from;
        });
        if (!inner) {
            items << QString::number(hit.from).rightJustified(8, '0') + ' ' + hit.item;
        }
    }
    items.sort();
    for (QString& item : items) {
        item = item.mid(9);
    }
    return items;
}

// The lines of a page top to bottom, each with its words left to right. A word stands on the line of the topmost
// word whose height its middle lies within (a heading's larger letters reach higher than the words beside them).
QList<QList<Box>> linesOf(QList<Box> boxes)
{
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.yMin < b.yMin; });
    QList<QList<Box>> lines;
    for (const Box& box : boxes) {
        if (lines.isEmpty() || (box.yMin + box.yMax) / 2 > lines.last().first().yMax) {
            lines.append(QList<Box>());
        }
        lines.last().append(box);
    }
    for (QList<Box>& line : lines) {
        std::sort(line.begin(), line.end(), [](const Box& a, const Box& b) { return a.xMin < b.xMin; });
    }
    return lines;
}

// Where a text's words begin on a line: the left edge of its first word, or -1 where the line does not hold them.
double startOf(const QList<Box>& line, const QString& text)
{
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i + words.size() <= line.size(); ++i) {
        bool all = true;
        for (int w = 0; w < words.size() && all; ++w) {
            all = line.at(i + w).text == words.at(w);
        }
        if (all) {
            return line.at(i).xMin;
        }
    }
    return -1;
}

QString lineText(const QList<Box>& line)
{
    QStringList words;
    for (const Box& box : line) {
        words << box.text;
    }
    return words.join(' ');
}

// The labelled values of a section stand in two columns, filled a line at a time: the first value on the line below
// the heading at the heading's left edge, the second beside it in the right-hand column, the third on the next line
// at the left edge again, and so on; an odd last value stands alone on its line. Returns the first line that does not,
// with what it holds; empty when all do.
QString pairMismatch(const QList<Box>& page, const QString& heading, const QStringList& labels)
{
    const QList<QList<Box>> lines = linesOf(page);
    int headingLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (startOf(lines.at(i), heading) >= 0) {
            headingLine = i;
        }
    }
    if (headingLine < 0) {
        return QStringLiteral("no heading");
    }
    const QList<Box>& top = lines.at(headingLine);
    if (lineText(top) != heading) {
        return QStringLiteral("the heading's line holds more: ") + lineText(top);
    }
    const double left = top.first().xMin;
    double right = -1;
    for (int pair = 0; pair * 2 < labels.size(); ++pair) {
        if (headingLine + 1 + pair >= lines.size()) {
            return QStringLiteral("no line for %1").arg(labels.at(pair * 2));
        }
        const QList<Box>& line = lines.at(headingLine + 1 + pair);
        const QString shown = QStringLiteral("line %1: %2").arg(pair + 1).arg(lineText(line));
        if (qAbs(startOf(line, labels.at(pair * 2)) - left) > 1.0 || qAbs(line.first().xMin - left) > 1.0) {
            return shown + QStringLiteral(" (left: %1)").arg(labels.at(pair * 2));
        }
        if (pair * 2 + 1 == labels.size()) {
            // The odd last value: nothing stands in the right-hand column.
            if (right >= 0 && line.last().xMin >= right - 1.0) {
                return shown + QStringLiteral(" (right-hand column not empty)");
            }
            break;
        }
        const double x = startOf(line, labels.at(pair * 2 + 1));
        // The right-hand column stands well to the right of the left one, at the same place on every line.
        if (x < left + 200 || (right >= 0 && qAbs(x - right) > 1.0)) {
            return shown + QStringLiteral(" (right: %1 at %2)").arg(labels.at(pair * 2 + 1)).arg(x);
        }
        right = x;
    }
    return QString();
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

    // Which specific values a module page shows, by the module's kind and the values its items hold: the items of the
    // kind's list in their order, without those whose reference value hides them.
    void specificValuesShown_data()
    {
        QTest::addColumn<M::ModuleType>("type");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("hidden");

        const QVariantMap standard { { "DM_OPERATION_MODE", 0 }, { "DM_IGNORE_LOCK_INPUT_AFTER", 0 } };
        const QStringList lockAndGas { "DM_DGB_DURATION", "DM_IGNORE_LOCK_INPUT_AFTER" };
        QTest::newRow("DM standard") << M::DM << standard << driveModuleItems << lockAndGas;
        QTest::newRow("DM standard, lock input ignored after 5 s")
            << M::DM << QVariantMap { { "DM_OPERATION_MODE", 0 }, { "DM_IGNORE_LOCK_INPUT_AFTER", 5 } }
            << driveModuleItems << QStringList { "DM_DGB_DURATION" };
        QTest::newRow("DM magnetic clamp")
            << M::DM << QVariantMap { { "DM_OPERATION_MODE", 1 }, { "DM_IGNORE_LOCK_INPUT_AFTER", 0 } }
            << driveModuleItems << standardModeItems + lockAndGas;
        const QVariantMap gasPressure { { "DM_OPERATION_MODE", 2 }, { "DM_IGNORE_LOCK_INPUT_AFTER", 0 } };
        const QStringList gasHidden = standardModeItems + QStringList { "DM_IGNORE_LOCK_INPUT_AFTER" };
        QTest::newRow("DM gas pressure") << M::DM << gasPressure << driveModuleItems << gasHidden;
        QTest::newRow("DMX gas pressure") << M::DMX << gasPressure << driveModuleItems << gasHidden;
        QTest::newRow("ACVM gas pressure") << M::ACVM << gasPressure << driveModuleItems << gasHidden;
        QTest::newRow("ACDM standard") << M::ACDM << standard << driveModuleItems << lockAndGas;

        QTest::newRow("CM failure flashing, relay timed")
            << M::CM
            << QVariantMap { { "CM_MAINTENANCE_CM_FAILURE_FLASHING", true }, { "R1_SWITCHING_BEHAVIOUR", 2 },
                   { "R1_SIGNAL_BEHAVIOUR", 3 } }
            << controlModuleItems << QStringList();
        QTest::newRow("CM no failure flashing, relay permanent")
            << M::CM
            << QVariantMap { { "CM_MAINTENANCE_CM_FAILURE_FLASHING", false }, { "R1_SWITCHING_BEHAVIOUR", 2 },
                   { "R1_SIGNAL_BEHAVIOUR", 4 } }
            << controlModuleItems << QStringList { "R1_TIMER_DURATION", "CM_MAINTENANCE_CM_FLASHING_LED" };
        // The timer follows the signal behaviour alone, also where the signal behaviour itself is not shown.
        QTest::newRow("SM relay collected")
            << M::SM
            << QVariantMap { { "CM_MAINTENANCE_CM_FAILURE_FLASHING", false }, { "R1_SWITCHING_BEHAVIOUR", 1 },
                   { "R1_SIGNAL_BEHAVIOUR", 3 } }
            << controlModuleItems << QStringList { "R1_SIGNAL_BEHAVIOUR", "CM_MAINTENANCE_CM_FLASHING_LED" };
        QTest::newRow("SM failure flashing, relay timed")
            << M::SM
            << QVariantMap { { "CM_MAINTENANCE_CM_FAILURE_FLASHING", true }, { "R1_SWITCHING_BEHAVIOUR", 2 },
                   { "R1_SIGNAL_BEHAVIOUR", 3 } }
            << controlModuleItems << QStringList();

        // Six relays: collected ones (no signal behaviour; a timer only for a timed signal) and last-wins ones, timed
        // and permanent.
        QTest::newRow("RM6 six relays") << M::RM6
                                        << QVariantMap { { "R1_SWITCHING_BEHAVIOUR", 1 }, { "R1_SIGNAL_BEHAVIOUR", 3 },
                                               { "R2_SWITCHING_BEHAVIOUR", 2 }, { "R2_SIGNAL_BEHAVIOUR", 3 },
                                               { "R3_SWITCHING_BEHAVIOUR", 2 }, { "R3_SIGNAL_BEHAVIOUR", 4 },
                                               { "R4_SWITCHING_BEHAVIOUR", 1 }, { "R4_SIGNAL_BEHAVIOUR", 4 },
                                               { "R5_SWITCHING_BEHAVIOUR", 2 }, { "R5_SIGNAL_BEHAVIOUR", 3 },
                                               { "R6_SWITCHING_BEHAVIOUR", 2 }, { "R6_SIGNAL_BEHAVIOUR", 4 } }
                                        << relayItems(6)
                                        << QStringList { "R1_SIGNAL_BEHAVIOUR", "R3_TIMER_DURATION",
                                               "R4_SIGNAL_BEHAVIOUR", "R4_TIMER_DURATION", "R6_TIMER_DURATION" };
        QTest::newRow("KXM has none") << M::KXM << QVariantMap() << QStringList() << QStringList();
        QTest::newRow("CCC has none") << M::CCC << QVariantMap() << QStringList() << QStringList();
    }

    void specificValuesShown()
    {
        QFETCH(M::ModuleType, type);
        QFETCH(QVariantMap, values);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, hidden);

        Installation installation;
        installation.addUnit(1, "Halle", { type });
        const Module module = installation.modules.getModule(1, 0);
        QVERIFY(module);
        for (auto value = values.cbegin(); value != values.cend(); ++value) {
            module->setConfigItem(itemNamed(value.key()), value.value(), false);
            QCOMPARE(module->getSpecificValues().value(itemNamed(value.key())), value.value());
        }
        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        const QString path = folder.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
        PrintManager manager(path, &meta, true);
        manager.createReport({ installation.document(1) }, {});
        const QStringList pages = pdfPageTexts(path);
        const int page = pageWith(pages, "Tower A - Halle (1) - " + ModuleManager::moduleTypeName(type) + " (0)");
        QVERIFY(page > 0);
        const QString heading = QCoreApplication::translate("QObject", "#SpecificValues");
        const int from = pages.at(page).indexOf(heading);
        QStringList expected = listed;
        for (const QString& item : hidden) {
            expected.removeAll(item);
        }
        if (expected.isEmpty()) {
            // Nothing to show: no heading either.
            QCOMPARE(from, -1);
            return;
        }
        QVERIFY2(from >= 0, qPrintable(pages.at(page)));
        const QString section = pages.at(page).mid(from + heading.size());
        QCOMPARE(labelledItems(section, listed, *dictionary), expected);

        // Where they stand: pairs of label and value, two to a line below the heading, for an odd number of values
        // as for an even one.
        QStringList labels;
        for (const QString& item : expected) {
            labels << dictionary->text(item);
        }
        const QString mismatch = pairMismatch(wordBoxes(path).value(page), heading, labels);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("%1 values: %2").arg(labels.size()).arg(mismatch)));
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
