/*
 * Puts a stopwatch in a menu and paints its reading over the drawing area. The reading is driven
 * by the counter in the host's state: frameShown keeps stopwatch_ up to date, and the menu's
 * actions pass the current counter along so that no motion is lost or counted twice.
 */
#include "physics/StopwatchTool.h"

#include "physics/MeasureLabel.h"
#include "wave/DrawingArea.h"
#include "wave/Timing.h"
#include "widgets/NumberFormat.h"
#include "window/ToolHost.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

StopwatchTool::StopwatchTool(ToolHost& host)
    : QObject(&host.window())
    , host_(host)
{
    menu_ = new QMenu(tr("Stopky"), host_.contextMenu());
    showAction_ = menu_->addAction(tr("Zobrazit stopky"));
    showAction_->setCheckable(true);
    runAction_ = menu_->addAction(tr("Stopky běží"));
    runAction_->setCheckable(true);
    runAction_->setToolTip(tr("Počítá tiky pohybu vln: zastaví se se Stop, krok Fw přičte jeden tik, Rev jeden ubere"));
    resetAction_ = menu_->addAction(tr("Vynulovat stopky"));
    // QMenu does not show the tooltips of its actions unless told to.
    menu_->setToolTipsVisible(true);
    host_.add(menu_, ToolHost::Menu::Tools);
    connect(runAction_, &QAction::toggled, this, [this](bool on) {
        if (on) {
            stopwatch_.start(host_.state().motionTicks);
            // Starting also shows the stopwatch; stopping leaves it shown, so the result can be
            // read.
            showAction_->setChecked(true);
        } else {
            stopwatch_.stop(host_.state().motionTicks);
        }
    });
    connect(resetAction_, &QAction::triggered, this, [this] { stopwatch_.reset(host_.state().motionTicks); });
    connect(&host_, &ToolHost::frameShown, this, [this] { stopwatch_.follow(host_.state().motionTicks); });
    host_.addOverlay(this);
}

QString StopwatchTool::text() const
{
    // A tick is 10 ms, so 1234 ticks read as 12.34 s.
    const double seconds = static_cast<double>(stopwatch_.ticks()) / wave::ticksPerSecond;
    return tr("Stopky: %1 s (%2 × 10 ms)").arg(fixedNumber(seconds, 2)).arg(stopwatch_.ticks());
}

void StopwatchTool::restore(bool shown, std::int64_t ticks, bool running)
{
    stopwatch_.restore(ticks, running, host_.state().motionTicks);
    // The stopwatch is already restored, and the toggled handler would start it again and check
    // showAction_.
    const QSignalBlocker quiet(runAction_);
    runAction_->setChecked(running);
    showAction_->setChecked(shown);
}

bool StopwatchTool::isActive() const { return showAction_->isChecked(); }

// The stopwatch follows the counter of the frame it is drawn on, so the
// frame's reading is this frame's, before frameShown comes.
void StopwatchTool::paint(QPainter& painter, const wave::WaveState& state) const
{
    // A copy, because painting must not change the stopwatch: with 50 ticks at counter 200, a
    // frame at 201 paints 51, and frameShown then adds that tick to stopwatch_ itself, once.
    Stopwatch now = stopwatch_;
    now.follow(state.motionTicks);
    const double seconds = static_cast<double>(now.ticks()) / wave::ticksPerSecond;
    MeasureLabel::paint(painter, QPoint(6, 6),
                        tr("Stopky: %1 s (%2 × 10 ms)").arg(fixedNumber(seconds, 2)).arg(now.ticks()),
                        QRect(0, 0, wave::areaWidth, wave::areaHeight));
}
