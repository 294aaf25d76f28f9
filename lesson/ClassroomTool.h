#pragma once

#include <QObject>
#include <QPointer>

#include <optional>

class ClassroomView;
class QAction;
class ToolHost;

// The classroom view of the main window, turned on and off by one checkable
// item of the View menu (Ctrl+F11). The view is made when first asked for,
// from the picture and physics tools of the host, and answers every key of
// the window. In a web page narrower than the main window it opens by itself
// once at the start.
class ClassroomTool : public QObject {
    Q_OBJECT
public:
    explicit ClassroomTool(ToolHost& host);

    QAction* action() const { return action_; }
    void toggle();
    ClassroomView* view() const;
    bool isShown() const;
    // Whether the view opens at the start in a page of this width (none: not
    // in a browser).
    static bool opensAtStart(std::optional<int> pageWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ToolHost& host_;
    QAction* action_ = nullptr;
    QPointer<ClassroomView> view_;
};
