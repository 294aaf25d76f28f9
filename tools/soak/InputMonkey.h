#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <random>
#include <vector>

class QWidget;
class QWindow;
class ScrollBar;
class WaveWindow;

// Plays a careless user of the window: each act() is one random action,
// chosen by a seeded generator so that a run can be repeated: a click on a
// scroll bar's arrow or trough, a drag of its thumb, a key for the focused
// control (arrows, Page Up/Down, Home/End, Tab, space, Return), or a click
// on a check box, a radio button or a button. The events take the way of the
// windowing system's input: through the window, to the widget under the
// pointer or to the one with the focus.
class InputMonkey {
public:
    InputMonkey(WaveWindow& form, std::uint64_t seed);

    void act();
    long long eventsSent() const { return events_; }

private:
    void clickBarPart();
    void dragThumb();
    void pressKey();
    void clickControl();

    ScrollBar& anyBar();
    int below(int bound);
    QPoint pointIn(const QRect& rect);
    QPoint inWindow(const QWidget& widget, QPoint at) const;
    void press(const QWidget& widget, QPoint at);
    void move(const QWidget& widget, QPoint at);
    void release(const QWidget& widget, QPoint at);

    WaveWindow& form_;
    QWindow* window_;
    std::mt19937_64 random_;
    std::discrete_distribution<int> kind_;
    std::vector<ScrollBar*> bars_;
    std::vector<QWidget*> clickables_;
    long long events_ = 0;
};
