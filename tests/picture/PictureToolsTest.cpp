// The picture that leaves the window: the copy, the saved files, the colours,
// the window-wide keys and the keys window.
#include "widgets/EnterButton.h"
#include "frame/FrameOverlay.h"
#include "picture/KeysDialog.h"
#include "wave/Parameters.h"
#include "picture/PictureFile.h"
#include "PictureTestSupport.h"
#include "widgets/RadioGroup.h"
#include "wave/Traces.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QShortcut>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using wave::Trace;

// Settings away from the start values in every part of the line.
void changeSettings(SetupModel& setup)
{
    // The values come back in words in the copied line: amplitude 45, phase 1 as 0.125, direction
    // 1 as "stejným směrem", baselines 2 as "1+2+3". Trace 2 is hidden, so the list of shown
    // traces leaves it out.
    setup.setAmplitude(1, 45);
    setup.setWavelength(1, 230);
    setup.setPhase(2, 1);
    setup.setSpeed(1, 5);
    setup.setDirection(1);
    setup.setBaselines(2);
    setup.setShown(wave::Trace::Two, false);
}

TEST_F(PictureTest, CopyPutsTheFrameWithItsStripAndTheSettingsLineOnTheClipboard)
{
    changeSettings(window->setup());
    frame();
    showActive();
    // The key goes to the amplitude control, not to the window, so the test also shows that a
    // focused control does not keep Ctrl+C for itself.
    QTest::keyClick(window->controls().wave1.amplitude, Qt::Key_C, Qt::ControlModifier);

    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->hasImage());
    const auto image = qvariant_cast<QImage>(copied->imageData());
    EXPECT_GT(image.height(), picture().height());
    // The strip makes the copy taller than the window's picture, so only the rows above it are
    // compared, both sides in one pixel format.
    EXPECT_EQ(top(image, picture().height()), picture().convertToFormat(QImage::Format_RGB32));
    // The decimal mark comes from the window's own number format, so the expected text follows it
    // instead of fixing a comma or a point.
    const QString phase = window->numberFormat().decimal(0.125);
    EXPECT_EQ(copied->text(), QStringLiteral("Vlna 1: amplituda 45, vlnová délka 230, fáze 0, rychlost 5; "
                                             "Vlna 2: amplituda 60, vlnová délka 100, fáze %1, rychlost 0; "
                                             "směr: stejným směrem; sloučit vlny: 1+2+3; "
                                             "zobrazeno: vlna 1, výsledná vlna")
                                  .arg(phase));
}

TEST_F(PictureTest, TheCopyIsDrawnFromACopyOfTheStateAndLeavesTheWindowsStateAlone)
{
    frame();
    const wave::WaveState before = state;
    // The bar moves but no frame follows, so the window's state still holds the old amplitude and
    // rows. The copy has to work out the new ones on a state of its own.
    window->setup().setAmplitude(1, 20);
    tools->copyPicture();
    EXPECT_EQ(state.amp1, before.amp1);
    EXPECT_EQ(state.y1, before.y1);
    EXPECT_EQ(state.yv, before.yv);
    const auto image = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    // Only this frame brings the window up to the bars. The copy made before it must already look
    // the same.
    frame();
    EXPECT_EQ(top(image, picture().height()), picture().convertToFormat(QImage::Format_RGB32))
        << "the copy shows the bars as they stand, as the next frame does";
}

TEST_F(PictureTest, TheSettingsLineNamesNoTraceWhenAllAreHidden)
{
    // With no trace to name, the list ends in the word "nic" and not in an empty place after the
    // colon.
    showTraces(false, false, false);
    EXPECT_TRUE(PictureSnapshot::of(window->host()).settingsLine().endsWith(QStringLiteral("; zobrazeno: nic")));
}

// Adds a temporary folder for the written files. It goes away with the fixture, whatever a test
// left in it.
class SavedPicture : public PictureTest {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

// An SVG file drawn at its own size by a renderer of its own; a null image
// when it cannot be read.
QImage rendered(const QString& svg)
{
    // The conversion runs in a process of its own, so the SVG is judged by a reader other than the
    // code that wrote it. A program that does not start, runs over a minute, crashes or returns an
    // error gives a null image, which callers check or see as a wrong size.
    QProcess renderer;
    renderer.start(QStringLiteral(KORVALIS_RSVG_CONVERT), {svg});
    if (!renderer.waitForFinished(60000) || renderer.exitStatus() != QProcess::NormalExit || renderer.exitCode() != 0)
        return {};
    return QImage::fromData(renderer.readAllStandardOutput(), "png").convertToFormat(QImage::Format_RGB32);
}

TEST_F(SavedPicture, APngReadsBackWithTheSettingsInItsTextChunksAndTheCopysPixels)
{
    changeSettings(window->setup());
    frame();
    const QString file = path(QStringLiteral("obrázek.png"));
    // The file is written before the copy is made, with no frame or change of settings between
    // them, so both show the same state and can be compared pixel by pixel.
    ASSERT_TRUE(tools->writePicture(file, tools->printPicture()));
    tools->copyPicture();

    const QImage saved(file);
    ASSERT_FALSE(saved.isNull());
    const QString line = PictureSnapshot::of(window->host()).settingsLine();
    EXPECT_EQ(saved.text(QStringLiteral("Description")), line);
    EXPECT_EQ(saved.text(QStringLiteral("Title")), PictureFile::title());
    EXPECT_EQ(saved.text(QStringLiteral("Software")), QStringLiteral("Korvalis " KORVALIS_VERSION));
    const auto copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    // The PNG may read back in another pixel format than the clipboard's image, so both are
    // converted before they are compared.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), copied.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(top(saved, picture().height()), picture().convertToFormat(QImage::Format_RGB32));
}

// A copy and a saved picture are one picture in every palette: dashes and
// thick lines included.
TEST_F(SavedPicture, TheCopyAndTheSavedPngLookTheSameInEveryPalette)
{
    window->setup().setPhase(2, 20);
    frame();
    for (const TracePalette::Kind kind : TracePalette::kinds) {
        SCOPED_TRACE(kind);
        // The palette is set before both pictures are made. The style printPicture gives the file
        // has to be the one copyPicture uses, or the dashes would differ.
        tools->setPalette(kind);
        const QString file = path(QStringLiteral("paleta-%1.png").arg(kind));
        ASSERT_TRUE(tools->writePicture(file, tools->printPicture()));
        tools->copyPicture();
        const auto copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
        EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), copied.convertToFormat(QImage::Format_RGB32));
    }
}

// One polyline of an SVG file: the stroke colour in force where it stands and its points in the
// file's order.
struct Polyline {
    QString stroke;
    std::vector<QPointF> points;
};

// Reads the polylines in one pass from start to end. An SVG may give the colour on a group around
// the line, so the last stroke seen is carried along until another element names one. A file that
// cannot be opened gives an empty list, which the callers' check for three lines turns into a
// failure.
std::vector<Polyline> polylines(const QString& file)
{
    QFile svg(file);
    if (!svg.open(QIODevice::ReadOnly))
        return {};
    std::vector<Polyline> lines;
    QXmlStreamReader xml(&svg);
    QString stroke;
    while (!xml.atEnd()) {
        // readNextStartElement also returns false at an end tag, so false means only to go on. The
        // loop ends at atEnd, which is true after a reading error as well, so a broken file cannot
        // hold it here.
        if (!xml.readNextStartElement())
            continue;
        if (xml.attributes().hasAttribute(QStringLiteral("stroke")))
            stroke = xml.attributes().value(QStringLiteral("stroke")).toString();
        if (xml.name() != QStringLiteral("polyline"))
            continue;
        Polyline line{stroke, {}};
        const QString points = xml.attributes().value(QStringLiteral("points")).toString();
        // The attribute "0,150 1,152" becomes the points (0, 150) and (1, 152). A part that is not
        // a pair is left out, and the line then comes out too short for the count its caller
        // expects.
        for (const QString& point : points.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList xy = point.split(QLatin1Char(','));
            if (xy.size() == 2)
                line.points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
        }
        lines.push_back(line);
    }
    return lines;
}

TEST_F(SavedPicture, AnSvgHoldsEachTraceAsOnePolylineThroughItsRows)
{
    window->setup().setPhase(2, 13);
    frame();
    const QString file = path(QStringLiteral("obrázek.svg"));
    ASSERT_TRUE(tools->writePicture(file, tools->printPicture()));
    EXPECT_EQ(rendered(file).size(), FramePicture::sizeWithStrip());

    // The rows are worked out again from a snapshot of the same window. Nothing changes between
    // the file and the snapshot, so the points must agree.
    PictureSnapshot snapshot = PictureSnapshot::of(window->host());
    const std::vector<Polyline> lines = polylines(file);
    ASSERT_EQ(lines.size(), 3u);
    const struct {
        Trace trace;
        const char* colour;
    } traces[] = {{Trace::One, "#0000ff"}, {Trace::Two, "#008000"}, {Trace::Result, "#ff0000"}};
    // The order in the file counts as well: trace 1, trace 2, then the result, each in its
    // standard colour.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].stroke, QString::fromLatin1(traces[i].colour));
        // One point for each column from 0 to lastSample, both included, hence the one more. The
        // check stops the test before the loop below could read past the end of a shorter line.
        ASSERT_EQ(lines[i].points.size(), std::size_t(wave::lastSample) + 1);
        for (int x = 0; x <= wave::lastSample; ++x) {
            const QPointF expected(x, wave::row(snapshot.state, traces[i].trace, x));
            ASSERT_EQ(lines[i].points[std::size_t(x)], expected) << "column " << x;
        }
    }
}

// A pixel of a trace's colour, not a grey of the ground, the axes or the text.
bool coloured(QRgb pixel)
{
    // A grey has equal parts, so its difference is 0, while pure blue gives 255. A blue edge
    // blended half with white, about (128, 128, 255), still gives 127 and counts. The margin of 40
    // lets a faint tint pass as grey.
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high - low > 40;
}

// Traces that leave the drawing area end at its edges and never reach the
// strip; the axes fill their rows, each one black pixel high.
TEST_F(SavedPicture, AnSvgKeepsTheTracesInTheAreaAndTheAxesOnWholePixels)
{
    // Both waves at amplitude 100 drive their sum far out of the drawing area, which is what the
    // clipping is tested with.
    window->setup().setAmplitude(1, 100);
    window->setup().setAmplitude(2, 100);
    frame();
    const QString file = path(QStringLiteral("obrázek.svg"));
    ASSERT_TRUE(tools->writePicture(file, tools->printPicture()));
    const std::vector<Polyline> lines = polylines(file);
    ASSERT_EQ(lines.size(), 3u);
    // The points themselves must run past the whole picture. Otherwise the strip would be free of
    // colour even without clipping, and the count below would prove nothing.
    EXPECT_TRUE(std::any_of(lines[2].points.begin(), lines[2].points.end(),
                            [](const QPointF& p) { return p.y() > FramePicture::sizeWithStrip().height(); }))
        << "the resulting trace reaches below the strip";
    const QImage image = rendered(file);
    ASSERT_EQ(image.size(), FramePicture::sizeWithStrip());
    int outside = 0;
    // areaHeight is the first row of the strip, since the rows of the drawing area end one above
    // it.
    for (int y = wave::areaHeight; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            outside += coloured(image.pixel(x, y));
    EXPECT_EQ(outside, 0) << "pixels of a trace in the strip";

    // With the traces hidden, the axes are the only ink left in the drawing area, so every pixel
    // that is not white belongs to one.
    showTraces(false, false, false);
    frame();
    ASSERT_TRUE(tools->writePicture(file, tools->printPicture()));
    const QImage axes = rendered(file);
    ASSERT_FALSE(axes.isNull());
    const wave::WaveState snapshot = PictureSnapshot::of(window->host()).state;
    std::vector<int> rows{wave::axisRow(snapshot, Trace::One), wave::axisRow(snapshot, Trace::Two),
                          wave::axisRow(snapshot, Trace::Result)};
    // The ink below is gathered from the top down, while the axes come in the order of their
    // traces, so the rows are sorted to match.
    std::sort(rows.begin(), rows.end());
    for (const int x : {0, 300, 992}) {
        std::vector<int> inked;
        for (int y = 0; y < wave::areaHeight; ++y)
            if (axes.pixel(x, y) != qRgb(255, 255, 255))
                inked.push_back(y);
        // The lists must be equal in length too. An axis drawn between two pixel rows would ink
        // both of them and give more rows than there are axes.
        EXPECT_EQ(inked, rows) << "column " << x;
        for (const int y : inked)
            EXPECT_EQ(axes.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
    }
}

// An overlay that marks a box in magenta, on and off.
class BoxOverlay : public FrameOverlay {
public:
    // The test switches the overlay through this flag while it stays added to the host, so both
    // passes differ in nothing else.
    bool isActive() const override { return active; }
    void paint(QPainter& painter, const wave::WaveState&) const override { painter.fillRect(box, QColor(255, 0, 255)); }

    bool active = false;
    // The box lies on whole pixels, so its magenta area is exactly 40 times 30, or 1200 pixels,
    // with no blended edge.
    const QRect box{100, 20, 40, 30};
};

// The active overlays lie over the traces in the SVG as they do in the PNG;
// an inactive one leaves no trace in either.
TEST_F(SavedPicture, AnSvgShowsTheActiveOverlaysOverTheTraces)
{
    BoxOverlay overlay;
    // The host gets a pointer to the test's own object, so changing the flag later is enough; the
    // overlay is added once.
    window->host().addOverlay(&overlay);
    frame();
    const QString file = path(QStringLiteral("obrázek.svg"));
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active);
        overlay.active = active;
        // Both passes write the same file, so the second also replaces an older picture.
        ASSERT_TRUE(tools->writePicture(file, tools->printPicture()));
        const QImage image = rendered(file);
        ASSERT_FALSE(image.isNull());
        int marked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                marked += image.pixel(x, y) == qRgb(255, 0, 255);
        // The count is exact in both directions: fewer than 1200 would mean that a trace or an
        // axis lies over the box, and a single magenta pixel with the overlay off would be too
        // many.
        EXPECT_EQ(marked, active ? overlay.box.width() * overlay.box.height() : 0);
    }
}

// Each way a file cannot be written: the box names the file and the reason,
// no partial file stays behind and an older file of that name is untouched.
class FailedSave : public SavedPicture {
protected:
    // Runs the save and then checks the box it left. The save comes as a function so that a caller
    // can look at the box inside it, or hand over a result it got earlier. The box is closed at
    // the end, so anything else about it has to be checked before that.
    void expectFailure(const QString& file, const std::function<bool()>& save)
    {
        EXPECT_FALSE(save());
        QMessageBox* box = tools->errorBox();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        // The path is compared in the system's own spelling, as the box shows it to the user.
        EXPECT_TRUE(box->text().contains(QDir::toNativeSeparators(file))) << box->text().toStdString();
        EXPECT_TRUE(box->text().contains(QStringLiteral("Důvod: "))) << box->text().toStdString();
        box->close();
    }

    // Puts a file with known bytes in the place of the picture. It is closed on return, so its
    // content is on the file system before the save starts.
    QString olderFile(const QString& name)
    {
        const QString file = path(name);
        QFile older(file);
        EXPECT_TRUE(older.open(QIODevice::WriteOnly));
        older.write(older_);
        return file;
    }

    // Compares the whole content of the folder, hidden names included, so a temporary file left by
    // the save shows up whatever it is called. Files a test put there itself are passed in others;
    // both lists are sorted by name.
    void expectOnlyTheOlderFile(const QString& file, QStringList others = {})
    {
        others << QFileInfo(file).fileName();
        others.sort();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  others);
        QFile older(file);
        ASSERT_TRUE(older.open(QIODevice::ReadOnly));
        EXPECT_EQ(older.readAll(), older_);
    }

    // Writes the picture as the menu would save it, with the type taken from the ending of the
    // name.
    bool save(const QString& file) { return tools->writePicture(file, tools->printPicture()); }

    const QByteArray older_ = "older picture";
};

// Root may write anywhere, so as root the save runs with the effective user
// of nobody; the folder has no write right for anyone.
TEST_F(FailedSave, IntoAFolderWithoutTheRightToWrite)
{
    for (const QString& name : {QStringLiteral("obrázek.png"), QStringLiteral("obrázek.svg")}) {
        SCOPED_TRACE(name.toStdString());
        // The older file is made while the folder can still be written; after the next step it
        // could not be.
        const QString file = olderFile(name);
        // Reading and entering stay allowed, so names in the folder can still be looked up and
        // only creating or replacing a file is refused.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                 | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                                 | QFileDevice::ExeGroup);
        constexpr uid_t nobody = 65534;
        const bool root = geteuid() == 0;
        if (root) {
            ASSERT_EQ(seteuid(nobody), 0);
        }
        expectFailure(file, [&] { return save(file); });
        // Root's rights return before the folder's are restored, because nobody does not own the
        // folder and could not change them.
        if (root) {
            ASSERT_EQ(seteuid(0), 0);
        }
        // Without the right to write, the file could not be removed for the next pass, nor the
        // folder at the end of the test.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        expectOnlyTheOlderFile(file);
        QFile::remove(file);
    }
}

TEST_F(FailedSave, IntoAVanishedFolderOrUnderAFile)
{
    // Made and removed again, so the parent folder of the picture is known to be absent.
    const QString vanished = path(QStringLiteral("zmizelá"));
    ASSERT_TRUE(QDir().mkdir(vanished));
    ASSERT_TRUE(QDir().rmdir(vanished));
    // Here the parent of the picture is a plain file, which can be opened but holds no files.
    const QString plainFile = olderFile(QStringLiteral("soubor"));
    for (const QString& file : {vanished + QStringLiteral("/obrázek.png"), plainFile + QStringLiteral("/obrázek.png"),
                                vanished + QStringLiteral("/obrázek.svg")}) {
        SCOPED_TRACE(file.toStdString());
        expectFailure(file, [&] { return save(file); });
        // The listing takes in folders as well, so it also shows that the save did not make the
        // missing folder anew.
        expectOnlyTheOlderFile(plainFile);
    }
}

// A file size limit makes writes fail part way, as a full disk does.
TEST_F(FailedSave, WhenTheDiskFillsPartWay)
{
    for (const QString& name : {QStringLiteral("obrázek.png"), QStringLiteral("obrázek.svg")}) {
        SCOPED_TRACE(name.toStdString());
        const QString file = olderFile(name);
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Only the soft limit is lowered, to 4096 bytes. The hard one stays as it was, because a
        // process without special rights could not raise it again. The picture must be larger than
        // this for the write to fail.
        const rlimit full{4096, limit.rlim_max};
        // A write over the limit raises SIGXFSZ, which would end the test program. With the signal
        // ignored, the write returns an error instead.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        // The limit holds for the whole process, so only the save runs under it. Its result is
        // kept, and limit and signal are put back before the checks, whose own output to a file
        // could otherwise fail.
        const bool saved = save(file);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
        // The save is already done, so the function only hands over its result; the box is still
        // open from that save.
        expectFailure(file, [saved] { return saved; });
        expectOnlyTheOlderFile(file);
        QFile::remove(file);
    }
}

// A file system of 64 KiB, mounted over the test's folder for the test's
// time, filled up to a given free space. Mounting needs the right to, which a
// test run as root has; elsewhere the test is skipped.
class FullFileSystem : public FailedSave {
protected:
    // A skip here keeps the test body from running, but TearDown still follows, which is why the
    // mount is remembered in mounted_.
    void SetUp() override
    {
        if (mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", 0, "size=64k") != 0) {
            // The error number is taken at once, since a later call may overwrite it before the
            // message is put together.
            const int error = errno;
            GTEST_SKIP() << "no small file system to fill: mounting one was refused (" << std::strerror(error) << ")";
        }
        mounted_ = true;
    }

    void TearDown() override
    {
        // The detaching unmount succeeds even when something still holds a file open. It must come
        // before the temporary folder is removed, as a mount point cannot be deleted.
        if (mounted_)
            umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
    }

    // Fills the file system but for about this many bytes.
    void fill(qint64 free)
    {
        // Writes blocks of 1 KiB until the filler has reached 64 KiB less the given free space, or
        // until a write fails. For 8 KiB free that is 56 blocks. For 0 the loop usually ends by
        // the failure, as anything else in the folder takes room too.
        QFile filler(path(QStringLiteral("výplň")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        // QFile buffers what it writes, so a full file system may show only at the flush; without
        // it the loop would go on past that point.
        while (filler.size() < 64 * 1024 - free && filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        struct statvfs space {};
        ASSERT_EQ(statvfs(QFile::encodeName(folder.path()).constData(), &space), 0);
        // The space really left may be smaller than asked, because an older file has its share,
        // but it must not be larger, or the save could succeed.
        ASSERT_LE(qint64(space.f_bavail * space.f_frsize), free);
    }

    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // True only after this fixture's own mount succeeded, so TearDown does not try to unmount a
    // folder that was not mounted.
    bool mounted_ = false;
};

// A new file and one that replaces an older one, as PNG and as SVG, with a
// little room left and with none: the box gives the system's reason and the
// folder holds what it held before.
TEST_F(FullFileSystem, TheReasonIsTheSystemsAndNothingChanges)
{
    window->setup().setPhase(2, 13);
    frame();
    // With 8 KiB left the save can begin and fails on the way; with 0 there is no room from the
    // start.
    for (const qint64 free : {qint64(8 * 1024), qint64(0)}) {
        for (const QString& name : {QStringLiteral("obrázek.png"), QStringLiteral("obrázek.svg")}) {
            for (const bool older : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1 B free, %2, %3").arg(free).arg(name).arg(older).toStdString());
                // The files of the pass before, its filler among them, go first. Otherwise there
                // would be no room for the older file of this pass.
                for (const QString& entry : entries())
                    QFile::remove(path(entry));
                const QString file = older ? olderFile(name) : path(name);
                // The filling comes after the older file, which could not be written on a full
                // file system.
                fill(free);
                const QStringList before = entries();
                // The reason is checked inside the function, because expectFailure closes the box
                // before it returns. A box that is not there is passed over here and reported by
                // expectFailure.
                expectFailure(file, [&] {
                    const bool saved = save(file);
                    if (tools->errorBox()) {
                        EXPECT_TRUE(tools->errorBox()->text().endsWith(
                            QStringLiteral("Důvod: Na zařízení není volné místo.")))
                            << tools->errorBox()->text().toStdString();
                    }
                    return saved;
                });
                EXPECT_EQ(entries(), before);
                // The filler is the one other file expected, so it is named along with the older
                // picture.
                if (older)
                    expectOnlyTheOlderFile(file, {QStringLiteral("výplň")});
            }
        }
    }
}

TEST_F(SavedPicture, TheDialogProposesADatedNameAndRemembersTheFolderWhileTheWavesMove)
{
    // A speed other than 0 is needed for the shift to change once the timer runs.
    window->setup().setSpeed(1, 3);
    tools->savePicture();
    QFileDialog* dialog = tools->saveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The proposal is what the dialog holds before anything is typed.
    const QString proposed = dialog->selectedFiles().value(0);
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(tools->saveFolder()).absoluteFilePath());
    // The name has to fit from end to end: groups of four, two, two and six digits, then ".png" as
    // the first type offered.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^korvalis-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.png$"))
                    .match(QFileInfo(proposed).fileName())
                    .hasMatch())
        << proposed.toStdString();

    const std::int32_t shift = state.shift1;
    // The test holds the timer off, so it is switched on just for this wait. The wait can run at
    // all because savePicture returned with the dialog still open.
    window->ticker()->setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.shift1 != shift; }, 5000)) << "the waves go on behind the dialog";
    window->ticker()->setEnabled(false);

    // The user leaves the name to choose the type, as a click on its list does.
    if (QWidget* focused = dialog->focusWidget())
        focused->clearFocus();
    // The signal is sent by hand in place of the click. The proposed name must then change its
    // ending from .png to .svg.
    emit dialog->filterSelected(QStringLiteral("Kresba SVG (*.svg)"));
    EXPECT_TRUE(dialog->selectedFiles().value(0).endsWith(QStringLiteral(".svg")));
    dialog->setDirectory(folder.path());
    // The name is given without an ending, and the file is looked for as vlny.svg, so the ending
    // has to come from the chosen type.
    dialog->selectFile(QStringLiteral("vlny"));
    // QFileDialog makes accept protected, while QDialog has it public. The cast gets past that,
    // and the virtual call still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();
    EXPECT_FALSE(rendered(path(QStringLiteral("vlny.svg"))).isNull());
    EXPECT_EQ(QFileInfo(tools->saveFolder()).absoluteFilePath(), QFileInfo(folder.path()).absoluteFilePath());
}

// A save that failed leaves the dialog's folder where the last picture was
// saved.
TEST_F(SavedPicture, AfterAFailedSaveTheDialogOpensInTheLastFolderThatWorked)
{
    const QString worked = QFileInfo(folder.path()).absoluteFilePath();
    const QString vanished = path(QStringLiteral("zmizelá"));
    // The first file is saved and sets the folder; the second fails, as its folder was not made.
    // After both, the remembered folder must be the one of the first.
    for (const QString& file : {path(QStringLiteral("vlny.png")), vanished + QStringLiteral("/vlny.png")}) {
        tools->savePicture();
        ASSERT_NE(tools->saveDialog(), nullptr);
        // The user chooses the name and the dialog closes.
        emit tools->saveDialog()->fileSelected(file);
        // done closes the dialog without sending fileSelected a second time. It is protected in
        // QFileDialog, hence the cast.
        static_cast<QDialog*>(tools->saveDialog())->done(QDialog::Accepted);
        if (tools->errorBox())
            tools->errorBox()->close();
        // A closed dialog waits for the event loop to delete it. Sending the deferred deletions
        // here lets the test see that saveDialog gives a null pointer afterwards, so the next pass
        // gets a new dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(tools->saveDialog(), nullptr);
        EXPECT_EQ(QFileInfo(tools->saveFolder()).absoluteFilePath(), worked);
    }
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("vlny.png"))));
    // A dialog opened after the failure must start in the folder that worked, not only report it
    // through saveFolder.
    tools->savePicture();
    EXPECT_EQ(QFileInfo(tools->saveDialog()->selectedFiles().value(0)).absolutePath(), worked);
}

// The palettes, drawn in the window: the ground and the axes stay, and every
// pixel of a trace takes the palette's colour for that trace.
TEST_F(PictureTest, EachPaletteChangesOnlyTheTraceColoursInTheWindow)
{
    window->setup().setPhase(2, 20);
    frame();
    // A copy of its own, taken in the standard colours, because the window's picture is drawn anew
    // for each palette.
    const QImage standard = picture().copy();
    for (const TracePalette::Kind kind : TracePalette::kinds) {
        SCOPED_TRACE(kind);
        tools->actions().palettes[kind]->trigger();
        EXPECT_TRUE(tools->actions().palettes[kind]->isChecked());
        frame();
        const TraceColours& colours = TracePalette(kind).colours();
        // Pairs of the standard colour and the palette's colour for the same trace. A pixel in
        // none of the standard trace colours belongs to the ground or an axis and is expected
        // unchanged.
        const std::pair<QRgb, QRgb> mapping[] = {{standardColours.one.rgb(), colours.one.rgb()},
                                                 {standardColours.two.rgb(), colours.two.rgb()},
                                                 {standardColours.result.rgb(), colours.result.rgb()}};
        int traced = 0;
        for (int y = 0; y < standard.height(); ++y) {
            for (int x = 0; x < standard.width(); ++x) {
                QRgb expected = standard.pixel(x, y);
                for (const auto& [from, to] : mapping)
                    if (expected == from) {
                        expected = to;
                        ++traced;
                    }
                ASSERT_EQ(picture().pixel(x, y), expected) << x << ", " << y;
            }
        }
        // Enough pixels must have been traces, or an empty picture would pass the comparison for
        // every palette.
        EXPECT_GT(traced, 3000);
    }
}

int pixelsOf(const QImage& image, QColor colour)
{
    // Counts exact matches only, so a blended edge pixel is left out. QColor::rgb is opaque, so
    // the image has to be opaque as well.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}

// The projector and the saved picture: colour-blind traces 1 and 2 in dashes;
// high-contrast traces thicker, 1 and 2 in dashes, the long ones of trace 1
// covering more than the short ones of trace 2; the standard one as in the
// window.
TEST_F(PictureTest, ThePrintedTracesAreDashedOrThickerThanInTheWindow)
{
    // The bounds for printed pixels divided by the window's. With 1000 pixels in the window, 0.4
    // to 0.8 allows 400 to 800 in print, fewer because of the gaps between dashes.
    struct Share {
        double least, most; // of the window's pixels of the trace
    };
    // Bounds of 1.0 and 1.0 ask for exactly the same count. The high-contrast trace 2 may fall
    // below 1 despite its thicker line, as its short dashes leave more gaps.
    const struct {
        TracePalette::Kind kind;
        std::array<Share, 3> shares;
    } cases[] = {{TracePalette::Standard, {{{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}}}},
                 {TracePalette::ColourBlind, {{{0.4, 0.8}, {0.4, 0.8}, {1.0, 1.0}}}},
                 {TracePalette::HighContrast, {{{1.2, 1.6}, {0.7, 1.1}, {1.6, 2.5}}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const TracePalette palette(c.kind);
        // Both frames come from the same state and differ only in the style, so the ratio measures
        // dashes and thickness alone.
        const QImage screen = expectedFrame(palette.screen());
        const QImage print = expectedFrame(palette.print());
        for (const wave::Trace trace : {wave::Trace::One, wave::Trace::Two, wave::Trace::Result}) {
            SCOPED_TRACE(static_cast<int>(trace));
            const QColor colour = palette.colours().of(trace);
            // The cast keeps the division from being one of whole numbers. If the window had no
            // pixel of the colour, the result would be infinite or not a number, and a bound would
            // fail.
            const double share = double(pixelsOf(print, colour)) / pixelsOf(screen, colour);
            // The value of the trace serves as the index, so the shares above must stand in the
            // order trace 1, trace 2, result.
            const Share& expected = c.shares[static_cast<std::size_t>(trace)];
            EXPECT_GE(share, expected.least);
            EXPECT_LE(share, expected.most);
        }
    }
}

// Each key against a click on its control in a twin window: the same state,
// caption and boxes, and the same next frame, wherever the focus is.
TEST_F(PictureTest, EachKeyActsAsAClickOnItsControl)
{
    // The state is declared before the twin that works on it, so it outlives the window.
    wave::WaveState twinState{};
    WaveWindow twin(twinState);
    twin.startUp();
    // With its timer off, the twin moves only when the test calls onTick, in step with the first
    // window.
    twin.ticker()->setEnabled(false);
    for (WaveWindow* each : {window.get(), &twin})
        each->setup().setSpeed(1, 4);
    showActive();

    const WindowControls& c = window->controls();
    const WindowControls& t = twin.controls();
    // The key and the focused widget belong to the window under test, the control to click belongs
    // to the twin. The focus is put on controls that use such keys themselves: a check box takes
    // the space bar, a bar or a radio button the arrows.
    const struct {
        QKeySequence key;
        QWidget* focus;
        QAbstractButton* control;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Space), c.stopStartButton, t.stopStartButton},
        {QKeySequence(Qt::CTRL | Qt::Key_Space), c.showWave1, t.stopStartButton},
        {QKeySequence(Qt::CTRL | Qt::Key_Right), c.wave1.amplitude, t.stepForwardButton},
        {QKeySequence(Qt::CTRL | Qt::Key_Left), c.directionGroup->button(0), t.stepBackButton},
        {QKeySequence(Qt::CTRL | Qt::Key_1), c.speed1Bar, t.showWave1},
        {QKeySequence(Qt::CTRL | Qt::Key_2), c.showWave2, t.showWave2},
        {QKeySequence(Qt::CTRL | Qt::Key_3), c.stepBackButton, t.showResult},
    };
    // The cases build on each other, since neither window is reset. Ctrl+Space in the first two
    // rows switches running over and back again, and both windows must follow.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.key.toString().toStdString());
        k.focus->setFocus();
        const int amplitude = c.wave1.amplitude->value();
        QTest::keySequence(k.focus, k.key);
        QTest::mouseClick(k.control, Qt::LeftButton);
        EXPECT_EQ(c.wave1.amplitude->value(), amplitude) << "the focused control ignores the key";
        EXPECT_EQ(c.directionGroup->itemIndex(), t.directionGroup->itemIndex());
        // One frame in each window. An extra one on either side would move the waves apart, and
        // every later case would fail with it.
        frame();
        twin.onTick();
        EXPECT_EQ(state.shift1, twinState.shift1);
        EXPECT_EQ(state.running, twinState.running);
        EXPECT_EQ(c.stopStartButton->text(), t.stopStartButton->text());
        for (const auto& [mine, theirs] : {std::pair{c.showWave1, t.showWave1}, std::pair{c.showWave2, t.showWave2},
                                           std::pair{c.showResult, t.showResult}})
            EXPECT_EQ(mine->isChecked(), theirs->isChecked());
        // The whole picture is compared, which also covers what the single checks above do not
        // name.
        EXPECT_EQ(picture(), twin.drawingArea()->canvas().image());
    }
}

TEST_F(PictureTest, TheMenuShowsEachItemWithItsKey)
{
    const QList<QAction*> items = window->host().contextMenu()->actions();
    const PictureTools::Actions& a = tools->actions();
    for (QAction* action : {a.copy, a.save, a.projector, a.keys, a.about}) {
        EXPECT_TRUE(items.contains(action)) << action->text().toStdString();
        // Qt can leave shortcuts out of context menus, so having the key set on the action is not
        // enough for the user to see it.
        EXPECT_TRUE(action->isShortcutVisibleInContextMenu());
    }
    EXPECT_EQ(a.copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(a.save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(a.projector->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(a.keys->shortcut(), QKeySequence(Qt::Key_F1));
}

// Every key of an action or shortcut of the window is in the keys window.
TEST_F(PictureTest, TheKeysWindowListsEveryKeyTheWindowAnswers)
{
    showActive();
    QTest::keyClick(window->controls().wave1.amplitude, Qt::Key_F1);
    KeysDialog* dialog = tools->keysDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    QStringList listed;
    // The first column may hold several keys in one cell, so "Ctrl+1, Ctrl+2" is taken apart into
    // two entries. The second column says what they do and must not be empty.
    for (int row = 0; row < dialog->table()->rowCount(); ++row) {
        listed += dialog->table()->item(row, 0)->text().split(QStringLiteral(", "));
        EXPECT_FALSE(dialog->table()->item(row, 1)->text().isEmpty());
    }
    std::vector<QKeySequence> keys;
    // The search goes through all levels below the window, so an action or shortcut added later to
    // a child of it is found here too and has to get its row in the table.
    for (const QAction* action : window->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts())
            keys.push_back(key);
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        keys.push_back(shortcut->key());
    // Guards the loop below: if the search found few keys or none, it would pass without having
    // checked much.
    EXPECT_GE(keys.size(), 12u);
    for (const QKeySequence& key : keys)
        EXPECT_TRUE(listed.contains(KeysDialog::keyName(key))) << KeysDialog::keyName(key).toStdString();
    // Two names are given as plain text, because the loop takes its names from keyName and would
    // not notice a wrong one used in both places.
    EXPECT_TRUE(listed.contains(QStringLiteral("Ctrl+mezerník")));
    EXPECT_TRUE(listed.contains(QStringLiteral("Ctrl+šipka vpravo")));
}

TEST_F(PictureTest, AboutNamesTheVersionAndTheLicence)
{
    tools->actions().about->trigger();
    QMessageBox* box = tools->aboutBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // The line end belongs to the expected text, so the version must be complete: a longer one
    // that only begins the same way does not pass.
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Korvalis " KORVALIS_VERSION "\n")));
    EXPECT_TRUE(box->text().contains(QStringLiteral("Licence MIT")));
}

} // namespace
