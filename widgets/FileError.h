#pragma once

#include <QString>

// Why the system refused a file operation, as a Czech user reads it.
class FileError {
public:
    // The text for an errno value: the program's own for the errors a saved
    // file meets, Qt's for the others.
    static QString text(int errorNumber);

    // Forgets the system's last error, before a call whose failure
    // lastReason() is to name.
    static void clear();

    // Why the system's last call failed: errno where the C library sets it,
    // the system's own error code on Windows, whose common reasons (access
    // denied, not found, disk full, sharing violation, path too long) are
    // named in Czech there too. Empty when the system set no error.
    static QString lastReason();
};
