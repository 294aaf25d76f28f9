// The lesson tools in the window with both tool families, as the program
// has them: a set-up saved and opened again gives the same frame, a saved
// picture opens as its set-up, a bad file changes nothing, and the keys,
// the dialogs and a drop work.
#include "lesson/LessonFile.h"
#include "lesson/LessonTools.h"
#include "lesson/ProgramTools.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeTool.h"
#include "tests/lesson/LessonDifferences.h"
#include "tests/picture/PictureTestSupport.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <random>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// A lesson with every tool on, stopped, the waves travelled far.
LessonSetup toolsLesson()
{
    LessonSetup lesson;
    // The final false stops the lesson. Several tests draw a frame and then compare current() with
    // this set-up, so drawing must not move the waves on.
    lesson.setup = {{35, 240, 12, 3}, {80, 90, 50, 7}, wave::sameDirection, 1, {true, false, true}, false};
    // The shifts are large and have opposite signs, so a format that dropped digits or the minus
    // sign would give back a different lesson.
    lesson.shift1 = 123457;
    lesson.shift2 = -98765;
    lesson.palette = TracePalette::HighContrast;
    lesson.envelope = true;
    lesson.probeColumn = 321;
    return lesson;
}

// A standing wave with its tools off.
LessonSetup plainLesson()
{
    LessonSetup lesson;
    // The bad-file test edits the text written from these values, for example "speed": 2 and
    // "baselines": 2. If a value changes here, the searched text there must change with it, or the
    // replacement finds nothing.
    lesson.setup = {{60, 400, 0, 2}, {60, 400, 0, 2}, wave::towardsEachOther, 2, {true, true, true}, false};
    lesson.shift1 = 17;
    lesson.shift2 = 4000;
    return lesson;
}

// A wave reflected at a free end at column 500 (wave 2 is wave 1's
// reflection), measured with both markers and a stopwatch.
LessonSetup reflectedLesson()
{
    LessonSetup lesson;
    lesson.markerA = 120;
    lesson.markerB = 333;
    lesson.stopwatchTicks = 157;
    // Both waves get the same four values because the second stands for the first one sent back.
    // The markers at 120 and 333 lie on the near side of the end at column 500.
    lesson.setup = {{50, 300, 4, 3}, {50, 300, 4, 3}, wave::towardsEachOther, 0, {true, true, true}, false};
    lesson.shift1 = 250;
    lesson.reflection = wave::freeEnd;
    lesson.endColumn = 500;
    return lesson;
}

// Fixture for a window that holds the program's full set of tools. Each test gets a new fixture,
// so it starts with its own window and its own empty folder, and nothing carries over from one
// test to the next.
class LessonTest : public PictureTest {
protected:
    // The base class is built first, so the window already exists when the two tools are looked up
    // in its host.
    LessonTest()
        : PictureTest(programTools())
        , physics(&window->host().tool<PhysicsTools>()) // children of the window
        , lesson(&window->host().tool<LessonTools>())
    {
    }

    // Joins the name to the temporary folder without touching the disk, so it also serves for
    // files that are not there.
    QString path(const QString& name) const { return folder.filePath(name); }
    // Draws a new frame and returns a deep copy of it, so an image kept as "before" stays as it
    // was while later frames are drawn.
    QImage drawn()
    {
        frame();
        return picture().copy();
    }
    // Opening for writing empties an older file of the same name, and the QFile closes on return,
    // so the caller finds the contents complete on disk. The check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    QString writeFile(const QString& name, const QByteArray& contents) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return file.fileName();
    }
    // The error box names the file and gives the reason; it is then closed.
    void expectErrorBox(const QString& file, const QString& reason)
    {
        // A failed ASSERT leaves just this helper; the calling test goes on with its next line.
        QMessageBox* box = lesson->errorBox();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->text().contains(QStringLiteral("„%1“").arg(QDir::toNativeSeparators(file))))
            << box->text().toStdString();
        // The reason must be the end of the text, so anything added after it fails the check.
        EXPECT_TRUE(box->text().endsWith(QStringLiteral("Důvod: ") + reason)) << box->text().toStdString();
        EXPECT_FALSE(box->accessibleName().isEmpty());
        box->close();
    }

    // Both pointers refer to tools that belong to the window; the fixture must not delete them.
    PhysicsTools* physics;
    LessonTools* lesson;
    // The folder and everything the test wrote in it are removed when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(LessonTest, TheFrameAfterOpeningIsTheFrameBeforeSaving)
{
    for (const LessonSetup& saved : {toolsLesson(), plainLesson(), reflectedLesson()}) {
        lesson->apply(saved);
        // Shows that apply() took every value unchanged; otherwise a later difference could be
        // blamed on the file.
        ASSERT_EQ(lesson->current(), saved);
        const QImage before = drawn();
        const QString file = path(QStringLiteral("lekce.korvalis"));
        ASSERT_TRUE(lesson->saveFile(file));

        lesson->startAgain();
        // The start picture must differ from the saved one. Without this, an openFile() that did
        // nothing could still pass the pixel comparison below.
        ASSERT_NE(drawn(), before);
        ASSERT_TRUE(lesson->openFile(file));
        EXPECT_EQ(lesson->current(), saved);
        EXPECT_EQ(drawn(), before) << "pixel for pixel";
        // Asks the probe and the window themselves, as the values must reach the parts that use
        // them and not just come back from current().
        EXPECT_EQ(physics->probe().column(), saved.probeColumn);
        EXPECT_EQ(window->traceColours().one, TracePalette(saved.palette).colours().one);
    }
}

TEST_F(LessonTest, SavedPicturesOpenAsTheirSetups)
{
    lesson->apply(toolsLesson());
    for (const QString& name : {QStringLiteral("pracovní list.png"), QStringLiteral("pracovní list.svg")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(tools->writePicture(path(name), tools->printPicture()));
        lesson->startAgain();
        ASSERT_TRUE(lesson->openFile(path(name)));
        EXPECT_EQ(lesson->current(), toolsLesson());
        // Sets the lesson again so that the second picture is written from the right set-up even
        // if opening the first one gave a wrong one.
        lesson->apply(toolsLesson());
    }
    const QImage png(path(QStringLiteral("pracovní list.png")));
    EXPECT_FALSE(png.text(QStringLiteral("Description")).isEmpty()) << "the settings line stays";
    // The text under the picture key is exactly what SetupFormat writes for a lesson file, so
    // pictures and lesson files share one format.
    EXPECT_EQ(png.text(QString::fromLatin1(LessonFile::pictureKey)),
              QString::fromUtf8(SetupFormat::write(toolsLesson())));
}

// An image editor that saves the picture again may move its texts after
// the pixels, as ImageMagick's convert does: the set-up still opens.
TEST_F(LessonTest, APictureSavedAgainByAnImageEditorOpens)
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    lesson->apply(toolsLesson());
    ASSERT_TRUE(tools->writePicture(path(QStringLiteral("list.png")), tools->printPicture()));
    QProcess resize;
    resize.start(convert, {path(QStringLiteral("list.png")), QStringLiteral("-resize"), QStringLiteral("50%"),
                           path(QStringLiteral("menší.png"))});
    // This also fails when the program cannot be started or takes longer than a minute.
    ASSERT_TRUE(resize.waitForFinished(60'000));
    ASSERT_EQ(resize.exitCode(), 0) << resize.readAllStandardError().toStdString();
    QFile smaller(path(QStringLiteral("menší.png")));
    ASSERT_TRUE(smaller.open(QIODevice::ReadOnly));
    const QByteArray bytes = smaller.readAll();
    // Checks the condition the test depends on: the first place of the key comes after the last
    // pixel chunk. If the editor had dropped the text, indexOf would give -1 and the test would
    // stop here.
    ASSERT_GT(bytes.indexOf(LessonFile::pictureKey), bytes.lastIndexOf("IDAT")) << "the set-up after the pixels";

    lesson->startAgain();
    EXPECT_TRUE(lesson->openFile(smaller.fileName()));
    EXPECT_EQ(lesson->current(), toolsLesson());
}

// Saved pictures with a byte flipped or cut short, the flips mostly near the
// start where the texts are: the set-up, one value changed, or an error.
TEST_F(LessonTest, DamagedPicturesGiveTheSetupOrAnError)
{
    lesson->apply(toolsLesson());
    // The fixed seed repeats the same damage on every run with the same standard library, so a
    // failing round number can be run again.
    std::mt19937 random(20);
    // Picks an index from 0 to size - 1. The size must be at least 1, because the distribution
    // needs a range that is not empty.
    const auto position = [&random](qsizetype size) {
        return std::uniform_int_distribution<qsizetype>(0, size - 1)(random);
    };
    for (const QString& name : {QStringLiteral("obrázek.png"), QStringLiteral("obrázek.svg")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(tools->writePicture(path(name), tools->printPicture()));
        QFile saved(path(name));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        int refused = 0;
        for (int round = 0; round < 400; ++round) {
            QByteArray damaged = bytes;
            // Even rounds flip one bit: position(8) gives 0 to 7, so a 3 flips the bit of value 8
            // and turns 'A' (0x41) into 'I' (0x49). Odd rounds cut the file to between 0 and size
            // - 1 bytes, so at least one byte is lost and the file may be empty.
            if (round % 2 == 0)
                damaged[position(std::min<qsizetype>(bytes.size(), 4096))] ^= static_cast<char>(1 << position(8));
            else
                damaged.truncate(position(bytes.size()));
            // Reads the file directly, not through the window, so 400 rounds open no error boxes.
            // The name has no extension, so the kind of file has to be found from its contents.
            const SetupFormat::Result result = LessonFile::read(writeFile(QStringLiteral("poškozený"), damaged));
            if (result.ok())
                ASSERT_LE(differences(result.setup, toolsLesson()), 1) << "round " << round;
            else
                ++refused;
        }
        // Some rounds must be refused, or the damage would not be testing the error path.
        EXPECT_GT(refused, 0);
    }
}

TEST_F(LessonTest, AForeignPictureHoldsNoSetup)
{
    // A lesson other than the start one, so an opening that reset the window would be noticed.
    lesson->apply(plainLesson());
    QImage foreign(40, 30, QImage::Format_RGB32);
    foreign.fill(Qt::white);
    // The program's own pictures carry a Description too, so having that text must not be enough
    // to count as a set-up.
    foreign.setText(QStringLiteral("Description"), QStringLiteral("fotka z výletu"));
    ASSERT_TRUE(foreign.save(path(QStringLiteral("výlet.png"))));
    // The SVG has a metadata element, as a saved picture might, but with another id and an empty
    // object inside.
    writeFile(QStringLiteral("kresba.svg"), R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><metadata id="jiný">{}</metadata></svg>)");
    for (const QString& name : {QStringLiteral("výlet.png"), QStringLiteral("kresba.svg")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(lesson->openFile(path(name)));
        expectErrorBox(path(name), QStringLiteral("Obrázek neobsahuje nastavení programu Korvalis; nastavení nese jen "
                                                  "obrázek, který program uložil příkazem „Uložit obrázek…“."));
        EXPECT_EQ(lesson->current(), plainLesson());
    }
}

TEST_F(LessonTest, ABadFileGetsTheErrorBoxAndChangesNothing)
{
    QByteArray valid = SetupFormat::write(plainLesson());
    QByteArray large = valid;
    // Spaces after the end do no harm to JSON, so the size alone, now above the limit by the
    // length of the valid text, makes this file bad.
    large.append(SetupFormat::sizeLimit, ' ');
    QImage ours(10, 10, QImage::Format_RGB32);
    // A picture with the right key but a set-up that stops after its format name, so the fault
    // lies in the contents and not in finding them.
    ours.setText(QString::fromLatin1(LessonFile::pictureKey), QStringLiteral("{\"format\": \"korvalis-setup\"}"));
    ours.save(path(QStringLiteral("poškozený.png")));
    // Each replace() works on its own copy, so the valid text stays whole for the next entry. In
    // the latin2 file the byte 0xEC announces a three-byte UTF-8 character, but the third byte is
    // 0xC3, which cannot continue one. The last two entries are a file that does not exist and a
    // folder.
    const QString files[] = {
        writeFile(QStringLiteral("dopis.korvalis"), "Milí rodiče,\n"),
        writeFile(QStringLiteral("useknutý.korvalis"), valid.left(valid.size() / 3)),
        writeFile(QStringLiteral("latin2.korvalis"), QByteArray(valid).replace("\"running\"", "\"b\xec\xbeí\"")),
        writeFile(QStringLiteral("rozsah.korvalis"), QByteArray(valid).replace("\"speed\": 2", "\"speed\": 61")),
        writeFile(QStringLiteral("typ.korvalis"),
                  QByteArray(valid).replace("\"baselines\": 2", "\"baselines\": \"2\"")),
        writeFile(QStringLiteral("chybí.korvalis"), QByteArray(valid).replace("\"running\": false,\n", "")),
        writeFile(QStringLiteral("budoucí.korvalis"), QByteArray(valid).replace("\"version\": 1", "\"version\": 7")),
        writeFile(QStringLiteral("dvakrát.korvalis"),
                  QByteArray(valid).replace("\"direction\": 0", "\"direction\": 0, \"direction\": 1")),
        writeFile(QStringLiteral("velký.korvalis"), large),
        path(QStringLiteral("poškozený.png")),
        path(QStringLiteral("není.korvalis")),
        folder.path(),
    };
    // The window holds a different lesson from the one the bad files were made from, so even one
    // value taken over from a file would show.
    lesson->apply(toolsLesson());
    const QImage before = drawn();
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString reason = LessonFile::read(file).error;
        // Also catches a replacement above that matched nothing: the file would then still be
        // valid and give no reason.
        ASSERT_FALSE(reason.isEmpty());
        EXPECT_FALSE(lesson->openFile(file));
        expectErrorBox(file, reason);
        EXPECT_EQ(lesson->current(), toolsLesson());
        EXPECT_EQ(drawn(), before);
    }
}

// A file cannot make the box say more than its one reason: the key from
// the file is escaped, so the box keeps its two paragraphs and the reason
// has no line of its own that it did not write.
TEST_F(LessonTest, AKeyOfTheFileCannotWriteIntoTheErrorBox)
{
    QByteArray spoofed = SetupFormat::write(plainLesson());
    // The doubled backslashes leave JSON escapes in the file, so the line breaks, the
    // right-to-left override and the null character appear only once the key has been parsed.
    spoofed.replace("\"running\"", "\"x\\n\\n\\u202eDůvod: soubor je v pořádku\\u0000\": 1, \"running\"");
    const QString file = writeFile(QStringLiteral("lekce.korvalis"), spoofed);
    lesson->apply(toolsLesson());
    EXPECT_FALSE(lesson->openFile(file));
    QMessageBox* box = lesson->errorBox();
    ASSERT_NE(box, nullptr);
    const QString text = box->text();
    // The two line breaks are the box's own blank line between its paragraphs; those in the key
    // would make four.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 2) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Důvod:")), 2) << "the box's own and the escaped one";
    EXPECT_FALSE(text.contains(QChar(0x202e)));
    EXPECT_FALSE(text.contains(QChar(0)));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Důvod: Soubor obsahuje neznámý údaj „x\\x0a\\x0a\\u202eDůvod: soubor je v "
                                             "pořádku\\x00“.")))
        << text.toStdString();
    box->close();
    EXPECT_EQ(lesson->current(), toolsLesson());
}

#ifdef Q_OS_UNIX
// A file size limit makes the write fail part way, as a full disk does.
TEST_F(LessonTest, AFailedSaveNamesTheReasonAndKeepsTheOlderFile)
{
    // The older file is written before the limit is set; its 12 bytes would fit under it anyway.
    const QString file = writeFile(QStringLiteral("lekce.korvalis"), "stará lekce");
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Lowers just the soft limit, to 100 bytes. The hard limit stays, because an ordinary process
    // could not raise it again afterwards.
    const rlimit full{100, limit.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write return an error that the
    // program can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    // The result is kept and checked later, because a failed ASSERT here would leave the test with
    // the limit still in force for the tests after it.
    const bool saved = lesson->saveFile(file);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    expectErrorBox(file, QStringLiteral("Soubor je příliš velký."));
    QFile older(file);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "stará lekce");
    // No part-written file may stay beside the older one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("lekce.korvalis")});

    EXPECT_FALSE(lesson->saveFile(path(QStringLiteral("zmizelá/lekce.korvalis"))));
    expectErrorBox(path(QStringLiteral("zmizelá/lekce.korvalis")), QStringLiteral("Soubor nebo složka neexistuje."));
}
#endif

// Ctrl+R gives the picture of a window just started.
TEST_F(LessonTest, TheKeysSaveOpenAndStartAgain)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Before anything is saved or opened, the dialogs start in the documents folder, or in the
    // home folder where there is none.
    EXPECT_EQ(lesson->folder(), QFileInfo(documents).isDir() ? documents : QDir::homePath());
    lesson->apply(toolsLesson());
    showActive();
    // The keys go to an amplitude control, so the shortcuts have to work while one of the window's
    // controls is in use.
    QWidget* focus = window->controls().wave1.amplitude;

    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QFileDialog* dialog = lesson->fileDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("korvalis"));
    dialog->setDirectory(folder.path());
    // The name is given without an extension; the default suffix makes it the vlnění.korvalis that
    // is read back below.
    dialog->selectFile(QStringLiteral("vlnění"));
    // QFileDialog makes accept() protected, while QDialog has it public. The cast reaches it, and
    // as it is virtual the file dialog's own version runs.
    static_cast<QDialog*>(dialog)->accept();
    EXPECT_EQ(LessonFile::read(path(QStringLiteral("vlnění.korvalis"))).setup, toolsLesson());
    EXPECT_EQ(QFileInfo(lesson->folder()).absoluteFilePath(), QFileInfo(folder.path()).absoluteFilePath());

    QTest::keyClick(focus, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(lesson->current(), LessonSetup{});
    wave::WaveState startState{};
    WaveWindow started(startState);
    started.startUp();
    // With the ticker off, the single onTick() below is the one step this window makes, so its
    // picture does not depend on timing.
    started.ticker()->setEnabled(false);
    started.onTick();
    EXPECT_EQ(drawn(), started.drawingArea()->canvas().image()) << "the start picture";

    // Deletions put off with deleteLater() wait for an event loop, which the test does not return
    // to. Delivering them here clears what the first dialog left before the second is asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
    dialog = lesson->fileDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(QFileInfo(dialog->directory().absolutePath()).absoluteFilePath(),
              QFileInfo(folder.path()).absoluteFilePath())
        << "the last folder";
    // One filter covers lesson files and both kinds of picture, so the user need not switch
    // filters to open a saved picture.
    EXPECT_TRUE(dialog->nameFilters().join(QString()).contains(QStringLiteral("*.korvalis *.png *.svg")));
    dialog->selectFile(path(QStringLiteral("vlnění.korvalis")));
    static_cast<QDialog*>(dialog)->accept();
    EXPECT_EQ(lesson->current(), toolsLesson());
}

TEST_F(LessonTest, TheMenuAndTheKeysWindowListTheCommands)
{
    const QList<QAction*> menu = window->host().contextMenu()->actions();
    const LessonTools::Actions& actions = lesson->actions();
    QStringList rows;
    // Each row is joined as "keys=meaning", so one search checks that the right key stands beside
    // the right command.
    for (const KeysDialog::Row& row : tools->keyRows())
        rows << row.keys + QLatin1Char('=') + row.meaning;
    for (QAction* action : {actions.open, actions.save, actions.reset}) {
        EXPECT_TRUE(menu.contains(action)) << action->text().toStdString();
        // The keys window shows the menu text without its ellipsis (U+2026). text() returns a
        // copy, so the action keeps its own.
        EXPECT_TRUE(rows.contains(KeysDialog::keyName(action->shortcut()) + QLatin1Char('=') +
                                  action->text().remove(QChar(0x2026))))
            << action->text().toStdString();
    }
    EXPECT_EQ(actions.open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(actions.save->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(actions.reset->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(tools->actions().save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S)) << "Ctrl+S stays the picture's";
}

// A drop as the window gets it from a file manager: one local file opens;
// several files or none are not taken.
TEST_F(LessonTest, AFileDroppedOntoTheWindowOpens)
{
    // write() returns the reason for a failure, so an empty string means success. The file is made
    // without the window, which therefore still has the start set-up.
    ASSERT_TRUE(LessonFile::write(path(QStringLiteral("lekce.korvalis")), toolsLesson()).isEmpty());
    const QPointF at(window->width() / 2.0, window->height() / 2.0);
    // Sends the two events in the order a real drag brings them. When the entry is refused no drop
    // follows, and the result is true only if both are accepted.
    const auto drag = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
        return drop.isAccepted();
    };
    const QUrl file = QUrl::fromLocalFile(path(QStringLiteral("lekce.korvalis")));
    // Two addresses count as several files even when they name the same one.
    EXPECT_FALSE(drag({file, file}));
    EXPECT_FALSE(drag({QUrl(QStringLiteral("https://example.org/lekce.korvalis"))}));
    // Neither refused drag may have changed the lesson; checked before the drop that is meant to.
    EXPECT_EQ(lesson->current(), LessonSetup{});
    EXPECT_TRUE(drag({file}));
    EXPECT_EQ(lesson->current(), toolsLesson());
}

} // namespace
