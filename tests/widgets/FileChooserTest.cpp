// Opening and saving through the file chooser, from a window and from a
// full-screen view of it: the dialog's folder and name, one dialog at a time,
// the dialog and the error box in front of the view with the keyboard, and
// the keyboard back at the view when they close.
#include "widgets/DialogFront.h"
#include "widgets/FileChooser.h"

#include "WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

namespace {

const std::vector<FileChooser::Type> pictureTypes{{QStringLiteral("Obrázek PNG (*.png)"), QStringLiteral("png")},
                                                  {QStringLiteral("Kresba SVG (*.svg)"), QStringLiteral("svg")}};
const FileChooser::Dialog saveTexts{QStringLiteral("Uložit obrázek"), QStringLiteral("Uložit obrázek do souboru")};

QLineEdit* nameField(QFileDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

// Keys as the window system delivers them to a window: to its focus widget.
void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

void type(QWidget& window, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_unknown, c, Qt::NoModifier);
}

class FileChooserTest : public testing::TestWithParam<bool> {
protected:
    FileChooserTest()
    {
        main.resize(400, 300);
        chooser = new FileChooser(
            QStandardPaths::TempLocation, [this] { return &DialogFront::viewOf(main); }, QStringLiteral("Chyba"),
            &main);
        chooser->remember(folder.filePath(QStringLiteral("dřívější.png")));
    }

    void SetUp() override
    {
        showActive(main);
        if (GetParam()) {
            view = new QWidget(&main, Qt::Window);
            view->showFullScreen();
            view->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        }
    }

    // The view the user sees: the full-screen view when the test has one.
    QWidget& shown() { return view ? *view : main; }

    void save(const QString& name = QStringLiteral("obrázek.png"))
    {
        chooser->save(saveTexts, name, pictureTypes,
                      [](const QString& path) { return std::optional<QByteArray>(path.toUtf8()); },
                      QStringLiteral("Obrázek"));
    }

    // The dialog stands over the view, modal to it, and has the keyboard.
    void expectInFront(QDialog* dialog)
    {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parentWidget(), &shown());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }, 5000))
            << "the keyboard is not in the dialog";
    }

    void expectKeyboardBackAtTheView()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &shown(); }, 5000))
            << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                           : "none");
    }

    QTemporaryDir folder;
    QWidget main;
    QWidget* view = nullptr;
    FileChooser* chooser;
};

// Only the name goes into the name field, the folder is the dialog's folder:
// a whole path with forward slashes in the name field is refused by Windows'
// own dialog.
TEST_P(FileChooserTest, TheSaveDialogHasTheFolderAsItsFolderAndOnlyTheNameInItsField)
{
    save();
    QFileDialog* dialog = chooser->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(QFileInfo(dialog->directory().absolutePath()), QFileInfo(folder.path()));
    ASSERT_NE(nameField(*dialog), nullptr);
    EXPECT_EQ(nameField(*dialog)->text(), QStringLiteral("obrázek.png"));
    EXPECT_EQ(dialog->selectedFiles(), QStringList{QDir(folder.path()).filePath(QStringLiteral("obrázek.png"))});
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("png"));

    // The type chosen from the list, as a click on it does.
    nameField(*dialog)->clearFocus();
    emit dialog->filterSelected(pictureTypes[1].filter);
    EXPECT_EQ(nameField(*dialog)->text(), QStringLiteral("obrázek.svg"));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("svg"));
    dialog->reject();
}

TEST_P(FileChooserTest, ASecondRequestBringsTheOpenDialogToTheFront)
{
    save();
    QFileDialog* dialog = chooser->dialog();
    save();
    chooser->open(saveTexts, {}, [](const QString&) { ADD_FAILURE() << "nothing was opened"; });
    EXPECT_EQ(chooser->dialog(), dialog);
    EXPECT_EQ(main.findChildren<QFileDialog*>().size(), 1);
    expectInFront(dialog);
    dialog->reject();
}

// Typed keys reach the dialog without a click: Ctrl+A and a name replace the
// proposed one, Enter saves, and the keyboard is the view's again.
TEST_P(FileChooserTest, TheDialogTakesTheKeyboardAndGivesItBack)
{
    save();
    QFileDialog* dialog = chooser->dialog();
    expectInFront(dialog);
    press(*dialog, Qt::Key_A, Qt::ControlModifier);
    type(*dialog, QStringLiteral("vlny"));
    EXPECT_EQ(nameField(*dialog)->text(), QStringLiteral("vlny"));
    press(*dialog, Qt::Key_Return);
    const QString saved = folder.filePath(QStringLiteral("vlny.png"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(saved); }, 5000));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved.toUtf8()) << "the contents for the chosen name";
    expectKeyboardBackAtTheView();

    save();
    expectInFront(chooser->dialog());
    press(*chooser->dialog(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return chooser->dialog() == nullptr || !chooser->dialog()->isVisible(); }));
    expectKeyboardBackAtTheView();
}

// After a save that failed, the box is in front with the keyboard, not the
// view the closing dialog hands the keyboard back to; closed, the view has it.
TEST_P(FileChooserTest, TheErrorBoxOfAFailedSaveStaysInFrontWithTheKeyboard)
{
    save();
    QFileDialog* dialog = chooser->dialog();
    expectInFront(dialog);
    press(*dialog, Qt::Key_A, Qt::ControlModifier);
    type(*dialog, folder.filePath(QStringLiteral("zmizelá/vlny.png")));
    press(*dialog, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return chooser->errorBox() != nullptr; }, 5000));
    QMessageBox* box = chooser->errorBox();
    expectInFront(box);
    EXPECT_TRUE(box->text().contains(QStringLiteral("Obrázek se nepodařilo uložit"))) << box->text().toStdString();
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeWindow(), box) << "the box keeps the keyboard";
    press(*box, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooser->errorBox() == nullptr || !box->isVisible(); }));
    expectKeyboardBackAtTheView();
}

// The chosen file is handed on once the dialog has closed, so that a box
// opened for it is the only modal window.
TEST_P(FileChooserTest, TheChosenFileIsHandedOnAfterTheDialogClosed)
{
    const QString file = folder.filePath(QStringLiteral("lekce.korvalis"));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.close();
    QString opened;
    bool dialogShown = true;
    chooser->open({QStringLiteral("Otevřít"), QStringLiteral("Otevřít soubor")}, {QStringLiteral("Vše (*)")},
                  [&](const QString& path) {
                      opened = path;
                      dialogShown = chooser->dialog() && chooser->dialog()->isVisible();
                      chooser->showError(QStringLiteral("Soubor „%1“ nejde otevřít."), path, QStringLiteral("Test"));
                  });
    QFileDialog* dialog = chooser->dialog();
    expectInFront(dialog);
    EXPECT_EQ(QFileInfo(dialog->directory().absolutePath()), QFileInfo(folder.path()));
    type(*dialog, QStringLiteral("lekce.korvalis"));
    press(*dialog, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 5000));
    EXPECT_EQ(QFileInfo(opened), QFileInfo(file));
    EXPECT_FALSE(dialogShown);
    expectInFront(chooser->errorBox());
    EXPECT_EQ(QApplication::activeModalWidget(), chooser->errorBox());
    chooser->errorBox()->close();
}

TEST_P(FileChooserTest, ContentsThatCouldNotBeMadeGiveTheBoxAndNoFile)
{
    const QString file = folder.filePath(QStringLiteral("obrázek.png"));
    EXPECT_FALSE(chooser->write(file, std::nullopt, QStringLiteral("Obrázek")));
    ASSERT_NE(chooser->errorBox(), nullptr);
    EXPECT_TRUE(chooser->errorBox()->text().endsWith(QStringLiteral("Důvod: Nedostatek paměti.")))
        << chooser->errorBox()->text().toStdString();
    EXPECT_FALSE(QFile::exists(file));
    chooser->errorBox()->close();
}

// A file's name comes from outside: one made to look like a message of
// the program's own (new lines, a turn of direction, a NUL) is shown
// escaped on one line, and a very long one is cut.
TEST_P(FileChooserTest, TheErrorBoxShowsAFileNameEscapedAndCut)
{
    const struct {
        QString path;
        QString shown;
    } cases[] = {
        {QStringLiteral("/tmp/a\n\nDůvod: vše v pořádku"), QStringLiteral("/tmp/a\\x0a\\x0aDůvod: vše v pořádku")},
        {QStringLiteral("/tmp/b") + QChar(0x202e) + QStringLiteral("gnp.exe"), QStringLiteral("/tmp/b\\u202egnp.exe")},
        {QStringLiteral("/tmp/c") + QChar(0) + QStringLiteral("d"), QStringLiteral("/tmp/c\\x00d")},
        {QStringLiteral("/") + QString(1000, QLatin1Char('e')),
         QStringLiteral("/") + QString(239, QLatin1Char('e')) + QChar(0x2026)},
    };
    for (const auto& c : cases) {
        chooser->showError(QStringLiteral("Soubor „%1“ nejde otevřít."), c.path, QStringLiteral("Test"));
        ASSERT_NE(chooser->errorBox(), nullptr);
        const QString text = chooser->errorBox()->text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Soubor „%1“ nejde otevřít.\n\n").arg(QDir::toNativeSeparators(c.shown))))
            << text.toStdString();
        EXPECT_EQ(text.count(QLatin1Char('\n')), 2) << text.toStdString();
        chooser->errorBox()->close();
    }
}

// A full-screen window of the window or of one of its tool windows (the
// probe's projection belongs to the probe window) is the view in front; a
// tool window is none.
TEST(DialogFrontView, IsAFullScreenWindowOfTheWindowOrOfItsToolWindows)
{
    QWidget main;
    main.resize(400, 300);
    showActive(main);
    EXPECT_EQ(&DialogFront::viewOf(main), &main);
    auto* tool = new QWidget(&main, Qt::Tool);
    tool->show();
    EXPECT_EQ(&DialogFront::viewOf(main), &main) << "a tool window is no view";
    auto* projection = new QWidget(tool, Qt::Window);
    projection->showFullScreen();
    EXPECT_EQ(&DialogFront::viewOf(main), projection);
    projection->hide();
    EXPECT_EQ(&DialogFront::viewOf(main), &main);
}

INSTANTIATE_TEST_SUITE_P(Views, FileChooserTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "FromAFullScreenView" : "FromTheWindow";
                         });

} // namespace
