/*
 * Keeps two marker columns over the drawing area and measures the waves at them. The menu's
 * switch, its step commands and the mouse all write columns_, and paint() reads it together with
 * the state it is given, so the texts follow the waves from frame to frame. on_ changes in
 * setMarkers() alone, which also brings the menu into line. The event filter takes the mouse
 * events of a drag away from the area and, at the release, asks snapped() for the nearest place in
 * the state of that moment.
 */
#include "physics/MarkerTool.h"

#include "physics/MeasureLabel.h"
#include "wave/DrawingArea.h"
#include "wave/ExtendedMath.h"
#include "wave/Probe.h"
#include "wave/StandingWave.h"
#include "wave/Traces.h"
#include "widgets/Image.h"
#include "widgets/NumberFormat.h"
#include "window/SetupModel.h"
#include "window/ToolHost.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

std::int32_t clampColumn(std::int32_t x) { return std::clamp(x, 0, wave::areaWidth - 1); }

// Tenths of a pixel with one decimal, a minus sign (U+2212) where negative.
QString tenths(std::int64_t value)
{
    // The magnitude is formatted without its sign, so that U+2212 can stand before it: -15 becomes
    // 1.5 with a minus in front, -4 becomes 0.4 with one.
    const QString text = fixedNumber(static_cast<double>(std::llabs(value)) / 10.0, 1);
    return value < 0 ? QChar(0x2212) + text : text;
}

const char* const markerNames[] = {"A", "B"};

} // namespace

MarkerTool::MarkerTool(ToolHost& host)
    : QObject(&host.window())
    , host_(host)
    , area_(&host.drawingArea())
{
    menu_ = new QMenu(tr("Odměřování"), host_.contextMenu());
    action_ = menu_->addAction(tr("Značky A a B"));
    action_->setCheckable(true);
    action_->setToolTip(tr("Dvě značky A a B, které se táhnou myší nebo prstem: vzdálenost v px a ve vlnových délkách, "
                           "výchylky u každé; puštěná značka skočí na blízký vrchol, důl nebo uzel (se Shiftem ne)"));
    // From the keyboard the markers move through the menu, 5 columns a step.
    moveMenu_ = new QMenu(tr("Posunout značky"), menu_);
    const std::array<QString, 4> moves{tr("Značka A o 5 px vlevo"), tr("Značka A o 5 px vpravo"),
                                       tr("Značka B o 5 px vlevo"), tr("Značka B o 5 px vpravo")};
    for (int i = 0; i < 4; ++i) {
        QAction* move = moveMenu_->addAction(moves[static_cast<std::size_t>(i)]);
        // i / 2 picks the marker and the parity of i the direction, so the order of the texts in
        // moves matters: i = 2 is B to the left, i = 3 is B to the right.
        connect(move, &QAction::triggered, this, [this, i] { moveMarker(i / 2, i % 2 == 0 ? -keyStep : keyStep); });
    }
    moveMenu_->setEnabled(false);
    menu_->addMenu(moveMenu_);
    menu_->setToolTipsVisible(true);
    host_.add(menu_, ToolHost::Menu::Tools);
    // Switching on from the menu starts at one and two thirds of the width; columns from an
    // earlier use are not taken up again.
    connect(action_, &QAction::toggled, this, [this](bool on) {
        if (on != on_)
            setMarkers(on ? std::optional(std::array<std::int32_t, 2>{wave::areaWidth / 3, 2 * wave::areaWidth / 3})
                          : std::nullopt);
    });
    host_.addOverlay(this);
    // The filter sees the area's events before the area does, and those it answers with true never
    // get there.
    area_->installEventFilter(this);
}

void MarkerTool::setMarkers(std::optional<std::array<std::int32_t, 2>> columns)
{
    on_ = columns.has_value();
    if (columns)
        columns_ = {clampColumn((*columns)[0]), clampColumn((*columns)[1])};
    // Ends a drag under way, so that moves and releases still to come no longer shift a marker
    // until the next press on one.
    dragged_.reset();
    moveMenu_->setEnabled(on_);
    // setChecked() would emit toggled; the blocker holds the action's signals back until the
    // function returns.
    const QSignalBlocker quiet(action_);
    action_->setChecked(on_);
}

void MarkerTool::moveMarker(int marker, std::int32_t by)
{
    auto& column = columns_[static_cast<std::size_t>(marker)];
    column = clampColumn(column + by);
}

// Crests and troughs: columns whose deflection is a strict extreme against
// the column before and at least as far out as the one after, from the
// exact deflections; nodes: those of the standing wave, where there is one.
std::vector<std::int32_t> MarkerTool::snapPlaces() const
{
    const wave::WaveState& s = host_.state();
    const SetupModel& setup = host_.setup();
    // The list is neither sorted nor free of duplicates: extremes come trace by trace, then the
    // nodes. snapped() therefore looks through all of it.
    std::vector<std::int32_t> places;
    using Deflection = extended::Real (*)(const wave::WaveState&, std::int32_t);
    const auto sum = [](const wave::WaveState& w, std::int32_t x) { return wave::deflection1(w, x) + wave::deflection2(w, x); };
    const std::array<std::pair<wave::Trace, Deflection>, 3> traces{
        {{wave::Trace::One, wave::deflection1}, {wave::Trace::Two, wave::deflection2}, {wave::Trace::Result, sum}}};
    for (const auto& [trace, deflection] : traces) {
        if (!setup.isShown(trace))
            continue;
        // The first and the last column lack a neighbour on one side and are left out.
        for (std::int32_t x = 1; x < wave::areaWidth - 1; ++x) {
            const extended::Real before = deflection(s, x - 1);
            const extended::Real here = deflection(s, x);
            const extended::Real after = deflection(s, x + 1);
            // Strict on the left and loose on the right, so a flat top counts once: deflections 3,
            // 5, 5, 3 give only the column of the first 5. A trace that is level throughout gives
            // no places.
            if ((here > before && here >= after) || (here < before && here <= after))
                places.push_back(x);
        }
    }
    if (const auto standing = wave::standingWave(s, setup.direction()))
        places.insert(places.end(), standing->nodes.begin(), standing->nodes.end());
    return places;
}

std::int32_t MarkerTool::snapped(std::int32_t x) const
{
    std::int32_t best = x;
    // One more than snapDistance, so that the strict comparison still takes a place exactly 12
    // columns away and refuses one at 13. Of equally near places the first in the list wins: for x
    // = 100 with 88 listed before 112, the marker goes to 88.
    int distance = snapDistance + 1;
    for (const std::int32_t place : snapPlaces())
        if (std::abs(place - x) < distance) {
            distance = std::abs(place - x);
            best = place;
        }
    return best;
}

QString MarkerTool::distanceText(const wave::WaveState& state) const
{
    const std::int32_t columns = std::abs(columns_[1] - columns_[0]);
    // A wavelength is 2π · div columns: with div = 50 it is about 314.16, so 157 columns read as
    // 0.50.
    const auto inWavelengths = [columns](double div) {
        return fixedNumber(columns / (2 * M_PI * div), 2);
    };
    return QStringLiteral("AB = %1 px = %2 λ₁ = %3 λ₂").arg(columns).arg(inWavelengths(state.div1), inWavelengths(state.div2));
}

QString MarkerTool::deflectionText(const wave::WaveState& state, int marker) const
{
    const wave::ProbeReadout readout = wave::probeReadout(state, columns_[static_cast<std::size_t>(marker)]);
    return QStringLiteral("%1: y₁ = %2, y₂ = %3, y = %4 px")
        .arg(QString::fromLatin1(markerNames[marker]), tenths(readout.one), tenths(readout.two), tenths(readout.result));
}

void MarkerTool::paint(QPainter& painter, const wave::WaveState& state) const
{
    if (!on_)
        return;
    const QRect area(0, 0, wave::areaWidth, wave::areaHeight);
    for (const std::int32_t x : columns_)
        painter.fillRect(QRect(x, 0, 1, wave::areaHeight), colour);
    const std::int32_t middle = (columns_[0] + columns_[1]) / 2;
    // The label starts 80 columns left of the midpoint, and MeasureLabel::paint pushes it back
    // inside when the markers are close to an edge.
    MeasureLabel::paint(painter, QPoint(middle - 80, 28), distanceText(state), area);
    for (int marker = 0; marker < 2; ++marker) {
        const std::int32_t x = columns_[static_cast<std::size_t>(marker)];
        // B's label starts 22 rows above A's, so markers in the same column do not put their
        // labels in the same place.
        MeasureLabel::paint(painter, QPoint(x + 3, wave::areaHeight - 24 - 22 * marker), deflectionText(state, marker),
                            area);
    }
}

// A press on a marker, give or take the grip, drags it; the release snaps
// it unless Shift is held. Qt turns a finger's touch into the same events.
bool MarkerTool::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != area_ || !on_)
        return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Clamped because the pointer can leave the area while the button is held; the marker then
    // waits at the edge.
    const std::int32_t x = clampColumn(mouse->position().toPoint().x());
    // Presses with Ctrl are let through, as Ctrl+click belongs to the probe.
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton &&
        !(mouse->modifiers() & Qt::ControlModifier)) {
        // A is tried first, so it wins where the grips overlap: with A at 100 and B at 106, a
        // press at 103 takes A.
        for (int marker = 0; marker < 2; ++marker)
            if (std::abs(x - columns_[static_cast<std::size_t>(marker)]) <= grip) {
                dragged_ = marker;
                area_->setCursor(Qt::SizeHorCursor);
                return true;
            }
        return false;
    }
    if (!dragged_)
        return false;
    auto& column = columns_[static_cast<std::size_t>(*dragged_)];
    if (type == QEvent::MouseMove) {
        column = x;
        return true;
    }
    if (type == QEvent::MouseButtonRelease) {
        // Snapping waits for the release; during the drag the marker follows the pointer column by
        // column.
        column = mouse->modifiers() & Qt::ShiftModifier ? x : snapped(x);
        dragged_.reset();
        area_->unsetCursor();
        return true;
    }
    // A press of another button during a drag ends here and goes on to the area.
    return false;
}
