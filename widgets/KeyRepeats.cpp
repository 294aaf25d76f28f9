#include "widgets/KeyRepeats.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace {

// Whether an action of the active window or of a window it belongs to has
// this key and repeats while it is held, as the steps do.
bool repeatsACommand(const QKeyEvent& key)
{
    const QKeySequence sequence(key.keyCombination());
    for (const QWidget* window = QApplication::activeWindow(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        for (const QAction* action : window->actions())
            if (action->autoRepeat() && action->shortcuts().contains(sequence))
                return true;
    }
    return false;
}

} // namespace

// The shortcuts see a copy of the press that is never delivered; the window
// taking the check of a repeat keeps the key's command from running again,
// and the press goes on to the widgets as a press does.
void KeyRepeats::see(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (key.timestamp() == 0)
        return; // made by a program, not by the keyboard
    if (type == QEvent::KeyRelease) {
        releasedKey_ = key.key();
        releasedAt_ = key.timestamp();
    } else if (isRepeat(key) && !repeatsACommand(key)) {
        key.accept();
    }
}

bool KeyRepeats::isRepeat(const QKeyEvent& key) const
{
    return key.isAutoRepeat() || (key.key() == releasedKey_ && key.timestamp() == releasedAt_);
}
