#include "base/JsonReader.h"

#include <QSet>
#include <QVector>
#include <algorithm>

namespace {

struct Frame
{
    bool isObject = false;
    bool expectKey = false;
    QSet<QByteArray> keys;
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads the string that starts after the quote at pos and leaves pos behind its closing quote. The key form is
// the string's text as UTF-8, so that "\u0061" and "a" compare equal as they do for Qt. False when the string
// does not end.
bool readString(const QByteArray& bytes, int& pos, QByteArray* key)
{
    const int size = bytes.size();
    const char* data = bytes.constData();
    const int start = pos;
    bool escaped = false;
    while (pos < size && data[pos] != '"') {
        if (data[pos] == '\\') {
            escaped = true;
            pos += 2;
        } else {
            ++pos;
        }
    }
    if (pos >= size) {
        return false;
    }
    const int end = pos;
    ++pos;
    if (key == nullptr) {
        return true;
    }
    if (!escaped) {
        *key = QByteArray(data + start, end - start);
        return true;
    }
    QString text;
    int run = start;
    int i = start;
    while (i < end) {
        if (data[i] != '\\') {
            ++i;
            continue;
        }
        text += QString::fromUtf8(data + run, i - run);
        const char kind = i + 1 < end ? data[i + 1] : '\0';
        i += 2;
        switch (kind) {
        case 'b':
            text += QLatin1Char('\b');
            break;
        case 'f':
            text += QLatin1Char('\f');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'u': {
            int unit = 0;
            for (int d = 0; d < 4 && i < end; ++d, ++i) {
                const int value = hexValue(data[i]);
                unit = unit * 16 + (value < 0 ? 0 : value);
            }
            text += QChar(static_cast<ushort>(unit));
            break;
        }
        default:
            text += QLatin1Char(kind);
            break;
        }
        run = i;
    }
    if (run < end) {
        text += QString::fromUtf8(data + run, end - run);
    }
    *key = text.toUtf8();
    return true;
}

// Walks the document's structure without building it. Anything it does not understand ends the walk quietly:
// Qt's parser reports malformed input itself. Returns a reason to refuse the document, or an empty text.
QString structureProblem(const QByteArray& bytes)
{
    QVector<Frame> stack;
    const int size = bytes.size();
    int pos = 0;
    while (pos < size) {
        const char c = bytes.at(pos);
        switch (c) {
        case '{':
        case '[':
            if (stack.size() >= JsonReader::maxNesting) {
                return QStringLiteral("nested too deeply");
            }
            stack.append(Frame { c == '{', c == '{', {} });
            ++pos;
            break;
        case '}':
        case ']':
            if (stack.isEmpty()) {
                return {};
            }
            stack.removeLast();
            ++pos;
            break;
        case ',':
            if (!stack.isEmpty() && stack.last().isObject) {
                stack.last().expectKey = true;
            }
            ++pos;
            break;
        case '"': {
            ++pos;
            const bool isKey = !stack.isEmpty() && stack.last().isObject && stack.last().expectKey;
            QByteArray key;
            if (!readString(bytes, pos, isKey ? &key : nullptr)) {
                return {};
            }
            if (isKey) {
                Frame& frame = stack.last();
                frame.expectKey = false;
                if (frame.keys.contains(key)) {
                    return QStringLiteral("an object repeats a key");
                }
                frame.keys.insert(key);
            }
            break;
        }
        default:
            ++pos;
            break;
        }
    }
    return {};
}

} // namespace

QJsonDocument JsonReader::parse(const QByteArray& bytes, QString* error, qint64 maxBytes)
{
    const auto refuse = [error](const QString& reason) {
        if (error != nullptr) {
            *error = reason;
        }
        return QJsonDocument();
    };
    if (bytes.size() > maxBytes) {
        return refuse(QStringLiteral("document of %1 bytes is larger than %2").arg(bytes.size()).arg(maxBytes));
    }
    const QString problem = structureProblem(bytes);
    if (!problem.isEmpty()) {
        return refuse(problem);
    }
    QJsonParseError parseError {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return refuse(QStringLiteral("%1 at %2").arg(parseError.errorString()).arg(parseError.offset));
    }
    if (error != nullptr) {
        error->clear();
    }
    return document;
}

QString JsonReader::excerpt(const QByteArray& bytes)
{
    QString text;
    const int shown = std::min<int>(bytes.size(), logExcerptBytes);
    for (int i = 0; i < shown; ++i) {
        const uchar c = static_cast<uchar>(bytes.at(i));
        text += (c >= 0x20 && c < 0x7F) ? QChar(c) : QChar(QLatin1Char('.'));
    }
    if (bytes.size() > shown) {
        text += QStringLiteral("...");
    }
    return QStringLiteral("\"%1\" (%2 bytes)").arg(text).arg(bytes.size());
}
