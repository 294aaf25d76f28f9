// A lesson of steps made in the window, saved, opened again and walked with
// the keys a presenter's clicker sends, in the window and the projector view.
#include "lesson/ClassroomTool.h"
#include "lesson/ClassroomView.h"
#include "lesson/LessonFile.h"
#include "lesson/LessonSteps.h"
#include "lesson/LessonTools.h"
#include "lesson/ProgramTools.h"
#include "picture/ProjectorView.h"
#include "tests/picture/PictureTestSupport.h"
#include "wave/Scenario.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The window comes from PictureTest, whose constructor runs before the members are set, so its
// host can already be asked for the two tools. They are held by reference and belong to the
// window's host.
class LessonSteps : public PictureTest {
protected:
    LessonSteps()
        : PictureTest(programTools())
        , steps(window->host().tool<LessonStepsTool>())
        , files(window->host().tool<LessonTools>())
    {
    }

    // Starts from a fresh LessonSetup on each call, so a shift or tool of the step before is not
    // carried into the next.
    void apply(wave::ScenarioKind kind, std::int32_t shift1 = 0)
    {
        LessonSetup setup;
        setup.setup = wave::scenario(kind).setup;
        setup.shift1 = shift1;
        files.apply(setup);
    }

    // What the window shows of the step: its set-up and its frame.
    void expectShown(const LessonStep& step, const char* where)
    {
        EXPECT_EQ(files.current(), step.setup) << where;
        frame();
        // QImages of different formats do not compare equal, so the expected frame is first
        // brought to the format of the picture.
        EXPECT_EQ(picture(), expectedFrame(tools->palette().print()).convertToFormat(picture().format())) << where;
    }

    LessonStepsTool& steps;
    LessonTools& files;
    QTemporaryDir dir;
};

} // namespace

TEST_F(LessonSteps, ALessonOfThreeStepsIsSavedOpenedAndWalkedInTheWindowAndTheProjector)
{
    // Set-ups and pictures are compared exactly below, so the ticker is off and no tick of it
    // falls between two checks.
    window->ticker()->setEnabled(false);
    // A step takes the set-up that stands when it is added, so apply comes first. The shifts 40, 7
    // and 0 differ, so a step that kept the waves alone would be noticed.
    apply(wave::ScenarioKind::Beats, 40);
    steps.addStep(QStringLiteral("Rázy"), QStringLiteral("Kde je ticho?"));
    apply(wave::ScenarioKind::Standing, 7);
    // The second step goes through the dialog. askStep returns while the dialog is open, so its
    // boxes can be filled before it is accepted.
    steps.askStep();
    ASSERT_TRUE(steps.dialog());
    steps.dialog()->titleBox()->setText(QStringLiteral("Stojaté vlnění"));
    steps.dialog()->noteBox()->setPlainText(QStringLiteral("Uzly stojí."));
    steps.dialog()->accept();
    apply(wave::ScenarioKind::DifferentAmplitudes);
    steps.addStep(QStringLiteral("Různé amplitudy"), QString());
    const Lesson made = steps.lesson();
    ASSERT_EQ(made.steps.size(), 3u);
    EXPECT_EQ(made.steps[1].title, QStringLiteral("Stojaté vlnění"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvalis – 3/3 Různé amplitudy"));

    const QString path = dir.filePath(QStringLiteral("lekce.korvalis"));
    ASSERT_TRUE(steps.saveFile(path));
    // The set-up and the lesson are both cleared, so what is found after opening comes from the
    // file. It is saved through the steps' tool and opened through the files' tool, which has to
    // hand the lesson on.
    files.startAgain();
    steps.setLesson({});
    ASSERT_TRUE(files.openFile(path));
    EXPECT_EQ(steps.lesson(), made);
    EXPECT_EQ(steps.current(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvalis – 1/3 Rázy"));
    expectShown(made.steps[0], "opened at the first step");

    showActive();
    // The key goes to an amplitude bar, which would use Page Down itself; the lesson has to get it
    // first, and the bar must show the value of the new step.
    QTest::keyClick(window->controls().wave1.amplitude, Qt::Key_PageDown);
    EXPECT_EQ(steps.current(), 1);
    expectShown(made.steps[1], "Page Down in the window");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvalis – 2/3 Stojaté vlnění"));

    QTest::keyClick(window->controls().wave1.amplitude, Qt::Key_F11);
    ProjectorView* view = tools->projector();
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    // value(1) gives an empty text if the band has no second entry, so the check fails instead of
    // reading past the end.
    EXPECT_TRUE(view->settingsBand().value(1).startsWith(QStringLiteral("krok 2/3 Stojaté vlnění; ")))
        << view->settingsBand().value(1).toStdString();
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(steps.current(), 2);
    EXPECT_TRUE(view->settingsBand().value(1).startsWith(QStringLiteral("krok 3/3 Různé amplitudy; ")));
    expectShown(made.steps[2], "Page Down in the projector view");
    // At index 2 of three steps the key neither wraps round nor is counted: the two Page Ups that
    // follow have to lead from 2 to 0.
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(steps.current(), 2) << "the last step stays";
    QTest::keyClick(view, Qt::Key_PageUp);
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(steps.current(), 0);
    expectShown(made.steps[0], "Page Up in the projector view");
    QTest::keyClick(view, Qt::Key_Escape);
}

TEST_F(LessonSteps, AVersionOneFileIsALessonOfOneStepAndSavesAsItStands)
{
    LessonSetup old;
    old.setup.wave1.amplitude = 44;
    const QString path = dir.filePath(QStringLiteral("stare.korvalis"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SetupFormat::write(old));
    // Closed before it is opened by the program, so that the bytes have left the QFile's buffer.
    file.close();
    ASSERT_TRUE(files.openFile(path));
    ASSERT_EQ(steps.lesson().steps.size(), 1u);
    EXPECT_EQ(steps.lesson().steps.front().setup, old);
    EXPECT_FALSE(steps.actions().next->isEnabled()) << "Page Down stays the scroll bars'";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvalis"));
    // Changed and saved: the set-up as it stands, written as a set-up file.
    LessonSetup changed = old;
    changed.setup.wave2.amplitude = 12;
    files.apply(changed);
    const QString saved = dir.filePath(QStringLiteral("nove.korvalis"));
    ASSERT_TRUE(files.saveFile(saved));
    EXPECT_EQ(LessonFile::read(saved).setup, changed);
    QFile back(saved);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    // Reading back proves the values; the bytes prove that a lesson of one untitled step is
    // written as a plain set-up, without a list of steps.
    EXPECT_EQ(back.readAll(), SetupFormat::write(changed));
}

TEST_F(LessonSteps, TheLessonWindowReordersRenamesAndRemovesAndShowsTheNote)
{
    steps.setLesson(LessonStepsTool::readyMade());
    ASSERT_EQ(steps.lesson().steps.size(), wave::scenarios().size());
    EXPECT_FALSE(steps.lesson().steps.front().note.isEmpty());
    EXPECT_EQ(files.current().setup, wave::scenarios().front().setup);
    steps.showWindow();
    LessonWindow* lessonWindow = steps.window();
    ASSERT_TRUE(lessonWindow);
    EXPECT_EQ(lessonWindow->note()->text(), steps.lesson().steps.front().note);
    const QString first = steps.lesson().steps[0].title;
    const QString second = steps.lesson().steps[1].title;
    lessonWindow->list()->setCurrentRow(0);
    // Swaps the steps at 0 and 1. The step being shown was at 0, so the current index has to
    // become 1.
    lessonWindow->downButton()->click();
    EXPECT_EQ(steps.lesson().steps[1].title, first);
    EXPECT_EQ(steps.lesson().steps[0].title, second);
    EXPECT_EQ(steps.current(), 1) << "the current step moves with its place";
    steps.renameTo(1, QStringLiteral("Nový název"), QStringLiteral("Nová poznámka"));
    // The 6 is the number of ready-made steps, one for each scenario. The other counts here follow
    // wave::scenarios(), but this text has to be changed by hand when a scenario is added.
    EXPECT_EQ(lessonWindow->list()->item(1)->text(), QStringLiteral("2/6 Nový název"));
    EXPECT_EQ(lessonWindow->note()->text(), QStringLiteral("Nová poznámka"));
    lessonWindow->list()->setCurrentRow(0);
    // Removes the step now at 0, the former second one, so the renamed step moves from 1 to 0 and
    // the current index with it.
    lessonWindow->removeButton()->click();
    EXPECT_EQ(steps.lesson().steps.size(), wave::scenarios().size() - 1);
    EXPECT_EQ(steps.current(), 0);
    EXPECT_EQ(steps.lesson().steps[0].title, QStringLiteral("Nový název"));
    EXPECT_EQ(lessonWindow->list()->count(), static_cast<int>(wave::scenarios().size()) - 1);
}

// The arrow keys step too where the widget with the keyboard does not take
// them (the projector view), and leave a bar its own arrows.
TEST_F(LessonSteps, TheArrowKeysStepWhereNoControlTakesThem)
{
    window->ticker()->setEnabled(false);
    apply(wave::ScenarioKind::Beats);
    steps.addStep(QStringLiteral("Rázy"), QString());
    apply(wave::ScenarioKind::Standing);
    steps.addStep(QStringLiteral("Stojaté vlnění"), QString());
    // Adding a step makes it the current one, so the walk has to be set back to the first.
    steps.goTo(0);
    showActive();
    const int amplitude = window->controls().wave1.amplitude->value();
    QTest::keyClick(window->controls().wave1.amplitude, Qt::Key_Right);
    EXPECT_EQ(steps.current(), 0) << "the bar takes its arrows";
    // The step alone would also stay if the key were lost; the bar's move by one shows who took
    // it.
    EXPECT_EQ(window->controls().wave1.amplitude->value(), amplitude + 1);

    QTest::keyClick(window->controls().wave1.amplitude, Qt::Key_F11);
    ProjectorView* view = tools->projector();
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    // Right and Down go forward, Up and Left back. The order 0, 1, 0, 1, 0 gives each of the four
    // keys a step to go to, so a key without effect is noticed.
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(steps.current(), 1);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(steps.current(), 0);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(steps.current(), 1);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(steps.current(), 0);
    QTest::keyClick(view, Qt::Key_Escape);
}

// The classroom view's settings line names the step as the projector's does,
// and follows it from step to step.
TEST_F(LessonSteps, TheClassroomViewNamesTheStepInItsSettingsLine)
{
    window->ticker()->setEnabled(false);
    apply(wave::ScenarioKind::Beats);
    steps.addStep(QStringLiteral("Rázy"), QString());
    apply(wave::ScenarioKind::Standing);
    steps.addStep(QStringLiteral("Stojaté vlnění"), QString());
    steps.goTo(0);
    showActive();
    ClassroomTool& classroom = window->host().tool<ClassroomTool>();
    classroom.toggle();
    ASSERT_TRUE(classroom.view());
    // Asks the view anew at each call, so the second check reads the line as it is after next()
    // and not a copy from the first step.
    const auto band = [&] { return classroom.view()->picture()->settingsBand().value(1); };
    frame();
    EXPECT_TRUE(band().startsWith(QStringLiteral("krok 1/2 Rázy; "))) << band().toStdString();
    steps.next();
    frame();
    EXPECT_TRUE(band().startsWith(QStringLiteral("krok 2/2 Stojaté vlnění; "))) << band().toStdString();
    classroom.toggle();
}
