/*
 * Gives the address set at build time, and no fragment.
 */
#include "lesson/PageAddress.h"

QString PageAddress::base()
{
    return QStringLiteral(KORVALIS_WEB_ADDRESS);
}

QString PageAddress::fragment()
{
    return {};
}
