// The main window as its suites load it: the real Main.qml with the placeholder plug-ins, every warning of a test
// failing it, and the helpers that find, click and measure what the window shows.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QJSValue>
#include <QLineEdit>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

#include "FrameLine.h"
#include "QmlViewRig.h"
#include "app/AppSetup.h"
#include "app/Theme.h"
#include "app/Translator.h"
#include "base/AppConstants.h"
#include "base/Clock.h"
#include "base/TvColors.h"

#include "RecordingPelto.h"

class MainWindowRig : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        AppSetup::registerTypes();
        previousHandler() = qInstallMessageHandler(recordWarnings);
    }

    void init()
    {
        warningsOfRun().clear();
        QSettings(AppConstants::settingsOrganization, AppConstants::applicationName)
            .setValue("translator/language", "EN");
        mEngine.reset(new QQmlApplicationEngine);
        mTheme.reset(new Theme(96.0, 1920, 1040));
        mPelto.reset(new RecordingPelto);
        mColors.reset(new TvColors);
        mTranslator.reset(AppSetup::installViewContext(mEngine->rootContext(), mPelto.data(), *mTheme, mColors.data()));
        mEngine->load(QUrl("qrc:/PresentationLayer/Main.qml"));
        QVERIFY(!mEngine->rootObjects().isEmpty());
        mWindow = qobject_cast<QQuickWindow*>(mEngine->rootObjects().first());
        QVERIFY(mWindow);
        // The start-up announcement opens while the window still takes its size; its frame holds what it says
        // at the size the window then has.
        QVERIFY(QTest::qWaitForWindowExposed(mWindow));
        for (const char* part : { "popUpText", "popUpOkButton", "announcementDownloadButton" }) {
            QVERIFY2(insideFrame("announcement", part), part);
        }
        // The offscreen screen is small; the window is tried at a common desktop size.
        mWindow->setVisibility(QWindow::Windowed);
        mWindow->resize(1400, 900);
        QVERIFY(QTest::qWaitForWindowExposed(mWindow));
        // The announcement is modal: it goes first.
        QVERIFY(click(child("announcement", "popUpOkButton")));
        mPelto->events.clear();
    }

    void cleanup()
    {
        const QStringList warnings = warningsOfRun();
        mEngine.reset();
        mTranslator.reset();
        mPelto.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mColors.reset();
        mTheme.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable("warnings:\n" + warnings.join('\n')));
    }

protected:
    // Every warning of the run; a QML view must load and work without one.
    static QStringList& warningsOfRun()
    {
        static QStringList warnings;
        return warnings;
    }

    static QtMessageHandler& previousHandler()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }

    static void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
            warningsOfRun() << message;
        }
        previousHandler()(type, context, message);
    }

    // Searches the object tree and the item tree (popups show their content in the window's overlay).
    static QObject* findByName(QObject* root, const QString& name)
    {
        QList<QObject*> queue { root };
        QSet<QObject*> seen;
        while (!queue.isEmpty()) {
            QObject* current = queue.takeFirst();
            if (!current || seen.contains(current)) {
                continue;
            }
            seen.insert(current);
            if (current != root && current->objectName() == name) {
                return current;
            }
            queue.append(current->children());
            if (auto* quickItem = qobject_cast<QQuickItem*>(current)) {
                for (QQuickItem* childItem : quickItem->childItems()) {
                    queue.append(childItem);
                }
            }
            if (auto* content = current->property("contentItem").value<QQuickItem*>()) {
                queue.append(content);
            }
        }
        return nullptr;
    }

    QObject* object(const QString& name) const
    {
        if (QObject* found = findByName(mWindow, name)) {
            return found;
        }
        return findByName(mWindow->contentItem(), name);
    }

    QQuickItem* item(const QString& name) const { return qobject_cast<QQuickItem*>(object(name)); }

    QQuickItem* child(const QString& parentName, const QString& name) const
    {
        QObject* parent = object(parentName);
        return parent ? qobject_cast<QQuickItem*>(findByName(parent, name)) : nullptr;
    }

    QQmlPropertyMap& sizes() const { return *mTheme->sizes(); }

    // Whether the named part of a pop-up lies whole on the pop-up's frame, once the pop-up has settled.
    bool insideFrame(const QString& popupName, const QString& partName)
    {
        QObject* popup = object(popupName);
        QQuickItem* part = child(popupName, partName);
        if (!popup || !part) {
            return false;
        }
        QTest::qWait(sizes().value("half").toInt() + 100);
        auto* frame = popup->property("background").value<QQuickItem*>();
        if (!frame) {
            return false;
        }
        const QRectF frameRect = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        const QRectF partRect = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
        if (!frameRect.contains(partRect)) {
            qWarning() << partName << partRect << "outside the frame" << frameRect;
            return false;
        }
        return true;
    }

    bool click(QQuickItem* target)
    {
        if (!target || !target->isVisible() || !target->isEnabled()) {
            qWarning() << "cannot click" << (target ? target->objectName() : QStringLiteral("(missing)"));
            return false;
        }
        // Let folding and sliding animations finish: a clipped item takes no clicks.
        QTest::qWait(sizes().value("half").toInt() + 100);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(mWindow, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCoreApplication::processEvents();
        return true;
    }

    QScopedPointer<QQmlApplicationEngine> mEngine;
    QScopedPointer<Theme> mTheme;
    QScopedPointer<RecordingPelto> mPelto;
    QScopedPointer<Translator> mTranslator;
    QScopedPointer<TvColors> mColors;
    QQuickWindow* mWindow = nullptr;
};
