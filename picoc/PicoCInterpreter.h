#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class Configuration;
class EventGroupModel;
class PicoCCommand;
class StandardModuleModel;

// Builds the control module's application program "main.c" and renders the code trees of every generator step.
// It has no instances: every member is static. The registries are process-wide and shared with the timer-file
// writer (the timer counter), so one program is generated at a time, in the GUI thread.
class PicoCInterpreter : public QObject
{
    Q_OBJECT

public:
    // Renderer: appends the program lines of a node and its subtree; the header line of a condition.
    static void renderCommand(QStringList& out, PicoCCommand* command);
    static void renderCommands(QStringList& out, const QVector<PicoCCommand*>& commands);
    // The same program text appended to one string, the lines one after the other, as they stand in the program.
    static void renderCommandText(QString& text, PicoCCommand* command);
    static void renderCondition(QStringList& out, const QVector<QString>& lines);

    // Returns the shared timer counter and advances it. The timer-file writer draws one number per automation rule
    // before the program is generated; the program's delay timers count from 0 again afterwards.
    static int nextTimerIndex();
    // The delay-timer number of a (delay kind, group index) pair: the same pair always gets the same number.
    static int getDelayTimerIndex(int delayKind, int groupIndex);
    // Number of the next LED array; it keeps counting across generations.
    static int nextLedArrayIndex();
    // Parks the statements to run when a delay timer expires; takes ownership. A leading LED statement that the
    // timer's block holds already is dropped.
    static void addDelayedCommands(int timerIndex, QVector<PicoCCommand*> commands);
    // Timer counter to 0, delay timers forgotten, parked delay commands deleted.
    static void resetRegistries();

    // The decimal text of a number as the program writes it. Every program writes the same small numbers (module
    // ids, commands, event bits, group numbers) thousands of times; their texts are made once.
    static QString number(int value);
    // The same text appended to a text, without a string of its own.
    static void appendNumber(QString& text, int value);

    // The bytes of "main.c" for one control unit. Every generation starts from empty registries, so nothing of
    // one unit's program leaks into the next; only the LED array numbers go on counting.
    static QByteArray createMainProgram(QSharedPointer<Configuration> configuration);

    // Assembly steps; each appends to the program's lines. The event functions and group definitions append
    // their lines joined into one entry each: the program has nothing between its lines.
    static void createDeclarations(QStringList& out, char canId);
    // One event function per module type that has sensors on this unit, in the order of the module type enum;
    // returns the modules (configuration order) whose type got a function.
    static QVector<QSharedPointer<StandardModuleModel>> createModuleEventFunctions(QStringList& out,
        const QVector<QSharedPointer<StandardModuleModel>>& modules,
        const QList<QSharedPointer<EventGroupModel>>& groups, char canId, char canIdsCount);
    // Numbers every group by its list position and writes the definition of each group that holds a sensor of
    // this unit.
    static void createEventGroupDefinitions(
        QStringList& out, const QList<QSharedPointer<EventGroupModel>>& groups, char canId);
    // "ioc=iomcount;" and the endless main loop that hands each module's events to the event function of its type;
    // the control module's events are those of its own index (its module id; -1 for a unit without one).
    static void createMainLoop(QStringList& out, const QVector<QSharedPointer<StandardModuleModel>>& modulesWithCode,
        int controlModuleIndex, bool hasBusDetectorDataPoints, bool hasDelayTimerFunction, bool hasTimerFunction);
    // The main loop, given the module types (in module order) of the modules that got an event function and the
    // control module's index (0 for a control module that is the unit's first module, -1 for a unit without one).
    static void renderMainLoop(QStringList& out, const QVector<int>& moduleTypesWithCode, bool hasBusDetectorDataPoints,
        bool hasDelayTimerFunction, bool hasTimerFunction, int controlModuleIndex = 0);
    // ch_deltmr over the parked delay commands; false, and nothing written, when none are parked.
    static bool createDelayTimerFunction(QStringList& out, QHash<int, QVector<PicoCCommand*>> delayedCommands);
    // The start-up code for the drive modules that work as magnetic clamps, or nothing when there is none.
    static void createMagneticClampInit(QStringList& out, const QVector<QSharedPointer<StandardModuleModel>>& modules);
    // The start-up code that sends each magnetic-clamp drive module, given by module id, one drive command.
    static void renderMagneticClampInit(QStringList& out, const QVector<int>& magneticClampModuleIds);
    // The program lines as the bytes of "main.c": nothing between the lines, Latin-1, a character beyond it as 0.
    static QByteArray toProgramBytes(const QStringList& lines);

    static int timerCounter;
    static QHash<int, QPair<int, int>> delayTimers;
    static QHash<int, QVector<PicoCCommand*>> delayedCommands;
    static int ledArrayCounter;

    static const QString shevPrefix;
    static const QString ventPrefix;
    static const QString weatherPrefix;
    static const QString notificationPrefix;
    static const QString knxPrefix;

private:
    PicoCInterpreter() = default;

    static QHash<QPair<int, int>, int> delayTimerNumbers;
    // The registry as delayTimerNumbers was made from it, shared with it while neither has changed.
    static QHash<int, QPair<int, int>> delayTimersIndexed;
};
