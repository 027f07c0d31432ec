// The controls of the unit settings, the report's assembly instructions and the start options, loaded offscreen as
// the main window loads them: their input checks, the commands they send to the plug-in and how they take the
// plug-in's answers. Every control also loads before any plug-in exists.
#include "../plugin/RecordedViewCommands.h"
#include "QmlViewRig.h"

#include "base/TvEvents.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

// Stands in for the plug-in controller: records the commands and sends the answers a test asks for.
class RecordingPlugin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isFirmwareUpToDate MEMBER isFirmwareUpToDate CONSTANT)

public:
    // One call as the view made it. The event stays a plain int, so the tests cast the TvEvents
    // value before comparing.
    struct Command
    {
        int event;
        QVariant value;
    };
    // In the order of the calls; the tests address them by position, so a control that sends an
    // extra command shifts the later ones and fails the size checks.
    QList<Command> commands;
    bool isFirmwareUpToDate = true;

    // Invokable, so that QML can call it by name on the "plugin" object. The value is stored
    // unconverted, because its form is part of what the tests check.
    Q_INVOKABLE void uiEventHappened(int event, QVariant value)
    {
        commands.append({ event, value });
        // This object lives only as long as one test. The shared record outlives it and is what
        // the last test replays.
        RecordedViewCommands::keep(event, value);
    }

signals:
    void sendLog(QString log, int canId);
    // For "RelaisUsage" the values 1, 3, 22, 2, 2 are shown as CanId 1, CM+ 3, output 2, used 2
    // times. Other kinds of info give the same places another meaning, such as an address in
    // outputId and its upper limit in count.
    void sendDataToUI(
        QString info, int canId, int moduleId, int moduleType, int outputId, int count, QVariantList data);
    void clearMessageBox();
};

namespace {

// Prefix of the compiled-in resources; a test appends the control's name and ".qml".
const QString controls = QStringLiteral("qrc:/Assets/Controls/");

// What a key shows in the language the rig installed; texts without "#" are shown as they are.
QString translated(const char* context, const QString& key)
{
    // The context has to be the name of the QML file without its ending, because qsTr looks texts
    // up under that name. An empty key comes back empty, so a row without a message compares with
    // an empty property.
    return key.startsWith(QLatin1Char('#')) ? QCoreApplication::translate(context, key.toUtf8().constData()) : key;
}

} // namespace

class TestSettingsControls : public QObject
{
    Q_OBJECT

private slots:
    void loadWithoutPlugin_data()
    {
        // The row's name is also the file name and part of the screenshot's name, so a new control
        // needs only its name in this list.
        QTest::addColumn<QString>("control");
        for (const char* name : { "AssemblyButton", "PasswordFoldingBox", "PasswordOverlay",
                 "InstallationPasswordOverlay", "WifiSettingsFoldingBox", "SystemTimeFoldingBox", "LogFoldingBox",
                 "MaintenanceFoldingBox", "CanAddressesFoldingBox", "MessageFoldingBox", "FactorySettingsButton" }) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    // Each control loads and opens with "plugin" null, without a QML warning.
    void loadWithoutPlugin()
    {
        QFETCH(QString, control);
        QmlViewRig rig;
        QQuickItem* item = rig.load(controls + control + QStringLiteral(".qml"));
        QVERIFY2(item, qPrintable(rig.warnings().join('\n')));
        // The lookup gives -1 for a control without a parameterless open(); such a control is only
        // loaded. Invoking it regardless would make Qt print a warning of its own.
        if (item->metaObject()->indexOfMethod("open()") >= 0) {
            QMetaObject::invokeMethod(item, "open");
        }
        // Runs the event loop, so that bindings and animations started by opening can still raise
        // warnings before they are counted.
        QTest::qWait(400);
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("settings_") + control));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The Wi-Fi checks in their order; each stops the save. With the access point off nothing is checked.
    void wifiInputs_data()
    {
        QTest::addColumn<bool>("activated");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeat");
        // A text starting with "#" is a translation key, any other is compared as it stands. Empty
        // means the input is accepted and the save goes through.
        QTest::addColumn<QString>("message");
        // One character over the limit; the rows with 20 characters show that 20 itself is still
        // accepted.
        const QString twentyOne(21, QLatin1Char('x'));
        QTest::newRow("SSID of 21") << true << twentyOne << "12345678"
                                    << "12345678"
                                    << "#SSID too long";
        // Seven characters are refused and eight accepted in the row further down, which pins the
        // lower limit. Both fields are equal, so no other check can be the cause.
        QTest::newRow("password of 7") << true << "Hall"
                                       << "1234567"
                                       << "1234567"
                                       << "#Password too short";
        QTest::newRow("password of 21") << true << "Hall" << twentyOne << twentyOne << "Password too long";
        // Both texts have an accepted length of 8 and differ only in the last digit, so only the
        // comparison can refuse them.
        QTest::newRow("fields differ") << true << "Hall"
                                       << "12345678"
                                       << "12345679"
                                       << "#Passwords do not match";
        QTest::newRow("SSID of 20, password of 8") << true << QString(20, QLatin1Char('s')) << "12345678"
                                                   << "12345678" << QString();
        QTest::newRow("password of 20") << true << "Hall" << QString(20, QLatin1Char('p'))
                                        << QString(20, QLatin1Char('p')) << QString();
        // Each field would fail on its own: an SSID of 21, a password of one character and a
        // different repeat. The save must still go through.
        QTest::newRow("access point off") << false << twentyOne << "1"
                                          << "2" << QString();
    }

    void wifiInputs()
    {
        QFETCH(bool, activated);
        QFETCH(QString, ssid);
        QFETCH(QString, password);
        QFETCH(QString, repeat);
        QFETCH(QString, message);
        // Declared before the rig and therefore destroyed after it, so the object the views refer
        // to outlives them.
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* box = rig.load(controls + QStringLiteral("WifiSettingsFoldingBox.qml"));
        QVERIFY(box);
        QMetaObject::invokeMethod(box, "open");
        box->setProperty("isWifiActivated", activated);
        // Writing the text property bypasses the keyboard, so the test reaches the checks made on
        // saving even with texts a field might not let a user type.
        rig.find(QStringLiteral("wifiSsidField"))->setProperty("text", ssid);
        rig.find(QStringLiteral("wifiPasswordField"))->setProperty("text", password);
        rig.find(QStringLiteral("wifiRepeatField"))->setProperty("text", repeat);
        // The signal is declared in QML and has no C++ member to point to, hence the string form.
        // The spy has to exist before the click, since it counts only what is emitted after its
        // creation.
        QSignalSpy saved(box, SIGNAL(savePressed()));
        // Gives the opened box time to settle before the click needs the button in its place.
        QTest::qWait(400);
        QVERIFY(rig.click(QStringLiteral("wifiSaveButton")));
        QCOMPARE(box->property("message").toString(), translated("WifiSettingsFoldingBox", message));
        // Message and signal exclude each other: a refused input shows its text and emits nothing,
        // an accepted one leaves the text empty and emits once.
        QCOMPARE(saved.size(), message.isEmpty() ? 1 : 0);
        // The key is never shown in the clear.
        QCOMPARE(rig.find(QStringLiteral("wifiPasswordField"))->property("echoMode").toInt(), 2);
        // 2 is TextInput.Password in Qt Quick; the repeat field has to mask its text as well as
        // the first.
        QCOMPARE(rig.find(QStringLiteral("wifiRepeatField"))->property("echoMode").toInt(), 2);
        QVariant mode;
        // A QML function without type annotations returns a QVariant, so the return argument must
        // be declared as one or the call does not match.
        QMetaObject::invokeMethod(box, "getMode", Q_RETURN_ARG(QVariant, mode));
        // The box reports its switch as a mode number: 1 with the access point on, 3 with it off.
        QCOMPARE(mode.toInt(), activated ? 1 : 3);
        // This box leaves the sending to whoever handles savePressed; a command here would mean it
        // wrote to the plug-in itself.
        QVERIFY(plugin.commands.isEmpty());
        // The row's name is part of the file name, so the rows do not overwrite each other's
        // picture.
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("settings_wifi_") + QTest::currentDataTag()));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // Equal fields of hexadecimal digit pairs are sent with the unit count; anything else is refused in the box.
    void passwordInputs_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("message");
        QTest::newRow("equal") << "c0ffee42"
                               << "c0ffee42" << QString();
        QTest::newRow("upper case digits") << "C0FFEE42"
                                           << "C0FFEE42" << QString();
        // Both are valid digit pairs of the same length, which leaves the difference as the only
        // reason to refuse.
        QTest::newRow("fields differ") << "c0ffee42"
                                       << "c0ffee43"
                                       << "#The passwords do not match.";
        // Two empty fields are equal, so the comparison alone would let them pass; the digit check
        // has to catch them.
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "#PasswordHexDigitsOnly";
        // Four characters make an even number, so the letters themselves are the reason for the
        // refusal.
        QTest::newRow("letters beyond f") << "ghij"
                                          << "ghij"
                                          << "#PasswordHexDigitsOnly";
        // All three are valid digits, but the last one has no partner: "ab" is a pair and "c" is
        // left over.
        QTest::newRow("odd number of digits") << "abc"
                                              << "abc"
                                              << "#PasswordHexDigitsOnly";
    }

    void passwordInputs()
    {
        QFETCH(QString, password);
        QFETCH(QString, repeat);
        QFETCH(QString, message);
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        // The unit count is given as an initial property and must come back as the second entry of
        // the command.
        QQuickItem* box = rig.load(controls + QStringLiteral("PasswordFoldingBox.qml"), { { "canCount", 3 } });
        QVERIFY(box);
        QMetaObject::invokeMethod(box, "open");
        rig.find(QStringLiteral("passwordField"))->setProperty("text", password);
        rig.find(QStringLiteral("passwordRepeatField"))->setProperty("text", repeat);
        QTest::qWait(400);
        QCOMPARE(rig.find(QStringLiteral("passwordField"))->property("echoMode").toInt(), 2);
        QVERIFY(rig.click(QStringLiteral("passwordSaveButton")));
        // Checked for accepted input too, where the text has to be empty.
        QCOMPARE(box->property("message").toString(), translated("PasswordFoldingBox", message));
        if (message.isEmpty()) {
            QCOMPARE(plugin.commands.size(), 1);
            QCOMPARE(plugin.commands.at(0).event, int(TvEvents::SET_PASSWORD));
            // The password goes out as typed: the row with upper case digits expects "C0FFEE42",
            // not a lower case form.
            QCOMPARE(plugin.commands.at(0).value.toList(), (QVariantList { password, 3 }));
            // After sending, the button has to be disabled, so the same password cannot be sent
            // again by a second press.
            QVERIFY(!rig.find(QStringLiteral("passwordSaveButton"))->isEnabled());
        } else {
            QVERIFY(plugin.commands.isEmpty());
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A secured unit shows only the delete button, which sends the unit count once.
    void passwordDelete()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        // The secured state is set as an initial property, so the box is built with it and needs
        // no answer from the plug-in.
        QQuickItem* box = rig.load(
            controls + QStringLiteral("PasswordFoldingBox.qml"), { { "canCount", 2 }, { "isPasswordSecured", true } });
        QVERIFY(box);
        QMetaObject::invokeMethod(box, "open");
        QTest::qWait(400);
        QVERIFY(!rig.find(QStringLiteral("passwordField"))->isVisible());
        QVERIFY(!rig.find(QStringLiteral("passwordSaveButton"))->isVisible());
        QVERIFY(rig.click(QStringLiteral("passwordDeleteButton")));
        // The rig has to report the second click as failed; together with the count of one below,
        // this shows that deleting cannot be triggered twice in a row.
        QVERIFY(!rig.click(QStringLiteral("passwordDeleteButton")));
        QCOMPARE(plugin.commands.size(), 1);
        QCOMPARE(plugin.commands.at(0).event, int(TvEvents::DELETE_PASSWORD));
        QCOMPARE(plugin.commands.at(0).value.toInt(), 2);

        QQuickItem* overlay = rig.load(controls + QStringLiteral("PasswordOverlay.qml"));
        QVERIFY(overlay);
        rig.find(QStringLiteral("overlayPasswordField"), overlay)->setProperty("text", "c0ffee42");
        // The button is looked up below the overlay and clicked as an item, not by name alone,
        // because the password box was loaded into this rig as well.
        QVERIFY(rig.click(rig.find(QStringLiteral("overlayOkButton"), overlay)));
        QCOMPARE(plugin.commands.size(), 2);
        QCOMPARE(plugin.commands.at(1).event, int(TvEvents::CHECK_PASSWORD));
        // The check sends the bare password, unlike setting one, which sends a list with the unit
        // count.
        QCOMPARE(plugin.commands.at(1).value.toString(), QStringLiteral("c0ffee42"));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // Switched on, the maintenance needs a day; switched off it is sent without one, always for the unit alone.
    void maintenanceInputs()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* box = rig.load(controls + QStringLiteral("MaintenanceFoldingBox.qml"));
        QVERIFY(box);
        // An empty QVariant stands for no maintenance day, and the toggle has to come out off. The
        // argument must be wrapped in a QVariant, as QML function parameters have that type;
        // otherwise the call finds no match and returns false.
        QVERIFY(QMetaObject::invokeMethod(box, "initializeMaintenanceInputs", Q_ARG(QVariant, QVariant())));
        QMetaObject::invokeMethod(box, "open");
        QTest::qWait(400);
        QVERIFY(!rig.find(QStringLiteral("maintenanceToggle"))->property("checked").toBool());
        QVERIFY(rig.click(QStringLiteral("maintenanceSaveButton")));
        QCOMPARE(plugin.commands.size(), 1);
        // The three entries are a leading 0, whether maintenance is on, and the day. Switched off,
        // the day is 0 in place of a date.
        QCOMPARE(plugin.commands.at(0).value.toList(), (QVariantList { 0, false, 0 }));

        // Toggle and calendar are both written directly, so this state does not depend on what a
        // press of the toggle would run.
        rig.find(QStringLiteral("maintenanceToggle"))->setProperty("checked", true);
        rig.find(QStringLiteral("maintenanceCalendar"))->setProperty("enabled", true);
        QTest::qWait(400);
        QVERIFY(rig.click(QStringLiteral("maintenanceSaveButton")));
        QCOMPARE(box->property("message").toString(), translated("MaintenanceFoldingBox", "#No date selected"));
        // Still the one command from before: the refused save has sent nothing.
        QCOMPARE(plugin.commands.size(), 1);

        // The box starts on the 20th and the test then clicks the 21st. If the 20th were sent, the
        // click would have had no effect.
        const QDate date(2027, 5, 20);
        QVERIFY(QMetaObject::invokeMethod(
            box, "initializeMaintenanceInputs", Q_ARG(QVariant, QVariant(date.startOfDay()))));
        QTest::qWait(400);
        QVERIFY(rig.find(QStringLiteral("maintenanceToggle"))->property("checked").toBool());
        // The object name carries the day of the month; the calendar has to show May 2027, taken
        // from the date passed in, for the result below to hold.
        QVERIFY(rig.click(QStringLiteral("maintenanceDay21")));
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("settings_maintenance_selected")));
        QVERIFY(rig.click(QStringLiteral("maintenanceSaveButton")));
        QCOMPARE(plugin.commands.size(), 2);
        const QVariantList value = plugin.commands.at(1).value.toList();
        QCOMPARE(value.value(0).toInt(), 0);
        QCOMPARE(value.value(1).toBool(), true);
        // Only the date is compared, so the time of day the box puts into the value is left open.
        QCOMPARE(value.value(2).toDateTime().date(), QDate(2027, 5, 21));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The local address stays below the last one; a last address of 0 is the single unit 0.
    void canAddressCoupling_data()
    {
        // The first two columns are the starting addresses, "changed" names the one the user
        // edits, and the last two are the pair expected after the coupling.
        QTest::addColumn<int>("local");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<int>("newValue");
        QTest::addColumn<int>("expectedLocal");
        QTest::addColumn<int>("expectedLast");
        // The edited address wins and the other gives way: local 3 would equal last 3, so the last
        // moves to 3 + 1 = 4.
        QTest::newRow("local raised to the last") << 1 << 3 << "local" << 3 << 3 << 4;
        QTest::newRow("local raised above the last") << 1 << 3 << "local" << 5 << 5 << 6;
        // 2 is already below 3, so nothing else may move.
        QTest::newRow("local raised below the last") << 1 << 3 << "local" << 2 << 2 << 3;
        // The one case in which both may be equal. Lowering the local address to last - 1 would
        // give -1 here.
        QTest::newRow("last lowered to 0") << 2 << 3 << "last" << 0 << 0 << 0;
        // Here the local address gives way: last 2 leaves 2 - 1 = 1 as the highest local address.
        QTest::newRow("last lowered to the local") << 2 << 3 << "last" << 2 << 1 << 2;
        QTest::newRow("last lowered above the local") << 1 << 5 << "last" << 3 << 1 << 3;
    }

    void canAddressCoupling()
    {
        QFETCH(int, local);
        QFETCH(int, last);
        QFETCH(QString, changed);
        QFETCH(int, newValue);
        QFETCH(int, expectedLocal);
        QFETCH(int, expectedLast);
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* box = rig.load(controls + QStringLiteral("CanAddressesFoldingBox.qml"));
        QVERIFY(box);
        QVERIFY(QMetaObject::invokeMethod(
            box, "initializeValues", Q_ARG(QVariant, QVariant(local)), Q_ARG(QVariant, QVariant(last))));
        if (changed == QLatin1String("local")) {
            // The new value is stored first and the handler called with it afterwards; the handler
            // then has to adjust the other address and leave this one alone.
            box->setProperty("controlUnitCanId", newValue);
            QVERIFY(QMetaObject::invokeMethod(box, "localChanged", Q_ARG(QVariant, QVariant(newValue))));
        } else {
            box->setProperty("controlUnitCanIdsCount", newValue);
            QVERIFY(QMetaObject::invokeMethod(box, "lastChanged", Q_ARG(QVariant, QVariant(newValue))));
        }
        QCOMPARE(box->property("controlUnitCanId").toInt(), expectedLocal);
        QCOMPARE(box->property("controlUnitCanIdsCount").toInt(), expectedLast);
        // Created after the coupling was tested, so it counts only what the save button emits.
        QSignalSpy saved(box, SIGNAL(savePressed()));
        QMetaObject::invokeMethod(box, "open");
        QTest::qWait(400);
        QVERIFY(rig.click(QStringLiteral("canAddressesSaveButton")));
        QCOMPARE(saved.size(), 1);
        // As with the Wi-Fi box, saving is only announced by the signal and nothing goes to the
        // plug-in directly.
        QVERIFY(plugin.commands.isEmpty());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // In the width the start page gives its boxes, both address fields keep their whole label, each on a line of
    // its own above or beside its field, so the user can tell the local from the last address.
    void canAddressLabelsStayWhole()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        const auto* sizes = rig.context()->contextProperty("sizes").value<QQmlPropertyMap*>();
        // The conversion gives null if the context property is missing or has another type, which
        // would crash the next line.
        QVERIFY(sizes);
        // The label test depends on this width of six clickable sizes; in a wider box a label that
        // is too long would go unnoticed.
        const qreal startPageWidth = sizes->value("clickableSize").toReal() * 6;
        QQuickItem* box
            = rig.load(controls + QStringLiteral("CanAddressesFoldingBox.qml"), { { "width", startPageWidth } });
        QVERIFY(box);
        QMetaObject::invokeMethod(box, "open");
        QTest::qWait(400);
        for (const char* name : { "localAddressSpinBox", "lastAddressSpinBox" }) {
            QQuickItem* spin = rig.find(name, box);
            QVERIFY(spin);
            QQuickItem* label = nullptr;
            // The label is recognised by its text among the direct children. A child without a
            // text property reads as empty and does not match a label that has one.
            for (QQuickItem* child : spin->childItems()) {
                if (child->property("text").toString() == spin->property("label").toString()) {
                    label = child;
                }
            }
            // Both address fields contain an item of this name, so the search has to start at the
            // current one.
            QQuickItem* field = rig.find("spinBox", spin);
            QVERIFY(label && field);
            QVERIFY2(!label->property("truncated").toBool(), name);
            // Text that is not elided can run out of its item without counting as truncated, so
            // the drawn width is compared as well. Half a pixel is allowed for rounding.
            QVERIFY2(label->property("contentWidth").toReal() <= label->width() + 0.5, name);
            // Label, field and box have different parents; only in scene coordinates can their
            // rectangles be compared.
            const QRectF labelPlace = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
            const QRectF fieldPlace = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
            QVERIFY2(!labelPlace.intersects(fieldPlace), name);
            const QRectF boxPlace = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
            QVERIFY2(fieldPlace.right() <= boxPlace.right(), name);
        }
        rig.screenshotIfAsked("settings-can-addresses-start-page-width");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A time the unit reports is shown; one that makes no date is replaced by the PC's, which goes to the units.
    void systemTime_data()
    {
        // Day, month, two-digit year, hour, minute and second come first: 14, 3, 26, 15, 9, 26 is
        // shown as 14.03.2026 15:09:26. The last entry is the summer time flag.
        QTest::addColumn<QVariantList>("timeList");
        QTest::addColumn<QString>("shown");
        // Expected even when the date is refused: the row with month 0 still has to report summer
        // time.
        QTest::addColumn<bool>("summerTime");
        QTest::newRow("unit's time") << QVariantList { 14, 3, 26, 15, 9, 26, 6, true } << "14.03.2026   15:09:26"
                                     << true;
        // Single digits are padded to two, and the year 27 becomes 2027.
        QTest::newRow("one digit fields")
            << QVariantList { 1, 2, 27, 7, 5, 3, 1, false } << "01.02.2027   07:05:03" << false;
        // An empty text in this column means that the PC's time is expected instead.
        QTest::newRow("day 0") << QVariantList { 0, 3, 26, 15, 9, 26, 6, false } << QString() << false;
        QTest::newRow("month 0") << QVariantList { 14, 0, 26, 15, 9, 26, 6, true } << QString() << true;
        // Each number is within its own range; only the combination is no date, so checking the
        // fields one by one would not be enough.
        QTest::newRow("31 February") << QVariantList { 31, 2, 26, 15, 9, 26, 6, false } << QString() << false;
    }

    void systemTime()
    {
        QFETCH(QVariantList, timeList);
        QFETCH(QString, shown);
        QFETCH(bool, summerTime);
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* box = rig.load(controls + QStringLiteral("SystemTimeFoldingBox.qml"), { { "canCount", 2 } });
        QVERIFY(box);
        QVERIFY(QMetaObject::invokeMethod(box, "updateSystemTime", Q_ARG(QVariant, QVariant(timeList))));
        QVariant text;
        QMetaObject::invokeMethod(box, "getSystemDateTime", Q_RETURN_ARG(QVariant, text));
        QVariant summer;
        QMetaObject::invokeMethod(box, "isSummerTimeUsed", Q_RETURN_ARG(QVariant, summer));
        QCOMPARE(summer.toBool(), summerTime);
        if (!shown.isEmpty()) {
            QCOMPARE(text.toString(), shown);
            // A usable time is only displayed; nothing may be sent back.
            QVERIFY(plugin.commands.isEmpty());
        } else {
            // The PC's time, to the second or the one after.
            const QDateTime label = QDateTime::fromString(text.toString(), QStringLiteral("dd.MM.yyyy   HH:mm:ss"));
            // secsTo gives 0 for an invalid date, so without this check a text in the wrong format
            // would pass the comparison below.
            QVERIFY2(label.isValid(), qPrintable(text.toString()));
            // The seconds may move on between the label being written and the clock being read
            // here; two seconds leave room for that.
            QVERIFY(qAbs(label.secsTo(QDateTime::currentDateTime())) <= 2);
            QCOMPARE(plugin.commands.size(), 1);
            QCOMPARE(plugin.commands.at(0).event, int(TvEvents::USER_PRESSED_SYNCH_SYSTEM_TIME));
            // The unit count and the summer time flag of the refused time are sent, but not the
            // time itself.
            QCOMPARE(plugin.commands.at(0).value.toList(), (QVariantList { 2, summerTime }));
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The log box takes only its own unit's log and sends its unit's id.
    void logBox()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* box = rig.load(controls + QStringLiteral("LogFoldingBox.qml"), { { "affiliatedCanId", 2 } });
        QVERIFY(box);
        // The text looks like markup on purpose: it has to be stored character for character. The
        // log of unit 1 that follows must not replace it.
        emit plugin.sendLog(QStringLiteral("<b>not markup</b>"), 2);
        emit plugin.sendLog(QStringLiteral("another unit"), 1);
        QCOMPARE(box->property("logText").toString(), QStringLiteral("<b>not markup</b>"));
        QMetaObject::invokeMethod(box, "open");
        QTest::qWait(400);
        QSignalSpy requested(box, SIGNAL(logRequested()));
        QSignalSpy dialog(box, SIGNAL(openDialog()));
        QVERIFY(rig.click(QStringLiteral("readLogButton")));
        QVERIFY(rig.click(QStringLiteral("exportLogButton")));
        QVERIFY(rig.click(QStringLiteral("deleteLogButton")));
        QCOMPARE(requested.size(), 2);
        QCOMPARE(dialog.size(), 1);
        // Reading and deleting take places 0 and 1, so the export, clicked between them, has sent
        // no command of its own.
        QCOMPARE(plugin.commands.size(), 2);
        QCOMPARE(plugin.commands.at(0).event, int(TvEvents::USER_PRESSED_READ_LOG));
        QCOMPARE(plugin.commands.at(0).value.toInt(), 2);
        QCOMPARE(plugin.commands.at(1).event, int(TvEvents::USER_PRESSED_DELETE_LOG));
        QCOMPARE(plugin.commands.at(1).value.toInt(), 2);
        QCOMPARE(box->property("logText").toString(), QString());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The wheel is all the log box's wheel area takes: a click on the log reaches the text, so a word of it can be
    // selected (and copied) with the mouse.
    void clickOnTheLogReachesTheText()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* box = rig.load(controls + QStringLiteral("LogFoldingBox.qml"), { { "affiliatedCanId", 2 } });
        QVERIFY(box);
        QVERIFY(QMetaObject::invokeMethod(box, "open"));
        QTest::qWait(400);
        emit plugin.sendLog(QStringLiteral("alpha beta gamma"), 2);
        QQuickItem* text = rig.find(QStringLiteral("logArea"), box);
        QVERIFY(text);
        // Four pixels inside the padding lies on the first word. Mapping to the scene gives the
        // window coordinates that the mouse event needs.
        const QPointF word = text->mapToScene(
            QPointF(text->property("leftPadding").toReal() + 4, text->property("topPadding").toReal() + 4));
        // A double click selects the word under the pointer. If an item above the text took the
        // button press, the selection would stay empty.
        QTest::mouseDClick(rig.window(), Qt::LeftButton, Qt::NoModifier, word.toPoint());
        QCOMPARE(text->property("selectedText").toString(), QStringLiteral("alpha"));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The log box in a scrolling sidebar: the wheel over its log scrolls the log while the log has more to show in
    // that direction, and otherwise the sidebar, as it does everywhere else in the sidebar.
    void logWheelScrollsWhatHasMoreToShow()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        // This view comes from the test data on disk, not from the resources, since the sidebar
        // around the box exists only for this test.
        QQuickItem* sidebar
            = rig.load(QUrl::fromLocalFile(QStringLiteral(PELTO_TEST_DATA_DIR "/app/LogBoxInSidebar.qml")).toString());
        QVERIFY2(sidebar, qPrintable(rig.warnings().join('\n')));
        QQuickItem* box = sidebar->property("box").value<QQuickItem*>();
        QVERIFY(box);
        QVERIFY(QMetaObject::invokeMethod(box, "open"));
        QTest::qWait(400);
        QQuickItem* log = rig.find("logView", box);
        QVERIFY(log);
        // The checks below read contentY, originY and contentHeight as properties. On another type
        // they would read as 0 and some comparisons could pass by accident.
        QVERIFY(log->inherits("QQuickFlickable"));
        QQuickWindow* window = rig.window();
        // The sidebar scrolled so that the log stands near its top, with room to scroll either way.
        const auto placeTheLog = [&] {
            // The position is relative to the visible part of the sidebar. With contentY at 0 and
            // the log at 300, contentY becomes 280 and the log stands 20 pixels below the top
            // edge.
            const QRectF logInSidebar = log->mapRectToItem(sidebar, QRectF(0, 0, log->width(), log->height()));
            sidebar->setProperty("contentY", sidebar->property("contentY").toDouble() + logInSidebar.top() - 20);
            QCoreApplication::processEvents();
        };
        // Read anew on each call, so the values before and after a turn can be compared.
        const auto sidebarY = [&] { return sidebar->property("contentY").toDouble(); };
        const auto logY = [&] { return log->property("contentY").toDouble(); };
        QElapsedTimer clock;
        clock.start();
        // One step is 120, a single notch of a common mouse wheel. Negative steps turn towards the
        // user and scroll down.
        const auto turnWheel = [&](int steps) {
            // Worked out for every turn, because the log moves in the window whenever the sidebar
            // scrolls.
            const QPointF at = log->mapToScene(QPointF(log->width() / 2, log->height() / 2));
            QWheelEvent event(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            // Lists tell a new turn of the wheel from the same one by its time.
            event.setTimestamp(ulong(clock.elapsed()) + 1000);
            QCoreApplication::sendEvent(window, &event);
            // The sidebar glides on after a turn; wait until it rests.
            QTest::qWait(100);
            // The fixed wait above comes first because right after the event the movement may not
            // have begun, and this check would pass too early.
            QTRY_VERIFY(!sidebar->property("moving").toBool());
        };

        // An empty log has nothing to show: both ways the wheel scrolls the sidebar.
        QVERIFY(QMetaObject::invokeMethod(box, "setLogText", Q_ARG(QVariant, QString())));
        placeTheLog();
        // A sidebar already at its top could not scroll up, and the second turn below would prove
        // nothing.
        QVERIFY(sidebarY() > 0);
        double before = sidebarY();
        turnWheel(-1);
        QVERIFY2(sidebarY() > before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(sidebarY())));
        before = sidebarY();
        turnWheel(1);
        QVERIFY2(sidebarY() < before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(sidebarY())));

        // A long log at its start: down scrolls the log, up the sidebar.
        QStringList lines;
        for (int i = 1; i <= 120; ++i) {
            lines << QStringLiteral("16.12.2026 08:%1 Alarm smoke detector %2")
                         .arg(i % 60, 2, 10, QLatin1Char('0'))
                         .arg(i);
        }
        QVERIFY(QMetaObject::invokeMethod(box, "setLogText", Q_ARG(QVariant, lines.join('\n'))));
        // The height follows the new text only once it is laid out. Three times the visible height
        // leaves room for a turn without reaching the other end.
        QTRY_VERIFY(log->property("contentHeight").toDouble() > 3 * log->height());
        placeTheLog();
        // A Flickable's content need not begin at 0, so the start is taken from originY.
        log->setProperty("contentY", log->property("originY"));
        before = sidebarY();
        turnWheel(-1);
        QVERIFY(logY() > log->property("originY").toDouble());
        // The sidebar must not move at all; a wheel event that reached both would show up here.
        QCOMPARE(sidebarY(), before);
        // The turn before has moved the log, so it is put back to its start for the upward turn.
        log->setProperty("contentY", log->property("originY"));
        turnWheel(1);
        QVERIFY2(sidebarY() < before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(sidebarY())));
        QCOMPARE(logY(), log->property("originY").toDouble());

        // At its end: up scrolls the log, down the sidebar.
        placeTheLog();
        // The highest contentY at which the view is still filled: with origin 0, a content height
        // of 2400 and a visible height of 300 it is 2100.
        const double end
            = log->property("originY").toDouble() + log->property("contentHeight").toDouble() - log->height();
        log->setProperty("contentY", end);
        before = sidebarY();
        turnWheel(1);
        QVERIFY(logY() < end);
        QCOMPARE(sidebarY(), before);
        // Back to the end, since the upward turn has just left it.
        log->setProperty("contentY", end);
        turnWheel(-1);
        QVERIFY2(sidebarY() > before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(sidebarY())));
        QCOMPARE(logY(), end);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // Hints of more than one use, once each, with the elements concerned; "empty" clears them.
    void messageBox()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* box = rig.load(controls + QStringLiteral("MessageFoldingBox.qml"));
        QVERIFY(box);
        // Looked up as a plain QObject by name, and only its count property is used, so the test
        // does not depend on its type.
        QObject* hints = box->findChild<QObject*>(QStringLiteral("messageHints"));
        QVERIFY(hints);
        // Of these four messages only the first makes a hint. The second repeats it, the third
        // reports a single use, and the last reports three uses but names no elements.
        emit plugin.sendDataToUI("RelaisUsage", 1, 3, 22, 2, 2, { "SHEV north", "Vent office" });
        emit plugin.sendDataToUI("RelaisUsage", 1, 3, 22, 2, 2, { "SHEV north", "Vent office" });
        emit plugin.sendDataToUI("RelaisUsage", 1, 4, 22, 2, 1, { "SHEV hall" });
        emit plugin.sendDataToUI("DuplicatesKNXIn", 2, 7, 7, 12, 3, {});
        QCOMPARE(hints->property("count").toInt(), 1);
        // The box was not opened by the test; the arriving hint has to open it.
        QVERIFY(box->property("isBoxOpen").toBool());
        QTest::qWait(400);
        QCOMPARE(rig.find(QStringLiteral("hintDescription"))->property("text").toString(),
            QStringLiteral("<b>relay usage</b><br/> CanId 1 CM+ 3 output 2 is used 2 times"));
        QCOMPARE(rig.find(QStringLiteral("hintElements"))->property("text").toString(),
            QStringLiteral("- SHEV north\n- Vent office"));
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("settings_messages")));
        // A different finding is added beside the first and does not replace it.
        emit plugin.sendDataToUI("DuplicatesHSE", 2, 9, 2, 31, 2, { "Bus detector 1" });
        QCOMPARE(hints->property("count").toInt(), 2);
        emit plugin.sendDataToUI("empty", 0, 0, 0, 0, 0, {});
        QCOMPARE(hints->property("count").toInt(), 0);
        // A unit that needs too many timer numbers: shown whatever the counts, the finding as its text, once.
        const QString finding = QStringLiteral("Control unit 2 needs 129 timer numbers for automation rules and 0 for "
                                               "delays; its program can take at most 128 of each.");
        // The count is 0, which would not make a hint for a relay. The text comes from the list,
        // so it must not appear a second time among the elements, which stay blank.
        emit plugin.sendDataToUI("TimerNumbers", 2, 0, 0, 129, 0, { finding });
        emit plugin.sendDataToUI("TimerNumbers", 2, 0, 0, 129, 0, { finding });
        QCOMPARE(hints->property("count").toInt(), 1);
        QCOMPARE(rig.find(QStringLiteral("hintDescription"))->property("text").toString(), finding);
        QCOMPARE(rig.find(QStringLiteral("hintElements"))->property("text").toString(), QString());
        emit plugin.sendDataToUI("empty", 0, 0, 0, 0, 0, {});
        emit plugin.sendDataToUI("DuplicatesKNXOut", 2, 7, 7, 12, 2, { "KNX 1/2/3" });
        // The second way to clear: the plug-in's own signal has to empty the list just as the
        // "empty" message does.
        emit plugin.clearMessageBox();
        QCOMPARE(hints->property("count").toInt(), 0);
        // An address outside what its field accepts is a finding of its own, naming the data point that holds it.
        emit plugin.sendDataToUI("RangeHSE", 2, 0, 0, 0, 30, { "Bus detector 1" });
        emit plugin.sendDataToUI("RangeKNXOut", 2, 7, 0, 25, 24, { "KNX 1/2/3" });
        QCOMPARE(hints->property("count").toInt(), 2);
        QTest::qWait(400);
        QStringList shown;
        // Two hints are shown now, so all their texts are collected; searching the list leaves
        // their order open.
        for (QQuickItem* text : rig.findAll(QStringLiteral("hintDescription"))) {
            shown << text->property("text").toString();
        }
        QVERIFY2(
            shown.contains(QStringLiteral(
                "<b>Bus detector address the unit does not accept (1 to 30)</b><br/> CanId 2 ModuleId 0 address 0")),
            qPrintable(shown.join('|')));
        QStringList elements;
        for (QQuickItem* text : rig.findAll(QStringLiteral("hintElements"))) {
            elements << text->property("text").toString();
        }
        QVERIFY2(elements.contains(QStringLiteral("- KNX 1/2/3")), qPrintable(elements.join('|')));
        emit plugin.clearMessageBox();
        // Vent groups whose rules run on no unit: shown for one group as for several, each named on a line.
        emit plugin.sendDataToUI("RulesWithoutInputs", 0, 0, 0, 0, 1, { "Atrium" });
        QCOMPARE(hints->property("count").toInt(), 1);
        QCOMPARE(rig.find(QStringLiteral("hintDescription"))->property("text").toString(),
            QStringLiteral("<b>Vent groups whose automation rules run on no control unit (give each an input)</b>"));
        QCOMPARE(rig.find(QStringLiteral("hintElements"))->property("text").toString(), QStringLiteral("- Atrium"));
        emit plugin.clearMessageBox();
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The small buttons: the factory reset asks first, with a sharper warning on old firmware; the instructions go
    // with the button's event.
    void buttons()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* factory = rig.load(controls + QStringLiteral("FactorySettingsButton.qml"));
        QVERIFY(factory);
        // On its own the button is usable: its part of the start page disables it while no unit is there.
        QVERIFY(factory->isEnabled());
        // The signal carries the text of the warning, so the spy records which of the two was
        // asked for.
        QSignalSpy warning(factory, SIGNAL(openWarningDialog(QString)));
        QVERIFY(rig.click(factory));
        // The property is constant and announces no change, so the button has to read it at the
        // moment of the click to show the other text.
        plugin.isFirmwareUpToDate = false;
        QVERIFY(rig.click(factory));
        QCOMPARE(warning.size(), 2);
        QCOMPARE(warning.at(0).at(0).toString(), translated("FactorySettingsButton", "#SureToMakeFactoryReset?"));
        // Only the beginning is compared, which leaves the rest of the warning free to change.
        QVERIFY(warning.at(1).at(0).toString().startsWith(QStringLiteral("The firmware is not up to date.")));
        // The button only asks; no reset may be sent before the question has been answered.
        QVERIFY(plugin.commands.isEmpty());

        QQuickItem* assembly = rig.load(controls + QStringLiteral("AssemblyButton.qml"));
        QVERIFY(assembly);
        QCOMPARE(assembly->property("event").toInt(), int(TvEvents::USER_PRESSED_OPEN_ASSEMBLY_INSTRUCTIONS));
        // The default event is replaced, so the command below shows that the button sends its
        // current property and not a fixed event.
        assembly->setProperty("event", int(TvEvents::USER_PRESSED_OPEN_KNX_ASSEMBLY_INSTRUCTIONS));
        QVERIFY(rig.click(assembly));
        QCOMPARE(plugin.commands.size(), 1);
        QCOMPARE(plugin.commands.at(0).event, int(TvEvents::USER_PRESSED_OPEN_KNX_ASSEMBLY_INSTRUCTIONS));
        // The button passes itself as the value, so the pointers are compared.
        QCOMPARE(plugin.commands.at(0).value.value<QObject*>(), assembly);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // Last: every command the boxes sent to the stand-in above, played into the real plug-in without a unit, is
    // taken in the form the box gave its value.
    void viewCommandsAreTakenByThePlugin()
    {
        // Qt Test runs the slots in the order of their declaration, so this one has to stay below
        // those that fill the record. An empty record would replay nothing and pass without
        // testing anything.
        QVERIFY(!RecordedViewCommands::all().isEmpty());
        // The result lists the commands that were not taken, and the failure message prints them
        // one per line.
        const QStringList refused = RecordedViewCommands::replayIntoThePlugin(ProductRegistry::KLV5200_PLUS);
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    }
};

QTEST_MAIN(TestSettingsControls)
#include "tst_SettingsControls.moc"
