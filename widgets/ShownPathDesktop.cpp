/*
 * Returns the path unchanged, so an empty one stays empty.
 */
#include "widgets/ShownPath.h"

QString ShownPath::of(const QString& path) { return path; }
