#pragma once

#include <QString>

// Why the system refused a file operation, as a Czech user reads it.
class FileError {
public:
    // The text for an errno value: the program's own for the errors a saved
    // file meets, Qt's for the others.
    static QString text(int errorNumber);
};
