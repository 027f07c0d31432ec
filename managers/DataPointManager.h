#pragma once

#include <QObject>

// The process-wide registry of the data-point containers. Only what the module models call is declared here so
// far; the registry itself is completed with the data points.
class DataPointManager : public QObject
{
    Q_OBJECT

public:
    explicit DataPointManager(QObject* parent);
    ~DataPointManager() override;

    static DataPointManager* instance();
    static void setInstance(DataPointManager* manager);

    // Gives every data-point container of the control unit oldCanId the CAN id newCanId.
    void changeCanId(char oldCanId, char newCanId);
    // Bit (address - 1) for every input address of the unit's containers of that module and mode; 0 for none.
    int busAddressMask(char canId, char moduleId, int mode) const;
};
