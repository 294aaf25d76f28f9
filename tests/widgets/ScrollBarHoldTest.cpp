#include "widgets/Form.h"
#include "widgets/ScrollBar.h"

#include "WidgetTestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>

namespace {

// Paging at one step each 50 ms reaches any point of a short range in a
// second or two; this allows for a busy machine.
constexpr int pagingTimeout = 20000;

class ScrollBarHoldTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 60);
        bar->setGeometry(10, 10, 145, 17);
        bar->setRange(0, 30);
        showActive(window);
    }

    void TearDown() override
    {
        if (QTestPrivate::qtestMouseButtons != Qt::NoButton)
            QTest::mouseRelease(bar, Qt::LeftButton, {}, pointer);
    }

    QRect thumb() const
    {
        const QStyleOptionSlider option = horizontalBarOption(bar);
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    }

    void press(int x)
    {
        pointer = QPoint(x, bar->height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, pointer);
    }

    void moveTo(int x)
    {
        pointer = QPoint(x, bar->height() / 2);
        QTest::mouseMove(bar, pointer);
    }

    bool thumbReachesPointer()
    {
        return QTest::qWaitFor([this] { return thumb().contains(pointer); }, pagingTimeout);
    }

    // The value stays for longer than the first delay of the paging.
    bool valueStays()
    {
        const int value = bar->value();
        QTest::qWait(800);
        return bar->value() == value;
    }

    QWidget window;
    ScrollBar* bar = new ScrollBar(&window);
    QPoint pointer;
};

} // namespace

// Held still in the trough, the button pages until the thumb is under the pointer.
TEST_F(ScrollBarHoldTest, PagingStopsWithTheThumbUnderAStillPointer)
{
    const struct {
        int start;
        int x;
    } cases[] = {{0, 75}, {0, 130}, {30, 40}};
    for (const auto& c : cases) {
        bar->setValue(c.start);
        ASSERT_FALSE(thumb().contains(c.x, 8)) << c.x;
        press(c.x);
        EXPECT_NE(bar->value(), c.start) << "the press steps at once";
        ASSERT_TRUE(thumbReachesPointer()) << c.x;
        EXPECT_TRUE(valueStays()) << c.x;
        EXPECT_TRUE(thumb().contains(pointer)) << "pointer at " << c.x << ", thumb from " << thumb().left() << " to "
                                               << thumb().right();
        QTest::mouseRelease(bar, Qt::LeftButton, {}, pointer);
    }
}

// Moved on along the trough, the pointer draws the thumb after it; moved back
// behind the thumb, it leaves the thumb where it is.
TEST_F(ScrollBarHoldTest, PagingFollowsThePointerOnlyOnThePressedSide)
{
    bar->setValue(0);
    press(60);
    ASSERT_TRUE(thumbReachesPointer());
    ASSERT_TRUE(valueStays());

    moveTo(125);
    ASSERT_TRUE(thumbReachesPointer());
    EXPECT_TRUE(valueStays());
    EXPECT_TRUE(thumb().contains(pointer));

    moveTo(30);
    EXPECT_TRUE(valueStays());
}

TEST_F(ScrollBarHoldTest, AClickStillStepsOnce)
{
    bar->setValue(0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(130, 8));
    QTest::qWait(700);
    EXPECT_EQ(bar->value(), 1);
}

namespace {

// A right click opens no menu, on the value bars and on the window's own
// scroll bars alike.
void expectNoMenu(QScrollBar* bar)
{
    const int before = bar->value();
    const QPoint far(bar->width() - 25, bar->height() / 2);
    // Should a menu open, it runs a loop of its own: it is closed from there.
    bool menuShown = false;
    QTimer::singleShot(200, bar, [&menuShown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = qobject_cast<QMenu*>(popup) != nullptr;
            popup->close();
        }
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, far, bar->mapToGlobal(far));
    QApplication::sendEvent(bar, &rightClick);
    QTest::qWait(300);
    EXPECT_FALSE(menuShown) << "right click";
    EXPECT_EQ(bar->value(), before) << "right click";
}

} // namespace

TEST(ScrollBarMenu, NeitherRightNorMiddleClickMovesTheBars)
{
    Form form;
    form.setOuterGeometry(5, 2, 300, 200);
    auto* bar = new ScrollBar(form.client());
    bar->setGeometry(8, 8, 145, 17);
    bar->setValue(10);
    (new QWidget(form.client()))->setGeometry(600, 600, 10, 10);
    showActive(form);
    QTest::mouseClick(bar, Qt::MiddleButton, {}, QPoint(120, 8));
    EXPECT_EQ(bar->value(), 10) << "middle click";
    expectNoMenu(bar);
    ASSERT_TRUE(form.horizontalScrollBar()->isVisible());
    expectNoMenu(form.horizontalScrollBar());
}
