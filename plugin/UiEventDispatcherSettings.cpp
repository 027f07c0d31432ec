// The views' commands of the report, the assembly instructions and the settings stored on the units. What each of them
// needs of the unit (a link, the password entered, no other request running) is the UnitRequestTable's, applied
// before these cases run.
#include "plugin/UiEventDispatcher.h"

#include "base/TvEvents.h"
#include "plugin/Configurator.h"
#include "plugin/UiEventValues.h"

using E = TvEvents::UiEvents;
using namespace UiEventValues;

bool UiEventDispatcher::dispatchReport(int tvEvent, const QVariant& value)
{
    Configurator* c = configurator;
    switch (tvEvent) {
    case E::USER_PRESSED_CREATE_PDF_REPORT: {
        const QVariantList list = value.toList();
        emit c->newStatusMessage(status("#StartCreatingPDF"));
        emit c->updateControlUnitStatus(31, MetaModule::REPORT_STARTED);
        c->startReport(list.value(0).toString(), list.value(1).toBool());
        return true;
    }
    case E::USER_PRESSED_VKS_CREATE_PDF_REPORT:
        c->startVksReport();
        return true;
    case E::USER_PRESSED_OPEN_ASSEMBLY_INSTRUCTIONS:
        c->openAssemblyInstructions();
        return true;
    case E::USER_PRESSED_OPEN_KNX_ASSEMBLY_INSTRUCTIONS:
        c->openKnxAssemblyInstructions();
        return true;
    default:
        return false;
    }
}

bool UiEventDispatcher::dispatchSettings(int tvEvent, const QVariant& value)
{
    Configurator* c = configurator;
    QVariantList list;
    switch (tvEvent) {
    case E::SET_PASSWORD:
        if (strictList(tvEvent, value, 2, list)) {
            c->setPassword(list.at(0).toString(), list.at(1).toInt());
        }
        return true;
    case E::DELETE_PASSWORD:
        if (scalar(tvEvent, value)) {
            c->deletePasswords(value.toInt());
        }
        return true;
    case E::USER_PRESSED_SAVE_WIFI_SETTINGS:
        if (strictList(tvEvent, value, 4, list)) {
            c->saveWifiSettings(list.at(0).toString(), list.at(1).toString(), list.at(2).toInt(), list.at(3).toInt());
        }
        return true;
    case E::CHANGE_WIFI_SETTINGS:
        if (strictList(tvEvent, value, 2, list)) {
            c->changeVksWifiSettings(list.at(0).toString(), list.at(1).toInt());
        }
        return true;
    case E::USER_PRESSED_SYNCH_SYSTEM_TIME:
        // A list is [count, summer time] for all units of the count; a CAN id alone, as a unit's own button beside it
        // sends, is that unit alone: read as a count it would set the connected unit's clock.
        if (value.isValid() && !isList(value)) {
            c->synchronizeSystemTimeOfUnit(value.toInt());
        } else {
            list = value.toList();
            c->synchronizeSystemTime(list.value(0).toInt(), list.value(1).toBool());
        }
        return true;
    case E::USER_PRESSED_GET_SYSTEM_TIME:
        if (scalar(tvEvent, value)) {
            c->device->requestSystemTime(static_cast<char>(value.toInt()));
        }
        return true;
    case E::USER_PRESSED_SAVE_MAINTENANCE:
        if (strictList(tvEvent, value, 3, list)) {
            c->saveMaintenance(list.at(0).toInt(), list.at(1).toBool(), list.at(2).toDate());
        }
        return true;
    case E::USER_PRESSED_READ_LOG:
        if (scalar(tvEvent, value)) {
            c->readLog(value.toInt());
        }
        return true;
    case E::USER_PRESSED_EXPORT_LOG:
        list = value.toList();
        c->exportLog(list.value(0).toString(), list.value(1).toString());
        return true;
    case E::USER_PRESSED_DELETE_LOG:
        if (scalar(tvEvent, value)) {
            c->deleteLog(value.toInt());
        }
        return true;
    case E::USER_PRESSED_FORMAT:
        c->formatFileSystem();
        return true;
    default:
        return false;
    }
}
