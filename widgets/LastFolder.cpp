/*
 * Prefers the remembered folder; until there is one, path() checks the standard folder anew at
 * each call.
 */
#include "widgets/LastFolder.h"

#include <QDir>
#include <QFileInfo>

QString LastFolder::path() const
{
    if (!last_.isEmpty())
        return last_;
    const QString first = QStandardPaths::writableLocation(first_);
    return QFileInfo(first).isDir() ? first : QDir::homePath();
}

void LastFolder::remember(const QString& file) { last_ = QFileInfo(file).absolutePath(); }
