#pragma once

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include "model/modules/ITvSensorActuator.h"

class DataPointContainerModel;
class EventGroupModel;
class PicoCCodeWriter;
class PicoCCommand;

// Base of the generators of the group definitions of "main.c": one global string per event group that lists,
// section by section, the group's drive lines, relay outputs, KNX data points, sensor modules and parameters. The
// factory picks the generator of the group's type; a subclass builds its whole definition in its constructor.
// Only numbers, section letters, brackets and commas are written: no name or description entered by a user.
class PicoCEventGroup : public QObject
{
    Q_OBJECT

public:
    enum Command : int
    {
        STOP = 0,
        OPEN = 1,
        CLOSE = 2,
        RELEASE = 4,
        MAINTENANCE_BLOCK = 5,
        NONE = 6
    };
    Q_ENUM(Command)

    using MembersByCanId = QHash<char, QVector<SharedSensorActuator>>;

    explicit PicoCEventGroup(QSharedPointer<EventGroupModel> group);
    ~PicoCEventGroup() override;

    // The generator of the group's type, complete; the caller deletes it. Groups of no known type get a plain
    // generator that writes nothing.
    static PicoCEventGroup* create(QSharedPointer<EventGroupModel> group, char canId);

    // Forgets every entry of the two KNX registries; a program generation starts from empty ones.
    static void resetRegistries();

    // KNX module id -> input address -> the group variables that own the address (the first group that lists it).
    static QHash<int, QHash<int, QStringList>> knxGroupRegistry;
    // Input address -> the data-point containers that vent groups use at that address.
    static QHash<int, QVector<QSharedPointer<DataPointContainerModel>>> ventDataPointRegistry;

public slots:
    virtual QVector<PicoCCommand*> getCommands();
    virtual void createDefinition();
    virtual QString getActuatorSections(int type);
    virtual QString getSensorSection();

public:
    // The definition written to a writer, without the nodes getCommands makes.
    void writeCommands(PicoCCodeWriter& out) const;

    QString getDriveLineSection(const MembersByCanId& actuatorsByCanId, int type);
    QString getRelaySection(const MembersByCanId& actuatorsByCanId);
    QString getKnxOutputSection(const MembersByCanId& actuatorsByCanId);
    QString getKnxInputSection(const MembersByCanId& sensorsByCanId);

    // The keys of a member map in ascending order of their signed values, so that the output is reproducible.
    static QVector<char> sortedCanIds(const MembersByCanId& membersByCanId);
    // One bit per address, address 1 on bit 0, in capital hexadecimal; addresses outside 1 to 32 have no bit and
    // are logged.
    static QString addressMask(const QVector<int>& addresses);

protected:
    // Keeps the line "char* <name>=\"<definition>\"" as this generator's statement; its node is made when asked for.
    void appendDefinitionLine(const QString& definition);

    QString name;
    QVector<PicoCCommand*> commands;
    QVector<QString> definitionLines;
    QSharedPointer<EventGroupModel> group;
    char canId = 0;

    // The container id a data-point member carries as text.
    static uint dataPointUiId(const QString& text, bool* ok);

private:
    // The data-point container behind a KNX data-point member, when it has one of mode NONE.
    static QSharedPointer<DataPointContainerModel> knxContainer(const SharedSensorActuator& member);
    // The sections over members already sorted by CAN id, in the order of canIds.
    QString driveLineSection(const MembersByCanId& actuatorsByCanId, const QVector<char>& canIds, int type);
    QString relaySection(const MembersByCanId& actuatorsByCanId, const QVector<char>& canIds);
    // Module id -> addresses, in member order, for the L and M sections.
    QString knxSection(
        const QString& letter, const MembersByCanId& membersByCanId, const QVector<char>& canIds, bool inputs);
};
