#include "widgets/BundledFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

// The browser has no fonts for the page's program: Liberation Sans travels
// inside it as resources (app/), so that ř, ě and ů show and the captions fit
// as they do on Linux. It is every widget's font there, with the cut of
// DejaVu Sans beside it for the signs it lacks; Qt's own fonts for the
// browser are not in the download.
void loadBundledFonts()
{
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QGuiApplication::setFont(font);
}
