/*
 * Asks stat what kind of file stands at the path, opens a descriptor only where it is a regular
 * one, and asks fstat about the open descriptor before the QFile takes it over. A refusal gives
 * its Czech reason, and once the descriptor is open it is closed first; the empty string is
 * returned only at the end.
 */
#include "lesson/RegularFile.h"

#include "widgets/FileError.h"

#include <QCoreApplication>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString notRegular(mode_t mode)
{
    // Each kind brings its own comma, as %1 follows the word before it without a space; another
    // kind leaves the sentence without this part.
    const QString what = S_ISFIFO(mode)   ? QCoreApplication::translate("RegularFile", ", ale roura (FIFO)")
                         : S_ISSOCK(mode) ? QCoreApplication::translate("RegularFile", ", ale soket")
                         : S_ISCHR(mode) || S_ISBLK(mode) ? QCoreApplication::translate("RegularFile", ", ale zařízení")
                                                          : QString();
    return QCoreApplication::translate("RegularFile", "Není to obyčejný soubor%1; program čte nastavení jen z obyčejných souborů").arg(what);
}

// A name with a byte that is not UTF-8 comes to the program with U+FFFD in
// the byte's place, which names another file.
QString missing(const QString& path)
{
    if (path.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate("RegularFile", "Název souboru obsahuje bajt, který není znakem v kódování UTF-8, a pod názvem, "
                              "jak jej program dostal, soubor nenajde; přejmenujte jej");
    return FileError::text(ENOENT);
}

QString reasonFor(int error, const QString& path) { return error == ENOENT ? missing(path) : FileError::text(error); }

} // namespace

QString RegularFile::open(QFile& file, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    if (::stat(name.constData(), &before) != 0)
        return reasonFor(errno, path);
    if (S_ISDIR(before.st_mode))
        return FileError::text(EISDIR);
    if (!S_ISREG(before.st_mode))
        return notRegular(before.st_mode);
    // Without waiting: a FIFO put in the file's place meanwhile opens at once.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return reasonFor(errno, path);
    struct stat after {};
    if (::fstat(descriptor, &after) != 0 || !S_ISREG(after.st_mode)) {
        ::close(descriptor);
        return notRegular(after.st_mode);
    }
    // Device and inode number together name one file, so another regular file put at the path in
    // between is caught, though its mode passes.
    if (after.st_dev != before.st_dev || after.st_ino != before.st_ino) {
        ::close(descriptor);
        return QCoreApplication::translate("RegularFile", "Soubor byl při otevírání nahrazen jiným");
    }
    // From here on `file` owns the descriptor and closes it.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return file.errorString();
    }
    return {};
}
