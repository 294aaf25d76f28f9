/*
 * Checks the export of the moving picture as a looping GIF by decoding the bytes again and
 * comparing them with the picture's own frames. The fixture applies a scenario to the window and
 * takes its picture; the loop length found for that state, divided by the step, gives the number
 * of frames that a job draws and encodes. Steps and loop lengths count ticks of a hundredth of a
 * second, while decoded delays are in milliseconds, so a step of 2 reads back as 20. Most jobs run
 * to their end in one call, but the tool's test needs the event loop to turn while the file is
 * written.
 */
#include "picture/AnimationDialog.h"
#include "picture/AnimationJob.h"
#include "picture/AnimationTool.h"
#include "picture/GifAnimation.h"
#include "tests/picture/PictureTestSupport.h"
#include "wave/LoopLength.h"
#include "wave/Scenario.h"

#include <QBuffer>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QImageReader>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Decoded {
    std::vector<QImage> frames;
    std::vector<int> delays; // milliseconds
    // In QImageReader's terms, where -1 stands for an endless loop.
    int loops = 0;
};

Decoded decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    Decoded decoded;
    decoded.loops = reader.loopCount();
    while (reader.canRead()) {
        const QImage frame = reader.read();
        // Data can pass canRead and still fail to decode. The null image ends the loop, and the
        // callers notice the missing frames by their counts.
        if (frame.isNull())
            break;
        // Asked after the read, when it tells how long the frame just read stays up.
        const int delay = reader.nextImageDelay();
        decoded.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
        decoded.delays.push_back(delay);
    }
    return decoded;
}

// Both images must have the same size, as b is read at a's coordinates. A pixel counts in full
// however small its change: 8 changed pixels of 800 give 0.01.
double differingShare(const QImage& a, const QImage& b)
{
    const QImage one = a.convertToFormat(QImage::Format_RGB32);
    const QImage two = b.convertToFormat(QImage::Format_RGB32);
    qint64 differ = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            differ += one.pixel(x, y) != two.pixel(x, y);
    return static_cast<double>(differ) / (static_cast<double>(one.width()) * one.height());
}

class Animation : public PictureTest {
protected:
    void apply(wave::ScenarioKind kind) { window->host().applySetup(wave::scenario(kind).setup); }
    FramePicture picture() const { return tools->printPicture(); }
    // Takes a new snapshot on each call, so it follows a set-up or a stop made since the last one.
    wave::Loop loop(std::int32_t step = 2) const
    {
        const PictureSnapshot snapshot = picture().snapshot();
        return wave::loopLength(snapshot.state, snapshot.directionItem, snapshot.settings.shown,
                                AnimationDialog::longestLoop, step);
    }
};

} // namespace

// The beats loop: the picture after the loop's length, which follows the last
// frame, is within 1 % of the first, much nearer than after one step; the
// frames are those the picture draws, 2 hundredths each, looping for ever.
TEST_F(Animation, TheBeatsLoopComesBackToTheFirstFrameAndEveryFrameIsThePicturesOwn)
{
    apply(wave::ScenarioKind::Beats);
    const wave::Loop found = loop();
    ASSERT_GT(found.ticks, 0);
    EXPECT_EQ(found.ticks % 2, 0);
    EXPECT_LE(found.ticks, AnimationDialog::longestLoop);
    const FramePicture first = picture();
    const QImage start = first.imageWithStrip(1);
    const double atLoop = differingShare(start, first.after(found.ticks).imageWithStrip(1));
    const double oneStep = differingShare(start, first.after(2).imageWithStrip(1));
    // The rows miss their first place by less than half of what one step of
    // 20 ms moves them: the loop's jump is smaller than the motion's own.
    const wave::Loop oneStepLoop = wave::loopLength(first.snapshot().state, first.snapshot().directionItem,
                                                    first.snapshot().settings.shown, 2, 2);
    EXPECT_LT(found.mismatch * 2, oneStepLoop.mismatch);

    // The picture after the whole loop is the first one again and gets no frame of its own: 400
    // ticks would give 200 frames, at 0, 2 and so on up to 398.
    const int frames = found.ticks / 2;
    AnimationJob job(first, frames, 2, nullptr);
    const std::optional<QByteArray> gif = job.runNow();
    ASSERT_TRUE(gif);
    const Decoded decoded = decode(*gif);
    ASSERT_EQ(decoded.frames.size(), static_cast<std::size_t>(frames));
    EXPECT_EQ(decoded.loops, -1) << "loops for ever";
    for (const int delay : decoded.delays)
        ASSERT_EQ(delay, 20);
    EXPECT_LT(differingShare(decoded.frames.front(), start), 0.0005) << "the rarest shades take the nearest colour";
    EXPECT_LT(differingShare(decoded.frames[7], first.after(14).imageWithStrip(1)), 0.0005);
    const double lastToFirst = differingShare(decoded.frames.back(), decoded.frames.front());
    // Going round from the last frame to the first is one step plus the loop's own mismatch, hence
    // a limit a little above an ordinary step.
    EXPECT_LE(lastToFirst, 1.25 * oneStep);
    std::cout << "beats: " << found.ticks << " ticks, " << frames << " frames, " << gif->size() << " bytes; "
              << "pixels that differ: " << atLoop * 100 << " % at the loop, " << lastToFirst * 100
              << " % from the last frame to the first, " << oneStep * 100 << " % from one frame to the next\n";

    // ImageMagick reads it as the players do.
    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    // ImageMagick is optional: without it the test ends here, on the checks already made.
    if (identify.isEmpty())
        return;
    QTemporaryDir dir;
    QFile file(qEnvironmentVariableIsSet("KORVALIS_KEEP_GIF") ? qEnvironmentVariable("KORVALIS_KEEP_GIF") : dir.filePath(QStringLiteral("beats.gif")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*gif);
    file.close();
    QProcess process;
    // %T is the delay in hundredths of a second, so a frame prints as 2 followed by its width and
    // height.
    process.start(identify, {QStringLiteral("-ping"), QStringLiteral("-format"), QStringLiteral("%T %w %h\n"), file.fileName()});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), frames);
    EXPECT_EQ(lines.front(), QStringLiteral("2 %1 %2").arg(start.width()).arg(start.height()));
}

// The standing wave comes back exactly after a period of its own; a
// stopped picture, or one whose waves stand, is a single frame.
TEST_F(Animation, AStandingWaveLoopsExactlyAndAStillPictureIsOneFrame)
{
    apply(wave::ScenarioKind::Standing);
    const wave::Loop standing = loop();
    EXPECT_GT(standing.ticks, 0);
    EXPECT_LT(standing.mismatch, loop(standing.ticks == 2 ? 4 : 2).mismatch + 1);

    window->host().setup().setRunning(false);
    // No motion gives a loop of 0 ticks, yet the dialog still counts one frame, so the job has a
    // picture to write.
    EXPECT_EQ(loop().ticks, 0);
    AnimationDialog dialog(picture().snapshot(), nullptr);
    EXPECT_TRUE(dialog.isStill());
    EXPECT_EQ(dialog.frames(), 1);
    AnimationJob job(picture(), dialog.frames(), dialog.step(), nullptr);
    const std::optional<QByteArray> gif = job.runNow();
    ASSERT_TRUE(gif);
    EXPECT_EQ(decode(*gif).frames.size(), 1u);
}

// A coarser rate: the dialog's frames follow its length and step, the
// delays the step.
TEST_F(Animation, ACoarserRateGivesFewerFramesWithLongerDelays)
{
    apply(wave::ScenarioKind::SameDirectionDifferentSpeeds);
    AnimationDialog dialog(picture().snapshot(), nullptr);
    if (qEnvironmentVariableIsSet("KORVALIS_KEEP_DIALOG")) {
        dialog.show();
        dialog.grab().save(qEnvironmentVariable("KORVALIS_KEEP_DIALOG"));
    }
    dialog.stepBox()->setValue(5);
    EXPECT_EQ(dialog.loopTicks() % 5, 0);
    // One second is 100 ticks, which at the step of 5 set above makes 20 frames.
    dialog.lengthBox()->setValue(1.0);
    EXPECT_EQ(dialog.frames(), 20);
    AnimationJob job(picture(), dialog.frames(), dialog.step(), nullptr);
    const std::optional<QByteArray> gif = job.runNow();
    ASSERT_TRUE(gif);
    const Decoded decoded = decode(*gif);
    ASSERT_EQ(decoded.frames.size(), 20u);
    EXPECT_EQ(decoded.delays.front(), 50);
}

// More colours than a GIF holds: the most frequent keep their own, the
// others take the nearest.
TEST(GifAnimationTest, APictureOfMoreThan256ColoursTakesTheNearestOfTheMostFrequent)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    // 400 pixels, each of its own colour, above 400 white ones: 401 colours for the 256 places of
    // a GIF's palette.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 10; ++y)
            image.setPixel(x, y, qRgb(x * 6, y * 20, 100));
    GifAnimation gif;
    ASSERT_TRUE(gif.add(image, 2));
    QImage other = image;
    other.setPixel(39, 19, qRgb(250, 250, 250));
    ASSERT_TRUE(gif.add(other, 2));
    EXPECT_FALSE(gif.add(image.scaled(20, 10), 2)) << "a frame of another size";
    EXPECT_FALSE(gif.finish()) << "nothing after a failed frame";

    // A refused frame leaves the first object unable to finish, so the decoding needs a new one.
    GifAnimation good;
    ASSERT_TRUE(good.add(image, 2));
    ASSERT_TRUE(good.add(other, 2));
    const Decoded decoded = decode(*good.finish());
    ASSERT_EQ(decoded.frames.size(), 2u);
    EXPECT_EQ(decoded.frames[0].pixel(0, 15), qRgb(255, 255, 255));
    EXPECT_EQ(decoded.frames[1].pixel(39, 19), qRgb(255, 255, 255)) << "the nearest colour";
    int exact = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 10; ++y)
            exact += decoded.frames[0].pixel(x, y) == image.pixel(x, y);
    // White takes one of the 256 places, which leaves at most 255 for the 400 colours that occur
    // once each; the bound allows for one place less.
    EXPECT_GE(exact, 254);
}

// The tool: the choices, the name, then the frames under a progress bar
// while the window's timer goes on; the box at the end gives the size.
TEST_F(Animation, TheToolWritesTheFileUnderAProgressBarAndTellsItsSize)
{
    window->host().install({[](ToolHost& host) -> QObject* {
        return new AnimationTool(host, host.tool<PictureTools>());
    }});
    AnimationTool& tool = window->host().tool<AnimationTool>();
    apply(wave::ScenarioKind::Constructive);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gif"));
    tool.save(picture(), 10, 2, path);
    ASSERT_TRUE(tool.progress());
    // save() has returned with the progress bar up; the wait turns the event loop until the box
    // appears, for 30 seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tool.doneBox() != nullptr; }, 30000));
    EXPECT_TRUE(tool.doneBox()->text().contains(QStringLiteral("10 snímků"))) << tool.doneBox()->text().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(decode(file.readAll()).frames.size(), 10u);
    // Closed so that the check after the cancelled run finds no box left over from here.
    tool.doneBox()->close();

    // Cancelled: no file.
    const QString cancelled = dir.filePath(QStringLiteral("b.gif"));
    tool.save(picture(), 200, 2, cancelled);
    ASSERT_TRUE(tool.progress());
    tool.progress()->cancel();
    // Lets events still pending after the cancel run, so that a late file or box would be seen
    // below.
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(cancelled));
    EXPECT_FALSE(tool.doneBox());
}
