// Every page of a report carries text between its header and its footer, no heading stands at the foot of a page
// without the lines it heads or stands with nothing under it, the overview keeps a unit's name with its first line
// and its five group counts together, and every event group is headed by a name.
#include "LargestInstallation.h"
#include "ReportTestSupport.h"
#include "base/ReportTextDictionary.h"
#include "model/modules/BatteryPacks.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>

using namespace ReportTestSupport;
using M = StandardModuleModel;

namespace {

// The body of a page lies between the header's rule (290 units of 1/1200 inch from the top) and the footer's
// (13250); pdftotext gives points.
constexpr double bodyTop = 290 * 72.0 / 1200;
constexpr double bodyBottom = 13250 * 72.0 / 1200;

// One line of a page: its words left to right, and whether it is set in the heading font (10 pt against the
// body's 8 pt).
struct Line
{
    double top;
    QString text;
    bool heading;
};

QList<Line> bodyLines(const QList<Box>& page)
{
    QMap<int, QList<Box>> byBaseline;
    for (const Box& box : page) {
        if (box.yMin >= bodyTop && box.yMax <= bodyBottom) {
            byBaseline[qRound(box.yMax * 4)].append(box);
        }
    }
    QList<Line> lines;
    for (auto line = byBaseline.cbegin(); line != byBaseline.cend(); ++line) {
        QList<Box> words = line.value();
        std::sort(words.begin(), words.end(), [](const Box& a, const Box& b) { return a.xMin < b.xMin; });
        QStringList texts;
        bool heading = true;
        for (const Box& word : words) {
            texts << word.text;
            heading = heading && word.yMax - word.yMin > 9.5;
        }
        lines.append({ words.first().yMin, texts.join(' '), heading });
    }
    return lines;
}

// The header's title of a page.
QString headerText(const QList<Box>& page)
{
    QList<Box> words;
    for (const Box& box : page) {
        if (box.yMin < bodyTop) {
            words << box;
        }
    }
    std::sort(words.begin(), words.end(), [](const Box& a, const Box& b) { return a.xMin < b.xMin; });
    QStringList texts;
    for (const Box& word : words) {
        texts << word.text;
    }
    return texts.join(' ');
}

using Build = std::function<void(Installation&)>;

void addGroups(Installation& installation, EventGroupModel::Type kind, int count, const QString& name)
{
    for (int i = 1; i <= count; ++i) {
        auto group = installation.groups.createEventGroup(kind)->getModel();
        group->setName(name.isEmpty() ? QString() : name + QLatin1Char(' ') + QString::number(i));
    }
}

} // namespace

Q_DECLARE_METATYPE(Build)

class TestReportPages : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void everyPageHoldsText_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<int>("units");

        QTest::newRow("small, default groups") << Build([](Installation& installation) {
            installation.addUnit(1, "Halle", { M::CM, M::SM, M::DM, M::DM, M::WM });
            installation.groups.loadAllEventGroupDefaults(installation.modules.getAllModules());
        }) << 1;
        // Groups of eight lines each: the seventh heading stands two lines above the bottom, the group's priority four
        // lines below it.
        QTest::newRow("a group heading at the foot of a page") << Build([](Installation& installation) {
            installation.addUnit(1, "Halle", { M::CM });
            addGroups(installation, EventGroupModel::KNX, 12, "Szene");
        }) << 1;
        // Forty module rows (the power module and 39 more): the last count line of the overview stands one line
        // above the bottom.
        QTest::newRow("overview ending at the bottom") << Build([](Installation& installation) {
            installation.addUnit(1, "Halle", QVector<M::ModuleType>(39, M::KXM).toList());
        }) << 1;
        QTest::newRow("largest installation") << Build([](Installation& installation) {
            LargestInstallation::build(installation.modules, installation.groups, installation.dataPoints);
        }) << LargestInstallation::controlUnits;
        // A unit of a long name after a unit of k modules: the name, the unit's rows and the closing count lines
        // stand at every line position of the overview page's lower half and the next page's top, the count lines
        // ending exactly at the bottom of the page once.
        for (int k = 28; k <= 48; ++k) {
            QTest::newRow(qPrintable(QStringLiteral("long unit name after %1 modules").arg(k))) << Build(
                [k](Installation& installation) {
                    installation.addUnit(1, "Eins", QVector<M::ModuleType>(k, M::KXM).toList());
                    QStringList words;
                    for (int word = 1; word <= 30; ++word) {
                        words << QStringLiteral("Gebaeudeteil%1").arg(word);
                    }
                    installation.addUnit(2, words.join(' '), { M::CM });
                    addGroups(installation, EventGroupModel::NOTIFICATION, 1, "Meldung");
                }) << 2;
        }
    }

    void everyPageHoldsText()
    {
        QFETCH(Build, build);
        QFETCH(int, units);
        Language english("en");
        BatteryPacks packs(nullptr);
        Installation installation;
        build(installation);
        MetaDataModel meta(nullptr);
        meta.setProject("Tower A");
        // The cover's last block then has a value below its label.
        meta.setCustomer("Stadtwerke Nord");
        const QString path = folder.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
        PrintManager manager(path, &meta, true);
        QSignalSpy finished(&manager, &PrintManager::finished);
        QVector<QSharedPointer<Configuration>> documents;
        for (int unit = 1; unit <= units; ++unit) {
            documents << installation.document(static_cast<char>(unit));
        }
        manager.createReport(documents, {});
        QVERIFY(finished.at(0).at(0).toBool());

        const QList<QList<Box>> pages = wordBoxes(path);
        QCOMPARE(pages.size(), pdfPages(path));
        QCOMPARE(pages.size(), manager.getPageCount());
        const ReportTextDictionary dictionary;
        QStringList groupPageTitles;
        for (const char* kind : { "SHEV", "VENT", "WEATHER", "NOTIFICATION", "KNX" }) {
            groupPageTitles << "Tower A - " + dictionary.text(kind);
        }
        const QString overviewTitle
            = "Tower A - " + dictionary.text("Configuration") + " " + dictionary.text("Overview");
        const QString countWord = dictionary.text("count") + " ";
        QStringList groupCountLabels;
        for (const char* kind : { "SHEV", "VENT", "WEATHER", "NOTIFICATION", "KNX" }) {
            groupCountLabels << countWord + dictionary.text(kind) + ":";
        }
        // No unit sent live data: its alarm and fault lines stay empty.
        const QString stateLine = dictionary.text("alarmState") + ": " + dictionary.text("fault") + ":";
        QList<QPair<int, int>> groupCountLines;
        int groupHeadings = 0;
        int statePages = 0;
        QList<Line> before;
        for (int page = 0; page < pages.size(); ++page) {
            const QList<Line> lines = bodyLines(pages.at(page));
            const QString header = headerText(pages.at(page));
            const QString where = QStringLiteral("page %1 of %2 (%3)").arg(page + 1).arg(pages.size()).arg(header);
            QVERIFY2(!header.isEmpty(), qPrintable(where));
            QVERIFY2(!lines.isEmpty(), qPrintable(where));
            // A page that goes on with the lines of a heading does not follow one that ends with that heading.
            const QString heading = before.isEmpty() || !before.last().heading ? QString() : before.last().text;
            QVERIFY2(heading.isEmpty() || lines.first().heading,
                qPrintable(where + " goes on from the heading " + heading + " at the foot of the page before"));
            before = lines;
            // Every heading past the cover sheet (whose labels may have no value) has a line below it on its page.
            // The data-point pages keep the heading's size for their lines, so theirs are not told apart.
            const bool bodyFont
                = std::any_of(lines.cbegin(), lines.cend(), [](const Line& line) { return !line.heading; });
            for (int i = 0; bodyFont && header != headerText(pages.first()) && i < lines.size(); ++i) {
                QVERIFY2(!lines.at(i).heading || (i + 1 < lines.size() && !lines.at(i + 1).heading),
                    qPrintable(where + ": nothing under the heading " + lines.at(i).text));
            }
            for (const Line& line : lines) {
                if (line.text.startsWith(dictionary.text("alarmState") + ":")) {
                    QCOMPARE(line.text, stateLine);
                    ++statePages;
                }
            }
            if (header == overviewTitle) {
                // A line that is neither a module row nor a count line is (part of) a unit's name, which never
                // ends a page: its first row or count line stands below it.
                const QString last = lines.last().text;
                QVERIFY2(last.contains("FW-V.:") || last.startsWith(countWord),
                    qPrintable(where + " ends with the name " + last));
                for (int i = 0; i < lines.size(); ++i) {
                    for (const QString& label : groupCountLabels) {
                        if (lines.at(i).text.startsWith(label)) {
                            groupCountLines << qMakePair(page, i);
                        }
                    }
                }
            }
            if (groupPageTitles.contains(header)) {
                for (const Line& line : lines) {
                    groupHeadings += line.heading ? 1 : 0;
                }
            }
        }
        QCOMPARE(statePages, units);
        // The five group counts stand together, one below the other, on one page.
        QCOMPARE(groupCountLines.size(), 5);
        for (int i = 1; i < 5; ++i) {
            QCOMPARE(
                groupCountLines.at(i), qMakePair(groupCountLines.first().first, groupCountLines.first().second + i));
        }
        // Each group of the printed kinds is headed, also one without a name of its own.
        int groups = 0;
        for (const auto& group : installation.groups.getEventGroups()) {
            groups += group->getType() == EventGroupModel::NONE ? 0 : 1;
        }
        QCOMPARE(groupHeadings, groups);
    }

    // A group without a name of its own is headed by its kind, as the views name it, and its number among the
    // kind's groups.
    void unnamedGroupsAreNumbered()
    {
        Language english("en");
        Installation installation;
        installation.addUnit(1, "Halle", { M::CM });
        addGroups(installation, EventGroupModel::VENT, 1, "Lueftung");
        addGroups(installation, EventGroupModel::VENT, 2, QString());
        addGroups(installation, EventGroupModel::SHEV, 1, QString());
        addGroups(installation, EventGroupModel::KNX, 1, QString());
        addGroups(installation, EventGroupModel::NOTIFICATION, 2, QString());
        addGroups(installation, EventGroupModel::WEATHER, 1, QString());
        MetaDataModel meta(nullptr);
        const QString path = folder.filePath("numbered.pdf");
        PrintManager manager(path, &meta, true);
        manager.createReport({ installation.document(1) }, {});
        QStringList headings;
        for (const QList<Box>& page : wordBoxes(path)) {
            for (const Line& line : bodyLines(page)) {
                if (line.heading) {
                    headings << line.text;
                }
            }
        }
        QCOMPARE(headings.filter("group"),
            (QStringList { "SHEV group 1", "Weather group 1", "Vent group 2", "Vent group 3", "Notification group 1",
                "Notification group 2", "KNX group 1" }));
    }
};

QTEST_MAIN(TestReportPages)
#include "tst_ReportPages.moc"
