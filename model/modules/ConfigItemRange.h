#pragma once

#include "model/modules/StandardModuleModel.h"

#include <QVariant>

// The values a configuration item may take: its range and unit or its choices, as the editing views offer them.
// A value outside is refused, never stored and never sent to a unit clamped to the nearest limit. Items whose
// values the module Parts leave open (names, texts, the Kantrix module's switch behaviours ...) accept anything.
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
};
