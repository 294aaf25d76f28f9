#include "picture/ProjectorControl.h"

#include "window/WaveWindow.h"

#include <QAction>

ProjectorControl::ProjectorControl(WaveWindow& window, QAction& toggleAction, QObject* parent)
    : QObject(parent)
    , window_(window)
    , action_(toggleAction)
{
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
    if (!view_) {
        view_ = new ProjectorView(window_);
        view_->setStyle(style_);
        for (QAction* key : keys_)
            view_->addAction(key);
        // The keyboard goes back to the window, also where no window manager
        // would hand it on.
        connect(view_, &ProjectorView::closed, this, [this] {
            action_.setChecked(false);
            window_.activateWindow();
        });
    }
    action_.setChecked(true);
    view_->open();
}
