#pragma once

#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/ITvSensorActuator.h"
#include "model/modules/StandardModuleModel.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QScopedPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class MetaDataModel;
class QPainter;
class QPdfWriter;
class ReportTextDictionary;

// Writes the configuration of one or more control units, with the live values read from their modules, as one PDF
// document: cover sheet, module overview, a page per module, data points and event groups. One object serves one
// report; the whole report is drawn inside createReport.
//
// The sections are split over several source files by job: the engine and cover sheet (PrintManager.cpp), the
// per-module-type tables and value texts (PrintManagerTables.cpp), the member line texts
// (PrintManagerLineTexts.cpp), the page-count estimate (PrintManagerPageCount.cpp), the module pages
// (PrintManagerModules.cpp), the data-point pages (PrintManagerDataPoints.cpp) and the event-group pages
// (PrintManagerEventGroups.cpp).
class PrintManager : public QObject
{
    Q_OBJECT

public:
    // filePath is a local path, or a file URL when isLocalPath is false. The cover-sheet texts are copied now, so
    // later edits of the model do not reach this report.
    PrintManager(QString filePath, MetaDataModel* metaData, bool isLocalPath);
    ~PrintManager() override;

    // Draws the whole report before it returns; the result comes as finished().
    void createReport(
        QVector<QSharedPointer<Configuration>> configurations, QHash<char, QHash<char, QVariantMap>> liveData);

    // The report covers some units of this installation: its group pages and counts show the groups of those units'
    // part, members on the installation's other units named and listed as the installation has them. Without it the
    // report shows every group the registry holds.
    void setInstallation(QVector<QSharedPointer<Configuration>> units);

    // Drawing operations the section writers share.
    void drawHeader(QString title, QPainter* painter);
    void drawFooter(int page, QPainter* painter);
    void drawHeading(QString text, QPainter* painter, int y);
    QFont valueFont() const;
    void advanceLine(int& y, QPainter* painter, QPdfWriter* writer, int& page, QString title, QFont font, int step);

    // Cover sheet.
    void fillCoverSheet(QPainter* painter, int& page, QPdfWriter* writer);

    // Tables and value texts of the module pages.
    void fillLiveDataTables();
    void fillConfigItemTable();
    QString liveDataLabel(QString key, QString section, QSharedPointer<StandardModuleModel> module) const;
    QString specificValueText(QVariant value, int item) const;
    QString configItemValueText(int item, QVariant value) const;
    QString windDirectionsText(char directions) const;
    QString liveDataValueText(QString value, QString key, QSharedPointer<StandardModuleModel> module) const;

    // Line texts of group members and time-switch rules.
    QString sensorText(SharedSensorActuator sensor);
    // The text of a sensor in a group's member list; onceLinesNamed holds the break-glass-unit and vent-switch lines
    // the list has named, each with its module: the drawing and the page count pass the same set along.
    QString listedSensorText(const SharedSensorActuator& sensor, QSet<QString>& onceLinesNamed);
    QString actuatorText(SharedSensorActuator actuator) const;
    QString dataPointName(char canId, QString uiId, int mode) const;
    QStringList monthNames() const;
    QStringList weekdayNames() const;
    static QString bitmaskText(int mask, QStringList names);

    // The page-count estimate. A report does not run it: its pages can differ from the ones drawn, so the footer
    // prints the total counted by laying the report out.
    void calculatePageCount(QVector<QSharedPointer<Configuration>> configurations, QPainter* painter);
    void calculateEventGroupsHeight(
        QVector<QSharedPointer<EventGroupModel>> groups, int configurationCount, int& y, QPainter* painter);
    // Pages a section of the given height takes when it starts at the top of a page.
    int pagesForHeight(int height) const;

    // Read-only views for tests and the section writers.
    int getPageCount() const { return pageCount; }
    QList<QSharedPointer<Configuration>> getSortedConfigurations() const { return sortedConfigurations; }
    const QHash<int, QStringList>& getLiveDataSections() const { return liveDataSections; }
    const QHash<int, QHash<QString, QStringList>>& getLiveDataKeys() const { return liveDataKeys; }
    const QHash<int, QList<StandardModuleModel::ConfigItems>>& getSpecificValueItems() const
    {
        return specificValueItems;
    }
    QString getFilePath() const { return filePath; }

    // One text the report drew on its file, or the start of a new page; a benchmark replays them to measure the
    // PDF engine alone on the same pages.
    struct DrawnText
    {
        bool newPage = false;
        QPoint position;
        QFont font;
        QString text;
    };
    void setDrawnTextLog(QVector<DrawnText>* log) { drawnTextLog = log; }
    void setBguListed(bool listed) { bguListed = listed; }
    bool isBguListed() const { return bguListed; }

signals:
    void newStatusMessage(QString message);
    void finished(bool result, QString fileName);

private:
    void writeReport(
        QVector<QSharedPointer<Configuration>> configurations, QHash<char, QHash<char, QVariantMap>> liveData);
    // One pass over the report onto a painter that is already painting on writer; returns the pages drawn.
    int paintReport(QPainter* painter, QPdfWriter* writer, const QHash<char, QHash<char, QVariantMap>>& liveData);
    void resetPassState(const QVector<QSharedPointer<Configuration>>& configurations);
    void status(const QString& message);
    void startPage(QPdfWriter* writer, int& page, const QString& title, QPainter* painter);
    // Begins the page a line advance owes, if any, before something is drawn on it; the painter keeps its font.
    void beginOwedPage(QPainter* painter);
    // Begins a new page unless room units below y are left on this one, so a heading stands with its first lines.
    void keepRoomBelow(int room, int& y, QPainter* painter, QPdfWriter* writer, int& page, const QString& title);
    void nextWriterPage(QPdfWriter* writer);
    // Draws text word-wrapped from the top-left (x, y) within the printable width, line by line, breaking pages
    // as a line would run over the footer; y ends below the last line.
    void drawWrappedText(
        const QString& text, int x, int& y, QPainter* painter, QPdfWriter* writer, int& page, const QString& title);
    // The lines of a text word-wrapped from x within the printable width, as ranges of laidOut (the text with its
    // line feeds made line separators), and the step from one line to the next.
    QList<QPair<int, int>> wrapLines(QString& laidOut, int x, QPainter* painter, int& lineStep) const;
    // The height a text word-wrapped from x takes.
    int wrappedHeight(const QString& text, int x, QPainter* painter) const;
    int wrapWidth(int x) const;
    // A label and its value on one line: the value stands at valueX or, after a longer label, just behind it, and
    // both end before endX (the next column or the page's edge), so neither runs into the other.
    void drawLabelValue(
        QPainter* painter, int y, const QString& label, int labelX, const QString& value, int valueX, int endX);
    // A text cut to the room between x and endX.
    void drawClipped(QPainter* painter, int x, int y, const QString& text, int endX);
    // A text at its base line; nothing while the pages are only being counted.
    void drawAt(QPainter* painter, int x, int y, const QString& text);
    // The width of a text in the painter's font.
    int textAdvance(QPainter* painter, const QString& text);
    int textHeight(const QString& text, QPainter* painter) const;
    QString modulePrefix(const SharedSensorActuator& item) const;
    QString text(const char* key) const;
    QString text(const QString& key) const;
    // A control unit's name as the report prints it, by the views' rule (ModuleController::shownControlUnitName) in
    // the report's language: a default name, or none, as the default name; a user's name as stored.
    QString unitName(const QString& stored) const;
    // A module's display name as the report prints it: a control unit's (its name, or the default name and its CAN
    // id) by unitName's rule, any other module's as the model gives it.
    QString moduleName(const StandardModuleModel& module) const;
    static QString enumKey(int item);

    void writeCoverBlock(const QString& label, const QString& title, const QString& value, int& y, QPainter* painter,
        QPdfWriter* writer, int& page);

    void writeModuleConstructions(
        QList<QSharedPointer<Configuration>> configurations, QPainter* painter, QPdfWriter* writer, int& page);
    void writeModules(QVector<QSharedPointer<StandardModuleModel>> modules, QPainter* painter, QString unitTitle,
        QPdfWriter* writer, QHash<char, QVariantMap> liveData, int& page);
    void writeCommonValues(QSharedPointer<StandardModuleModel> module, QPainter* painter, int& y, QPdfWriter* writer,
        int& page, QString pageTitle);
    void writeLiveData(QSharedPointer<StandardModuleModel> module, QPainter* painter, int& y, QPdfWriter* writer,
        int& page, QHash<char, QVariantMap> liveData, QString pageTitle);
    void writeSpecificValues(QSharedPointer<StandardModuleModel> module, QPainter* painter, int& y, QPdfWriter* writer,
        int& page, QString pageTitle);
    bool isSpecificValuePrinted(int item, const QHash<StandardModuleModel::ConfigItems, QVariant>& values) const;

    void writeDataPoints(
        QVector<QSharedPointer<DataPointContainerModel>> containers, QPainter* painter, QPdfWriter* writer, int& page);
    void writeBusBguDataPoints(
        QVector<QSharedPointer<DataPointContainerModel>> containers, QPainter* painter, QPdfWriter* writer, int& page);
    void writeKnxDataPoints(
        QVector<QSharedPointer<DataPointContainerModel>> containers, QPainter* painter, QPdfWriter* writer, int& page);
    void drawWrappedAddresses(
        const QString& addresses, int& y, QPainter* painter, QPdfWriter* writer, int& page, const QString& title);
    void writeDataPointDescription(const QSharedPointer<DataPointContainerModel>& container, int& y, QPainter* painter,
        QPdfWriter* writer, int& page, const QString& title);

    void writeEventGroups(
        QList<QSharedPointer<Configuration>> configurations, QPainter* painter, QPdfWriter* writer, int& page);
    void writeEventGroupsOfType(QVector<QSharedPointer<EventGroupModel>> groups, QPainter* painter, QPdfWriter* writer,
        int type, QMap<char, QString> controlUnitNames, int& page, int configCount);
    void writeGroupSensors(QSharedPointer<EventGroupModel> group, QPainter* painter, int& y,
        QMap<char, QString> controlUnitNames, QPdfWriter* writer, int& page, QString pageTitle, int configCount);
    void writeGroupActuators(QSharedPointer<EventGroupModel> group, QPainter* painter, int& y,
        QMap<char, QString> controlUnitNames, QPdfWriter* writer, int& page, QString pageTitle, int configCount);
    void writeGroupMembers(const QSharedPointer<EventGroupModel>& group, bool sensors, QPainter* painter, int& y,
        const QMap<char, QString>& controlUnitNames, QPdfWriter* writer, int& page, const QString& pageTitle,
        int configCount);
    void writeGroupValues(QSharedPointer<EventGroupModel> group, QPainter* painter, int& y, QPdfWriter* writer,
        int& page, QString pageTitle);
    void writeLabelValueLine(
        QString label, QString value, int& y, QPainter* painter, QPdfWriter* writer, int& page, QString pageTitle);
    void writeAutomationLines(const QSharedPointer<EventGroupModel>& group, QPainter* painter, int& y,
        QPdfWriter* writer, int& page, const QString& pageTitle);
    // The five group kinds the report prints, in its page order, and the key of each kind.
    static QList<int> printedGroupTypes();
    static bool isSkippedShevSensor(int groupType, int sensorType);
    // The groups the report shows of these reported units, by setInstallation's rule.
    QList<QSharedPointer<EventGroupModel>> shownGroups(
        const QList<QSharedPointer<Configuration>>& configurations) const;

    bool bguListed = false;
    int pageCount = 0;
    QString version;
    QString filePath;
    QString customer;
    QString constructor;
    QString object;
    QString serviceDate;
    QString serviceRepresentative;
    QString project;
    int groupCounts[5] = { 0, 0, 0, 0, 0 };
    QList<QSharedPointer<Configuration>> sortedConfigurations;
    QVector<QSharedPointer<Configuration>> installation;
    QList<int> commonValueItems;
    QHash<int, QHash<QString, QStringList>> liveDataKeys;
    QHash<int, QStringList> liveDataSections;
    QHash<int, QList<StandardModuleModel::ConfigItems>> specificValueItems;
    const int columnStep = 400;
    const int leftX = 15;
    const int topY = 600;
    const int textWidth = 9790;
    const int bottomY = 13100;
    const QString checkedText = QStringLiteral("[x]");
    const QString uncheckedText = QStringLiteral("[ ]");
    QScopedPointer<ReportTextDictionary> dictionary;
    // The default control-unit name the views show, in the language of the report's making.
    QString defaultUnitName;

    // True while the pages are only being counted: no status lines go out and nothing is drawn; only what moves
    // the lines is measured.
    bool counting = false;
    // The report's four fonts, made once.
    struct Fonts
    {
        QFont header;
        QFont footer;
        QFont heading;
        QFont body;
    } fonts;
    // Text widths per font (point size and slant), kept for the report's lifetime.
    QHash<int, QHash<QString, int>> advanceCache;
    QString footerDate;
    QString footerVersion;
    qint64 footerMinute = 0;
    QVector<DrawnText>* drawnTextLog = nullptr;
    // The page a line advance ran into. It begins only when something is drawn on it, so a section that ends
    // exactly at the bottom leaves no page that holds header and footer alone.
    struct OwedPage
    {
        bool owed = false;
        QPdfWriter* writer = nullptr;
        int* page = nullptr;
        QString title;
    } owedPage;
    // Width of the writer's printable area in device units; set when a pass begins.
    int pageWidth = 0;
    QString pathError;
};
