#include "lesson/RegularFile.h"

#include "widgets/FileError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <io.h>
#include <windows.h>

namespace {

QString notRegular()
{
    return QCoreApplication::translate("RegularFile",
                                       "Není to obyčejný soubor; program čte nastavení jen z obyčejných souborů");
}

} // namespace

// Opening a device (CON, NUL, COM1) or a named pipe returns at once on
// Windows; reading it is what may wait. So the open file's type is asked
// before anything is read: only a file on a disk is taken.
QString RegularFile::open(QFile& file, const QString& path)
{
    // The names of the device namespace: pipes, ports, disks as devices.
    if (path.startsWith(QLatin1String("//./")) || path.startsWith(QLatin1String("\\\\.\\")))
        return notRegular();
    const QFileInfo info(path);
    if (!info.exists())
        return FileError::text(ENOENT);
    if (info.isDir())
        return FileError::text(EISDIR);
    if (!info.isFile())
        return notRegular();
    file.setFileName(path);
    FileError::clear();
    if (!file.open(QIODevice::ReadOnly)) {
        const QString system = FileError::lastReason();
        return !system.isEmpty() ? system : file.errorString();
    }
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) {
        file.close();
        return notRegular();
    }
    return {};
}
