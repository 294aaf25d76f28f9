/*
 * Drives EnterButton and Label through Qt's own event path: each test builds widgets under a plain
 * window, sends simulated mouse or key events or sets a caption, then reads back clicks, geometry
 * or focus. Tests that type keys call showActive and normally setFocus first, because keyboard
 * focus needs an active window. The last test uses buttons and a bare frame to pin the tab order
 * across nested parents.
 */
#include "widgets/EnterButton.h"
#include "widgets/Label.h"

#include "WidgetTestSupport.h"

#include <vector>

TEST(EnterButtonTest, ClickSpaceReturnAndEnterEachClickOnce)
{
    QWidget window;
    auto* button = new EnterButton(&window);
    button->setGeometry(8, 8, 49, 25);
    button->setText(QStringLiteral("Stop"));
    std::vector<QObject*> senders;
    QObject::connect(button, &EnterButton::clicked, [&senders, button] { senders.push_back(button); });
    showActive(window);
    button->setFocus();

    QTest::mouseClick(button, Qt::LeftButton);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        const std::size_t before = senders.size();
        // Qt reports Key_Enter from the numeric keypad together with KeypadModifier, so it is sent
        // that way; a button that insisted on no modifiers at all would fail here.
        QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(senders.size(), before + 1) << QTest::toString(key);
    }
    // One mouse click and three keys make four entries.
    EXPECT_EQ(senders, std::vector<QObject*>(4, button));
    EXPECT_EQ(button->text(), QStringLiteral("Stop"));
}

TEST(EnterButtonTest, OtherKeysRunNothing)
{
    QWidget window;
    auto* button = new EnterButton(&window);
    int clicks = 0;
    QObject::connect(button, &EnterButton::clicked, [&clicks] { ++clicks; });
    showActive(window);
    button->setFocus();
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Right})
        QTest::keyClick(button, key);
    // Return does click when plain, so this shows that the modifiers count as well as the key.
    QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicks, 0);
}

TEST(LabelTest, SizesItselfToItsCaptionKeepingItsLeftTopEdge)
{
    QWidget window;
    auto* label = new Label(&window);
    label->setGeometry(88, 8, 5, 16);
    label->setText(QStringLiteral("1500"));
    EXPECT_EQ(label->pos(), QPoint(88, 8));
    EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(QStringLiteral("1500")));
    const int narrow = label->width();
    // The label has already been fitted once, so this checks growth from a fitted width, with the
    // left top corner still at (88, 8).
    label->setText(QStringLiteral("12,875"));
    EXPECT_GT(label->width(), narrow);
    EXPECT_EQ(label->pos(), QPoint(88, 8));
    EXPECT_EQ(label->text(), QStringLiteral("12,875"));
}

TEST(LabelTest, TheCaptionItShowsAlreadyChangesNothing)
{
    QWidget window;
    auto* label = new Label(&window);
    label->setGeometry(88, 8, 5, 16);
    // A new label's caption is already empty, so this must not shrink the 5 x 16 box to the width
    // of no text.
    label->setText(QString());
    EXPECT_EQ(label->size(), QSize(5, 16));
    label->setText(QStringLiteral("60"));
    // A size set by hand exposes any second fitting: setting "60" again must leave 40 x 20 alone.
    label->resize(40, 20);
    label->setText(QStringLiteral("60"));
    EXPECT_EQ(label->size(), QSize(40, 20));
}

TEST(ContainerTest, ItsChildrenTakeItsPlaceInTheTabOrder)
{
    QWidget window;
    auto* first = new EnterButton(&window);
    auto* panel = new QFrame(&window);
    // The button's parent is the panel, yet Tab must reach it between first and last; the panel
    // itself takes no focus.
    auto* inside = new EnterButton(panel);
    auto* last = new EnterButton(&window);
    showActive(window);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), inside);
    QTest::keyClick(inside, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), last);
}
