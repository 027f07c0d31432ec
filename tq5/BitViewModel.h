#pragma once

#include <QAbstractListModel>
#include <QBitArray>

// One row per bit of a bit array it does not own; the edit role writes the bit.
class BitViewModel : public QAbstractListModel
{
    Q_OBJECT

public:
    BitViewModel(QBitArray* bits, QObject* parent = nullptr);
    ~BitViewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void setBitArray(QBitArray* bits);

private:
    bool validRow(const QModelIndex& index) const;

    QBitArray* mBits;
};

Q_DECLARE_METATYPE(BitViewModel*)
