/*
 * Offers one checkable menu item for each language and carries out the choice. The constructor
 * ties each item to choose(), which saves the language, marks its item and puts up a new notice in
 * place of the one still open. The language in use is only compared with the choice, not switched,
 * and that comparison picks the notice's text.
 */
#include "picture/LanguageTool.h"

#include "widgets/DialogFront.h"
#include "window/ToolHost.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>

namespace {

constexpr std::array<Language::Kind, 2> kinds{Language::Kind::Czech, Language::Kind::English};

// Each language is named in itself.
QString nameOf(Language::Kind kind)
{
    return kind == Language::Kind::English ? QStringLiteral("English") : QStringLiteral("Čeština");
}

// Said in the language chosen, which the user reads.
QString noticeIn(Language::Kind kind)
{
    return Language::translate(kind, "LanguageTool", QT_TRANSLATE_NOOP("LanguageTool",
        "Texty programu budou česky od jeho příštího spuštění."));
}

} // namespace

LanguageTool::LanguageTool(ToolHost& host)
    : QObject(&host.window())
    , host_(host)
{
    auto* menu = new QMenu(QStringLiteral("Jazyk / Language"), host.contextMenu());
    menu->setAccessibleName(QStringLiteral("Jazyk / Language"));
    auto* group = new QActionGroup(this);
    for (const Language::Kind kind : kinds) {
        QAction* action = menu->addAction(nameOf(kind));
        action->setCheckable(true);
        action->setChecked(kind == Language::current());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, kind] { choose(kind); });
        // The kind's number is the index, here and in action(), so the kinds must be numbered 0
        // and 1.
        actions_[static_cast<std::size_t>(kind)] = action;
    }
    host.add(menu, ToolHost::Menu::View);
}

// Kept for the next start; the box says so in the language chosen, or that
// it is the language of the texts already.
void LanguageTool::choose(Language::Kind kind)
{
    Language::save(*Language::settings(), kind);
    // Needed when choose() is called without a click. The group unmarks the other item, and
    // setChecked() does not emit triggered, so choose() is not entered again.
    action(kind)->setChecked(true);
    if (notice_)
        notice_->close();
    const QString text = kind == Language::current()
        ? Language::translate(kind, "LanguageTool", QT_TRANSLATE_NOOP("LanguageTool", "Texty programu jsou česky."))
        : noticeIn(kind);
    QWidget& view = DialogFront::viewOf(host_.window());
    // The box deletes itself on closing; the QPointer then turns null, so the check above never
    // meets a deleted box.
    notice_ = new QMessageBox(QMessageBox::Information, QStringLiteral("Korvalis"), text, QMessageBox::Ok, &view);
    notice_->setAttribute(Qt::WA_DeleteOnClose);
    notice_->setAccessibleName(QStringLiteral("Jazyk / Language"));
    notice_->setWindowModality(Qt::WindowModal);
    DialogFront::show(*notice_, view);
}
