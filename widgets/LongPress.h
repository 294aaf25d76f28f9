#pragma once

#include <QContextMenuEvent>
#include <QObject>
#include <QPoint>
#include <QTimer>

class QMouseEvent;
class QWidget;

// A long press of a finger on a widget opens its context menu, as a right
// click does: a touch held about half a second without moving sends the
// widget a context menu event whose reason is `touchReason`, at the finger.
// The rest of that touch (its moves and its release) then goes no further,
// so it neither clicks nor drags. Qt turns a touch that no widget takes into
// mouse events; those are what it watches, so it works on every platform
// whose touches come as Qt's, and leaves the mouse alone.
class LongPress : public QObject {
    Q_OBJECT
public:
    static constexpr int holdMilliseconds = 500;
    // How far the finger may wander, in logical pixels, and still be held.
    static constexpr int slack = 12;
    static constexpr QContextMenuEvent::Reason touchReason = QContextMenuEvent::Other;

    // Watches the widget; it belongs to the widget.
    explicit LongPress(QWidget& widget);

    // Whether a mouse event came from a finger.
    static bool isTouch(const QMouseEvent& event);
    // Whether a context menu event was sent by a long press.
    static bool isTouch(const QContextMenuEvent& event) { return event.reason() == touchReason; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void held();

    QWidget& widget_;
    QTimer timer_;
    QPoint pressedAt_;
    bool swallowing_ = false;
};
