#pragma once

#include "picoc/PicoCCommand.h"

#include <QString>

// Where the generator's steps write a fragment of the program: statements and the blocks that hold them (a
// condition, else, switch, case, loop or function), each opened and closed in turn. A step writes its fragment once;
// the writer decides whether it becomes program text straight away or a code tree for callers that want the nodes.
class PicoCCodeWriter
{
public:
    virtual ~PicoCCodeWriter() = default;

    // A statement; the ";" that ends it is the writer's.
    virtual void statement(const QString& text) = 0;
    // Opens a block as a node of the type with the given lines would: a condition takes its keyword and one
    // operand, a function its head and arguments, a switch, case or loop its one line, else nothing.
    virtual void open(PicoCCommand::Type type, const QString& first = QString(), const QString& second = QString()) = 0;
    // Ends the innermost open block.
    virtual void close() = 0;
};
