/*
 * Names the last failure from two records, the system's error code and errno, since a failing call
 * may set just one of them. clear() resets both before the call, and lastReason() reads them after
 * it; without the reset an older error could be named.
 */
#include "widgets/FileError.h"

#include <QtGlobal>

#include <windows.h>

#include <cerrno>
#include <utility>

namespace {

// Qt's file engine calls Windows itself, which leaves errno alone and gives
// the system's own code; its text would come in the system's language.
const std::pair<DWORD, const char*> czechTexts[] = {
    {ERROR_ACCESS_DENIED, "Přístup odepřen"},
    {ERROR_WRITE_PROTECT, "Médium je chráněno proti zápisu"},
    {ERROR_FILE_NOT_FOUND, "Soubor nebo složka neexistuje"},
    {ERROR_PATH_NOT_FOUND, "Soubor nebo složka neexistuje"},
    {ERROR_INVALID_DRIVE, "Soubor nebo složka neexistuje"},
    {ERROR_BAD_NETPATH, "Síťová cesta nebyla nalezena"},
    {ERROR_DISK_FULL, "Na zařízení není volné místo"},
    {ERROR_HANDLE_DISK_FULL, "Na zařízení není volné místo"},
    {ERROR_SHARING_VIOLATION, "Soubor právě používá jiný program"},
    {ERROR_LOCK_VIOLATION, "Soubor právě používá jiný program"},
    {ERROR_FILENAME_EXCED_RANGE, "Cesta k souboru je příliš dlouhá"},
    {ERROR_INVALID_NAME, "Název souboru obsahuje nepovolené znaky"},
    {ERROR_DIRECTORY, "Část cesty není složka"},
    {ERROR_FILE_EXISTS, "Soubor už existuje"},
    {ERROR_ALREADY_EXISTS, "Soubor už existuje"},
    {ERROR_NOT_READY, "Zařízení není připraveno"},
    {ERROR_TOO_MANY_OPEN_FILES, "Příliš mnoho otevřených souborů"},
    {ERROR_NOT_ENOUGH_MEMORY, "Nedostatek paměti"},
    {ERROR_OUTOFMEMORY, "Nedostatek paměti"},
};

} // namespace

// Both are reset, because lastReason() falls back from one to the other.
void FileError::clear()
{
    errno = 0;
    SetLastError(ERROR_SUCCESS);
}

// A code in the table wins, then errno, then Qt's text for the unlisted code. With
// ERROR_SHARING_VIOLATION the answer is "Soubor právě používá jiný program", whatever errno holds.
QString FileError::lastReason()
{
    // Read first, before another call can change the thread's code.
    const DWORD code = GetLastError();
    for (const auto& [number, czech] : czechTexts)
        if (number == code)
            return QString::fromUtf8(czech);
    if (errno != 0)
        return text(errno);
    return code != ERROR_SUCCESS ? qt_error_string(static_cast<int>(code)) : QString();
}
