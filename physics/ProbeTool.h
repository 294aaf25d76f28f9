#pragma once

#include "physics/ProbeLine.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Image;
class QContextMenuEvent;
class QMouseEvent;
class ProbeWindow;
class ToolHost;

// The probe: a column x0 of the drawing area whose motion the probe window
// plots. A probe command of the context menu or Ctrl+click on the area puts
// it at a column, or moves it there; the mouse or a finger drags its line;
// the menu, a long press on its line or closing the probe window removes it.
class ProbeTool : public QObject {
    Q_OBJECT
public:
    // Grip of the line for dragging, in columns either side.
    static constexpr int grip = 3;
    // The same for a finger, which covers more of the area than a pointer.
    static constexpr int touchGrip = 24;

    explicit ProbeTool(ToolHost& host);
    ~ProbeTool() override;

    std::optional<std::int32_t> column() const { return line_.column(); }
    const ProbeLine& line() const { return line_; }
    ProbeWindow& probeWindow() const;

    // Puts the probe at the column, clamped into the area, and shows its window.
    void place(std::int32_t column);
    void remove();
    // The column where the context menu was last opened: where it was
    // clicked, or the middle of the area when a key opened it.
    std::int32_t menuColumn() const { return menuColumn_; }

    // Maps a point of another picture of the drawing area to the area's
    // logical pixels (outside the area where the point is beside the picture).
    using ToArea = std::function<QPointF(QPointF)>;
    // The mouse and a finger drag the line, put the probe and take it away in
    // that picture as they do in the area (the classroom view's picture).
    void watch(QWidget& picture, ToArea toArea);

signals:
    void presenceChanged(bool present);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QPointer<QWidget> picture;
        ToArea toArea;
    };
    // The area's point of an event's position in a watched widget.
    std::optional<QPointF> areaPoint(const QObject* watched, QPointF position) const;
    bool contextMenu(const QContextMenuEvent& menu, QPointF at);
    bool mouseEvent(QWidget& widget, const QMouseEvent& mouse, QPointF at);
    bool nearLine(std::int32_t x, bool byTouch) const;
    void showBesideMainWindow();
    void setHoverCursor(QWidget& widget, bool nearLine);

    ToolHost& host_;
    Image* const area_;
    ProbeLine line_;
    QPointer<ProbeWindow> probeWindow_;
    bool dragging_ = false;
    bool windowPlaced_ = false;
    std::vector<Watched> watched_;
    std::optional<std::int32_t> clickedColumn_;
    std::int32_t menuColumn_;
};
