#pragma once

#include <QObject>
#include <QPointer>

class ClassroomView;
class QAction;
class ToolHost;

// The classroom view of the main window, turned on and off by one checkable
// item of the View menu (Ctrl+F11). The view is made when first asked for,
// from the picture and physics tools of the host, and answers every key of
// the window.
class ClassroomTool : public QObject {
    Q_OBJECT
public:
    explicit ClassroomTool(ToolHost& host);

    QAction* action() const { return action_; }
    void toggle();
    ClassroomView* view() const;
    bool isShown() const;

private:
    ToolHost& host_;
    QAction* action_ = nullptr;
    QPointer<ClassroomView> view_;
};
