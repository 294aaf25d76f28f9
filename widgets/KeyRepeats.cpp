#include "widgets/KeyRepeats.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace {

// QKeyEvent keeps its repeat flag for the classes that make such events.
class RepeatMark : public QKeyEvent {
public:
    static void mark(QKeyEvent& event) { static_cast<RepeatMark&>(event).m_autoRepeat = true; }
};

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

void KeyRepeats::see(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyRelease && type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (key.timestamp() == 0)
        return; // made by a program, not by the keyboard
    if (type == QEvent::KeyRelease) {
        releasedKey_ = key.key();
        releasedAt_ = key.timestamp();
        return;
    }
    if (key.isAutoRepeat() || key.key() != releasedKey_ || key.timestamp() != releasedAt_)
        return;
    RepeatMark::mark(key);
    // The shortcuts see a copy of the event that is never delivered; a repeat
    // taken by the window here keeps a key's command from running again,
    // and the press goes on to the widgets, marked, as a press does.
    if (type == QEvent::ShortcutOverride && !repeatsACommand(key))
        key.accept();
}
