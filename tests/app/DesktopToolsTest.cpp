// The windows of the picture tools on a screen of 1280 x 1024: the keys
// window shows every row at once, and every window's title names the program
// once, as the window system shows it.
#include "lesson/ProgramTools.h"
#include "picture/BrowserKeys.h"
#include "picture/KeysDialog.h"
#include "physics/PhysicsTools.h"
#include "tests/picture/PictureTestSupport.h"

#include <QGuiApplication>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// The window with all its tools, as the program has it.
class DesktopTools : public PictureTest {
protected:
    DesktopTools()
        : PictureTest(programTools())
    {
    }
};

TEST_F(DesktopTools, TheKeysWindowShowsEveryRowWithoutScrolling)
{
    showActive();
    tools->showKeys();
    KeysDialog* dialog = tools->keysDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1280, 1024));
    EXPECT_LE(dialog->frameGeometry().height(), screen.height());
    EXPECT_LE(dialog->frameGeometry().width(), screen.width());
    const QTableWidget* table = dialog->table();
    EXPECT_GE(table->rowCount(), 20);
    EXPECT_EQ(table->verticalScrollBar()->maximum(), 0) << "rows hidden below the window";
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    // Nor is the window taller than its rows: no band of empty rows below.
    EXPECT_LT(table->viewport()->height() - table->verticalHeader()->length(), table->rowHeight(0))
        << "the viewport " << table->viewport()->height() << " for rows of " << table->verticalHeader()->length();
}

// On a screen scaled by 3 (1280 × 1024 holds 426 × 341 logical pixels) the
// keys take no more than two fifths of the width, and every text that is too
// long for its column wraps onto rows tall enough to show it whole.
TEST_F(DesktopTools, TheKeysWindowLaysOutItsColumnsOnAMuchScaledScreen)
{
    showActive();
    tools->showKeys();
    KeysDialog* dialog = tools->keysDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->resize(424, 318);
    QApplication::processEvents();
    QApplication::processEvents();
    const QTableWidget* table = dialog->table();
    EXPECT_LE(table->columnWidth(0), dialog->width() * 2 / 5);
    EXPECT_LE(table->columnWidth(0) + table->columnWidth(1), table->viewport()->width()) << "a column runs off";
    const QFontMetrics metrics(table->font());
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < 2; ++column) {
            const QString text = table->item(row, column)->text();
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, table->columnWidth(column) - 8, 10000),
                                                       Qt::TextWordWrap, text);
            EXPECT_GE(table->rowHeight(row), wrapped.height()) << text.toStdString();
        }
}

// The horizontal bars move left and right; Ctrl+click, which puts a probe,
// and Ctrl+M, which plays it, are listed with the keys.
TEST_F(DesktopTools, TheKeysWindowSaysWhatTheKeysDo)
{
    QStringList keys;
    QStringList meanings;
    for (const KeysDialog::Row& row : tools->keyRows()) {
        keys << row.keys;
        meanings << row.meaning;
    }
    EXPECT_TRUE(keys.contains(QStringLiteral("Ctrl+klepnutí do kreslicí plochy")));
    const qsizetype hear = keys.indexOf(QStringLiteral("Ctrl+M"));
    ASSERT_GE(hear, 0) << "the probe's sound";
    EXPECT_EQ(meanings[hear], QStringLiteral("Poslouchat sondu"));
    int steps = 0;
    for (const QString& meaning : meanings) {
        EXPECT_FALSE(meaning.contains(QStringLiteral("dolů nebo nahoru"))) << meaning.toStdString();
        if (meaning.startsWith(QStringLiteral("Posuvník: o 1"))) {
            EXPECT_TRUE(meaning.contains(QStringLiteral("doleva")) && meaning.contains(QStringLiteral("doprava")))
                << meaning.toStdString();
            ++steps;
        }
    }
    EXPECT_EQ(steps, 2) << "the arrows and Page Up, Page Down";
}

// In a web page the keys window marks the keys that the browser keeps for
// itself, and each of those commands is in a menu of the bar, which the row
// names; the desktop's keys window marks none. Of the program's keys only
// F11 is the browser's; a key of the test's own on Ctrl+W, which only the
// drawing area's menu holds, is named so.
TEST_F(DesktopTools, InAWebPageTheKeysWindowMarksTheKeysTheBrowserKeeps)
{
    ToolHost& host = window->host();
    QAction* closing = host.addKey(QStringLiteral("Zavřít kartu"), QKeySequence(Qt::CTRL | Qt::Key_W), window.get());
    host.contextMenu()->addAction(closing);
    for (const KeysDialog::Row& row : tools->keyRows(false))
        EXPECT_TRUE(row.browserMenu.isEmpty()) << row.keys.toStdString();

    QStringList marked;
    for (const KeysDialog::Row& row : tools->keyRows(true))
        if (!row.browserMenu.isEmpty())
            marked << row.keys + QLatin1Char('=') + row.browserMenu;
    EXPECT_EQ(marked, QStringList({QStringLiteral("F11=Zobrazit"), QStringLiteral("Ctrl+W=kreslicí plochy")}));

    const struct {
        QKeySequence key;
        bool taken;
    } keys[] = {
        {QKeySequence(Qt::Key_F11), true},          {QKeySequence(Qt::CTRL | Qt::Key_T), true},
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), true}, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), true},
        {QKeySequence(Qt::CTRL | Qt::Key_F11), false}, {QKeySequence(Qt::CTRL | Qt::Key_R), false},
        {QKeySequence(Qt::Key_F1), false},          {QKeySequence(Qt::SHIFT | Qt::Key_F11), false},
    };
    for (const auto& key : keys)
        EXPECT_EQ(BrowserKeys::takes(key.key), key.taken) << key.key.toString().toStdString();

    // The dialog: the mark at the key, the menu with the command, one note.
    KeysDialog dialog(window.get(), tools->keyRows(true));
    ASSERT_NE(dialog.browserNote(), nullptr);
    EXPECT_FALSE(dialog.browserNote()->text().isEmpty());
    bool found = false;
    for (int row = 0; row < dialog.table()->rowCount(); ++row)
        if (dialog.table()->item(row, 0)->text() == QStringLiteral("F11 *")) {
            found = true;
            EXPECT_EQ(dialog.table()->item(row, 1)->text(),
                      QStringLiteral("Promítání na celou obrazovku (v prohlížeči z nabídky Zobrazit)"));
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(KeysDialog(window.get(), tools->keyRows(false)).browserNote(), nullptr);
}

// Qt adds " — " and the application's display name to a title that does not
// end with it already, as the title bar shows it.
QString shownTitle(const QWidget* window)
{
    QString title = window->windowTitle();
    const QString name = QGuiApplication::applicationDisplayName();
    if (!title.endsWith(name))
        title += (title.isEmpty() ? QString() : QStringLiteral(" \u2014 ")) + name;
    return title;
}

TEST_F(DesktopTools, EveryWindowsTitleNamesTheProgramOnce)
{
    ASSERT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Korvalis"));
    showActive();
    tools->toggleProjector();
    tools->showKeys();
    tools->showAbout();
    tools->savePicture();
    tools->writePicture(QStringLiteral("/nonexistent-folder/obrázek.png"), tools->printPicture());
    const std::vector<const QWidget*> windows{window.get(), tools->projector(), tools->keysDialog(),
                                              tools->aboutBox(), tools->saveDialog(), tools->errorBox()};
    for (const QWidget* shown : windows) {
        ASSERT_NE(shown, nullptr);
        const QString title = shownTitle(shown);
        EXPECT_EQ(title.count(QStringLiteral("Korvalis")), 1) << title.toStdString();
    }
    tools->projector()->close();
}

} // namespace
