// Pelto as the main window's tests drive it: the placeholder plug-ins, every UI event recorded before it is handled.
#pragma once

#include <QJSValue>
#include <QMetaEnum>
#include <QStringList>
#include <QVariant>

#include "PlaceholderPlugins.h"
#include "app/Pelto.h"
#include "base/TvEvents.h"

// Overrides the one entry point for UI events and otherwise leaves Pelto's behaviour as it is. The
// list grows until a test clears it, as MainWindowRig does once the announcement is closed.
class RecordingPelto : public Pelto
{
public:
    struct Event
    {
        int key;
        QVariant value;
    };

    void uiEventHappened(int tvEvent, QVariant value) override
    {
        // Recorded before the base class handles it, so an event stands ahead of those its
        // handling triggers.
        events.append({ tvEvent, value });
        Pelto::uiEventHappened(tvEvent, value);
    }

    // "KEY value" lines, values flattened, for readable comparisons.
    QStringList eventTexts() const
    {
        QStringList out;
        const QMetaEnum keys = QMetaEnum::fromType<TvEvents::UiEvents>();
        for (const Event& event : events) {
            QString value;
            QVariant plain = event.value;
            if (plain.userType() == qMetaTypeId<QJSValue>()) {
                plain = plain.value<QJSValue>().toVariant();
            }
            if (plain.userType() == QMetaType::QVariantList) {
                QStringList parts;
                for (const QVariant& v : plain.toList()) {
                    parts << v.toString();
                }
                // Only one level is flattened; a list inside the list would give empty text.
                value = "[" + parts.join(',') + "]";
            } else if (event.value.canConvert<QObject*>() && event.value.value<QObject*>()) {
                value = "<object>";
            } else {
                value = event.value.toString();
            }
            // Trimming removes the space left behind by an empty value, so such an event reads
            // just "KEY".
            out << QStringLiteral("%1 %2").arg(QLatin1String(keys.valueToKey(event.key)), value).trimmed();
        }
        return out;
    }

    // Pelto gets the factory function rather than a finished plug-in.
    RecordingPelto()
        : Pelto(createPlaceholderPlugin)
    {
    }

    QList<Event> events;
};
