#pragma once

// What the view tests of the plug-in's variants share: the real plug-in controller as "plugin" for a QML view
// rig, with no unit in reach (the simulated installation is switched off), so that only the test's own signals
// and the views' commands move the views. Every command a view sends is recorded.

#include "ConfiguratorTestRig.h"
#include "QmlViewRig.h"
#include "RecordedViewCommands.h"
#include "base/QmlValue.h"
#include "base/TvEvents.h"

#include <QFontMetricsF>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QQmlContext>
#include <functional>

namespace ViewPluginRig {

// The main window opens at this size where the screen allows.
const QSize defaultWindow(1366, 800);

// The room the main window of that size leaves a plug-in's view: below the header bar, above the footer with the
// version.
inline QSizeF pluginArea(QmlViewRig& rig, QSize window = defaultWindow)
{
    const auto theme = [&rig](const char* map, const char* name) {
        return rig.context()->contextProperty(map).value<QObject*>()->property(name).toDouble();
    };
    QFont font;
    font.setPixelSize(qRound(theme("fonts", "seven_pt")));
    const double footer = QFontMetricsF(font).height() + 2 * theme("margin", "two");
    const double header = theme("sizes", "clickableSize") * 1.6;
    return QSizeF(window.width(), window.height() - header - footer);
}

// The controller with its commands recorded; a responder may answer them in place of a unit.
class RecordingConfigurator : public Configurator
{
public:
    using Configurator::Configurator;

    void uiEventHappened(int tvEvent, QVariant value) override
    {
        calls.append(qMakePair(tvEvent, QmlValue::plain(value)));
        RecordedViewCommands::keep(tvEvent, value);
        if (responder) {
            responder(tvEvent, value);
        }
    }

    // "EVENT_NAME value" lines, the value as compact JSON.
    QStringList transcript() const
    {
        const QMetaEnum events = QMetaEnum::fromType<TvEvents::UiEvents>();
        QStringList lines;
        for (const auto& call : calls) {
            const QVariant wrapped = QVariantList { call.second };
            QByteArray json = QJsonDocument::fromVariant(wrapped).toJson(QJsonDocument::Compact);
            json = json.mid(1, json.size() - 2);
            lines << QStringLiteral("%1 %2").arg(
                QString::fromLatin1(events.valueToKey(call.first)), QString::fromUtf8(json));
        }
        return lines;
    }

    QList<int> events() const
    {
        QList<int> list;
        for (const auto& call : calls) {
            list << call.first;
        }
        return list;
    }

    QList<QPair<int, QVariant>> calls;
    std::function<void(int, QVariant)> responder;
};

struct Rig
{
    explicit Rig(ProductRegistry::Products product, bool isVks = false, QSize windowSize = QSize(1400, 900))
    {
        // No unit answers: the controller keeps looking while the test plays the unit's part.
        base.server.goAway();
        auto recording = std::make_unique<RecordingConfigurator>(product, isVks);
        plugin = recording.get();
        base.configurator = std::move(recording);
        views = std::make_unique<QmlViewRig>(plugin, windowSize);
    }

    ~Rig()
    {
        views.reset();
        plugin = nullptr;
    }

    ConfiguratorTestRig::Rig base;
    RecordingConfigurator* plugin = nullptr;
    std::unique_ptr<QmlViewRig> views;
};

} // namespace ViewPluginRig
