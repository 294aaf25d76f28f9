#pragma once

#include "picture/ProjectorView.h"
#include "picture/TracePalette.h"

#include <QObject>
#include <QPointer>

class QAction;
class ToolHost;

// The projector view of the main window, turned on and off by one checkable
// action; the view answers every key of the window, through the host.
class ProjectorControl : public QObject {
    Q_OBJECT
public:
    ProjectorControl(ToolHost& host, QAction& toggleAction, QObject* parent);

    void toggle();
    void setStyle(const TraceStyle& style);
    void setHeading(const QString& heading);
    const QString& heading() const { return heading_; }

    ProjectorView* view() const { return view_; }
    bool isShown() const { return view_ && view_->isVisible(); }

private:
    ToolHost& host_;
    QAction& action_;
    TraceStyle style_;
    QString heading_;
    QPointer<ProjectorView> view_;
};
