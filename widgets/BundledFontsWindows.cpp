#include "widgets/BundledFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

// Windows has no Liberation Sans: the program carries it in `fonts` beside
// the executable, so that its captions fit as they do on Linux.
void loadBundledFonts()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}
