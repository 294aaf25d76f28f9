#include "widgets/FileError.h"
#include "widgets/SavedFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The system's reason for a real failure, on every system: in Czech, not in
// the system's language.
TEST(FileError, AFileThatIsNotThereIsNamedInCzech)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile missing(folder.filePath(QStringLiteral("nic.korvalis")));
    FileError::clear();
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(FileError::lastReason(), QStringLiteral("Soubor nebo složka neexistuje"));
}

TEST(FileError, NoReasonWhereNothingFailed)
{
    FileError::clear();
    EXPECT_TRUE(FileError::lastReason().isEmpty());
}

// A folder of the path that is a file: Linux says it is no folder, Windows
// that the path is not found; either way the saved file names it in Czech.
TEST(FileError, SavingBelowAFileNamesTheReasonInCzech)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("soubor")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString reason = SavedFile::write(folder.filePath(QStringLiteral("soubor/obrázek.png")), "x");
    EXPECT_TRUE(reason == QStringLiteral("Část cesty není složka") || reason == QStringLiteral("Soubor nebo složka neexistuje"))
        << reason.toStdString();
}

} // namespace
