/*
 * Builds small QML snippets around the controls under qrc:/Assets/Controls and checks how the
 * resulting objects behave. init() gives each test a new engine whose root context carries the
 * theme's maps, the colours and a null plugin. create() compiles a snippet in that engine, and the
 * test then drives the object through property names and meta-calls. Meanwhile a message handler,
 * installed once, collects warnings in a file-wide list. cleanup() fails the test if that list is
 * not empty, so a QML binding error counts even when the test's own checks passed.
 */
#include <QFont>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

#include "QmlViewRig.h"

#include "app/AppSetup.h"
#include "app/Theme.h"
#include "base/TvColors.h"

namespace {
// Kept at file level because a Qt message handler is a plain function pointer and cannot carry an
// object.
QStringList gWarnings;
QtMessageHandler gPrevious = nullptr;
void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Warnings, critical and fatal messages all count; only debug and info output is let through
    // unrecorded.
    if (type != QtDebugMsg && type != QtInfoMsg) {
        gWarnings << message;
    }
    // Recording does not swallow the message: the handler that was installed before still gets it.
    gPrevious(type, context, message);
}
} // namespace

// The shared controls plug-in views build on: each loads without a warning with the window's context objects and
// no plug-in, and the behaviour the views rely on holds.
class TestSharedControls : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the first init(), so the types are registered before any
    // engine loads a snippet.
    void initTestCase()
    {
        AppSetup::registerTypes();
        gPrevious = qInstallMessageHandler(recordWarnings);
    }

    // Qt Test calls this before each test and again for each data row, so rows share neither an
    // engine nor recorded warnings.
    void init()
    {
        gWarnings.clear();
        mEngine.reset(new QQmlEngine);
        QQmlContext* context = mEngine->rootContext();
        context->setContextProperty("sizes", mTheme.sizes());
        context->setContextProperty("fonts", mTheme.fonts());
        context->setContextProperty("margin", mTheme.margin());
        context->setContextProperty("radii", mTheme.radii());
        context->setContextProperty("globalColors", &mColors);
        // A null pointer makes plugin a known name with the value null. Without the property, a
        // control that mentions plugin would raise a ReferenceError, which is a warning and fails
        // the test.
        context->setContextProperty("plugin", QVariant::fromValue<QObject*>(nullptr));
    }

    // Runs after each test or data row, also after a failed one. By then the test's scoped
    // pointers have destroyed their objects.
    void cleanup()
    {
        // The engine goes first so that warnings given while it is torn down are still in the list
        // when it is checked.
        mEngine.reset();
        QVERIFY2(gWarnings.isEmpty(), qPrintable(gWarnings.join('\n')));
    }

    void loadsWithoutWarnings_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : { "TvFoldingBox", "BasicPluginView", "PopUpOk", "PopUpOkAndCancel", "TvLabel",
                 "TvLabelButton", "TvImageButton", "TvToggleButton", "TvCheckBox", "TvSpinBoxNew", "TvSlider",
                 "TvTextField", "TvSuperCheckBox", "TvTimeSpinBox", "TvSelectableLabelButton", "TvLiveLabel",
                 "TvHorizontalMultipleToggleButton", "DeleteButton", "DisconnectedMissingOverlay", "TvErrorScreen",
                 "TvControlPanel", "TvDialogBackground" }) {
            QTest::newRow(name) << QString(name);
        }
    }

    // Checks only that an object came out, from a snippet such as "TvSlider {}"; the warnings are
    // judged afterwards in cleanup().
    void loadsWithoutWarnings()
    {
        QFETCH(QString, control);
        QScopedPointer<QObject> object(create(control + " {}"));
        QVERIFY(object);
    }

    void textFieldClampsToMaxValue()
    {
        QScopedPointer<QObject> field(create("TvTextField { maxValue: 250; text: \"999\" }"));
        QMetaObject::invokeMethod(field.data(), "clampToMaximum");
        QCOMPARE(field->property("text").toString(), QStringLiteral("250"));
        // 999 was cut to the maximum of 250. A value below the maximum has to come through
        // unchanged, so the clamp may only lower.
        field->setProperty("text", "12");
        QMetaObject::invokeMethod(field.data(), "clampToMaximum");
        QCOMPARE(field->property("text").toString(), QStringLiteral("12"));
    }

    void spinBoxDefaultsAndTimeRange()
    {
        QScopedPointer<QObject> spin(create("TvSpinBoxNew { label: \"x\"; unit: \"%\" }"));
        QCOMPARE(spin->property("minimum").toInt(), 0);
        QCOMPARE(spin->property("maximum").toInt(), 100);
        // Values out of range are clamped, not wrapped: hour 30 becomes 23 rather than 6, and
        // minute 75 becomes 59 rather than 15.
        QScopedPointer<QObject> time(create("TvTimeSpinBox { hour: 30; minute: 75 }"));
        QCOMPARE(time->property("hour").toInt(), 23);
        QCOMPARE(time->property("minute").toInt(), 59);
    }

    void foldingBoxValueChangedAssignsTheChannel()
    {
        QScopedPointer<QObject> box(create("TvFoldingBox { name: \"#ControlUnit\" }"));
        // QML exposes untyped parameters as QVariant, and invokeMethod matches on the parameter
        // types, so plain int arguments would not find the method.
        QVERIFY(QMetaObject::invokeMethod(box.data(), "valueChanged", Q_ARG(QVariant, 62), Q_ARG(QVariant, 1)));
        QCOMPARE(box->property("mValueChanged").toList(), QVariantList({ 62, 1 }));
        // Taking a value must leave the box closed; only open() changes isBoxOpen here.
        QVERIFY(!box->property("isBoxOpen").toBool());
        QMetaObject::invokeMethod(box.data(), "open");
        QVERIFY(box->property("isBoxOpen").toBool());
    }

    // The name field is made only for a box whose name can be edited; the edited name leaves through nameEdited.
    void foldingBoxNameFieldOnlyWhenEditable_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::newRow("editable") << true;
        QTest::newRow("fixed name") << false;
    }

    void foldingBoxNameFieldOnlyWhenEditable()
    {
        QFETCH(bool, editable);
        QScopedPointer<QObject> box(create(QStringLiteral("TvFoldingBox { name: \"Stairwell\"; isNameEditable: %1 }")
                                               .arg(editable ? "true" : "false")));
        QVERIFY(box);
        auto* field = box->findChild<QQuickItem*>("foldingBoxNameField");
        QCOMPARE(field != nullptr, editable);
        // For the fixed name a missing field is the expected result, and nothing is left to check.
        if (!field) {
            return;
        }
        QCOMPARE(field->property("text").toString(), QStringLiteral("Stairwell"));
        QSignalSpy edited(box.data(), SIGNAL(nameEdited(QString)));
        field->setProperty("text", "Office");
        // Setting text from code does not emit editingFinished, which normally follows Enter or
        // loss of focus, so the test emits it by name.
        QVERIFY(QMetaObject::invokeMethod(field, "editingFinished"));
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.at(0).at(0).toString(), QStringLiteral("Office"));
    }

    // What is typed or pasted into the name field stays a name: one line of at most 25 characters. The field keeps
    // following the box's name afterwards.
    void foldingBoxNameFieldKeepsANameOneLine_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << " North"
                              << "Stairwell North";
        // "Stairwell" has 9 characters and " North Extension" 16, which makes exactly 25, so "
        // Level 2" is cut off.
        QTest::newRow("beyond the length") << " North Extension Level 2"
                                           << "Stairwell North Extension";
        QTest::newRow("line break") << "\nNorth"
                                    << "Stairwell North";
        // Each \r\n pair turns into one blank, not two, and the blank at the end is kept.
        QTest::newRow("line breaks of another system") << "\r\nNorth\r\n"
                                                       << "Stairwell North ";
    }

    void foldingBoxNameFieldKeepsANameOneLine()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QScopedPointer<QObject> box(create("TvFoldingBox { name: \"Stairwell\"; isNameEditable: true }"));
        QVERIFY(box);
        auto* field = box->findChild<QQuickItem*>("foldingBoxNameField");
        QVERIFY(field);
        // Position 9 is the end of "Stairwell". insert() is the text field's own method, so the
        // text passes through the field's handling of edits.
        QVERIFY(QMetaObject::invokeMethod(field, "insert", Q_ARG(int, 9), Q_ARG(QString, pasted)));
        QCOMPARE(field->property("text").toString(), shown);
        box->setProperty("name", "Office");
        QCOMPARE(field->property("text").toString(), QStringLiteral("Office"));
    }

    // A text button narrower than its text breaks the text between words. A single word wider than the button
    // (German has long ones) makes the font smaller instead of losing its last letters to a second line, and the
    // text keeps off the frame.
    void labelButtonKeepsWordsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("widthShare"); // of the width the button takes for its text on one line
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("smallerFont");
        QTest::newRow("room enough") << "Konfigurieren" << 1.0 << 1 << false;
        // The longer word has 16 of the 26 characters, roughly 0.62 of the line, so it fits into
        // 0.7 at the normal font size once the text breaks at the blank.
        QTest::newRow("two words, narrow") << "Sicherung wiederherstellen" << 0.7 << 2 << false;
        QTest::newRow("one word wider than the button") << "Werkseinstellungen" << 0.8 << 1 << true;
        // The middle word alone has 18 of 29 characters, more than half the line, so the font must
        // shrink although the text can also break. Each word ends up on its own line.
        QTest::newRow("a long word among short ones") << "Auf Werkseinstellungen setzen" << 0.5 << 3 << true;
    }

    void labelButtonKeepsWordsWhole()
    {
        QFETCH(QString, text);
        QFETCH(qreal, widthShare);
        QFETCH(int, lines);
        QFETCH(bool, smallerFont);
        QScopedPointer<QObject> object(create("TvLabelButton { text: \"" + text + "\" }"));
        auto* button = qobject_cast<QQuickItem*>(object.data());
        QVERIFY(button);
        // Has to be read while the text is still on one line, as the width set next is a share of
        // it.
        const qreal oneLine = button->implicitWidth();
        button->setWidth(std::floor(oneLine * widthShare));
        auto* label = button->property("contentItem").value<QQuickItem*>();
        QVERIFY(label);
        // The same map is the "fonts" context property, so the label is compared with the size
        // that the QML side sees.
        const qreal basePixels = mTheme.fonts()->value("eight_pt").toReal();
        QCOMPARE(label->property("lineCount").toInt(), lines);
        QCOMPARE(label->property("font").value<QFont>().pixelSize() < basePixels, smallerFont);
        // An elided text could meet the line count and still lose letters, so truncation is ruled
        // out separately.
        QVERIFY(!label->property("truncated").toBool());
        QVERIFY2(label->property("contentWidth").toReal() <= label->width(),
            qPrintable(
                QStringLiteral("%1 wide in %2").arg(label->property("contentWidth").toReal()).arg(label->width())));
        // One pixel stays free on either side: in a button 96 wide the label must lie between 1
        // and 95.
        QVERIFY(label->x() >= 1 && label->x() + label->width() <= button->width() - 1);
    }

    // The context menu is made at the first right click and offers the names it was given; a button without names
    // makes none.
    void imageButtonContextMenu()
    {
        // Declared before the buttons and so destroyed after them. setParentItem() only places
        // them in the scene; the scoped pointers remain their owners.
        QQuickWindow window;
        window.resize(400, 300);
        QScopedPointer<QObject> plain(create("TvImageButton {}"));
        QScopedPointer<QObject> named(create("TvImageButton { x: 100; menuItemNames: [\"first\", \"second\"] }"));
        auto* plainButton = qobject_cast<QQuickItem*>(plain.data());
        auto* button = qobject_cast<QQuickItem*>(named.data());
        QVERIFY(plainButton && button);
        plainButton->setParentItem(window.contentItem());
        button->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        rightClick(window, plainButton);
        QVERIFY(!madeMenu(plainButton));
        // The named button has not been clicked yet, so it must have no menu either. This shows
        // that the menu is made on demand.
        QVERIFY(!madeMenu(button));

        QSignalSpy actions(button, SIGNAL(executeAction(int)));
        rightClick(window, button);
        QObject* menu = madeMenu(button);
        QVERIFY(menu);
        // opened turns true only once the enter transition has finished, hence the polling with a
        // time limit.
        QTRY_VERIFY_WITH_TIMEOUT(menu->property("opened").toBool(), QmlViewRig::animationWaitMs);
        QCOMPARE(menu->property("count").toInt(), 2);
        QQuickItem* second = nullptr;
        QVERIFY(QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, second), Q_ARG(int, 1)));
        QVERIFY(second);
        QCOMPARE(second->property("text").toString(), QStringLiteral("second"));
        QVERIFY(QMetaObject::invokeMethod(second, "triggered"));
        QCOMPARE(actions.size(), 1);
        // The signal carries the zero-based position in menuItemNames, so "second" arrives as 1.
        QCOMPARE(actions.at(0).at(0).toInt(), 1);
    }

    void controlPanelAsksForFilesOfItsExtension()
    {
        QScopedPointer<QObject> panel(create("TvControlPanel { fileExtension: \"tq5\" }"));
        QSignalSpy dialog(panel.data(), SIGNAL(openFileDialog(bool, QVariant, bool)));
        auto* button = panel->findChild<QQuickItem*>("saveToFileButton");
        QVERIFY(button);
        QMetaObject::invokeMethod(button, "clicked");
        QCOMPARE(dialog.size(), 1);
        // Argument 1 is the list of name filters, built from the extension: "tq5" gives "tq5
        // (*.tq5)".
        QCOMPARE(dialog.at(0).at(1).toStringList(), QStringList { "tq5 (*.tq5)" });
        QMetaObject::invokeMethod(panel.data(), "doNotShowSaveAndLoad", Q_ARG(QVariant, true));
        // isVisible() is also false when a parent item is hidden, so it does not matter whether
        // the button or its container was switched off.
        QVERIFY(!panel->findChild<QQuickItem*>("saveToUnitButton")->isVisible());
    }

private:
    // Clicks the centre of the item. The click goes to the window, so the point is mapped from
    // item to scene coordinates first, and pending events are handled before the caller looks at
    // the result.
    static void rightClick(QQuickWindow& window, QQuickItem* item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, centre.toPoint());
        QCoreApplication::processEvents();
    }

    // The menu an image button has made so far; null while it has made none.
    static QObject* madeMenu(QQuickItem* button)
    {
        // Searches the direct children for the first loader and returns what it has loaded, which
        // is null before loading. Comparing the class name avoids a private Qt header.
        for (QObject* child : button->children()) {
            if (child->inherits("QQuickLoader")) {
                return child->property("item").value<QObject*>();
            }
        }
        return nullptr;
    }

    // Compiles the body as if it were a file in the controls' folder. The caller owns the result
    // and must destroy it before cleanup() drops the engine.
    QObject* create(const QString& body)
    {
        QQmlComponent component(mEngine.data());
        component.setData(("import QtQuick 2.12\nimport \"qrc:/Assets/Controls\"\n" + body).toUtf8(),
            QUrl("qrc:/Assets/Controls/test.qml"));
        QObject* object = component.create();
        if (!object) {
            // The error text goes through recordWarnings(), so a snippet that fails to compile
            // also fails the test in cleanup(), with the reason in its message.
            qWarning() << component.errorString();
        }
        return object;
    }

    Theme mTheme { 96.0, 1920, 1040 };
    TvColors mColors;
    // Declared last, so it is destroyed before the theme and colours that its root context refers
    // to.
    QScopedPointer<QQmlEngine> mEngine;
};

// Creates a GUI application, which the window, the fonts and the Quick items need.
QTEST_MAIN(TestSharedControls)
#include "tst_SharedControls.moc"
