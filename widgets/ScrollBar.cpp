#include "widgets/ScrollBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

namespace {

// The delays of a held trough press, as for an arrow: first repeat, then each next.
constexpr int repeatDelay = 500;
constexpr int repeatInterval = 50;
constexpr int focusFrameWidth = 1;

} // namespace

ScrollBar::ScrollBar(QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt's menu of jumps, in English, would move the bar as no other input does.
    setContextMenuPolicy(Qt::NoContextMenu);
}

// QScrollBar inverts the arrow keys of a horizontal bar; the keys are mapped here
// so that Left always lowers the position.
QAbstractSlider::SliderAction ScrollBar::keyAction(int key) const
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return SliderSingleStepAdd;
    case Qt::Key_PageUp:
        return SliderPageStepSub;
    case Qt::Key_PageDown:
        return SliderPageStepAdd;
    case Qt::Key_Home:
        return SliderToMinimum;
    case Qt::Key_End:
        return SliderToMaximum;
    default:
        return SliderNoAction;
    }
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    const SliderAction action = keyAction(event->key());
    if (action == SliderNoAction) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

QAbstractSlider::SliderAction ScrollBar::troughAction(QPoint pos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    switch (style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, pos, this)) {
    case QStyle::SC_ScrollBarAddPage:
        return SliderPageStepAdd;
    case QStyle::SC_ScrollBarSubPage:
        return SliderPageStepSub;
    default:
        return SliderNoAction;
    }
}

// Some styles make a click in the trough jump to the click; here it always
// steps by the page step and repeats while the button is held, until the
// thumb reaches the pointer. Only the left button moves the bar: the middle
// button's jump to the pointer is not taken either.
void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool plainLeftPress = event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
    const SliderAction action = plainLeftPress ? troughAction(event->position().toPoint()) : SliderNoAction;
    if (action == SliderNoAction) {
        QScrollBar::mousePressEvent(event);
        return;
    }
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    troughRepeat_ = action;
    troughPointer_ = event->position().toPoint();
    setRepeatAction(action, repeatDelay, repeatInterval);
    triggerAction(action);
    event->accept();
}

// Paging stops while the pointer is off the part it pressed, the thumb
// included, and goes on once the pointer is on that part again.
void ScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    if (troughRepeat_ == SliderNoAction) {
        QScrollBar::mouseMoveEvent(event);
        return;
    }
    troughPointer_ = event->position().toPoint();
    const bool onPressedPart = troughAction(troughPointer_) == troughRepeat_;
    if (onPressedPart && repeatAction() == SliderNoAction)
        setRepeatAction(troughRepeat_, repeatInterval, repeatInterval);
    else if (!onPressedPart)
        setRepeatAction(SliderNoAction);
    event->accept();
}

// A still pointer sends no moves: each step checks whether the thumb has
// reached it.
void ScrollBar::sliderChange(SliderChange change)
{
    QScrollBar::sliderChange(change);
    if (troughRepeat_ != SliderNoAction && troughAction(troughPointer_) != troughRepeat_)
        setRepeatAction(SliderNoAction);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (troughRepeat_ == SliderNoAction) {
        QScrollBar::mouseReleaseEvent(event);
        return;
    }
    stopTroughRepeat();
    event->accept();
}

void ScrollBar::hideEvent(QHideEvent* event)
{
    if (troughRepeat_ != SliderNoAction)
        stopTroughRepeat();
    QScrollBar::hideEvent(event);
}

void ScrollBar::stopTroughRepeat()
{
    troughRepeat_ = SliderNoAction;
    setRepeatAction(SliderNoAction);
}

// Scroll bars of most styles show no sign of the focus; a frame in the
// highlight colour marks it.
void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), focusFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
