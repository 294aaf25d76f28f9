#pragma once

#include <QFile>
#include <QString>

// Opens a file for reading only where it is a regular file: a FIFO, a
// socket or a device is refused without being opened, since opening or
// reading one may wait for ever (a FIFO without a writer, an idle pipe) or
// never end (/dev/zero). The check is made before opening and again on the
// open file, so a file swapped for another in between is refused too.
class RegularFile {
public:
    // An empty string when `file` is open on the regular file at `path`,
    // otherwise the Czech reason, without its full stop.
    static QString open(QFile& file, const QString& path);
};
