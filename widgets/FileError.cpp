#include "widgets/FileError.h"

#include <QtGlobal>

#include <cerrno>
#include <utility>

namespace {

const std::pair<int, const char*> czechTexts[] = {
    {ENOSPC, "Na zařízení není volné místo"},
#ifdef EDQUOT
    {EDQUOT, "Byla překročena disková kvóta"},
#endif
    {EFBIG, "Soubor je příliš velký"},
    {EACCES, "Přístup odepřen"},
    {EPERM, "Operace není povolena"},
    {EROFS, "Systém souborů je jen pro čtení"},
    {ENOENT, "Soubor nebo složka neexistuje"},
    {ENOTDIR, "Část cesty není složka"},
    {EISDIR, "Je to složka"},
    {ENAMETOOLONG, "Název souboru je příliš dlouhý"},
#ifdef ELOOP
    {ELOOP, "Symbolické odkazy v cestě k souboru vedou v kruhu nebo jsou příliš dlouhým řetězem"},
#endif
    {EIO, "Chyba vstupu nebo výstupu"},
    {EMFILE, "Příliš mnoho otevřených souborů"},
    {ENFILE, "Příliš mnoho otevřených souborů v systému"},
    {ENOMEM, "Nedostatek paměti"},
};

} // namespace

QString FileError::text(int errorNumber)
{
    for (const auto& [number, czech] : czechTexts)
        if (number == errorNumber)
            return QString::fromUtf8(czech);
    return qt_error_string(errorNumber);
}
