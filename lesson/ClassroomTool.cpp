#include "lesson/ClassroomTool.h"

#include "lesson/ClassroomView.h"
#include "lesson/PageWidth.h"
#include "physics/PhysicsTools.h"
#include "picture/PictureTools.h"
#include "window/ToolHost.h"
#include "window/WindowLayout.h"

#include <QAction>
#include <QEvent>
#include <QTimer>

ClassroomTool::ClassroomTool(ToolHost& host)
    : QObject(&host.window())
    , host_(host)
{
    action_ = host_.addKey(tr("Zobrazení pro tabuli"), QKeySequence(Qt::CTRL | Qt::Key_F11), this);
    action_->setCheckable(true);
    action_->setToolTip(tr("Celá obrazovka s velkými ovládacími prvky pro interaktivní tabuli a tablet"));
    host_.add(action_, ToolHost::Menu::View);
    connect(action_, &QAction::triggered, this, &ClassroomTool::toggle);
    // A page narrower than the window (a phone, a tablet held upright) gets
    // the view made for a finger, once the window is shown.
    if (opensAtStart(PageWidth::of()))
        host_.window().installEventFilter(this);
}

bool ClassroomTool::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &host_.window() && event->type() == QEvent::Show) {
        host_.window().removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (!isShown())
                toggle();
        });
    }
    return false;
}

bool ClassroomTool::opensAtStart(std::optional<int> pageWidth)
{
    return pageWidth && *pageWidth < layout::windowOnScreen.width();
}

ClassroomView* ClassroomTool::view() const { return view_; }

bool ClassroomTool::isShown() const { return view_ && view_->isVisible(); }

void ClassroomTool::toggle()
{
    if (isShown()) {
        view_->close();
        return;
    }
    if (!view_) {
        view_ = new ClassroomView(host_, host_.tool<PictureTools>(), host_.tool<PhysicsTools>());
        host_.addView(*view_);
        // The keyboard goes back to the window, also where no window manager
        // would hand it on.
        connect(view_, &ClassroomView::closed, this, [this] {
            action_->setChecked(false);
            host_.window().activateWindow();
        });
    }
    action_->setChecked(true);
    view_->open();
}
