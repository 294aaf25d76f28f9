#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// What the JSON reader does not keep of a text: a key that an object names
// twice (the reader keeps one of the values silently), and each number as
// the text spells it (the reader keeps a double: 1e300 would come back as
// 1.0000000000000001e+300), so that a message can echo what the file says.
class JsonKeys {
public:
    // The dotted path of the first repeated key ("wave1.speed"), or empty.
    QString repeated;
    // The spelling of each number that is the value of a key, by its path.
    QHash<QString, QByteArray> numbers;

    // The text must be well-formed JSON.
    static JsonKeys of(const QByteArray& json);
};
