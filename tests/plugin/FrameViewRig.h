#pragma once

#include <optional>

// What the tests of the KLV5200 frame views share: the plug-in controller in the offline variant, for the simulated
// installation, or for the installation that pelto-sim serves (the frame fixture) read into the sidebar of the
// main view; and the look-ups into the views' QML models.

#include "ConfiguratorTestRig.h"
#include "QmlViewRig.h"
#include "app/Translator.h"

#include <QJSValue>
#include <QQuickItem>
#include <functional>
#include <memory>

class FrameViewRig
{
public:
    static inline const QString folder = QStringLiteral("qrc:/Assets/Plugins/KLV5200plus/");

    // Declared before the view so that the view, which holds the plug-in as "plugin", goes first.
    std::unique_ptr<ConfiguratorTestRig::Rig> sim;
    std::unique_ptr<QmlViewRig> view;
    // The link timings the next frameInstallationPlugin finds its unit with, instead of the rig's own.
    std::optional<LinkTimings> linkTimings;
    // A change the next frameInstallationPlugin makes to the fixture's units before it looks for them.
    std::function<void(SimControlUnit&)> changeUnits;
    // The language the next frameInstallationInTheSidebar shows the view in, before the installation is read.
    std::optional<Translator::Type> language;
    // The screen's dots per inch the next frameInstallationInTheSidebar lays the view out for.
    double dpi = 96.0;

    // The view of the last load, then the plug-in and the simulated units.
    void reset()
    {
        view.reset();
        sim.reset();
    }

    QmlViewRig& qml() const { return *view; }

    // The views are laid out and drawn on the test's thread, slowly under the sanitizers on a loaded machine: the
    // simulated units answer from a thread of their own, so that no request of the program waits on a drawing,
    // and the link's probe waits as long as a whole read may take.
    void serveViews()
    {
        ConfiguratorTestRig::useViewTimings();
        sim->server.serveFromOwnThread();
    }

    // The plug-in controller in the offline variant, as the virtual-device button starts it.
    Configurator* virtualPlugin()
    {
        sim = std::make_unique<ConfiguratorTestRig::Rig>();
        sim->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        sim->configurator->initializeVirtualDevice();
        return sim->configurator.get();
    }

    // The simulated installation served on 127.0.0.1, its unit not found yet.
    ConfiguratorTestRig::Rig& simulatedInstallation()
    {
        sim = std::make_unique<ConfiguratorTestRig::Rig>();
        serveViews();
        sim->simulateInstallation();
        return *sim;
    }

    // The plug-in controller with the simulated installation found over TCP.
    Configurator* foundPlugin() { return simulatedInstallation().findUnit() ? sim->configurator.get() : nullptr; }

    // The start page of the full configurator with a plug-in controller created now for the simulated units: the page
    // starts the search.
    QQuickItem* startPage()
    {
        sim->configurator = std::make_unique<Configurator>(ProductRegistry::KLV5200_PLUS, false);
        view = std::make_unique<QmlViewRig>(sim->configurator.get());
        return view->load(folder + "StartOptions.qml", { { "pluginName", "KLV5200_PLUS" } });
    }

    // The plug-in controller with the installation of the frame fixture found over TCP (over USB HID with overUsb); a
    // unit told to restart stays away for restartAwayMs when that is given.
    Configurator* frameInstallationPlugin(int restartAwayMs = -1, bool overUsb = false)
    {
        sim = std::make_unique<ConfiguratorTestRig::Rig>();
        serveViews();
        if (linkTimings) {
            LinkTimings::setCurrent(*linkTimings);
        }
        QString error;
        if (!sim->unit.loadFixtureFile(PELTO_TEST_DATA_DIR "/sim/frame-installation.json", &error)) {
            qWarning() << error;
            return nullptr;
        }
        if (restartAwayMs >= 0) {
            sim->unit.setRestartAwayMs(restartAwayMs);
        }
        if (changeUnits) {
            changeUnits(sim->unit);
        }
        // A unit plugged in over USB is found there first.
        sim->hid->setPresent(overUsb);
        return sim->findUnit() ? sim->configurator.get() : nullptr;
    }

    // The frame fixture's installation found and read into the main view in a window of that size: returns the
    // view's control-unit model once both units stand in the sidebar as units 1 and 2 of 2, nullptr (and why, as a
    // warning) otherwise.
    QObject* frameInstallationInTheSidebar(QSize windowSize = QSize(1400, 900), int restartAwayMs = -1)
    {
        if (!frameInstallationPlugin(restartAwayMs)) {
            return nullptr;
        }
        view = std::make_unique<QmlViewRig>(sim->configurator.get(), windowSize, dpi);
        if (language) {
            view->translator()->setCurrentLanguage(*language);
        }
        QQuickItem* root = view->load(folder + "ConfiguratorView.qml");
        if (!root) {
            qWarning() << "the main view does not load:" << view->warnings();
            return nullptr;
        }
        if (!sim->load()) {
            qWarning("the installation was not read");
            return nullptr;
        }
        auto* model = root->property("controlUnitModel").value<QObject*>();
        if (!model) {
            qWarning("the main view has no control-unit model");
            return nullptr;
        }
        const QList<QPair<int, int>> expected { { 1, 2 }, { 2, 2 } };
        if (!QTest::qWaitFor([&] { return boxNumbers(model) == expected; }, ConfiguratorTestRig::chainTimeoutMs)) {
            qWarning() << "the sidebar numbers its units" << boxNumbers(model);
            return nullptr;
        }
        return model;
    }

    static QVariant call(QObject* object, const char* method, const QVariantList& args = {})
    {
        QVariant result;
        QGenericArgument a[3];
        for (int i = 0; i < args.size() && i < 3; ++i) {
            a[i] = Q_ARG(QVariant, args.at(i));
        }
        QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), a[0], a[1], a[2]);
        return result;
    }

    static QObject* entryAt(QObject* model, int index)
    {
        QObject* entry = nullptr;
        QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QObject*, entry), Q_ARG(int, index));
        return entry;
    }

    static QJSValue rowAt(QObject* listModel, int index)
    {
        QJSValue row;
        QMetaObject::invokeMethod(listModel, "get", Q_RETURN_ARG(QJSValue, row), Q_ARG(int, index));
        return row;
    }

    // Each unit box's CAN id and unit count, in the order of the sidebar (the model's first entry is no unit).
    static QList<QPair<int, int>> boxNumbers(QObject* model)
    {
        QList<QPair<int, int>> numbers;
        const int count = model->property("count").toInt();
        for (int i = 1; i < count; ++i) {
            QObject* box = entryAt(model, i);
            if (!box) {
                return {};
            }
            numbers << qMakePair(box->property("controlUnitCanId").toInt(), box->property("canIdsCount").toInt());
        }
        return numbers;
    }
};
