// The menu's items of a set-up's link in the program's window: absent
// where the program has no web page; with one, the QR code's item shows
// the link of the set-up as it stands. The same tests run in a build
// without an address and, linked with a page address of their own, with one.
#include "lesson/LessonTools.h"
#include "lesson/PageAddress.h"
#include "lesson/ProgramTools.h"
#include "lesson/QrCodeView.h"
#include "tests/lesson/QrReadBack.h"
#include "tests/picture/PictureTestSupport.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The menu's items of the link, in the program's window.
class LinkItemsTest : public PictureTest {
protected:
    LinkItemsTest()
        : PictureTest(programTools())
        , lesson(&window->host().tool<LessonTools>())
    {
    }
    bool inMenu(const QString& text) const
    {
        for (const QAction* action : window->host().contextMenu()->actions())
            if (action->text() == text)
                return true;
        return false;
    }

    LessonTools* lesson;
};

// A desktop build given no web address has no link to give: neither item.
TEST_F(LinkItemsTest, WithoutAWebAddressTheLinkItemsAreAbsent)
{
    if (!PageAddress::base().isEmpty())
        GTEST_SKIP() << "built with a web address";
    EXPECT_EQ(lesson->actions().copyLink, nullptr);
    EXPECT_EQ(lesson->actions().linkCode, nullptr);
    EXPECT_FALSE(inMenu(QStringLiteral("Kopírovat odkaz na toto nastavení")));
    EXPECT_FALSE(inMenu(QStringLiteral("Zobrazit odkaz jako kód &QR")));
}

// With an address, the item shows the link of the set-up as it stands, in
// the view full screen, and its code reads back as that link.
TEST_F(LinkItemsTest, TheCodeItemShowsTheLinkOfTheSetUpAsItStands)
{
    if (PageAddress::base().isEmpty())
        GTEST_SKIP() << "built without a web address";
    QAction* item = lesson->actions().linkCode;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(inMenu(QStringLiteral("Zobrazit odkaz jako kód &QR")));
    lesson->apply(longestSetup());
    item->trigger();
    QrCodeView* view = lesson->codeView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_EQ(view->link(), lesson->link());
    EXPECT_TRUE(view->link().startsWith(PageAddress::base() + QStringLiteral("#nastaveni=")));
    if (hasZbar()) {
        EXPECT_EQ(readBack(view->grab().toImage()), lesson->link());
    }
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
    // Opened again, it shows the set-up of that moment.
    lesson->startAgain();
    item->trigger();
    EXPECT_EQ(view->link(), lesson->link());
}

} // namespace
