/*
 * Gives one interface to the settings held in the window's controls. Getters read the widgets and
 * setters move them; the widgets' signals all arrive at controlChanged, which emits changed. While
 * apply moves many controls, controlChanged only notes that something changed, and apply emits the
 * signal once at the end. The running flag is the exception: it is read from the wave state and
 * changed by clicking the Stop/Start button.
 */
#include "window/SetupModel.h"

#include "widgets/EnterButton.h"
#include "widgets/RadioGroup.h"
#include "widgets/ScrollBar.h"
#include "window/WindowControls.h"

#include <QCheckBox>

using wave::Trace;

namespace {

// The values go by position: amplitude, wavelength, phase, speed. The speed bar is passed apart
// because WaveControls does not hold it.
wave::WaveSettings barsOf(const WaveControls& w, const ScrollBar* speed)
{
    return {w.amplitude->value(), w.wavelength->value(), w.phase->value(), speed->value()};
}

} // namespace

// Both arguments are kept as references, so they must outlive the model.
SetupModel::SetupModel(const WindowControls& controls, const wave::WaveState& state, QObject* parent)
    : QObject(parent)
    , controls_(controls)
    , state_(state)
{
    watchControls();
}

// Any number but 1 means wave 2.
const WaveControls& SetupModel::controlsOf(int wave) const { return wave == 1 ? controls_.wave1 : controls_.wave2; }

void SetupModel::watchControls()
{
    const WindowControls& c = controls_;
    for (const ScrollBar* bar : {c.wave1.amplitude, c.wave1.wavelength, c.wave1.phase, c.wave2.amplitude,
                                 c.wave2.wavelength, c.wave2.phase, c.speed1Bar, c.speed2Bar})
        connect(bar, &ScrollBar::valueChanged, this, &SetupModel::controlChanged);
    for (const RadioGroup* group : {c.directionGroup, c.baselineGroup})
        connect(group, &RadioGroup::itemSelected, this, &SetupModel::controlChanged);
    for (const QCheckBox* box : {c.showWave1, c.showWave2, c.showResult})
        connect(box, &QCheckBox::toggled, this, &SetupModel::controlChanged);
    // The window flips the motion on the same click, in a connection made before this one.
    connect(c.stopStartButton, &EnterButton::clicked, this, &SetupModel::controlChanged);
}

// Listeners are called at once for a single change, but not in the middle of apply, where they
// would read a half-applied set-up.
void SetupModel::controlChanged()
{
    if (applying_)
        changedWhileApplying_ = true;
    else
        emit changed();
}

wave::WaveSettings SetupModel::wave1() const { return barsOf(controls_.wave1, controls_.speed1Bar); }

wave::WaveSettings SetupModel::wave2() const { return barsOf(controls_.wave2, controls_.speed2Bar); }

std::int32_t SetupModel::direction() const { return controls_.directionGroup->itemIndex(); }

std::int32_t SetupModel::baselines() const { return controls_.baselineGroup->itemIndex(); }

bool SetupModel::isShown(Trace trace) const
{
    switch (trace) {
    case Trace::One: return controls_.showWave1->isChecked();
    case Trace::Two: return controls_.showWave2->isChecked();
    case Trace::Result: break;
    }
    return controls_.showResult->isChecked();
}

// Any value but 1 counts as stopped.
bool SetupModel::isRunning() const { return state_.running == 1; }

// Outside apply, each bar that moves emits its own changed signal, up to four in one call.
void SetupModel::setWave(int number, const wave::WaveSettings& settings)
{
    setAmplitude(number, settings.amplitude);
    setWavelength(number, settings.wavelength);
    setPhase(number, settings.phase);
    setSpeed(number, settings.speed);
}

void SetupModel::setWaveLocked(int wave, bool locked, const QString& why)
{
    const WaveControls& c = controlsOf(wave);
    for (ScrollBar* bar : {c.amplitude, c.wavelength, c.phase, wave == 1 ? controls_.speed1Bar : controls_.speed2Bar}) {
        bar->setEnabled(!locked);
        // Unlocking clears the tooltip, so an old reason does not linger.
        bar->setToolTip(locked ? why : QString());
    }
}

// The bar clamps the value: with a range of 0 to 100, 150 lands on 100.
void SetupModel::setAmplitude(int wave, std::int32_t value) { controlsOf(wave).amplitude->setValue(value); }

void SetupModel::setWavelength(int wave, std::int32_t value) { controlsOf(wave).wavelength->setValue(value); }

void SetupModel::setPhase(int wave, std::int32_t value) { controlsOf(wave).phase->setValue(value); }

void SetupModel::setSpeed(int wave, std::int32_t value)
{
    (wave == 1 ? controls_.speed1Bar : controls_.speed2Bar)->setValue(value);
}

void SetupModel::setDirection(std::int32_t item) { controls_.directionGroup->setItemIndex(item); }

void SetupModel::setBaselines(std::int32_t item) { controls_.baselineGroup->setItemIndex(item); }

void SetupModel::setShown(Trace trace, bool shown)
{
    QCheckBox* box = trace == Trace::One   ? controls_.showWave1
                     : trace == Trace::Two ? controls_.showWave2
                                           : controls_.showResult;
    // toggled comes only when the state differs, so setting the same state again raises no change.
    box->setChecked(shown);
}

void SetupModel::setRunning(bool running)
{
    // The button flips the motion, so a click when it is already as asked would do the opposite.
    if (running != isRunning())
        controls_.stopStartButton->click();
}

wave::Setup SetupModel::snapshot() const
{
    return {wave1(),
            wave2(),
            direction(),
            baselines(),
            {isShown(Trace::One), isShown(Trace::Two), isShown(Trace::Result)},
            isRunning()};
}

// The groups first, then the bars and the boxes, then the motion: the order
// in which a user works through the window from the panels down.
void SetupModel::apply(const wave::Setup& setup)
{
    applying_ = true;
    // Cleared on each call, or a change noted by an earlier apply would cause a signal when
    // nothing moved.
    changedWhileApplying_ = false;
    setDirection(setup.direction);
    setBaselines(setup.baselines);
    setWave(1, setup.wave1);
    setWave(2, setup.wave2);
    for (const Trace trace : {Trace::One, Trace::Two, Trace::Result})
        setShown(trace, setup.isShown(trace));
    setRunning(setup.running);
    // Lowered before the signal, so that a setting changed by a slot of changed() is announced in
    // its turn. If an amplitude and a phase both moved above, the flag was set twice and one
    // signal goes out.
    applying_ = false;
    if (changedWhileApplying_)
        emit changed();
}
