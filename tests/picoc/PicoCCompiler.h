#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Compiles a generated "main.c" with gcc so a program the controller's interpreter could not run fails a test.
//
// The interpreter runs top-level statements in file order, which C does not allow, so the program's top level is
// split: declarations and function definitions stay at file level, every other top-level statement moves, in order,
// into the wrapper function pelto_program(). The runtime header is included first. Each group definition string
// gets an array of its own, and pelto_program() first tells the stub its name, so the stub's log names the group
// of every group call.
class PicoCCompiler
{
public:
    PicoCCompiler();

    // The program rewritten as a C translation unit (see above).
    static QString wrapProgram(const QByteArray& program);
    // The top-level items of the program: declarations, function definitions and statements, each with its ";".
    static QStringList topLevelItems(const QString& program);

    // gcc -fsyntax-only over the wrapped program; false with diagnostics in errorText() when it does not compile.
    bool checkSyntax(const QByteArray& program);
    // Builds the program with the stub runtime, runs it with the given script (see runtime/picoc_stub.c) and returns
    // the stub's call log, one call per line. False when it does not build or the run does not end normally.
    bool run(const QByteArray& program, const QString& script, QStringList* log);

    QString errorText() const { return mErrorText; }

private:
    bool writeProgram(const QByteArray& program, QString* path);
    bool runProcess(const QStringList& arguments, QByteArray* output);

    QTemporaryDir mDir;
    QString mErrorText;
};
