/*
 * Makes the projector view at the first toggle and keeps the style and heading here, so that a
 * view made later starts with the latest ones.
 */
#include "picture/ProjectorControl.h"

#include "window/ToolHost.h"

#include <QAction>

ProjectorControl::ProjectorControl(ToolHost& host, QAction& toggleAction, QObject* parent)
    : QObject(parent)
    , host_(host)
    , action_(toggleAction)
{
}

void ProjectorControl::setHeading(const QString& heading)
{
    heading_ = heading;
    if (view_)
        view_->setHeading(heading_);
}

void ProjectorControl::setStyle(const TraceStyle& style)
{
    style_ = style;
    if (view_)
        view_->setStyle(style_);
}

void ProjectorControl::toggle()
{
    if (isShown()) {
        view_->close();
        return;
    }
    // Only a missing view is built, so reopening a hidden one neither adds it to the host nor
    // connects its signal twice.
    if (!view_) {
        view_ = new ProjectorView(host_);
        view_->setStyle(style_);
        view_->setHeading(heading_);
        host_.addView(*view_);
        // The keyboard goes back to the window, also where no window manager
        // would hand it on.
        connect(view_, &ProjectorView::closed, this, [this] {
            action_.setChecked(false);
            host_.window().activateWindow();
        });
    }
    action_.setChecked(true);
    view_->open();
}
