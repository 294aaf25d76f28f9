#pragma once

#include <QByteArray>
#include <QString>

// Writes a file's whole contents beside its final place and puts it there
// only when it is whole, so a failure leaves neither a partial file nor a
// damaged older one of the same name.
class SavedFile {
public:
    // An empty string when the file was written, otherwise the system's
    // reason why not, in Czech.
    static QString write(const QString& path, const QByteArray& contents);
};
