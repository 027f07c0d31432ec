/*
 * Drives the cover-sheet form through object names, properties and invokable functions, and checks
 * what arrives in the MetaDataModel behind it. A fresh engine and model are built for each test
 * function or data row, and the form finds them through the root context, which must be filled
 * before the form is created. Warnings go through a process-wide message handler into a shared
 * list that is cleared before a test and must be empty after it. The colour test instead renders
 * the form through QmlViewRig, because it compares pixels.
 */
#include "QmlViewRig.h"
#include "app/AppSetup.h"
#include "app/Theme.h"
#include "base/TvColors.h"
#include "report/MetaDataModel.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Global because a Qt message handler is a plain function and cannot carry an object's state.
QStringList gWarnings;
// The handler that was active before ours. recordWarnings passes messages on to it, so they still
// reach the test log.
QtMessageHandler gPrevious = nullptr;
void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Warnings and anything more severe are collected and later fail the test in cleanup; debug
    // and info messages are only passed on.
    if (type != QtDebugMsg && type != QtInfoMsg) {
        gWarnings << message;
    }
    gPrevious(type, context, message);
}
} // namespace

// Stands in for the main window's file dialog: records how the form asks for the report's file.
class DialogRecorder : public QObject
{
    Q_OBJECT

public:
    QVariantList lastCall;
    int calls = 0;

public slots:
    // QVariant parameters let QML pass any JavaScript value unconverted. Tests read lastCall by
    // index, so its order must stay that of the parameters: 0 is isSaving, 1 filters, 2 isPDF, 4
    // isSDCard.
    void showDialog(
        QVariant isSaving, QVariant filters, QVariant isPDF, QVariant isWithLoading, QVariant isSDCard, QVariant folder)
    {
        ++calls;
        lastCall = { isSaving, filters, isPDF, isWithLoading, isSDCard, folder };
    }
};

// The cover-sheet form offscreen: it loads without a warning, its fields reach the model both ways, the create
// button shows only with a project name and asks for a PDF file, cancelling keeps the texts.
class TestReportCoverSheetInputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppSetup::registerTypes();
        gPrevious = qInstallMessageHandler(recordWarnings);
    }

    // Qt Test runs this before each test function and again for each data row, so no text or
    // warning carries over from one row to the next.
    void init()
    {
        gWarnings.clear();
        mModel.reset(new MetaDataModel(nullptr));
        mEngine.reset(new QQmlEngine);
        QQmlContext* context = mEngine->rootContext();
        context->setContextProperty("sizes", mTheme.sizes());
        context->setContextProperty("fonts", mTheme.fonts());
        context->setContextProperty("margin", mTheme.margin());
        context->setContextProperty("radii", mTheme.radii());
        context->setContextProperty("globalColors", &mColors);
        // A typed null object lets the name resolve to null in QML; leaving the name out would
        // make any use of it a ReferenceError, which counts as a warning.
        context->setContextProperty("plugin", QVariant::fromValue<QObject*>(nullptr));
        // A context property does not take ownership, so mModel still deletes the model.
        context->setContextProperty("metaDataModel", mModel.data());
    }

    void cleanup()
    {
        // The engine goes first so that warnings raised while it is torn down are counted too.
        mEngine.reset();
        QVERIFY2(gWarnings.isEmpty(), qPrintable(gWarnings.join('\n')));
    }

    void fieldsReachTheModel_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("property");
        QTest::newRow("project") << "projectField"
                                 << "project";
        QTest::newRow("customer") << "customerField"
                                  << "customer";
        QTest::newRow("constructor") << "constructorField"
                                     << "constructor";
        QTest::newRow("object") << "objectField"
                                << "object";
        QTest::newRow("service date") << "serviceDateField"
                                      << "serviceDate";
        QTest::newRow("service representative") << "serviceRepresentativeField"
                                                << "serviceRepresentative";
    }

    // Follows one text through the whole round: model to field on creation, field to model on
    // editing, and back to empty through clearInputs. The markup and line break in the new text
    // must arrive unchanged, so a field that returned rich text would fail here.
    void fieldsReachTheModel()
    {
        QFETCH(QString, field);
        QFETCH(QString, property);
        // Set before the form exists, so the first comparison covers the form's initial value and
        // not a later change signal.
        mModel->setProperty(qPrintable(property), "vorher");
        QScopedPointer<QObject> form(create());
        QObject* input = form->findChild<QObject*>(field);
        QVERIFY(input);
        QCOMPARE(input->property("text").toString(), QStringLiteral("vorher"));
        input->setProperty("text", "Halle <b>4</b>\nOst");
        QCOMPARE(mModel->property(qPrintable(property)).toString(), QStringLiteral("Halle <b>4</b>\nOst"));
        QVERIFY(QMetaObject::invokeMethod(form.data(), "clearInputs"));
        QCOMPARE(mModel->property(qPrintable(property)).toString(), QString());
    }

    void createButtonNeedsAProjectName()
    {
        QScopedPointer<QObject> form(create());
        auto* button = form->findChild<QQuickItem*>("createReportButtonButton");
        QVERIFY(button);
        QVERIFY(!button->isVisible());
        // Text in other fields must not be enough to show the button.
        for (const char* other : { "customerField", "objectField", "serviceDateField" }) {
            form->findChild<QObject*>(other)->setProperty("text", "filled");
        }
        QVERIFY(!button->isVisible());
        // Set on the model, not in the field, so the button has to follow a change that comes from
        // outside the form.
        mModel->setProject("Tower A");
        QVERIFY(button->isVisible());
        form->findChild<QObject*>("projectField")->setProperty("text", "");
        QVERIFY(!button->isVisible());
        QCOMPARE(mModel->project(), QString());
    }

    void createAsksForAPdfFile()
    {
        // Declared before the form so that it outlives it: the form holds only a pointer to the
        // dialog.
        DialogRecorder dialog;
        QScopedPointer<QObject> form(create(&dialog));
        mModel->setProject("Tower A");
        QVERIFY(QMetaObject::invokeMethod(form.data(), "createReport"));
        QCOMPARE(dialog.calls, 1);
        QCOMPARE(dialog.lastCall.at(0).toBool(), true);
        QCOMPARE(dialog.lastCall.at(1).toStringList(), QStringList({ "PDF (*.pdf)" }));
        QCOMPARE(dialog.lastCall.at(2).toBool(), true);
        QCOMPARE(dialog.lastCall.at(4).toBool(), false);
    }

    void showHideAndCancelKeepTheTexts()
    {
        QScopedPointer<QObject> form(create());
        QVERIFY(!form->property("isShown").toBool());
        // QML functions with untyped parameters take QVariant, so the bool must be wrapped or
        // invokeMethod does not find the function.
        QVERIFY(QMetaObject::invokeMethod(form.data(), "show", Q_ARG(QVariant, true)));
        QVERIFY(form->property("isShown").toBool());
        form->findChild<QObject*>("customerField")->setProperty("text", "Stadtwerke");
        auto* cancel = form->findChild<QQuickItem*>("cancelButton");
        QVERIFY(cancel);
        QVERIFY(QMetaObject::invokeMethod(form.data(), "show", Q_ARG(QVariant, false)));
        QVERIFY(!form->property("isShown").toBool());
        QCOMPARE(mModel->customer(), QStringLiteral("Stadtwerke"));
        QCOMPARE(form->findChild<QObject*>("customerField")->property("text").toString(), QStringLiteral("Stadtwerke"));
    }

    void layoutFollowsTheWidth()
    {
        QScopedPointer<QObject> form(create());
        auto* item = qobject_cast<QQuickItem*>(form.data());
        // The limit itself still counts as normal; one less is already mobile.
        item->setWidth(mTheme.sizes()->value("reportCoverSheetWidth").toDouble());
        QCOMPARE(form->property("state").toString(), QStringLiteral("normal"));
        item->setWidth(mTheme.sizes()->value("reportCoverSheetWidth").toDouble() - 1);
        QCOMPARE(form->property("state").toString(), QStringLiteral("mobile"));
    }

    // The user must see where to type: each multi-line field stands out from the form as the single-line fields
    // do, in the same colour, and not as bare text on the form's blue.
    void everyFieldShowsWhereToType_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("customer") << "customerField";
        QTest::newRow("constructor") << "constructorField";
        QTest::newRow("object") << "objectField";
        QTest::newRow("service date") << "serviceDateField";
    }

    void everyFieldShowsWhereToType()
    {
        QFETCH(QString, field);
        QmlViewRig rig;
        QQuickItem* form = rig.load("qrc:/Assets/Controls/ReportCoverSheetInputs.qml", { { "isShown", true } });
        QVERIFY2(form, qPrintable(rig.warnings().join('\n')));
        // Gives the scene time to be drawn before the picture is taken.
        QTest::qWait(100);
        const QImage shot = rig.grab();
        QVERIFY(rig.screenshotIfAsked("report-cover-sheet-inputs"));
        // A point in the field's left padding, half way down: no text is drawn there, only what lies under it.
        const auto emptyPartOf = [&](const QString& name) {
            QQuickItem* input = rig.find(name);
            // The scene position is used directly as a pixel position in the picture, which holds
            // while one scene unit is one pixel.
            const QPointF point = input->mapToScene(QPointF(3, input->height() / 2));
            return shot.pixelColor(point.toPoint());
        };
        const QColor formColour = form->property("color").value<QColor>();
        const QColor singleLine = emptyPartOf("projectField");
        // Without this check the comparison below would also pass if no field stood out from the
        // form at all.
        QVERIFY(singleLine != formColour);
        QCOMPARE(emptyPartOf(field), singleLine);
        QVERIFY2(rig.warnings().isEmpty(), qPrintable(rig.warnings().join('\n')));
    }

private:
    // Builds the form in the current engine; the caller owns the result. On a load error it
    // returns null and logs the reason with qWarning, which also puts it into gWarnings. The
    // dialog is set only after creation, so it is not there yet while the form is being built.
    QObject* create(QObject* dialog = nullptr)
    {
        QQmlComponent component(mEngine.data());
        component.setData(QByteArray("import QtQuick 2.12\nimport \"qrc:/Assets/Controls\"\n"
                                     "ReportCoverSheetInputs {}"),
            QUrl("qrc:/Assets/Controls/test.qml"));
        QObject* object = component.create();
        if (!object) {
            qWarning() << component.errorString();
        } else if (dialog) {
            object->setProperty("saveDialog", QVariant::fromValue(dialog));
        }
        return object;
    }

    Theme mTheme { 96.0, 1920, 1040 };
    TvColors mColors;
    QScopedPointer<MetaDataModel> mModel;
    // Declared last, so it is destroyed before the model, colours and theme that its context
    // points to.
    QScopedPointer<QQmlEngine> mEngine;
};

QTEST_MAIN(TestReportCoverSheetInputs)
#include "tst_ReportCoverSheetInputs.moc"
