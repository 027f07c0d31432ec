/*
 * Lays out a report and writes it as a PDF in two passes over the same code. The first pass paints
 * on a device that draws nothing and yields the page total for the footers; the second paints the
 * file. writeReport runs both, resetting the shared pass state before each, and paintReport goes
 * through the cover sheet, the module overview, each unit's modules and data points, and the event
 * groups. A line advance that fills a page only notes that a new page is owed, and the next
 * drawing begins it. Both passes must break pages at the same places, so code that skips drawing
 * while counting must still do its page breaks.
 */
#include "report/PrintManager.h"

#include "base/AppConstants.h"
#include "base/Clock.h"
#include "base/ReportTextDictionary.h"
#include "managers/ModuleController.h"
#include "model/modules/SensorActuatorCommon.h"
#include "report/MetaDataModel.h"

#include <QFileInfo>
#include <QImage>
#include <QMetaEnum>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSettings>
#include <QTextLayout>
#include <QUrl>
#include <QtMath>

#include <algorithm>

namespace {

// The counting pass lays the report out on a real PDF writer, so every measurement is the one the file gets, but
// throws the bytes away.
class DiscardDevice : public QIODevice
{
public:
    DiscardDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Claims the full length as written, so the writer sees no short write.
    qint64 writeData(const char*, qint64 length) override { return length; }
};

// Pages are counted by laying the report out on a device with the PDF writer's page size and resolution, so every
// measurement is the one the file gets, but nothing is drawn or compressed.
class NullPaintEngine : public QPaintEngine
{
public:
    // With all features claimed, the painter has no reason to emulate effects on a device that
    // draws nothing.
    NullPaintEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
    void drawTextItem(const QPointF&, const QTextItem&) override { }
    void drawPath(const QPainterPath&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawRects(const QRectF*, int) override { }
    void drawRects(const QRect*, int) override { }
    Type type() const override { return QPaintEngine::User; }
};

class LayoutDevice : public QPaintDevice
{
public:
    // The measurements are copied here, so the writer must already have its page size; later
    // changes to it are not seen.
    explicit LayoutDevice(const QPdfWriter& model)
    {
        values = { { PdmWidth, model.width() }, { PdmHeight, model.height() }, { PdmWidthMM, model.widthMM() },
            { PdmHeightMM, model.heightMM() }, { PdmNumColors, model.colorCount() }, { PdmDepth, model.depth() },
            { PdmDpiX, model.logicalDpiX() }, { PdmDpiY, model.logicalDpiY() },
            { PdmPhysicalDpiX, model.physicalDpiX() }, { PdmPhysicalDpiY, model.physicalDpiY() },
            { PdmDevicePixelRatio, model.devicePixelRatio() },
            { PdmDevicePixelRatioScaled, qRound(model.devicePixelRatioF() * devicePixelRatioFScale()) } };
    }
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    // A metric missing from the table reads as 0.
    int metric(PaintDeviceMetric m) const override { return values.value(m); }

private:
    // Mutable because paintEngine is const but has to return a pointer to a non-const engine.
    mutable NullPaintEngine engine;
    QHash<int, int> values;
};

QFont reportFont(int pointSize, bool italic)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(italic);
    return font;
}

// Used for both the counting and the real writer. A page size set on only one of them would make
// the footers' total differ from the file.
void setUpWriter(QPdfWriter& writer)
{
    writer.setTitle(QStringLiteral("Tevarin KLV5200-Report"));
    writer.setPageSize(QPageSize(QPageSize::A4));
}

} // namespace

PrintManager::PrintManager(QString filePath, MetaDataModel* metaData, bool isLocalPath)
    : QObject(nullptr)
    , version(AppConstants::applicationVersion)
    , commonValueItems({ StandardModuleModel::NAME, StandardModuleModel::HARDWARE_REVISION,
          StandardModuleModel::FIRMWARE_VERSION, StandardModuleModel::FIRMWARE_DATE })
    , dictionary(new ReportTextDictionary)
    , defaultUnitName(ModuleController::defaultControlUnitName())
    , fonts { reportFont(15, true), reportFont(10, true), reportFont(10, true), reportFont(8, false) }
{
    if (isLocalPath) {
        this->filePath = filePath;
    } else {
        // A URL that names no local file leaves the path empty; the report then ends as failed.
        const QUrl url(filePath);
        this->filePath = url.isLocalFile() ? url.toLocalFile() : QString();
        if (this->filePath.isEmpty()) {
            pathError = filePath;
        }
    }
    // Without meta data the texts stay empty, and the cover sheet then shows only the signed-in
    // user's block.
    if (metaData) {
        customer = metaData->customer();
        constructor = metaData->constructor();
        object = metaData->object();
        serviceDate = metaData->serviceDate();
        serviceRepresentative = metaData->serviceRepresentative();
        project = metaData->project();
    }
    fillLiveDataTables();
    fillConfigItemTable();
}

PrintManager::~PrintManager() = default;

void PrintManager::createReport(
    QVector<QSharedPointer<Configuration>> configurations, QHash<char, QHash<char, QVariantMap>> liveData)
{
    writeReport(configurations, liveData);
}

void PrintManager::status(const QString& message)
{
    // Silent while counting, so listeners do not get each step's message twice.
    if (!counting) {
        emit newStatusMessage(message);
    }
}

// Must run before each pass: group counts, the list flag or an owed page left by the counting pass
// would otherwise change what the real pass prints.
void PrintManager::resetPassState(const QVector<QSharedPointer<Configuration>>& configurations)
{
    // Every unit is printed, whatever its CAN id; units with the same id keep their given order.
    sortedConfigurations.clear();
    for (const auto& configuration : configurations) {
        // Null entries are dropped here, so the code that prints the units can use the pointers
        // without a check.
        if (configuration) {
            sortedConfigurations.append(configuration);
        }
    }
    std::stable_sort(sortedConfigurations.begin(), sortedConfigurations.end(),
        [](const QSharedPointer<Configuration>& a, const QSharedPointer<Configuration>& b) {
            // Ids compare as signed bytes: 1, 0xFF and 2 sort as -1, 1, 2.
            return static_cast<signed char>(a->getCanId()) < static_cast<signed char>(b->getCanId());
        });
    std::fill(std::begin(groupCounts), std::end(groupCounts), 0);
    bguListed = false;
    owedPage = OwedPage();
}

// Each way out emits finished exactly once, with true only after the file was committed.
void PrintManager::writeReport(
    QVector<QSharedPointer<Configuration>> configurations, QHash<char, QHash<char, QVariantMap>> liveData)
{
    status(tr("#SortConfigurations"));
    resetPassState(configurations);

    if (filePath.isEmpty()) {
        qCritical() << "report: no local file path in" << pathError;
        emit finished(false, filePath);
        return;
    }
    // The report goes to a temporary file beside the target and replaces it only when it is complete, so a
    // failed report leaves an older one untouched.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical() << "report: cannot write" << filePath << file.errorString();
        emit finished(false, filePath);
        return;
    }

    status(tr("#SetTitle"));
    status(tr("#CalculatePageCount"));
    {
        // The footer's total is the number of pages the file has: count them in a silent pass from fresh state.
        DiscardDevice sink;
        // This writer only lends its measurements to the LayoutDevice; the painter never paints on
        // it.
        QPdfWriter model(&sink);
        setUpWriter(model);
        LayoutDevice counter(model);
        QPainter painter;
        if (!painter.begin(&counter)) {
            qCritical() << "report: cannot lay out the pages";
            file.cancelWriting();
            emit finished(false, filePath);
            return;
        }
        // wrapWidth depends on this width, so it has to be set before anything is laid out. The
        // real pass sets it again from its own writer.
        pageWidth = counter.width();
        painter.setFont(valueFont());
        counting = true;
        resetPassState(configurations);
        // A null writer means that page numbers go up but no page is turned.
        const int pages = paintReport(&painter, nullptr, liveData);
        painter.end();
        // Must be off before the real pass, which would otherwise draw nothing and report no
        // status.
        counting = false;
        pageCount = pages;
    }

    QPdfWriter writer(&file);
    setUpWriter(writer);
    QPainter painter;
    if (!painter.begin(&writer)) {
        qCritical() << "report: cannot paint on" << filePath;
        file.cancelWriting();
        emit finished(false, filePath);
        return;
    }
    pageWidth = writer.width();
    resetPassState(configurations);
    paintReport(&painter, &writer, liveData);
    // Ending the painter finishes the PDF, so it has to come before the commit. When it fails, the
    // commit is not tried and the target keeps its old content.
    const bool painted = painter.end();
    if (!painted || !file.commit()) {
        qCritical() << "report: writing failed" << filePath << file.errorString();
        file.cancelWriting();
        emit finished(false, filePath);
        return;
    }
    emit finished(true, filePath);
}

// Returns the number of the last page begun. page is handed on by reference and raised with each
// new page: the cover sheet starts as 1, and the overview is 2 if the cover fits on one page.
int PrintManager::paintReport(
    QPainter* painter, QPdfWriter* writer, const QHash<char, QHash<char, QVariantMap>>& liveData)
{
    int page = 1;
    status(tr("#FillCoverSheet"));
    fillCoverSheet(painter, page, writer);
    // The cover sheet may have run over several pages; the overview takes the next number.
    nextWriterPage(writer);
    ++page;

    status(tr("#WriteModuleConstructions"));
    writeModuleConstructions(sortedConfigurations, painter, writer, page);

    for (const auto& configuration : qAsConst(sortedConfigurations)) {
        const QString name = unitName(configuration->getName());
        // The id is shown as a signed number, as it is sorted: 0xFF prints as -1.
        const QString canIdText = QString::number(static_cast<signed char>(configuration->getCanId()));
        const QString unitTitle
            = project + QStringLiteral(" - ") + name + QStringLiteral(" (") + canIdText + QLatin1Char(')');
        status(tr("#WriteModules") + QLatin1Char(' ') + canIdText);
        // A unit without live data gets an empty map.
        writeModules(configuration->getModuleModels(), painter, unitTitle, writer,
            liveData.value(configuration->getCanId()), page);
        status(tr("#WriteDataPoints") + QLatin1Char(' ') + canIdText);
        writeDataPoints(configuration->getDataPointModels(), painter, writer, page);
    }

    status(tr("#WriteEventGroups"));
    writeEventGroups(sortedConfigurations, painter, writer, page);
    // A page the last line advance ran into holds nothing: it is not begun.
    owedPage = OwedPage();
    return page;
}

void PrintManager::drawHeader(QString title, QPainter* painter)
{
    // The painter stretches the logo to 1904 x 700 units, so the file holds the picture once at its own size.
    static const QImage logo(QStringLiteral(":/Images/logo.png"));
    // Set even while counting, so the painter's font is the same in both passes when the header is
    // done.
    painter->setFont(fonts.header);
    if (counting) {
        return;
    }
    painter->setPen(Qt::black);
    // The title ends before the logo.
    drawClipped(painter, 10, 190, title, 7950 - columnStep);
    painter->drawImage(QRect(7950, -200, 1904, 700), logo);
    painter->fillRect(10, 290, 5400, 16, Qt::black);
}

void PrintManager::drawFooter(int page, QPainter* painter)
{
    painter->setFont(fonts.footer);
    if (counting) {
        return;
    }
    painter->fillRect(10, 13250, 9400, 16, Qt::black);
    // The time is taken for every page; its text is made again only when the minute has changed.
    const QDateTime now = Clock::now();
    // Whole minutes since the epoch: 125000 ms and 179999 ms both give 2, so pages made within
    // that minute share one text.
    const qint64 minute = now.toMSecsSinceEpoch() / 60000;
    if (footerDate.isEmpty() || minute != footerMinute) {
        footerMinute = minute;
        footerDate = text("createdOn") + QStringLiteral(": ") + now.toString(QStringLiteral("dd.MM.yyyy"))
            + QLatin1Char(' ') + now.toString(QStringLiteral("hh:mm"));
        footerVersion = text("versionNo") + QStringLiteral(": ") + version;
    }
    drawAt(painter, 10, 13500, footerDate);
    drawAt(painter, columnStep * 10, 13500, footerVersion);
    drawAt(painter, columnStep * 20, 13500,
        text("page") + QLatin1Char(' ') + QString::number(page) + QLatin1Char(' ') + text("from") + QLatin1Char(' ')
            + QString::number(pageCount));
}

void PrintManager::drawHeading(QString text, QPainter* painter, int y)
{
    // Done before the counting check so that both passes break here, and done explicitly because
    // the underline below is not drawn through drawAt.
    beginOwedPage(painter);
    painter->setFont(fonts.heading);
    if (counting) {
        return;
    }
    painter->setPen(Qt::black);
    drawClipped(painter, leftX, y, text, leftX + textWidth);
    painter->fillRect(leftX, y + 100, 5400, 8, Qt::black);
}

QFont PrintManager::valueFont() const
{
    return fonts.body;
}

// Moves y down one line. On reaching bottomY it goes back to topY and only notes the new page, so
// a list that ends exactly at the bottom adds no blank page. A second overflow before anything is
// drawn replaces the first and still owes one page.
void PrintManager::advanceLine(
    int& y, QPainter* painter, QPdfWriter* writer, int& page, QString title, QFont font, int step)
{
    y += step;
    if (y >= bottomY) {
        y = topY;
        // Keeps a pointer to the caller's page number, which must outlive the debt; paintReport
        // clears the debt before its own variable goes away.
        owedPage = { true, writer, &page, title };
        painter->setFont(font);
    }
}

void PrintManager::beginOwedPage(QPainter* painter)
{
    if (!owedPage.owed) {
        return;
    }
    // Beginning the page settles what is owed: work from a copy.
    const OwedPage owed = owedPage;
    // The new page's header and footer change the font; the text about to be drawn needs its own
    // back.
    const QFont font = painter->font();
    startPage(owed.writer, *owed.page, owed.title, painter);
    painter->setFont(font);
}

// Breaks at once rather than owing the page, for content that must stay together. With a room of
// 500, a y of bottomY - 500 already breaks, as the test includes equality.
void PrintManager::keepRoomBelow(
    int room, int& y, QPainter* painter, QPdfWriter* writer, int& page, const QString& title)
{
    if (y + room >= bottomY) {
        const QFont font = painter->font();
        y = topY;
        startPage(writer, page, title, painter);
        painter->setFont(font);
    }
}

void PrintManager::nextWriterPage(QPdfWriter* writer)
{
    // A page a line advance owed and nothing was drawn on is this one.
    owedPage = OwedPage();
    // Without a writer the pages are only being counted.
    if (writer) {
        writer->newPage();
        // The first field marks a page break in the log. Counting has no writer, so only the real
        // pass logs breaks.
        if (drawnTextLog) {
            drawnTextLog->append({ true, QPoint(), QFont(), QString() });
        }
    }
}

// The debt is cleared before the header is drawn; otherwise the header's own text would begin the
// owed page again, without end. The number is raised before the footer prints it. The painter is
// left with the footer's font, so callers restore theirs.
void PrintManager::startPage(QPdfWriter* writer, int& page, const QString& title, QPainter* painter)
{
    nextWriterPage(writer);
    ++page;
    drawHeader(title, painter);
    drawFooter(page, painter);
}

// The smaller of the text width and the room from x to the page's edge, but at least 1: with a
// page width of 9400 and x at 9500, the -100 becomes 1. Before a page width is known, the text
// width alone counts.
int PrintManager::wrapWidth(int x) const
{
    const int printable = pageWidth > 0 ? pageWidth - x : textWidth;
    return qMax(1, qMin(textWidth, printable));
}

// Changes laidOut in place, and the returned start and length pairs refer to the changed text, so
// a caller must cut its lines from that same string. It measures with the painter's current font.
QList<QPair<int, int>> PrintManager::wrapLines(QString& laidOut, int x, QPainter* painter, int& lineStep) const
{
    // QTextLayout breaks at a line separator, not at a newline. The pair goes first, since
    // replacing its two characters singly would turn one line break into two.
    laidOut.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    laidOut.replace(QLatin1Char('\r'), QChar::LineSeparator);
    QTextLayout layout(laidOut, painter->font(), painter->device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int width = wrapWidth(x);
    layout.beginLayout();
    QList<QPair<int, int>> ranges;
    qreal lineHeight = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ranges.append({ line.textStart(), line.textLength() });
        // The tallest line sets the step for all of them, so mixed scripts do not overlap and the
        // height is simply lines times step.
        lineHeight = qMax(lineHeight, line.height());
    }
    layout.endLayout();
    lineStep = qCeil(lineHeight);
    return ranges;
}

// Uses the same wrapping and step as drawWrappedText, so it predicts the height used on one page:
// three lines with a step of 240 give 720. The painter must already have the font the text will be
// drawn in.
int PrintManager::wrappedHeight(const QString& text, int x, QPainter* painter) const
{
    if (text.isEmpty()) {
        return 0;
    }
    QString laidOut = text;
    int step = 0;
    const int lines = wrapLines(laidOut, x, painter, step).size();
    return lines * step;
}

// Here y is the top of the first line, not a baseline, and ends below the last line. The page test
// is made for each line, so a long text may run over several pages.
void PrintManager::drawWrappedText(
    const QString& text, int x, int& y, QPainter* painter, QPdfWriter* writer, int& page, const QString& title)
{
    if (text.isEmpty()) {
        return;
    }
    QString laidOut = text;
    int step = 0;
    const QList<QPair<int, int>> ranges = wrapLines(laidOut, x, painter, step);
    const QFont font = painter->font();
    const int ascent = painter->fontMetrics().ascent();
    for (const auto& range : ranges) {
        if (y + step > bottomY) {
            startPage(writer, page, title, painter);
            painter->setFont(font);
            // Puts the first baseline exactly on topY, because the ascent is added again when
            // drawing.
            y = topY - ascent;
        }
        if (!counting) {
            QString line = laidOut.mid(range.first, range.second);
            // A range can include the separator that ended its line, which must not be drawn as a
            // character.
            line.remove(QChar::LineSeparator);
            drawAt(painter, x, y + ascent, line);
        }
        y += step;
    }
}

void PrintManager::drawLabelValue(
    QPainter* painter, int y, const QString& label, int labelX, const QString& value, int valueX, int endX)
{
    // With nothing to show, an owed page stays owed.
    if (label.isEmpty() && value.isEmpty()) {
        return;
    }
    beginOwedPage(painter);
    if (counting) {
        return;
    }
    // The label may take all but four gaps of the row. Example with a columnStep of 400, labelX
    // 10, valueX 1000 and right 3000: gap is 100 and labelRoom is max(990, 2590) = 2590. A label
    // 1500 wide ends at 1510, so its value starts at 1610 instead of 1000; one 2700 wide is
    // shortened to fit 2590.
    const int gap = columnStep / 4;
    const int right = qMin(endX, labelX + wrapWidth(labelX));
    // The label keeps at least the room up to valueX; a longer one pushes the value to its right.
    const int labelRoom = qMax(valueX - labelX, right - labelX - gap * 4);
    int labelEnd = labelX + textAdvance(painter, label);
    if (labelEnd - labelX <= labelRoom) {
        drawAt(painter, labelX, y, label);
    } else {
        const QString shownLabel = painter->fontMetrics().elidedText(label, Qt::ElideRight, labelRoom);
        drawAt(painter, labelX, y, shownLabel);
        labelEnd = labelX + painter->fontMetrics().horizontalAdvance(shownLabel);
    }
    const int x = qMax(valueX, labelEnd + gap);
    drawClipped(painter, x, y, value, right);
}

void PrintManager::drawClipped(QPainter* painter, int x, int y, const QString& text, int endX)
{
    const int right = qMin(endX, x + wrapWidth(x));
    // Returns before an owed page is begun, so an empty text or one without room never causes a
    // page.
    if (text.isEmpty() || x >= right) {
        return;
    }
    beginOwedPage(painter);
    if (counting) {
        return;
    }
    if (textAdvance(painter, text) <= right - x) {
        drawAt(painter, x, y, text);
    } else {
        drawAt(painter, x, y, painter->fontMetrics().elidedText(text, Qt::ElideRight, right - x));
    }
}

// The cache key holds only point size and italics: 10 italic gives 21, 8 upright gives 16. That is
// enough while the report's fonts share family and weight; a font that differs in those needs a
// wider key.
int PrintManager::textAdvance(QPainter* painter, const QString& text)
{
    // Labels and values repeat on every page of their kind: each is measured once per font.
    const QFont& font = painter->font();
    const int key = font.pointSize() * 2 + (font.italic() ? 1 : 0);
    QHash<QString, int>& widths = advanceCache[key];
    auto found = widths.constFind(text);
    if (found != widths.constEnd()) {
        return found.value();
    }
    const int width = painter->fontMetrics().horizontalAdvance(text);
    widths.insert(text, width);
    return width;
}

void PrintManager::drawAt(QPainter* painter, int x, int y, const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    // The order matters: an empty text begins no page, while a text that is only being counted
    // still does.
    beginOwedPage(painter);
    if (counting) {
        return;
    }
    painter->drawText(x, y, text);
    if (drawnTextLog) {
        drawnTextLog->append({ false, QPoint(x, y), painter->font(), text });
    }
}

int PrintManager::textHeight(const QString& text, QPainter* painter) const
{
    if (text.isEmpty()) {
        return 0;
    }
    // Only the width limits the result: a text that needs more than the rectangle's height of 250
    // returns the larger height.
    return painter->boundingRect(QRect(leftX, 250, wrapWidth(leftX), 250), Qt::TextWordWrap, text).height();
}

QString PrintManager::text(const char* key) const
{
    return dictionary->text(QString::fromLatin1(key));
}

QString PrintManager::text(const QString& key) const
{
    return dictionary->text(key);
}

// An empty name, or one recognised as a default name, is replaced by the default name taken at
// construction, so the report uses one form throughout.
QString PrintManager::unitName(const QString& stored) const
{
    return stored.isEmpty() || ModuleController::isDefaultControlUnitName(stored) ? defaultUnitName : stored;
}

QString PrintManager::moduleName(const StandardModuleModel& module) const
{
    const QString name = module.getModuleName();
    // A module of another type, or one without any name, keeps what getModuleName returned.
    if (module.getType() != StandardModuleModel::MM || name.isEmpty()) {
        return name;
    }
    // Without a name of its own the unit goes by the default name and its CAN id, as getModuleName gives it.
    const QString stored = module.getName();
    return stored.isEmpty()
        ? defaultUnitName + QLatin1Char(' ') + QString::number(SensorActuatorCommon::signedByte(module.getCanId()))
        : unitName(stored);
}

QString PrintManager::enumKey(int item)
{
    // An unknown value has no key, which gives an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<StandardModuleModel::ConfigItems>().valueToKey(item));
}

// Draws header and footer directly instead of calling startPage, because the document's first page
// already exists and page already holds its number.
void PrintManager::fillCoverSheet(QPainter* painter, int& page, QPdfWriter* writer)
{
    const QString title = project + QStringLiteral(" - ") + text("Configuration") + QLatin1Char(' ') + text("Report");
    drawHeader(title, painter);
    drawFooter(page, painter);
    int y = topY;
    const QString user = QSettings().value(AppConstants::userNameKey).toString();
    // This block is written even when no user name is stored, unlike the ones below, which are
    // left out when empty.
    writeCoverBlock(text("userSignedIn"), title, user, y, painter, writer, page);
    const QPair<const char*, QString> blocks[] = {
        { "customerData", customer },
        { "constructorData", constructor },
        { "objectData", object },
        { "serviceDate", serviceDate },
        { "serviceRepresentative", serviceRepresentative },
    };
    for (const auto& block : blocks) {
        if (!block.second.isEmpty()) {
            writeCoverBlock(text(block.first), title, block.second, y, painter, writer, page);
        }
    }
}

void PrintManager::writeCoverBlock(const QString& label, const QString& title, const QString& value, int& y,
    QPainter* painter, QPdfWriter* writer, int& page)
{
    // A long value may have filled the page: the next block begins on a new one rather than over the footer, and
    // its label stands with the first two lines of its value.
    keepRoomBelow(2 * 250, y, painter, writer, page, title);
    // After the room check y is more than 500 above bottomY, so the advance of 250 below cannot
    // reach it and the label stays on the page where its value begins.
    drawHeading(label, painter, y);
    advanceLine(y, painter, writer, page, title, valueFont(), 250);
    // advanceLine sets the font only when it runs over the page, so without this line the value
    // would take the heading's font.
    painter->setFont(valueFont());
    drawWrappedText(value, leftX, y, painter, writer, page, title);
    // The gap before the next block is added without a page test; the next block's room check
    // handles a y that is now too low.
    y += 250;
}
