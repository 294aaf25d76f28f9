#pragma once

#include "Form.h"
#include "FrameSettings.h"
#include "WaveState.h"
#include "WindowControls.h"

// The main window: two panels with the settings of each wave, the drawing
// area, and a panel with the speeds, the visibility boxes, the direction and
// baseline groups and the motion buttons. It holds no simulation state of its
// own: it reads and writes the program's one WaveState. At every tick it
// advances the waves, has the frame drawn from the controls as they stand,
// and writes the readouts.
class WaveWindow : public Form, private FrameSettings {
    Q_OBJECT
public:
    explicit WaveWindow(wave::WaveState& state);

    // The window's controls, for tests and tools.
    const WindowControls& controls() const { return controls_; }

    // Puts the start values into the controls and the state.
    void startUp() override;

public slots:
    // One timer tick: the waves advance, then the frame is drawn.
    void onTick();
    // Draws one frame into the drawing area and writes the readouts.
    void drawFrame();
    void toggleMotion();
    void stepForward();
    void stepBack();

private:
    void createControls();
    void createWavePanel(QFrame* panel, int wave, WaveControls& controls);
    void createMotionPanel();
    void setTabOrder();
    void connectControls();
    void writeReadouts();
    void showMotionState(bool running);
    std::int32_t direction() const;

    WaveSettings wave1() const override;
    WaveSettings wave2() const override;
    bool isShown(wave::Trace trace) const override;

    wave::WaveState& state_;
    WindowControls controls_;
};
