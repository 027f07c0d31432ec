#include <QtTest>

#include "base/InputExcerpt.h"

// A value from outside appears in a message whole when it is short, else by its first 64 characters and its length.
class tst_InputExcerpt : public QObject
{
    Q_OBJECT

private slots:
    void values_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");

        QTest::newRow("short text") << QVariant("Lüftung 1") << "Lüftung 1";
        QTest::newRow("64 characters") << QVariant(QString(64, 'a')) << QString(64, 'a');
        QTest::newRow("65 characters") << QVariant(QString(65, 'a')) << QString(64, 'a') + "... (65 characters)";
        QTest::newRow("3 MiB characters")
            << QVariant(QString(3 * 1024 * 1024, 'b')) << QString(64, 'b') + "... (3145728 characters)";
        QTest::newRow("line breaks and controls") << QVariant("a\nb\x01\u202E") << "a.b..";
        // The cut never splits a character made of two UTF-16 units.
        QTest::newRow("pair at the cut") << QVariant(QString(63, 'c') + QString::fromUtf8("😀") + "d")
                                         << QString(63, 'c') + QString::fromUtf8("😀") + "... (65 characters)";
        QTest::newRow("pair past the cut")
            << QVariant(QString(64, 'c') + QString::fromUtf8("😀")) << QString(64, 'c') + "... (65 characters)";
        QTest::newRow("pair within") << QVariant(QString::fromUtf8("😀x")) << QString::fromUtf8("😀x");
        // Characters, not UTF-16 units, are counted: 64 characters beyond the basic plane are shown whole, and the
        // length a cut text gives is its number of characters.
        const QString smiley = QString::fromUtf8("😀");
        QTest::newRow("64 characters of two units") << QVariant(smiley.repeated(64)) << smiley.repeated(64);
        QTest::newRow("65 characters of two units")
            << QVariant(smiley.repeated(65)) << smiley.repeated(64) + "... (65 characters)";
        QTest::newRow("multi-byte UTF-8 at the cut")
            << QVariant(QString(63, 'e') + QString::fromUtf8("äöü中")) << QString(63, 'e') + "ä... (67 characters)";
        // Line and paragraph separators break a line in the dialog and the log as a line feed does.
        QTest::newRow("line and paragraph separators") << QVariant(QString::fromUtf8("a\u2028b\u2029c")) << "a.b.c";
        QTest::newRow("direction marks and isolates")
            << QVariant(QString::fromUtf8("a\u200Fb\u200Ec\u2067d\u2069e\u061Cf")) << "a.b.c.d.e.f";
        QTest::newRow("whole number") << QVariant(300) << "300";
        QTest::newRow("fraction") << QVariant(2.5) << "2.5";
        QTest::newRow("flag") << QVariant(true) << "true";
        QTest::newRow("list") << QVariant(QVariantList { QString(100000, 'x'), 1 }) << "[...]";
        QTest::newRow("map") << QVariant(QVariantMap { { "k", 1 } }) << "{...}";
        QTest::newRow("hash") << QVariant(QVariantHash { { "k", 1 } }) << "{...}";
        QTest::newRow("nothing") << QVariant() << "";
    }

    void values()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QCOMPARE(InputExcerpt::ofValue(value), shown);
    }
};

QTEST_GUILESS_MAIN(tst_InputExcerpt)
#include "tst_InputExcerpt.moc"
