#pragma once

#include "frame/FrameInputs.h"
#include "raster/Canvas.h"
#include "wave/DeflectionCache.h"
#include "picture/PictureSnapshot.h"
#include "picture/TracePalette.h"

#include <QPointF>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class PageFullScreen;
class ToolHost;

// The drawing area alone, full screen on the main window's screen, for a
// projector: the frame scaled to fill the screen with its aspect kept, silver
// bars beside it, and the settings in large type under it. At every frame of
// the main window it draws the frame anew at the screen's device pixels from
// the same state and settings, so lines stay sharp and their widths grow with
// the picture. Esc closes it; the menu opens as in the main window. The view
// belongs to the main window and goes with it; in a web page it takes the
// browser's full screen, and leaving that closes it. Given a parent, it is a
// part of that view instead of a window of its own.
class ProjectorView : public QWidget {
    Q_OBJECT
public:
    explicit ProjectorView(ToolHost& host, QWidget* parent = nullptr);
    ~ProjectorView() override;

    // Shows the view full screen on the screen the main window is on.
    void open();
    void setStyle(const TraceStyle& style);
    // A text put before the settings band's second line (a lesson's step),
    // none when empty.
    void setHeading(const QString& heading);
    QStringList settingsBand() const { return lines_; }

    // Where the frame stands in a view of this size, and the band of text
    // under it; the scale is the frame's logical pixels per view pixel.
    struct Layout {
        QRect picture;
        QRect band;
        qreal scale = 1;
    };
    static Layout layoutFor(QSize viewSize);
    Layout currentLayout() const { return layoutFor(size()); }
    // The drawing area's logical pixel under a point of the view (outside the
    // area where the point is beside the picture).
    QPointF toArea(QPointF point) const;
    // The frame as last drawn, at the screen's device pixels.
    const Canvas* canvas() const { return canvas_.get(); }

signals:
    // The view was closed or hidden.
    void closed();

public slots:
    // Draws the frame from the main window's state and settings as they
    // stand, unless it shows that frame already and no overlay is active.
    void redraw();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void prepareCanvas();
    void openMenu(QPoint at, bool byTouch = false);

    ToolHost& host_;
    TraceStyle style_;
    QString heading_;
    // What the canvas's frame was drawn from, while nothing was drawn over it.
    std::optional<FrameInputs> drawn_;
    std::unique_ptr<Canvas> canvas_;
    wave::DeflectionCache deflections_;
    QStringList lines_;
    QMetaObject::Connection screenFollower_;
    PageFullScreen* pageFullScreen_ = nullptr; // the window's, not a part's
};
