// Every dialog of the program, from the main window and from the projector
// view: it belongs to the view shown, is modal to it, has the keyboard
// without a click, and gives the keyboard back to that view when it closes;
// after a failed open or save, the error box is in front with the keyboard.
#include "lesson/LessonTools.h"
#include "lesson/ProgramTools.h"
#include "physics/PhysicsTools.h"
#include "physics/SoundTool.h"
#include "picture/LanguageTool.h"
#include "picture/ProjectorView.h"
#include "tests/picture/PictureTestSupport.h"
#include "window/SetupModel.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

class AllTools;

// One way to a dialog: how it opens, the dialog, and for a file dialog the
// name that fails with the box that says so.
struct DialogPath {
    const char* name;
    std::function<void(AllTools&)> open;
    std::function<QDialog*(AllTools&)> dialog;
    std::function<QMessageBox*(AllTools&)> errorBox;
    const char* failingName;
};

struct Case {
    DialogPath path;
    bool fromProjector;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.path.name << (c.fromProjector ? " (projector)" : ""); }

void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

void type(QWidget& window, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_unknown, c, Qt::NoModifier);
}

// The language chosen is kept in a folder of the test's own, set before the
// tools are made.
struct SettingsFolder {
    SettingsFolder() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, keptSettings.path()); }
    QTemporaryDir keptSettings;
};

class AllTools : public SettingsFolder, public PictureTest, public testing::WithParamInterface<Case> {
public:
    AllTools()
        : PictureTest(programTools())
    {
        QFile letter(folder.filePath(QStringLiteral("dopis.korvalis")));
        EXPECT_TRUE(letter.open(QIODevice::WriteOnly));
        letter.write("Milí rodiče,\n");
    }

    PictureTools& pictures() const { return *tools; }
    SetupModel& setup() const { return window->setup(); }
    void tick() { frame(); }
    LessonTools& lesson() const { return window->host().tool<LessonTools>(); }
    LanguageTool& language() const { return window->host().tool<LanguageTool>(); }
    SoundTool& sound() const { return window->host().tool<PhysicsTools>().sound(); }
    QString path(const QString& name) const { return folder.filePath(name); }

    // The view the dialogs belong to: the projector view once it is shown.
    QWidget& view() const
    {
        return GetParam().fromProjector ? static_cast<QWidget&>(*tools->projector()) : *window;
    }

    void showView()
    {
        showActive();
        if (!GetParam().fromProjector)
            return;
        tools->actions().projector->trigger();
        ASSERT_NE(tools->projector(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(tools->projector()));
    }

    void expectInFront(QDialog* dialog)
    {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parentWidget(), &view());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }, 5000))
            << "the keyboard is not in the dialog";
    }

    void expectKeyboardBackAtTheView()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &view(); }, 5000))
            << "the keyboard is at "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "nobody");
    }

    QTemporaryDir folder;
};

void moving(AllTools& tools)
{
    SetupModel& setup = tools.setup();
    setup.setSpeed(1, 3);
    setup.setRunning(true);
    tools.tick();
}

const DialogPath paths[] = {
    {"SetupOpen", [](AllTools& t) { t.lesson().showOpenDialog(); },
     [](AllTools& t) -> QDialog* { return t.lesson().fileDialog(); },
     [](AllTools& t) { return t.lesson().errorBox(); }, "dopis.korvalis"},
    {"SetupSave", [](AllTools& t) { t.lesson().showSaveDialog(); },
     [](AllTools& t) -> QDialog* { return t.lesson().fileDialog(); },
     [](AllTools& t) { return t.lesson().errorBox(); }, "zmizelá/lekce.korvalis"},
    {"PictureSave", [](AllTools& t) { t.pictures().savePicture(); },
     [](AllTools& t) -> QDialog* { return t.pictures().saveDialog(); },
     [](AllTools& t) { return t.pictures().errorBox(); }, "zmizelá/vlny.png"},
    {"SoundSave",
     [](AllTools& t) {
         moving(t);
         t.sound().openSaveDialog();
     },
     [](AllTools& t) -> QDialog* { return t.sound().saveDialog(); },
     [](AllTools& t) { return t.sound().errorBox(); }, "zmizelá/zvuk.wav"},
    {"SoundSilenceQuestion", [](AllTools& t) { t.sound().openSaveDialog(); },
     [](AllTools& t) -> QDialog* { return t.sound().silenceQuestion(); }, {}, nullptr},
    {"Keys", [](AllTools& t) { t.pictures().showKeys(); },
     [](AllTools& t) -> QDialog* { return t.pictures().keysDialog(); }, {}, nullptr},
    {"About", [](AllTools& t) { t.pictures().showAbout(); },
     [](AllTools& t) -> QDialog* { return t.pictures().aboutBox(); }, {}, nullptr},
    {"LanguageNotice", [](AllTools& t) { t.language().action(Language::Kind::Czech)->trigger(); },
     [](AllTools& t) -> QDialog* { return t.language().noticeBox(); }, {}, nullptr},
};

TEST_P(AllTools, TheDialogIsInFrontOfTheViewWithTheKeyboardAndGivesItBack)
{
    const DialogPath& path = GetParam().path;
    showView();
    path.open(*this);
    QDialog* dialog = path.dialog(*this);
    ASSERT_NE(dialog, nullptr);
    if (std::string(path.name) == "Keys") {
        // The keys window blocks nothing; it belongs to the view all the same.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parentWidget(), &view());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    } else {
        expectInFront(dialog);
    }
    press(*dialog, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return path.dialog(*this) == nullptr || !path.dialog(*this)->isVisible(); }))
        << "Esc did not close it";
    expectKeyboardBackAtTheView();
    if (GetParam().fromProjector) {
        EXPECT_TRUE(tools->projector()->isVisible());
    }
}

class FileDialogs : public AllTools {};

// The failing name is typed into the dialog's name field, as a user does.
TEST_P(FileDialogs, AfterAFailedOpenOrSaveTheErrorBoxIsInFrontWithTheKeyboard)
{
    const DialogPath& path = GetParam().path;
    showView();
    path.open(*this);
    QDialog* dialog = path.dialog(*this);
    expectInFront(dialog);
    press(*dialog, Qt::Key_A, Qt::ControlModifier);
    type(*dialog, this->path(QString::fromUtf8(path.failingName)));
    press(*dialog, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return path.errorBox(*this) != nullptr; }, 5000)) << "no error box";
    QMessageBox* box = path.errorBox(*this);
    expectInFront(box);
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeWindow(), box) << "the box keeps the keyboard";
    EXPECT_TRUE(box->text().contains(QStringLiteral("Důvod: "))) << box->text().toStdString();
    press(*box, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return path.errorBox(*this) == nullptr || !box->isVisible(); }));
    expectKeyboardBackAtTheView();
}

// Every path from both views; only those of a file dialog when asked.
std::vector<Case> cases(bool fileDialogsOnly)
{
    std::vector<Case> all;
    for (const bool fromProjector : {false, true})
        for (const DialogPath& path : paths)
            if (path.failingName || !fileDialogsOnly)
                all.push_back({path, fromProjector});
    return all;
}

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.path.name) + (info.param.fromProjector ? "FromTheProjector" : "FromTheWindow");
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, AllTools, testing::ValuesIn(cases(false)), caseName);
INSTANTIATE_TEST_SUITE_P(EveryFileDialog, FileDialogs, testing::ValuesIn(cases(true)), caseName);

} // namespace
