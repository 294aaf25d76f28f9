#include "widgets/ShownPath.h"

#include <QDir>

QString ShownPath::of(const QString& path) { return QDir::toNativeSeparators(path); }
