#pragma once

class EnterButton;
class Image;
class Label;
class QCheckBox;
class QFrame;
class RadioGroup;
class ScrollBar;
class Timer;

// The bars of one wave, their readouts and their captions.
struct WaveControls {
    ScrollBar* amplitude = nullptr;
    ScrollBar* wavelength = nullptr;
    ScrollBar* phase = nullptr;
    Label* amplitudeReadout = nullptr;
    Label* wavelengthReadout = nullptr;
    Label* phaseReadout = nullptr;
    Label* amplitudeCaption = nullptr;
    Label* wavelengthCaption = nullptr;
    Label* phaseCaption = nullptr;
};

// The controls of the main window, by their role. The window owns them; tests
// and tools read them and act on them as a user would.
struct WindowControls {
    QFrame* wave1Panel = nullptr;
    QFrame* wave2Panel = nullptr;
    QFrame* motionPanel = nullptr;
    WaveControls wave1;
    WaveControls wave2;

    Label* speedCaption = nullptr;
    Label* speed1Caption = nullptr;
    Label* speed2Caption = nullptr;
    ScrollBar* speed1Bar = nullptr;
    ScrollBar* speed2Bar = nullptr;
    Label* speed1Readout = nullptr;
    Label* speed2Readout = nullptr;

    QCheckBox* showWave1 = nullptr;
    QCheckBox* showWave2 = nullptr;
    QCheckBox* showResult = nullptr;
    RadioGroup* directionGroup = nullptr;
    RadioGroup* baselineGroup = nullptr;

    EnterButton* stopStartButton = nullptr;
    EnterButton* stepForwardButton = nullptr;
    EnterButton* stepBackButton = nullptr;

    Image* drawingArea = nullptr;
    Timer* ticker = nullptr;
    Label* principleNote = nullptr;
    Label* formulaNote = nullptr;
};
