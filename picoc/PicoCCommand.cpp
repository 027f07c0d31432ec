/*
 * Builds code tree nodes and deletes whole trees; a node's children are stored as given and are
 * not reparented to it.
 */
#include "picoc/PicoCCommand.h"

PicoCCommand::PicoCCommand()
    : QObject(nullptr)
{
}

PicoCCommand::PicoCCommand(QObject* parent, const QString& line)
    : QObject(parent)
    , lines { line }
    , type(STATEMENT)
{
}

PicoCCommand::PicoCCommand(
    QObject* parent, Type type, const QVector<QString>& lines, const QVector<PicoCCommand*>& children)
    : QObject(parent)
    , children(children)
    , lines(lines)
    , type(type)
{
}

PicoCCommand::~PicoCCommand() = default;

// The list must hold no null entry, and a node may appear only once in the tree, or it would be
// deleted twice.
void PicoCCommand::deleteCommands(const QVector<PicoCCommand*>& commands)
{
    for (PicoCCommand* command : commands) {
        if (!command->children.isEmpty()) {
            deleteCommands(command->getChildren());
        }
        delete command;
    }
}
