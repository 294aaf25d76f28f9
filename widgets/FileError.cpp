/*
 * Gives the reason for an errno value by searching a table of the program's own texts, and takes
 * Qt's text for a number that is not in it.
 */
#include "widgets/FileError.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cerrno>
#include <utility>

namespace {

// The macro only marks a text for translation; text() looks the translation up at each call, so a
// translator installed later still counts. The context "FileError" has to be the same in both
// places. A platform may lack EDQUOT or ELOOP, hence the guards.
const std::pair<int, const char*> reasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("FileError", "Na zařízení není volné místo")},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("FileError", "Byla překročena disková kvóta")},
#endif
    {EFBIG, QT_TRANSLATE_NOOP("FileError", "Soubor je příliš velký")},
    {EACCES, QT_TRANSLATE_NOOP("FileError", "Přístup odepřen")},
    {EPERM, QT_TRANSLATE_NOOP("FileError", "Operace není povolena")},
    {EROFS, QT_TRANSLATE_NOOP("FileError", "Systém souborů je jen pro čtení")},
    {ENOENT, QT_TRANSLATE_NOOP("FileError", "Soubor nebo složka neexistuje")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileError", "Část cesty není složka")},
    {EISDIR, QT_TRANSLATE_NOOP("FileError", "Je to složka")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileError", "Název souboru je příliš dlouhý")},
#ifdef ELOOP
    {ELOOP, QT_TRANSLATE_NOOP("FileError",
                              "Symbolické odkazy v cestě k souboru vedou v kruhu nebo jsou příliš dlouhým řetězem")},
#endif
    {EIO, QT_TRANSLATE_NOOP("FileError", "Chyba vstupu nebo výstupu")},
    {EMFILE, QT_TRANSLATE_NOOP("FileError", "Příliš mnoho otevřených souborů")},
    {ENFILE, QT_TRANSLATE_NOOP("FileError", "Příliš mnoho otevřených souborů v systému")},
    {ENOMEM, QT_TRANSLATE_NOOP("FileError", "Nedostatek paměti")},
};

} // namespace

// ENOSPC gives "Na zařízení není volné místo" or its translation; EINTR has no row and falls
// through to Qt.
QString FileError::text(int errorNumber)
{
    for (const auto& [number, reason] : reasons)
        if (number == errorNumber)
            return QCoreApplication::translate("FileError", reason);
    return qt_error_string(errorNumber);
}
