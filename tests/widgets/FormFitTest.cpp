/*
 * Checks how a Form fits itself to the screen when shown. Each test asks for an outer rectangle
 * through largeForm, shows the form, waits until it is exposed and only then reads its frame or
 * scroll bars, since the window's final geometry is not settled earlier.
 */
#include "widgets/Form.h"
#include <QFrame>

#include "WidgetTestSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include <memory>

namespace {

// A form whose layout ends in a panel far beyond any test screen.
std::unique_ptr<Form> largeForm(const QRect& outer)
{
    auto form = std::make_unique<Form>();
    // The layout ends at 3000 + 100 by 2000 + 50, that is 3100 x 2050.
    Form::makePanel(form->client(), {3000, 2000, 100, 50});
    form->setOuterGeometry(outer.left(), outer.top(), outer.width(), outer.height());
    return form;
}

} // namespace

// The window opens no larger than the screen's available area, so that its
// whole frame shows; it keeps its place and size wherever they fit.
TEST(FormFit, TheWindowOpensWithinTheAvailableArea)
{
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    // Expected values are relative to the available area, so they hold for any screen origin. In
    // "fits when moved" the left edge at +5 plus a width of a.width() - 2 overshoots by 3, so the
    // window shifts to +2 and keeps its size. In "too high" only the vertical place and height
    // change.
    const struct {
        const char* name;
        QRect asked;
        QRect expected;
    } cases[] = {
        {"fits", {a.left() + 5, a.top() + 2, 300, 200}, {a.left() + 5, a.top() + 2, 300, 200}},
        {"too wide and too high", {a.left() + 5, a.top() + 2, a.width() + 214, a.height() + 134}, a},
        {"too high", {a.left() + 5, a.top() + 2, 300, a.height() + 134}, {a.left() + 5, a.top(), 300, a.height()}},
        {"fits when moved", {a.left() + 5, a.top() + 2, a.width() - 2, 200}, {a.left() + 2, a.top() + 2, a.width() - 2, 200}},
    };
    for (const auto& c : cases) {
        const auto form = largeForm(c.asked);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get())) << c.name;
        EXPECT_EQ(form->frameGeometry(), c.expected) << c.name;
    }
}

TEST(FormFit, AWindowCutDownToTheScreenScrollsToItsFarCorner)
{
    const auto form = largeForm({5, 2, 5000, 5000});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(form->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(form->verticalScrollBar()->isVisible());
    form->horizontalScrollBar()->setValue(form->horizontalScrollBar()->maximum());
    form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
    // This is the panel's last pixel: columns 3000 to 3099, rows 2000 to 2049.
    const QWidget* corner = form->client()->childAt(3099, 2049);
    ASSERT_NE(corner, nullptr);
    // Mapping to the viewport takes the scroll offset into account, so containment proves the bars
    // reach far enough.
    const QRect shown(corner->mapTo(form->viewport(), QPoint(0, 0)), corner->size());
    EXPECT_TRUE(form->viewport()->rect().contains(shown)) << "the corner panel shows whole";
}
