#include "lesson/LessonSteps.h"

#include "lesson/LessonTools.h"
#include "lesson/LessonWindow.h"
#include "lesson/StepDialog.h"
#include "physics/ScenarioTexts.h"
#include "picture/PictureTools.h"
#include "widgets/DialogFront.h"
#include "window/ToolHost.h"
#include "wave/Scenario.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <utility>

LessonStepsTool::LessonStepsTool(ToolHost& host)
    : QObject(&host.window())
    , host_(host)
{
    using Menu = ToolHost::Menu;
    actions_.add = new QAction(tr("Přidat toto nastavení do lekce…"), this);
    actions_.window = new QAction(tr("Lekce…"), this);
    actions_.readyMade = new QAction(tr("Připravená lekce"), this);
    actions_.next = host_.addKey(tr("Další krok lekce"), QKeySequence(Qt::Key_PageDown), this);
    actions_.previous = host_.addKey(tr("Předchozí krok lekce"), QKeySequence(Qt::Key_PageUp), this);
    connect(actions_.add, &QAction::triggered, this, &LessonStepsTool::askStep);
    connect(actions_.window, &QAction::triggered, this, &LessonStepsTool::showWindow);
    connect(actions_.readyMade, &QAction::triggered, this, [this] {
        setLesson(readyMade());
        showWindow();
    });
    connect(actions_.next, &QAction::triggered, this, &LessonStepsTool::next);
    connect(actions_.previous, &QAction::triggered, this, &LessonStepsTool::previous);
    // One submenu, so that the context menu stays short enough for a finger's
    // tall items on a small screen.
    auto* menu = new QMenu(tr("Lekce"), host_.contextMenu());
    menu->setAccessibleName(tr("Lekce z kroků"));
    for (QAction* action : {actions_.add, actions_.window, actions_.readyMade, actions_.next, actions_.previous})
        menu->addAction(action);
    host_.add(menu, Menu::File);
    changed();
}

LessonTools& LessonStepsTool::lessonTools() const { return host_.tool<LessonTools>(); }

void LessonStepsTool::connectFiles(LessonTools& files)
{
    files.setLessonFile(
        [this](const Lesson& lesson) {
            lesson_ = lesson;
            current_ = 0;
            changed();
        },
        [this]() -> std::optional<Lesson> {
            // A set-up opened alone is saved as it now stands, as before.
            const bool plain = lesson_.steps.size() == 1 && lesson_.steps.front().title.isEmpty() &&
                               lesson_.steps.front().note.isEmpty();
            if (lesson_.steps.empty() || plain)
                return std::nullopt;
            return lesson_;
        });
}

void LessonStepsTool::setLesson(const Lesson& lesson)
{
    lesson_ = lesson;
    current_ = -1;
    if (lesson_.steps.empty())
        changed();
    else
        goTo(0);
}

void LessonStepsTool::addStep(const QString& title, const QString& note)
{
    lesson_.steps.push_back({title, note, lessonTools().current()});
    current_ = static_cast<int>(lesson_.steps.size()) - 1;
    changed();
}

void LessonStepsTool::goTo(int step)
{
    if (step < 0 || step >= static_cast<int>(lesson_.steps.size()))
        return;
    current_ = step;
    lessonTools().apply(lesson_.steps[static_cast<std::size_t>(step)].setup);
    changed();
}

void LessonStepsTool::move(int step, int by)
{
    const int to = step + by;
    const int count = static_cast<int>(lesson_.steps.size());
    if (step < 0 || step >= count || to < 0 || to >= count)
        return;
    std::swap(lesson_.steps[static_cast<std::size_t>(step)], lesson_.steps[static_cast<std::size_t>(to)]);
    if (current_ == step)
        current_ = to;
    else if (current_ == to)
        current_ = step;
    changed();
}

void LessonStepsTool::remove(int step)
{
    if (step < 0 || step >= static_cast<int>(lesson_.steps.size()))
        return;
    lesson_.steps.erase(lesson_.steps.begin() + step);
    if (current_ > step || current_ >= static_cast<int>(lesson_.steps.size()))
        --current_;
    changed();
}

void LessonStepsTool::renameTo(int step, const QString& title, const QString& note)
{
    if (step < 0 || step >= static_cast<int>(lesson_.steps.size()))
        return;
    lesson_.steps[static_cast<std::size_t>(step)].title = title;
    lesson_.steps[static_cast<std::size_t>(step)].note = note;
    changed();
}

QString LessonStepsTool::stepName(const Lesson& lesson, int step)
{
    const QString number = QStringLiteral("%1/%2").arg(step + 1).arg(lesson.steps.size());
    const QString& title = lesson.steps[static_cast<std::size_t>(step)].title;
    return title.isEmpty() ? number : number + QLatin1Char(' ') + title;
}

// The window's title, the keys' state and the lesson window follow the lesson.
void LessonStepsTool::changed()
{
    const bool walks = lesson_.steps.size() > 1;
    actions_.next->setEnabled(walks);
    actions_.previous->setEnabled(walks);
    QString title = QStringLiteral("Korvalis");
    if (current_ >= 0 && !lesson_.steps.empty())
        title += QStringLiteral(" – ") + stepName(lesson_, current_);
    host_.window().setWindowTitle(title);
    host_.tool<PictureTools>().setProjectorHeading(
        current_ >= 0 && !lesson_.steps.empty() ? tr("krok %1").arg(stepName(lesson_, current_)) : QString());
    if (window_)
        window_->refresh();
}

void LessonStepsTool::askStep() { askText(-1); }

void LessonStepsTool::rename(int step)
{
    if (step >= 0 && step < static_cast<int>(lesson_.steps.size()))
        askText(step);
}

// step -1: a new step from the set-up as it stands.
void LessonStepsTool::askText(int step)
{
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    QWidget& front = DialogFront::viewOf(host_.window());
    const LessonStep* old = step >= 0 ? &lesson_.steps[static_cast<std::size_t>(step)] : nullptr;
    auto* dialog = new StepDialog(step < 0 ? tr("Přidat do lekce") : tr("Přejmenovat krok"),
                                  old ? old->title : QString(), old ? old->note : QString(), &front);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog_ = dialog;
    DialogFront::show(*dialog, front);
    connect(dialog, &QDialog::accepted, this, [this, dialog, step] {
        if (step < 0)
            addStep(dialog->title(), dialog->note());
        else
            renameTo(step, dialog->title(), dialog->note());
    });
}

void LessonStepsTool::showWindow()
{
    if (!window_)
        window_ = new LessonWindow(*this, host_.window());
    window_->refresh();
    window_->show();
    window_->raise();
}

Lesson LessonStepsTool::readyMade()
{
    Lesson lesson;
    for (const wave::Scenario& scenario : wave::scenarios()) {
        LessonStep step;
        step.title = ScenarioTexts::name(scenario.kind);
        step.note = ScenarioTexts::note(scenario.kind);
        step.setup.setup = scenario.setup;
        lesson.steps.push_back(step);
    }
    return lesson;
}
