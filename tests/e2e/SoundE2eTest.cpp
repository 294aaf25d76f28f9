// The probe heard from the real program: a sound server of the test's own
// with a sink that plays into nothing, whose monitor the test records; and
// the program without any sound server.
#include "tests/support/SoundAnalysis.h"
#include "wave/Parameters.h"
#include "wave/Scenario.h"
#include "wave/StandingWave.h"
#include "wave/Timing.h"
#include "window/WindowLayout.h"
#include "x11driver/AreaShot.h"
#include "x11driver/ChildProcess.h"
#include "x11driver/KorvalisSession.h"
#include "x11driver/Polling.h"
#include "x11driver/Wave1Locator.h"
#include "x11driver/XvfbServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace sound_analysis;

constexpr auto startTimeout = 20s;
constexpr auto changeTimeout = 5s;
constexpr int rate = 48000;
constexpr double carrier = 440;
const QString sinkName = QStringLiteral("korvalis_test");

// A PulseAudio server of the test's own: its socket, runtime and state in a
// folder of its own, so that it meets no other server on the machine, also
// when the tests run as root; one sink that plays into nothing.
class SoundServer {
public:
    bool start()
    {
        if (!folder_.isValid() || QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_RUNTIME_DIR", "HOME", "XDG_CONFIG_HOME"})
            environment.insert(QString::fromLatin1(name), folder_.path());
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder_.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), folder_.filePath(QStringLiteral("state")));
        environment.remove(QStringLiteral("DISPLAY"));
        const QStringList arguments{
            QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
            QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
            QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket()),
            QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=%1 rate=%2 channels=1").arg(sinkName).arg(rate)};
        process_ = std::make_unique<ChildProcess>(QStringLiteral("pulseaudio"), arguments, environment);
        return process_->start(5s) && pollUntil([&] { return answers(); }, 10s);
    }

    void stop() { process_.reset(); }
    QString address() const { return QStringLiteral("unix:") + socket(); }
    QString folder() const { return folder_.path(); }

    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), address());
        return environment;
    }

    // Records the sink's monitor until finish().
    bool startRecording()
    {
        QFile::remove(recordingFile());
        parec_ = std::make_unique<QProcess>();
        parec_->setProcessEnvironment(clientEnvironment());
        parec_->setStandardOutputFile(recordingFile());
        parec_->start(QStringLiteral("parec"),
                      {QStringLiteral("--device=%1.monitor").arg(sinkName), QStringLiteral("--rate=%1").arg(rate),
                       QStringLiteral("--channels=1"), QStringLiteral("--format=s16le"), QStringLiteral("--raw"),
                       QStringLiteral("--latency-msec=10")});
        return parec_->waitForStarted(5000);
    }

    // How many samples the recording holds so far.
    std::size_t recordedSamples() const { return static_cast<std::size_t>(QFileInfo(recordingFile()).size() / 2); }

    // The samples recorded, 16-bit mono at 48 kHz, as floats.
    std::vector<float> finishRecording()
    {
        parec_->terminate();
        parec_->waitForFinished(5000);
        parec_.reset();
        QFile raw(recordingFile());
        if (!raw.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = raw.readAll();
        std::vector<float> samples(static_cast<std::size_t>(bytes.size() / 2));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            std::int16_t value;
            std::memcpy(&value, bytes.constData() + 2 * i, sizeof value);
            samples[i] = static_cast<float>(value) / 32767.0F;
        }
        return samples;
    }

    // Records this long a stretch of sound. parec may come in late on a busy
    // machine, so it runs until the recording holds that much, within a
    // further five seconds.
    std::vector<float> record(std::chrono::milliseconds length)
    {
        if (!startRecording())
            return {};
        const auto wanted = static_cast<std::size_t>(length.count()) * rate / 1000;
        QElapsedTimer clock;
        clock.start();
        QThread::msleep(static_cast<unsigned long>(length.count()));
        while (recordedSamples() < wanted && clock.elapsed() < length.count() + 5000)
            QThread::msleep(50);
        return finishRecording();
    }

private:
    QString socket() const { return folder_.filePath(QStringLiteral("native")); }
    QString recordingFile() const { return folder_.filePath(QStringLiteral("recording.raw")); }

    bool answers() const
    {
        QProcess pactl;
        pactl.setProcessEnvironment(clientEnvironment());
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
    }

    QTemporaryDir folder_;
    std::unique_ptr<ChildProcess> process_; // stopped with the test
    std::unique_ptr<QProcess> parec_;
};

// The program under test: this build's, or another that KORVALIS_E2E_PROGRAM
// names (the Windows build under Wine, whose checks run these tests).
QString program()
{
    const QString other = qEnvironmentVariable("KORVALIS_E2E_PROGRAM");
    return other.isEmpty() ? QStringLiteral(KORVALIS_PROGRAM) : other;
}

wave::WaveState stateOf(const wave::Setup& setup)
{
    wave::WaveState s{};
    wave::params1(s, setup.wave1.amplitude, setup.wave1.wavelength, setup.wave1.phase);
    wave::params2(s, setup.wave2.amplitude, setup.wave2.wavelength, setup.wave2.phase);
    wave::setSpeed1(s, setup.wave1.speed);
    wave::setSpeed2(s, setup.wave2.speed);
    s.running = 1;
    return s;
}

class SoundE2eTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!KORVALIS_HAS_SOUND)
            GTEST_SKIP() << "built without Qt Multimedia: nothing plays";
        for (const char* tool : {"pulseaudio", "parec", "pactl"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        ASSERT_TRUE(sound_.start()) << "the test's sound server did not start";
        ASSERT_TRUE(xvfb_.start()) << xvfb_.failure().toStdString();
        session_ = std::make_unique<KorvalisSession>(program(), xvfb_.displayName());
        session_->setEnvironment(QStringLiteral("PULSE_SERVER"), sound_.address());
        ASSERT_TRUE(session_->start(startTimeout)) << session_->failure().toStdString();
    }

    KorvalisSession& session() { return *session_; }

    // The ready-made set-up at this place of its menu, chosen with the keys:
    // Up from the menu's top wraps to its last item, and the set-up files'
    // three items lie below the ready-made set-ups.
    void chooseSetUp(int place)
    {
        QStringList keys{QStringLiteral("Menu")};
        for (int i = 0; i < 4; ++i)
            keys << QStringLiteral("Up");
        keys << QStringLiteral("Right");
        for (int i = 0; i < place; ++i)
            keys << QStringLiteral("Down");
        keys << QStringLiteral("Return");
        for (const QString& key : keys) {
            ASSERT_TRUE(session().keys({key})) << session().failure().toStdString();
            QThread::msleep(150);
        }
    }

    bool probeWindowShown(const QString& title = QStringLiteral("Sonda"))
    {
        return pollUntil(
            [&] { return !session().x().findWindowsTitled(title, session().process().pid()).isEmpty(); },
            changeTimeout);
    }

    SoundServer sound_;
    XvfbServer xvfb_;
    std::unique_ptr<KorvalisSession> session_;
};

// Ctrl+M without a probe puts one in the middle and plays; ten seconds of
// the beats beat at the period that the probe window prints. The sound keeps
// step with the picture, and a machine too busy for the timer loses ticks:
// then both run slower by as much. So the ticks that the picture made
// during the recording, found from where wave 1 stands before and after,
// give the period the picture showed, which the sound must match.
TEST_F(SoundE2eTest, BeatsRecordedHaveTheProbeWindowsBeatPeriod)
{
    ASSERT_NO_FATAL_FAILURE(chooseSetUp(3));
    ASSERT_TRUE(session().keys({QStringLiteral("ctrl+m")})) << session().failure().toStdString();
    ASSERT_TRUE(probeWindowShown(QStringLiteral("Sonda x₀ = 496 px"))) << "Ctrl+M put no probe in the middle";
    QThread::msleep(500);
    const wave::Scenario& beats = wave::scenario(wave::ScenarioKind::Beats);
    const Wave1Locator locator(beats.setup.wave1.wavelength, 1.0);
    const auto period = static_cast<std::int32_t>(std::ceil(locator.period()));
    // Wave 1 travels 2 columns a tick and its shift is known up to a period
    // of 106 columns: shots a tenth of a second apart follow it unambiguously.
    ASSERT_TRUE(sound_.startRecording());
    QElapsedTimer clock;
    clock.start();
    std::optional<double> last = locator.shift(session().areaShot().image(), 0, period);
    ASSERT_TRUE(last) << "wave 1 not found in the picture";
    double travelled = 0;
    // parec may come in late on a busy machine: the recording runs until it
    // holds ten seconds, within twenty.
    while ((clock.elapsed() < 10000 || sound_.recordedSamples() < std::size_t{10 * rate}) && clock.elapsed() < 20000) {
        QThread::msleep(100);
        const std::optional<double> now = locator.shift(session().areaShot().image(), 0, period);
        ASSERT_TRUE(now) << "wave 1 not found in the picture";
        travelled += std::fmod(*now - *last + locator.period(), locator.period());
        last = now;
    }
    const double seconds = static_cast<double>(clock.elapsed()) / 1000;
    const std::vector<float> samples = sound_.finishRecording();
    ASSERT_GT(samples.size(), static_cast<std::size_t>(9 * rate)) << "the recording is short";
    const double tickRate = travelled / beats.setup.wave1.speed / seconds;
    const double printed = wave::timing(stateOf(beats.setup)).beat.value().seconds;
    const double shown = printed * wave::ticksPerSecond / tickRate;
    constexpr std::size_t step = rate / 100;
    const double heard = 1 / beatFrequency(envelope(samples, carrier, rate, step), 0.01, 0.7 / printed, 1.3 / printed);
    RecordProperty("beat_period_heard_s", std::to_string(heard));
    RecordProperty("beat_period_printed_s", std::to_string(printed));
    RecordProperty("ticks_per_second", std::to_string(tickRate));
    EXPECT_NEAR(heard, shown, 0.01 * shown) << "ticks per second " << tickRate << ", printed " << printed;
    EXPECT_GT(tickRate, 90) << "the picture nearly stood";

    // The sound server goes away while playing: the picture goes on.
    sound_.stop();
    QThread::msleep(500);
    ASSERT_TRUE(session().process().isRunning());
    const AreaShot still = session().areaShot();
    EXPECT_TRUE(pollUntil([&] { return session().areaShot().image() != still.image(); }, changeTimeout))
        << "the picture stood still";
}

// The probe on a node of the standing wave inside the area, the one whose
// column lies nearest its exact place, and then on an antinode: the node is
// more than 50 dB below the antinode.
TEST_F(SoundE2eTest, StandingWaveIsSilentOnANode)
{
    ASSERT_NO_FATAL_FAILURE(chooseSetUp(2));
    const wave::WaveState state = stateOf(wave::scenario(wave::ScenarioKind::Standing).setup);
    const auto standing = wave::standingWave(state, wave::towardsEachOther);
    ASSERT_TRUE(standing);
    std::int32_t quietest = standing->nodes.at(1);
    for (const std::int32_t node : standing->nodes)
        if (node > 0 && wave::standingEnvelope(state, node) < wave::standingEnvelope(state, quietest))
            quietest = node;
    const auto levelAt = [&](std::int32_t column) {
        EXPECT_TRUE(session().ctrlClick(layout::drawingArea.topLeft() + QPoint(column, 290)));
        QThread::msleep(300);
        const std::vector<float> samples = sound_.record(3s);
        EXPECT_GT(samples.size(), static_cast<std::size_t>(2 * rate));
        return rms(std::span(samples).subspan(std::min(samples.size(), std::size_t{rate / 10})));
    };
    ASSERT_TRUE(session().ctrlClick(layout::drawingArea.topLeft() + QPoint(quietest, 290)));
    ASSERT_TRUE(probeWindowShown());
    ASSERT_TRUE(session().keys({QStringLiteral("ctrl+m")}));
    QThread::msleep(300);
    const double node = levelAt(quietest);
    const double antinode = levelAt(standing->antinodes.front());
    RecordProperty("node_column", quietest);
    RecordProperty("node_below_antinode_db", std::to_string(decibels(node / antinode)));
    EXPECT_GT(antinode, 0.2);
    EXPECT_LT(decibels(node / antinode), -50) << "node " << node << ", antinode " << antinode;
}

// The loudness of a second and a half of what the sink plays, after the
// first tenth of a second.
double heardLevel(SoundServer& server)
{
    const std::vector<float> samples = server.record(1500ms);
    if (samples.size() < std::size_t{rate})
        return 0;
    return rms(std::span(samples).subspan(rate / 10));
}

// The server goes away while the probe is heard and comes back: the sound
// stops, and Ctrl+M plays it again, without a restart of the program.
TEST_F(SoundE2eTest, TheSoundComesBackWhenTheServerDoes)
{
    ASSERT_NO_FATAL_FAILURE(chooseSetUp(3));
    ASSERT_TRUE(session().keys({QStringLiteral("ctrl+m")})) << session().failure().toStdString();
    ASSERT_TRUE(probeWindowShown());
    QThread::msleep(300);
    const double before = heardLevel(sound_);
    EXPECT_GT(before, 0.05) << "nothing heard at first";

    sound_.stop();
    QThread::msleep(1000);
    ASSERT_TRUE(session().process().isRunning());
    ASSERT_TRUE(sound_.start()) << "the test's sound server did not start again";
    QThread::msleep(500);
    ASSERT_TRUE(session().keys({QStringLiteral("ctrl+m")})) << session().failure().toStdString();
    QThread::msleep(300);
    const double after = heardLevel(sound_);
    RecordProperty("level_before", std::to_string(before));
    RecordProperty("level_after_restart", std::to_string(after));
    EXPECT_GT(after, 0.05) << "nothing heard after the server came back";
}

// The program started before its sound server: once the server runs,
// Ctrl+M plays.
TEST(SoundServerLaterE2eTest, CtrlMPlaysOnceTheServerRuns)
{
    if (!KORVALIS_HAS_SOUND)
        GTEST_SKIP() << "built without sound: nothing plays";
    for (const char* tool : {"pulseaudio", "parec", "pactl"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    SoundServer sound;
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.failure().toStdString();
    KorvalisSession session(program(), xvfb.displayName());
    session.setEnvironment(QStringLiteral("PULSE_SERVER"), sound.address());
    ASSERT_TRUE(session.start(startTimeout)) << session.failure().toStdString();
    ASSERT_TRUE(sound.start()) << "the test's sound server did not start";
    // The ready-made beats, chosen with the keys as SoundE2eTest does.
    QStringList keys{QStringLiteral("Menu")};
    for (int i = 0; i < 4; ++i)
        keys << QStringLiteral("Up");
    keys << QStringLiteral("Right") << QStringLiteral("Down") << QStringLiteral("Down") << QStringLiteral("Down")
         << QStringLiteral("Return") << QStringLiteral("ctrl+m");
    for (const QString& key : keys) {
        ASSERT_TRUE(session.keys({key})) << session.failure().toStdString();
        QThread::msleep(150);
    }
    QThread::msleep(300);
    const double level = heardLevel(sound);
    RecordProperty("level", std::to_string(level));
    EXPECT_GT(level, 0.05) << "nothing heard";
}

// Without a sound server Ctrl+M puts no probe and plays nothing, the
// program says nothing on its console and runs on. (The reason it shows is
// checked with the window itself, in tests/physics.)
TEST(SoundWithoutServerE2eTest, CtrlMPlaysNothingAndNothingElseChanges)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.failure().toStdString();
    const QString nowhere = QStringLiteral("unix:") + empty.filePath(QStringLiteral("none"));
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), xvfb.displayName());
        environment.insert(QStringLiteral("PULSE_SERVER"), nowhere);
        ChildProcess quiet(program(), {}, environment);
        ASSERT_TRUE(quiet.start(startTimeout));
        QThread::msleep(1500);
        EXPECT_TRUE(quiet.isRunning());
        quiet.stop();
        const QByteArray errors = quiet.takeStandardError();
        EXPECT_FALSE(errors.contains("Pulse") || errors.contains("pa_")) << errors.toStdString();
    }
    // A server of its own: the first one resets once its last client left,
    // and may refuse a client meanwhile.
    XvfbServer second;
    ASSERT_TRUE(second.start()) << second.failure().toStdString();
    KorvalisSession session(program(), second.displayName());
    session.setEnvironment(QStringLiteral("PULSE_SERVER"), nowhere);
    ASSERT_TRUE(session.start(startTimeout)) << session.failure().toStdString();
    ASSERT_TRUE(session.keys({QStringLiteral("ctrl+m")})) << session.failure().toStdString();
    QThread::msleep(1000);
    EXPECT_TRUE(session.x().findWindowsTitled(QStringLiteral("Sonda"), session.process().pid()).isEmpty());
    EXPECT_TRUE(session.process().isRunning());
}

} // namespace
