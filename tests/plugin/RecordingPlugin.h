#pragma once

#include "RecordedViewCommands.h"
#include "base/TvEvents.h"

#include <QJSValue>
#include <QMetaEnum>
#include <QObject>
#include <QStringList>
#include <QVariant>

// Stands in for the plug-in where a test looks only at the commands a view sends: each uiEventHappened is kept as
// its "KEY value" text, lists flattened, for readable comparisons.
class RecordingPlugin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isFirmwareUpToDate MEMBER firmwareUpToDate)

public:
    Q_INVOKABLE void uiEventHappened(int key, QVariant value)
    {
        events << eventText(key, value);
        RecordedViewCommands::keep(key, value);
    }

    // The answer no to the question about the groups that were not read, kept as "declined KEY".
    Q_INVOKABLE void unreadGroupsQuestionDeclined(int key)
    {
        events << QStringLiteral("declined %1")
                      .arg(QLatin1String(QMetaEnum::fromType<TvEvents::UiEvents>().valueToKey(key)));
    }

    static QString eventText(int key, const QVariant& value)
    {
        const QMetaEnum keys = QMetaEnum::fromType<TvEvents::UiEvents>();
        QVariant plain = value;
        if (plain.userType() == qMetaTypeId<QJSValue>()) {
            plain = plain.value<QJSValue>().toVariant();
        }
        QString text;
        if (plain.userType() == QMetaType::QVariantList) {
            QStringList parts;
            for (const QVariant& element : plain.toList()) {
                parts << (element.userType() == QMetaType::QVariantList ? QStringLiteral("[...]") : element.toString());
            }
            text = "[" + parts.join(',') + "]";
        } else if (plain.canConvert<QObject*>() && plain.value<QObject*>()) {
            text = QStringLiteral("<object>");
        } else {
            text = plain.toString();
        }
        return QStringLiteral("%1 %2").arg(QLatin1String(keys.valueToKey(key)), text).trimmed();
    }

    QStringList events;
    bool firmwareUpToDate = true;

signals:
    void groupsLoaded();
    void deviceRemoved();
    void updateControlUnitStatus(int canId, int status);
    void confirmReplacingGroups(QString question);
};
