#pragma once

#include <QByteArray>
#include <QString>

// Finds a key that an object of a JSON text names twice, which the JSON
// reader would let pass keeping only one of the values.
class DuplicateKeys {
public:
    // The dotted path of the first repeated key ("wave1.speed"), or an empty
    // string. The text must be well-formed JSON.
    static QString first(const QByteArray& json);
};
