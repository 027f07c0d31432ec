#pragma once

#include "picoc/PicoCCodeWriter.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <QVector>

// Writes a fragment straight into program text, exactly as the code tree of the same fragment renders, without
// making the nodes. Also holds the rules by which a node's header and its closing are written, for the renderer.
class PicoCTextWriter : public PicoCCodeWriter
{
public:
    explicit PicoCTextWriter(QString& text);
    ~PicoCTextWriter() override;

    void statement(const QString& text) override;
    void open(PicoCCommand::Type type, const QString& first = QString(), const QString& second = QString()) override;
    void close() override;

    // The header line of a node of the type whose lines are first and second. A condition of more operands goes
    // through appendCondition.
    static void appendHeader(QString& target, PicoCCommand::Type type, QStringView first, QStringView second);
    // The header of a condition: the keyword, then the operands, bracketed only when the condition joins several
    // of them (the operators never are).
    static void appendCondition(QString& target, const QVector<QString>& lines);
    // What ends the block of a node of the type; empty for a statement or comment.
    static QStringView closing(PicoCCommand::Type type);

private:
    QString& mText;
    QVarLengthArray<PicoCCommand::Type, 16> mOpen;
};
