// Set-up files with the real program on an X server: a file named on the
// command line, and the keys that save a set-up, start again and open it,
// with the program's own file dialog.
#include "x11driver/ChildProcess.h"
#include "x11driver/KorvalisSession.h"
#include "x11driver/Polling.h"
#include "x11driver/ScreenLayout.h"
#include "x11driver/XvfbServer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// Brings one set-up into the program by command line, by the open dialog and by a drop, and judges
// the outcome by the colours in a picture of the drawing area. Two further tests name a file that
// cannot be opened and count the program's windows instead. Each test calls start() itself, after
// preparing the files it needs in the temporary folder. What the program does in answer to input
// is polled for with a time limit, because it runs as a separate process.
constexpr auto startTimeout = 20s;

// The start set-up with only the resulting trace shown, stopped.
const QByteArray onlyTheResult = R"({
    "format": "korvalis-setup",
    "version": 1,
    "wave1": {"amplitude": 60, "wavelength": 100, "phase": 0, "speed": 0},
    "wave2": {"amplitude": 60, "wavelength": 100, "phase": 0, "speed": 0},
    "direction": 0,
    "baselines": 0,
    "shown": {"wave1": false, "wave2": false, "result": true},
    "running": false,
    "offsets": {"wave1": 0, "wave2": 0}
}
)";

// Counts exact matches only, so a blended shade of the colour does not count; an image without
// pixels gives 0.
int pixelsOf(const AreaShot& shot, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < shot.image().height(); ++y)
        for (int x = 0; x < shot.image().width(); ++x)
            count += shot.pixel(x, y) == colour;
    return count;
}

// The server and session are made in start() and not in SetUp(), so that a test can first write
// the file that it names in the arguments.
class LessonOnX : public testing::Test {
protected:
    void start(const QStringList& arguments)
    {
        ASSERT_TRUE(folder_.isValid());
        server_ = std::make_unique<XvfbServer>();
        ASSERT_TRUE(server_->start()) << server_->failure().toStdString();
        session_ = std::make_unique<KorvalisSession>(QStringLiteral(KORVALIS_PROGRAM), server_->displayName());
        session_->setArguments(arguments);
        // Waits for the window only, not for its picture: a test that needs the start picture
        // drawn polls showsFrame() afterwards.
        ASSERT_TRUE(session_->launch() && session_->waitForWindow(startTimeout)) << session_->failure().toStdString();
    }

    QString path(const QString& name) const { return folder_.filePath(name); }

    bool showsOnlyTheResult() const
    {
        // All three counts use one shot, so they describe the same moment. Blue and green at 0
        // mean that waves 1 and 2 are hidden; at least one red pixel is required too, since a
        // blank area would also have no blue or green.
        const AreaShot shot = session_->areaShot();
        return !shot.isNull() && pixelsOf(shot, screen::blue) == 0 && pixelsOf(shot, screen::green) == 0 &&
               pixelsOf(shot, screen::red) > 0;
    }

    // Waits for the file dialog with this title to take the keyboard, then
    // writes the whole path into its name field and presses Enter.
    bool chooseInDialog(const QString& title, const QString& file)
    {
        const qint64 pid = session_->process().pid();
        XConnection::Window dialog = 0;
        // Finding the dialog is not enough: until it holds the input focus, the keys that follow
        // could go to the main window. No match sets dialog to 0, which keeps the poll going.
        if (!pollUntil(
                [&] {
                    const QList<XConnection::Window> found = session_->x().findWindowsTitled(title, pid);
                    dialog = found.isEmpty() ? 0 : found.front();
                    return dialog != 0 && session_->x().inputFocus() == dialog;
                },
                10s))
            return false;
        // Ctrl+A selects any name already in the field, so the typed path replaces it. The chain
        // stops at the first failure, so Return does not confirm a path that could not be typed.
        return session_->keys({QStringLiteral("ctrl+a")}) && session_->type(file) &&
               session_->keys({QStringLiteral("Return")});
    }

    // Destroyed last of the three, so the files stay in place until the session and the server are
    // gone.
    QTemporaryDir folder_;
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<KorvalisSession> session_;
};

TEST_F(LessonOnX, AFileOnTheCommandLineOpensWithItsSetup)
{
    QFile file(path(QStringLiteral("lesson.korvalis")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(onlyTheResult);
    // Closing writes out what is still buffered, so the program started next finds the whole
    // set-up.
    file.close();
    start({file.fileName()});
    EXPECT_TRUE(pollUntil([&] { return showsOnlyTheResult(); }, 10s)) << "waves 1 and 2 hidden as the file says";
}

// A file that cannot be opened: the window and an error box over it.
TEST_F(LessonOnX, AMissingFileOnTheCommandLineGetsTheErrorBoxInTheWindow)
{
    start({path(QStringLiteral("missing.korvalis"))});
    const qint64 pid = session_->process().pid();
    // Exactly two windows of this process are expected, the main one and the box; the box's own
    // title is not checked.
    EXPECT_TRUE(pollUntil([&] { return session_->x().findWindowsTitled({}, pid).size() == 2; }, 10s))
        << "the error box beside the main window";
    EXPECT_TRUE(session_->process().isRunning());
}

// A FIFO that nobody writes to is refused unopened: the box comes, where
// opening it would hold the window's thread until someone writes.
TEST_F(LessonOnX, AFifoOnTheCommandLineGetsTheErrorBoxAndNoWait)
{
    const QString fifo = path(QStringLiteral("lekce.korvalis"));
    // Mode 0600 lets the owner read and write, so missing permission is not what keeps the file
    // from opening.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    start({fifo});
    const qint64 pid = session_->process().pid();
    EXPECT_TRUE(pollUntil([&] { return session_->x().findWindowsTitled({}, pid).size() == 2; }, 10s))
        << "the error box beside the main window";
    EXPECT_TRUE(session_->process().isRunning());
}

TEST_F(LessonOnX, TheKeysSaveStartAgainAndOpen)
{
    start({});
    ASSERT_TRUE(pollUntil([&] { return session_->areaShot().showsFrame(); }, startTimeout));
    // The keys need the main window to have the focus, which may come later than its first
    // picture.
    ASSERT_TRUE(pollUntil([&] { return session_->x().inputFocus() == session_->window(); }, startTimeout));
    // Hides waves 1 and 2, so the set-up to be saved differs visibly from the start one.
    ASSERT_TRUE(session_->keys({QStringLiteral("ctrl+1"), QStringLiteral("ctrl+2")}));
    ASSERT_TRUE(pollUntil([&] { return showsOnlyTheResult(); }, 5s));

    const QString saved = path(QStringLiteral("result.korvalis"));
    ASSERT_TRUE(session_->keys({QStringLiteral("ctrl+shift+s")}));
    // The title is Czech because the program was started without a language argument.
    ASSERT_TRUE(chooseInDialog(QStringLiteral("Uložit nastavení"), saved)) << session_->failure().toStdString();
    ASSERT_TRUE(pollUntil([&] { return QFile::exists(saved); }, 5s)) << "no set-up saved";

    // The closed dialog must first give the focus back, or Ctrl+R could miss the main window.
    ASSERT_TRUE(pollUntil([&] { return session_->x().inputFocus() == session_->window(); }, 5s));
    ASSERT_TRUE(session_->keys({QStringLiteral("ctrl+r")}));
    // Shows that the saved picture really went away; otherwise the last check could pass on what
    // was left from before the save.
    EXPECT_TRUE(pollUntil([&] { return session_->areaShot().showsFrame(); }, 5s)) << "the start picture";

    ASSERT_TRUE(session_->keys({QStringLiteral("ctrl+o")}));
    ASSERT_TRUE(chooseInDialog(QStringLiteral("Otevřít nastavení"), saved)) << session_->failure().toStdString();
    EXPECT_TRUE(pollUntil([&] { return showsOnlyTheResult(); }, 5s)) << "the saved set-up";
}

// A file dragged from another program's window and dropped onto the drawing area.
TEST_F(LessonOnX, AFileDroppedOntoTheWindowOpens)
{
    QFile file(path(QStringLiteral("dropped.korvalis")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(onlyTheResult);
    file.close();
    // No file is named here, so the set-up checked at the end can only have come from the drop.
    start({});
    ASSERT_TRUE(pollUntil([&] { return session_->areaShot().showsFrame(); }, startTimeout));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server_->displayName());
    // Replaces any inherited platform choice, so that the drag source opens its window through X11
    // on the test's display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ChildProcess source(QStringLiteral(KORVALIS_DRAG_SOURCE), {file.fileName()}, environment);
    ASSERT_TRUE(source.start(10s));
    XConnection::Window sourceWindow = 0;
    ASSERT_TRUE(pollUntil(
        [&] {
            const QList<XConnection::Window> found =
                session_->x().findWindowsTitled(QStringLiteral("zdroj"), source.pid());
            // The window is looked up by the source's process id, not the session's, and stays 0
            // until it appears, so the drag starts from a window that exists.
            sourceWindow = found.isEmpty() ? 0 : found.front();
            return sourceWindow != 0;
        },
        10s));
    const QPoint from = session_->x().geometry(sourceWindow).center();
    ASSERT_TRUE(session_->dragOnto(from, layout::drawingArea.center())) << session_->failure().toStdString();
    EXPECT_TRUE(pollUntil([&] { return showsOnlyTheResult(); }, 5s)) << "the dropped set-up";
}

} // namespace
