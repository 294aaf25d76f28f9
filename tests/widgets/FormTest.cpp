/*
 * Builds a form with a scroll bar, a label and a panel inside its client area, then checks window
 * geometry, scrolling, colours, key handling and locale changes. Most tests show the window and
 * wait for it to be exposed before measuring it. Resizes are followed by a run of the event loop,
 * so scroll bars and positions are read after the form has reacted. The locale test shows nothing
 * and sends its events straight to the form.
 */
#include "widgets/Form.h"
#include "widgets/Label.h"
#include "widgets/ScrollBar.h"

#include "WidgetTestSupport.h"

#include <QApplication>
#include <QFrame>
#include <QLocale>
#include <QScrollBar>

namespace {

const QColor silver(192, 192, 192);

// A form with a panel at the far corner of a 600 x 400 layout.
class FormTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Right and bottom edges fall at 400 + 200 = 600 and 300 + 100 = 400, which gives the
        // layout its extent.
        panel->setGeometry(400, 300, 200, 100);
        first->setGeometry(8, 8, 145, 17);
        label->setGeometry(8, 40, 5, 16);
        label->setText(QStringLiteral("Amplituda:"));
        inPanel->setGeometry(8, 8, 145, 17);
        // 700 x 500 leaves room for the 600 x 400 layout, so no scroll bar shows until a test
        // shrinks the form.
        form.setOuterGeometry(5, 2, 700, 500);
    }

    // Must stay declared first: members are initialised in declaration order, and those below call
    // form.client(). For the same reason panel precedes inPanel.
    Form form;
    ScrollBar* first = new ScrollBar(form.client());
    Label* label = new Label(form.client());
    QFrame* panel = Form::makePanel(form.client(), {});
    ScrollBar* inPanel = new ScrollBar(panel);
};

} // namespace

TEST_F(FormTest, TheOuterFrameTakesThePlaceAndSizeGiven)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.frameGeometry(), QRect(5, 2, 700, 500));
}

TEST_F(FormTest, AWindowSmallerThanItsLayoutScrollsAndMovesNothing)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_FALSE(form.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form.verticalScrollBar()->isVisible());
    form.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form.verticalScrollBar()->isVisible());
    form.resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.horizontalScrollBar()->isVisible());
    // Geometry is relative to the parent, so this holds only if the panel kept its place within
    // the client area.
    EXPECT_EQ(panel->geometry(), QRect(400, 300, 200, 100));
    EXPECT_EQ(form.client()->pos(), QPoint(0, 0));
}

// A bar above the client area: the window grows by its height, the client
// area stands below it unchanged, and a window too small for its layout
// scrolls below the bar, its vertical scroll bar beside the client area alone.
TEST_F(FormTest, ABarAboveTheClientAreaGrowsTheWindowAndScrollsNothingOfIt)
{
    auto* bar = new QFrame;
    form.setMenuBar(bar, 20);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The height is 500 + 20 for the bar; place and width stay as set.
    EXPECT_EQ(form.frameGeometry(), QRect(5, 2, 700, 520));
    EXPECT_EQ(bar->geometry(), QRect(0, 0, form.width(), 20));
    EXPECT_EQ(form.client()->mapTo(&form, QPoint(0, 0)), QPoint(0, 20));
    EXPECT_EQ(panel->geometry(), QRect(400, 300, 200, 100));

    form.resize(300, 200);
    QCoreApplication::processEvents();
    ASSERT_TRUE(form.verticalScrollBar()->isVisible());
    const QWidget* vertical = form.verticalScrollBar();
    EXPECT_EQ(vertical->mapTo(&form, QPoint(0, 0)).y(), 20) << "the scroll bar starts below the bar";
    EXPECT_EQ(bar->width(), 300);
    // Scrolled to the end, a bar that moved with the contents would no longer be at the top.
    form.verticalScrollBar()->setValue(form.verticalScrollBar()->maximum());
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0)) << "the bar does not scroll";
}

TEST_F(FormTest, TheWindowAndItsControlsAreSilver)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage window = form.grab().toImage();
    // Three places: open client area, a point beyond the 600 x 400 layout, and the inside of the
    // panel.
    EXPECT_EQ(window.pixelColor(300, 200), silver);
    EXPECT_EQ(window.pixelColor(690, 490), silver);
    EXPECT_EQ(window.pixelColor(500, 350), silver);
    EXPECT_EQ(label->grab().toImage().pixelColor(label->width() - 1, 0), silver);
}

TEST_F(FormTest, KeysThatNoControlTakesDoNotScroll)
{
    form.resize(300, 200);
    showActive(form);
    form.horizontalScrollBar()->setValue(0);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setFocus();
    // A key the label ignores is passed on to its parents, where a scroll area would normally
    // scroll by it.
    QTest::keyClick(label, Qt::Key_Right);
    QTest::keyClick(label, Qt::Key_PageDown);
    EXPECT_EQ(form.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(form.verticalScrollBar()->value(), 0);
}

TEST_F(FormTest, ALocaleChangeReloadsTheNumberFormat)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QEvent first(QEvent::LocaleChange);
    // Setting the default locale sends no event by itself; sendEvent returns after delivery, so
    // the format can be checked at once.
    QCoreApplication::sendEvent(&form, &first);
    EXPECT_EQ(form.numberFormat().decimal(1.5), QStringLiteral("1.5"));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    QEvent second(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&form, &second);
    EXPECT_EQ(form.numberFormat().decimal(1.5), QStringLiteral("1,5"));
    // The default locale is shared by the whole process. The checks above are EXPECTs, so this
    // line is reached even when one fails.
    QLocale::setDefault(saved);
}
