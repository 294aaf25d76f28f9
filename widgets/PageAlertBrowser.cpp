#include "widgets/PageAlert.h"

#include <emscripten/val.h>

// The region is emptied first, so that the same text said twice is read
// out twice.
void PageAlert::say(const QString& text)
{
    const emscripten::val document = emscripten::val::global("document");
    emscripten::val region = document.call<emscripten::val>("getElementById", std::string("ohlaseni"));
    if (region.isNull() || region.isUndefined())
        return;
    region.set("textContent", std::string());
    region.set("textContent", text.toStdString());
}
