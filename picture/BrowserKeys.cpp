#include "picture/BrowserKeys.h"

#include <algorithm>
#include <array>

namespace {

// Chromium hands these to the browser before the page sees them, and so do
// the other browsers for the most of them; Alt+F4 is the window system's.
const std::array<QKeyCombination, 14> taken{{
    Qt::Key_F11,
    Qt::CTRL | Qt::Key_N,
    Qt::CTRL | Qt::SHIFT | Qt::Key_N,
    Qt::CTRL | Qt::Key_T,
    Qt::CTRL | Qt::SHIFT | Qt::Key_T,
    Qt::CTRL | Qt::Key_W,
    Qt::CTRL | Qt::SHIFT | Qt::Key_W,
    Qt::CTRL | Qt::Key_Tab,
    Qt::CTRL | Qt::SHIFT | Qt::Key_Tab,
    Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab,
    Qt::CTRL | Qt::Key_PageDown,
    Qt::CTRL | Qt::Key_PageUp,
    Qt::CTRL | Qt::SHIFT | Qt::Key_Q,
    Qt::ALT | Qt::Key_F4,
}};

} // namespace

bool BrowserKeys::takes(const QKeySequence& key)
{
    return key.count() == 1 && std::find(taken.begin(), taken.end(), key[0]) != taken.end();
}
