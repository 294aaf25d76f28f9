#pragma once

#include "picture/PictureSnapshot.h"

#include <QDialog>

#include <cstdint>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

// The choices of an animation before it is saved: its length, at first the
// shortest stretch of up to 10 s after which the picture comes back to where
// it started, and the ticks from one frame to the next (2, 20 ms, at the
// least, since players show a shorter frame delay as 100 ms).
class AnimationDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr std::int32_t longestLoop = 1000; // ticks: 10 s
    static constexpr std::int32_t longestAnimation = 3000; // ticks: 30 s

    AnimationDialog(const PictureSnapshot& snapshot, QWidget* parent);

    // The ticks from one frame to the next, which is the frame's delay in
    // hundredths of a second.
    std::int32_t step() const;
    // How many frames the chosen length makes; one for a still picture.
    int frames() const;
    bool isStill() const { return still_; }
    // The loop's length in ticks for the chosen step.
    std::int32_t loopTicks() const { return loopTicks_; }

    QDoubleSpinBox* lengthBox() const { return length_; }
    QSpinBox* stepBox() const { return step_; }

private:
    void followStep();

    PictureSnapshot snapshot_;
    bool still_;
    std::int32_t loopTicks_ = 0;
    QLabel* loopText_;
    QDoubleSpinBox* length_;
    QSpinBox* step_;
};
