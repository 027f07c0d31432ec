#pragma once

#include "model/modules/StandardModuleModel.h"

// The control unit as a whole: its CAN id and the number of CAN ids of the installation, its name, event-log
// filter and the shown date and time. It has no sensors, actuators or parameter words.
class MetaModule : public StandardModuleModel
{
    Q_OBJECT

public:
    // Progress of a long operation on a control unit, reported to QML by the plug-in controller.
    enum Status : int
    {
        SAVED = 0,
        LOADED = 1,
        REPORT_STARTED = 2,
        REPORT_FINISHED = 3,
        FW_UPDATE_FINISHED = 4,
        SAVING_TO_FILE_SUCCESS = 5,
        SAVING_TO_FILE_FAIL = 6,
        SAVING = 7,
        LOADING = 8,
        PASSWORD_SAVED = 9,
        TIME_SYNCHRONIZED = 10,
        REPORT_FAILED = 11,
        SAVING_FAILED = 12,
        FORMATTING = 13,
        FORMATED = 14,
        ALL_FW_UPDATES_FINISHED = 15,
    };
    Q_ENUM(Status)

    MetaModule(QString name, char moduleId, char canId, char canIdsCount);
    MetaModule();

    // The CAN id is the item MM_CAN_ADDRESS; 0 when absent.
    char getCanId() const override;
    // Stores the id and the item MM_CAN_ADDRESS; the registries are not told.
    void setCanId(char canId) override;
    // The item MM_CAN_LAST_ADDRESS; 0 when absent.
    char getUnitCount() const override;
    // Log filter, date and time back to their defaults; the CAN items and the name stay.
    void setDefaults() override;

protected:
    void itemsRestored() override;
};
