#pragma once

#include <QObject>
#include <QString>
#include <QVector>

// One node of the code tree from which the program generator renders "main.c": a statement, condition, switch,
// loop or function. A node never owns its children; its lifetime is its QObject parent's, or ends with
// deleteCommands, or with the registry that keeps it.
class PicoCCommand : public QObject
{
    Q_OBJECT

public:
    enum Type : qint32
    {
        STATEMENT = 0,
        IF = 1,
        ELSE = 2,
        SWITCH = 3,
        CASE = 4,
        WHILE = 5,
        FUNCTION = 6,
        COMMENT = 7,
        FOR = 8
    };
    Q_ENUM(Type)

    PicoCCommand();
    PicoCCommand(QObject* parent, const QString& line);
    PicoCCommand(QObject* parent, Type type, const QVector<QString>& lines, const QVector<PicoCCommand*>& children);
    ~PicoCCommand() override;

    Type getType() const { return type; }
    QVector<QString> getLines() const { return lines; }
    // The lines and children without a copy, for the renderer and other walks that only read them.
    const QVector<QString>& lineList() const { return lines; }
    const QVector<PicoCCommand*>& childList() const { return children; }
    void setLines(const QVector<QString>& newLines) { lines = newLines; }
    QVector<PicoCCommand*> getChildren() const { return children; }

    // Deletes the nodes and their whole subtrees, deepest nodes first.
    static void deleteCommands(const QVector<PicoCCommand*>& commands);

private:
    QVector<PicoCCommand*> children;
    QVector<QString> lines;
    // No producer renders a default-constructed node; it starts as a statement so that rendering one is harmless.
    Type type = STATEMENT;
};
