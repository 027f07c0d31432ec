// A control unit's name wherever the views show it, against the real plug-in controller and the simulated
// installation, in German, Russian and Chinese at the program's default window size: one unit stored as
// "ControlUnit" (the name a unit built from its parameters gets), one whose name the user typed. The sidebar's box
// closed and opened, a group row after a tick in the matrix, the matrix tile and the view variant's unit tiles each
// show the name of the language's catalogue (or the user's), every word whole on its line and the CAN id in sight.
// What is checked is the laid-out text: its lines, its elision and where its characters stand.
#include "FrameViewRig.h"
#include "WholeTexts.h"

#include "app/Translator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

using namespace ConfiguratorTestRig;

namespace {

const QString viewVariantFolder = QStringLiteral("qrc:/Assets/Plugins/ViewLicence/");
// A name as a user types it, in two words.
const QString typedName = QStringLiteral("Treppe Nord");

// Stores the unit's own name in its document as given.
void storeUnitName(SimControlUnit& units, int canId, const QString& name)
{
    SimUnit unit = units.unit(canId);
    QJsonObject document = QJsonDocument::fromJson(unit.files.value("meta.txt")).object();
    QJsonArray modules = document.value("moduleModels").toArray();
    QJsonObject controlUnit = modules.at(0).toObject();
    QJsonObject common = controlUnit.value("comVal").toObject();
    common.insert("0", name);
    controlUnit.insert("comVal", common);
    modules.replace(0, controlUnit);
    document.insert("moduleModels", modules);
    unit.files.insert("meta.txt", QJsonDocument(document).toJson(QJsonDocument::Compact));
    units.setUnit(unit);
}

QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The rectangle the letters of a text take, in scene coordinates.
QRectF paintedRect(QQuickItem* text)
{
    return text->mapRectToScene(
        QRectF(0, 0, text->property("contentWidth").toReal(), text->property("contentHeight").toReal()));
}

bool isHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

// Where a field (a text edit) breaks a line inside a word, or "": the characters of each word stand on one line.
// Chinese breaks between any two characters, but a name as short as a word there (four characters at most) stays
// on one line.
QString lineBreakInsideAWord(QQuickItem* field)
{
    const QString text = field->property("text").toString();
    const bool shortChinese = !text.isEmpty() && isHan(text.at(0)) && text.size() < 5;
    const auto top = [field](int position) {
        QRectF rect;
        QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, position));
        return rect.top();
    };
    for (int i = 1; i < text.size(); ++i) {
        const QChar before = text.at(i - 1);
        const QChar at = text.at(i);
        const bool sameWord = !before.isSpace() && !at.isSpace() && before != QLatin1Char('-')
            && ((!isHan(before) && !isHan(at)) || shortChinese);
        if (sameWord && top(i) > top(i - 1) + 0.5) {
            return QStringLiteral("\"%1\" breaks its line before \"%2\"").arg(text, text.mid(i));
        }
    }
    return QString();
}

// Why the unit box's name field does not show name whole, or "".
QString fieldShowsWhole(QmlViewRig& rig, QQuickItem* box, const QString& name)
{
    // Laid out as the window draws it: the field lays its text out when the window is polished for drawing.
    rig.grab();
    QQuickItem* field = rig.find("foldingBoxNameField", box);
    if (!field || !field->isVisible()) {
        return QStringLiteral("no name field");
    }
    if (field->property("text").toString() != name) {
        return QStringLiteral("the field shows \"%1\", not \"%2\"").arg(field->property("text").toString(), name);
    }
    const QString broken = lineBreakInsideAWord(field);
    if (!broken.isEmpty()) {
        return broken;
    }
    const qreal innerWidth
        = field->width() - field->property("leftPadding").toReal() - field->property("rightPadding").toReal();
    const qreal innerHeight
        = field->height() - field->property("topPadding").toReal() - field->property("bottomPadding").toReal();
    if (field->property("contentWidth").toReal() > innerWidth + WholeTexts::slack
        || field->property("contentHeight").toReal() > innerHeight + WholeTexts::slack) {
        return QStringLiteral("\"%1\" takes %2 x %3 in a field of %4 x %5")
            .arg(name)
            .arg(field->property("contentWidth").toReal())
            .arg(field->property("contentHeight").toReal())
            .arg(innerWidth)
            .arg(innerHeight);
    }
    const QStringList cut = WholeTexts::cutTexts(field) + WholeTexts::brokenWords(field);
    return cut.join(QStringLiteral("; "));
}

// Why a text item (a label that wraps at words) does not show its text whole, or "".
QString labelShowsWhole(QQuickItem* label, QQuickItem* holder)
{
    const QStringList cut = WholeTexts::cutTexts(label) + WholeTexts::brokenWords(label);
    if (!cut.isEmpty()) {
        return cut.join(QStringLiteral("; "));
    }
    const int lines = label->property("lineCount").toInt();
    const qreal lineHeight = label->property("contentHeight").toReal() / qMax(1, lines);
    if (label->property("contentHeight").toReal() > label->height() + WholeTexts::slack) {
        return QStringLiteral("%1 lines of %2 in a text %3 high").arg(lines).arg(lineHeight).arg(label->height());
    }
    if (!sceneRect(holder).adjusted(-1, -1, 1, 1).contains(paintedRect(label))) {
        return QStringLiteral("the text stands outside %1").arg(holder->objectName());
    }
    return QString();
}

// Why a matrix tile does not show the unit's name and its CAN id, or "": the name in whole words (the last ones may be
// left off, marked with "…"), on one line and not elided, and the CAN id after it, whole, inside the tile.
QString tileShowsUnit(QmlViewRig& rig, QQuickItem* row, const QString& name, int canId)
{
    rig.grab();
    QQuickItem* label = rig.find("matrixRowLabel", row);
    QQuickItem* id = rig.find("matrixRowCanId", row);
    if (!label || !id || !label->isVisible() || !id->isVisible()) {
        return QStringLiteral("the tile shows no name or no CAN id");
    }
    QQuickItem* tile = label;
    while (tile->parentItem() && tile->parentItem() != row) {
        tile = tile->parentItem();
    }
    const QString shown = label->property("text").toString();
    if (label->property("truncated").toBool() || label->property("lineCount").toInt() != 1) {
        return QStringLiteral("\"%1\" is elided or not on one line").arg(shown);
    }
    if (label->property("contentWidth").toReal() > label->width() + WholeTexts::slack) {
        return QStringLiteral("\"%1\" is %2 wide in %3")
            .arg(shown)
            .arg(label->property("contentWidth").toReal())
            .arg(label->width());
    }
    QString kept = shown;
    if (kept != name) {
        if (!kept.endsWith(QStringLiteral("…"))) {
            return QStringLiteral("\"%1\" shows as \"%2\"").arg(name, shown);
        }
        kept.chop(1);
        const QStringList words = name.split(QLatin1Char(' '));
        const QStringList keptWords = kept.split(QLatin1Char(' '));
        if (kept.isEmpty() || keptWords != words.mid(0, keptWords.size())) {
            return QStringLiteral("\"%1\" is cut inside a word of \"%2\"").arg(shown, name);
        }
    }
    if (id->property("text").toString() != QStringLiteral("(%1)").arg(canId) || id->property("truncated").toBool()
        || id->property("contentWidth").toReal() > id->implicitWidth() + WholeTexts::slack) {
        return QStringLiteral("the CAN id shows as \"%1\"").arg(id->property("text").toString());
    }
    const QRectF nameRect = paintedRect(label);
    const QRectF idRect = paintedRect(id);
    if (!sceneRect(tile).contains(idRect) || !sceneRect(tile).contains(nameRect)) {
        return QStringLiteral("\"%1 %2\" runs out of the tile").arg(shown, id->property("text").toString());
    }
    if (idRect.left() < nameRect.right() - 0.5) {
        return QStringLiteral("the CAN id stands on the name");
    }
    return QString();
}

// Records every packet the controller pushes into a view.
class PacketRecorder : public QObject
{
    Q_OBJECT

public:
    explicit PacketRecorder(QObject* view)
    {
        const QMetaObject* meta = view->metaObject();
        const QMetaMethod notify = meta->property(meta->indexOfProperty("mUpdateData")).notifySignal();
        connect(view, notify, this, metaObject()->method(metaObject()->indexOfSlot("take()")));
    }

    // Whether a packet of that item has arrived.
    bool received(int item) const
    {
        return std::any_of(packets.cbegin(), packets.cend(),
            [item](const QVariantList& packet) { return !packet.isEmpty() && packet.at(0).toInt() == item; });
    }

    QList<QVariantList> packets;

public slots:
    void take() { packets << sender()->property("mUpdateData").toList(); }
};

} // namespace

class tst_UnitNameViews : public QObject
{
    Q_OBJECT

private:
    FrameViewRig frameRig;

    static void addLanguages()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("catalogueName");
        // The catalogues' name of a unit, as the user reads it in each language.
        QTest::newRow("de") << int(Translator::GERMAN) << QStringLiteral("Zentrale");
        QTest::newRow("ru") << int(Translator::RUSSIAN) << QStringLiteral("Блок управления");
        QTest::newRow("zh") << int(Translator::CHINESE) << QStringLiteral("设备");
    }

    // Folds the box open or shut with a click on its fold arrow, as a user does (a click on the name edits it), and
    // waits until it stands still.
    static bool toggle(QmlViewRig& rig, QQuickItem* box, bool open)
    {
        // Drawn first, as a user sees it before clicking: the click goes to what the window shows.
        rig.grab();
        if (box->property("isBoxOpen").toBool() != open
            && !rig.click(box->property("headerImage").value<QQuickItem*>())) {
            return false;
        }
        const bool done = QTest::qWaitFor([&] { return box->property("isBoxOpen").toBool() == open; });
        QTest::qWait(600);
        return done;
    }

private slots:
    void cleanup() { frameRig.reset(); }

    void namesInTheSidebarTheGroupsAndTheMatrix_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("catalogueName");
        QTest::addColumn<double>("dpi");
        // Most desks, and the program under Xvfb, where the Russian name broke inside its second word.
        for (double dpi : { 96.0, 100.0 }) {
            QTest::addRow("de, %g dpi", dpi) << int(Translator::GERMAN) << QStringLiteral("Zentrale") << dpi;
            QTest::addRow("ru, %g dpi", dpi) << int(Translator::RUSSIAN) << QStringLiteral("Блок управления") << dpi;
            QTest::addRow("zh, %g dpi", dpi) << int(Translator::CHINESE) << QStringLiteral("设备") << dpi;
        }
    }

    // Unit 2 is stored as "ControlUnit", unit 1 gets a name the user types. Each box, closed, opened (when its
    // controller pushes the stored name) and closed again, shows the catalogue's name or the typed one, whole; the
    // typed name is stored as typed. Ticks in the matrix bring both units into a new group: its row names them as
    // the sidebar does, and the matrix tiles show each name with its CAN id.
    void namesInTheSidebarTheGroupsAndTheMatrix()
    {
        QFETCH(int, language);
        QFETCH(QString, catalogueName);
        QFETCH(double, dpi);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).remove(',').replace(' ', '-');
        frameRig.language = Translator::Type(language);
        frameRig.dpi = dpi;
        frameRig.changeUnits = [](SimControlUnit& units) { storeUnitName(units, 2, QStringLiteral("ControlUnit")); };
        QObject* model = frameRig.frameInstallationInTheSidebar(QSize(1366, 768));
        frameRig.changeUnits = nullptr;
        frameRig.language.reset();
        QVERIFY(model);
        QmlViewRig& rig = frameRig.qml();
        auto* stored = qobject_cast<QQuickItem*>(frameRig.entryAt(model, 2));
        auto* typed = qobject_cast<QQuickItem*>(frameRig.entryAt(model, 1));
        QVERIFY(stored && typed);
        QCOMPARE(stored->property("controlUnitCanId").toInt(), 2);

        // The box of the unit stored as "ControlUnit": closed, opened and closed again.
        QTRY_VERIFY2_WITH_TIMEOUT(fieldShowsWhole(rig, stored, catalogueName).isEmpty(),
            qPrintable(fieldShowsWhole(rig, stored, catalogueName)), chainTimeoutMs);
        rig.screenshotIfAsked("unit-name-closed-" + tag);
        PacketRecorder storedPackets(stored);
        QVERIFY(toggle(rig, stored, true));
        QTRY_VERIFY_WITH_TIMEOUT(storedPackets.received(StandardModuleModel::NAME), chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(rig.find("firmwareUpdatesBox", stored)->isVisible(), chainTimeoutMs);
        QTest::qWait(300);
        const QString openedStored = fieldShowsWhole(rig, stored, catalogueName);
        rig.screenshotIfAsked("unit-name-opened-" + tag);
        QVERIFY2(openedStored.isEmpty(), qPrintable(openedStored));
        QVERIFY(toggle(rig, stored, false));
        QVERIFY2(fieldShowsWhole(rig, stored, catalogueName).isEmpty(),
            qPrintable(fieldShowsWhole(rig, stored, catalogueName)));
        // Shown in the language, stored as it was.
        const auto unitOf = [](int canId) {
            return ModuleManager::instance()->getModule(static_cast<char>(canId), char(StandardModuleModel::MM));
        };
        QCOMPARE(unitOf(2)->getConfigItem(StandardModuleModel::NAME).toString(), QStringLiteral("ControlUnit"));

        // The user names unit 1 in its box's field; opened and closed, the box keeps that name.
        QQuickItem* field = rig.find("foldingBoxNameField", typed);
        QVERIFY(rig.click(field));
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(rig.window(), Qt::Key_A, Qt::ControlModifier);
        for (const char letter : typedName.toLatin1()) {
            QTest::keyClick(rig.window(), letter);
        }
        QTest::keyClick(rig.window(), Qt::Key_Return);
        QTRY_COMPARE(typed->property("name").toString(), typedName);
        QCOMPARE(unitOf(1)->getConfigItem(StandardModuleModel::NAME).toString(), typedName);
        PacketRecorder typedPackets(typed);
        QVERIFY(toggle(rig, typed, true));
        QTRY_VERIFY_WITH_TIMEOUT(typedPackets.received(StandardModuleModel::NAME), chainTimeoutMs);
        QTest::qWait(300);
        QVERIFY2(fieldShowsWhole(rig, typed, typedName).isEmpty(), qPrintable(fieldShowsWhole(rig, typed, typedName)));
        QVERIFY(toggle(rig, typed, false));
        QVERIFY2(fieldShowsWhole(rig, typed, typedName).isEmpty(), qPrintable(fieldShowsWhole(rig, typed, typedName)));
        QCOMPARE(unitOf(1)->getConfigItem(StandardModuleModel::NAME).toString(), typedName);
        QCOMPARE(typedPackets.packets.last().isEmpty(), false);

        // A new SHEV group, opened from its row; a tick on each unit's row of the matrix.
        QQuickItem* view = rig.find("configuratorView");
        QVERIFY(view);
        view->setProperty("state", "tabShev");
        const QList<int> before = [&] {
            QList<int> ids;
            for (const auto& group : frameRig.sim->configurator->getGroupControllersOfType(EventGroupModel::SHEV)) {
                ids << group->getUiId();
            }
            return ids;
        }();
        QTRY_VERIFY(rig.find("sidebarAddButton") && rig.find("sidebarAddButton")->isVisible());
        QVERIFY(rig.click("sidebarAddButton"));
        QSharedPointer<EventGroupController> group;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const auto& each : frameRig.sim->configurator->getGroupControllersOfType(EventGroupModel::SHEV)) {
                    if (!before.contains(each->getUiId())) {
                        group = each;
                    }
                }
                return group && rig.find(QStringLiteral("eventGroup_%1").arg(group->getUiId()));
            }(),
            chainTimeoutMs);
        QQuickItem* row = rig.find(QStringLiteral("eventGroup_%1").arg(group->getUiId()));
        QVERIFY(rig.click(rig.find("groupOpenButton", row)));
        QTRY_VERIFY_WITH_TIMEOUT(rig.find("matrixRow_2_0") && rig.find("matrixRow_1_0"), chainTimeoutMs);
        QTest::qWait(600);
        for (const char* tileRow : { "matrixRow_2_0", "matrixRow_1_0" }) {
            QQuickItem* cell = rig.find("breakingGlassUnitCheckBox", rig.find(tileRow));
            QVERIFY2(cell, tileRow);
            QVERIFY(rig.click(cell));
            QTRY_VERIFY(cell->property("checked").toBool());
        }
        QQuickItem* description = rig.find("groupShortDescription", row);
        QVERIFY(description);
        const QString units = typedName + " (1), " + catalogueName + " (2)";
        QTRY_COMPARE_WITH_TIMEOUT(description->property("text").toString(), units, chainTimeoutMs);
        QTest::qWait(600);
        rig.grab();
        rig.screenshotIfAsked("unit-name-group-and-matrix-" + tag);
        const QString descriptionWhole = labelShowsWhole(description, row);
        QVERIFY2(descriptionWhole.isEmpty(), qPrintable(descriptionWhole));

        // The matrix tiles of both units' rows.
        const QString storedTile = tileShowsUnit(rig, rig.find("matrixRow_2_0"), catalogueName, 2);
        QVERIFY2(storedTile.isEmpty(), qPrintable(storedTile));
        const QString typedTile = tileShowsUnit(rig, rig.find("matrixRow_1_0"), typedName, 1);
        QVERIFY2(typedTile.isEmpty(), qPrintable(typedTile));

        // Another language: the closed box of the stored default takes that language's name, the typed name stays.
        const QMap<Translator::Type, QPair<Translator::Type, QString>> next {
            { Translator::GERMAN, { Translator::RUSSIAN, QStringLiteral("Блок управления") } },
            { Translator::RUSSIAN, { Translator::CHINESE, QStringLiteral("设备") } },
            { Translator::CHINESE, { Translator::GERMAN, QStringLiteral("Zentrale") } }
        };
        const auto [otherLanguage, otherName] = next.value(Translator::Type(language));
        view->setProperty("state", "tabControlUnit");
        rig.translator()->setCurrentLanguage(otherLanguage);
        QTRY_VERIFY2(
            fieldShowsWhole(rig, stored, otherName).isEmpty(), qPrintable(fieldShowsWhole(rig, stored, otherName)));
        rig.screenshotIfAsked("unit-name-language-changed-" + tag);
        QVERIFY2(fieldShowsWhole(rig, typed, typedName).isEmpty(), qPrintable(fieldShowsWhole(rig, typed, typedName)));
        // The group's row names the units as their boxes do now.
        QTRY_COMPARE_WITH_TIMEOUT(
            description->property("text").toString(), typedName + " (1), " + otherName + " (2)", chainTimeoutMs);
        // Back in the group's tab, the matrix tile of the stored default shows that language's name too.
        view->setProperty("state", "tabShev");
        QTRY_VERIFY2_WITH_TIMEOUT(tileShowsUnit(rig, rig.find("matrixRow_2_0"), otherName, 2).isEmpty(),
            qPrintable(tileShowsUnit(rig, rig.find("matrixRow_2_0"), otherName, 2)), chainTimeoutMs);
        view->setProperty("state", "tabControlUnit");
        // Back to the first language with the box open: its controller pushes the name again, and the row follows.
        QVERIFY(toggle(rig, stored, true));
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        QTRY_VERIFY2_WITH_TIMEOUT(fieldShowsWhole(rig, stored, catalogueName).isEmpty(),
            qPrintable(fieldShowsWhole(rig, stored, catalogueName)), chainTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(description->property("text").toString(), units, chainTimeoutMs);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    // The Russian name in a matrix tile with a unit number of two digits: the name is shortened by whole words, never
    // the number.
    void matrixTileKeepsTheCanIdOfALongName()
    {
        frameRig.language = Translator::RUSSIAN;
        frameRig.changeUnits = [](SimControlUnit& units) {
            storeUnitName(units, 2, QStringLiteral("Блок управления северной лестницы"));
        };
        QObject* model = frameRig.frameInstallationInTheSidebar(QSize(1366, 768));
        frameRig.changeUnits = nullptr;
        frameRig.language.reset();
        QVERIFY(model);
        QmlViewRig& rig = frameRig.qml();
        QQuickItem* view = rig.find("configuratorView");
        view->setProperty("state", "tabShev");
        const auto groups = frameRig.sim->configurator->getGroupControllersOfType(EventGroupModel::SHEV);
        QVERIFY(!groups.isEmpty());
        QTRY_VERIFY(rig.find(QStringLiteral("eventGroup_%1").arg(groups.first()->getUiId())));
        QQuickItem* row = rig.find(QStringLiteral("eventGroup_%1").arg(groups.first()->getUiId()));
        QVERIFY(rig.click(rig.find("groupOpenButton", row)));
        QTRY_VERIFY_WITH_TIMEOUT(rig.find("matrixRow_2_0"), chainTimeoutMs);
        QTest::qWait(600);
        rig.screenshotIfAsked("unit-name-long-matrix-ru");
        const QString tile
            = tileShowsUnit(rig, rig.find("matrixRow_2_0"), QStringLiteral("Блок управления северной лестницы"), 2);
        QVERIFY2(tile.isEmpty(), qPrintable(tile));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    void viewVariantTiles_data() { addLanguages(); }

    // The view variant lists each unit as a tile with its name and CAN id: the unit stored as "ControlUnit" under
    // the catalogue's name, the one the user named under that name, each on one line, whole, inside its tile.
    void viewVariantTiles()
    {
        QFETCH(int, language);
        QFETCH(QString, catalogueName);
        Rig rig;
        useViewTimings();
        rig.server.serveFromOwnThread();
        QString error;
        QVERIFY2(
            rig.unit.loadFixtureFile(PELTO_TEST_DATA_DIR "/sim/frame-installation.json", &error), qPrintable(error));
        storeUnitName(rig.unit, 1, typedName);
        storeUnitName(rig.unit, 2, QStringLiteral("ControlUnit"));
        rig.hid->setPresent(false);
        QVERIFY(rig.findUnit(ProductRegistry::KLV5200_PLUS_VIEW));
        QVERIFY(rig.load());
        Configurator* plugin = rig.configurator.get();
        QmlViewRig views(plugin, QSize(1366, 768));
        views.translator()->setCurrentLanguage(Translator::Type(language));
        QQuickItem* view = views.load(viewVariantFolder + "ViewLicenseCentralView.qml");
        QVERIFY(view);
        plugin->pushControlUnits(false);
        QTRY_COMPARE_WITH_TIMEOUT(views.findAll("unitName").size(), 2, chainTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(views.findAll("tileArea").size() >= 8, chainTimeoutMs);
        QTest::qWait(600);
        views.grab();
        views.screenshotIfAsked(QStringLiteral("unit-name-view-variant-") + QTest::currentDataTag());
        QStringList shown;
        for (QQuickItem* name : views.findAll("unitName")) {
            shown << name->property("text").toString();
            QQuickItem* unitTile = name;
            while (unitTile->parentItem() && unitTile->property("canId").isNull()) {
                unitTile = unitTile->parentItem();
            }
            const QString whole = labelShowsWhole(name, unitTile);
            QVERIFY2(whole.isEmpty(), qPrintable(whole));
            QCOMPARE(name->property("lineCount").toInt(), 1);
            QVERIFY(name->property("implicitWidth").toReal() <= name->width() + WholeTexts::slack);
        }
        shown.sort();
        QStringList expected { typedName + " 1", catalogueName + " 2" };
        expected.sort();
        QCOMPARE(shown, expected);
        if (ModuleManager* modules = ModuleManager::instance()) {
            modules->stopLiveData();
        }
        QVERIFY2(views.warnings().isEmpty(), qPrintable(views.warnings().join('\n')));
    }
};

QTEST_MAIN(tst_UnitNameViews)
#include "tst_UnitNameViews.moc"
