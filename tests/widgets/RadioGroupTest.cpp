/*
 * Checks RadioGroup's selection, its itemSelected signal, its place in the tab order and its
 * layout. The fixture records each emitted index in clicks, so a test can compare the exact
 * sequence of signals after changes made by code, mouse or arrow keys. Where the setup itself
 * selects an item, tests clear that record before the step they examine. Tests that move the focus
 * show the window active first.
 */
#include "widgets/RadioGroup.h"
#include "widgets/ScrollBar.h"

#include "WidgetTestSupport.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <vector>

namespace {

// A group between two scroll bars, in this tab order.
class RadioGroupTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 120);
        before->setGeometry(8, 8, 145, 17);
        group->setGeometry(160, 8, 161, 80);
        group->setTitle(QStringLiteral("Sloučit vlny:"));
        group->setItems({QStringLiteral("1, 2, 3"), QStringLiteral("1+2, 3"), QStringLiteral("1+2+3")});
        after->setGeometry(8, 40, 145, 17);
        // The chain names the buttons, so it must follow setItems, which supplies them. It runs
        // pair by pair from the front, giving before, items 0 to 2, after.
        QWidget::setTabOrder(before, group->button(0));
        QWidget::setTabOrder(group->button(0), group->button(1));
        QWidget::setTabOrder(group->button(1), group->button(2));
        QWidget::setTabOrder(group->button(2), after);
        QObject::connect(group, &RadioGroup::itemSelected, [this](int index) {
            // Reading the index inside the handler proves that the group stores the new selection
            // before it emits.
            EXPECT_EQ(index, group->itemIndex());
            clicks.push_back(index);
        });
    }

    // Returns the widget that holds the focus after the key, which may still be the starting one
    // if nothing moved.
    QWidget* tabFrom(QWidget* from, Qt::Key key = Qt::Key_Tab, Qt::KeyboardModifiers modifiers = {})
    {
        from->setFocus();
        QTest::keyClick(from, key, modifiers);
        return QApplication::focusWidget();
    }

    // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
    QWidget* backtabFrom(QWidget* from) { return tabFrom(from, Qt::Key_Backtab, Qt::ShiftModifier); }

    void clickItem(int index)
    {
        QRadioButton* button = group->button(index);
        QStyleOptionButton option;
        option.initFrom(button);
        // The style tells where it draws the circle, so the click hits it whatever the button's
        // width.
        const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
    }

    QWidget window;
    // The window is declared first because the three widgets take it as their parent.
    ScrollBar* before = new ScrollBar(&window);
    RadioGroup* group = new RadioGroup(&window);
    ScrollBar* after = new ScrollBar(&window);
    std::vector<int> clicks;
};

} // namespace

TEST_F(RadioGroupTest, SettingTheIndexEmitsOnceBeforeItReturns)
{
    EXPECT_EQ(group->itemIndex(), -1);
    group->setItemIndex(0);
    // No event loop has run since the call, so the signal must have been emitted directly within
    // it.
    EXPECT_EQ(clicks, std::vector<int>{0});
    // Selecting the current item again adds nothing, so the calls 0, 0, 2 leave {0, 2}.
    group->setItemIndex(0);
    group->setItemIndex(2);
    EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
    EXPECT_TRUE(group->button(2)->isChecked());
    EXPECT_FALSE(group->button(0)->isChecked());
}

TEST_F(RadioGroupTest, ClearingTheSelectionUnchecksAllAndRunsNothing)
{
    group->setItemIndex(1);
    clicks.clear();
    // -1 stands for no selection. Clearing has to uncheck the buttons without emitting, and
    // selecting item 1 afterwards counts as a change again.
    group->setItemIndex(-1);
    EXPECT_EQ(group->itemIndex(), -1);
    for (int i = 0; i < group->count(); ++i)
        EXPECT_FALSE(group->button(i)->isChecked()) << i;
    EXPECT_TRUE(clicks.empty());
    group->setItemIndex(1);
    EXPECT_EQ(clicks, std::vector<int>{1});
}

TEST_F(RadioGroupTest, UserSelectionEmitsOnceAndReselectionNothing)
{
    showActive(window);
    group->setItemIndex(0);
    clicks.clear();
    clickItem(2);
    // Starting from item 0, the clicks 2, 2, 0 change the selection twice, so {2, 0} is recorded.
    clickItem(2);
    clickItem(0);
    EXPECT_EQ(clicks, (std::vector<int>{2, 0}));
    EXPECT_EQ(group->itemIndex(), 0);
}

TEST_F(RadioGroupTest, TabLandsOnTheSelectedItemOfAFreshGroup)
{
    // Selected before the window is shown, so no focus or click has yet had a chance to set the
    // tab stop.
    group->setItemIndex(2);
    showActive(window);
    EXPECT_EQ(tabFrom(before), group->button(2));
    EXPECT_EQ(backtabFrom(after), group->button(2));
}

TEST_F(RadioGroupTest, TabLandsOnTheFirstItemWhileNoneIsSelected)
{
    showActive(window);
    EXPECT_EQ(tabFrom(before), group->button(0));
}

TEST_F(RadioGroupTest, TabFollowsChangesOfTheSelection)
{
    showActive(window);
    group->setItemIndex(0);
    clickItem(1);
    ASSERT_EQ(QApplication::focusWidget(), group->button(1));
    // The focus is still on item 1 from the click, so this checks that a change made by code moves
    // the tab stop too.
    group->setItemIndex(2);
    EXPECT_EQ(backtabFrom(after), group->button(2));
    group->setItemIndex(0);
    EXPECT_EQ(tabFrom(before), group->button(0));
}

TEST_F(RadioGroupTest, TheGroupIsOneStopOfTheTabOrder)
{
    group->setItemIndex(1);
    showActive(window);
    // Item 1 has neighbours on both sides: Tab must skip item 2 and Backtab must skip item 0.
    EXPECT_EQ(tabFrom(group->button(1)), after);
    EXPECT_EQ(backtabFrom(group->button(1)), before);
}

TEST_F(RadioGroupTest, ArrowKeysMoveTheSelectionWithinTheGroup)
{
    group->setItemIndex(0);
    showActive(window);
    group->button(0)->setFocus();
    clicks.clear();
    // Down and Right both step forward, Up and Left both step back, so the path from item 0 is 1,
    // 2, 1, 0.
    const struct {
        Qt::Key key;
        int expected;
    } cases[] = {{Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Up, 1}, {Qt::Key_Left, 0}};
    std::vector<int> expected;
    for (const auto& c : cases) {
        // The focus moves along with the selection, so each key goes to the widget focused now,
        // not to the button that began.
        QTest::keyClick(QApplication::focusWidget(), c.key);
        expected.push_back(c.expected);
        EXPECT_EQ(group->itemIndex(), c.expected) << QTest::toString(c.key);
        EXPECT_EQ(QApplication::focusWidget(), group->button(c.expected)) << QTest::toString(c.key);
    }
    EXPECT_EQ(clicks, expected);
}

TEST_F(RadioGroupTest, ItemsStandInOneColumnSpreadOverTheBoxBelowTheTitle)
{
    window.show();
    const int titleBottom = group->fontMetrics().height();
    int previousBottom = titleBottom;
    for (int i = 0; i < group->count(); ++i) {
        const QRect r = group->button(i)->geometry();
        EXPECT_EQ(r.left(), group->button(0)->geometry().left()) << i;
        EXPECT_GE(r.top(), previousBottom) << i;
        // A height may differ by one pixel, as happens when the space does not divide evenly among
        // the items.
        EXPECT_NEAR(r.height(), group->button(0)->geometry().height(), 1) << i;
        previousBottom = r.bottom();
    }
    EXPECT_LE(previousBottom, group->height());
    // In a group 80 high the last button must end at 72 or lower, so the items fill the box
    // instead of crowding under the title.
    EXPECT_GE(previousBottom, group->height() - 8);
}

TEST_F(RadioGroupTest, NewItemsReplaceTheOldOnesWithNoSelection)
{
    group->setItemIndex(1);
    // Drops the entry for item 1, so an empty record at the end shows that setItems emitted
    // nothing.
    clicks.clear();
    group->setItems({QStringLiteral("proti sobě"), QStringLiteral("stejným směrem")});
    EXPECT_EQ(group->count(), 2);
    EXPECT_EQ(group->itemIndex(), -1);
    EXPECT_EQ(group->button(1)->text(), QStringLiteral("stejným směrem"));
    // Two items have indexes 0 and 1; past the end button() gives null, so the old third button is
    // no longer reachable.
    EXPECT_EQ(group->button(2), nullptr);
    EXPECT_TRUE(clicks.empty());
}
