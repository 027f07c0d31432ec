#pragma once

// What the tests of the module configuration forms share: the page of tests/data/plugin/ModuleFormPage.qml in a
// QmlViewRig, against the real modules and controllers of a ModuleViewFixture, and a user's actions on a form's
// controls.

#include "ModuleViewFixture.h"
#include "QmlViewRig.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

class ModuleFormPage
{
public:
    explicit ModuleFormPage(QObject* plugin = nullptr)
        : rig(plugin, QSize(1400, 900))
    {
    }

    ModuleViewFixture fixture;
    QmlViewRig rig;
    QSharedPointer<ModuleController> controller;
    QSharedPointer<ModuleController> other;
    QQuickItem* root = nullptr;
    QQuickItem* form = nullptr;

    // The module that open(type) takes as the other tile's: a second module of the same family.
    static int otherTypeOf(int type)
    {
        return type == StandardModuleModel::DM ? StandardModuleModel::DMX : StandardModuleModel::DM;
    }

    // Opens the form of the first module of that type.
    bool open(int type)
    {
        controller = fixture.controllerOf(type);
        other = fixture.controllerOf(otherTypeOf(type));
        if (!controller || !other) {
            return false;
        }
        root = rig.load(
            QUrl::fromLocalFile(QStringLiteral(PELTO_TEST_DATA_DIR "/plugin/ModuleFormPage.qml")).toString(),
            { { "uiId", controller->getUiId() }, { "moduleId", int(controller->getModuleId()) }, { "moduleType", type },
                { "canId", 0 }, { "otherUiId", other->getUiId() }, { "otherModuleId", int(other->getModuleId()) } });
        if (!root) {
            return false;
        }
        QQuickItem* tile = rig.find("tile");
        QQuickItem* otherTile = rig.find("otherTile");
        // The spies connect on the pool; the first values pushed show that they are connected.
        if (!QTest::qWaitFor([&] {
                return tile->property("mUpdateData").isValid() && otherTile->property("mUpdateData").isValid();
            })) {
            return false;
        }
        QMetaObject::invokeMethod(root, "open");
        form = rig.find("configuration")->property("selectedItem").value<QQuickItem*>();
        if (!form) {
            return false;
        }
        // Every value of the module has arrived once the form shows the last one pushed.
        if (!QTest::qWaitFor([&] { return form->property("shownModuleId").toInt() == controller->getModuleId(); })) {
            return false;
        }
        QTest::qWait(50);
        return true;
    }

    QQuickItem* control(int item) const { return rig.find(QStringLiteral("item%1").arg(item), form); }

    // Scrolls the form so the item is in view, as a user does before using it.
    void bringIntoView(QQuickItem* item)
    {
        const QPointF inForm = item->mapToItem(form->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
        const double height = form->height();
        const double contentHeight = form->property("contentHeight").toDouble();
        const double y = qBound(0.0, inForm.y() - height / 3, qMax(0.0, contentHeight - height));
        form->setProperty("contentY", y);
        QCoreApplication::processEvents();
    }

    bool click(QQuickItem* item)
    {
        if (!item) {
            return false;
        }
        bringIntoView(item);
        return rig.click(item);
    }

    bool typeInto(QQuickItem* spin, const QString& text)
    {
        QQuickItem* box = rig.find("spinBox", spin);
        if (!box) {
            return false;
        }
        bringIntoView(box);
        auto* input = box->property("contentItem").value<QQuickItem*>();
        input->forceActiveFocus();
        QMetaObject::invokeMethod(input, "selectAll");
        for (const QChar c : text) {
            QTest::keyClick(rig.window(), c.toLatin1());
        }
        QTest::keyClick(rig.window(), Qt::Key_Return);
        QCoreApplication::processEvents();
        return true;
    }

    bool choose(QQuickItem* choice, int value)
    {
        QQuickItem* combo = rig.find("combo", choice);
        if (!click(combo)) {
            return false;
        }
        QQuickItem* option = nullptr;
        if (!QTest::qWaitFor([&] {
                option = rig.find(QStringLiteral("choice%1").arg(value));
                return option && option->isVisible();
            })) {
            return false;
        }
        QTest::qWait(20);
        return rig.click(option);
    }

    // One user action on an item's control: "click", "type:TEXT", "choose:VALUE", "mode:INDEX", "stop",
    // "direction:BIT", "used", "percent:TEXT"; several joined by ";".
    bool act(int item, const QString& actions)
    {
        QQuickItem* target = control(item);
        if (!target) {
            qWarning("no control for item %d", item);
            return false;
        }
        for (const QString& action : actions.split(';')) {
            const QString verb = action.section(':', 0, 0);
            const QString argument = action.section(':', 1);
            bool done = false;
            if (verb == "click") {
                done = click(target);
            } else if (verb == "type") {
                done = typeInto(target, argument);
            } else if (verb == "choose") {
                done = choose(target, argument.toInt());
            } else if (verb == "mode") {
                done = click(rig.find("option" + argument, rig.find("mode", target)));
            } else if (verb == "stop") {
                done = click(rig.find("stop", target));
            } else if (verb == "direction") {
                done = click(rig.find("direction" + argument, target));
            } else if (verb == "used") {
                done = click(rig.find("used", target));
            } else if (verb == "percent") {
                done = typeInto(rig.find("percent", target), argument);
            }
            if (!done) {
                qWarning("action %s on item %d failed", qPrintable(action), item);
                return false;
            }
        }
        return true;
    }
};
