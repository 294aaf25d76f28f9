// The probe's sound in the window: its items in the context menu and the
// probe window, the item without a sound output, and the recording saved as
// a WAV file. The tests run without any sound server.
#include "PhysicsTest.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "physics/SoundPlayer.h"
#include "physics/SoundStream.h"
#include "physics/SoundTool.h"
#include "tests/support/SoundAnalysis.h"
#include "wave/Motion.h"
#include "wave/Parameters.h"
#include "wave/ProbeSound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace sound_analysis;

// Set before the window is made, so that Qt finds no sound server.
struct NoSoundServer {
    NoSoundServer() { qputenv("PULSE_SERVER", "unix:/nonexistent/korvalis-no-sound-server"); }
};

class SoundItems : public NoSoundServer, public PhysicsTest {
protected:
    SoundTool& sound() const { return tools->sound(); }

    static QStringList texts(const QMenu* menu)
    {
        QStringList found;
        for (const QAction* item : menu->actions())
            found << item->text();
        return found;
    }

    static QString checked(const QMenu* menu)
    {
        for (const QAction* item : menu->actions())
            if (item->isChecked())
                return item->text();
        return {};
    }

    // The samples of a mono 16-bit WAV file of 48 kHz, after checking its header.
    static std::vector<float> wavSamples(const QByteArray& file)
    {
        EXPECT_EQ(file.left(4), "RIFF");
        EXPECT_EQ(file.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(file.mid(36, 4), "data");
        std::vector<float> samples(static_cast<std::size_t>(std::max<qsizetype>(0, file.size() - 44) / 2));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            std::int16_t value;
            std::memcpy(&value, file.constData() + 44 + 2 * i, sizeof value);
            samples[i] = static_cast<float>(value) / 32767.0F;
        }
        return samples;
    }

    QByteArray savedRecording()
    {
        const QString path = folder.filePath(QStringLiteral("zvuk.wav"));
        EXPECT_TRUE(sound().write(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir folder;
};

TEST_F(SoundItems, ItemsAreOffAtStartInTheMenuAndTheProbeWindow)
{
    QAction* hear = sound().hearAction();
    EXPECT_TRUE(window->host().contextMenu()->actions().contains(hear));
    EXPECT_TRUE(window->actions().contains(hear)) << "Ctrl+M works in the whole window";
    EXPECT_TRUE(hear->isCheckable());
    EXPECT_FALSE(hear->isChecked());
    EXPECT_EQ(hear->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(texts(sound().heardMenu()),
              (QStringList{QStringLiteral("Výsledná vlna"), QStringLiteral("Vlna 1"), QStringLiteral("Vlna 2")}));
    EXPECT_EQ(checked(sound().heardMenu()), QStringLiteral("Výsledná vlna"));
    EXPECT_EQ(checked(sound().carrierMenu()), QStringLiteral("440 Hz"));
    sound().carrierMenu()->actions().front()->trigger();
    EXPECT_EQ(checked(sound().carrierMenu()), QStringLiteral("220 Hz")) << "one carrier at a time";
    EXPECT_EQ(sound().carrier(), 220);
    EXPECT_TRUE(window->host().contextMenu()->actions().contains(sound().saveAction()));

    const auto buttons = tools->probe().probeWindow().findChildren<QToolButton*>();
    const auto soundButton = std::find_if(buttons.begin(), buttons.end(),
                                          [&](const QToolButton* b) { return b->defaultAction() == hear; });
    ASSERT_NE(soundButton, buttons.end()) << "the probe window has the item too";
    EXPECT_FALSE((*soundButton)->accessibleName().isEmpty());
    const auto choices = std::find_if(buttons.begin(), buttons.end(), [&](const QToolButton* b) {
        return b->menu() && b->menu()->actions().contains(sound().saveAction());
    });
    ASSERT_NE(choices, buttons.end()) << "the probe window saves the sound too";
    EXPECT_TRUE((*choices)->isEnabled()) << "saving needs no sound output";
    EXPECT_FALSE((*choices)->accessibleName().isEmpty());
    for (const QMenu* menu : {sound().heardMenu(), sound().carrierMenu()})
        EXPECT_FALSE(menu->accessibleName().isEmpty());
}

// No sound output: asking for the sound looks for it again, and since there
// is still none, the item stays off and the reason shows over the window;
// no probe is put and no box opens. The same in a build without sound.
TEST_F(SoundItems, WithoutASoundOutputAskingForItSaysWhyOverTheWindow)
{
    showActive();
    QAction* hear = sound().hearAction();
    EXPECT_TRUE(hear->isEnabled()) << "asking for the sound says why there is none";
    const QString tip = hear->toolTip();
    EXPECT_TRUE(tip.contains(QStringLiteral("Zvuk nelze přehrát")) || tip.contains(QStringLiteral("neumí přehrávat")))
        << tip.toStdString();
    EXPECT_EQ(tip, sound().player().unavailableReason());
    QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(hear->isChecked());
    EXPECT_FALSE(tools->probe().column());
    EXPECT_FALSE(sound().player().isPlaying());
    EXPECT_EQ(sound().shownReason(), tip) << "Ctrl+M said nothing";
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), tip);
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMessageBox*>(widget) && widget->isVisible());
    EXPECT_TRUE(sound().saveAction()->isEnabled()) << "saving needs no sound output";
}

// The file holds ten seconds of the beats at the probe, beating at the period
// that the probe window prints; wave 1 alone is a steady tone.
TEST_F(SoundItems, TheRecordingBeatsAtTheProbeWindowsPeriod)
{
    scenarioItem(QStringLiteral("Rázy"))->trigger();
    frame();
    tools->probe().place(321);
    const QString figures = tools->probe().probeWindow().figuresText();
    const QRegularExpressionMatch printed =
        QRegularExpression(QStringLiteral("Rázy: perioda .* = ([\\d.,]+) s")).match(figures);
    ASSERT_TRUE(printed.hasMatch()) << figures.toStdString();
    const double period = printed.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();

    const std::vector<float> samples = wavSamples(savedRecording());
    ASSERT_EQ(samples.size(), std::size_t{480000});
    const std::vector<double> beats = envelope(samples, 440, wave::soundRate, wave::samplesPerTick);
    EXPECT_NEAR(1 / beatFrequency(beats, 0.01, 0.7 / period, 1.3 / period), period, 0.01 * period);

    sound().heardMenu()->actions().at(1)->trigger();
    EXPECT_EQ(sound().heard(), wave::Trace::One);
    for (const double e : envelope(wavSamples(savedRecording()), 440, wave::soundRate, wave::samplesPerTick))
        ASSERT_NEAR(e / wave::SoundGenerator::gain, 60, 1);
}

TEST_F(SoundItems, ASaveThatFailsShowsTheCzechErrorBox)
{
    const QString path = folder.filePath(QStringLiteral("chybí/zvuk.wav"));
    EXPECT_FALSE(sound().write(path));
    QMessageBox* box = sound().errorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Zvuk se nepodařilo uložit do souboru")));
    EXPECT_TRUE(box->text().contains(QStringLiteral("Soubor nebo složka neexistuje"))) << box->text().toStdString();
    EXPECT_EQ(box->accessibleName(), QStringLiteral("Chyba při ukládání zvuku"));
    EXPECT_FALSE(QFile::exists(path));
}

// Where nothing moves at the probe, the file would hold only silence: the
// user is asked first, "Zrušit" being the default, and the save dialog opens
// only when the silence is wanted. A moving probe gets the dialog at once.
TEST_F(SoundItems, SavingSilenceAsksFirst)
{
    const auto button = [](QMessageBox* box, const QString& text) {
        for (QAbstractButton* each : box->buttons())
            if (each->text() == text)
                return each;
        ADD_FAILURE() << "no button " << text.toStdString();
        return box->buttons().front();
    };
    struct Motion {
        std::int32_t speed;
        bool running;
        bool silent;
    };
    for (const Motion motion : {Motion{0, true, true}, Motion{3, false, true}, Motion{3, true, false}}) {
        SCOPED_TRACE(testing::Message() << "speed " << motion.speed << ", running " << motion.running);
        window->setup().setSpeed(1, motion.speed);
        window->setup().setSpeed(2, motion.speed);
        window->setup().setRunning(motion.running);
        frame();
        sound().openSaveDialog();
        QMessageBox* question = sound().silenceQuestion();
        if (!motion.silent) {
            EXPECT_EQ(question, nullptr);
            ASSERT_NE(sound().saveDialog(), nullptr);
            sound().saveDialog()->reject();
            continue;
        }
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->text().contains(QStringLiteral("10 s ticha"))) << question->text().toStdString();
        EXPECT_EQ(static_cast<QAbstractButton*>(question->defaultButton()), button(question, QStringLiteral("Zrušit")));
        EXPECT_EQ(sound().saveDialog(), nullptr) << "no dialog before the answer";
        button(question, QStringLiteral("Zrušit"))->click();
        EXPECT_EQ(sound().saveDialog(), nullptr);

        sound().openSaveDialog();
        ASSERT_NE(sound().silenceQuestion(), nullptr);
        button(sound().silenceQuestion(), QStringLiteral("Uložit ticho"))->click();
        ASSERT_NE(sound().saveDialog(), nullptr);
        sound().saveDialog()->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The device pulled in blocks of any size between ticks, late or early:
// the tones go on as the model moves them, loud as the model says.
TEST(SoundStreamTest, PulledInBlocksItFollowsTheTicks)
{
    wave::WaveState s{};
    wave::params1(s, 60, 100, 0);
    wave::params2(s, 60, 133, 0);
    wave::setSpeed1(s, 2);
    wave::setSpeed2(s, 2);
    s.running = 1;
    SoundStream stream;
    stream.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    std::vector<float> samples;
    std::vector<double> loudness;
    const int blocks[] = {700, 100, 480, 900, 300, 400};
    for (int k = 0; k < 200; ++k) {
        wave::tick(s, wave::sameDirection);
        const wave::SoundTick tick = wave::probeSound(s, wave::sameDirection, 321, wave::Trace::Result);
        stream.addTick(tick);
        loudness.push_back(wave::loudness(tick));
        QByteArray bytes(2 * blocks[k % 6], Qt::Uninitialized);
        ASSERT_EQ(stream.read(bytes.data(), bytes.size()), bytes.size());
        for (qsizetype i = 0; i < bytes.size(); i += 2) {
            std::int16_t value;
            std::memcpy(&value, bytes.constData() + i, sizeof value);
            samples.push_back(static_cast<float>(value) / 32767.0F);
        }
    }
    // Tick k sounds at sample 480 k: the blocks, 2,880 samples per six ticks,
    // wander less than the 20 ms that the stream lets them.
    for (std::size_t k = 10; k < 150; ++k)
        ASSERT_NEAR(envelopeAt(samples, 440, wave::soundRate, k * wave::samplesPerTick) / wave::SoundGenerator::gain,
                    loudness[k], 1.5)
            << "tick " << k;
}

} // namespace
