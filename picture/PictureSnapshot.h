#pragma once

#include "frame/FrameSettings.h"
#include "wave/WaveState.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class ToolHost;

// What a picture of the window is drawn from, taken at one moment: a copy of
// the state with both waves' parameters refreshed from the bars, the bars' and
// boxes' settings, and the rest as the window shows it. Pictures are drawn
// from the copy, so the window's own state is never touched.
struct PictureSnapshot {
    static PictureSnapshot of(const ToolHost& host);

    // The settings in one line: for each wave the amplitude, the wavelength
    // setting, the phase as its readout shows it and the speed; then the
    // direction, the baseline mode and the traces shown.
    QString settingsLine() const;
    // The same in parts: wave 1, wave 2, direction, baselines, traces shown.
    QStringList settingsParts() const;

    wave::WaveState state{};
    FixedSettings settings{{}, {}};
    QString phase1;
    QString phase2;
    QString direction;
    // The direction group's item, which the motion from the snapshot follows.
    std::int32_t directionItem = 0;
    QString baselines;
};
