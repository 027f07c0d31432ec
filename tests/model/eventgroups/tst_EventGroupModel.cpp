#include "EventGroupModel.h"
#include "ISerializable.h"

#include <QMetaEnum>
#include <QtTest>

class TestEventGroupModel : public QObject
{
    Q_OBJECT

private slots:
    void kindKeys_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("key");
        QTest::newRow("0") << 0 << "";
        QTest::newRow("SHEV") << 1 << "SHEV";
        QTest::newRow("VENT") << 2 << "VENT";
        QTest::newRow("WEATHER") << 3 << "WEATHER";
        QTest::newRow("4") << 4 << "";
        QTest::newRow("NOTIFICATION") << 5 << "NOTIFICATION";
        QTest::newRow("NONE") << 6 << "NONE";
        QTest::newRow("KNX") << 7 << "KNX";
        QTest::newRow("8") << 8 << "";
    }

    void kindKeys()
    {
        QFETCH(int, value);
        QFETCH(QString, key);
        QCOMPARE(QString::fromLatin1(QMetaEnum::fromType<EventGroupModel::Type>().valueToKey(value)), key);
        QCOMPARE(EventGroupModel::typeKey(value), key);
        QCOMPARE(QMetaEnum::fromType<EventGroupModel::Type>().keyCount(), 6);
        QCOMPARE(sizeof(EventGroupModel::Type), sizeof(int));
    }

    // Persistent objects answer a cast for the interface's class name and for its id.
    void answersTheSerializableCast()
    {
        EventGroupModel group(QStringLiteral("Lager 3"));
        QObject* object = &group;
        ISerializable* serializable = qobject_cast<ISerializable*>(object);
        QCOMPARE(serializable, static_cast<ISerializable*>(&group));
        QCOMPARE(object->qt_metacast("ISerializable"), static_cast<void*>(serializable));
        QCOMPARE(object->qt_metacast("ISerializable/1.0"), static_cast<void*>(serializable));
    }

    void kindIsWrittenButNeverRead()
    {
        EventGroupModel group(QStringLiteral("Lager 3"));
        const QVariantMap written = group.serialize();
        QCOMPARE(written.value("name"), QVariant(QStringLiteral("Lager 3")));
        QCOMPARE(written.value("type"), QVariant(int(EventGroupModel::NONE)));

        EventGroupModel other;
        QVariantMap map = written;
        map.insert("type", int(EventGroupModel::SHEV));
        other.deserialize(map);
        QCOMPARE(other.getName(), QStringLiteral("Lager 3"));
        QCOMPARE(other.getType(), EventGroupModel::NONE);

        other.deserialize(QVariantMap());
        QCOMPARE(other.getName(), QString());
    }
};

QTEST_GUILESS_MAIN(TestEventGroupModel)
#include "tst_EventGroupModel.moc"
