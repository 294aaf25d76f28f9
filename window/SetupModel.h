#pragma once

#include "frame/FrameSettings.h"
#include "wave/Setup.h"
#include "wave/WaveState.h"

#include <QObject>

struct WaveControls;
struct WindowControls;

// The user's set-up as the window's controls hold it: there is no second
// copy. Getters read the controls; setters move them as a user would, so
// that the controls' own connections run in the order they do for a user.
// Frames read their settings from here.
class SetupModel : public QObject, public FrameSettings {
    Q_OBJECT
public:
    // The controls must be made; the motion flag is the state's.
    SetupModel(const WindowControls& controls, const wave::WaveState& state, QObject* parent);

    wave::WaveSettings wave1() const override;
    wave::WaveSettings wave2() const override;
    wave::WaveSettings wave(int number) const { return number == 1 ? wave1() : wave2(); }
    std::int32_t direction() const;
    std::int32_t baselines() const;
    bool isShown(wave::Trace trace) const override;
    bool isRunning() const;

    void setWave(int number, const wave::WaveSettings& settings);
    void setAmplitude(int wave, std::int32_t value);
    void setWavelength(int wave, std::int32_t value);
    void setPhase(int wave, std::int32_t value);
    void setSpeed(int wave, std::int32_t value);
    void setDirection(std::int32_t item);
    void setBaselines(std::int32_t item);
    void setShown(wave::Trace trace, bool shown);
    // Presses Stop or Start when the motion is not as asked.
    void setRunning(bool running);
    // Locks a wave's bars (amplitude, wavelength, phase, speed) against the
    // user, with a tooltip that says why, or unlocks them. Code still moves them.
    void setWaveLocked(int wave, bool locked, const QString& why);

    wave::Setup snapshot() const;
    // Moves every control to the set-up's value; one change signal at the
    // end if anything changed. Values outside a control's range are clamped
    // by the control, as a user's would be.
    void apply(const wave::Setup& setup);

signals:
    // After any setting changed, by the user or by code.
    void changed();

private:
    void watchControls();
    const WaveControls& controlsOf(int wave) const;
    void controlChanged();

    const WindowControls& controls_;
    const wave::WaveState& state_;
    bool applying_ = false;
    bool changedWhileApplying_ = false;
};
