/*
 * Checks the text fields of MetaDataModel without building a report. Each test creates its own
 * model without a parent, so no state passes between tests and their order does not matter. One
 * test compares the declared property names with a fixed list, a data-driven one writes each
 * property by name and counts its signal, and the last uses the typed setters to show that fields
 * do not affect each other.
 */
#include "report/MetaDataModel.h"

#include <QtTest>

// Each cover-sheet text as a Qt property: reading, writing through the meta-object (as QML does) and the change
// signal that fires only on a real change.
class TestMetaDataModel : public QObject
{
    Q_OBJECT

private slots:
    void newModelHoldsSixEmptyTexts()
    {
        // QCOMPARE treats a null and an empty QString as equal, so these checks accept either.
        MetaDataModel model(nullptr);
        QCOMPARE(model.project(), QString());
        QCOMPARE(model.customer(), QString());
        QCOMPARE(model.constructor(), QString());
        QCOMPARE(model.object(), QString());
        QCOMPARE(model.serviceDate(), QString());
        QCOMPARE(model.serviceRepresentative(), QString());
    }

    void propertiesAreDeclaredInFieldOrder()
    {
        const QMetaObject& meta = MetaDataModel::staticMetaObject;
        const QStringList expected
            = { "project", "customer", "constructor", "object", "serviceDate", "serviceRepresentative" };
        QStringList names;
        // Starting at propertyOffset() skips the properties inherited from QObject, such as
        // objectName, so a property added to the model, renamed or moved fails the comparison.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            names << QString::fromLatin1(meta.property(i).name());
        }
        QCOMPARE(names, expected);
    }

    void changeSignalFiresOnlyOnChange_data()
    {
        QTest::addColumn<QString>("property");
        // The signal travels as its SIGNAL() string because a table row picks it at run time; a
        // misspelt one is only noticed when the test runs.
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("project") << "project" << QByteArray(SIGNAL(projectChanged()));
        QTest::newRow("customer") << "customer" << QByteArray(SIGNAL(customerChanged()));
        QTest::newRow("constructor") << "constructor" << QByteArray(SIGNAL(constructorChanged()));
        QTest::newRow("object") << "object" << QByteArray(SIGNAL(objectChanged()));
        QTest::newRow("serviceDate") << "serviceDate" << QByteArray(SIGNAL(serviceDateChanged()));
        QTest::newRow("serviceRepresentative")
            << "serviceRepresentative" << QByteArray(SIGNAL(serviceRepresentativeChanged()));
    }

    void changeSignalFiresOnlyOnChange()
    {
        QFETCH(QString, property);
        QFETCH(QByteArray, signal);
        MetaDataModel model(nullptr);
        QSignalSpy changed(&model, signal.constData());
        QSignalSpy anyOther(&model, &QObject::objectNameChanged);

        // Assigning the empty text a new model already holds is no change.
        QVERIFY(model.setProperty(qPrintable(property), QString()));
        QCOMPARE(changed.count(), 0);

        // setProperty() returns true only for a declared, writable property; an unknown name would
        // become a dynamic property and return false.
        QVERIFY(model.setProperty(qPrintable(property), QStringLiteral("Rathaus Nord, 2. OG")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.property(qPrintable(property)).toString(), QStringLiteral("Rathaus Nord, 2. OG"));

        // The same text again must leave the count at 1; clearing it afterwards is a real change
        // and raises it to 2.
        QVERIFY(model.setProperty(qPrintable(property), QStringLiteral("Rathaus Nord, 2. OG")));
        QCOMPARE(changed.count(), 1);

        QVERIFY(model.setProperty(qPrintable(property), QString()));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.property(qPrintable(property)).toString(), QString());
        QCOMPARE(anyOther.count(), 0);
    }

    // A text written to one field leaves the others and their signals alone.
    void fieldsAreIndependent()
    {
        MetaDataModel model(nullptr);
        QSignalSpy project(&model, &MetaDataModel::projectChanged);
        QSignalSpy customer(&model, &MetaDataModel::customerChanged);
        model.setCustomer(QStringLiteral("Stadtwerke"));
        model.setCustomer(QStringLiteral("Stadtwerke"));
        QCOMPARE(customer.count(), 1);
        QCOMPARE(project.count(), 0);
        QCOMPARE(model.customer(), QStringLiteral("Stadtwerke"));
        QCOMPARE(model.project(), QString());
        // The date field is free text: neither an invalid date nor markup is rejected or altered.
        model.setServiceDate(QStringLiteral("not a date <b>"));
        QCOMPARE(model.serviceDate(), QStringLiteral("not a date <b>"));
    }
};

QTEST_GUILESS_MAIN(TestMetaDataModel)
#include "tst_MetaDataModel.moc"
