#include "picoc/PicoCInterpreter.h"
#include "managers/UnitComposition.h"

#include "model/eventgroups/Configuration.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/StandardModuleModel.h"
#include "picoc/PicoCBusDetectorDataPointsInterpreter.h"
#include "picoc/PicoCCommand.h"
#include "picoc/PicoCEvent.h"
#include "picoc/PicoCEventGroup.h"
#include "picoc/PicoCGroupFacts.h"
#include "picoc/PicoCTextWriter.h"
#include "picoc/PicoCTimerGenerator.h"

#include <QMetaEnum>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <initializer_list>

int PicoCInterpreter::timerCounter = 0;
QHash<int, QPair<int, int>> PicoCInterpreter::delayTimers;
QHash<QPair<int, int>, int> PicoCInterpreter::delayTimerNumbers;
QHash<int, QPair<int, int>> PicoCInterpreter::delayTimersIndexed;
QHash<int, QVector<PicoCCommand*>> PicoCInterpreter::delayedCommands;
int PicoCInterpreter::ledArrayCounter = 0;

const QString PicoCInterpreter::shevPrefix = QStringLiteral("sh_");
const QString PicoCInterpreter::ventPrefix = QStringLiteral("ve_");
const QString PicoCInterpreter::weatherPrefix = QStringLiteral("we_");
const QString PicoCInterpreter::notificationPrefix = QStringLiteral("no_");
const QString PicoCInterpreter::knxPrefix = QStringLiteral("kx_");

namespace {

// Where rendered lines go: a line list, one entry per line, or one text that holds the lines one after the other.
// The program has nothing between its lines, so both give the same bytes; the text spares a string per line.
class LineSink
{
public:
    explicit LineSink(QStringList& lines)
        : mLines(&lines)
    {
    }
    explicit LineSink(QString& text)
        : mText(&text)
    {
    }

    // A statement or comment line: the prefix, the text, the suffix.
    void line(QStringView prefix, QStringView text, QStringView suffix)
    {
        QString* target = begin(int(prefix.size() + text.size() + suffix.size()));
        for (QStringView piece : { prefix, text, suffix }) {
            if (!piece.isEmpty()) {
                target->append(piece.data(), int(piece.size()));
            }
        }
        end();
    }

    // The header of a node with these lines.
    void header(PicoCCommand::Type type, const QVector<QString>& lines)
    {
        int size = 8;
        for (const QString& entry : lines) {
            size += entry.size() + 3;
        }
        QString* target = begin(size);
        if (type == PicoCCommand::IF) {
            PicoCTextWriter::appendCondition(*target, lines);
        } else {
            PicoCTextWriter::appendHeader(*target, type, lines.isEmpty() ? QStringView() : QStringView(lines.at(0)),
                lines.size() < 2 ? QStringView() : QStringView(lines.at(1)));
        }
        end();
    }

    void closing(PicoCCommand::Type type)
    {
        const QStringView text = PicoCTextWriter::closing(type);
        if (!text.isEmpty()) {
            line({}, text, {});
        }
    }

private:
    QString* begin(int size)
    {
        if (mText) {
            return mText;
        }
        mLine.clear();
        mLine.reserve(size);
        return &mLine;
    }

    void end()
    {
        if (mLines) {
            *mLines << mLine;
            mLine = QString();
        }
    }

    QStringList* mLines = nullptr;
    QString* mText = nullptr;
    QString mLine;
};

void render(LineSink& sink, PicoCCommand* command)
{
    const PicoCCommand::Type type = command->getType();
    const QVector<QString>& lines = command->lineList();
    switch (type) {
    case PicoCCommand::STATEMENT:
        for (const QString& line : lines) {
            sink.line({}, line, u";");
        }
        break;
    case PicoCCommand::COMMENT:
        for (const QString& line : lines) {
            sink.line(u"//", line, {});
        }
        break;
    default:
        sink.header(type, lines);
        break;
    }
    for (PicoCCommand* child : command->childList()) {
        render(sink, child);
    }
    sink.closing(type);
}

} // namespace

void PicoCInterpreter::renderCommand(QStringList& out, PicoCCommand* command)
{
    LineSink sink(out);
    render(sink, command);
}

void PicoCInterpreter::renderCommandText(QString& text, PicoCCommand* command)
{
    LineSink sink(text);
    render(sink, command);
}

void PicoCInterpreter::renderCommands(QStringList& out, const QVector<PicoCCommand*>& commands)
{
    LineSink sink(out);
    for (PicoCCommand* command : commands) {
        render(sink, command);
    }
}

void PicoCInterpreter::renderCondition(QStringList& out, const QVector<QString>& lines)
{
    LineSink sink(out);
    sink.header(PicoCCommand::IF, lines);
}

namespace {

constexpr int lowestNumberText = -128;
constexpr int highestNumberText = 4095;

// Inlined: every number a program writes comes through here.
Q_ALWAYS_INLINE const QVector<QString>& numberTexts()
{
    static const QVector<QString> texts = [] {
        QVector<QString> made;
        made.reserve(highestNumberText - lowestNumberText + 1);
        for (int i = lowestNumberText; i <= highestNumberText; ++i) {
            made.append(QString::number(i));
        }
        return made;
    }();
    return texts;
}

// Larger numbers (the LED arrays go on counting across programs) are written digit by digit: the same text as
// QString::number, without its general conversion. Returns where the digits start in the buffer.
int writeDigits(char (&digits)[12], int value)
{
    int start = sizeof(digits);
    unsigned int rest = value < 0 ? 0U - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    do {
        digits[--start] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0) {
        digits[--start] = '-';
    }
    return start;
}

} // namespace

QString PicoCInterpreter::number(int value)
{
    if (value >= lowestNumberText && value <= highestNumberText) {
        return numberTexts().at(value - lowestNumberText);
    }
    char digits[12];
    const int start = writeDigits(digits, value);
    return QString::fromLatin1(digits + start, int(sizeof(digits)) - start);
}

void PicoCInterpreter::appendNumber(QString& text, int value)
{
    if (value >= lowestNumberText && value <= highestNumberText) {
        text += numberTexts().at(value - lowestNumberText);
        return;
    }
    char digits[12];
    const int start = writeDigits(digits, value);
    text += QLatin1String(digits + start, int(sizeof(digits)) - start);
}

int PicoCInterpreter::nextTimerIndex()
{
    return timerCounter++;
}

int PicoCInterpreter::getDelayTimerIndex(int delayKind, int groupIndex)
{
    const QPair<int, int> pair(delayKind, groupIndex);
    // The numbers by pair, beside the registry: a program asks for a timer number in every delayed statement. The
    // index was made from the registry as it is while the two still share their data; any change to the registry
    // since, made here or elsewhere, ends the sharing, and the index is made again.
    if (!delayTimers.isSharedWith(delayTimersIndexed)) {
        delayTimerNumbers.clear();
        for (auto it = delayTimers.constBegin(); it != delayTimers.constEnd(); ++it) {
            delayTimerNumbers.insert(it.value(), it.key());
        }
        delayTimersIndexed = delayTimers;
    }
    const auto known = delayTimerNumbers.constFind(pair);
    if (known != delayTimerNumbers.constEnd()) {
        return known.value();
    }
    const int number = timerCounter++;
    // Let go of the shared copy first, so the registry grows in place instead of being copied.
    delayTimersIndexed = QHash<int, QPair<int, int>>();
    delayTimers.insert(number, pair);
    delayTimerNumbers.insert(pair, number);
    delayTimersIndexed = delayTimers;
    return number;
}

int PicoCInterpreter::nextLedArrayIndex()
{
    return ledArrayCounter++;
}

void PicoCInterpreter::resetRegistries()
{
    timerCounter = 0;
    const QHash<int, QVector<PicoCCommand*>> parked = delayedCommands;
    delayedCommands.clear();
    for (const QVector<PicoCCommand*>& commands : parked) {
        PicoCCommand::deleteCommands(commands);
    }
    delayTimers.clear();
    delayTimerNumbers.clear();
    delayTimersIndexed.clear();
    // The KNX registries describe one unit's groups; left over, they would route another unit's telegrams.
    PicoCEventGroup::resetRegistries();
}

QByteArray PicoCInterpreter::createMainProgram(QSharedPointer<Configuration> configuration)
{
    resetRegistries();
    QStringList out;
    // The functions and the group definitions come as one entry each, so a few dozen entries hold the largest
    // program; the list is still made large at once. Measured: a block this size, given back when the program is
    // done, lets the C library keep the large texts of the following programs on its heap instead of mapping fresh
    // pages for each of them, which cost a fifth more processor time and five times the page faults.
    out.reserve(1 << 16);
    const char canId = configuration ? configuration->getCanId() : 0;
    const QList<QSharedPointer<EventGroupModel>> groups
        = configuration ? configuration->getEventGroupModels() : QList<QSharedPointer<EventGroupModel>>();
    const QVector<QSharedPointer<StandardModuleModel>> modules
        = configuration ? configuration->getModuleModels() : QVector<QSharedPointer<StandardModuleModel>>();

    createDeclarations(out, canId);
    createEventGroupDefinitions(out, groups, canId);
    const QVector<QSharedPointer<StandardModuleModel>> modulesWithCode = createModuleEventFunctions(
        out, modules, groups, canId, configuration ? configuration->getCanIdsCount() : char(0));
    using DataPoints = QVector<QSharedPointer<DataPointContainerModel>>;
    const DataPoints busDetectorDataPoints = configuration ? configuration->getBusDetectorDataPoints() : DataPoints();
    const bool hasBusDetectorFunction = !busDetectorDataPoints.isEmpty();
    if (hasBusDetectorFunction) {
        PicoCBusDetectorDataPointsInterpreter::createCheckFunction(out, groups, busDetectorDataPoints, canId);
    }
    const bool hasDelayTimerFunction = createDelayTimerFunction(out, delayedCommands);
    const bool hasTimerFunction = PicoCTimerGenerator::createTimerFunction(out, groups, canId);
    createMagneticClampInit(out, modules);
    const QSharedPointer<StandardModuleModel> controlModule = UnitComposition::controlModule(modules);
    const int controlModuleIndex = controlModule ? static_cast<signed char>(controlModule->getModuleId()) : -1;
    createMainLoop(
        out, modulesWithCode, controlModuleIndex, hasBusDetectorFunction, hasDelayTimerFunction, hasTimerFunction);
    return toProgramBytes(out);
}

void PicoCInterpreter::createDeclarations(QStringList& out, char canId)
{
    PicoCCommand declarations(nullptr, PicoCCommand::STATEMENT,
        { QStringLiteral("int aktiom=0"), QStringLiteral("int i"), QStringLiteral("int ioc"),
            QStringLiteral("int lcid=") + QString::number(static_cast<signed char>(canId)),
            QStringLiteral("char lastCommand[50]") },
        {});
    renderCommand(out, &declarations);
}

void PicoCInterpreter::createEventGroupDefinitions(
    QStringList& out, const QList<QSharedPointer<EventGroupModel>>& groups, char canId)
{
    // The definitions go into the program as one text, the lines one after the other.
    QString definitions;
    definitions.reserve(1 << 14);
    PicoCTextWriter writer(definitions);
    int index = 0;
    for (const QSharedPointer<EventGroupModel>& group : groups) {
        // Every group keeps its list position as its number, also one that gets no definition here.
        const int number = index++;
        if (!group) {
            continue;
        }
        group->setIndex(number);
        if (!group->containsAnySensorWithCanId(canId)) {
            continue;
        }
        PicoCEventGroup* generator = PicoCEventGroup::create(group, canId);
        generator->writeCommands(writer);
        delete generator;
    }
    if (!definitions.isEmpty()) {
        out << definitions;
    }
}

void PicoCInterpreter::createMainLoop(QStringList& out,
    const QVector<QSharedPointer<StandardModuleModel>>& modulesWithCode, int controlModuleIndex,
    bool hasBusDetectorDataPoints, bool hasDelayTimerFunction, bool hasTimerFunction)
{
    QVector<int> types;
    for (const auto& module : modulesWithCode) {
        if (module) {
            types << module->getType();
        }
    }
    renderMainLoop(out, types, hasBusDetectorDataPoints, hasDelayTimerFunction, hasTimerFunction, controlModuleIndex);
}

void PicoCInterpreter::renderMainLoop(QStringList& out, const QVector<int>& moduleTypesWithCode,
    bool hasBusDetectorDataPoints, bool hasDelayTimerFunction, bool hasTimerFunction, int controlModuleIndex)
{
    QObject scratch;
    auto statement = [&scratch](const QString& line) { return new PicoCCommand(&scratch, line); };
    auto node
        = [&scratch](PicoCCommand::Type type, const QVector<QString>& lines, const QVector<PicoCCommand*>& children) {
              return new PicoCCommand(&scratch, type, lines, children);
          };

    PicoCCommand start(nullptr, QStringLiteral("ioc=iomcount"));
    renderCommand(out, &start);

    const bool hasControlModule = moduleTypesWithCode.contains(StandardModuleModel::CM);
    const bool hasSensorModule = moduleTypesWithCode.contains(StandardModuleModel::SM);
    QVector<PicoCCommand*> cases;
    // Control module and sensor modules share the type code 2: the control module is told by its own index, which
    // is 0 when it is the unit's first module and may be any other (a CCC or a sensor module before it).
    const QString atControlModule = QStringLiteral("aktiom==") + number(controlModuleIndex);
    const QString besideControlModule = QStringLiteral("aktiom!=") + number(controlModuleIndex);
    if (hasControlModule && hasSensorModule) {
        cases << node(PicoCCommand::CASE, { QStringLiteral("2") },
            { node(PicoCCommand::IF, { QStringLiteral("if"), atControlModule },
                  { statement(QStringLiteral("ev_CM(aktiom)")) }),
                node(PicoCCommand::IF, { QStringLiteral("else") }, { statement(QStringLiteral("ev_SM(aktiom)")) }) });
    } else if (hasControlModule) {
        cases << node(PicoCCommand::CASE, { QStringLiteral("2") },
            { node(PicoCCommand::IF, { QStringLiteral("if"), atControlModule },
                { statement(QStringLiteral("ev_CM(aktiom)")) }) });
    } else if (hasSensorModule && controlModuleIndex < 0) {
        // Without a control module every index of type 2 is a sensor module's, the first one too.
        cases << node(PicoCCommand::CASE, { QStringLiteral("2") }, { statement(QStringLiteral("ev_SM(aktiom)")) });
    } else if (hasSensorModule) {
        cases << node(PicoCCommand::CASE, { QStringLiteral("2") },
            { node(PicoCCommand::IF, { QStringLiteral("if"), besideControlModule },
                { statement(QStringLiteral("ev_SM(aktiom)")) }) });
    }

    // Drive modules hand over only the event bits their functions read; weather and KNX modules all of them.
    const QHash<int, QString> caseMasks = {
        { StandardModuleModel::DM, QStringLiteral("0x1FF") },
        { StandardModuleModel::DMX, QStringLiteral("0x1FF") },
        { StandardModuleModel::WM, QString() },
        { StandardModuleModel::IMK, QString() },
        { StandardModuleModel::IDM, QStringLiteral("0x3FFFF") },
        { StandardModuleModel::ACVM, QStringLiteral("0x1FF") },
        { StandardModuleModel::ACDM, QStringLiteral("0x1FF") },
    };
    QVector<int> typesWithCase;
    bool hasPowerModule = false;
    for (int type : moduleTypesWithCode) {
        if (type == StandardModuleModel::PM) {
            hasPowerModule = true;
            continue;
        }
        if (!caseMasks.contains(type) || typesWithCase.contains(type)) {
            continue;
        }
        typesWithCase << type;
        const QString mask = caseMasks.value(type);
        const QString call
            = QStringLiteral("ev_") + StandardModuleModel::moduleTypeKey(type) + QStringLiteral("(aktiom)");
        QVector<PicoCCommand*> children;
        if (!mask.isEmpty()) {
            children << statement(QStringLiteral("events[aktiom] &= ") + mask)
                     << statement(QStringLiteral("if(events[aktiom]) ") + call);
        } else {
            children << statement(call);
        }
        cases << node(PicoCCommand::CASE, { QString::number(type) }, children);
    }

    QVector<PicoCCommand*> atModuleZero;
    if (hasBusDetectorDataPoints) {
        atModuleZero << statement(QStringLiteral("checkBdDp()"));
    }
    if (hasDelayTimerFunction) {
        atModuleZero << statement(QStringLiteral("ch_deltmr()"));
    }
    if (hasTimerFunction) {
        atModuleZero << statement(QStringLiteral("ch_tmr()"));
    }
    if (hasPowerModule) {
        atModuleZero << node(PicoCCommand::IF, { QStringLiteral("if"), QStringLiteral("pmevents") },
            { statement(QStringLiteral("ev_PM(65)")) });
    }

    QVector<PicoCCommand*> visit;
    visit << node(PicoCCommand::IF, { QStringLiteral("if"), QStringLiteral("events[aktiom]") },
        { node(PicoCCommand::SWITCH, { QStringLiteral("iomtype[aktiom]") }, cases) })
          << statement(QStringLiteral("events[aktiom]=0"));
    if (!atModuleZero.isEmpty()) {
        visit << node(PicoCCommand::IF, { QStringLiteral("if"), QStringLiteral("aktiom==0") }, atModuleZero);
    }
    visit << statement(QStringLiteral("aktiom++"));

    PicoCCommand* loop = node(PicoCCommand::WHILE, { QStringLiteral("1") },
        { node(PicoCCommand::IF, { QStringLiteral("if"), QStringLiteral("aktiom <= ioc") }, visit),
            node(PicoCCommand::ELSE, {}, { statement(QStringLiteral("aktiom=0")) }),
            statement(QStringLiteral("system_cm(0)")) });
    renderCommand(out, loop);
}

bool PicoCInterpreter::createDelayTimerFunction(QStringList& out, QHash<int, QVector<PicoCCommand*>> delayedCommands)
{
    if (delayedCommands.isEmpty()) {
        return false;
    }
    // The parked nodes stay owned by the registry; only the frame around them belongs to this function.
    QObject scratch;
    QVector<PicoCCommand*> cases;
    for (auto it = delayedCommands.constBegin(); it != delayedCommands.constEnd(); ++it) {
        cases << new PicoCCommand(&scratch, PicoCCommand::CASE, { QString::number(it.key()) }, it.value());
    }
    auto* loop = new PicoCCommand(&scratch, PicoCCommand::WHILE, { QStringLiteral("get_del(&nr)") },
        { new PicoCCommand(&scratch, PicoCCommand::SWITCH, { QStringLiteral("nr") }, cases) });
    PicoCCommand function(nullptr, PicoCCommand::FUNCTION, { QStringLiteral("void ch_deltmr") },
        { new PicoCCommand(&scratch, QStringLiteral("char nr")), loop });
    // One entry for the whole function: the program has nothing between its lines.
    QString text;
    renderCommandText(text, &function);
    out << text;
    return true;
}

void PicoCInterpreter::createMagneticClampInit(
    QStringList& out, const QVector<QSharedPointer<StandardModuleModel>>& modules)
{
    QVector<int> moduleIds;
    for (const auto& module : modules) {
        if (!module) {
            continue;
        }
        // The intelligent drive module's words do not carry the operation mode, so it never works as a clamp.
        const int type = module->getType();
        if (StandardModuleModel::isDriveModuleType(type) && type != StandardModuleModel::IDM
            && module->getConfigItem(StandardModuleModel::DM_OPERATION_MODE).toInt()
                == StandardModuleModel::MAGNETIC_CLAMP) {
            moduleIds << static_cast<signed char>(module->getModuleId());
        }
    }
    renderMagneticClampInit(out, moduleIds);
}

void PicoCInterpreter::renderMagneticClampInit(QStringList& out, const QVector<int>& magneticClampModuleIds)
{
    if (magneticClampModuleIds.isEmpty()) {
        return;
    }
    QStringList ids;
    for (int id : magneticClampModuleIds) {
        ids << QString::number(id);
    }
    const QString count = QString::number(magneticClampModuleIds.size());
    PicoCCommand array(nullptr,
        QStringLiteral("char dmMagnetics[") + count + QStringLiteral("]={") + ids.join(QLatin1Char(','))
            + QLatin1Char('}'));
    PicoCCommand command(nullptr, QStringLiteral("set_dm(0,dmMagnetics[i],1,0,0)"));
    PicoCCommand loop(
        nullptr, PicoCCommand::FOR, { QStringLiteral("i=0;i<") + count + QStringLiteral(";i++") }, { &command });
    renderCommand(out, &array);
    renderCommand(out, &loop);
}

QByteArray PicoCInterpreter::toProgramBytes(const QStringList& lines)
{
    int size = 0;
    for (const QString& line : lines) {
        size += line.size();
    }
    QByteArray bytes(size, Qt::Uninitialized);
    char* target = bytes.data();
    for (const QString& line : lines) {
        const ushort* code = line.utf16();
        const ushort* end = code + line.size();
        for (; code != end; ++code) {
            *target++ = *code > 0xFF ? '\0' : static_cast<char>(*code);
        }
    }
    return bytes;
}

void PicoCInterpreter::addDelayedCommands(int timerIndex, QVector<PicoCCommand*> commands)
{
    auto block = delayedCommands.find(timerIndex);
    if (block == delayedCommands.end()) {
        delayedCommands.insert(timerIndex, commands);
        return;
    }
    // A statement node may hold several statements, each of which counts as a node of its own here; of any other
    // node only the first line is read.
    auto ledTexts = [](PicoCCommand* command, auto&& take) {
        const QVector<QString>& lines = command->lineList();
        const int count = command->getType() == PicoCCommand::STATEMENT ? lines.size() : qMin(1, lines.size());
        for (int i = 0; i < count; ++i) {
            if (lines.at(i).contains(QLatin1String("set_led")) && take(lines.at(i))) {
                return true;
            }
        }
        return false;
    };
    QSet<QString> parkedLeds;
    for (PicoCCommand* command : qAsConst(block.value())) {
        ledTexts(command, [&](const QString& led) {
            parkedLeds.insert(led);
            return false;
        });
    }
    // A second sensor starting the same timer does not repeat the block's leading LED statement.
    const bool repeatsLed = std::any_of(commands.begin(), commands.end(), [&](PicoCCommand* command) {
        return ledTexts(command, [&](const QString& led) { return parkedLeds.contains(led); });
    });
    if (repeatsLed && !commands.isEmpty()) {
        PicoCCommand* first = commands.first();
        if (first->getType() == PicoCCommand::STATEMENT && first->lineList().size() > 1) {
            QVector<QString> lines = first->lineList();
            lines.removeFirst();
            first->setLines(lines);
        } else {
            PicoCCommand::deleteCommands({ commands.takeFirst() });
        }
    }
    block.value() += commands;
}

QVector<QSharedPointer<StandardModuleModel>> PicoCInterpreter::createModuleEventFunctions(QStringList& out,
    const QVector<QSharedPointer<StandardModuleModel>>& modules, const QList<QSharedPointer<EventGroupModel>>& groups,
    char canId, char canIdsCount)
{
    // Module types that no group sensor of this unit names, and whose modules add no sensors of their own, give an
    // empty function; they are passed over. The groups are walked once for all module types.
    const QHash<int, PicoCEvent::Memberships> memberships = PicoCEvent::membershipsByModuleType(groups, canId);
    auto addsOwnSensors = [](int type) {
        return type == StandardModuleModel::CM || type == StandardModuleModel::PM || type == StandardModuleModel::DM
            || type == StandardModuleModel::DMX || type == StandardModuleModel::IDM || type == StandardModuleModel::ACVM
            || type == StandardModuleModel::ACDM;
    };
    QVector<int> typesWithCode;
    // The event functions read the same groups; what they read is worked out once for all of them.
    const auto groupFacts = QSharedPointer<PicoCGroupFacts>::create();
    const QMetaEnum types = QMetaEnum::fromType<StandardModuleModel::ModuleType>();
    for (int i = 0; i < types.keyCount(); ++i) {
        const int type = types.value(i);
        const auto ofType = memberships.constFind(type);
        const bool hasGroupSensors = ofType != memberships.constEnd();
        if (type == StandardModuleModel::MM || (!hasGroupSensors && !addsOwnSensors(type))) {
            continue;
        }
        PicoCEvent event(
            groups, modules, canId, canIdsCount, type, hasGroupSensors ? ofType.value() : PicoCEvent::Memberships());
        event.setGroupFacts(groupFacts);
        // The function goes straight into the program text; a function with an empty body is left out.
        QString text;
        text.reserve(1 << 14);
        {
            PicoCTextWriter writer(text);
            const QVector<QString> head = event.getFunctionHead();
            writer.open(PicoCCommand::FUNCTION, head.value(0), head.value(1));
            const int bodyStart = text.size();
            event.writeCommands(writer);
            if (text.size() == bodyStart) {
                continue;
            }
        }
        typesWithCode << type;
        out << text;
    }
    QVector<QSharedPointer<StandardModuleModel>> result;
    for (int type : qAsConst(typesWithCode)) {
        for (const QSharedPointer<StandardModuleModel>& module : modules) {
            if (module && module->getType() == type && !result.contains(module)) {
                result << module;
            }
        }
    }
    return result;
}
