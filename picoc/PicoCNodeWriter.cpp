/*
 * Builds a PicoCCommand tree from a run of open, statement and close calls, using a stack of open
 * blocks. A block becomes a node only when it closes, because the node's constructor takes its
 * finished child list.
 */
#include "picoc/PicoCNodeWriter.h"

PicoCNodeWriter::PicoCNodeWriter(QObject* owner)
    : mOwner(owner)
    , mBlocks(1)
{
}

void PicoCNodeWriter::statement(const QString& text)
{
    mBlocks.last().children << new PicoCCommand(mOwner, text);
}

void PicoCNodeWriter::open(PicoCCommand::Type type, const QString& first, const QString& second)
{
    Block block;
    block.type = type;
    if (type == PicoCCommand::IF || type == PicoCCommand::FUNCTION) {
        block.lines = { first, second };
    } else if (type != PicoCCommand::ELSE) {
        block.lines = { first };
    }
    mBlocks.append(block);
}

void PicoCNodeWriter::close()
{
    // The bottom entry has no parent to join, so a surplus close() does nothing.
    if (mBlocks.size() < 2) {
        return;
    }
    const Block block = mBlocks.takeLast();
    mBlocks.last().children << new PicoCCommand(mOwner, block.type, block.lines, block.children);
}

QVector<PicoCCommand*> PicoCNodeWriter::nodes()
{
    while (mBlocks.size() > 1) {
        close();
    }
    return mBlocks.first().children;
}
