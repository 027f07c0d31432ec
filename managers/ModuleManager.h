#pragma once

#include "base/ProcessSingleton.h"
#include "model/eventgroups/EventGroupModel.h"
#include "model/modules/IModuleRegistry.h"
#include "model/modules/StandardModuleModel.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>
#include <mutex>

class LiveDataPoller;
class ModuleController;

// The modules of every control unit of the configuration being edited, by CAN id. Each module model is served by
// one ModuleController; the registry keeps the controllers in module order per unit and keeps the CAN ids of the
// units and their count (held in the control-unit modules) consistent when units are added, moved and removed.
//
// The registry belongs to the GUI thread. Thread-pool tasks read it too, so the store itself is guarded; the guard
// is never held while a model or a signal is called, because models call back into the registry.
class ModuleManager : public QObject, public IModuleRegistry
{
    Q_OBJECT

public:
    using ModuleVector = QVector<QSharedPointer<StandardModuleModel>>;
    using ControllerVector = QVector<QSharedPointer<ModuleController>>;

    // CAN id that stands for any control unit.
    static constexpr char anyCanId = 31;
    static constexpr char controlUnitModuleId = 66;
    static constexpr char powerModuleId = 65;
    // Module ids 0 .. 64 lie below the power module's 65, so a unit cannot list more modules than this.
    static constexpr int maxModuleListEntries = 65;

    explicit ModuleManager(QObject* parent = nullptr);
    ~ModuleManager() override;

    static ModuleManager* instance();
    static void setInstance(ModuleManager* manager);

    // Registering and removing.
    void addModule(char canId, QSharedPointer<ModuleController> controller, int index);
    void addModules(char canId, ModuleVector modules) override;
    int removeModule(char canId, char moduleId);
    // With renumber, the units above the removed one move down by one and the last CAN address goes down by one;
    // a unit left alone at 1 of 1 becomes the lone unit 0 of 0.
    void removeControlUnit(char canId, char loneUnitCanId, bool renumber);
    void clear();

    // CAN ids. False when the unit was not moved: the same CAN id, or a new CAN id that another unit holds.
    bool changeCanId(char oldCanId, char newCanId, char loneUnitCanId, bool renumber) override;
    void setCanIdsCount(char count);
    // The last CAN address of the installation: the highest count a control unit holds, or the highest CAN id
    // registered when a unit sits above that count. Units below it that are not registered are missing.
    int lastCanAddress() const;

    // Look-ups; CAN ids and module ids that are not registered give empty results.
    QSharedPointer<StandardModuleModel> getModule(char canId, char moduleId) const override;
    QSharedPointer<ModuleController> getModuleController(char canId, char moduleId) const;
    bool changeModuleProperty(char canId, char moduleId, const QVariantList& change, QString* refusal) override;
    ModuleVector getModules(char canId) const;
    QHash<char, ModuleVector> getAllModules() const;
    QHash<char, ControllerVector> getModuleControllers() const;
    // Every registered unit that has modules, in ascending CAN-id order.
    QMap<char, ControllerVector> getSortedModuleControllers() const;
    QHash<char, QVariantList> getModuleTypesPerCanId() const;
    QHash<char, QVariantList> getModuleUiIdsPerCanId() const;
    QList<int> getImkIds(char canId) const;
    bool containsModuleOfType(char canId, StandardModuleModel::ModuleType type) const;
    bool isDriveLineSelectable(int groupType, char canId, char moduleId) const;
    static QString moduleTypeName(StandardModuleModel::ModuleType type);

    // Values and defaults.
    void setModuleValue(char canId, QVariantList moduleTypes, bool allControlUnits, int configItem, QVariant value);
    // Module defaults of a unit, of every unit's module with that id and type, or of every module; false where the
    // inputs they leave unused could not be taken out of the groups (ModuleController::changeLeavingInputs): then no
    // module takes its defaults, and the user is told why.
    bool loadModulesDefaults(char canId);
    bool loadModuleDefaults(int moduleId, StandardModuleModel::ModuleType type);
    bool loadAllModulesDefaults();
    void loadDataOfAllModules();

    // Module discovery from the control-module parameters and the parameter files built from the modules.
    static ModuleVector createModulesFromCmParams(char canId, char canIdsCount, QVariantMap cmParams);
    static QVector<int> getModuleTypesFromCmParams(QVariantMap cmParams);
    void createModule(char canId, char canIdsCount, char moduleId, StandardModuleModel::ModuleType type, int index);
    void createModules(char canId, char canIdsCount, QVector<int> moduleTypes);
    static QByteArray buildCmParamsJson(ModuleVector modules, char canId, char canIdsCount, char dataPointCanId);
    static QByteArray buildModuleParamsJson(ModuleVector modules);
    void deleteStrokeSensor(char canId, char moduleId, int stroke);

    // Live data of the modules, one module asked per second: every module of every unit in turn, or one module.
    // A start while polling is on does nothing. stopLiveData may be called from any thread and never waits for the
    // registry's thread; once it has returned no further request goes out.
    void startLiveData();
    void startLiveDataOfModule(char canId, char moduleId);
    bool stopLiveData();
    LiveDataPoller* liveDataPoller() const;

public slots:
    void updateLiveData();
    void requestNextLiveData();
    // Hands each section of one module's reply to the module's view; a reply for an unknown module is dropped.
    void onLiveDataChanged(char canId, char moduleId, QVariantMap liveData);

signals:
    void newStatusMessage(QString message);
    void refreshMatrix(EventGroupModel::Type groupType = EventGroupModel::NONE);
    void changeCanIdsCountInUi(char canId, char canIdsCount);
    void getLiveData(char canId, char moduleId);

private:
    using Store = QHash<char, ControllerVector>;

    Store store() const;
    ControllerVector controllersOf(char canId) const;
    bool isRegistered(char canId) const;
    // The registered CAN ids, ascending as signed bytes, so walks over all units are reproducible.
    QVector<char> sortedCanIds() const;
    static QSharedPointer<StandardModuleModel> firstControlUnitModule(const ControllerVector& controllers);
    // The modules of every unit as the poll asks them, (module id, CAN id), units in ascending CAN-id order.
    QVector<QPair<char, char>> liveDataModules() const;
    bool loadDefaults(const ControllerVector& controllers);

    // The poll's timer, queue and flags.
    LiveDataPoller* mLiveDataPoller = nullptr;

    mutable std::mutex mStoreLock;
    Store mModuleControllers;

    ProcessSingleton<ModuleManager> mSingleton { this };
    ProcessSingleton<IModuleRegistry> mRegistrySingleton { this };
};
