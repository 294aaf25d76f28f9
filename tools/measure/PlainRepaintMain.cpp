#include "frame/Frame.h"
#include "frame/FrameSettings.h"
#include "raster/Canvas.h"
#include "wave/Parameters.h"
#include "wave/Setup.h"
#include "window/WindowLayout.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <optional>

// The reference for the moving picture's cost: a plain Qt window of the
// program's title, size and place whose drawing area, every 10 ms, repaints
// the rows that the program repaints for the same settings (the bands of
// the frame's extent), the way a Qt program usually shows a bitmap: update()
// of the rows, and a paint event that draws the bitmap with QPainter. The
// bitmap is the program's first frame, drawn once, so the window draws
// nothing itself and what it costs is what bringing those rows to the
// screen costs through Qt.
//
// korvalis_plain_repaint [--amplitude N] [--wavelength N] [--result-hidden]
// (both waves alike; the start settings when missing)

namespace {

constexpr int tickMs = 10;

class PlainArea : public QWidget {
public:
    PlainArea(QImage bitmap, QRegion rows, QWidget* parent)
        : QWidget(parent)
        , bitmap_(std::move(bitmap))
        , rows_(std::move(rows))
    {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { update(rows_); });
        timer_.start(tickMs);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), bitmap_);
    }

private:
    QImage bitmap_;
    QRegion rows_;
    QTimer timer_;
};

std::optional<wave::Setup> parse(const QStringList& arguments)
{
    wave::Setup setup = wave::startSetup;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        bool number = true;
        const bool valued = i + 1 < arguments.size();
        if (arguments[i] == QStringLiteral("--amplitude") && valued)
            setup.wave1.amplitude = setup.wave2.amplitude = arguments[++i].toInt(&number);
        else if (arguments[i] == QStringLiteral("--wavelength") && valued)
            setup.wave1.wavelength = setup.wave2.wavelength = arguments[++i].toInt(&number);
        else if (arguments[i] == QStringLiteral("--result-hidden"))
            setup.shown[static_cast<std::size_t>(wave::Trace::Result)] = false;
        else
            return std::nullopt;
        if (!number || !wave::isValid(setup))
            return std::nullopt;
    }
    return setup;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::optional<wave::Setup> setup = parse(QApplication::arguments());
    if (!setup) {
        std::fprintf(stderr, "usage: korvalis_plain_repaint [--amplitude N] [--wavelength N] [--result-hidden]\n");
        return EXIT_FAILURE;
    }
    wave::WaveState state{};
    wave::merge(state, setup->baselines);
    const FixedSettings settings(*setup);
    Canvas canvas(QSize(wave::areaWidth, wave::areaHeight));
    Frame frame(state, settings, canvas);
    frame.draw();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Korvalis"));
    window.setGeometry(layout::windowOnScreen);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    PlainArea area(canvas.image(), frame.extent(), &window);
    area.setGeometry(layout::drawingArea);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
