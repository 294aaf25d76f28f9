#pragma once

#include "raster/Canvas.h"
#include "frame/Frame.h"
#include "wave/Probe.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

// The time plot of a probe: the rows of trace 1, trace 2 and the resulting
// trace at the probe's column over the last ticks recorded, oldest at the left and
// newest at the right edge, each around its baseline as in the drawing
// area, whose height the plot's height stands for, in the colours of the
// main window. Hidden traces are left out; a faint line marks every second.
// The plot is drawn with the drawing area's own exact lines into a bitmap of
// its own, anew only when its data or its size changed.
class ProbePlot : public QWidget {
    Q_OBJECT
public:
    struct Data {
        wave::ProbeSeries series{};
        std::array<std::int32_t, 3> axes{}; // baselines of trace 1, trace 2 and the resulting trace
        std::array<bool, 3> shown{};
        // The traces' colours in the main window, so that the plot reads as the picture does.
        std::array<QColor, 3> colours{standardColours.one, standardColours.two, standardColours.result};
        bool operator==(const Data& other) const
        {
            return series.one == other.series.one && series.two == other.series.two
                && series.result == other.series.result && series.recorded == other.series.recorded && axes == other.axes && shown == other.shown
                && colours == other.colours;
        }
    };

    explicit ProbePlot(QWidget* parent = nullptr);

    // What the time axis shows, for a caption under the plot.
    static QString timeCaption();

    // Repaints only when something changed.
    void setData(const Data& data);
    const Data& data() const { return data_; }

    // The traces' width in pixels; the axes and the second lines are half as
    // wide. 1 unless set.
    void setLineWidth(int width);
    int lineWidth() const { return lineWidth_; }

    // The plot as it is shown, drawn now if it is stale.
    const QImage& picture();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint place(int tick, std::int32_t row) const;
    void draw(Canvas& canvas) const;
    void drawTrace(Canvas& canvas, const std::array<std::int32_t, wave::probeTicks>& rows, QColor colour) const;

    Data data_;
    int lineWidth_ = 1;
    std::optional<Canvas> canvas_;
};
