// The teacher's dialogs over the projector view, as a window manager stacks
// and focuses them, and the window's keys on a desktop without one.
#include "x11driver/ChildProcess.h"
#include "x11driver/KorvalisSession.h"
#include "x11driver/Polling.h"
#include "x11driver/XvfbServer.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <ostream>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr auto startTimeout = 20s;
constexpr auto changeTimeout = 5s;
const QString projectorTitle = QStringLiteral("Promítání");
const QString keysTitle = QStringLiteral("Klávesy");

// The start set-up, as a file to open.
const QByteArray startSetup = R"({
    "format": "korvalis-setup",
    "version": 1,
    "wave1": {"amplitude": 60, "wavelength": 100, "phase": 0, "speed": 0},
    "wave2": {"amplitude": 60, "wavelength": 100, "phase": 0, "speed": 0},
    "direction": 0,
    "baselines": 0,
    "shown": {"wave1": true, "wave2": true, "result": true},
    "running": false,
    "offsets": {"wave1": 0, "wave2": 0}
}
)";

class DialogDesktop : public testing::Test {
protected:
    void startProgram(bool withWindowManager)
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(server_.start()) << server_.failure().toStdString();
        session_ = std::make_unique<KorvalisSession>(QStringLiteral(KORVALIS_PROGRAM), server_.displayName());
        if (withWindowManager) {
            const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
            if (openbox.isEmpty())
                GTEST_SKIP() << "openbox is not installed";
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("DISPLAY"), server_.displayName());
            windowManager_ =
                std::make_unique<ChildProcess>(openbox, QStringList{QStringLiteral("--sm-disable")}, environment);
            ASSERT_TRUE(windowManager_->start(5s));
            ASSERT_TRUE(pollUntil([&] { return x().hasWindowManager(); }, startTimeout))
                << "openbox did not take the screen";
        }
        ASSERT_TRUE(session_->start(startTimeout)) << session_->failure().toStdString();
    }

    const XConnection& x() const { return session_->x(); }
    KorvalisSession& session() { return *session_; }
    QString path(const QString& name) const { return folder_.filePath(name); }

    // The program's shown window whose title begins so; 0 when none is.
    XConnection::Window shown(const QString& titlePrefix) const
    {
        const QList<XConnection::Window> found = x().findWindowsTitled(titlePrefix, session_->process().pid());
        return found.isEmpty() ? 0 : found.last();
    }

    XConnection::Window waitFor(const QString& titlePrefix) const
    {
        XConnection::Window found = 0;
        pollUntil([&] { return (found = shown(titlePrefix)) != 0; }, changeTimeout);
        return found;
    }

    bool waitUntilGone(const QString& titlePrefix) const
    {
        return pollUntil([&] { return shown(titlePrefix) == 0; }, changeTimeout);
    }

    // An error box: a window titled as the main window, beside it.
    XConnection::Window errorBox() const
    {
        for (const XConnection::Window window : x().findWindows(QStringLiteral("Korvalis"), session_->process().pid()))
            if (window != session_->window())
                return window;
        return 0;
    }
    XConnection::Window waitForBox() const
    {
        XConnection::Window found = 0;
        pollUntil([&] { return (found = errorBox()) != 0; }, changeTimeout);
        return found;
    }

    bool hasKeyboard(XConnection::Window window) const { return x().inputFocus() == window; }
    bool waitForKeyboard(XConnection::Window window) const
    {
        return pollUntil([&] { return hasKeyboard(window); }, changeTimeout);
    }
    std::string keyboardText() const
    {
        const XConnection::Window focus = x().inputFocus();
        return QStringLiteral("the keyboard is at %1 \"%2\"").arg(focus).arg(x().title(focus)).toStdString();
    }

    // Stays true for a while: a key left repeating would undo it.
    bool staysShown(const QString& titlePrefix) const
    {
        QThread::msleep(1500);
        return shown(titlePrefix) != 0;
    }

    QTemporaryDir folder_;
    XvfbServer server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::unique_ptr<KorvalisSession> session_;
};

struct FileDialogKey {
    const char* name;
    QString key;
    QString title;
    // Typed into the name field: a name that fails, and one that works.
    QString failing;
    QString working;
};

void PrintTo(const FileDialogKey& key, std::ostream* out) { *out << key.name; }

class DialogsOverTheProjector : public DialogDesktop, public testing::WithParamInterface<FileDialogKey> {};

// Over the full-screen view: the dialog is the window in front with the
// keyboard, typed text goes into it, the box of a failure stands in front
// with the keyboard in its turn, and when they close the view has the
// keyboard again and the main window stays behind it.
TEST_P(DialogsOverTheProjector, TheDialogAndItsErrorBoxAreInFrontWithTheKeyboard)
{
    startProgram(true);
    for (const auto& [name, contents] : {std::pair{"dopis.korvalis", QByteArray("Milí rodiče,\n")},
                                         std::pair{"lekce.korvalis", startSetup}}) {
        QFile file(path(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    ASSERT_TRUE(session().keys({QStringLiteral("F11")}));
    const XConnection::Window projector = waitFor(projectorTitle);
    ASSERT_NE(projector, 0u) << "no projector view";
    ASSERT_TRUE(waitForKeyboard(projector)) << keyboardText();
    const auto inFront = [&](XConnection::Window window) {
        return x().stackingIndex(window) > x().stackingIndex(projector) &&
               x().stackingIndex(projector) > x().stackingIndex(session().window());
    };

    const FileDialogKey& key = GetParam();
    for (const QString& name : {key.failing, key.working}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(session().keys({key.key}));
        const XConnection::Window dialog = waitFor(key.title);
        ASSERT_NE(dialog, 0u) << "no dialog";
        EXPECT_TRUE(waitForKeyboard(dialog)) << keyboardText();
        EXPECT_TRUE(inFront(dialog)) << "the dialog or the main window over the projection";
        ASSERT_TRUE(session().keys({QStringLiteral("ctrl+a")}) && session().type(path(name)) &&
                    session().keys({QStringLiteral("Return")}));
        ASSERT_TRUE(waitUntilGone(key.title)) << "the dialog took no Enter";
        if (name == key.failing) {
            const XConnection::Window box = waitForBox();
            ASSERT_NE(box, 0u) << "no error box";
            EXPECT_TRUE(waitForKeyboard(box)) << keyboardText();
            EXPECT_TRUE(inFront(box)) << "the box behind";
            QThread::msleep(300);
            EXPECT_TRUE(hasKeyboard(box)) << "the box lost the keyboard: " << keyboardText();
            ASSERT_TRUE(session().keys({QStringLiteral("Return")}));
            EXPECT_TRUE(pollUntil([&] { return errorBox() == 0; }, changeTimeout)) << "Enter did not close the box";
        }
        EXPECT_TRUE(waitForKeyboard(projector)) << "after the dialog, " << keyboardText();
        EXPECT_GT(x().stackingIndex(projector), x().stackingIndex(session().window()))
            << "the main window came over the projection";
    }
    EXPECT_TRUE(pollUntil([&] { return QFile::exists(path(key.working)); }, changeTimeout));
}

INSTANTIATE_TEST_SUITE_P(
    EveryFileDialog, DialogsOverTheProjector,
    testing::Values(FileDialogKey{"SetupOpen", QStringLiteral("ctrl+o"), QStringLiteral("Otevřít nastavení"),
                                  QStringLiteral("dopis.korvalis"), QStringLiteral("lekce.korvalis")},
                    FileDialogKey{"SetupSave", QStringLiteral("ctrl+shift+s"), QStringLiteral("Uložit nastavení"),
                                  QStringLiteral("zmizelá/lekce.korvalis"), QStringLiteral("uložená.korvalis")},
                    FileDialogKey{"PictureSave", QStringLiteral("ctrl+s"), QStringLiteral("Uložit obrázek"),
                                  QStringLiteral("zmizelá/vlny.png"), QStringLiteral("vlny.png")}),
    [](const testing::TestParamInfo<FileDialogKey>& info) { return std::string(info.param.name); });

class KeysWithoutWindowManager : public DialogDesktop {};

// Without a window manager nobody hands the keyboard on: F11 and F1 pressed
// in the window given the keyboard open their view or window once, and
// when it closes the main window has the keyboard again, so that the next
// key works too; held, F11 opens the view once.
TEST_F(KeysWithoutWindowManager, F11AndF1OpenTheirWindowOnceAndTheKeyboardComesBack)
{
    startProgram(false);
    ASSERT_FALSE(x().hasWindowManager());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (const auto& [key, title] : {std::pair{QStringLiteral("F11"), projectorTitle},
                                         std::pair{QStringLiteral("F1"), keysTitle}}) {
            SCOPED_TRACE(key.toStdString());
            ASSERT_TRUE(session().keysToWindow({key})) << session().failure().toStdString();
            const XConnection::Window opened = waitFor(title);
            ASSERT_NE(opened, 0u) << "nothing opened";
            EXPECT_TRUE(staysShown(title)) << "a repeat of the key closed it";
            session().keys({QStringLiteral("Escape")});
            ASSERT_TRUE(waitUntilGone(title));
            EXPECT_TRUE(waitForKeyboard(session().window())) << keyboardText();
        }
    }
    // Held for 1.5 s, F11 repeats some 20 times into the view it opened.
    ASSERT_TRUE(session().hold(QStringLiteral("F11"), 1500)) << session().failure().toStdString();
    EXPECT_NE(waitFor(projectorTitle), 0u);
    EXPECT_TRUE(staysShown(projectorTitle)) << "a repeat of the held key closed the view again";
}

} // namespace

namespace {

const QString classroomTitle = QStringLiteral("Zobrazení pro tabuli");

class ClassroomOnTheDesktop : public DialogDesktop {};

// Ctrl+F11 opens the classroom view over the whole screen with the keyboard;
// the keys window opened from it stands in front of it, and Esc leaves the
// dialog and then the view, and the main window has the keyboard again.
TEST_F(ClassroomOnTheDesktop, TheViewOpensFullScreenItsDialogsComeInFrontAndEscLeavesIt)
{
    startProgram(true);
    ASSERT_TRUE(session().keys({QStringLiteral("ctrl+F11")})) << session().failure().toStdString();
    const XConnection::Window view = waitFor(classroomTitle);
    ASSERT_NE(view, 0u) << "no classroom view";
    EXPECT_TRUE(pollUntil([&] { return x().geometry(view) == QRect(0, 0, 1280, 1024); }, changeTimeout))
        << "the view covers the screen";
    ASSERT_TRUE(waitForKeyboard(view)) << keyboardText();
    EXPECT_GT(x().stackingIndex(view), x().stackingIndex(session().window()));

    ASSERT_TRUE(session().keys({QStringLiteral("F1")}));
    const XConnection::Window keys = waitFor(keysTitle);
    ASSERT_NE(keys, 0u) << "F1 in the view opened no keys window";
    EXPECT_TRUE(waitForKeyboard(keys)) << keyboardText();
    EXPECT_GT(x().stackingIndex(keys), x().stackingIndex(view)) << "the keys window behind the view";
    session().keys({QStringLiteral("Escape")});
    ASSERT_TRUE(waitUntilGone(keysTitle));
    EXPECT_TRUE(waitForKeyboard(view)) << keyboardText();

    session().keys({QStringLiteral("Escape")});
    EXPECT_TRUE(waitUntilGone(classroomTitle)) << "Esc leaves the view";
    EXPECT_TRUE(waitForKeyboard(session().window())) << keyboardText();
}

} // namespace
