// The data-point pages against the real plug-in controller in virtual mode: bus detectors of the control module and
// KNX data points of the KNX module, edited as a user would, with the effect on the real data points.
#include "EditingViewRig.h"

#include "managers/DataPointManager.h"
#include "model/eventgroups/DataPointContainerModel.h"

#include <QQuickWindow>

using namespace EditingViewRig;

namespace {
const int controlModuleId = 0;
const int knxModuleId = 5;
} // namespace

class tst_DataPointViews : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<VirtualPlugin> mPlugin;
    std::unique_ptr<QmlViewRig> mRig;

    QQuickItem* loadPage(bool isKnx)
    {
        return mRig->load(viewUrl("DataPoints/DataPointView.qml"),
            { { "canId", 0 }, { "moduleId", isKnx ? knxModuleId : controlModuleId }, { "isKnx", isKnx } });
    }

    QSharedPointer<DataPointContainerModel> onlyDataPoint(int moduleId) const
    {
        QSharedPointer<DataPointContainerModel> found;
        for (const auto& container : DataPointManager::instance()->getDataPointsOfCanId(0)) {
            if (container->getModuleId() == moduleId) {
                found = container;
            }
        }
        return found;
    }

    // Types into a text field as a user would.
    void typeInto(QQuickItem* field, const QString& text)
    {
        QVERIFY(field);
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "selectAll");
        for (const QChar c : text) {
            QTest::keyClick(field->window(), c.toLatin1());
        }
        QTest::keyClick(field->window(), Qt::Key_Tab);
    }

    // Adds a data point with "+" and opens its box.
    QQuickItem* addAndOpen(QQuickItem* page, const QString& boxName)
    {
        if (!mRig->click("addDataPoint") || !QTest::qWaitFor([&]() { return mRig->find(boxName, page); }, 5000)) {
            return nullptr;
        }
        QQuickItem* box = mRig->find(boxName, page);
        // The fold arrow: the middle of the header is the name field, which a click edits.
        mRig->click(box->property("headerImage").value<QQuickItem*>());
        if (!QTest::qWaitFor([&]() { return box->property("isBoxOpen").toBool(); }, 5000)) {
            return nullptr;
        }
        // The box grows with an animation; clicks wait until its content is in place.
        QTest::qWait(400);
        return box;
    }

private slots:
    void init()
    {
        mPlugin = std::make_unique<VirtualPlugin>();
        mRig = std::make_unique<QmlViewRig>(mPlugin->plugin());
    }

    void cleanup()
    {
        QVERIFY2(mRig->warnings().isEmpty(), qPrintable(mRig->warnings().join('\n')));
        mRig.reset();
        mPlugin.reset();
    }

    void loadsWithoutPlugin_data()
    {
        QTest::addColumn<bool>("isKnx");
        QTest::newRow("bus") << false;
        QTest::newRow("KNX") << true;
    }

    void loadsWithoutPlugin()
    {
        QFETCH(bool, isKnx);
        mRig->setPlugin(nullptr);
        QVERIFY(loadPage(isKnx));
        QVERIFY(!mRig->find("addDataPoint")->isVisible());
    }

    // A bus data point: "+" adds it, an address above 30 becomes 30, the smoke-detector mode drops the vent use.
    void busDataPoint()
    {
        QQuickItem* page = loadPage(false);
        QVERIFY(page);
        QVERIFY(!mRig->find("knxAssemblyInstructions")->isVisible());
        QQuickItem* box = addAndOpen(page, "busDataPoint");
        QVERIFY(box);
        const auto container = onlyDataPoint(controlModuleId);
        QVERIFY(container);
        QCOMPARE(container->getMode(), int(DataPointContainerModel::BUS_BGU));

        const int addresses = container->getAddresses().size();
        QVERIFY(mRig->click(mRig->find("busAddressAdd", box)));
        QTRY_COMPARE(container->getAddresses().size(), addresses + 1);
        QTRY_VERIFY(mRig->find("busAddressField_0", box));
        typeInto(mRig->find("busAddressField_0", box), "45");
        QTRY_COMPARE(container->getAddresses().value(0, 999), 30u);
        QCOMPARE(mRig->find("busAddressField_0", box)->property("text").toString(), QStringLiteral("30"));

        QVERIFY(mRig->click(mRig->find("busVent", box)));
        QTRY_VERIFY(container->isVent());
        QVERIFY(mRig->screenshotIfAsked("datapoints-bus"));
        box->setProperty("isBusBgu", false);
        QMetaObject::invokeMethod(box, "edited");
        QTRY_COMPARE(container->getMode(), int(DataPointContainerModel::SMOKEDETECTOR));
    }

    // An address field takes 1 up to its maximum: 0, which the unit would take for another device, and an emptied
    // field write nothing, so the data point keeps the address it had.
    void addressFieldTakesOneToItsMaximum_data()
    {
        QTest::addColumn<bool>("isKnx");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<uint>("expected");
        QTest::newRow("bus 0") << false << "0" << 0u;
        QTest::newRow("bus emptied") << false << "" << 0u;
        QTest::newRow("bus 7") << false << "7" << 7u;
        QTest::newRow("KNX 0") << true << "0" << 0u;
        QTest::newRow("KNX emptied") << true << "" << 0u;
        QTest::newRow("KNX 24") << true << "24" << 24u;
    }

    void addressFieldTakesOneToItsMaximum()
    {
        QFETCH(bool, isKnx);
        QFETCH(QString, typed);
        QFETCH(uint, expected);
        QQuickItem* page = loadPage(isKnx);
        QVERIFY(page);
        QQuickItem* box = addAndOpen(page, isKnx ? "knxDataPoint" : "busDataPoint");
        QVERIFY(box);
        const auto container = onlyDataPoint(isKnx ? knxModuleId : controlModuleId);
        QVERIFY(container);
        if (isKnx) {
            QVERIFY(mRig->click(mRig->find("knxUseWeather", box)));
            QTRY_VERIFY(mRig->find("knxInputAdd", box) && mRig->find("knxInputAdd", box)->isVisible());
            QTest::qWait(400);
        }
        const QString prefix = isKnx ? QStringLiteral("knxInput") : QStringLiteral("busAddress");
        const int before = container->getAddresses().size();
        QVERIFY(mRig->click(mRig->find(prefix + "Add", box)));
        QTRY_COMPARE(container->getAddresses().size(), before + 1);
        const int row = before;
        QTRY_VERIFY(mRig->find(prefix + "Field_" + QString::number(row), box));
        const uint given = container->getAddresses().at(row);
        QVERIFY(given >= 1);
        QQuickItem* field = mRig->find(prefix + "Field_" + QString::number(row), box);
        if (typed.isEmpty()) {
            field->forceActiveFocus();
            QMetaObject::invokeMethod(field, "selectAll");
            QTest::keyClick(field->window(), Qt::Key_Backspace);
            QTest::keyClick(field->window(), Qt::Key_Tab);
        } else {
            typeInto(field, typed);
        }
        QTest::qWait(100);
        QCOMPARE(container->getAddresses().at(row), expected == 0 ? given : expected);
    }

    // A KNX data point switched from weather to SHEV use only keeps its output addresses and loses its inputs.
    void knxDataPointUses()
    {
        QQuickItem* page = loadPage(true);
        QVERIFY(page);
        QVERIFY(mRig->find("knxAssemblyInstructions")->isVisible());
        QQuickItem* box = addAndOpen(page, "knxDataPoint");
        QVERIFY(box);
        const auto container = onlyDataPoint(knxModuleId);
        QVERIFY(container);

        QVERIFY(mRig->click(mRig->find("knxUseWeather", box)));
        QTRY_VERIFY(container->isWeather());
        QTRY_VERIFY(mRig->find("knxInputAdd", box) && mRig->find("knxInputAdd", box)->isVisible());
        // The box grows with an animation before the new buttons can be reached.
        QTest::qWait(400);
        QVERIFY(mRig->click(mRig->find("knxInputAdd", box)));
        QVERIFY(mRig->click(mRig->find("knxOutputAdd", box)));
        QTRY_VERIFY(mRig->find("knxInputField_0", box) && mRig->find("knxOutputField_0", box));
        typeInto(mRig->find("knxInputField_0", box), "7");
        typeInto(mRig->find("knxOutputField_0", box), "99");
        QTRY_COMPARE(container->getAddresses().value(0, 999), 7u);
        QTRY_COMPARE(container->getOutputAddresses().value(0, 999), 24u);
        QVERIFY(mRig->screenshotIfAsked("datapoints-knx"));

        QVERIFY(mRig->click(mRig->find("knxUseShev", box)));
        QVERIFY(mRig->click(mRig->find("knxUseWeather", box)));
        QTRY_VERIFY(!container->isWeather());
        QVERIFY(container->isShev());
        QCOMPARE(container->getAddresses(), QVector<uint>());
        QCOMPARE(container->getOutputAddresses(), QVector<uint>({ 24 }));
        QVERIFY(!mRig->find("knxInputAdd", box)->isVisible());
    }

    // What a box holds stays inside it: the vent switch behaviour's two options side by side when open, both lines
    // of the address preview below the name when closed.
    void knxBoxShowsItsContentWhole()
    {
        QQuickItem* page = loadPage(true);
        QQuickItem* box = addAndOpen(page, "knxDataPoint");
        QVERIFY(box);
        QVERIFY(mRig->click(mRig->find("knxUseVent", box)));
        QTRY_VERIFY(mRig->find("knxVentSwitchMode", box)->isVisible());
        QTest::qWait(400);
        QQuickItem* toggle = mRig->find("knxVentSwitchMode", box);
        const QRectF options = toggle->mapRectToItem(box, QRectF(0, 0, toggle->width(), toggle->height()));
        QVERIFY2(options.right() <= box->width(),
            qPrintable(QStringLiteral("options end at %1 in a box %2 wide").arg(options.right()).arg(box->width())));
        QVERIFY(mRig->screenshotIfAsked("datapoints-knx-vent"));

        QVERIFY(mRig->click(mRig->find("foldingBoxHeader", box)));
        QTRY_VERIFY(!box->property("isBoxOpen").toBool());
        QTest::qWait(400);
        QQuickItem* preview = mRig->find("foldingBoxDescription", box);
        QVERIFY(preview);
        QCOMPARE(preview->property("lineCount").toInt(), 2);
        const QRectF lines = preview->mapRectToItem(box, QRectF(0, 0, preview->width(), preview->height()));
        QVERIFY2(lines.bottom() <= box->height(),
            qPrintable(QStringLiteral("preview ends at %1 in a box %2 high").arg(lines.bottom()).arg(box->height())));
        QVERIFY(mRig->screenshotIfAsked("datapoints-knx-closed"));
    }

    // Deleting asks first; OK removes the data point.
    void deleteAsksFirst()
    {
        QQuickItem* page = loadPage(true);
        QQuickItem* box = addAndOpen(page, "knxDataPoint");
        QVERIFY(box);
        QVERIFY(onlyDataPoint(knxModuleId));
        QVERIFY(mRig->click(mRig->find("dataPointDelete", box)));
        QTRY_VERIFY(mRig->find("popUpOkButton") && mRig->find("popUpOkButton")->isVisible());
        QVERIFY(onlyDataPoint(knxModuleId));
        QVERIFY(mRig->click(mRig->find("popUpOkButton")));
        QTRY_VERIFY(!onlyDataPoint(knxModuleId));
    }
};

QTEST_MAIN(tst_DataPointViews)
#include "tst_DataPointViews.moc"
