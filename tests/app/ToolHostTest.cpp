// The tools' one door: the program's tool list and a tool of the test's own
// come in through the host, and the menu bar and the drawing area's menu
// hold the very same actions.
#include "lesson/ClassroomTool.h"
#include "lesson/ClassroomView.h"
#include "lesson/ProgramTools.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeProjection.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "picture/ProjectorView.h"
#include "tests/picture/PictureTestSupport.h"
#include "window/MotionKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

namespace {

// A tool of the test's own: one item with a key in the Tools menu.
class ChalkTool : public QObject {
public:
    explicit ChalkTool(ToolHost& host)
        : QObject(&host.window())
        , action(host.addKey(QStringLiteral("Křída"), QKeySequence(Qt::CTRL | Qt::Key_K), this))
    {
        host.add(action, ToolHost::Menu::Tools);
    }

    QAction* const action;
};

// The program's list with the test's tool as its last line; the tool last made.
ChalkTool* madeChalk = nullptr;
std::vector<ToolHost::Maker> withChalk()
{
    std::vector<ToolHost::Maker> list = programTools();
    list.push_back([](ToolHost& host) -> QObject* { return madeChalk = new ChalkTool(host); });
    return list;
}

// Every item of the menu and of its submenus, separators left out.
void collectItems(const QMenu* menu, std::set<const QAction*>& items)
{
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        items.insert(action);
        if (action->menu())
            collectItems(action->menu(), items);
    }
}

std::set<const QAction*> barItems(const ToolHost& host)
{
    std::set<const QAction*> items;
    for (const ToolHost::Menu menu : ToolHost::menus)
        collectItems(host.menu(menu), items);
    return items;
}

class ToolHostTest : public PictureTest {
protected:
    ToolHostTest()
        : PictureTest(withChalk())
        , host(window->host())
        , chalk(*madeChalk)
    {
    }

    ToolHost& host;
    ChalkTool& chalk;
};

TEST_F(ToolHostTest, ARegisteredToolIsInBothMenusWithItsKey)
{
    const QList<QAction*> context = host.contextMenu()->actions();
    ASSERT_EQ(context.back(), chalk.action) << "the last tool of the list, at the end of the menu";
    EXPECT_TRUE(context[context.size() - 2]->isSeparator()) << "apart from the tool before it";
    const QList<QAction*> toolsMenu = host.menu(ToolHost::Menu::Tools)->actions();
    EXPECT_EQ(toolsMenu.back(), chalk.action) << "the same action in the bar's menu";
    EXPECT_TRUE(toolsMenu[toolsMenu.size() - 2]->isSeparator());

    EXPECT_NE(std::find(host.keys().begin(), host.keys().end(), chalk.action), host.keys().end());
    EXPECT_TRUE(window->actions().contains(chalk.action));
    bool listed = false;
    for (const KeysDialog::Row& row : tools->keyRows())
        listed = listed || (row.keys == QStringLiteral("Ctrl+K") && row.meaning == QStringLiteral("Křída"));
    EXPECT_TRUE(listed) << "the keys window lists the tool's key";

    showActive();
    QSignalSpy triggered(chalk.action, &QAction::triggered);
    QTest::keySequence(window->controls().speed1Bar, QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_EQ(triggered.count(), 1);
}

// The bar and the context menu are two ways to the same items: the same
// QAction objects, so keys, checks and enabled states agree.
TEST_F(ToolHostTest, TheMenuBarAndTheContextMenuHoldTheSameItems)
{
    std::set<const QAction*> context;
    collectItems(host.contextMenu(), context);
    const std::set<const QAction*> bar = barItems(host);
    for (const QAction* item : context)
        EXPECT_TRUE(bar.count(item)) << "only in the context menu: " << item->text().toStdString();
    for (const QAction* item : bar)
        EXPECT_TRUE(context.count(item)) << "only in the bar: " << item->text().toStdString();
    EXPECT_GE(context.size(), 20u);
}

// Every tool's key is an item of the bar; only the window's own motion keys,
// which do what the controls do, live in the keys window alone.
TEST_F(ToolHostTest, EveryToolKeyIsAnItemOfTheBar)
{
    const std::set<const QAction*> bar = barItems(host);
    const MotionKeys& motion = window->motionKeys();
    std::set<const QAction*> own{motion.stopStart(), motion.stepForward(), motion.stepBack()};
    own.insert(motion.showTrace().begin(), motion.showTrace().end());
    for (const QAction* key : host.keys())
        EXPECT_TRUE(bar.count(key) || own.count(key)) << key->text().toStdString();
}

TEST_F(ToolHostTest, TheBarsMenusAreNamedInCzechAndEachHoldsItems)
{
    const QStringList titles{QStringLiteral("Soubor"), QStringLiteral("Zobrazit"), QStringLiteral("Nástroje"),
                             QStringLiteral("Pokusy"), QStringLiteral("Nápověda")};
    const QList<QAction*> bar = host.menuBar()->actions();
    ASSERT_EQ(bar.size(), titles.size());
    for (qsizetype i = 0; i < bar.size(); ++i) {
        EXPECT_EQ(bar[i]->text().remove(QLatin1Char('&')), titles[i]);
        EXPECT_EQ(bar[i]->menu(), host.menu(ToolHost::menus[static_cast<std::size_t>(i)]));
        EXPECT_FALSE(bar[i]->menu()->isEmpty()) << titles[i].toStdString();
    }
}

// Every key of the keys window, pressed in every view of the window, reaches
// its action: the main window, the projector view, the classroom view and the
// probe's projection, where F11 closes the projection itself. The actions' own work is cut off and
// each is enabled (the sound's needs an output), so that only the way of the
// key is tried.
TEST_F(ToolHostTest, EveryKeyOfTheWindowWorksInEveryView)
{
    std::vector<QAction*> keyed;
    for (QAction* action : window->actions())
        if (!action->shortcuts().isEmpty())
            keyed.push_back(action);
    ASSERT_GE(keyed.size(), 16u);
    for (const KeysDialog::Row& row : tools->keyRows()) {
        const bool isAction = std::any_of(keyed.begin(), keyed.end(), [&row](const QAction* action) {
            return row.meaning == QString(action->text()).remove(QChar(0x2026));
        });
        const bool isOwnKey = row.keys.contains(QStringLiteral("Tab")) || row.keys.contains(QStringLiteral("šipka")) ||
                              row.keys.contains(QStringLiteral("Page")) || row.keys.contains(QStringLiteral("Home")) ||
                              row.keys.contains(QStringLiteral("mezerník")) || row.keys == QStringLiteral("Enter") ||
                              row.keys.contains(QStringLiteral("F10")) || row.keys.contains(QStringLiteral("klepnutí")) ||
                              row.keys == QStringLiteral("Esc") || row.keys.startsWith(QStringLiteral("Alt+")) ||
                              row.keys.contains(QStringLiteral("prstem"));
        EXPECT_TRUE(isAction || isOwnKey) << "a row of no action: " << row.keys.toStdString();
    }

    showActive();
    tools->toggleProjector();
    ProjectorView* projector = tools->projector();
    ASSERT_NE(projector, nullptr);
    ClassroomTool& classroomTool = host.tool<ClassroomTool>();
    classroomTool.toggle();
    ClassroomView* classroom = classroomTool.view();
    ASSERT_NE(classroom, nullptr);
    PhysicsTools& physics = host.tool<PhysicsTools>();
    physics.probe().place(300);
    physics.probe().probeWindow().project();
    ProbeProjection* projection = physics.probe().probeWindow().projection();
    ASSERT_NE(projection, nullptr);
    for (QAction* action : keyed) {
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::disconnect(action, &QAction::toggled, nullptr, nullptr);
        action->setEnabled(true);
    }

    const struct {
        const char* name;
        QWidget* view;
        QWidget* focus;
    } views[] = {
        {"main window", window.get(), window->controls().speed1Bar},
        {"projector view", projector, projector},
        {"classroom view", classroom, classroom},
        {"probe projection", projection, projection},
    };
    for (const auto& view : views) {
        view.view->show();
        view.view->raise();
        QApplication::setActiveWindow(view.view);
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.view)) << view.name;
        view.focus->setFocus();
        for (QAction* action : keyed) {
            if (view.view == projection && action->shortcut() == QKeySequence(Qt::Key_F11))
                continue;
            SCOPED_TRACE(std::string(view.name) + ": " + action->shortcut().toString().toStdString());
            QSignalSpy triggered(action, &QAction::triggered);
            QTest::keySequence(view.focus, action->shortcut());
            EXPECT_EQ(triggered.count(), 1) << action->text().toStdString();
        }
    }
    QTest::keyClick(projection, Qt::Key_F11);
    EXPECT_FALSE(projection->isVisible()) << "F11 closes the probe's projection";
    EXPECT_TRUE(projector->isVisible()) << "and only it";
}

// The bar's menus open by Alt and their underlined letter; none is P, the
// probe window's button's, whose keys reach the main window too.
TEST_F(ToolHostTest, TheBarsLettersOpenItsMenus)
{
    showActive();
    const struct {
        Qt::Key key;
        ToolHost::Menu menu;
    } letters[] = {{Qt::Key_S, ToolHost::Menu::File},      {Qt::Key_Z, ToolHost::Menu::View},
                   {Qt::Key_N, ToolHost::Menu::Tools},     {Qt::Key_O, ToolHost::Menu::Experiments},
                   {Qt::Key_V, ToolHost::Menu::Help}};
    bool listed = false;
    for (const KeysDialog::Row& row : tools->keyRows())
        listed = listed || (row.keys == QStringLiteral("Alt+S, Alt+Z, Alt+N, Alt+O, Alt+V") &&
                            row.meaning.endsWith(QStringLiteral("Soubor, Zobrazit, Nástroje, Pokusy, Nápověda")));
    EXPECT_TRUE(listed) << "the keys window lists the bar's letters";
    for (const auto& letter : letters) {
        QTest::keyClick(window->controls().speed1Bar, letter.key, Qt::AltModifier);
        QMenu* menu = host.menu(letter.menu);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << menu->title().toStdString();
        menu->hide();
        QTest::keyClick(host.menuBar(), Qt::Key_Escape);
    }

}

// A set-up applied through the host puts the travel offsets where it says,
// 0 unless given.
TEST_F(ToolHostTest, ASetupAppliedThroughTheHostSetsTheOffsets)
{
    host.setOffsets(12, -34);
    EXPECT_EQ(state.shift1, 12);
    EXPECT_EQ(state.shift2, -34);
    host.applySetup(wave::startSetup);
    EXPECT_EQ(state.shift1, 0);
    EXPECT_EQ(state.shift2, 0);
    host.applySetup(wave::startSetup, 5, 6);
    EXPECT_EQ(state.shift1, 5);
    EXPECT_EQ(state.shift2, 6);
}

} // namespace
