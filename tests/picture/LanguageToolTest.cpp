// The language chosen in the menu: kept for the next start, said in the
// language chosen, the same items in the context menu and the menu bar.
#include "picture/LanguageTool.h"
#include "tests/support/WindowTest.h"
#include "widgets/Language.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The settings path is set before the tool is made and belongs to this test's own folder, so the
// language kept on the user's account is neither read nor changed. The folder is removed with the
// fixture.
class LanguageToolTest : public WindowTest {
protected:
    LanguageToolTest()
    {
        // setPath does not reach QSettings objects that already exist, so this must come before
        // install.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        tool = &install<LanguageTool>();
    }

    static QMenu* submenuIn(const QMenu* menu)
    {
        // The submenu is found by its text alone, which names both languages at once. A menu
        // without it gives nullptr, and the caller must check for that.
        for (QAction* action : menu->actions())
            if (action->menu() && action->text() == QStringLiteral("Jazyk / Language"))
                return action->menu();
        return nullptr;
    }

    QTemporaryDir folder;
    LanguageTool* tool = nullptr;
};

TEST_F(LanguageToolTest, BothMenusOfferBothLanguagesWithTheRunningOneChecked)
{
    for (const QMenu* menu : {window->host().contextMenu(), window->host().menu(ToolHost::Menu::View)}) {
        const QMenu* languages = submenuIn(menu);
        ASSERT_NE(languages, nullptr) << menu->title().toStdString();
        ASSERT_EQ(languages->actions().size(), 2);
        // Pointers are compared: both menus hold the same two actions, so one checked mark serves
        // both places.
        EXPECT_EQ(languages->actions()[0], tool->action(Language::Kind::Czech));
        EXPECT_EQ(languages->actions()[1], tool->action(Language::Kind::English));
    }
    EXPECT_TRUE(tool->action(Language::Kind::Czech)->isChecked());
    EXPECT_FALSE(tool->action(Language::Kind::English)->isChecked());
}

TEST_F(LanguageToolTest, TheChoiceIsKeptForTheNextStartAndSaidInItsLanguage)
{
    // The notice is read in the language just chosen, although the program's texts change only at
    // its next start.
    tool->action(Language::Kind::English)->trigger();
    EXPECT_EQ(Language::saved(*Language::settings()), Language::Kind::English);
    ASSERT_TRUE(tool->noticeBox());
    EXPECT_EQ(tool->noticeBox()->text(), QStringLiteral("The program's texts will be in English from its next start."));
    EXPECT_TRUE(tool->action(Language::Kind::English)->isChecked());
    EXPECT_FALSE(tool->action(Language::Kind::Czech)->isChecked());

    tool->action(Language::Kind::Czech)->trigger();
    EXPECT_EQ(Language::saved(*Language::settings()), Language::Kind::Czech);
    ASSERT_TRUE(tool->noticeBox());
    EXPECT_EQ(tool->noticeBox()->text(), QStringLiteral("Texty programu jsou česky."));
    // The file stands under the test's folder, which shows that the path set in the fixture was
    // the one used.
    EXPECT_EQ(QFile(folder.filePath(QStringLiteral("korvalis/korvalis.ini"))).exists(), true);
}

TEST_F(LanguageToolTest, AKeptValueOfNoKnownLanguageGivesCzech)
{
    // The kept value has to match exactly: neither capitals nor a country after "en" count as
    // English. An empty value also falls back to Czech.
    for (const char* value : {"xx", "", "EN", "en_GB"}) {
        Language::settings()->setValue(QStringLiteral("language"), QString::fromLatin1(value));
        EXPECT_EQ(Language::saved(*Language::settings()), Language::Kind::Czech) << value;
    }
}

} // namespace
