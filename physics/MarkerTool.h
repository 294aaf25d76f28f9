#pragma once

#include "frame/FrameOverlay.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Image;
class QAction;
class QEvent;
class QMenu;
class ToolHost;

// "Odměřování": two markers A and B, vertical lines that the mouse or a
// finger drags along the drawing area. Between them their distance in
// columns and in wavelengths of wave 1 and wave 2; at each its deflections
// of the three traces, as the probe prints them. Released near a crest, a
// trough or a node of a shown trace, a marker snaps to it; held with Shift
// it stays where it was let go. Off at start.
class MarkerTool : public QObject, public FrameOverlay {
    Q_OBJECT
public:
    // Grip of a marker for dragging, and how near a place must be to snap.
    static constexpr int grip = 4;
    static constexpr int snapDistance = 12;
    // A step of the menu's commands that move a marker.
    static constexpr int keyStep = 5;
    inline static const QColor colour{200, 100, 0};

    explicit MarkerTool(ToolHost& host);

    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }
    QMenu* moveMenu() const { return moveMenu_; }
    // Moves a marker (0: A, 1: B) by columns, within the area.
    void moveMarker(int marker, std::int32_t by);
    bool isOn() const { return on_; }
    std::array<std::int32_t, 2> columns() const { return columns_; }
    // Turns the markers on at the columns (clamped into the area), or off.
    void setMarkers(std::optional<std::array<std::int32_t, 2>> columns);
    // The column a marker let go at x snaps to: the nearest crest, trough or
    // node of a shown trace within snapDistance, else x.
    std::int32_t snapped(std::int32_t x) const;
    // The texts the area shows: the distance, and each marker's deflections.
    QString distanceText(const wave::WaveState& state) const;
    QString deflectionText(const wave::WaveState& state, int marker) const;

    bool isActive() const override { return on_; }
    void paint(QPainter& painter, const wave::WaveState& state) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::int32_t> snapPlaces() const;

    ToolHost& host_;
    Image* const area_;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    QMenu* moveMenu_ = nullptr;
    bool on_ = false;
    std::array<std::int32_t, 2> columns_{};
    std::optional<int> dragged_;
};
