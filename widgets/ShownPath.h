#pragma once

#include <QString>

// A file's path as the user knows it. On a desktop that is the whole path
// (the caller gives it the system's separators after escaping it, so that
// Windows' backslashes are not doubled). In the browser a file the user
// opened is copied into the page's memory (a folder the user never sees),
// and one saved goes out as a download: there the user knows the file by
// its name alone.
class ShownPath {
public:
    static QString of(const QString& path);
};
