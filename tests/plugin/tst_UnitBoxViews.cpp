// The unit boxes of the KLV5200 frame views against the real plug-in controller: the start page with a unit found on
// the simulated installation, and without one; the sidebar with the installation that pelto-sim serves, where each
// part of a unit box keeps its own room.
#include "FrameLine.h"
#include "FrameViewRig.h"
#include "RecordingPlugin.h"
#include "ShownToolTips.h"

#include "app/Translator.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVersionNumber>
#include <cmath>

using namespace ConfiguratorTestRig;

namespace {

// The item's rectangle in the coordinates of outer.
QRectF rectIn(QQuickItem* item, QQuickItem* outer)
{
    return item->mapRectToItem(outer, QRectF(0, 0, item->width(), item->height()));
}

// Waits until the box and everything below it stand still (a box that folds open grows for a while, longer on a
// busy machine): the same places for a third of a second. False when they still move after ten seconds.
bool standsStill(QQuickItem* box)
{
    const auto places = [box]() {
        QList<QRectF> rects { QRectF(0, 0, box->width(), box->height()) };
        QList<QQuickItem*> pending = box->childItems();
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            pending.append(item->childItems());
            rects.append(item->isVisible() ? rectIn(item, box) : QRectF());
        }
        return rects;
    };
    QElapsedTimer waited;
    waited.start();
    QList<QRectF> before = places();
    int stillTurns = 0;
    while (stillTurns < 7 && waited.elapsed() < 10000) {
        QTest::qWait(50);
        const QList<QRectF> now = places();
        stillTurns = now == before ? stillTurns + 1 : 0;
        before = now;
    }
    return stillTurns >= 7;
}

// The texts below root that are shown: visible, with a text, and able to say whether they are cut.
QList<QQuickItem*> shownTexts(QQuickItem* root)
{
    QList<QQuickItem*> result;
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible()) {
            continue;
        }
        if (child->metaObject()->indexOfProperty("truncated") >= 0 && !child->property("text").toString().isEmpty()) {
            result << child;
        }
        result << shownTexts(child);
    }
    return result;
}

// A folding box's icon as it is shown: the header's image of the box's icon file, loaded and laid out, and the
// number of its pixels that show on the white box (opaque and coloured); -1 when no such image is shown.
int iconPixels(QQuickItem* box)
{
    const QUrl source = box ? box->property("boxImage").toUrl() : QUrl();
    QQuickItem* icon = nullptr;
    QList<QQuickItem*> items { box };
    while (!items.isEmpty() && !icon && !source.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        if (item != box && item->property("source").toUrl() == source) {
            icon = item;
        }
        items << item->childItems();
    }
    // Image.Ready is 1.
    if (!icon || !icon->isVisible() || icon->width() <= 0 || icon->property("status").toInt() != 1) {
        return -1;
    }
    const QImage image = QImage(QLatin1Char(':') + source.path()).convertToFormat(QImage::Format_ARGB32);
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            coloured += c.alpha() > 128
                && qMax(c.red(), qMax(c.green(), c.blue())) - qMin(c.red(), qMin(c.green(), c.blue())) > 60;
        }
    }
    return coloured;
}

} // namespace

class tst_UnitBoxViews : public QObject
{
    Q_OBJECT

private:
    FrameViewRig frameRig;

    // The first unit box of the simulated installation in the sidebar, at the program's default window size, once
    // the unit's own name has arrived; nullptr if it did not.
    QQuickItem* namedUnitBoxAtTheDefaultSize()
    {
        QObject* model = frameRig.frameInstallationInTheSidebar(QSize(1366, 800));
        auto* box = model ? qobject_cast<QQuickItem*>(frameRig.entryAt(model, 1)) : nullptr;
        const bool named = box
            && QTest::qWaitFor([box]() { return box->property("name").toString() == QLatin1String("Stairwell North"); },
                chainTimeoutMs);
        return named ? box : nullptr;
    }

private slots:
    void cleanup() { frameRig.reset(); }

    // The start page with the simulated unit: found, opened, the start buttons enabled and the cancel allowed.
    void startPageWithAFoundUnit()
    {
        frameRig.simulatedInstallation();
        QQuickItem* page = frameRig.startPage();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        QSignalSpy cancel(page, SIGNAL(enableCancel(bool)));
        QMetaObject::invokeMethod(page, "setLoadingState");
        QVERIFY(!page->property("isEnabled").toBool());
        QVERIFY(!rig.find("startControlUnitBox")->property("isBoxOpen").toBool());
        // The clock box sets a clock it cannot show while the unit is still being identified; that request is refused
        // and ends at once, which may show the page's buttons before the unit is announced.
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isConnectionTCP").toBool(), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
        QVERIFY(rig.find("startControlUnitBox")->property("isBoxOpen").toBool());
        QVERIFY(!cancel.isEmpty() && cancel.last().at(0).toBool());
        QQuickItem* start = rig.find("loadConfigurationButton");
        if (!start) {
            start = rig.find("loadConfigurationPart");
        }
        QVERIFY(start && start->isEnabled());
        QTest::qWait(600);
        rig.screenshotIfAsked("frame-start-page-found");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The control module's firmware row of the start page: a unit with an older firmware than the program carries
    // shows both versions, installed ---> available, as soon as the firmware check has compared them.
    void startPageShowsTheFirmwareToUpdate()
    {
        SimControlUnit& units = frameRig.simulatedInstallation().unit;
        // Version 1.2.3 of 2 June 2022 (the date word: year - 2000, month, day in bits 9, 5 and 0).
        units.setFirmware(0x12, 3, static_cast<quint16>((22 << 9) | (6 << 5) | 2));
        QQuickItem* page = frameRig.startPage();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
        FirmwareManager* firmware = FirmwareManager::instance();
        QVERIFY(firmware);
        const QString available
            = QVersionNumber::fromString(firmware->getFirmwareVersion(StandardModuleModel::CM)).toString();
        QVERIFY(QVersionNumber::fromString(available) > QVersionNumber(1, 2, 3));
        QQuickItem* row = rig.find("cmFirmwareRowPart");
        QVERIFY(row);
        QQuickItem* label = rig.find("versionLabel", row);
        QVERIFY(label);
        QTRY_COMPARE_WITH_TIMEOUT(label->property("text").toString(), "1.2.3 ---> " + available, chainTimeoutMs);
        QCOMPARE(label->property("color").value<QColor>(), QColor("green"));
        rig.find("startFirmwareBox")->setProperty("isBoxOpen", true);
        QTest::qWait(300);
        rig.screenshotIfAsked("frame-start-page-firmware-row");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The date-and-time box of the start page shows the found unit's clock once the user opens it, as the unit
    // keeps it, not an empty line or the computer's time.
    void startPageShowsTheUnitsClock()
    {
        SimControlUnit& units = frameRig.simulatedInstallation().unit;
        SimUnit connected = units.unit(1);
        // second, minute, hour, day, month, year - 2000, weekday: 7 May 2024, 13:05:09
        connected.clock = QByteArray("\x09\x05\x0d\x07\x05\x18\x02", 7);
        units.setUnit(connected);
        QQuickItem* page = frameRig.startPage();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
        QQuickItem* box = rig.find("systemTimeFoldingBox");
        QVERIFY(box);
        box->setProperty("isBoxOpen", true);
        QQuickItem* label = rig.find("systemTimeLabel", box);
        QTRY_VERIFY_WITH_TIMEOUT(label->property("text").toString().startsWith("07.05.2024   13:0"), chainTimeoutMs);
        QTest::qWait(300);
        rig.screenshotIfAsked("frame-start-page-unit-clock");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The password box of the start page reports what the write of a password came to: a failed write is shown as
    // a failure, never as a secured unit.
    void startPageReportsThePasswordWrite_data()
    {
        QTest::addColumn<bool>("successful");
        QTest::addColumn<QString>("message");
        // The view tests run in English.
        QTest::newRow("written") << true << "Password saved. Control unit secured.";
        QTest::newRow("failed") << false << "Password not saved.";
    }

    void startPageReportsThePasswordWrite()
    {
        QFETCH(bool, successful);
        QFETCH(QString, message);
        frameRig.simulatedInstallation();
        QQuickItem* page = frameRig.startPage();
        QVERIFY(page);
        QmlViewRig& rig = frameRig.qml();
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
        QQuickItem* box = rig.find("passwordFoldingBox");
        QVERIFY(box);
        emit frameRig.sim->configurator->passwordWritten(successful);
        QTRY_COMPARE(box->property("message").toString(), message);
        QCOMPARE(box->property("isPasswordSecured").toBool(), successful);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The installation that pelto-sim serves for trying the program by hand: both units reach the sidebar with their
    // names, and an opened unit lists its modules.
    void simulatedInstallationInTheSidebar()
    {
        QObject* model = frameRig.frameInstallationInTheSidebar(QSize(1400, 900), 100);
        QVERIFY(model);
        QmlViewRig& rig = frameRig.qml();
        QTRY_COMPARE_WITH_TIMEOUT(
            frameRig.entryAt(model, 1)->property("name").toString(), QStringLiteral("Stairwell North"), chainTimeoutMs);
        QCOMPARE(frameRig.entryAt(model, 2)->property("name").toString(), QStringLiteral("Office Wing"));
        QVERIFY(frameRig.entryAt(model, 1)->property("containsIMK").toBool());

        frameRig.entryAt(model, 1)->setProperty("isBoxOpen", true);
        QObject* modules = frameRig.entryAt(model, 1)->property("moduleModel").value<QObject*>();
        QTRY_VERIFY_WITH_TIMEOUT(modules->property("count").toInt() >= 9, chainTimeoutMs);
        QSet<int> types;
        for (int i = 0; i < modules->property("count").toInt(); ++i) {
            types << frameRig.rowAt(modules, i).property("moduleType").toInt();
        }
        for (int type : { Type::CM, Type::IDM, Type::IMK, Type::KXM, Type::WM }) {
            QVERIFY2(types.contains(type), qPrintable(QString::number(type)));
        }
        QTest::qWait(300);
        rig.screenshotIfAsked("frame-found-installation");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    void unitBuiltFromItsParametersShowsTheCatalogueName_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("withDocument");
        for (Translator::Type language : { Translator::GERMAN, Translator::RUSSIAN, Translator::CHINESE }) {
            const QByteArray code = Translator::settingsCode(language).toLatin1();
            QTest::addRow("%s, no document", code.constData()) << int(language) << false;
            QTest::addRow("%s, document of such a unit", code.constData()) << int(language) << true;
        }
    }

    // A unit without a stored document gets its modules from its parameters, its control unit named "ControlUnit";
    // a document saved from such a unit keeps that name. The sidebar shows the unit under the default name of the
    // language, as it shows an unnamed unit, not in English.
    void unitBuiltFromItsParametersShowsTheCatalogueName()
    {
        QFETCH(int, language);
        QFETCH(bool, withDocument);
        frameRig.language = Translator::Type(language);
        frameRig.changeUnits = [withDocument](SimControlUnit& units) {
            SimUnit second = units.unit(2);
            if (withDocument) {
                QJsonObject document = QJsonDocument::fromJson(second.files.value("meta.txt")).object();
                QJsonArray modules = document.value("moduleModels").toArray();
                QJsonObject controlUnit = modules.at(0).toObject();
                QJsonObject common = controlUnit.value("comVal").toObject();
                common.insert("0", "ControlUnit");
                controlUnit.insert("comVal", common);
                modules.replace(0, controlUnit);
                document.insert("moduleModels", modules);
                second.files.insert("meta.txt", QJsonDocument(document).toJson(QJsonDocument::Compact));
            } else {
                second.files.remove("meta.txt");
            }
            units.setUnit(second);
        };
        QObject* model = frameRig.frameInstallationInTheSidebar(QSize(1366, 768));
        frameRig.changeUnits = nullptr;
        frameRig.language.reset();
        QVERIFY(model);
        QmlViewRig& rig = frameRig.qml();
        QObject* box = frameRig.entryAt(model, 2);
        QVERIFY(box);
        QCOMPARE(box->property("controlUnitCanId").toInt(), 2);
        const QString shown = QCoreApplication::translate("ControlUnit", "#ControlUnit");
        QVERIFY(shown != QLatin1String("#ControlUnit") && shown != QLatin1String("Controlunit"));
        QTRY_COMPARE_WITH_TIMEOUT(box->property("name").toString(), shown, chainTimeoutMs);
        QTest::qWait(300);
        rig.screenshotIfAsked(QStringLiteral("frame-sidebar-parameter-unit-") + QTest::currentDataTag());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The log box of an opened unit in the sidebar: its three filter choices lie side by side inside the box, each
    // text whole inside its choice, so the user can read and click every one of them.
    void logFilterFitsTheUnitBox()
    {
        QObject* model = frameRig.frameInstallationInTheSidebar(QSize(1366, 768), 100);
        QVERIFY(model);
        QmlViewRig& rig = frameRig.qml();
        frameRig.entryAt(model, 1)->setProperty("isBoxOpen", true);
        QTRY_VERIFY_WITH_TIMEOUT(rig.find("logFoldingBox"), chainTimeoutMs);
        QQuickItem* box = rig.find("logFoldingBox");
        QVERIFY(QMetaObject::invokeMethod(box, "open"));
        QTest::qWait(400);
        const QRectF inside = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        QQuickItem* filter = rig.find("logFilter", box);
        QVERIFY(filter);
        for (int i = 0; i < 3; ++i) {
            QQuickItem* option = rig.find(QStringLiteral("option%1").arg(i), filter);
            QVERIFY(option);
            const QRectF place = option->mapRectToScene(QRectF(0, 0, option->width(), option->height()));
            QVERIFY2(place.left() >= inside.left() && place.right() <= inside.right(),
                qPrintable(QStringLiteral("choice %1 at %2..%3, box %4..%5")
                               .arg(i)
                               .arg(place.left())
                               .arg(place.right())
                               .arg(inside.left())
                               .arg(inside.right())));
        }
        for (int i = 0; i < 3; ++i) {
            QQuickItem* text = rig.find("optionText", rig.find(QStringLiteral("option%1").arg(i), filter));
            QVERIFY(text);
            QVERIFY(text->property("contentWidth").toReal() <= text->width());
            QVERIFY(!text->property("truncated").toBool());
        }
        rig.screenshotIfAsked("frame-sidebar-log-box");
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // In the main window's size the header of a unit box gives each of its parts a place of its own: the name field,
    // the CAN ids and the feature icons lie inside the header and none covers another.
    void unitBoxHeaderGivesEachPartItsRoom()
    {
        QObject* model = frameRig.frameInstallationInTheSidebar(QSize(1366, 800));
        QVERIFY(model);
        QmlViewRig& rig = frameRig.qml();
        QTRY_COMPARE_WITH_TIMEOUT(
            frameRig.entryAt(model, 1)->property("name").toString(), QStringLiteral("Stairwell North"), chainTimeoutMs);
        QTest::qWait(300);
        QVERIFY(rig.screenshotIfAsked("frame-unit-box-headers"));

        const auto sceneRect
            = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        // A text may run past its own item: what counts is where its letters are.
        const auto paintedRect = [](QQuickItem* text) {
            return text->mapRectToScene(
                QRectF(0, 0, text->property("contentWidth").toReal(), text->property("contentHeight").toReal()));
        };
        for (int index : { 1, 2 }) {
            auto* box = qobject_cast<QQuickItem*>(frameRig.entryAt(model, index));
            QVERIFY(box);
            const QRectF header
                = sceneRect(box).adjusted(0, 0, 0, -(box->height() - box->property("shownHeaderHeight").toReal()));
            QQuickItem* field = rig.find("foldingBoxNameField", box);
            QQuickItem* description = rig.find("foldingBoxDescription", box);
            QVERIFY(field && field->isVisible());
            QVERIFY(description && description->isVisible());
            QList<QPair<QString, QRectF>> parts { { "name", sceneRect(field) },
                { "CAN ids", paintedRect(description) } };
            const QList<QQuickItem*> icons = rig.find("foldingBoxDescriptionImages", box)->childItems();
            for (QQuickItem* icon : icons) {
                if (icon->isVisible() && icon->width() > 0) {
                    parts.append({ QStringLiteral("icon %1").arg(parts.size() - 1), sceneRect(icon) });
                }
            }
            // Both units have the SHEV, vent and notification icons at least.
            QVERIFY(parts.size() >= 5);
            for (int i = 0; i < parts.size(); ++i) {
                QVERIFY2(header.contains(parts[i].second), qPrintable(parts[i].first));
                for (int j = i + 1; j < parts.size(); ++j) {
                    QVERIFY2(!parts[i].second.intersects(parts[j].second),
                        qPrintable(parts[i].first + " covers " + parts[j].first));
                }
            }
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // A unit's name field takes the header's width from the box icon to the fold arrow, and a long name wraps inside
    // it: every letter stays in the field and the header grows to hold it.
    void unitNameFieldHoldsLongNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "Hall";
        QTest::newRow("words of the longest name") << "Stairwell North Extension";
        QTest::newRow("widest letters") << QString(25, QLatin1Char('W'));
        QTest::newRow("one long word") << "Treppenhausnordflügel2OG3";
    }

    void unitNameFieldHoldsLongNames()
    {
        QFETCH(QString, name);
        QQuickItem* box = namedUnitBoxAtTheDefaultSize();
        QVERIFY(box);
        QmlViewRig& rig = frameRig.qml();
        box->setProperty("name", name);
        QQuickItem* field = rig.find("foldingBoxNameField", box);
        QVERIFY(field && field->isVisible());
        QCOMPARE(field->property("text").toString(), name);
        QTest::qWait(400);
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("frame-unit-name-%1").arg(name.size())));

        const auto sceneRect
            = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        const QRectF fieldRect = sceneRect(field);
        auto* foldArrow = box->property("headerImage").value<QQuickItem*>();
        QVERIFY(foldArrow);
        // Up to the fold arrow, less the gap the header keeps before it.
        const qreal gap = rig.context()->contextProperty("margin").value<QObject*>()->property("four").toReal();
        QVERIFY2(fieldRect.right() >= sceneRect(foldArrow).left() - gap,
            qPrintable(QStringLiteral("field ends at %1, the arrow starts at %2")
                           .arg(fieldRect.right())
                           .arg(sceneRect(foldArrow).left())));
        const qreal innerWidth
            = field->width() - field->property("leftPadding").toReal() - field->property("rightPadding").toReal();
        const qreal innerHeight
            = field->height() - field->property("topPadding").toReal() - field->property("bottomPadding").toReal();
        QVERIFY2(field->property("contentWidth").toReal() <= innerWidth + 0.5,
            qPrintable(QStringLiteral("%1 wide in %2").arg(field->property("contentWidth").toReal()).arg(innerWidth)));
        QVERIFY2(field->property("contentHeight").toReal() <= innerHeight + 0.5,
            qPrintable(
                QStringLiteral("%1 high in %2").arg(field->property("contentHeight").toReal()).arg(innerHeight)));
        const QRectF header
            = sceneRect(box).adjusted(0, 0, 0, -(box->height() - box->property("shownHeaderHeight").toReal()));
        QVERIFY(header.contains(fieldRect));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The boxes inside an opened unit box show their whole frame: the right-hand line of each lies inside the unit
    // box and is drawn, at the height of the nested box's header, on the last pixel column of the nested box.
    void nestedBoxesShowTheirRightFrameLine_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("laptop") << QSize(1366, 800);
        QTest::newRow("desktop") << QSize(1920, 1080);
    }

    void nestedBoxesShowTheirRightFrameLine()
    {
        QFETCH(QSize, windowSize);
        QObject* model = frameRig.frameInstallationInTheSidebar(windowSize);
        QVERIFY(model);
        QmlViewRig& rig = frameRig.qml();
        auto* unitBox = qobject_cast<QQuickItem*>(frameRig.entryAt(model, 1));
        QVERIFY(unitBox);
        unitBox->setProperty("isBoxOpen", true);
        QTRY_VERIFY_WITH_TIMEOUT(
            rig.find("firmwareUpdatesBox", unitBox) && rig.find("firmwareUpdatesBox", unitBox)->isVisible(),
            chainTimeoutMs);
        QTest::qWait(600);

        // Every folding box below the unit box: the message, firmware and log boxes.
        QList<QQuickItem*> nested;
        QList<QQuickItem*> pending = unitBox->childItems();
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            pending.append(item->childItems());
            if (item->isVisible() && item->width() > 0 && item->property("shownHeaderHeight").isValid()) {
                nested.append(item);
            }
        }
        QVERIFY2(nested.size() >= 3, qPrintable(QString::number(nested.size())));
        // The picture is taken once nothing moves any more: the unit box's opening, the firmware rows and the
        // configuration hints arrive at their own pace on a loaded machine and push the boxes below them down.
        const auto places = [&nested, unitBox]() {
            QList<QRectF> rects { unitBox->mapRectToScene(QRectF(0, 0, unitBox->width(), unitBox->height())) };
            for (QQuickItem* box : nested) {
                rects << box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
            }
            return rects;
        };
        QImage shot;
        QVERIFY(QTest::qWaitFor(
            [&]() {
                const QList<QRectF> before = places();
                shot = rig.grab();
                QTest::qWait(200);
                return !shot.isNull() && places() == before;
            },
            chainTimeoutMs));
        QVERIFY(rig.screenshotIfAsked(QStringLiteral("frame-unit-box-nested-%1").arg(windowSize.width())));
        const QRectF outer = unitBox->mapRectToScene(QRectF(0, 0, unitBox->width(), unitBox->height()));
        for (QQuickItem* box : nested) {
            const QRectF frame = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
            const QString where = QStringLiteral("%1 from %2 to %3 in a unit box to %4")
                                      .arg(box->objectName())
                                      .arg(frame.left())
                                      .arg(frame.right())
                                      .arg(outer.right());
            // Whole pixels, so the line has a pixel column of its own, and inside the unit box that clips it.
            QCOMPARE(box->width(), std::floor(box->width()));
            QCOMPARE(box->x(), std::floor(box->x()));
            QVERIFY2(frame.right() <= outer.right() - 1, qPrintable(where));
            const QString missing
                = missingRightFrameLine(shot, box, frame.top() + box->property("shownHeaderHeight").toReal() / 2);
            QVERIFY2(missing.isEmpty(), qPrintable(where + QStringLiteral(": ") + missing));
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The start page in the program's window at its default size, with the unit found: the buttons and the settings
    // boxes stand in two columns side by side, every box whole inside the unit's box, no text cut, in every
    // language; and the firmware box shows its icon like the boxes beside it.
    void startPageBoxesStandInTwoColumns()
    {
        frameRig.simulatedInstallation();
        frameRig.view = std::make_unique<QmlViewRig>(nullptr, QSize(1366, 800));
        QmlViewRig& rig = frameRig.qml();
        QQuickWindow* window = rig.loadWindow(QStringLiteral("qrc:/PresentationLayer/Main.qml"));
        QVERIFY(window);
        QVERIFY(rig.click(rig.find("popUpOkButton", rig.find("announcement"))));
        QVERIFY(rig.click(rig.find("foldingBoxHeader", rig.find("KLV5200_PLUS"))));
        QQuickItem* page = nullptr;
        QTRY_VERIFY((page = rig.find("klvStartOptions")));
        QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
        QQuickItem* unitBox = rig.find("startControlUnitBox", page);
        QVERIFY(unitBox);

        const QStringList left { "loadConfigurationPart", "factorySettingsPart", "formatButton", "backupButtonsPart" };
        const QStringList right { "canAddressesPart", "passwordPart", "startFirmwareBox", "wifiPart", "systemTimePart",
            "maintenancePart" };
        const QList<Translator::Type> languages { Translator::ENGLISH, Translator::GERMAN, Translator::FRENCH,
            Translator::POLISH, Translator::RUSSIAN, Translator::CHINESE };
        for (Translator::Type language : languages) {
            const QString code = Translator::settingsCode(language);
            if (language != Translator::ENGLISH) {
                rig.translator()->setCurrentLanguage(language);
            }
            QTRY_VERIFY_WITH_TIMEOUT(page->property("isEnabled").toBool(), chainTimeoutMs);
            // The box has opened and its columns stand still.
            QTRY_VERIFY(unitBox->property("isBoxOpen").toBool());
            QVERIFY2(standsStill(unitBox), qPrintable(code));
            rig.grab();
            rig.screenshotIfAsked(QStringLiteral("frame-start-page-columns-") + code);

            QQuickItem* firstLeft = rig.find(left.first(), page);
            QQuickItem* firstRight = rig.find(right.first(), page);
            QVERIFY(firstLeft && firstRight);
            const QRectF a = rectIn(firstLeft, unitBox);
            const QRectF b = rectIn(firstRight, unitBox);
            // Two boxes share a row: side by side, not one below the other.
            QVERIFY2(qAbs(a.top() - b.top()) < 1 && b.left() >= a.right(),
                qPrintable(
                    code + QStringLiteral(": %1,%2 and %3,%4").arg(a.left()).arg(a.top()).arg(b.left()).arg(b.top())));
            for (const QStringList& column : { left, right }) {
                double bottom = -1;
                for (const QString& name : column) {
                    QQuickItem* item = rig.find(name, page);
                    QVERIFY2(item, qPrintable(name));
                    const QRectF shown = rectIn(item, unitBox);
                    // Each column keeps to its side, one box below the other, and the unit's box holds them whole.
                    QVERIFY2(qAbs(shown.left() - (column == left ? a : b).left()) < 1, qPrintable(code + " " + name));
                    QVERIFY2(shown.top() >= bottom - 0.5, qPrintable(code + " " + name));
                    QVERIFY2(shown.left() >= 0 && shown.right() <= unitBox->width() + 0.5
                            && shown.bottom() <= unitBox->height() + 0.5,
                        qPrintable(code + " " + name));
                    bottom = item->isVisible() ? shown.bottom() : bottom;
                }
            }
            for (QQuickItem* text : shownTexts(unitBox)) {
                QVERIFY2(!text->property("truncated").toBool(),
                    qPrintable(code + QStringLiteral(": ") + text->property("text").toString()));
            }
            QVERIFY2(iconPixels(rig.find("startFirmwareBox", page)) > 0, qPrintable(code));
        }
        rig.translator()->setCurrentLanguage(Translator::ENGLISH);
    }

    // The hint of a unit box's name: it opens while the mouse is on the box's header, stays where it opened while
    // the box grows below it, and is gone as soon as the mouse has left the box.
    void unitNameHintFollowsTheMouse_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("on the name") << "foldingBoxNameField";
        QTest::newRow("on the CAN ids") << "foldingBoxDescription";
    }

    void unitNameHintFollowsTheMouse()
    {
        QFETCH(QString, where);
        QQuickItem* box = namedUnitBoxAtTheDefaultSize();
        QVERIFY(box);
        QmlViewRig& rig = frameRig.qml();
        QQuickWindow* window = rig.window();
        const QString hint
            = QStringLiteral("Click the name to give the control unit a name of your own (at most 25 characters).");
        const auto shownHint = [&]() -> QQuickItem* {
            for (QQuickItem* text : ShownToolTips::texts(window)) {
                if (text->property("text").toString() == hint) {
                    return text;
                }
            }
            return nullptr;
        };
        QVERIFY(ShownToolTips::texts(window).isEmpty());

        // From the empty content area onto the header, then left there.
        const QPoint away(window->width() - 100, window->height() / 2);
        QTest::mouseMove(window, away);
        QQuickItem* target = rig.find(where, box);
        QVERIFY(target && target->isVisible());
        const QPoint onHeader = ShownToolTips::sceneRect(target).center().toPoint();
        ShownToolTips::moveTo(window, onHeader, away);
        QTRY_VERIFY(shownHint());
        const QRectF opened = ShownToolTips::sceneRect(ShownToolTips::popupOf(shownHint()));
        QVERIFY(rig.screenshotIfAsked("frame-unit-name-hint"));

        // The box opens under the resting mouse and grows: the hint keeps its place by the header.
        box->setProperty("isBoxOpen", true);
        QTRY_VERIFY_WITH_TIMEOUT(
            rig.find("firmwareUpdatesBox", box) && rig.find("firmwareUpdatesBox", box)->isVisible(), chainTimeoutMs);
        QTest::qWait(600);
        if (QQuickItem* text = shownHint()) {
            QCOMPARE(ShownToolTips::sceneRect(ShownToolTips::popupOf(text)), opened);
        }

        ShownToolTips::moveTo(window, away, onHeader);
        QTRY_VERIFY(!shownHint());
        // And it does not come back by itself.
        QTest::qWait(1000);
        QVERIFY(!shownHint());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // Without a unit the page waits in its loading look, but the virtual control unit needs none and stays open;
    // while a unit is being saved or read it is closed like every other start.
    void startPageWithoutAUnitOffersTheVirtualUnit()
    {
        RecordingPlugin plugin;
        QmlViewRig rig(&plugin);
        QQuickItem* page = rig.load(FrameViewRig::folder + "StartOptions.qml", { { "pluginName", "KLV5200_PLUS" } });
        QVERIFY(page);
        QMetaObject::invokeMethod(page, "setLoadingState");
        QQuickItem* virtualDevice = rig.find("virtualDevicePart");
        QVERIFY(virtualDevice->isEnabled());
        QVERIFY(!page->property("isEnabled").toBool());
        emit plugin.updateControlUnitStatus(31, MetaModule::LOADING);
        QVERIFY(!virtualDevice->isEnabled());
        emit plugin.updateControlUnitStatus(31, MetaModule::SAVING_FAILED);
        QVERIFY(virtualDevice->isEnabled());
        QVERIFY(page->property("isEnabled").toBool());
        emit plugin.updateControlUnitStatus(31, MetaModule::SAVING);
        emit plugin.deviceRemoved();
        QVERIFY(virtualDevice->isEnabled());
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }
};

QTEST_MAIN(tst_UnitBoxViews)
#include "tst_UnitBoxViews.moc"
