/*
 * Holds the kind of end, its column and the from-rest flag, and changes them from menu actions and
 * from mouse events filtered off the drawing area. A change ends in apply(), which hands the three
 * values to the host, switches the overlay and the menu items, and locks or unlocks wave 2.
 * followWave1() then copies wave 1 into wave 2, and runs again whenever the setup model reports a
 * change.
 */
#include "physics/ReflectionTool.h"

#include "wave/Reflection.h"
#include "widgets/Image.h"
#include "window/SetupModel.h"
#include "window/ToolHost.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

std::int32_t clampEnd(std::int32_t column) { return std::clamp(column, wave::firstEndColumn, wave::lastEndColumn); }

} // namespace

ReflectionTool::ReflectionTool(ToolHost& host)
    : QObject(&host.window())
    , host_(host)
    , area_(&host.drawingArea())
    , kind_(wave::noReflection)
    , endColumn_(wave::startEndColumn)
{
    menu_ = new QMenu(tr("Odraz na konci"), host_.contextMenu());
    kinds_ = new QActionGroup(this);
    const std::array<QString, 3> names{tr("Bez odrazu"), tr("Pevný konec (vlna se odráží obrácená)"),
                                       tr("Volný konec (vlna se odráží neobrácená)")};
    // The kind is the index into names and, through the order of insertion, into the group's
    // actions in kindAction(), so the constants must run from 0 to 2 in this order.
    for (std::int32_t kind = wave::noReflection; kind <= wave::freeEnd; ++kind) {
        QAction* action = kinds_->addAction(names[static_cast<std::size_t>(kind)]);
        action->setCheckable(true);
        action->setData(kind);
        action->setChecked(kind == kind_);
        menu_->addAction(action);
    }
    menu_->addSeparator();
    fromRestAction_ = menu_->addAction(tr("Od klidu: vlna 1 přichází zleva"));
    fromRestAction_->setToolTip(tr("Vlna 1 vstoupí zleva do klidné struny; odraz se objeví, až čelo dojde ke konci"));
    fromRestAction_->setEnabled(false);
    // From the keyboard the end moves through the menu, 5 columns a step.
    moveLeft_ = menu_->addAction(tr("Konec o 5 px vlevo"));
    moveRight_ = menu_->addAction(tr("Konec o 5 px vpravo"));
    connect(moveLeft_, &QAction::triggered, this, [this] { set(kind_, endColumn_ - keyStep); });
    connect(moveRight_, &QAction::triggered, this, [this] { set(kind_, endColumn_ + keyStep); });
    moveLeft_->setEnabled(false);
    moveRight_->setEnabled(false);
    menu_->setToolTipsVisible(true);
    host_.add(menu_, ToolHost::Menu::Tools);
    connect(kinds_, &QActionGroup::triggered, this, [this](QAction* action) { set(action->data().toInt(), endColumn_); });
    connect(fromRestAction_, &QAction::triggered, this, &ReflectionTool::startFromRest);
    connect(&host_.setup(), &SetupModel::changed, this, &ReflectionTool::followWave1);
    host_.addOverlay(&end_);
    area_->installEventFilter(this);
}

QAction* ReflectionTool::kindAction(std::int32_t kind) const { return kinds_->actions().value(kind); }

void ReflectionTool::set(std::int32_t kind, std::int32_t endColumn)
{
    kind_ = std::clamp(kind, wave::noReflection, wave::freeEnd);
    endColumn_ = clampEnd(endColumn);
    // Changing between a fixed and a free end keeps the from-rest state; switching off drops it.
    if (kind_ == wave::noReflection)
        fromRest_ = false;
    // setChecked() does not emit the group's triggered signal, so set() is not entered again from
    // here.
    if (QAction* action = kindAction(kind_))
        action->setChecked(true);
    apply();
}

void ReflectionTool::startFromRest()
{
    if (kind_ == wave::noReflection)
        return;
    // The host is given false first and true afterwards, so a repeat while the wave already comes
    // from rest still reaches it as a change. In between, wave 1's offset goes to 0 and wave 2's
    // is passed back as it was.
    fromRest_ = false;
    apply();
    host_.setOffsets(0, host_.state().shift2);
    fromRest_ = true;
    apply();
    host_.setup().setRunning(true);
}

void ReflectionTool::apply()
{
    const bool on = kind_ != wave::noReflection;
    host_.setReflection(kind_, endColumn_, fromRest_);
    end_.setActive(on);
    fromRestAction_->setEnabled(on);
    moveLeft_->setEnabled(on);
    moveRight_->setEnabled(on);
    // Switching off unlocks wave 2 with an empty text; followWave1() then returns at once, so this
    // class does not bring back wave 2's earlier values.
    host_.setup().setWaveLocked(
        2, on, on ? tr("Vlna 2 je teď odrazem vlny 1 na konci: má její amplitudu, vlnovou délku a rychlost. Vypněte odraz, chcete-li ji nastavit.")
                  : QString());
    followWave1();
}

// While reflection is on, wave 2's bars show what wave 2 has: wave 1's.
void ReflectionTool::followWave1()
{
    if (kind_ == wave::noReflection)
        return;
    SetupModel& setup = host_.setup();
    // Should setWave() make the model emit changed, this slot runs again; the comparison stops
    // that once the waves are equal.
    if (setup.wave2() != setup.wave1())
        setup.setWave(2, setup.wave1());
}

// A press on the end, give or take the grip, drags it until the button is
// released; Qt turns a finger's touch into the same presses and moves.
bool ReflectionTool::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != area_ || kind_ == wave::noReflection)
        return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const std::int32_t x = mouse->position().toPoint().x();
    // With the end at column 300, a left press from 296 to 304 starts a drag; with Ctrl held, the
    // press goes on to the area.
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton &&
        !(mouse->modifiers() & Qt::ControlModifier) && std::abs(x - endColumn_) <= grip) {
        dragging_ = true;
        area_->setCursor(Qt::SizeHorCursor);
        return true;
    }
    if (type == QEvent::MouseMove && dragging_) {
        // The end jumps to the pointer's column, without the offset at the press: grabbed at 303
        // with the end at 300, a move to 310 gives 310, not 307, within the allowed range.
        endColumn_ = clampEnd(x);
        apply();
        return true;
    }
    if (type == QEvent::MouseButtonRelease && dragging_) {
        dragging_ = false;
        area_->unsetCursor();
        return true;
    }
    return false;
}
