#include "StandardModuleModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The base of every module type: identity, the six common items and the map form.
class TestStandardModuleModel : public QObject
{
    Q_OBJECT

private slots:
    void newModuleHasTheCommonItems()
    {
        StandardModuleModel module(QStringLiteral("Zentrale"), 2, 0);
        QCOMPARE(module.getType(), StandardModuleModel::MM);
        QCOMPARE(module.getName(), QStringLiteral("Zentrale"));
        QCOMPARE(module.getCommonValues().size(), 6);
        QVERIFY(module.getSpecificValues().isEmpty());
        QCOMPARE(module.getConfigItem(StandardModuleModel::FIRMWARE_VERSION), QVariant(QStringLiteral("0.0.0")));
        QCOMPARE(module.getConfigItem(StandardModuleModel::FIRMWARE_DATE), QVariant(QStringLiteral("1.01.2000")));
        QCOMPARE(
            module.getConfigItem(StandardModuleModel::AVAILABLE_FIRMWARE_VERSION), QVariant(QStringLiteral("0.0.0")));
        QCOMPARE(
            module.getConfigItem(StandardModuleModel::AVAILABE_FIRMWARE_DATE), QVariant(QStringLiteral("1.01.2000")));
        QCOMPARE(module.getConfigItem(StandardModuleModel::HARDWARE_REVISION), QVariant(QStringLiteral("0")));

        // An item the module does not have reads as the integer 0 and is never added.
        const QVariant absent = module.getConfigItem(StandardModuleModel::WM_HIGH_THRESHOLD);
        QVERIFY(absent.isValid());
        QCOMPARE(absent, QVariant(0));
        module.setConfigItem(StandardModuleModel::WM_HIGH_THRESHOLD, 5, false);
        QCOMPARE(module.getConfigItem(StandardModuleModel::WM_HIGH_THRESHOLD), QVariant(0));
        QVERIFY(module.getSpecificValues().isEmpty());

        module.setConfigItem(StandardModuleModel::NAME, QStringLiteral("Halle"), false);
        QCOMPARE(module.getName(), QStringLiteral("Halle"));
    }

    void parentOnlyModuleIsEmpty()
    {
        StandardModuleModel module;
        QCOMPARE(module.getType(), StandardModuleModel::MM);
        QVERIFY(module.getCommonValues().isEmpty());
        QVERIFY(module.getSensorsActuators().isEmpty());
        QCOMPARE(module.getName(), QString());
    }

    // Ids are signed bytes in the map form: 200 is written as -56 and reads back as the byte 200.
    void compactJsonRoundTrip()
    {
        StandardModuleModel module(QStringLiteral("Nord"), static_cast<char>(200), static_cast<char>(200));
        module.setConfigItem(StandardModuleModel::HARDWARE_REVISION, QStringLiteral("3"), false);
        const QVariantMap written = module.serialize();
        QCOMPARE(written.value("id"), QVariant(-56));
        QCOMPARE(written.value("cId"), QVariant(-56));
        QCOMPARE(written.value("type"), QVariant(66));
        QStringList common = written.value("comVal").toHash().keys();
        common.sort();
        QCOMPARE(common, QStringList({ "0", "1", "2", "3", "4", "5" }));

        const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(written)).toJson(QJsonDocument::Compact);
        QVERIFY2(json.contains("\"cId\":-56") && json.contains("\"id\":-56"), json.constData());

        StandardModuleModel copy(QString(), 0, 0);
        copy.deserialize(QJsonDocument::fromJson(json).object().toVariantMap());
        QCOMPARE(static_cast<unsigned char>(copy.getModuleId()), 200);
        QCOMPARE(static_cast<unsigned char>(copy.getCanId()), 200);
        QCOMPARE(copy.getName(), QStringLiteral("Nord"));
        QCOMPARE(copy.getConfigItem(StandardModuleModel::HARDWARE_REVISION), QVariant(QStringLiteral("3")));
        QCOMPARE(copy.serialize(), written);
    }
};

QTEST_GUILESS_MAIN(TestStandardModuleModel)
#include "tst_StandardModuleModel.moc"
