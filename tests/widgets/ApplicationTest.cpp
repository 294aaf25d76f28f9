/*
 * Checks how the application object reports exceptions, which language Qt's own texts use, and how
 * forms are created and run. The tests work on the one process-wide Application, so an open error
 * box or a remembered failure would carry over into the next test; the fixture clears both after
 * each one. Failures reach the box directly through handleException, or by throwing from a slot
 * during a timer tick or a key press. The last test enters the real event loop and leaves it by
 * closing the main form.
 */
#include "widgets/Application.h"
#include "widgets/ScrollBar.h"
#include "widgets/Timer.h"

#include "WidgetTestSupport.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QMessageBox>
#include <QTimer>

#include <stdexcept>

namespace {

// The cast result is dereferenced at once, so the running application object must be an
// Application before any test calls this.
Application& application()
{
    return *qobject_cast<Application*>(QCoreApplication::instance());
}

int visibleErrorBoxes()
{
    // Each matching widget adds 1 as a bool; a box that is hidden but not yet deleted adds
    // nothing.
    int boxes = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        boxes += qobject_cast<const QMessageBox*>(w) && w->isVisible();
    return boxes;
}

void closeErrorBox()
{
    if (QMessageBox* box = application().errorBox())
        box->button(QMessageBox::Ok)->click();
    // Deferred deletions normally wait for the event loop; delivering them here lets errorBox() be
    // null as soon as this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ApplicationTest : public testing::Test {
protected:
    void TearDown() override
    {
        closeErrorBox();
        // Forgets the last failure, so that the next test gets a box even for the same message.
        application().tickSucceeded();
    }
};

} // namespace

TEST_F(ApplicationTest, TheErrorBoxShowsTheMessageWithAFullStopUnderTheTitle)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Nedostatek paměti", "Nedostatek paměti."},
        {"Nedostatek paměti.", "Nedostatek paměti."},
        {"Pozor!", "Pozor!."},
        {"Proč?", "Proč?."},
    };
    for (const auto& c : cases) {
        // The first two cases end in the same text; starting each from a succeeded tick keeps one
        // from counting as a repeat of the other.
        application().tickSucceeded();
        application().handleException(std::runtime_error(c.message));
        QMessageBox* box = application().errorBox();
        ASSERT_NE(box, nullptr) << c.message;
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Korvalis"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_TRUE(box->isVisible());
        closeErrorBox();
        EXPECT_EQ(application().errorBox(), nullptr);
    }
}

// A desktop ties the window to its menu entry by this name where it cannot
// go by the window's class.
// The file dialog and the buttons of message boxes speak Czech as the window
// does, also where the locale is another one (the tests run in C).
TEST_F(ApplicationTest, QtsOwnTextsAreCzech)
{
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Uložit"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
    EXPECT_EQ(QFileDialog::tr("File &name:"), QStringLiteral("Název &souboru:"));
}

TEST_F(ApplicationTest, TheDesktopFileNameIsTheMenuEntrys)
{
    // KORVALIS_DATA_DIR has to be a string literal, as it is joined with the slash at compile
    // time.
    const QString entry = QStringLiteral(KORVALIS_DATA_DIR "/") + QGuiApplication::desktopFileName()
                          + QStringLiteral(".desktop");
    EXPECT_TRUE(QFileInfo::exists(entry)) << entry.toStdString();
}

TEST_F(ApplicationTest, AFailingTickShowsOneBoxWhileTheTicksGoOn)
{
    Timer timer;
    timer.setInterval(1);
    int ticks = 0;
    QObject::connect(&timer, &Timer::ticked, [&ticks] {
        // Counted before the throw, so failing ticks are seen by the waits below.
        ++ticks;
        throw std::runtime_error("Nelze kreslit");
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, 5000));
    EXPECT_EQ(visibleErrorBoxes(), 1);
    ASSERT_NE(application().errorBox(), nullptr);
    EXPECT_EQ(application().errorBox()->text(), QStringLiteral("Nelze kreslit."));

    closeErrorBox();
    EXPECT_EQ(visibleErrorBoxes(), 0);
    // Counting from the closing on, three more failures must pass without a box.
    const int closedAt = ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= closedAt + 3; }, 5000));
    EXPECT_EQ(visibleErrorBoxes(), 0) << "the same failure is not shown again before a tick succeeds";
}

TEST_F(ApplicationTest, AFailureOfAnotherKindIsReportedToo)
{
    QWidget window;
    auto* bar = new ScrollBar(&window);
    // An int has no what() to show, so the test asks only for some text.
    QObject::connect(bar, &ScrollBar::valueChanged, [] { throw 42; });
    showActive(window);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    // The key moves the value from 0 to 1, and the throwing handler does not undo that.
    EXPECT_EQ(bar->value(), 1);
    ASSERT_NE(application().errorBox(), nullptr);
    EXPECT_FALSE(application().errorBox()->text().isEmpty());
}

namespace {

// Reports through references to the test's own counters, which must outlive the form.
class TestForm : public Form {
public:
    // Three bars; the one created second comes first in tab order.
    TestForm(int& creates, int& visibleAtCreate)
        : creates_(creates)
        , visibleAtCreate_(visibleAtCreate)
    {
        auto* second = new ScrollBar(client());
        second->setGeometry(8, 8, 145, 17);
        bar = new ScrollBar(client());
        bar->setGeometry(8, 40, 145, 17);
        (new ScrollBar(client()))->setGeometry(8, 72, 145, 17);
        setTabOrder(bar, second);
    }

    void startUp() override
    {
        ++creates_;
        // Sampled inside startUp, to tell whether the form was already on screen then.
        visibleAtCreate_ = isVisible();
    }

    ScrollBar* bar;

private:
    int& creates_;
    int& visibleAtCreate_;
};

} // namespace

TEST_F(ApplicationTest, RunShowsTheMainFormFocusesItsFirstControlAndEndsWhenItCloses)
{
    int creates = 0;
    // Neither 0 nor 1, so the 0 expected below must have been written by startUp.
    int visibleAtCreate = -1;
    TestForm* main = nullptr;
    TestForm* other = nullptr;
    application().createForm(main, creates, visibleAtCreate);
    EXPECT_EQ(creates, 1);
    EXPECT_EQ(visibleAtCreate, 0);
    application().createForm(other, creates, visibleAtCreate);
    EXPECT_EQ(creates, 2);
    // The second form does not take over as main form.
    ASSERT_EQ(application().mainForm(), main);

    const ScrollBar* firstControl = main->bar;
    const QWidget* focused = nullptr;
    // Fires once run() turns the event loop; if the window never becomes active, focused stays
    // null and the last check fails.
    QTimer::singleShot(0, main, [&] {
        if (QTest::qWaitForWindowActive(main))
            focused = QApplication::focusWidget();
        main->close();
    });
    EXPECT_EQ(application().run(), 0);
    EXPECT_EQ(focused, firstControl);
}
