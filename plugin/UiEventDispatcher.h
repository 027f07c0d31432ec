#pragma once

#include <QVariant>
#include <QVariantList>

class Configurator;

// Turns the views' commands (a UI event key and its value) into calls on the Configurator, its device and the
// registries. Values come from QML and are read defensively: a value that is empty, too short or of the wrong
// type is refused with a log line and changes nothing. A command that reaches a unit first passes its rule of the
// UnitRequestTable (a link, the password entered, no other request running, the user's word about unread groups).
class UiEventDispatcher
{
public:
    explicit UiEventDispatcher(Configurator* configurator);

    void dispatch(int tvEvent, const QVariant& value);

private:
    bool dispatchViews(int tvEvent, const QVariant& value);
    bool dispatchGroups(int tvEvent, const QVariant& value);
    bool dispatchModules(int tvEvent, const QVariant& value);
    bool dispatchUnits(int tvEvent, const QVariant& value);
    bool dispatchFiles(int tvEvent, const QVariant& value);
    // The report, the assembly instructions and the settings stored on the units (UiEventDispatcherSettings.cpp).
    bool dispatchReport(int tvEvent, const QVariant& value);
    bool dispatchSettings(int tvEvent, const QVariant& value);
    // SD-card sets, restores of backups and firmware updates.
    bool dispatchBackupsAndFirmware(int tvEvent, const QVariant& value);

    void addEventGroup(int groupType);
    void toggleMatrixRow(int canId, int moduleId, int groupUiId);
    void toggleMatrixColumn(const QVariantList& types, int groupUiId, bool isSensorColumn);
    void loadDefaults(int tvEvent, int canId);
    void changePowerModuleSetting(const QVariantList& values);
    void startChecks();

    Configurator* configurator;
};
