// The presses of a held key that X's repeat makes, as Qt may deliver them:
// a release and a press of the same key at the same time, not flagged. A
// shortcut check that the window takes runs no shortcut.
#include "widgets/KeyRepeats.h"

#include "WidgetTestSupport.h"

#include <QAction>
#include <QKeyEvent>

#include <memory>

namespace {

std::unique_ptr<QKeyEvent> keyEvent(QEvent::Type type, int key, quint64 time,
                                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    auto event = std::make_unique<QKeyEvent>(type, key, modifiers);
    event->setTimestamp(time);
    return event;
}

struct Press {
    const char* what;
    quint64 releasedAt;
    int pressed;
    quint64 pressedAt;
    bool repeat;
};

TEST(KeyRepeats, APressAtTheTimeOfItsKeysReleaseIsARepeatThatRunsNoCommand)
{
    const Press presses[] = {
        {"the server's repeat", 1000, Qt::Key_F11, 1000, true},
        {"pressed again later", 1000, Qt::Key_F11, 1090, false},
        {"another key at that time", 1000, Qt::Key_F1, 1000, false},
        {"a release sent by a program, without a time", 0, Qt::Key_F11, 0, false},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        KeyRepeats repeats;
        const auto release = keyEvent(QEvent::KeyRelease, Qt::Key_F11, press.releasedAt);
        repeats.see(release.get());
        const auto shortcut = keyEvent(QEvent::ShortcutOverride, press.pressed, press.pressedAt);
        repeats.see(shortcut.get());
        EXPECT_EQ(shortcut->isAccepted(), press.repeat) << "taken, so that no shortcut runs";
    }
}

// A key whose command repeats (the steps) goes on to it.
TEST(KeyRepeats, TheRepeatOfAStepStillReachesItsCommand)
{
    QWidget window;
    auto* step = new QAction(&window);
    step->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    step->setAutoRepeat(true);
    window.addAction(step);
    showActive(window);
    KeyRepeats repeats;
    const auto release = keyEvent(QEvent::KeyRelease, Qt::Key_Right, 500, Qt::ControlModifier);
    repeats.see(release.get());
    const auto shortcut = keyEvent(QEvent::ShortcutOverride, Qt::Key_Right, 500, Qt::ControlModifier);
    repeats.see(shortcut.get());
    EXPECT_FALSE(shortcut->isAccepted());
}

} // namespace
