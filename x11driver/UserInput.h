#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// Keys and clicks as a user makes them, through xdotool on the given display:
// keys go to the window that has the keyboard, clicks to the screen point.
class UserInput {
public:
    explicit UserInput(const QString& displayName);

    // Key names as X knows them: "Tab", "Right", "End", "space".
    bool keys(const QStringList& names) const;
    bool type(const QString& text) const;
    // Gives the window the keyboard as a program may (XSetInputFocus), then
    // presses the keys.
    bool keysToWindow(unsigned long window, const QStringList& names) const;
    // Holds the key down for that long, so that the server repeats it.
    bool hold(const QString& name, int milliseconds) const;
    bool click(QPoint screenPoint, int times = 1) const;
    // A click with a modifier key held: "ctrl", "shift".
    bool clickWith(const QString& modifier, QPoint screenPoint) const;
    // Turns the wheel there: positive notches scroll down, negative up.
    bool scroll(QPoint screenPoint, int notches) const;
    bool movePointer(QPoint screenPoint) const;
    // Presses the left button at one point, moves in steps to the other and
    // lets go there, as a user drags.
    bool drag(QPoint from, QPoint to) const;
    const QString& failure() const { return failure_; }

private:
    bool run(const QStringList& arguments) const;

    QString displayName_;
    mutable QString failure_;
};
