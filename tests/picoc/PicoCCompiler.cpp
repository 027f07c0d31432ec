/*
 * Rewrites a generated program as a C translation unit and passes it to gcc, either for a syntax
 * check or for a build with the stub runtime and a run. The text is cut into top-level items, the
 * items are sorted into file level and function body, and the result goes into the object's
 * temporary folder, where gcc reads it. Both public checks share the writing and process steps.
 * Each clears the error text first, and the step that fails fills it, so the text belongs to the
 * latest check.
 */
#include "PicoCCompiler.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

// gcc may merely warn about these, and a warning leaves the exit code at 0. As errors they make an
// undeclared function or an int passed for a pointer fail the check.
const QStringList errorFlags = { "-Werror=implicit-function-declaration", "-Werror=implicit-int",
    "-Werror=int-conversion", "-Werror=incompatible-pointer-types" };

// A block closes a top-level item unless the item goes on: an initialiser list before its ";", an if before its
// else, a do before its while.
bool blockEndsItem(const QString& item, const QString& rest)
{
    const QString next = rest.trimmed();
    if (next.startsWith(QLatin1Char(';')) || next.startsWith(QLatin1String("else"))) {
        return false;
    }
    // The closing brace of "do{...}while(x);" must not end the item; the ";" behind the while
    // condition does.
    static const QRegularExpression doLoop(QStringLiteral("^\\s*do\\s*\\{"));
    return !doLoop.match(item).hasMatch();
}

// Declarations and function definitions begin with a type; everything else at the top level is a statement.
bool isFileLevel(const QString& item)
{
    // The word boundary keeps a name such as "integer" from counting as int. "int x=0;" stays at
    // file level, while "x=1;" and "while(1){...}" become statements.
    static const QRegularExpression typeStart(
        QStringLiteral("^\\s*(unsigned|signed|int|char|short|long|void|float|double|struct|static|const)\\b"));
    return typeStart.match(item).hasMatch();
}

} // namespace

PicoCCompiler::PicoCCompiler() = default;

// Copies character by character and cuts where an item ends outside all brackets. "int
// a;if(a){b();}else{c();}" gives two items: the ";" after b() lies inside a brace, and the first
// "}" is followed by else, so only the last "}" closes the if.
QStringList PicoCCompiler::topLevelItems(const QString& program)
{
    QStringList items;
    QString current;
    int braces = 0;
    int parentheses = 0;
    QChar quote;
    for (int i = 0; i < program.size(); ++i) {
        const QChar c = program.at(i);
        current += c;
        // Inside a literal, brackets and semicolons are plain text and must not touch the
        // counters.
        if (!quote.isNull()) {
            // Takes the escaped character along unread, so \" does not end the string.
            if (c == QLatin1Char('\\') && i + 1 < program.size()) {
                current += program.at(++i);
            } else if (c == quote) {
                quote = QChar();
            }
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            // Open parentheses hold back the cut, which keeps the semicolons of a for header
            // inside one item.
            ++parentheses;
        } else if (c == QLatin1Char(')')) {
            --parentheses;
        } else if (c == QLatin1Char('{')) {
            ++braces;
        } else if (c == QLatin1Char('}')) {
            --braces;
            // Only eight characters are looked at, so an else is recognised behind at most four
            // blanks or line breaks.
            if (braces == 0 && parentheses == 0 && blockEndsItem(current, program.mid(i + 1, 8))) {
                items << current;
                current.clear();
            }
        } else if (c == QLatin1Char(';') && braces == 0 && parentheses == 0) {
            items << current;
            current.clear();
        }
    }
    // Text without a closing ";" or "}" is kept as an item, so gcc gets to see it; trailing blanks
    // are dropped.
    if (!current.trimmed().isEmpty()) {
        items << current;
    }
    return items;
}

QString PicoCCompiler::wrapProgram(const QByteArray& program)
{
    QStringList fileLevel;
    QStringList statements;
    QStringList definitions;
    // A group definition: a global string named by the group variable. It gets an array of its own, because the
    // compiler may hand out one pointer for equal string literals and the stub tells the groups apart by pointer.
    static const QRegularExpression definition(
        QStringLiteral("^\\s*char\\s*\\*\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*(\".*\")\\s*;\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    // Latin-1 maps each byte to one character, and writeProgram() converts back the same way, so
    // bytes above 127 in strings survive.
    const QStringList items = topLevelItems(QString::fromLatin1(program));
    for (const QString& item : items) {
        // Tested before isFileLevel(), which would also accept the item because it begins with
        // char.
        const QRegularExpressionMatch match = definition.match(item);
        if (match.hasMatch()) {
            const QString name = match.captured(1);
            definitions << name;
            // char* g="abc"; becomes char g_text[]="abc";char* g=g_text; on one line. Both values
            // go into a single arg() call, so a "%1" inside the definition text is not replaced.
            fileLevel << QStringLiteral("char %1_text[]=%2;char* %1=%1_text;").arg(name, match.captured(2));
            continue;
        }
        (isFileLevel(item) ? fileLevel : statements) << item;
    }
    QString text = QStringLiteral("#include \"picoc_runtime.h\"\n");
    // File-level items go in front of the function, so a moved statement sees every declaration,
    // even one that stood after it.
    for (const QString& item : qAsConst(fileLevel)) {
        text += item + QLatin1Char('\n');
    }
    // The stub logs a group call by the name of the definition it was handed; only the harness declares this.
    text += QStringLiteral("void pelto_name_definition(const char* definition, const char* name);\n");
    text += QStringLiteral("void pelto_program(void)\n{\n");
    for (const QString& name : qAsConst(definitions)) {
        text += QStringLiteral("pelto_name_definition(%1,\"%1\");\n").arg(name);
    }
    for (const QString& item : qAsConst(statements)) {
        text += item + QLatin1Char('\n');
    }
    text += QStringLiteral("}\n");
    return text;
}

bool PicoCCompiler::writeProgram(const QByteArray& program, QString* path)
{
    if (!mDir.isValid()) {
        mErrorText = QStringLiteral("no temporary folder");
        return false;
    }
    *path = mDir.filePath(QStringLiteral("main_wrapped.c"));
    // The file is closed when this local object goes out of scope, so the text is on disk before
    // gcc starts.
    QFile file(*path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        mErrorText = QStringLiteral("cannot write ") + *path;
        return false;
    }
    file.write(wrapProgram(program).toLatin1());
    return true;
}

// The first entry of arguments is the executable, so the list must not be empty.
bool PicoCCompiler::runProcess(const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.setProgram(arguments.first());
    process.setArguments(arguments.mid(1));
    process.start();
    // Also false when the executable cannot be started, so a missing gcc is reported as "did not
    // finish" too. A program that loops forever is killed after 30 seconds.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        mErrorText = arguments.first() + QStringLiteral(" did not finish");
        return false;
    }
    if (output) {
        *output = process.readAllStandardOutput();
    }
    const QByteArray errors = process.readAllStandardError();
    // A crash has no meaningful exit code, so the exit status is checked as well. Warnings of a
    // successful run are dropped.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        mErrorText = QString::fromLocal8Bit(errors);
        return false;
    }
    return true;
}

bool PicoCCompiler::checkSyntax(const QByteArray& program)
{
    mErrorText.clear();
    QString source;
    if (!writeProgram(program, &source)) {
        return false;
    }
    QStringList arguments
        = { QStringLiteral(PELTO_PICOC_GCC), QStringLiteral("-std=gnu2x"), QStringLiteral("-fsyntax-only") };
    // The + binds tighter than <<, so "-I" and the folder form one argument.
    arguments << errorFlags << QStringLiteral("-I") + QStringLiteral(PELTO_PICOC_RUNTIME_DIR) << source;
    return runProcess(arguments, nullptr);
}

bool PicoCCompiler::run(const QByteArray& program, const QString& script, QStringList* log)
{
    mErrorText.clear();
    QString source;
    if (!writeProgram(program, &source)) {
        return false;
    }
    const QString scriptPath = mDir.filePath(QStringLiteral("script.txt"));
    QFile scriptFile(scriptPath);
    if (!scriptFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        mErrorText = QStringLiteral("cannot write ") + scriptPath;
        return false;
    }
    scriptFile.write(script.toUtf8());
    // Closing writes out the buffered script before the program opens it.
    scriptFile.close();

    const QString executable = mDir.filePath(QStringLiteral("program"));
    QStringList arguments = { QStringLiteral(PELTO_PICOC_GCC), QStringLiteral("-std=gnu2x"), QStringLiteral("-O0") };
    arguments << errorFlags << QStringLiteral("-I") + QStringLiteral(PELTO_PICOC_RUNTIME_DIR) << source
              << QStringLiteral(PELTO_PICOC_RUNTIME_DIR "/picoc_stub.c") << QStringLiteral("-o") << executable;
    if (!runProcess(arguments, nullptr)) {
        return false;
    }
    QByteArray output;
    if (!runProcess({ executable, scriptPath }, &output)) {
        return false;
    }
    // Reached only after a normal run; on any failure the caller's list keeps its old content.
    if (log) {
        *log = QString::fromLatin1(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return true;
}
