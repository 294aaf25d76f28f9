#pragma once

#include "wave/DeflectionCache.h"
#include "window/DrawnFrame.h"
#include "widgets/Form.h"
#include "frame/Frame.h"
#include "window/SetupModel.h"
#include "wave/WaveState.h"
#include "window/WindowControls.h"

#include <vector>

class Frame;
class MotionKeys;
class ToolHost;

// The main window: two panels with the settings of each wave, the drawing
// area, and a panel with the speeds, the visibility boxes, the direction and
// baseline groups and the motion buttons. It holds no simulation state of its
// own: it reads and writes the program's one WaveState. At every tick it
// advances the waves, has the frame drawn from the controls as they stand,
// and writes the readouts.
class WaveWindow : public Form {
    Q_OBJECT
public:
    explicit WaveWindow(wave::WaveState& state);

    // The window's controls, for tests that press them as a user would.
    const WindowControls& controls() const { return controls_; }
    // Everything the user sets, read from and written to the controls.
    SetupModel& setup() const { return *setup_; }
    // The drawing area, for tools that draw over it or follow the pointer on it.
    Image* drawingArea() const { return controls_.drawingArea; }
    // The one door of the tools into the window.
    ToolHost& host() const { return *host_; }
    // The keys that do what the motion panel's controls do.
    const MotionKeys& motionKeys() const { return *motionKeys_; }
    // The timer of the ticks; tests and tools stop it to draw frames themselves.
    Timer* ticker() const { return controls_.ticker; }

    // Puts the start values into the controls and the state.
    void startUp() override;

    const wave::WaveState& state() const { return state_; }
    // The settings that the bars and boxes give at this moment.
    const FrameSettings& settings() const { return *setup_; }

    // The travel offsets, which no control sets.
    void setOffsets(std::int32_t shift1, std::int32_t shift2);
    void setReflection(std::int32_t kind, std::int32_t endColumn, bool fromRest);

    // The colours of the traces from the next frame on.
    // New colours show at the next tick, which draws the frame anew.
    void setTraceColours(const TraceColours& colours)
    {
        traceColours_ = colours;
        drawnFrame_.forget();
    }
    const TraceColours& traceColours() const { return traceColours_; }

signals:
    // After every frame, whether it was drawn anew or was the one on the
    // screen already: views that follow the picture redraw from here.
    void frameShown();

public slots:
    // One timer tick: the waves advance, then the frame is drawn.
    void onTick();
    // Draws one frame into the drawing area and writes the readouts. A frame
    // the same as the one on screen is not drawn again: only the state is
    // left as its drawing would leave it. Whether the frame was drawn.
    bool drawFrame();
    void toggleMotion();
    void stepForward();
    void stepBack();

private:
    void createControls();
    void drawChangedFrame(Frame& frame, const FrameInputs& inputs);
    void paintOverlays();
    void createWavePanel(QFrame* panel, int wave, WaveControls& controls);
    void createMotionPanel();
    void setTabOrder();
    void connectControls();
    void writeReadouts();
    void showMotionState(bool running);
    std::int32_t direction() const;

    wave::WaveState& state_;
    WindowControls controls_;
    SetupModel* setup_ = nullptr;
    ToolHost* host_ = nullptr;
    MotionKeys* motionKeys_ = nullptr;
    TraceColours traceColours_ = standardColours;
    DrawnFrame drawnFrame_;
    wave::DeflectionCache deflections_;
};
