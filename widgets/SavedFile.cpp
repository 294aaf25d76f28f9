#include "widgets/SavedFile.h"

#include "widgets/FileError.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// The system's reason for the call that failed last. A write cut short
// leaves the file without an error of its own, so the system's last error
// tells it. Where the system set none, a missing folder is still named in
// Czech.
QString reason(const QSaveFile& file)
{
    const QString system = FileError::lastReason();
    if (!system.isEmpty())
        return system;
    if (!QFileInfo::exists(QFileInfo(file.fileName()).absolutePath()))
        return FileError::text(ENOENT);
    return file.errorString();
}

} // namespace

QString SavedFile::write(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    FileError::clear();
    if (!file.open(QIODevice::WriteOnly))
        return reason(file);
    // Flushed before the commit: a commit may put a file in place whose last
    // buffered part the disk refused.
    FileError::clear();
    if (file.write(contents) != contents.size() || !file.flush())
        return reason(file);
    FileError::clear();
    if (!file.commit())
        return reason(file);
    return {};
}
