#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The six texts of a report's cover sheet. The plug-in controllers own one each and publish it to QML; the report
// takes a copy when it starts, so edits made while it is being written do not reach it.
class MetaDataModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(QString customer READ customer WRITE setCustomer NOTIFY customerChanged)
    Q_PROPERTY(QString constructor READ constructor WRITE setConstructor NOTIFY constructorChanged)
    Q_PROPERTY(QString object READ object WRITE setObject NOTIFY objectChanged)
    Q_PROPERTY(QString serviceDate READ serviceDate WRITE setServiceDate NOTIFY serviceDateChanged)
    Q_PROPERTY(QString serviceRepresentative READ serviceRepresentative WRITE setServiceRepresentative NOTIFY
            serviceRepresentativeChanged)

public:
    explicit MetaDataModel(QObject* parent);

    QString project() const;
    QString customer() const;
    QString constructor() const;
    QString object() const;
    QString serviceDate() const;
    QString serviceRepresentative() const;

    void setProject(const QString& project);
    void setCustomer(const QString& customer);
    void setConstructor(const QString& constructor);
    void setObject(const QString& object);
    void setServiceDate(const QString& serviceDate);
    void setServiceRepresentative(const QString& serviceRepresentative);

    // The texts as a unit keeps them ("repMeta.txt"): one JSON object of the six texts.
    static QByteArray unitText(const QString& project, const QString& customer, const QString& constructor,
        const QString& object, const QString& serviceDate, const QString& serviceRepresentative);
    // Takes all six texts from a unit's "repMeta.txt"; a text the unit does not hold reads as empty.
    void readUnitText(const QByteArray& text);

signals:
    void projectChanged();
    void customerChanged();
    void constructorChanged();
    void objectChanged();
    void serviceDateChanged();
    void serviceRepresentativeChanged();

private:
    QString mProject;
    QString mCustomer;
    QString mConstructor;
    QString mObject;
    QString mServiceDate;
    QString mServiceRepresentative;
};
