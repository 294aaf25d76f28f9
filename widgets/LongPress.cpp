/*
 * Filters the widget's mouse events and runs a single-shot timer from each touch press. Moving too
 * far, releasing or a real mouse event stops the timer; if it runs out, held() sends the context
 * menu event and swallowing_ keeps the rest of the touch from the widget.
 */
#include "widgets/LongPress.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

LongPress::LongPress(QWidget& widget)
    : QObject(&widget)
    , widget_(widget)
{
    timer_.setSingleShot(true);
    timer_.setInterval(holdMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &LongPress::held);
    widget_.installEventFilter(this);
}

bool LongPress::isTouch(const QMouseEvent& event)
{
    const QPointingDevice* device = event.pointingDevice();
    return event.source() == Qt::MouseEventSynthesizedByQt ||
           (device && device->type() == QInputDevice::DeviceType::TouchScreen);
}

bool LongPress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &widget_)
        return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (!isTouch(*mouse)) {
        timer_.stop();
        return false;
    }
    const QPoint at = mouse->position().toPoint();
    // A press soon after a tap comes as a double click.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // Cleared here too, so a touch whose release never arrived cannot swallow the next one.
        swallowing_ = false;
        pressedAt_ = at;
        timer_.start();
        return false;
    }
    if (type == QEvent::MouseMove) {
        // The distance is the sum of both axes: 6 across and 6 down make 12 and still hold, 7 and
        // 6 make 13 and end it.
        if ((at - pressedAt_).manhattanLength() > slack)
            timer_.stop();
        return swallowing_;
    }
    timer_.stop();
    const bool swallow = swallowing_;
    swallowing_ = false;
    return swallow;
}

void LongPress::held()
{
    // Set before sending, since a menu may run its own event loop in which the release already
    // arrives.
    swallowing_ = true;
    QContextMenuEvent menu(touchReason, pressedAt_, widget_.mapToGlobal(pressedAt_));
    QCoreApplication::sendEvent(&widget_, &menu);
}
