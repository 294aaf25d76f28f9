#include "lesson/PageAddress.h"

// The address a desktop build may be given, for the tests of the link's items.
QString PageAddress::base()
{
    return QStringLiteral("https://skola.example.cz/korvalis/");
}

QString PageAddress::fragment()
{
    return {};
}
