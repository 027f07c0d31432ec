#pragma once

#include "picoc/PicoCCodeWriter.h"

#include <QObject>
#include <QVector>

// Writes a fragment as a code tree for callers that want its nodes. Every node is made with the given owner as its
// QObject parent; nodes() hands back the outermost ones, in the order they were written.
class PicoCNodeWriter : public PicoCCodeWriter
{
public:
    explicit PicoCNodeWriter(QObject* owner);

    void statement(const QString& text) override;
    void open(PicoCCommand::Type type, const QString& first = QString(), const QString& second = QString()) override;
    void close() override;

    // The outermost nodes; blocks still open are closed first.
    QVector<PicoCCommand*> nodes();

private:
    struct Block
    {
        PicoCCommand::Type type = PicoCCommand::STATEMENT;
        QVector<QString> lines;
        QVector<PicoCCommand*> children;
    };

    QObject* mOwner;
    // The first entry holds the outermost nodes.
    QVector<Block> mBlocks;
};
