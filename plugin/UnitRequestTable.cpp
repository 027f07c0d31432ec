#include "plugin/UnitRequestTable.h"

#include <algorithm>

#include "base/TvEvents.h"
#include "plugin/Configurator.h"

namespace {

using E = TvEvents::UiEvents;
using T = UnitRequestTable;
using Link = T::Link;
using Locked = T::Locked;
using Busy = T::Busy;
using Unread = T::UnreadGroups;

// A report of the offline units reads nothing from a unit.
bool reportOfUnits(const Configurator&, const QVariant& value)
{
    return !value.toList().value(1).toBool();
}

// A save to a file that reads the units first; the automatic save kept for a lost unit is only moved.
bool fileSaveReadingUnits(const Configurator& configurator, const QVariant& value)
{
    return value.toList().value(1).toBool() && !configurator.isSavingForDeviceRemoved();
}

const T::Rule rules[] = {
    // The start page's "Create configuration" reads the found unit; its view comes first, with or without one.
    { E::USER_PRESSED_START_PLUGIN, Link::OwnCheck, Locked::Allowed, Busy::Refused, Unread::NoQuestion, nullptr,
        nullptr },
    { E::USER_PRESSED_SAVE, Link::Required, Locked::Refused, Busy::Refused, Unread::AsksBeforeReplacing, nullptr,
        nullptr, T::Units::EveryUnitRead },
    { E::USER_PRESSED_RESTART, Link::Required, Locked::Allowed, Busy::Refused, Unread::NoQuestion, nullptr, nullptr },
    // The configuration read; the commissioning tool reads a secured unit, whose saves stay refused.
    { E::USER_PRESSED_LOAD_CONFIG_FROM_DEVICE, Link::Required, Locked::RefusedWhereReadWaits, Busy::Refused,
        Unread::NoQuestion, nullptr, nullptr },
    { E::USER_PRESSED_FACTORY_RESET, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr,
        nullptr },
    { E::USER_PRESSED_SAVE_CAN_ADDRESSES, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr,
        nullptr },
    { E::USER_PRESSED_SAVE_WIFI_SETTINGS, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr,
        nullptr },
    { E::USER_PRESSED_SYNCH_SYSTEM_TIME, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr,
        nullptr },
    // The start page's clock box reads the unit's clock as the identification does, and joins a running one.
    { E::USER_PRESSED_GET_SYSTEM_TIME, Link::Required, Locked::Allowed, Busy::JoinsIdentification, Unread::NoQuestion,
        nullptr, nullptr },
    { E::USER_PRESSED_FIRMWARE_UPDATE, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr,
        nullptr },
    { E::USER_PRESSED_ALL_FIRMWARE_UPDATE, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr,
        nullptr },
    { E::USER_PRESSED_SAVE_MAINTENANCE, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr,
        nullptr },
    { E::USER_PRESSED_FORCE_CM_FIRMWARE_UPDATE, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion,
        nullptr, nullptr },
    // Reads the units' live values and writes the report's cover texts to them: a write, refused on a locked unit as
    // the others are.
    { E::USER_PRESSED_CREATE_PDF_REPORT, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr,
        reportOfUnits },
    // The file's question is asked once the units were read, about what that read found.
    { E::USER_PRESSED_SAVE_CONFIGURATION_TO_FILE, Link::Required, Locked::Allowed, Busy::Refused, Unread::NoQuestion,
        nullptr, fileSaveReadingUnits },
    { E::USER_PRESSED_RESTORE_BACKUP_ALL, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr,
        nullptr },
    { E::USER_PRESSED_RESTORE_BACKUP, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr,
        nullptr },
    { E::USER_PRESSED_READ_LOG, Link::Required, Locked::Allowed, Busy::Refused, Unread::NoQuestion, nullptr, nullptr },
    { E::USER_PRESSED_DELETE_LOG, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr,
        nullptr },
    { E::SET_PASSWORD, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr, nullptr },
    { E::DELETE_PASSWORD, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr, nullptr },
    { E::USER_PRESSED_FORMAT, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr, nullptr },
    { E::USER_PRESSED_VKS_SAVE, Link::Required, Locked::Refused, Busy::Refused, Unread::AsksBeforeLeavingOut,
        "#ReplaceUnreadGroupsQuestion %1", nullptr, T::Units::UnitHeld },
    // The commissioning tool's pages look for the unit: it is probed once it is linked and free.
    { E::START_SEARCHING, Link::Awaited, Locked::Allowed, Busy::Awaited, Unread::NoQuestion, nullptr, nullptr },
    { E::CHANGE_WIFI_SETTINGS, Link::Required, Locked::Refused, Busy::Refused, Unread::NoQuestion, nullptr, nullptr,
        T::Units::UnitHeld },
    { E::USER_PRESSED_VKS_CREATE_PDF_REPORT, Link::Required, Locked::Allowed, Busy::Refused, Unread::NoQuestion,
        nullptr, nullptr },
    // The module views' tests of the installation (a wink, teaching a drive line, resetting relays, testing a sensor)
    // change no stored configuration: a technician may run them on a secured installation.
    { T::Wink, Link::Required, Locked::Allowed, Busy::Refused, Unread::NoQuestion, nullptr, nullptr },
    { T::TriggerAction, Link::Required, Locked::Allowed, Busy::Refused, Unread::NoQuestion, nullptr, nullptr },
    { T::TriggerSensor, Link::Required, Locked::Allowed, Busy::Refused, Unread::NoQuestion, nullptr, nullptr },
};

} // namespace

const UnitRequestTable::Rule* UnitRequestTable::find(int request)
{
    const auto rule = std::find_if(
        std::begin(rules), std::end(rules), [request](const Rule& candidate) { return candidate.request == request; });
    return rule == std::end(rules) ? nullptr : rule;
}

QList<int> UnitRequestTable::requests()
{
    QList<int> keys;
    for (const Rule& rule : rules) {
        keys << rule.request;
    }
    return keys;
}
