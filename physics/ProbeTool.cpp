#include "physics/ProbeTool.h"

#include "widgets/ScreenFit.h"
#include "physics/ProbeWindow.h"
#include "wave/DrawingArea.h"
#include "widgets/Image.h"
#include "widgets/LongPress.h"
#include "window/ToolHost.h"

#include <QContextMenuEvent>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

std::int32_t clampColumn(std::int32_t column) { return std::clamp(column, 0, wave::areaWidth - 1); }

} // namespace

ProbeTool::ProbeTool(ToolHost& host)
    : QObject(&host.window())
    , host_(host)
    , area_(&host.drawingArea())
    , probeWindow_(new ProbeWindow(host))
    , menuColumn_(area_->rect().center().x())
{
    host_.addOverlay(&line_);
    area_->installEventFilter(this);
    connect(host_.contextMenu(), &QMenu::aboutToShow, this, [this] {
        menuColumn_ = clickedColumn_.value_or(area_->rect().center().x());
        clickedColumn_.reset();
    });
    // From the menu bar, "here" is the middle of the area.
    connect(host_.menu(ToolHost::Menu::Tools), &QMenu::aboutToShow, this,
            [this] { menuColumn_ = area_->rect().center().x(); });
    connect(probeWindow_, &ProbeWindow::columnChosen, this, &ProbeTool::place);
    connect(probeWindow_, &ProbeWindow::closed, this, &ProbeTool::remove);
}

ProbeTool::~ProbeTool() { delete probeWindow_; }

ProbeWindow& ProbeTool::probeWindow() const { return *probeWindow_; }

void ProbeTool::place(std::int32_t column)
{
    const bool added = !line_.isActive();
    line_.setColumn(clampColumn(column));
    probeWindow_->setColumn(*line_.column());
    if (!probeWindow_->isVisible())
        showBesideMainWindow();
    area_->setMouseTracking(true);
    if (added)
        emit presenceChanged(true);
}

void ProbeTool::remove()
{
    if (!line_.isActive())
        return;
    line_.setColumn(std::nullopt);
    dragging_ = false;
    probeWindow_->hide();
    area_->setMouseTracking(false);
    area_->unsetCursor();
    for (const Watched& other : watched_)
        if (other.picture)
            other.picture->unsetCursor();
    emit presenceChanged(false);
}

// The first time beside the main window, on its screen; afterwards wherever
// the user left it, at the size the user gave it. Its texts are filled before
// it is shown, so that it opens at a size that holds them.
void ProbeTool::showBesideMainWindow()
{
    probeWindow_->refresh();
    if (!windowPlaced_) {
        const QWidget& window = host_.window();
        if (const QScreen* screen = window.screen()) {
            const QPoint origin = area_->mapToGlobal(QPoint(0, 0));
            const QRect line(*line_.column() - grip, 0, 2 * grip + 1, area_->height());
            const ScreenFit::Desk desk{window.frameGeometry(), area_->visibleRegion().boundingRect().translated(origin),
                                       screen->availableGeometry(), ScreenFit::frameBeforeShown(*probeWindow_, window),
                                       line.translated(origin)};
            // The plot may shrink to its minimum; the texts keep their lines.
            const ScreenFit::Wish wish{probeWindow_->sizeHint(), probeWindow_->minimumSizeHint(), [this](int width) {
                                           return probeWindow_->layout()->minimumHeightForWidth(width);
                                       }};
            const QRect placed = ScreenFit::besideWindow(desk, wish);
            ScreenFit::placeClient(*probeWindow_, placed, desk.frame);
        }
        windowPlaced_ = true;
    }
    probeWindow_->show();
}

void ProbeTool::watch(QWidget& picture, ToArea toArea)
{
    watched_.push_back({&picture, std::move(toArea)});
    picture.installEventFilter(this);
}

std::optional<QPointF> ProbeTool::areaPoint(const QObject* watched, QPointF position) const
{
    if (watched == area_)
        return position;
    for (const Watched& other : watched_)
        if (other.picture == watched)
            return other.toArea(position);
    return std::nullopt;
}

// It may see the area's last events while the window is being destroyed,
// so for the area it touches only the area.
bool ProbeTool::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::ContextMenu) {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        const std::optional<QPointF> at = areaPoint(watched, menu->pos());
        return at && contextMenu(*menu, *at);
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const std::optional<QPointF> at = areaPoint(watched, mouse->position());
    return at && mouseEvent(*static_cast<QWidget*>(watched), *mouse, *at);
}

// A finger held on the line takes the probe away instead of the menu; else
// the menu's "here" is where it was opened.
bool ProbeTool::contextMenu(const QContextMenuEvent& menu, QPointF at)
{
    const auto x = static_cast<std::int32_t>(std::floor(at.x()));
    if (LongPress::isTouch(menu) && nearLine(x, true)) {
        remove();
        return true;
    }
    clickedColumn_ = clampColumn(x);
    return false;
}

bool ProbeTool::nearLine(std::int32_t x, bool byTouch) const
{
    return line_.column() && std::abs(x - *line_.column()) <= (byTouch ? touchGrip : grip);
}

// Ctrl+click puts the probe at the column; a press on its line, give or
// take the grip, drags it until the button is released. A press beside the
// area in another picture (its bars, its settings band) neither puts nor
// takes the probe. A finger's events go on to the long press too, which
// tells a held finger from a drag.
bool ProbeTool::mouseEvent(QWidget& widget, const QMouseEvent& mouse, QPointF at)
{
    const auto type = mouse.type();
    const auto x = static_cast<std::int32_t>(std::floor(at.x()));
    const bool byTouch = LongPress::isTouch(mouse);
    const bool taken = !byTouch;
    const bool inArea = QRectF(0, 0, wave::areaWidth, wave::areaHeight).contains(at);
    if (type == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton) {
        if (!inArea)
            return false;
        if (mouse.modifiers() & Qt::ControlModifier) {
            place(x);
            return true;
        }
        dragging_ = nearLine(x, byTouch);
        return dragging_ && taken;
    }
    if (type == QEvent::MouseMove && dragging_) {
        place(x);
        return taken;
    }
    if (type == QEvent::MouseButtonRelease && dragging_) {
        dragging_ = false;
        return taken;
    }
    if (type == QEvent::MouseMove && !byTouch && inArea)
        setHoverCursor(widget, nearLine(x, false));
    return false;
}

void ProbeTool::setHoverCursor(QWidget& widget, bool nearLine)
{
    if (nearLine)
        widget.setCursor(Qt::SizeHorCursor);
    else
        widget.unsetCursor();
}
