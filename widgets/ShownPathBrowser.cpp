/*
 * Cuts a path to its file name; "/tmp/" has none and stays whole.
 */
#include "widgets/ShownPath.h"

#include <QFileInfo>

QString ShownPath::of(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}
