#include "widgets/Application.h"
#include "raster/Canvas.h"
#include "widgets/Form.h"
#include "widgets/Image.h"
#include "widgets/Timer.h"

#include "WidgetTestSupport.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include <stdexcept>

namespace {

Application& application()
{
    return *qobject_cast<Application*>(QCoreApplication::instance());
}

// A window whose timer redraws its drawing area at every tick, as the main
// window does; a drawing area without a bitmap makes every tick fail.
class DrawingForm : public Form {
public:
    DrawingForm()
    {
        image->setGeometry(8, 8, 200, 100);
        timer->setInterval(1);
        connect(timer, &Timer::ticked, this, [this] {
            ++ticks;
            image->canvas().fillRect(image->rect());
        });
    }

    void breakCanvas() { image->recreateCanvas(1e6); }
    void mendCanvas() { image->recreateCanvas(1.0); }
    // Waits for that many more ticks.
    bool tickOn(int count)
    {
        const int until = ticks + count;
        return QTest::qWaitFor([&] { return ticks >= until; }, 5000);
    }

    Image* image = new Image(client());
    Timer* timer = new Timer(this);
    int ticks = 0;
};

void closeErrorBox()
{
    if (QMessageBox* box = application().errorBox())
        box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ErrorBoxTest : public testing::Test {
protected:
    ~ErrorBoxTest() override
    {
        closeErrorBox();
        application().tickSucceeded();
    }

    DrawingForm form;
};

// Closing the box does not bring the same box back at the next tick: it
// shows again only once a tick has drawn in between.
TEST_F(ErrorBoxTest, TheSameFailureReturnsOnlyAfterATickSucceeded)
{
    form.breakCanvas();
    ASSERT_TRUE(QTest::qWaitFor([] { return application().errorBox() != nullptr; }, 5000));
    const QString message = application().errorBox()->text();

    closeErrorBox();
    ASSERT_TRUE(form.tickOn(20));
    EXPECT_EQ(application().errorBox(), nullptr) << "the failing ticks go on without a box";

    form.mendCanvas();
    ASSERT_TRUE(form.tickOn(2));
    form.breakCanvas();
    ASSERT_TRUE(QTest::qWaitFor([] { return application().errorBox() != nullptr; }, 5000));
    EXPECT_EQ(application().errorBox()->text(), message);
}

TEST_F(ErrorBoxTest, ADifferentFailureIsShownAtOnce)
{
    form.breakCanvas();
    ASSERT_TRUE(QTest::qWaitFor([] { return application().errorBox() != nullptr; }, 5000));
    closeErrorBox();
    ASSERT_TRUE(form.tickOn(2));

    QObject::disconnect(form.timer, &Timer::ticked, nullptr, nullptr);
    QObject::connect(form.timer, &Timer::ticked, [] { throw std::runtime_error("Jiná chyba"); });
    ASSERT_TRUE(QTest::qWaitFor([] { return application().errorBox() != nullptr; }, 5000));
    EXPECT_EQ(application().errorBox()->text(), QStringLiteral("Jiná chyba."));
}

// A box that blocked the main form would also block the desktop's request to
// close it; the box blocks nothing, and closing the main form ends the run.
TEST(ErrorBoxRun, TheMainFormClosesWhileTheBoxIsOpen)
{
    DrawingForm* main = nullptr;
    application().createForm(main);
    main->breakCanvas();
    bool boxShown = false;
    const QWindow* modal = nullptr;
    QTimer::singleShot(0, main, [&] {
        boxShown = QTest::qWaitFor([] { return application().errorBox() != nullptr; }, 5000);
        modal = QGuiApplication::modalWindow();
        main->close();
    });
    EXPECT_EQ(application().run(), 0);
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(modal, nullptr);
    application().tickSucceeded();
}

} // namespace
