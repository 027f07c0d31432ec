#pragma once

#include "base/ProcessSingleton.h"
#include "managers/DataPointContainerController.h"
#include "model/eventgroups/DataPointContainerModel.h"
#include "model/eventgroups/IDataPointRegistry.h"

#include <QObject>
#include <QSharedPointer>
#include <QVariantList>
#include <QVector>

// The process-wide registry of the data-point containers of all control units, held through their controllers in
// insertion order: free addresses, the bus address masks of the parameter file and the address duplicate check.
class DataPointManager : public QObject, public IDataPointRegistry
{
    Q_OBJECT

public:
    explicit DataPointManager(QObject* parent);
    ~DataPointManager() override;

    static DataPointManager* instance();
    static void setInstance(DataPointManager* manager);

    void addDataPoints(QVector<QSharedPointer<DataPointContainerModel>> containers) override;
    QSharedPointer<DataPointContainerController> addContainer(
        char canId, char moduleId, DataPointContainerModel::Protocol protocol, QString name);
    // Gives every data-point container of the control unit oldCanId the CAN id newCanId.
    void changeCanId(char oldCanId, char newCanId) override;
    void clear();
    void removeContainer(int uiId);
    // The refusal when the groups keep the data point (a group would come into a full unit's document), else empty.
    QString removeDataPointFromGroups(int uiId, int groupType);

    QVector<QSharedPointer<DataPointContainerController>> getContainerControllers() const;
    QSharedPointer<DataPointContainerModel> getDataPoint(uint uiId) const;
    QVector<QSharedPointer<DataPointContainerModel>> getDataPointsOfCanId(char canId) const;
    QVector<QSharedPointer<DataPointContainerController>> getContainerControllersOfModule(
        int canId, int moduleId, DataPointContainerModel::Protocol protocol) const;
    QVector<QSharedPointer<DataPointContainerModel>> getDataPoints() const;

    // The lowest address from 1 to maxAddress (the container's getMaxAddresses()) that no data point of that unit,
    // module and protocol uses as an input (output) address; 0 when every one of them is used. An address past the
    // range would answer no device, so every new address comes from here.
    int getFreeAddress(char canId, char moduleId, DataPointContainerModel::Protocol protocol, int maxAddress) const;
    int getFreeOutputAddress(
        char canId, char moduleId, DataPointContainerModel::Protocol protocol, int maxAddress) const;
    static int firstFreeAddress(const QVector<int>& used, int maxAddress);
    // One bit per input address in use, address 1 on bit 0; addresses outside 1 to 32 have no bit and are logged.
    // The word is unsigned; it is handed out widened so that every caller sees bit 31 as a positive value.
    qint64 busAddressMask(char canId, char moduleId, int mode) const;
    void checkAddressDuplicates();
    // An address that the address field would not accept (see DataPointContainerModel::isAddressInRange): a data
    // point read from a file or a unit may hold one, and the unit would take it for another device's.
    struct AddressOutOfRange
    {
        // "RangeHSE" (bus detector), "RangeKNXIn" or "RangeKNXOut".
        QString kind;
        int canId = 0;
        int moduleId = 0;
        int address = 0;
        int maxAddress = 0;
        QString dataPointName;
    };
    QVector<AddressOutOfRange> addressesOutOfRange() const;

    // New list models for the data-point views. They have no parent: the QML engine that called takes them over.
    Q_INVOKABLE QObject* getKNXListModel(int canId, int moduleId);
    Q_INVOKABLE QObject* getBusBGUListModel(int canId, int moduleId);
    Q_INVOKABLE QObject* getInputAdressesFromDP(uint uiId);
    Q_INVOKABLE QObject* getOutputAdressesFromDP(uint uiId);

signals:
    void sendAddressDuplicatesToCheckService(
        int count, int address, int canId, int modId, QVariantList dataPointNames, bool isKNX, bool isOutputAddress);
    void newStatusMessage(QString message);

private:
    QVector<QSharedPointer<DataPointContainerModel>> containersOfModule(
        int canId, int moduleId, DataPointContainerModel::Protocol protocol) const;
    QVector<int> usedAddresses(
        char canId, char moduleId, DataPointContainerModel::Protocol protocol, bool output) const;
    void checkAddress(uint address, const QSharedPointer<DataPointContainerModel>& container, bool output);

    QVector<QSharedPointer<DataPointContainerController>> containers;

    ProcessSingleton<DataPointManager> mSingleton { this };
    ProcessSingleton<IDataPointRegistry> mRegistrySingleton { this };
};
