#pragma once

#include <QObject>

class QMenu;
class ToolHost;

// One submenu "Výuka" for what carries a lesson out of the program and back
// into the class: the animation, the worksheet and the lesson's steps. One
// item of the context menu instead of several, so that the menu with a
// finger's tall items still fits a small screen. Made after the tools whose
// actions it holds.
class TeachingMenu : public QObject {
    Q_OBJECT
public:
    explicit TeachingMenu(ToolHost& host);

    QMenu* menu() const { return menu_; }

private:
    QMenu* menu_;
};
