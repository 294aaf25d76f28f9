/*
 * Scans a JSON text once, character by character, and collects the first key repeated within one
 * object and the numbers as they are written. A stack of levels tells keys from values and
 * supplies the dotted paths; afterKey marks that the next value belongs to lastKey. The text must
 * be well-formed, since the scan relies on closed strings and matching brackets.
 */
#include "lesson/JsonKeys.h"

#include <QSet>
#include <QStringList>

#include <cstring>
#include <vector>

namespace {

// An object or array being read, with the keys its object has named.
struct Level {
    bool object = false;
    // Empty for the outermost value and for elements of an array; path leaves such levels out, so
    // b in {"a":[{"b":1}]} becomes a.b.
    QString name;
    QSet<QString> keys;
    bool expectingKey = false;
};

// The string that starts at the quote at i, its escapes decoded; i ends
// after the closing quote.
QString readString(const QByteArray& json, qsizetype& i)
{
    QString text;
    // Marks the start of the plain bytes not yet copied; they are decoded as one piece, so a UTF-8
    // character is not split.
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
            // Each escape gives one UTF-16 unit, so a surrogate pair written as two escapes joins
            // up in the text.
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

// strchr also finds the terminating zero of the list, hence the separate test for it.
bool inNumber(char c) { return c != '\0' && std::strchr("+-.0123456789eE", c) != nullptr; }

} // namespace

JsonKeys JsonKeys::of(const QByteArray& json)
{
    JsonKeys found;
    std::vector<Level> levels;
    QString lastKey;
    bool afterKey = false; // the next value is lastKey's
    qsizetype i = 0;
    while (i < json.size()) {
        const char c = json[i];
        if (c == '"') {
            const QString text = readString(json, i);
            if (!levels.empty() && levels.back().expectingKey) {
                Level& level = levels.back();
                if (level.keys.contains(text) && found.repeated.isEmpty())
                    found.repeated = path(levels, text);
                level.keys.insert(text);
                level.expectingKey = false;
                lastKey = text;
                afterKey = true;
            } else {
                afterKey = false;
            }
            continue;
        }
        if (inNumber(c)) {
            const qsizetype start = i;
            while (i < json.size() && inNumber(json[i]))
                ++i;
            // The digits are kept as written, so 1.50 stays 1.50. Numbers inside an array have no
            // key and are passed over.
            if (afterKey)
                found.numbers.insert(path(levels, lastKey), json.mid(start, i - start));
            afterKey = false;
            continue;
        }
        if (c == '{' || c == '[') {
            const bool inObject = !levels.empty() && levels.back().object;
            levels.push_back({c == '{', inObject && afterKey ? lastKey : QString(), {}, c == '{'});
            afterKey = false;
        } else if (c == '}' || c == ']') {
            levels.pop_back();
            afterKey = false;
        } else if (c == ',') {
            if (!levels.empty() && levels.back().object)
                levels.back().expectingKey = true;
            afterKey = false;
        } else if (c == 't' || c == 'f' || c == 'n') {
            // Needed for true and false: their final e passes inNumber, and with afterKey still
            // set it would be stored as the key's number.
            afterKey = false;
        }
        ++i;
    }
    return found;
}
