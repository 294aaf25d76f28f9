/*
 * Reads the browser's location object afresh on each call; origin and pathname together leave out
 * the query and the fragment.
 */
#include "lesson/PageAddress.h"

#include <emscripten/val.h>

#include <string>

namespace {

QString locationPart(const char* name)
{
    const emscripten::val location = emscripten::val::global("location");
    return QString::fromStdString(location[name].as<std::string>());
}

} // namespace

QString PageAddress::base()
{
    return locationPart("origin") + locationPart("pathname");
}

QString PageAddress::fragment()
{
    // "#abc" gives "abc"; an address without a fragment gives an empty string.
    const QString hash = locationPart("hash");
    return hash.startsWith(QLatin1Char('#')) ? hash.mid(1) : hash;
}
