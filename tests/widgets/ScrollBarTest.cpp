/*
 * Feeds a scroll bar keys, clicks, drags and direct calls, and checks both the value it ends on
 * and the exact sequence of change signals on the way. The fixture records each emitted value in
 * one vector; a test that needs a fresh start sets the value, clears the vector, acts and
 * compares. Mouse tests ask the style where the arrows, trough and thumb lie, so the points they
 * click follow the style in use. Key tests first make the window active, since keys need the
 * focus.
 */
#include "widgets/ScrollBar.h"

#include "WidgetTestSupport.h"

#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <vector>

namespace {

class ScrollBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 60);
        bar->setGeometry(10, 10, 145, 17);
        bar->setRange(0, 100);
        bar->setValue(50);
        // Connected after the starting value is set, so the record begins empty. The handler also
        // checks that value() already returns the new value while the signal is being emitted.
        QObject::connect(bar, &ScrollBar::valueChanged, [this](int value) {
            EXPECT_EQ(value, bar->value());
            changes.push_back(value);
        });
    }

    QStyleOptionSlider option() const { return horizontalBarOption(bar); }

    QRect partRect(QStyle::SubControl part) const
    {
        const QStyleOptionSlider o = option();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar);
    }

    QPoint centreOf(QStyle::SubControl part) const { return partRect(part).center(); }

    // A point of the trough as far from the thumb as the trough reaches.
    QPoint farTroughPoint(QStyle::SubControl page) const
    {
        const QRect r = partRect(page);
        // One pixel inside the outer end: a bar that jumped to the pointer would land near an end
        // of its range, which no single step could be mistaken for.
        return QPoint(page == QStyle::SC_ScrollBarAddPage ? r.right() - 1 : r.left() + 1, r.center().y());
    }

    QWidget window;
    // Owned and deleted by window, which is declared first because this initialiser needs its
    // address.
    ScrollBar* bar = new ScrollBar(&window);
    std::vector<int> changes;
};

struct KeyCase {
    Qt::Key key;
    int expected;
};

} // namespace

TEST_F(ScrollBarTest, KeysMoveAsOnAHorizontalBarAndEmitOnce)
{
    showActive(window);
    bar->setFocus();
    const KeyCase cases[] = {
        {Qt::Key_Left, 49}, {Qt::Key_Up, 49},       {Qt::Key_PageUp, 49}, {Qt::Key_Right, 51},
        {Qt::Key_Down, 51}, {Qt::Key_PageDown, 51}, {Qt::Key_Home, 0},    {Qt::Key_End, 100},
    };
    for (const KeyCase& c : cases) {
        // From the second case on, going back to 50 emits a signal of its own, so the record is
        // cleared after it and before the key.
        bar->setValue(50);
        changes.clear();
        QTest::keyClick(bar, c.key);
        EXPECT_EQ(bar->value(), c.expected) << QTest::toString(c.key);
        EXPECT_EQ(changes, std::vector<int>{c.expected}) << QTest::toString(c.key);
    }
}

TEST_F(ScrollBarTest, StepsBeyondAnEndLeaveThePositionAndRunNothing)
{
    showActive(window);
    bar->setFocus();
    bar->setValue(100);
    changes.clear();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End})
        QTest::keyClick(bar, key);
    QTest::mouseClick(bar, Qt::LeftButton, {}, centreOf(QStyle::SC_ScrollBarAddLine));
    // Setting the value the bar already has must be as silent as the steps above.
    bar->setValue(100);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_TRUE(changes.empty());
    bar->setValue(0);
    changes.clear();
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home})
        QTest::keyClick(bar, key);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollBarTest, SetValueClampsAndEmitsOnlyOnAChange)
{
    // 150 is cut to 100 and emitted, and the 100 after it changes nothing. -3 becomes 0 and is
    // emitted, the next 0 is silent, and 7 is a plain change.
    bar->setValue(150);
    bar->setValue(100);
    bar->setValue(-3);
    bar->setValue(0);
    bar->setValue(7);
    EXPECT_EQ(changes, (std::vector<int>{100, 0, 7}));
}

TEST_F(ScrollBarTest, ANewRangeClampsTheValue)
{
    // 50 lies within 1 to 1500 and stays without a signal; the minimum of 60 then pushes it up to
    // 60 with one.
    bar->setRange(1, 1500);
    EXPECT_EQ(changes, std::vector<int>{});
    bar->setRange(60, 1500);
    EXPECT_EQ(bar->value(), 60);
    EXPECT_EQ(changes, std::vector<int>{60});
}

TEST_F(ScrollBarTest, ArrowsAndTroughStepByOne)
{
    window.show();
    const struct {
        QStyle::SubControl part;
        int expected;
    } cases[] = {{QStyle::SC_ScrollBarAddLine, 51},
                 {QStyle::SC_ScrollBarSubLine, 49},
                 {QStyle::SC_ScrollBarAddPage, 51},
                 {QStyle::SC_ScrollBarSubPage, 49}};
    for (const auto& c : cases) {
        bar->setValue(50);
        changes.clear();
        const bool page = c.part == QStyle::SC_ScrollBarAddPage || c.part == QStyle::SC_ScrollBarSubPage;
        QTest::mouseClick(bar, Qt::LeftButton, {}, page ? farTroughPoint(c.part) : centreOf(c.part));
        EXPECT_EQ(changes, std::vector<int>{c.expected}) << c.part;
    }
}

namespace {

// Answers yes to the hint that makes a plain QScrollBar move its thumb straight to a click in the
// trough; other hints go to Fusion.
class JumpingTroughStyle : public QProxyStyle {
public:
    JumpingTroughStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TEST_F(ScrollBarTest, TroughClickStepsByOneEvenWhereTheStyleWouldJump)
{
    JumpingTroughStyle style;
    bar->setStyle(&style);
    window.show();
    QTest::mouseClick(bar, Qt::LeftButton, {}, farTroughPoint(QStyle::SC_ScrollBarAddPage));
    QTest::mouseClick(bar, Qt::LeftButton, {}, farTroughPoint(QStyle::SC_ScrollBarAddPage));
    EXPECT_EQ(changes, (std::vector<int>{51, 52}));
    // setStyle takes no ownership and the bar outlives this local style, so the bar has to let go
    // of it before the function ends.
    bar->setStyle(nullptr);
}

TEST_F(ScrollBarTest, DraggingTheThumbEmitsAtEachChange)
{
    bar->setValue(0);
    changes.clear();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPoint at = centreOf(QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    std::vector<int> seen;
    for (int step = 0; step < 8; ++step) {
        at += QPoint(6, 0);
        QTest::mouseMove(bar, at);
        // Notes a value once for as long as it stays. The first move is noted whatever it gives,
        // so it must already change the value: a 0 noted here would have no match in changes.
        if (seen.empty() || seen.back() != bar->value())
            seen.push_back(bar->value());
        EXPECT_EQ(changes.empty() ? 0 : changes.back(), bar->value());
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    EXPECT_GE(changes.size(), 4u);
    EXPECT_EQ(changes, seen);
}

TEST_F(ScrollBarTest, TakesTheFocusFromTabAndShowsIt)
{
    auto* before = new ScrollBar(&window);
    before->setGeometry(10, 35, 145, 17);
    QWidget::setTabOrder(before, bar);
    showActive(window);
    before->setFocus();
    // Taken while the other bar has the focus, for comparison with the same bar once Tab has
    // reached it.
    const QImage unfocused = bar->grab().toImage();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    EXPECT_NE(bar->grab().toImage(), unfocused);
}
