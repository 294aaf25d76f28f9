#pragma once

#include "picture/ProjectorView.h"
#include "picture/TracePalette.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class WaveWindow;

// The projector view of the main window, turned on and off by one checkable
// action; the view answers the window's keys too.
class ProjectorControl : public QObject {
    Q_OBJECT
public:
    ProjectorControl(WaveWindow& window, QAction& toggleAction, QObject* parent);

    void toggle();
    void setStyle(const TraceStyle& style);
    // Keys that the view answers as the window does.
    void setKeys(std::vector<QAction*> keys) { keys_ = std::move(keys); }

    ProjectorView* view() const { return view_; }
    bool isShown() const { return view_ && view_->isVisible(); }

private:
    WaveWindow& window_;
    QAction& action_;
    TraceStyle style_;
    std::vector<QAction*> keys_;
    QPointer<ProjectorView> view_;
};
