// The user's set-up read from and written to the window's controls.
#include "widgets/EnterButton.h"
#include "wave/Parameters.h"
#include "widgets/RadioGroup.h"
#include "wave/Setup.h"
#include "window/SetupModel.h"
#include "tests/support/WindowTest.h"

#include <QSignalSpy>

#include <random>

namespace {

using wave::Trace;

class SetupModelTest : public WindowTest {
protected:
    SetupModel& setup() { return window->setup(); }
};

TEST_F(SetupModelTest, TheStartWindowHoldsTheStartSetup) { EXPECT_EQ(setup().snapshot(), wave::startSetup); }

// Random set-ups within the ranges: each one applied is read back whole, and
// the controls' own connections have run (speeds, baselines, the caption).
TEST_F(SetupModelTest, AnAppliedSetupIsReadBackAndReachesTheState)
{
    std::mt19937 random(7);
    const auto in = [&random](wave::ControlRange range) {
        return std::uniform_int_distribution<std::int32_t>(range.minimum, range.maximum)(random);
    };
    const auto anyWave = [&] {
        return wave::WaveSettings{in(wave::amplitudeRange), in(wave::wavelengthRange), in(wave::phaseRange),
                                  in(wave::speedRange)};
    };
    for (int round = 0; round < 200; ++round) {
        const wave::Setup wanted{anyWave(),
                           anyWave(),
                           in(wave::directionRange),
                           in(wave::baselinesRange),
                           {in({0, 1}) == 1, in({0, 1}) == 1, in({0, 1}) == 1},
                           in({0, 1}) == 1};
        setup().apply(wanted);
        ASSERT_EQ(setup().snapshot(), wanted) << "round " << round;
        ASSERT_EQ(state.speed1, wanted.wave1.speed);
        ASSERT_EQ(state.speed2, wanted.wave2.speed);
        ASSERT_EQ(state.running, wanted.running ? 1 : 0);
        ASSERT_EQ(state.axisv, wave::mergeModes[static_cast<std::size_t>(wanted.baselines)].axisv);
        ASSERT_EQ(window->controls().stopStartButton->text(), wanted.running ? "Stop" : "Start");
    }
}

TEST_F(SetupModelTest, OneChangeSignalPerApplyAndNoneWithoutAChange)
{
    QSignalSpy changes(&setup(), &SetupModel::changed);
    wave::Setup next = wave::startSetup;
    next.wave1.amplitude = 20;
    next.wave2.speed = 5;
    next.direction = wave::sameDirection;
    next.running = false;
    setup().apply(next);
    EXPECT_EQ(changes.count(), 1);
    setup().apply(next);
    EXPECT_EQ(changes.count(), 1);
}

// A user's click reaches the model's signal, and so does each setter.
TEST_F(SetupModelTest, EveryWayOfChangingASettingIsSignalled)
{
    QSignalSpy changes(&setup(), &SetupModel::changed);
    QTest::mouseClick(window->controls().showWave2, Qt::LeftButton);
    EXPECT_FALSE(setup().isShown(Trace::Two));
    QTest::mouseClick(window->controls().stopStartButton, Qt::LeftButton);
    EXPECT_FALSE(setup().isRunning());
    setup().setRunning(true);
    EXPECT_TRUE(setup().isRunning());
    setup().setRunning(true);
    setup().setDirection(wave::sameDirection);
    setup().setBaselines(2);
    setup().setWave(2, {1, 2, 3, 4});
    EXPECT_EQ(setup().wave(2), (wave::WaveSettings{1, 2, 3, 4}));
    EXPECT_EQ(changes.count(), 9); // two clicks, Start, the groups, four bars
}

// Values a control cannot hold end at its nearest end, as typed by a user.
TEST_F(SetupModelTest, ValuesOutsideTheRangesAreClampedByTheControls)
{
    wave::Setup wild = wave::startSetup;
    wild.wave1 = {-5, 0, 101, 61};
    wild.wave2 = {1000, 2000, -1, -1};
    setup().apply(wild);
    EXPECT_EQ(setup().wave1(), (wave::WaveSettings{0, 1, 100, 60}));
    EXPECT_EQ(setup().wave2(), (wave::WaveSettings{100, 1500, 0, 0}));
}

} // namespace
