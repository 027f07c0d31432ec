/*
 * Offers a TQ5Status to QML as read-only properties that share one change signal. Whoever updates
 * the status calls onStatusLoaded afterwards, which refills the tables and then makes bindings
 * read every property again.
 */
#pragma once

#include "tq5/TQ5Status.h"

#include <QList>
#include <QObject>

class TQ5StateViewModel;

// The live status of the connected TQ5 for the views: the two state tables, the error flags as text and the
// supply voltage.
class TQ5StatusViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TQ5StateViewModel* drivelineStates READ drivelineStates NOTIFY statusChanged)
    Q_PROPERTY(TQ5StateViewModel* switcherStates READ switcherStates NOTIFY statusChanged)
    Q_PROPERTY(QString compositeError READ compositeError NOTIFY statusChanged)
    Q_PROPERTY(QString undervoltage READ undervoltage NOTIFY statusChanged)
    Q_PROPERTY(QString busError READ busError NOTIFY statusChanged)
    Q_PROPERTY(QString lk3Errors READ lk3Errors NOTIFY statusChanged)
    Q_PROPERTY(float voltage READ voltage NOTIFY statusChanged)

public:
    // Together these must not exceed TQ5Status::stateCount (6 + 13 = 19), because refresh()
    // indexes the state array up to their sum.
    static constexpr int lineCount = 6;
    static constexpr int inputCount = 13;

    // The status is neither copied nor owned: it must not be null, as the constructor reads it,
    // and must outlive this object.
    TQ5StatusViewModel(TQ5Status* status, QObject* parent = nullptr);

    TQ5StateViewModel* drivelineStates() const;
    TQ5StateViewModel* switcherStates() const;
    QString compositeError() const;
    QString undervoltage() const;
    QString busError() const;
    QString lk3Errors() const;
    float voltage() const;

signals:
    // Emitted after every load, even when no value differs.
    void statusChanged();

public slots:
    void onStatusLoaded();

private:
    void refresh();
    QString onOff(bool flag) const;

    TQ5Status* mStatus;
    TQ5StateViewModel* mDrivelineStates;
    QList<quint8> mDrivelines;
    TQ5StateViewModel* mSwitcherStates;
    QList<quint8> mSwitchers;
};
