/*
 * Turns seeded random numbers into mouse and key events on a window. act() draws a kind of action
 * and hands over to one of four methods, which draw a target and a point and send the events
 * through the shared helpers. Points start in a widget's own coordinates and are mapped to the
 * window just before sending. One generator serves every draw, so adding, dropping or reordering a
 * draw changes all that follows for the same seed.
 */
#include "InputMonkey.h"

#include "widgets/EnterButton.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScrollBar.h"
#include "window/WaveWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>

namespace {

// Each key has the same chance, 1 in 11, once a key action is drawn.
constexpr std::array keys{Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,   Qt::Key_Down,  Qt::Key_PageUp, Qt::Key_PageDown,
                          Qt::Key_Home, Qt::Key_End,    Qt::Key_Tab,  Qt::Key_Space, Qt::Key_Return};

// The thumb is left out, since dragThumb() handles it.
constexpr std::array barParts{QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubPage,
                              QStyle::SC_ScrollBarAddPage};

// Where the style puts a part of the bar, as the bar itself asks it.
QRect partRect(const ScrollBar& bar, QStyle::SubControl part)
{
    // The style places the parts by this option, so its fields have to match the bar's state; a
    // stale value would give a rectangle where the bar does not show the part.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    // initFrom() knows only what every widget has, so the orientation flag is set here.
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

} // namespace

// Weights of the kinds of action: bar clicks, thumb drags, keys, control clicks.
InputMonkey::InputMonkey(WaveWindow& form, std::uint64_t seed)
    : form_(form)
    , window_(form.windowHandle())
    , random_(seed)
    , kind_({30, 10, 40, 20})
    , bars_{form.controls().wave1.amplitude, form.controls().wave1.wavelength, form.controls().wave1.phase, form.controls().wave2.amplitude,
            form.controls().wave2.wavelength, form.controls().wave2.phase, form.controls().speed1Bar, form.controls().speed2Bar}
    , clickables_{form.controls().showWave1, form.controls().showWave2, form.controls().showResult, form.controls().stopStartButton, form.controls().stepForwardButton, form.controls().stepBackButton}
{
    // Each radio button becomes a target of its own, as likely to be drawn as a check box or a
    // push button.
    for (const RadioGroup* group : {form.controls().directionGroup, form.controls().baselineGroup})
        for (int i = 0; i < group->count(); ++i)
            clickables_.push_back(group->button(i));
}

void InputMonkey::act()
{
    // A widget has no window handle until its native window exists, and that window can be
    // replaced later, so the handle is fetched for each action.
    window_ = form_.windowHandle();
    if (!window_)
        return;
    // The weights add up to 100, so they read as percentages: 40 of 100 actions are keys on
    // average.
    switch (kind_(random_)) {
    case 0: clickBarPart(); break;
    case 1: dragThumb(); break;
    case 2: pressKey(); break;
    default: clickControl(); break;
    }
}

int InputMonkey::below(int bound)
{
    // Both ends are included, so below(6) gives 0 to 5. The bound must be at least 1.
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

ScrollBar& InputMonkey::anyBar()
{
    return *bars_[static_cast<std::size_t>(below(static_cast<int>(bars_.size())))];
}

QPoint InputMonkey::pointIn(const QRect& rect)
{
    // A rectangle with left 10 and width 5 gives x from 10 to 14. It must not be empty, or below()
    // would get a bound of 0.
    return {rect.left() + below(rect.width()), rect.top() + below(rect.height())};
}

// The pointer stays inside the window: a drag that leaves it goes on along
// its edge.
QPoint InputMonkey::inWindow(const QWidget& widget, QPoint at) const
{
    // Global coordinates link the two, as the widget may be nested at any depth. In a window 400
    // wide, an x of 430 becomes 399.
    const QPoint point = window_->mapFromGlobal(widget.mapToGlobal(at));
    return {std::clamp(point.x(), 0, window_->width() - 1), std::clamp(point.y(), 0, window_->height() - 1)};
}

void InputMonkey::press(const QWidget& widget, QPoint at)
{
    QTest::mousePress(window_, Qt::LeftButton, {}, inWindow(widget, at));
    ++events_;
}

void InputMonkey::move(const QWidget& widget, QPoint at)
{
    QTest::mouseMove(window_, inWindow(widget, at));
    ++events_;
}

void InputMonkey::release(const QWidget& widget, QPoint at)
{
    QTest::mouseRelease(window_, Qt::LeftButton, {}, inWindow(widget, at));
    ++events_;
}

// A part squeezed to nothing (the trough beside a thumb at its end) is not
// clicked; the action is lost, as a click beside the target would be.
void InputMonkey::clickBarPart()
{
    const ScrollBar& bar = anyBar();
    const QRect part = partRect(bar, barParts[static_cast<std::size_t>(below(barParts.size()))]);
    if (part.isEmpty())
        return;
    const QPoint at = pointIn(part);
    press(bar, at);
    release(bar, at);
}

// The pointer may leave the bar during the drag, as a hand does; the thumb
// follows its horizontal moves.
void InputMonkey::dragThumb()
{
    const ScrollBar& bar = anyBar();
    const QRect thumb = partRect(bar, QStyle::SC_ScrollBarSlider);
    if (thumb.isEmpty())
        return;
    QPoint at = pointIn(thumb);
    press(bar, at);
    // Two to seven moves, each up to 40 pixels sideways and 4 up or down. The point itself is not
    // clamped: it can wander outside while the pointer waits at the edge.
    for (int moves = 2 + below(6); moves > 0; --moves) {
        at += QPoint(below(81) - 40, below(9) - 4);
        move(bar, at);
    }
    // The button comes up within the same action, so the next one does not start with it held
    // down.
    release(bar, at);
}

void InputMonkey::pressKey()
{
    const Qt::Key key = keys[static_cast<std::size_t>(below(keys.size()))];
    QTest::keyClick(window_, key);
    // A key click is a press and a release.
    events_ += 2;
}

void InputMonkey::clickControl()
{
    const QWidget& control = *clickables_[static_cast<std::size_t>(below(static_cast<int>(clickables_.size())))];
    const QPoint at = pointIn(control.rect());
    press(control, at);
    release(control, at);
}
