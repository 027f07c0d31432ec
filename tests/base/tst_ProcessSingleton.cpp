#include "app/UpdateManager.h"
#include "base/FileManager.h"
#include "base/ProcessSingleton.h"
#include "managers/ConfigurationCheckService.h"
#include "managers/DataPointManager.h"
#include "managers/EventGroupManager.h"
#include "managers/FirmwareManager.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/IDataPointRegistry.h"
#include "model/eventgroups/IEventGroupRegistry.h"
#include "model/modules/BatteryPacks.h"
#include "model/modules/IModuleRegistry.h"

#include <QtTest>

#include <memory>

// Every process-wide object of the program: the newest one is the instance, and an object that goes takes itself
// away, so no caller ever reaches a destroyed registry; one that was already replaced leaves its successor alone.
class tst_ProcessSingleton : public QObject
{
    Q_OBJECT

    template <typename T> static void followsLifetime()
    {
        T::setInstance(nullptr);
        QVERIFY(!T::instance());

        auto first = std::make_unique<T>(nullptr);
        QCOMPARE(T::instance(), first.get());
        {
            T second(nullptr);
            QCOMPARE(T::instance(), &second);
        }
        // The newer object went while it was the instance: nothing is left, not even the older one.
        QVERIFY(!T::instance());

        T::setInstance(first.get());
        {
            T replaced(nullptr);
            T::setInstance(first.get());
        }
        QCOMPARE(T::instance(), first.get());

        first.reset();
        QVERIFY(!T::instance());
    }

    // The models reach a registry through its interface; the interface follows the registry's own instance.
    template <typename T, typename Interface> static void interfaceFollows()
    {
        QVERIFY(!Interface::instance());
        {
            T registry(nullptr);
            QCOMPARE(Interface::instance(), static_cast<Interface*>(&registry));
            T::setInstance(nullptr);
            QVERIFY(!Interface::instance());
            T::setInstance(&registry);
            QCOMPARE(Interface::instance(), static_cast<Interface*>(&registry));
        }
        QVERIFY(!Interface::instance());
        QVERIFY(!T::instance());
    }

private slots:
    void instanceFollowsLifetime()
    {
        followsLifetime<FileManager>();
        followsLifetime<BatteryPacks>();
        followsLifetime<ModuleManager>();
        followsLifetime<EventGroupManager>();
        followsLifetime<DataPointManager>();
        followsLifetime<ConfigurationCheckService>();
        followsLifetime<FirmwareManager>();
        followsLifetime<UpdateManager>();
    }

    void registryInterfacesFollowTheRegistries()
    {
        interfaceFollows<ModuleManager, IModuleRegistry>();
        interfaceFollows<EventGroupManager, IEventGroupRegistry>();
        interfaceFollows<DataPointManager, IDataPointRegistry>();
    }
};

QTEST_GUILESS_MAIN(tst_ProcessSingleton)
#include "tst_ProcessSingleton.moc"
