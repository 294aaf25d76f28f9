#include "lesson/RegularFile.h"

#include "widgets/FileError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

// Windows opens a named pipe or a device only by a name of its own
// (\\.\pipe\…, \\.\…, CON); QFileInfo tells such a name from a file.
QString RegularFile::open(QFile& file, const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileError::text(ENOENT);
    if (info.isDir())
        return FileError::text(EISDIR);
    if (!info.isFile() || path.startsWith(QLatin1String("//./")) || path.startsWith(QLatin1String("\\\\.\\")))
        return QCoreApplication::translate("RegularFile", "Není to obyčejný soubor; program čte nastavení jen z obyčejných souborů");
    file.setFileName(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return errno != 0 ? FileError::text(errno) : file.errorString();
    return {};
}
