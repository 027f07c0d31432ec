/*
 * Pins the numbers behind the enums and product names so that a changed value fails a test. The
 * same vocabulary is reached in three ways: by evaluating an expression in a QML engine, by
 * walking the enum's meta-object, and by looking a product up by name. The tests share no state
 * apart from the type registration done once at the start.
 */
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>
#include <stdexcept>

#include "app/AppSetup.h"
#include "base/ProductRegistry.h"
#include "base/TvEvents.h"

// The numbers QML and the plug-ins rely on, seen from C++ and through a QML engine.
class TestShellVocabulary : public QObject
{
    Q_OBJECT

private slots:
    // Comes before the first test so that the imports in qmlSeesTheEnumNumbers() can be resolved.
    void initTestCase() { AppSetup::registerTypes(); }

    void qmlSeesTheEnumNumbers_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("value");
        QTest::newRow("INJECT_VIEW") << "UiEvents.INJECT_VIEW" << 0;
        QTest::newRow("CANCEL_LOADING") << "UiEvents.USER_PRESSED_CANCEL_LOADING" << 2;
        QTest::newRow("START_PLUGIN") << "UiEvents.USER_PRESSED_START_PLUGIN" << 5;
        QTest::newRow("QUIT") << "UiEvents.USER_PRESSED_QUIT" << 12;
        QTest::newRow("FORMAT") << "UiEvents.USER_PRESSED_FORMAT" << 70;
        QTest::newRow("DELETE_TEMP_FILES") << "UiEvents.DELETE_TEMP_FILES" << 82;
        QTest::newRow("SET_MODULE_VALUE") << "UiEvents.USER_PRESSED_SET_MODULE_VALUE" << 89;
        // Reached through the same QML name as INJECT_VIEW and also 0: the numbers are unique only
        // within one enum, so a value alone does not tell which event is meant.
        QTest::newRow("CONFIGURATION_LOADED") << "UiEvents.CONFIGURATION_LOADED" << 0;
        QTest::newRow("TRIPLE_IMK") << "UiEvents.TRIPLE_IMK" << 11;
        QTest::newRow("VIEW") << "ProductRegistry.KLV5200_PLUS_VIEW" << 0;
        QTest::newRow("FULL") << "ProductRegistry.KLV5200_PLUS" << 8;
        QTest::newRow("TQ5") << "ProductRegistry.TQ5" << 16;
        QTest::newRow("VKS") << "ProductRegistry.KLV5200_PLUS_VKS" << 32;
        QTest::newRow("Translator") << "Translator.FRENCH" << 5;
    }

    void qmlSeesTheEnumNumbers()
    {
        QFETCH(QString, expression);
        QFETCH(int, value);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The expression becomes the initial value of an int property, for example "property int
        // v: Translator.FRENCH", and is read back from C++.
        component.setData(QStringLiteral("import QtQml 2.12\nimport TvEvents 1.0\nimport ProductRegistry 1.0\n"
                                         "import Translator 1.0\nQtObject { property int v: %1 }")
                              .arg(expression)
                              .toUtf8(),
            QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("v").toInt(), value);
    }

    void reservedNumbersHaveNoKey()
    {
        const QMetaEnum ui = QMetaEnum::fromType<TvEvents::UiEvents>();
        QCOMPARE(ui.keyCount(), 88);
        QVERIFY(ui.valueToKey(3) == nullptr);
        QVERIFY(ui.valueToKey(4) == nullptr);
        for (int i = 0; i < ui.keyCount(); ++i) {
            // Keys 0 to 2 match their index; from there the gap at 3 and 4 shifts the values by
            // two. Index 3 is 5 and the last index, 87, is 89. A key inserted in the middle would
            // break this for those after it.
            const int expected = i < 3 ? i : i + 2;
            QCOMPARE(ui.value(i), expected);
        }
        QCOMPARE(QMetaEnum::fromType<TvEvents::HardwareEvents>().keyCount(), 12);
    }

    void productLookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::newRow("view is 0") << "KLV5200_PLUS_VIEW" << 0;
        QTest::newRow("full") << "KLV5200_PLUS" << 8;
        QTest::newRow("tq5") << "TQ5" << 16;
        QTest::newRow("vks") << "KLV5200_PLUS_VKS" << 32;
        // -1 is a mark for the test that the lookup must throw; it is not a returned value. These
        // rows demand an exact match, including case, length and blanks.
        QTest::newRow("other case") << "klv5200_plus" << -1;
        QTest::newRow("prefix") << "KLV5200" << -1;
        QTest::newRow("trailing blank") << "TQ5 " << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void productLookup()
    {
        QFETCH(QString, name);
        QFETCH(int, value);
        if (value < 0) {
            QVERIFY_EXCEPTION_THROWN(ProductRegistry::productFromName(name), std::out_of_range);
        } else {
            QCOMPARE(int(ProductRegistry::productFromName(name)), value);
        }
        // Repeated after each row, so it would also notice a lookup of an unknown name that added
        // an entry to the map.
        QCOMPARE(ProductRegistry::productMap().size(), 4);
    }

    // Compares the length alone, so an edit to the pattern that changes its length needs a new
    // number here.
    void messagePatternIsTheDocumentedOne() { QCOMPARE(int(qstrlen(AppSetup::messagePattern)), 236); }
};

// No GUI application is needed, as the snippets import only QtQml and the enum modules and open no
// window.
QTEST_GUILESS_MAIN(TestShellVocabulary)
#include "tst_ShellVocabulary.moc"
