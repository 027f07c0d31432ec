#pragma once

#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/StandardModuleModel.h"
#include "report/MetaDataModel.h"
#include "report/PrintManager.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// The registries a report reads, installed for one test and cleared after it, and the readers of a written PDF.
namespace ReportTestSupport {

using Module = QSharedPointer<StandardModuleModel>;

inline Module make(StandardModuleModel::ModuleType type, char moduleId, char canId, const QString& name = QString())
{
    Module module = StandardModuleModel::createModule(type, name, moduleId, canId, 1);
    if (!name.isEmpty()) {
        module->setConfigItem(StandardModuleModel::NAME, name, false);
    }
    return module;
}

// The registries of one installation; each unit added is registered and described by its document.
class Installation
{
public:
    Installation()
        : modules(nullptr)
        , groups(nullptr)
        , dataPoints(nullptr)
    {
    }
    ~Installation()
    {
        EventGroupManager::setInstance(nullptr);
        DataPointManager::setInstance(nullptr);
        ModuleManager::setInstance(nullptr);
    }

    // A unit of the given module types (its control unit and power module first), named by its control unit.
    QVector<Module> addUnit(char canId, const QString& name, const QList<StandardModuleModel::ModuleType>& types)
    {
        QVector<Module> list;
        list << StandardModuleModel::createModule(StandardModuleModel::MM, name, 66, canId, 1);
        list << make(StandardModuleModel::PM, 65, canId);
        char id = 0;
        for (auto type : types) {
            list << make(type, id++, canId);
        }
        modules.addModules(canId, list);
        return modules.getModules(canId);
    }

    // Registers modules with the ids they carry (addModules numbers the further modules from 0).
    void keepIds(char canId, const QVector<Module>& list)
    {
        for (const Module& module : list) {
            modules.addModule(canId, QSharedPointer<ModuleController>::create(module), -1);
        }
    }

    QSharedPointer<Configuration> document(char canId)
    {
        return QSharedPointer<Configuration>(new Configuration(
            modules.getModules(canId), groups.getEventGroupsOfCanId(canId), dataPoints.getDataPointsOfCanId(canId)));
    }

    ModuleManager modules;
    EventGroupManager groups;
    DataPointManager dataPoints;
};

inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPages(const QString& path)
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(run(QStringLiteral("pdfinfo"), { path })).captured(1).toInt();
}

inline QString pdfInfo(const QString& path)
{
    return run(QStringLiteral("pdfinfo"), { path });
}

// The text of every page, in page order, lines joined with blanks where the layout keeps them apart.
inline QStringList pdfPageTexts(const QString& path)
{
    // One run for the whole file: pdftotext ends every page with a form feed.
    QStringList texts = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") })
                            .split(QLatin1Char('\f'));
    if (!texts.isEmpty() && texts.last().trimmed().isEmpty()) {
        texts.removeLast();
    }
    return texts;
}

// One word of a page as pdftotext -bbox gives it, in points from the page's top-left corner.
struct Box
{
    double xMin;
    double yMin;
    double xMax;
    double yMax;
    QString text;
};

// The word boxes of every page.
inline QList<QList<Box>> wordBoxes(const QString& path)
{
    const QString xml = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), path, QStringLiteral("-") });
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"(-?[\\d.]+)\" yMin=\"(-?[\\d.]+)\" xMax=\"(-?[\\d.]+)\" yMax=\"(-?[\\d.]+)\">([^<]*)</word>"));
    QList<QList<Box>> pages;
    for (const QString& page : xml.split(QStringLiteral("<page ")).mid(1)) {
        QList<Box> boxes;
        for (auto m = word.globalMatch(page); m.hasNext();) {
            const auto match = m.next();
            boxes.append({ match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                match.captured(4).toDouble(), match.captured(5) });
        }
        pages.append(boxes);
    }
    return pages;
}

// Every page's footer against the file: page n of the file reads "<page> n <from> total" with the file's own page
// count as total. Returns the first page that does not, with its text; empty when all do.
inline QString footerMismatch(const QStringList& pages, const QString& pageWord, const QString& fromWord)
{
    for (int n = 1; n <= pages.size(); ++n) {
        const QString footer = QStringLiteral("%1 %2 %3 %4").arg(pageWord).arg(n).arg(fromWord).arg(pages.size());
        if (!pages.at(n - 1).contains(footer)) {
            return footer + QStringLiteral(" missing on:\n") + pages.at(n - 1);
        }
    }
    return QString();
}

// Installs one catalogue for the test's lifetime, so the report's dictionary speaks that language.
class Language
{
public:
    explicit Language(const char* code)
    {
        if (translator.load(QStringLiteral(":/Assets/Translations/%1.qm").arg(QLatin1String(code)))) {
            QCoreApplication::installTranslator(&translator);
        }
    }
    ~Language() { QCoreApplication::removeTranslator(&translator); }

private:
    QTranslator translator;
};

} // namespace ReportTestSupport
