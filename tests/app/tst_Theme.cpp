/*
 * Checks the sizes, fonts, margins and radii that Theme derives from a screen's resolution, and
 * the fixed colours of TvColors. A table pins chosen values at 96 dpi to two decimals, and a
 * second test compares two themes key by key to tell scaled entries from fixed ones. Both reach a
 * theme's maps by name through mapOf.
 */
#include <QQmlPropertyMap>
#include <QtTest>

#include "app/Theme.h"
#include "base/TvColors.h"

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void valuesAt96Dpi_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value");
        QTest::newRow("clickableSize") << "sizes"
                                       << "clickableSize" << 43.64;
        QTest::newRow("sidebarNavigation") << "sizes"
                                           << "sidebarNavigation" << 279.27;
        QTest::newRow("reportCoverSheetHeight") << "sizes"
                                                << "reportCoverSheetHeight" << 497.45;
        QTest::newRow("matrixModulesColumWidth") << "sizes"
                                                 << "matrixModulesColumWidth" << 139.64;
        QTest::newRow("ten_pt") << "fonts"
                                << "ten_pt" << 17.45;
        QTest::newRow("four_pt") << "fonts"
                                 << "four_pt" << 6.98;
        QTest::newRow("margin ten") << "margin"
                                    << "ten" << 43.64;
        QTest::newRow("margin three") << "margin"
                                      << "three" << 13.09;
        QTest::newRow("ledLabel") << "margin"
                                  << "ledLabel" << 89.02;
        QTest::newRow("radii ten") << "radii"
                                   << "ten" << 4.36;
    }

    void valuesAt96Dpi()
    {
        QFETCH(QString, map);
        QFETCH(QString, key);
        QFETCH(double, value);
        Theme theme(96.0, 1920, 1040);
        // Rounding to two decimals lets the table hold short numbers: 43.636 becomes 4364 and then
        // 43.64. A key missing from the map reads as 0 and fails its row.
        QCOMPARE(qRound(mapOf(theme, map)->value(key).toDouble() * 100) / 100.0, value);
    }

    void doublesScaleWithDpiAndIntsStay()
    {
        Theme normal(96.0, 1920, 1040);
        Theme large(144.0, 2880, 1560);
        for (const QString name : { "sizes", "fonts", "margin", "radii" }) {
            QQmlPropertyMap* a = mapOf(normal, name);
            QQmlPropertyMap* b = mapOf(large, name);
            // The key lists must agree first, since the loop takes its keys from one map and looks
            // them up in both.
            QCOMPARE(a->keys(), b->keys());
            for (const QString& key : a->keys()) {
                const QVariant va = a->value(key);
                const QVariant vb = b->value(key);
                // The stored type picks the rule: an int stays the same at both resolutions, a
                // double grows by 144 / 96 = 1.5. The int keys for the screen follow the
                // constructor's arguments instead, so they are skipped.
                if (va.type() == QVariant::Int) {
                    if (key.startsWith("screen")) {
                        continue;
                    }
                    QCOMPARE(vb, va); // popupSize, full, half, slow, radii.module
                } else {
                    QVERIFY2(qFuzzyCompare(vb.toDouble(), va.toDouble() * 1.5), qPrintable(name + "." + key));
                }
            }
        }
        QCOMPARE(large.sizes()->value("popupSize").toInt(), 800);
        QCOMPARE(large.radii()->value("module").toInt(), 25);
        QCOMPARE(large.sizes()->value("screenWidth").toInt(), 2880);
        // The loop above would still pass if a key vanished from both themes; these counts would
        // not. They change whenever a key is added or removed.
        QCOMPARE(normal.sizes()->keys().size(), 25);
        QCOMPARE(normal.fonts()->keys().size(), 7);
        QCOMPARE(normal.margin()->keys().size(), 13);
    }

    void colours()
    {
        TvColors colors;
        const QMetaObject* meta = colors.metaObject();
        // Subtracting the offset leaves out inherited properties such as objectName.
        QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 22);
        QCOMPARE(colors.property("PRIMARY").toString(), QStringLiteral("#0769B3"));
        QCOMPARE(colors.property("TRANSPARENT").toString(), QStringLiteral("transparent"));
        QCOMPARE(colors.property("DESELECTED_TEXT_COLOR").toString(), QStringLiteral("#9DC4E1"));
        // Offset plus 21 is the last of the 22, so this pins the order of declaration too.
        QCOMPARE(QString(meta->property(meta->propertyOffset() + 21).name()), QStringLiteral("DESELECTED_TEXT_COLOR"));
        QVERIFY(meta->property(meta->propertyOffset()).isConstant());
    }

private:
    static QQmlPropertyMap* mapOf(const Theme& theme, const QString& name)
    {
        if (name == QLatin1String("sizes")) {
            return theme.sizes();
        }
        if (name == QLatin1String("fonts")) {
            return theme.fonts();
        }
        if (name == QLatin1String("margin")) {
            return theme.margin();
        }
        // Any other name ends here, so a misspelt map name would read the radii.
        return theme.radii();
    }
};

QTEST_GUILESS_MAIN(TestTheme)
#include "tst_Theme.moc"
