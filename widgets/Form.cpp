/*
 * A scrolling window whose controls lie on one client widget. The client's minimum is the layout
 * size, so it fills a larger window and scrolls in a smaller one. The wanted outer rectangle is
 * kept, fitted to the screen, and applied again once the frame's margins are known.
 */
#include "widgets/Form.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace {

const QColor silver(192, 192, 192);

QPalette silverPalette(QPalette palette)
{
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, silver);
    return palette;
}

} // namespace

Form::Form(QWidget* parent)
    : QScrollArea(parent)
    , client_(new QWidget)
{
    setPalette(silverPalette(palette()));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Lets the client grow with the viewport; its minimum size makes the scroll bars appear.
    setWidgetResizable(true);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    client_->setAutoFillBackground(true);
    client_->setBackgroundRole(QPalette::Window);
    // The scroll area owns the client from here on.
    setWidget(client_);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        bar->setContextMenuPolicy(Qt::NoContextMenu);
}

QSize Form::layoutSize() const
{
    if (layoutSize_.isValid())
        return layoutSize_;
    // A child at (10, 20) of 100 by 30 has right 109 and bottom 49, which gives 110 by 50. Without
    // children the result is 0 by 0.
    QRect extent(0, 0, 0, 0);
    for (const QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Children count as hidden until their window is first shown, so only those hidden by an
        // explicit call are left out.
        const bool hidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (!child->isWindow() && !hidden)
            extent |= child->geometry();
    }
    return {extent.right() + 1, extent.bottom() + 1};
}

// An invalid size goes back to measuring the children.
void Form::setLayoutSize(QSize size)
{
    layoutSize_ = size;
    fitClient();
}

void Form::fitClient()
{
    client_->setMinimumSize(layoutSize());
}

// The size includes the window frame but not the menu bar, whose height is added when fitting.
void Form::setOuterGeometry(int left, int top, int width, int height)
{
    outerGeometry_ = QRect(left, top, width, height);
    outerGeometryPending_ = true;
    applyOuterGeometry();
}

void Form::setMenuBar(QWidget* bar, int height)
{
    menuBar_ = bar;
    menuBarHeight_ = height;
    // setParent() hides the bar, so it is shown again below.
    bar->setParent(this);
    bar->setGeometry(0, 0, width(), height);
    setViewportMargins(0, height, 0, 0);
    // The scroll area lays its vertical scroll bar from its top edge, beside
    // the bar; it is kept below it.
    verticalScrollBar()->parentWidget()->installEventFilter(this);
    bar->show();
    if (outerGeometry_.isValid())
        applyOuterGeometry();
}

// No layout manages the bar, so its width follows the window here.
void Form::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuBarHeight_);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    auto* scrollBar = verticalScrollBar()->parentWidget();
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    // With a bar 20 high, a container at y 0 and 300 high goes to y 20 and 280 high. The events
    // this causes find y at 20 and stop there.
    if (watched == scrollBar && moved && scrollBar->y() < menuBarHeight_)
        scrollBar->setGeometry(scrollBar->geometry().adjusted(0, menuBarHeight_ - scrollBar->y(), 0, 0));
    return QScrollArea::eventFilter(watched, event);
}

QMargins Form::frameMargins() const
{
    // There is no window handle before the native window is made; the margins then count as zero.
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

// A window that fits the screen's available area keeps its place and size;
// one that does not is moved and cut down to it, and scrolls.
QRect Form::fittedOuterGeometry() const
{
    const QScreen* target = QGuiApplication::screenAt(outerGeometry_.topLeft());
    if (!target)
        target = screen();
    if (!target)
        return outerGeometry_.adjusted(0, 0, 0, menuBarHeight_);
    const QRect available = target->availableGeometry();
    const QSize wanted = outerGeometry_.size() + QSize(0, menuBarHeight_);
    // The size is cut first, so that the upper limits below can't fall under the lower ones, which
    // std::clamp requires.
    QRect fitted(outerGeometry_.topLeft(), wanted.boundedTo(available.size()));
    // On a screen from 0 to 1919, a window 800 wide at 1500 moves to 1120.
    fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() + 1 - fitted.height()));
    return fitted;
}

void Form::applyOuterGeometry()
{
    const QMargins margins = frameMargins();
    const QRect outer = fittedOuterGeometry();
    // Recorded before moving and resizing, whose events may come back through event() and would
    // otherwise apply the geometry again.
    appliedMargins_ = margins;
    move(outer.topLeft());
    // move() counts the frame and resize() doesn't: 800 wide with side margins of 4 leaves 792.
    resize(outer.width() - margins.left() - margins.right(), outer.height() - margins.top() - margins.bottom());
    // Zero margins may mean that the frame is not known yet, so the geometry stays pending.
    if (!margins.isNull())
        outerGeometryPending_ = false;
}

bool Form::event(QEvent* event)
{
    // Measured before the base class handles the event, so controls added since the last fitting
    // count.
    if (event->type() == QEvent::Show)
        fitClient();
    const bool handled = QScrollArea::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        if (outerGeometryPending_ && isWindow() && frameMargins() != appliedMargins_)
            applyOuterGeometry();
        break;
    default:
        break;
    }
    return handled;
}

void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        numberFormat_.reload();
    QScrollArea::changeEvent(event);
}

QFrame* Form::makePanel(QWidget* parent, QRect geometry)
{
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Window);
    return panel;
}

// The window does not scroll by keys: those that no control takes are lost,
// as in a window without scroll bars.
void Form::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}
