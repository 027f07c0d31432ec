/*
 * Builds program text by appending to a QString. Opening a block writes its header and pushes its
 * type on a stack; closing pops the type and appends the matching end, so blocks end in the
 * reverse order of their opening. The destructor closes what is still open and so may still
 * append, which means the target string must outlive the writer. The header, condition and closing
 * helpers work without the stack.
 */
#include "picoc/PicoCTextWriter.h"

PicoCTextWriter::PicoCTextWriter(QString& text)
    : mText(text)
{
}

// A fragment left open is closed, so the text never ends inside a block.
PicoCTextWriter::~PicoCTextWriter()
{
    while (!mOpen.isEmpty()) {
        close();
    }
}

void PicoCTextWriter::statement(const QString& text)
{
    mText += text;
    mText += QLatin1Char(';');
}

void PicoCTextWriter::open(PicoCCommand::Type type, const QString& first, const QString& second)
{
    appendHeader(mText, type, first, second);
    mOpen.append(type);
}

// Without an open block this does nothing. The view from closing points to a string literal, so it
// stays valid once the type is removed.
void PicoCTextWriter::close()
{
    if (mOpen.isEmpty()) {
        return;
    }
    const QStringView end = closing(mOpen.last());
    mOpen.removeLast();
    mText.append(end.data(), int(end.size()));
}

void PicoCTextWriter::appendHeader(QString& target, PicoCCommand::Type type, QStringView first, QStringView second)
{
    auto add = [&target](QStringView piece) {
        if (!piece.isEmpty()) {
            target.append(piece.data(), int(piece.size()));
        }
    };
    switch (type) {
    // There is no header, yet open still pushes the type, so such a fragment takes a close of its
    // own, which adds no text.
    case PicoCCommand::STATEMENT:
    case PicoCCommand::COMMENT:
        break;
    case PicoCCommand::IF:
        // One operand is never bracketed; "else" takes none.
        add(first);
        if (first == u"else") {
            add(second);
        } else {
            target += QLatin1Char('(');
            add(second);
            target += QLatin1Char(')');
        }
        target += QLatin1Char('{');
        break;
    case PicoCCommand::ELSE:
        add(u"else{");
        break;
    case PicoCCommand::SWITCH:
        add(u"switch(");
        add(first);
        add(u"){");
        break;
    case PicoCCommand::CASE:
        add(u"case ");
        add(first);
        target += QLatin1Char(':');
        break;
    case PicoCCommand::WHILE:
        add(u"while(");
        add(first);
        add(u"){");
        break;
    case PicoCCommand::FUNCTION:
        add(first);
        target += QLatin1Char('(');
        add(second);
        add(u"){");
        break;
    case PicoCCommand::FOR:
        add(u"for (");
        add(first);
        add(u"){");
        break;
    }
}

// The first entry is the keyword, the rest are operands and operators. From three entries on each
// operand is bracketed, so that a||b keeps its meaning beside &&: the entries if, a||b, &&, c give
// if((a||b) && (c)){. Shorter lists go through appendHeader, and missing entries count as empty
// text.
void PicoCTextWriter::appendCondition(QString& target, const QVector<QString>& lines)
{
    const int count = lines.size();
    if (count <= 2) {
        appendHeader(target, PicoCCommand::IF, count > 0 ? QStringView(lines.at(0)) : QStringView(),
            count > 1 ? QStringView(lines.at(1)) : QStringView());
        return;
    }
    const QString& first = lines.at(0);
    const bool isElse = first == QLatin1String("else");
    target += first;
    if (!isElse) {
        target += QLatin1Char('(');
    }
    for (int i = 1; i < count; ++i) {
        const QString& entry = lines.at(i);
        const bool wrap = entry != QLatin1String("&&") && entry != QLatin1String("||");
        if (wrap) {
            target += QLatin1Char('(');
        }
        target += entry;
        if (wrap) {
            target += QLatin1Char(')');
        }
        if (i != count - 1) {
            target += QLatin1Char(' ');
        }
    }
    if (!isElse) {
        target += QLatin1Char(')');
    }
    target += QLatin1Char('{');
}

QStringView PicoCTextWriter::closing(PicoCCommand::Type type)
{
    switch (type) {
    case PicoCCommand::STATEMENT:
    case PicoCCommand::COMMENT:
        return {};
    // A case opens no brace, so its block ends with break; instead.
    case PicoCCommand::CASE:
        return u"break;";
    default:
        return u"}";
    }
}
