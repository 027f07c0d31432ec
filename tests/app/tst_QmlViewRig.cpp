/*
 * Writes small QML documents into a temporary directory, loads them through QmlViewRig and checks
 * what the rig reports. The data-driven test compares the load result and the recorded warnings
 * with each row's expectation. The other test loads a view with a mouse area, clicks it by object
 * name and reads the effect back from a property of the root item. Each run builds its own file
 * and its own rig.
 */
#include "QmlViewRig.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

// The view tests rely on the rig to see every QML warning; a rig that missed one would let broken views pass.
class TestQmlViewRig : public QObject
{
    Q_OBJECT

private slots:
    void recordsWhatBreaksAView_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<bool>("loads");
        // A fragment the joined warnings must contain. Empty means no warning at all for a view
        // that loads, but any warning will do for one that does not.
        QTest::addColumn<QString>("expected");

        QTest::newRow("clean") << QByteArray("import QtQuick 2.15\nItem { width: sizes.fontSize * 10 }") << true
                               << QString();
        QTest::newRow("unknown name in a binding")
            << QByteArray("import QtQuick 2.15\nItem { width: noSuchThing.width }") << true << QString("noSuchThing");
        QTest::newRow("console warning") << QByteArray("import QtQuick 2.15\nItem { Component.onCompleted: "
                                                       "console.warn(\"view says no\") }")
                                         << true << QString("view says no");
        QTest::newRow("syntax error") << QByteArray("import QtQuick 2.15\nItem { width: }") << false << QString();
        QTest::newRow("null plugin read")
            << QByteArray("import QtQuick 2.15\nItem { width: plugin.width }") << true << QString("of null");
    }

    void recordsWhatBreaksAView()
    {
        QFETCH(QByteArray, qml);
        QFETCH(bool, loads);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath("View.qml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(qml);
        // Closing flushes the buffered text to disk; the engine opens the file by its URL
        // afterwards.
        file.close();

        QmlViewRig rig;
        QQuickItem* item = rig.load(QUrl::fromLocalFile(file.fileName()).toString());
        QCOMPARE(item != nullptr, loads);
        if (!loads || !expected.isEmpty()) {
            QVERIFY2(!rig.warnings().isEmpty(), "a broken view went unnoticed");
            // Every string contains the empty string, so the syntax error row passes here with any
            // wording.
            QVERIFY2(rig.warnings().join('\n').contains(expected), qPrintable(rig.warnings().join('\n')));
        } else {
            QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
        }
    }

    void findsAndClicksByObjectName()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("Clicks.qml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The rectangle stands away from the origin: the centre of the area is (40, 20) in its own
        // coordinates but (140, 70) in the window. A click sent without mapping would miss it.
        file.write("import QtQuick 2.15\nItem { property int clicks: 0\n"
                   "  Rectangle { x: 100; y: 50; width: 80; height: 40\n"
                   "    MouseArea { objectName: \"area\"; anchors.fill: parent; onClicked: clicks++ } } }");
        file.close();
        QmlViewRig rig;
        QQuickItem* item = rig.load(QUrl::fromLocalFile(file.fileName()).toString());
        QVERIFY(item);
        QVERIFY(rig.click("area"));
        QCOMPARE(item->property("clicks").toInt(), 1);
        // A name that is not found has to give false and leave no warning, as the last check of
        // this test confirms.
        QVERIFY(!rig.click("missing"));
        QVERIFY(!rig.grab().isNull());
        QVERIFY(rig.warnings().isEmpty());
    }
};

QTEST_MAIN(TestQmlViewRig)
#include "tst_QmlViewRig.moc"
