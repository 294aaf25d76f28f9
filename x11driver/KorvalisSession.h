#pragma once

#include "x11driver/AreaShot.h"
#include "x11driver/ChildProcess.h"
#include "x11driver/UserInput.h"
#include "x11driver/XConnection.h"

#include <QImage>
#include <QString>

#include <chrono>
#include <memory>

// The program running on a display, and what a user sees of it and does with
// it. Points and rectangles are in pixels of the window's client area: the
// window below its menu bar (without a window manager the window's X window
// is its frame).
class KorvalisSession {
public:
    KorvalisSession(QString program, QString displayName);

    // A variable of the program's environment, set before it starts.
    void setEnvironment(const QString& name, const QString& value) { extraEnvironment_.insert(name, value); }
    // The program's command line, empty unless set before it starts.
    void setArguments(const QStringList& arguments) { arguments_ = arguments; }
    // Starts the program; false, with the reason in failure(), when it cannot.
    bool launch();
    // Waits until the window is mapped.
    bool waitForWindow(std::chrono::milliseconds timeout);
    // Waits until the window is mapped, has the keyboard and shows a frame.
    bool waitUntilReady(std::chrono::milliseconds timeout);
    bool start(std::chrono::milliseconds timeout);

    const QString& failure() const { return failure_; }
    ChildProcess& process() { return *process_; }
    const XConnection& x() const { return x_; }
    XConnection::Window window() const { return window_; }
    QRect windowGeometry() const { return x_.geometry(window_); }
    // The client area on the screen: the window below its menu bar.
    QRect clientGeometry() const;

    QImage shot(const QRect& clientArea) const;
    // The whole client area.
    QImage clientShot() const;
    AreaShot areaShot() const;

    bool keys(const QStringList& names);
    // Types the text into whatever has the keyboard.
    bool type(const QString& text);
    // Gives the main window the keyboard as a program may, then presses the keys.
    bool keysToWindow(const QStringList& names);
    // Holds the key down for that long.
    bool hold(const QString& name, int milliseconds);
    // Drags with the left button from a point of the screen to one of the
    // window's client area.
    bool dragOnto(QPoint screenPoint, QPoint clientPoint);
    bool click(QPoint clientPoint, int times = 1);
    bool ctrlClick(QPoint clientPoint);
    // Turns the mouse wheel over that point, towards the user for positive notches.
    bool scroll(QPoint clientPoint, int notches);
    // Moves the pointer to a bare spot, so that no control shows it hovering.
    bool restPointer();
    // Closes the window as a window manager does on the user's request.
    void requestClose() const;

private:
    bool fail(const QString& reason);
    QString windowsSeen() const;

    QString program_;
    QString displayName_;
    QProcessEnvironment extraEnvironment_;
    QStringList arguments_;
    XConnection x_;
    UserInput input_;
    std::unique_ptr<ChildProcess> process_;
    XConnection::Window window_ = 0;
    QString failure_;
};
