#pragma once

#include "physics/ReflectionEnd.h"

#include <QObject>

#include <cstdint>

class Image;
class QAction;
class QActionGroup;
class QEvent;
class QMenu;
class ToolHost;

// Reflection at an end ("Odraz na konci"): a fixed or a free end at a
// column of the drawing area, at first its right edge, which the mouse or a
// finger drags. While it is on, wave 1 travels towards the end and wave 2 is
// its reflection there (wave/Reflection.h): wave 2's bars follow wave 1's and
// are locked, with a tooltip that says why. "Od klidu" lets the incident wave
// come in from the left edge, so that the standing wave builds up front by
// front. Off at start.
class ReflectionTool : public QObject {
    Q_OBJECT
public:
    // Grip of the end for dragging, in columns either side.
    static constexpr int grip = 4;
    // A step of the menu's commands that move the end.
    static constexpr int keyStep = 5;

    explicit ReflectionTool(ToolHost& host);

    std::int32_t kind() const { return kind_; }
    std::int32_t endColumn() const { return endColumn_; }
    bool fromRest() const { return fromRest_; }
    // Turns reflection of the kind on (or off with wave::noReflection) at the
    // end's column, clamped into its range.
    void set(std::int32_t kind, std::int32_t endColumn);
    // The incident wave comes in from the left edge from now on; the motion runs.
    void startFromRest();

    QMenu* menu() const { return menu_; }
    QAction* kindAction(std::int32_t kind) const;
    QAction* fromRestAction() const { return fromRestAction_; }
    QAction* moveLeftAction() const { return moveLeft_; }
    QAction* moveRightAction() const { return moveRight_; }
    const ReflectionEnd& end() const { return end_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void followWave1();

    ToolHost& host_;
    Image* const area_;
    ReflectionEnd end_;
    QMenu* menu_ = nullptr;
    QActionGroup* kinds_ = nullptr;
    QAction* fromRestAction_ = nullptr;
    QAction* moveLeft_ = nullptr;
    QAction* moveRight_ = nullptr;
    std::int32_t kind_;
    std::int32_t endColumn_;
    bool fromRest_ = false;
    bool dragging_ = false;
};
