/*
 * Checks that Windows error codes come out as Czech reasons, first with codes set by hand, then
 * with real failures on files in a temporary folder. FileError reads the thread's last error, so
 * each check has to follow its failure closely.
 */
#include "widgets/FileError.h"
#include "widgets/SavedFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <windows.h>

namespace {

// Windows' own codes for the common reasons, each in Czech whatever the
// system's language.
TEST(FileErrorWindows, TheCommonCodesAreCzech)
{
    // Different codes may share a text: both not-found codes give one reason, and so do both
    // disk-full codes.
    const struct {
        DWORD code;
        const char* czech;
    } cases[] = {
        {ERROR_ACCESS_DENIED, "Přístup odepřen"},
        {ERROR_FILE_NOT_FOUND, "Soubor nebo složka neexistuje"},
        {ERROR_PATH_NOT_FOUND, "Soubor nebo složka neexistuje"},
        {ERROR_DISK_FULL, "Na zařízení není volné místo"},
        {ERROR_HANDLE_DISK_FULL, "Na zařízení není volné místo"},
        {ERROR_SHARING_VIOLATION, "Soubor právě používá jiný program"},
        {ERROR_FILENAME_EXCED_RANGE, "Cesta k souboru je příliš dlouhá"},
    };
    for (const auto& c : cases) {
        // Any system call between this and lastReason() could replace the code.
        SetLastError(c.code);
        EXPECT_EQ(FileError::lastReason(), QString::fromUtf8(c.czech)) << c.code;
    }
}

// Another program holds the file open without sharing it: saving over it
// says so in Czech.
TEST(FileErrorWindows, AFileHeldByAnotherProgramIsASharingViolation)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("drženo.korvalis"));
    // Share mode 0 refuses every further open, even from this same process. The temporary string
    // behind utf16() lives until the call returns.
    const HANDLE held = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                    GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    QFile file(path);
    // Drops any earlier code, so the reason read below comes from this open.
    FileError::clear();
    EXPECT_FALSE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(FileError::lastReason(), QStringLiteral("Soubor právě používá jiný program"));
    // Released before the folder goes out of scope and removes its contents.
    CloseHandle(held);
}

// A read-only file is not overwritten, and the reason is Czech.
TEST(FileErrorWindows, AReadOnlyFileIsAccessDenied)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("jen-ke-čtení.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    ASSERT_TRUE(SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(SavedFile::write(path, "x"), QStringLiteral("Přístup odepřen"));
    // Windows does not delete a file marked read-only, so the mark goes before the folder is
    // cleaned up.
    SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_NORMAL);
}

} // namespace
