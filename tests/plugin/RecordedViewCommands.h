#pragma once

// Every command the views sent to a recording stand-in for the plug-in during a suite, with its value as the view
// gave it, kept for the suite's last test: that test plays them into the real plug-in controller, which has no unit,
// and fails on each value the controller refuses for its form (no list, too short, no single value, no file URL).
// So a view and the controller cannot disagree on the form of a value while the views test answers in its place.

#include "ConfiguratorTestRig.h"
#include "base/QmlValue.h"
#include "base/TvEvents.h"

#include <QJsonDocument>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QThreadPool>

namespace RecordedViewCommands {

struct Command
{
    int event = 0;
    QVariant value;
};

inline QList<Command>& all()
{
    static QList<Command> commands;
    return commands;
}

inline void keep(int event, const QVariant& value)
{
    all().append({ event, QmlValue::plain(value) });
}

namespace detail {

inline QStringList& refusals()
{
    static QStringList lines;
    return lines;
}

inline QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The reasons that name the controller's state, not the value: without a unit these are expected.
inline bool refusedForTheValue(const QString& message)
{
    static const QRegularExpression refusal(QStringLiteral("ui event (\\d+) refused: (.*)$"));
    const QRegularExpressionMatch match = refusal.match(message);
    if (!match.hasMatch()) {
        return false;
    }
    static const QStringList stateReasons { QStringLiteral("no unit"), QStringLiteral("no backup file read"),
        QStringLiteral("unit locked by password"), QStringLiteral("no registries"),
        QStringLiteral("no unit was read") };
    return !stateReasons.contains(match.captured(2).trimmed());
}

inline void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && refusedForTheValue(message)) {
        refusals() << message;
    }
    if (previousHandler()) {
        previousHandler()(type, context, message);
    }
}

} // namespace detail

// Plays every kept command, in the order the views sent them, into a real plug-in controller of that product with no
// unit in reach; returns each refusal for a value's form, with the command that drew it.
inline QStringList replayIntoThePlugin(ProductRegistry::Products product, bool isVks = false)
{
    ConfiguratorTestRig::Rig base;
    base.server.goAway();
    base.configurator = std::make_unique<Configurator>(product, isVks);
    const QMetaEnum events = QMetaEnum::fromType<TvEvents::UiEvents>();
    QStringList failures;
    detail::refusals().clear();
    detail::previousHandler() = qInstallMessageHandler(&detail::handler);
    for (const Command& command : all()) {
        const int before = detail::refusals().size();
        base.configurator->uiEventHappened(command.event, command.value);
        QCoreApplication::processEvents();
        for (int i = before; i < detail::refusals().size(); ++i) {
            failures << QStringLiteral("%1 %2: %3")
                            .arg(QLatin1String(events.valueToKey(command.event)),
                                QString::fromUtf8(QJsonDocument::fromVariant(QVariantList { command.value })
                                                      .toJson(QJsonDocument::Compact)),
                                detail::refusals().at(i));
        }
    }
    // What the commands started on the pool ends before the controller goes.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    qInstallMessageHandler(detail::previousHandler());
    return failures;
}

} // namespace RecordedViewCommands
