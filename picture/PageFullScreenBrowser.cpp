#include "picture/PageFullScreen.h"

#include <emscripten/em_js.h>
#include <emscripten/html5.h>

namespace {

// The browser refuses without a user's gesture; the refusal is no fault of
// the page's, so it is caught rather than left to the console.
EM_JS(void, korvalis_request_full_screen, (), {
    const page = document.documentElement;
    if (!document.fullscreenElement && page.requestFullscreen)
        page.requestFullscreen().catch(() => {});
});

EM_JS(void, korvalis_exit_full_screen, (), {
    if (document.fullscreenElement && document.exitFullscreen)
        document.exitFullscreen().catch(() => {});
});

} // namespace

PageFullScreen::PageFullScreen(QObject* parent)
    : QObject(parent)
{
    emscripten_set_fullscreenchange_callback(
        EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false,
        [](int, const EmscriptenFullscreenChangeEvent* event, void* self) -> EM_BOOL {
            static_cast<PageFullScreen*>(self)->changed(event->isFullscreen);
            return EM_FALSE;
        });
}

PageFullScreen::~PageFullScreen()
{
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, false, nullptr);
}

void PageFullScreen::enter()
{
    entered_ = true;
    korvalis_request_full_screen();
}

void PageFullScreen::leave()
{
    entered_ = false;
    korvalis_exit_full_screen();
}

