#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include "app/AppSetup.h"
#include "app/Theme.h"
#include "base/TvColors.h"

namespace {
QStringList gWarnings;
QtMessageHandler gPrevious = nullptr;
void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        gWarnings << message;
    }
    gPrevious(type, context, message);
}
} // namespace

// The shared controls plug-in views build on: each loads without a warning with the window's context objects and
// no plug-in, and the behaviour the views rely on holds.
class TestSharedControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppSetup::registerTypes();
        gPrevious = qInstallMessageHandler(recordWarnings);
    }

    void init()
    {
        gWarnings.clear();
        mEngine.reset(new QQmlEngine);
        QQmlContext* context = mEngine->rootContext();
        context->setContextProperty("sizes", mTheme.sizes());
        context->setContextProperty("fonts", mTheme.fonts());
        context->setContextProperty("margin", mTheme.margin());
        context->setContextProperty("radii", mTheme.radii());
        context->setContextProperty("globalColors", &mColors);
        context->setContextProperty("plugin", QVariant::fromValue<QObject*>(nullptr));
    }

    void cleanup()
    {
        mEngine.reset();
        QVERIFY2(gWarnings.isEmpty(), qPrintable(gWarnings.join('\n')));
    }

    void loadsWithoutWarnings_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : { "TvFoldingBox", "BasicPluginView", "PopUpOk", "PopUpOkAndCancel", "TvLabel",
                 "TvLabelButton", "TvImageButton", "TvToggleButton", "TvCheckBox", "TvSpinBoxNew", "TvSlider",
                 "TvTextField", "TvSuperCheckBox", "TvTimeSpinBox", "TvSelectableLabelButton", "TvLiveLabel",
                 "TvHorizontalMultipleToggleButton", "DeleteButton", "DisconnectedMissingOverlay", "TvErrorScreen",
                 "TvControlPanel", "TvDialogBackground" }) {
            QTest::newRow(name) << QString(name);
        }
    }

    void loadsWithoutWarnings()
    {
        QFETCH(QString, control);
        QScopedPointer<QObject> object(create(control + " {}"));
        QVERIFY(object);
    }

    void textFieldClampsToMaxValue()
    {
        QScopedPointer<QObject> field(create("TvTextField { maxValue: 250; text: \"999\" }"));
        QMetaObject::invokeMethod(field.data(), "clampToMaximum");
        QCOMPARE(field->property("text").toString(), QStringLiteral("250"));
        field->setProperty("text", "12");
        QMetaObject::invokeMethod(field.data(), "clampToMaximum");
        QCOMPARE(field->property("text").toString(), QStringLiteral("12"));
    }

    void spinBoxDefaultsAndTimeRange()
    {
        QScopedPointer<QObject> spin(create("TvSpinBoxNew { label: \"x\"; unit: \"%\" }"));
        QCOMPARE(spin->property("minimum").toInt(), 0);
        QCOMPARE(spin->property("maximum").toInt(), 100);
        QScopedPointer<QObject> time(create("TvTimeSpinBox { hour: 30; minute: 75 }"));
        QCOMPARE(time->property("hour").toInt(), 23);
        QCOMPARE(time->property("minute").toInt(), 59);
    }

    void foldingBoxValueChangedAssignsTheChannel()
    {
        QScopedPointer<QObject> box(create("TvFoldingBox { name: \"#ControlUnit\" }"));
        QVERIFY(QMetaObject::invokeMethod(box.data(), "valueChanged", Q_ARG(QVariant, 62), Q_ARG(QVariant, 1)));
        QCOMPARE(box->property("mValueChanged").toList(), QVariantList({ 62, 1 }));
        QVERIFY(!box->property("isBoxOpen").toBool());
        QMetaObject::invokeMethod(box.data(), "open");
        QVERIFY(box->property("isBoxOpen").toBool());
    }

    void controlPanelAsksForFilesOfItsExtension()
    {
        QScopedPointer<QObject> panel(create("TvControlPanel { fileExtension: \"tq5\" }"));
        QSignalSpy dialog(panel.data(), SIGNAL(openFileDialog(bool, QVariant, bool)));
        auto* button = panel->findChild<QQuickItem*>("saveToFileButton");
        QVERIFY(button);
        QMetaObject::invokeMethod(button, "clicked");
        QCOMPARE(dialog.size(), 1);
        QCOMPARE(dialog.at(0).at(1).toStringList(), QStringList { "tq5 (*.tq5)" });
        QMetaObject::invokeMethod(panel.data(), "doNotShowSaveAndLoad", Q_ARG(QVariant, true));
        QVERIFY(!panel->findChild<QQuickItem*>("saveToUnitButton")->isVisible());
    }

private:
    QObject* create(const QString& body)
    {
        QQmlComponent component(mEngine.data());
        component.setData(("import QtQuick 2.12\nimport \"qrc:/Assets/Controls\"\n" + body).toUtf8(),
            QUrl("qrc:/Assets/Controls/test.qml"));
        QObject* object = component.create();
        if (!object) {
            qWarning() << component.errorString();
        }
        return object;
    }

    Theme mTheme { 96.0, 1920, 1040 };
    TvColors mColors;
    QScopedPointer<QQmlEngine> mEngine;
};

QTEST_MAIN(TestSharedControls)
#include "tst_SharedControls.moc"
