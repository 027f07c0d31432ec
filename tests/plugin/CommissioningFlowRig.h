// The commissioning tool's views on the real plug-in controller, the simulated unit of a fixture plugged in over USB
// HID, and the steps its flows share: what the suites of its guided flows drive.
#pragma once

#include "GeneratedInstallation.h"
#include "PdfText.h"
#include "SimFixtureReader.h"
#include "ViewPluginRig.h"
#include "app/Pelto.h"
#include "base/AppConstants.h"
#include "base/FileManager.h"
#include "managers/ModuleController.h"
#include "managers/ModuleManager.h"
#include "model/eventgroups/Configuration.h"
#include "model/modules/StandardModuleModel.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>

namespace CommissioningFlowRig {

using E = TvEvents::UiEvents;
using namespace ConfiguratorTestRig;

inline const QString views = QStringLiteral("qrc:/Assets/Plugins/VKS_Tool/");
inline const QString password = QStringLiteral("Commission-8");
// How long a whole guided flow may take against the simulated unit under the sanitizers.
constexpr int flowTimeoutMs = 120000;

inline QVariant call(QObject* object, const char* method, QVariantList args = {})
{
    QVariant result;
    QGenericArgument a[3];
    for (int i = 0; i < args.size() && i < 3; ++i) {
        a[i] = Q_ARG(QVariant, args[i]);
    }
    QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), a[0], a[1], a[2]);
    return result;
}

// Writes a "*.Q7" file as the program saves one: each unit's document under "config" + its CAN id, and the last CAN
// address of the installation (0 for a lone unit); false when it cannot be written.
inline bool writeSavedFile(const QString& path, const QMap<int, QVariantMap>& documents, int count)
{
    QFile saved(path);
    if (!saved.open(QIODevice::WriteOnly)) {
        return false;
    }
    QVariantMap file { { QStringLiteral("userName"), QString() },
        { QStringLiteral("windowsversion"), QStringLiteral("1.6.1") },
        { QStringLiteral("indicatorCanIdsCount"), count } };
    for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
        file.insert(QStringLiteral("config%1").arg(it.key()), it.value());
    }
    QDataStream stream(&saved);
    stream << file;
    return stream.status() == QDataStream::Ok;
}
inline bool writeSavedFile(const QString& path, const QVariantMap& document)
{
    return writeSavedFile(path, { { 0, document } }, 0);
}

// A document with the control unit's name and the first group's name set, so that whose it is shows in it.
inline QVariantMap named(QVariantMap document, const QString& unitName, const QString& groupName)
{
    QVariantList modules = document.value(QStringLiteral("moduleModels")).toList();
    for (QVariant& module : modules) {
        QVariantMap entry = module.toMap();
        if (entry.value(QStringLiteral("type")).toInt() == int(Type::MM)) {
            QVariantMap names = entry.value(QStringLiteral("comVal")).toMap();
            names.insert(QStringLiteral("0"), unitName);
            entry.insert(QStringLiteral("comVal"), names);
            module = entry;
        }
    }
    document.insert(QStringLiteral("moduleModels"), modules);
    QVariantList groups = document.value(QStringLiteral("eventGroupModels")).toList();
    QVariantMap group = groups.value(0).toMap();
    group.insert(QStringLiteral("name"), groupName);
    groups[0] = group;
    document.insert(QStringLiteral("eventGroupModels"), groups);
    return document;
}

// The tool's views on the real controller, the simulated unit of the fixture plugged in over USB. In the main
// window, the views are hosted as the program hosts them, with the main window's questions and messages.
struct FlowRig
{
    enum Host
    {
        OwnWindow,
        MainWindow,
    };

    explicit FlowRig(const QString& fixture, Host host = OwnWindow)
    {
        QString error;
        if (!base.unit.loadFixtureFile(QStringLiteral(PELTO_TEST_DATA_DIR "/sim/") + fixture, &error)) {
            qWarning() << error;
            return;
        }
        base.unit.setRestartAwayMs(100);
        useViewTimings();
        base.hid->setPresent(true);
        auto recording
            = std::make_unique<ViewPluginRig::RecordingConfigurator>(ProductRegistry::KLV5200_PLUS_VKS, true);
        plugin = recording.get();
        // Every command is recorded and then handled by the controller itself.
        plugin->responder = [this](int event, QVariant value) { plugin->Configurator::uiEventHappened(event, value); };
        base.configurator = std::move(recording);
        if (host == MainWindow) {
            hostInMainWindow();
        } else {
            plugin->initializeVksTool();
            rig = std::make_unique<QmlViewRig>(plugin);
            central = rig->load(views + "CentralView.qml");
        }
        if (central) {
            central->setProperty("savingDelayMs", 20);
            central->setProperty("reportDelayMs", 20);
        }
    }

    ~FlowRig()
    {
        rig.reset();
        plugin = nullptr;
    }

    // The main window at its default size, to which the tool's signals are relayed as the application relays them:
    // it takes the tool's view when the plug-in asks for it, and shows its messages and status lines.
    void hostInMainWindow()
    {
        rig = std::make_unique<QmlViewRig>(plugin, ViewPluginRig::defaultWindow);
        mainWindow = rig->loadWindow(QStringLiteral("qrc:/PresentationLayer/Main.qml"));
        if (!mainWindow || !rig->click(rig->find("popUpOkButton", rig->find("announcement")))) {
            qWarning() << "the main window does not open" << rig->warnings();
            return;
        }
        Pelto* pelto = rig->pelto();
        QObject::connect(plugin, &Configurator::injectUiElement, pelto, &Pelto::injectUiElement, Qt::QueuedConnection);
        QObject::connect(plugin, &Configurator::messageSend, pelto, &Pelto::messageSend, Qt::QueuedConnection);
        QObject::connect(plugin, &Configurator::newStatusMessage, pelto, &Pelto::newStatusMessage);
        plugin->initializeVksTool();
        if (!QTest::qWaitFor(
                [this] { return mainWindow->property("selectedPlugin").value<QQuickItem*>() != nullptr; })) {
            qWarning() << "the commissioning tool's view never came";
        }
        central = mainWindow->property("selectedPlugin").value<QQuickItem*>();
    }

    // What a pop-up of the main window shows (its buttons and text), once it was made.
    QQuickItem* popupContent(const char* name) const
    {
        QObject* popup = mainWindow ? mainWindow->contentItem()->findChild<QObject*>(QLatin1String(name)) : nullptr;
        return popup ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
    }
    bool popupOpen(const char* name) const
    {
        QObject* popup = mainWindow ? mainWindow->contentItem()->findChild<QObject*>(QLatin1String(name)) : nullptr;
        return popup && popup->property("opened").toBool();
    }

    QQuickItem* page(const char* name) const { return central->property(name).value<QQuickItem*>(); }
    QQuickItem* find(const QString& objectName, const char* pageName) const
    {
        return rig->find(objectName, page(pageName));
    }
    bool click(const QString& objectName, const char* pageName)
    {
        QQuickItem* item = find(objectName, pageName);
        const QRectF window(QPointF(0, 0), rig->window()->size());
        const bool inside = QTest::qWaitFor(
            [&] { return item && window.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))); });
        return inside && rig->click(item);
    }
    QQuickItem* current() const
    {
        QObject* swipe = central->property("swipe").value<QObject*>();
        return swipe->property("currentItem").value<QQuickItem*>();
    }
    QString text(const QString& objectName, const char* pageName) const
    {
        QQuickItem* item = find(objectName, pageName);
        return item ? item->property("text").toString() : QString();
    }
    void shoot(const QString& name)
    {
        QTest::qWait(300);
        rig->screenshotIfAsked(name);
    }

    Rig base;
    ViewPluginRig::RecordingConfigurator* plugin = nullptr;
    std::unique_ptr<QmlViewRig> rig;
    QQuickWindow* mainWindow = nullptr;
    QQuickItem* central = nullptr;
};

// Through the landing and general pages to the connection of one unit.
inline void startOneUnit(FlowRig& t)
{
    QVERIFY(t.click("configureStandardButton", "landingPage"));
    t.find("canCountBox", "generalInfoPage")->setProperty("value", 1);
    QVERIFY(t.click("generalNextButton", "generalInfoPage"));
    QCOMPARE(t.current(), t.page("configurationPage"));
}

// The password entered twice on the configuration page (and, where given, the count of power-module extensions)
// and the unit saved: the saving page ends with the prompt for the next unit, or with the document button after
// the last unit.
inline void saveWithThePassword(FlowRig& t, bool lastUnit, int extensions = -1)
{
    t.find("passwordField", "configurationPage")->setProperty("text", password);
    t.find("passwordRepeatField", "configurationPage")->setProperty("text", password);
    if (extensions >= 0) {
        QQuickItem* extensionsBox = t.find("pmeCountBox", "configurationPage");
        extensionsBox->setProperty("value", extensions);
        QVERIFY(QMetaObject::invokeMethod(extensionsBox, "valueModified", Q_ARG(int, extensions)));
    }
    QVERIFY(t.click("configurationNextButton", "configurationPage"));
    QCOMPARE(t.current(), t.page("savingPage"));
    const char* end = lastUnit ? "documentButton" : "nextUnitPrompt";
    QTRY_VERIFY_WITH_TIMEOUT(t.find(end, "savingPage")->isVisible(), flowTimeoutMs);
    QVERIFY(t.page("savingPage")->property("isFinished").toBool());
}

// The documentation page's results taken into the folder: the report and the configuration file under the
// chosen name, nothing left behind in the tool's own folder.
inline void takeResults(FlowRig& t, const QString& chosen)
{
    QTRY_VERIFY_WITH_TIMEOUT(t.find("takeResultsButton", "documentationPage")->isVisible(), flowTimeoutMs);
    t.shoot("vks_flow_documented");
    t.central->setProperty("fileDialogMode", "saving");
    call(t.central, "fileDialogAccepted", { QUrl::fromLocalFile(chosen + ".pdf").toString() });
    QVERIFY2(pdfText(chosen + ".pdf").contains(QStringLiteral("Configuration Report")),
        qPrintable(pdfText(chosen + ".pdf")));
    const QVariantMap saved = FileManager::readSavedMap(QUrl::fromLocalFile(chosen + ".Q7").toString());
    QCOMPARE(saved.value(QStringLiteral("indicatorCanIdsCount")).toInt(), 0);
    QVERIFY(saved.contains(QStringLiteral("config0")));
    QVERIFY(!QFile::exists(Configurator::temporaryFilePath(QStringLiteral("Report.pdf"))));
    QVERIFY(!QFile::exists(Configurator::temporaryFilePath(QStringLiteral("Report.Q7"))));
    QVERIFY(t.click("documentationOverviewButton", "documentationPage"));
    QCOMPARE(t.current(), t.page("landingPage"));
}

// What a flow leaves behind for the next: the tool's settings and its report and file in its own folder.
inline void forgetTheFlow()
{
    QSettings(AppConstants::settingsOrganization, AppConstants::applicationName).clear();
    QFile::remove(Configurator::temporaryFilePath(QStringLiteral("Report.pdf")));
    QFile::remove(Configurator::temporaryFilePath(QStringLiteral("Report.Q7")));
}

// The saved unit unplugged (its removal reported) and a fresh unit of the fixture plugged in, back quickly from its
// restarts.
inline void plugInAFreshUnit(FlowRig& t, const QString& fixture, const QSignalSpy& removed)
{
    const int removals = removed.size();
    t.base.hid->setPresent(false);
    QTRY_VERIFY_WITH_TIMEOUT(removed.size() > removals, flowTimeoutMs);
    QString error;
    QVERIFY2(
        t.base.unit.loadFixtureFile(QStringLiteral(PELTO_TEST_DATA_DIR "/sim/") + fixture, &error), qPrintable(error));
    t.base.unit.setRestartAwayMs(100);
}

} // namespace CommissioningFlowRig
