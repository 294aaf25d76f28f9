/*
 * Scans the JSON text once, byte by byte, and stops at the first key that its object has already
 * named. A stack holds one Level for each object or array still open, and strings are consumed
 * whole, so brackets and commas inside them are never taken for structure. Nothing checks for the
 * end of the text inside a string or for an empty stack at a closing bracket: well-formed input is
 * what keeps both in bounds.
 */
#include "lesson/DuplicateKeys.h"

#include <QSet>
#include <QStringList>

#include <vector>

namespace {

// An object or array being read, with the keys its object has named.
struct Level {
    bool object = false;
    QString name;
    QSet<QString> keys;
    bool expectingKey = false;
};

// The string that starts at the quote at i, its escapes decoded; i ends
// after the closing quote.
QString readString(const QByteArray& json, qsizetype& i)
{
    QString text;
    // The start of the stretch not yet copied. Quote and backslash bytes never occur inside a
    // multi-byte UTF-8 character, so each stretch decodes on its own.
    qsizetype run = ++i;
    while (json[i] != '"') {
        if (json[i] != '\\') {
            ++i;
            continue;
        }
        text += QString::fromUtf8(json.constData() + run, i - run);
        const char escape = json[i + 1];
        i += 2;
        switch (escape) {
        case 'b': text += QLatin1Char('\b'); break;
        case 'f': text += QLatin1Char('\f'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'u':
            text += QChar(json.mid(i, 4).toUShort(nullptr, 16));
            i += 4;
            break;
        default: text += QLatin1Char(escape); break;
        }
        run = i;
    }
    text += QString::fromUtf8(json.constData() + run, i - run);
    ++i;
    return text;
}

QString path(const std::vector<Level>& levels, const QString& key)
{
    QStringList names;
    for (const Level& level : levels)
        if (!level.name.isEmpty())
            names << level.name;
    names << key;
    return names.join(QLatin1Char('.'));
}

} // namespace

QString DuplicateKeys::first(const QByteArray& json)
{
    std::vector<Level> levels;
    QString lastKey;
    qsizetype i = 0;
    while (i < json.size()) {
        const char c = json[i];
        if (c == '"') {
            const QString text = readString(json, i);
            if (!levels.empty() && levels.back().expectingKey) {
                Level& level = levels.back();
                if (level.keys.contains(text))
                    return path(levels, text);
                level.keys.insert(text);
                // Off until the next comma, so that a string value is not taken for a key.
                level.expectingKey = false;
                lastKey = text;
            }
            continue;
        }
        if (c == '{' || c == '[') {
            const bool inObject = !levels.empty() && levels.back().object;
            // An array's elements get no name, so {"a":[{"b":1,"b":2}]} reports "a.b".
            levels.push_back({c == '{', inObject ? lastKey : QString(), {}, c == '{'});
        } else if (c == '}' || c == ']') {
            levels.pop_back();
        } else if (c == ',' && !levels.empty() && levels.back().object) {
            levels.back().expectingKey = true;
        }
        ++i;
    }
    return {};
}
