#pragma once

#include <QList>
#include <QVariant>

class Configurator;

// Every request a view sends that reaches a unit, with what it needs before it may go: a link to the unit, an
// installation whose password was entered, a unit that runs nothing else, and the user's word before it writes a
// configuration without the groups the last read could not read. The plug-in controller applies a request's rule
// before the request does anything (Configurator::refusedByUnitRequestTable); a request without a rule reaches no
// unit. The UI events are keyed by their value; the views' direct device actions have keys of their own above them.
class UnitRequestTable
{
public:
    // The device actions the module views call directly, beside the UI events.
    enum DirectAction
    {
        Wink = 1000,
        TriggerAction,
        TriggerSensor,
    };

    enum class Link
    {
        // Refused without a linked unit.
        Required,
        // Waits for the unit: the next identification answers it.
        Awaited,
        // The flow reports a missing unit itself (it shows its view first).
        OwnCheck,
    };
    enum class Locked
    {
        Refused,
        Allowed,
        // Refused as a read is: where the user can enter the password (the commissioning tool reads a secured unit).
        RefusedWhereReadWaits,
    };
    enum class Busy
    {
        Refused,
        // Goes on beside a running identification, which it joins; refused while anything else runs.
        JoinsIdentification,
        // Waits for the unit to be free: the next identification answers it.
        Awaited,
    };
    enum class UnreadGroups
    {
        NoQuestion,
        // Replaces the groups the units hold: asks with confirmReplacingGroups, the answer comes back as [true].
        AsksBeforeReplacing,
        // Writes a configuration without those groups: asks with confirmSavingWithoutGroups, the answer comes back as
        // the request's value with true appended.
        AsksBeforeLeavingOut,
    };

    enum class Units
    {
        // Whatever units the configuration holds.
        Any,
        // Writes every unit of the installation: refused while a unit of it did not answer the last read, whose
        // modules and groups the model does not hold (its drive lines would leave the groups of the other units, and
        // its own groups would go back empty), and while a unit is held without its parameters (its modules are its
        // document's, which may miss one the unit holds).
        EveryUnitRead,
        // Writes what the model holds of the unit (the commissioning tool's save and Wi-Fi key): refused while it
        // holds none, as a read that failed or was refused leaves it.
        UnitHeld,
    };

    struct Rule
    {
        int request;
        Link link;
        Locked locked;
        Busy busy;
        UnreadGroups unreadGroups;
        // The question's text for AsksBeforeLeavingOut ("%1": the units).
        const char* question;
        // Null when the request always reaches a unit; else whether this value makes it reach one.
        bool (*reachesUnit)(const Configurator& configurator, const QVariant& value);
        Units units = Units::Any;
    };

    // The rule of the request, or null: it reaches no unit.
    static const Rule* find(int request);
    static QList<int> requests();
};
