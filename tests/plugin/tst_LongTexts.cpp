// The shared boxes and rows of the unit's sidebar box, at the width they get there, with the texts of every
// language: no title or button text may be cut, and nothing may stand outside its row.
#include "QmlViewRig.h"
#include "app/Translator.h"

#include <QFontMetricsF>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString controls = QStringLiteral("qrc:/Assets/Controls/");

double themeValue(QmlViewRig& rig, const char* map, const char* name)
{
    return rig.context()->contextProperty(map).value<QObject*>()->property(name).toDouble();
}

// The width of a box inside the unit's box: the unit's box is a folding box of the shared width, and its content
// keeps a margin on either side.
double innerBoxWidth(QmlViewRig& rig)
{
    return themeValue(rig, "sizes", "foldingBoxWidth") - 2 * themeValue(rig, "margin", "five");
}

// The item's rectangle in the coordinates of outer.
QRectF rectIn(QQuickItem* item, QQuickItem* outer)
{
    return item->mapRectToItem(outer, QRectF(0, 0, item->width(), item->height()));
}

bool inside(QQuickItem* item, QQuickItem* outer)
{
    const QRectF bounds(0, 0, outer->width(), outer->height());
    return bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rectIn(item, outer));
}

} // namespace

class tst_LongTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void languages_data()
    {
        QTest::addColumn<int>("language");
        const QList<Translator::Type> all = { Translator::GERMAN, Translator::ENGLISH, Translator::RUSSIAN,
            Translator::POLISH, Translator::CHINESE, Translator::FRENCH };
        for (Translator::Type language : all) {
            QTest::newRow(qPrintable(Translator::settingsCode(language))) << int(language);
        }
    }

    void boxTitlesAreWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<bool>("onStartPage");
        // The maintenance boxes of the start page stand in a column of their own, beside its buttons.
        const QStringList startBoxes = { "CanAddresses", "Password", "WifiSettings", "DateAndTime", "Maintenance" };
        const QList<Translator::Type> all = { Translator::GERMAN, Translator::ENGLISH, Translator::RUSSIAN,
            Translator::POLISH, Translator::CHINESE, Translator::FRENCH };
        for (Translator::Type language : all) {
            const QString code = Translator::settingsCode(language);
            QTest::addRow("%s firmware updates", qPrintable(code)) << int(language) << "TvFoldingBox.qml"
                                                                   << "ControlUnit"
                                                                   << "#FirmwareUpdates" << false << false;
            QTest::addRow("%s messages", qPrintable(code)) << int(language) << "MessageFoldingBox.qml"
                                                           << "MessageFoldingBox"
                                                           << "#Messages" << true << false;
            QTest::addRow("%s log", qPrintable(code)) << int(language) << "LogFoldingBox.qml"
                                                      << "LogFoldingBox"
                                                      << "#Log" << true << false;
            for (const QString& name : startBoxes) {
                const QString file = (name == QLatin1String("WifiSettings")         ? QStringLiteral("WifiSettings")
                                             : name == QLatin1String("DateAndTime") ? QStringLiteral("SystemTime")
                                                                                    : name)
                    + QStringLiteral("FoldingBox");
                QTest::addRow("%s start page %s", qPrintable(code), qPrintable(name))
                    << int(language) << file + ".qml" << file << "#" + name << true << true;
            }
        }
    }

    // The boxes inside a unit's box have the least room for their titles.
    void boxTitlesAreWhole()
    {
        QFETCH(int, language);
        QFETCH(QString, file);
        QFETCH(QString, context);
        QFETCH(QString, key);
        QFETCH(bool, withIcon);
        QFETCH(bool, onStartPage);

        QmlViewRig rig;
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        const QString title = QCoreApplication::translate(qPrintable(context), qPrintable(key));
        QVERIFY2(title != key, qPrintable(title));
        // A start-page box is six clickable sizes wide and keeps its own header height.
        QVariantMap properties { { "width",
            onStartPage ? 6 * themeValue(rig, "sizes", "clickableSize") : innerBoxWidth(rig) } };
        if (file == QLatin1String("TvFoldingBox.qml")) {
            properties.insert("name", title);
        }
        QQuickItem* box = rig.load(controls + file, properties);
        QVERIFY2(box, qPrintable(rig.warnings().join('\n')));
        // In the unit's box, the three boxes have headers one clickable size high (set after the box's own
        // bindings have run).
        if (!onStartPage) {
            QVERIFY(box->setProperty("headerHeight", themeValue(rig, "sizes", "clickableSize")));
        }
        QCOMPARE(box->property("name").toString(), title);
        QCOMPARE(box->property("boxImage").toString().isEmpty(), !withIcon);

        // Columns place their children when the window is drawn next.
        rig.grab();
        rig.screenshotIfAsked(QStringLiteral("box-title-") + QTest::currentDataTag());
        QQuickItem* text = rig.find("foldingBoxTitle", box);
        QVERIFY(text);
        QVERIFY2(!text->property("truncated").toBool(), qPrintable(title));
        QVERIFY2(text->width() > 0, qPrintable(title));
        // The whole title lies inside the box's header.
        const QRectF shown = rectIn(text, box);
        QVERIFY2(
            shown.top() >= 0 && shown.bottom() <= box->property("shownHeaderHeight").toDouble(), qPrintable(title));
        QVERIFY2(shown.right() <= box->width(), qPrintable(title));
        // Each word fits on a line of its own: a word broken inside is no better than a cut one. Chinese breaks
        // between any two characters.
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=-)"));
        for (const QString& word : title.split(breaks, Qt::SkipEmptyParts)) {
            if (word.at(0).script() != QChar::Script_Han) {
                QVERIFY2(metrics.horizontalAdvance(word) <= text->width(), qPrintable(word));
            }
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    void firmwareRowFits_data() { languages_data(); }

    // A module's firmware row in the unit's firmware box, with versions as long as they come.
    void firmwareRowFits()
    {
        QFETCH(int, language);

        QmlViewRig rig;
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        const double width
            = innerBoxWidth(rig) - themeValue(rig, "margin", "ten"); // the firmware box keeps its rows this narrower
        QQuickItem* row
            = rig.load(controls + "TvFirmwareUpdateRow.qml", { { "width", width }, { "affiliatedModuleType", 22 } });
        QVERIFY2(row, qPrintable(rig.warnings().join('\n')));
        QVERIFY(QMetaObject::invokeMethod(row, "setVersions", Q_ARG(QVariant, QStringLiteral("10.12.130")),
            Q_ARG(QVariant, QStringLiteral("10.13.131"))));
        QCOMPARE(row->width(), width);

        rig.grab();
        rig.screenshotIfAsked(QStringLiteral("firmware-row-") + QTest::currentDataTag());
        QQuickItem* type = rig.find("moduleTypeLabel", row);
        QQuickItem* versions = rig.find("versionLabel", row);
        QQuickItem* button = rig.find("updateButton", row);
        QVERIFY(type && versions && button);
        QCOMPARE(versions->property("text").toString(), QStringLiteral("10.12.130 ---> 10.13.131"));
        QQuickItem* buttonText = button->property("contentItem").value<QQuickItem*>();
        QVERIFY(buttonText);
        QCOMPARE(
            buttonText->property("text").toString(), QCoreApplication::translate("TvFirmwareUpdateRow", "#Update"));
        for (QQuickItem* text : { type, versions, buttonText }) {
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
            QVERIFY2(text->property("contentWidth").toDouble() <= text->width() + 0.5,
                qPrintable(text->property("text").toString()));
        }
        for (QQuickItem* item : { type, versions, button }) {
            QVERIFY2(inside(item, row), qPrintable(item->objectName()));
        }
        // The texts and the button do not stand on each other.
        QVERIFY(!rectIn(versions, row).intersects(rectIn(button, row)));
        QVERIFY(!rectIn(type, row).intersects(rectIn(button, row)));
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

    void narrowButtonsKeepTheirText_data() { languages_data(); }

    // The backup buttons of the TQ5's start options stand in a box a little over three clickable sizes wide.
    void narrowButtonsKeepTheirText()
    {
        QFETCH(int, language);

        QmlViewRig rig;
        rig.translator()->setCurrentLanguage(Translator::Type(language));
        QQuickItem* buttons = rig.load(
            controls + "BackupButtons.qml", { { "width", themeValue(rig, "sizes", "clickableSize") * 3.4 } });
        QVERIFY2(buttons, qPrintable(rig.warnings().join('\n')));
        rig.grab();
        rig.screenshotIfAsked(QStringLiteral("backup-buttons-") + QTest::currentDataTag());
        QQuickItem* previous = nullptr;
        for (const char* name : { "createBackupButton", "restoreBackupButton" }) {
            QQuickItem* button = rig.find(QString::fromLatin1(name), buttons);
            QVERIFY(button);
            QQuickItem* label = button->property("contentItem").value<QQuickItem*>();
            QVERIFY(label);
            const QString text = label->property("text").toString();
            QVERIFY2(!text.startsWith(QLatin1Char('#')), qPrintable(text));
            QVERIFY2(!label->property("truncated").toBool(), qPrintable(text));
            QVERIFY2(label->property("contentWidth").toDouble() <= label->width() + 0.5, qPrintable(text));
            QVERIFY2(label->property("contentHeight").toDouble() <= button->height(), qPrintable(text));
            // A button grown by a second line pushes the next one down instead of covering it.
            if (previous) {
                QVERIFY(!rectIn(previous, buttons).intersects(rectIn(button, buttons)));
            }
            previous = button;
        }
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }
};

QTEST_MAIN(tst_LongTexts)
#include "tst_LongTexts.moc"
