/*
 * Sends mouse and key events through QTest to the top-level window of a widget, with each point
 * mapped from the widget into that window. A drag is press(), any number of move() calls and
 * release(). Where the widget has no window handle, nothing is sent or counted.
 */
#include "Hand.h"

#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The handle is null until the top-level widget has a native window.
QWindow* windowOf(const QWidget& widget)
{
    const QWidget* top = widget.window();
    return top ? top->windowHandle() : nullptr;
}

// The point in the window, kept inside it: a drag that leaves the window goes
// on along its edge.
QPoint inWindow(const QWindow& window, const QWidget& widget, QPoint at)
{
    const QPoint point = window.mapFromGlobal(widget.mapToGlobal(at));
    // In a window 800 wide, x = 805 becomes 799 and x = -3 becomes 0. The inner max keeps the
    // upper bound from falling below 0 in an empty window, which std::clamp does not allow.
    return {std::clamp(point.x(), 0, std::max(0, window.width() - 1)),
            std::clamp(point.y(), 0, std::max(0, window.height() - 1))};
}

} // namespace

void Hand::click(const QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (QWindow* window = windowOf(widget)) {
        QTest::mouseClick(window, button, modifiers, inWindow(*window, widget, at));
        // A click is a press and a release, hence two events.
        events_ += 2;
    }
}

void Hand::press(const QWidget& widget, QPoint at)
{
    if (QWindow* window = windowOf(widget)) {
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(*window, widget, at));
        ++events_;
    }
}

void Hand::move(const QWidget& widget, QPoint at)
{
    if (QWindow* window = windowOf(widget)) {
        QTest::mouseMove(window, inWindow(*window, widget, at));
        ++events_;
    }
}

void Hand::release(const QWidget& widget, QPoint at)
{
    if (QWindow* window = windowOf(widget)) {
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(*window, widget, at));
        ++events_;
    }
}

void Hand::key(const QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (QWindow* window = windowOf(widget)) {
        QTest::keyClick(window, key, modifiers);
        events_ += 2;
    }
}

void Hand::type(const QWidget& widget, const QString& text)
{
    for (const QChar c : text) {
        QWindow* window = windowOf(widget); // a key may close the window
        if (!window)
            return;
        // The character travels as the event's text, so a letter such as "č" needs no key code of
        // its own.
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, c, Qt::NoModifier);
        events_ += 2;
    }
}
