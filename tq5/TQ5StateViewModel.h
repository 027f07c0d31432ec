#pragma once

#include <QAbstractTableModel>
#include <QList>

// A table of states: a row per drive line or switch input, its label and the name of its state.
class TQ5StateViewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    TQ5StateViewModel(QList<quint8> states, QObject* parent, QString title, quint16 firstNumber);
    ~TQ5StateViewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setStates(QList<quint8> states);

private:
    QList<quint8> mStates;
    QHash<int, QByteArray> mRoleNames;
    QString mTitle;
    quint16 mFirstNumber;
};

Q_DECLARE_METATYPE(TQ5StateViewModel*)
