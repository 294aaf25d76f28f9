// The program in English: every text that the window, its menus, the keys
// window, the probe window, the About box and an error box show is English.
// A text left Czech shows either a Czech letter or a Czech source text of
// the translation files.
#include "lesson/LessonTools.h"
#include "lesson/ProgramTools.h"
#include "lesson/QrCodeView.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "picture/KeysDialog.h"
#include "tests/picture/PictureTestSupport.h"
#include "tests/translations/TranslationFile.h"
#include "widgets/Language.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Texts that are the same in both languages.
const QSet<QString> sameInBoth = {
    QStringLiteral("Fw"),     QStringLiteral("Rev"),    QStringLiteral("Stop"),   QStringLiteral("Start"),
    QStringLiteral("y = y1 + y2"), QStringLiteral("1, 2, 3"), QStringLiteral("1+2, 3"), QStringLiteral("1+2+3"),
    QStringLiteral("Korvalis"), QStringLiteral("Jazyk / Language"), QStringLiteral("Čeština"),
    QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Page Up, Page Down"), QStringLiteral("Page Down, Page Up"), QStringLiteral("Home, End"),
    QStringLiteral("Enter"), QStringLiteral("Esc"),
};

// The English translator is installed before the window is made, as the
// program does at start-up.
class EnglishTranslator {
public:
    // A null result from programTexts() is not fatal here: nothing is installed, and the fixture
    // learns of it through loaded().
    EnglishTranslator()
        : translator_(Language::programTexts(Language::Kind::English))
    {
        if (translator_)
            QApplication::installTranslator(translator_.get());
    }
    // Bases are destroyed in reverse order, so in EnglishTexts this runs after the window and its
    // tools are gone. The application holds only a pointer to the translator, which is therefore
    // taken out before translator_ frees it.
    ~EnglishTranslator()
    {
        if (translator_)
            QApplication::removeTranslator(translator_.get());
    }
    bool loaded() const { return translator_ != nullptr; }

private:
    std::unique_ptr<QTranslator> translator_;
};

// The translator is the first base, so that it is installed before the
// window and its tools are made.
class EnglishTexts : private EnglishTranslator, public PictureTest {
protected:
    EnglishTexts()
        : PictureTest(programTools())
    {
        // A constructor cannot use the ASSERT macros, which return from the function, so a missing
        // translation is recorded as a failure and the set-up goes on.
        EXPECT_TRUE(loaded());
        const TranslationFile czech =
            TranslationFile::read(QStringLiteral(KORVALIS_SOURCE_DIR "/data/translations/korvalis_en.ts"));
        for (const TranslationMessage& message : czech.messages)
            czechSources.insert(message.source);
    }

    // Every text that a widget shows or names, with where it stands.
    void collect(const QWidget& widget)
    {
        // Properties that are not set come back empty and are dropped in add(), so none needs a
        // check here.
        add(widget.windowTitle(), widget);
        add(widget.accessibleName(), widget);
        add(widget.toolTip(), widget);
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            add(label->text(), widget);
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
            add(button->text(), widget);
        if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
            add(group->title(), widget);
        if (const auto* box = qobject_cast<const QMessageBox*>(&widget))
            add(box->text(), widget);
        // A cell that was never given an item yields a null pointer, hence the test before its
        // text is read.
        if (const auto* table = qobject_cast<const QTableWidget*>(&widget))
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* item = table->item(row, column))
                        add(item->text(), widget);
        for (const QAction* action : widget.actions())
            collect(*action);
        if (const auto* menu = qobject_cast<const QMenu*>(&widget))
            add(menu->title(), widget);
        // Only direct children are asked for because the recursion goes deeper by itself; a full
        // search would visit a grandchild twice and deeper widgets more often still. Visibility is
        // not tested, so hidden children are checked too.
        for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            collect(*child);
    }

    // Follows submenus through the action that opens them. Without a tooltip of its own, an action
    // returns its text stripped of the mnemonic mark, so "&Stop" can be collected a second time as
    // "Stop".
    void collect(const QAction& action)
    {
        const QString where = QStringLiteral("action ") + action.text();
        for (const QString& text : {action.text(), action.toolTip(), action.statusTip(), action.whatsThis()})
            add(text, where);
        if (action.menu())
            collect(*action.menu());
    }

    void add(const QString& text, const QWidget& widget)
    {
        add(text, QString::fromLatin1(widget.metaObject()->className()) + QLatin1Char(' ') + widget.objectName());
    }
    void add(const QString& text, const QString& where)
    {
        // The first place where a text is found is the one reported; the same text met again
        // elsewhere, as with a menu reached by two routes, adds nothing.
        if (!text.isEmpty() && !seen.contains(text)) {
            seen.insert(text);
            shown.push_back({text, where});
        }
    }

    void expectEnglish() const
    {
        static const QRegularExpression czechLetter(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
        // With nothing collected the loop below would pass without checking a single text.
        ASSERT_FALSE(shown.empty());
        for (const auto& [text, where] : shown) {
            // The whole text is compared, mnemonic mark included: "Stop" is let through, "&Stop"
            // goes on to both checks.
            if (sameInBoth.contains(text))
                continue;
            QString plain = text;
            plain.remove(QLatin1Char('&'));
            EXPECT_FALSE(czechLetter.match(plain).hasMatch()) << where.toStdString() << ": " << text.toStdString();
            // Finds Czech without accented letters: "Poslouchat sondu" passes the check above and
            // is caught only if it is a source text. The match is exact, so a source with values
            // filled in can be caught only by its letters.
            EXPECT_FALSE(czechSources.contains(text)) << where.toStdString() << ": " << text.toStdString();
        }
    }

    QSet<QString> czechSources;
    // Keeps the order of collection for the messages, while seen holds the same texts for quick
    // lookup; add() must fill both together.
    std::vector<std::pair<QString, QString>> shown;
    QSet<QString> seen;
};

TEST_F(EnglishTexts, TheWindowAndItsMenusAreEnglish)
{
    collect(*window);
    collect(*window->host().contextMenu());
    collect(*window->host().menuBar());
    expectEnglish();
}

TEST_F(EnglishTexts, TheKeysWindowTheAboutBoxAndTheProbeWindowAreEnglish)
{
    showActive();
    tools->showKeys();
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(tools->keysDialog(), nullptr);
    collect(*tools->keysDialog());
    tools->showAbout();
    ASSERT_NE(tools->aboutBox(), nullptr);
    collect(*tools->aboutBox());
    ProbeTool& probe = window->host().tool<PhysicsTools>().probe();
    probe.place(300);
    frame();
    collect(probe.probeWindow());
    expectEnglish();
}

TEST_F(EnglishTexts, TheQrCodeViewIsEnglish)
{
    QrCodeView view(*window);
    // Opened before collecting, so that texts set by open() are included.
    view.open(QStringLiteral("https://skola.example.cz/korvalis/#nastaveni=e30"));
    collect(view);
    expectEnglish();
}

TEST_F(EnglishTexts, AnErrorBoxIsEnglish)
{
    showActive();
    // The new folder is empty, so the file cannot exist and opening has to fail. Its name has no
    // Czech letter, which would count as a leftover if the box quotes it.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing.korvalis"));
    LessonTools& lesson = window->host().tool<LessonTools>();
    EXPECT_FALSE(lesson.openFile(path));
    ASSERT_NE(lesson.errorBox(), nullptr);
    collect(*lesson.errorBox());
    expectEnglish();
}

} // namespace
