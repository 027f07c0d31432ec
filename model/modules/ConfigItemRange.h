#pragma once

#include "model/modules/StandardModuleModel.h"

#include <QVariant>

// The values a configuration item may take: its range and unit or its choices, as the editing views offer them.
// A value outside is refused, never stored and never sent to a unit clamped to the nearest limit. Texts (names,
// firmware versions) take any text, a module's firmware date also the date its unit reports; items whose values are
// left open (the Kantrix module's switch behaviours ...) any number; no item takes null, a list or a map.
class ConfigItemRange
{
public:
    ConfigItemRange() = delete;

    // Whether the value fits the item's own range or choices.
    static bool fits(StandardModuleModel::ConfigItems item, const QVariant& value);
    // fits, and the limits that follow from the module's other items: a drive's running times never exceed its
    // switch-off time, and a timed relay signal lasts at least a second.
    static bool fitsModule(
        const StandardModuleModel& module, StandardModuleModel::ConfigItems item, const QVariant& value);

    // What becomes of a value stored for an item in a unit's document or a saved file.
    enum class Stored
    {
        // Read: the value, in the type of the item's current value where that loses nothing.
        Read,
        // Not of the item's kind: not a text for a text, not a whole number for a count, null, a list or a map.
        WrongKind,
        // Of the item's kind but not readable as its value (a date that is none).
        Unreadable,
        // Of the item's kind, outside its range or choices.
        OutOfRange,
    };
    // Reads a stored value for an item whose current value is current. Stricter than fits, which takes what the
    // views send (numbers as text among them): a stored document holds each item in the kind its writer gives it,
    // and any other value would be kept and written back, or reach the unit zeroed, rounded or wrapped.
    static Stored readStored(
        StandardModuleModel::ConfigItems item, const QVariant& current, const QVariant& stored, QVariant& read);
    // The reason of a Stored verdict as a log line gives it.
    static const char* storedProblem(Stored verdict);
};
