#include "widgets/BundledFonts.h"

#include <QDir>
#include <QFontDatabase>

// The browser has no fonts for the page's program: Liberation Sans travels
// inside it as resources (app/), so that ř, ě and ů show and the captions fit
// as they do on Linux.
void loadBundledFonts()
{
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}
