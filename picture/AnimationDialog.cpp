/*
 * Lets the user pick an animation's length and frame step and turns the two into a number of
 * frames. Each change of step runs followStep(), which searches for the loop again and overwrites
 * the length, so a length typed by hand lasts only until the step changes. A still picture locks
 * both boxes and counts as one frame.
 */
#include "picture/AnimationDialog.h"

#include "wave/LoopLength.h"
#include "wave/Timing.h"
#include "widgets/NumberFormat.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

AnimationDialog::AnimationDialog(const PictureSnapshot& snapshot, QWidget* parent)
    : QDialog(parent)
    , snapshot_(snapshot)
    , still_(snapshot.state.running == 0 || (snapshot.state.speed1 == 0 && snapshot.state.speed2 == 0))
    , loopText_(new QLabel(this))
    , length_(new QDoubleSpinBox(this))
    , step_(new QSpinBox(this))
{
    setWindowTitle(tr("Uložit animaci"));
    setAccessibleName(tr("Volby animace"));
    loopText_->setWordWrap(true);
    QLocale numbers = NumberFormat::forTexts().decimalSeparator() == QStringLiteral(",")
                          ? QLocale(QLocale::Czech, QLocale::CzechRepublic)
                          : QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    length_->setLocale(numbers);
    length_->setDecimals(2);
    // The lower end, 0.02 s, is one frame at the smallest step of 2 ticks; the upper end is 3000
    // ticks, 30 s.
    length_->setRange(0.02, longestAnimation / wave::ticksPerSecond);
    length_->setSingleStep(0.1);
    length_->setAccessibleName(tr("Délka animace v sekundách"));
    step_->setRange(2, 50);
    step_->setValue(2);
    step_->setAccessibleName(tr("Setin sekundy mezi snímky"));

    auto* form = new QFormLayout(this);
    form->addRow(loopText_);
    form->addRow(tr("&Délka (s):"), length_);
    form->addRow(tr("&Snímek po (setinách s):"), step_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Uložit…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Zrušit"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(step_, &QSpinBox::valueChanged, this, &AnimationDialog::followStep);
    length_->setEnabled(!still_);
    step_->setEnabled(!still_);
    // The step got its value before the signal was connected, so this call is what fills in the
    // first text and length.
    followStep();
}

// A step of another size makes another loop: the loop is made of whole steps.
void AnimationDialog::followStep()
{
    // For a still picture no loop is sought and loopTicks_ stays 0.
    if (still_) {
        loopText_->setText(tr("Obraz stojí: animace bude mít jeden snímek."));
        return;
    }
    const wave::Loop loop = wave::loopLength(snapshot_.state, snapshot_.directionItem, snapshot_.settings.shown,
                                             longestLoop, step());
    loopTicks_ = loop.ticks;
    const QString seconds = fixedNumber(loop.ticks / wave::ticksPerSecond, 2);
    loopText_->setText(loop.mismatch == 0
                           ? tr("Obraz se vrátí přesně na začátek po %1 s.").arg(seconds)
                           : tr("Obraz se do 10 s přesně nevrátí; nejblíže začátku je po %1 s.").arg(seconds));
    // One tick is 0.01 s, so the box's two decimals hold any whole number of ticks exactly.
    length_->setValue(loop.ticks / wave::ticksPerSecond);
}

std::int32_t AnimationDialog::step() const { return step_->value(); }

int AnimationDialog::frames() const
{
    if (still_)
        return 1;
    const double ticks = length_->value() * wave::ticksPerSecond;
    // The length is rounded to whole frames: 1.00 s at step 3 is 100 / 3, so 33 frames. The
    // shortest length at the longest step, 2 / 50, would round to 0, hence the lower bound of 1.
    return std::max(1, static_cast<int>(std::lround(ticks / step())));
}
