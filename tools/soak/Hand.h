#pragma once

#include <QPoint>
#include <Qt>

class QString;
class QWidget;

// A user's hand on the windowing system: every event goes through the window
// that holds the widget, as the system's input does, so that popups, modal
// dialogs, shortcuts and the focus route it as they would route a real one.
// Each call counts the events it sent.
class Hand {
public:
    void click(const QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void press(const QWidget& widget, QPoint at);
    void move(const QWidget& widget, QPoint at);
    void release(const QWidget& widget, QPoint at);
    // A key pressed and released in the widget's window, which hands it to
    // its focused widget.
    void key(const QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Types the text character by character into the widget's window.
    void type(const QWidget& widget, const QString& text);

    long long eventsSent() const { return events_; }

private:
    long long events_ = 0;
};
