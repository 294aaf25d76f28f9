/*
 * Names the last failure by errno, which successful calls needn't reset.
 */
#include "widgets/FileError.h"

#include <cerrno>

void FileError::clear() { errno = 0; }

QString FileError::lastReason() { return errno != 0 ? text(errno) : QString(); }
