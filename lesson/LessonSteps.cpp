#include "lesson/LessonSteps.h"

#include "lesson/LessonTools.h"
#include "lesson/LessonWindow.h"
#include "lesson/StepDialog.h"
#include "physics/ScenarioTexts.h"
#include "picture/PictureTools.h"
#include "widgets/DialogFront.h"
#include "window/ToolHost.h"
#include "wave/Scenario.h"

#include "lesson/LessonFormat.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

LessonStepsTool::LessonStepsTool(ToolHost& host)
    : QObject(&host.window())
    , host_(host)
    , files_(new FileChooser(QStandardPaths::DocumentsLocation, [this] { return &DialogFront::viewOf(host_.window()); },
                             tr("Chyba při ukládání lekce"), this))
{
    actions_.add = new QAction(tr("Přidat toto nastavení do lekce…"), this);
    actions_.window = new QAction(tr("Lekce…"), this);
    actions_.readyMade = new QAction(tr("Připravená lekce"), this);
    actions_.save = new QAction(tr("Uložit lekci…"), this);
    connect(actions_.save, &QAction::triggered, this, &LessonStepsTool::showSaveDialog);
    actions_.next = new QAction(tr("Další krok lekce"), this);
    actions_.previous = new QAction(tr("Předchozí krok lekce"), this);
    // Page Down and Page Up are the steps' only while the lesson has more
    // than one: otherwise they stay the scroll bars' keys. So they are taken
    // before any control sees them, in the window and its views, rather than
    // made window keys.
    qApp->installEventFilter(this);
    connect(actions_.add, &QAction::triggered, this, &LessonStepsTool::askStep);
    connect(actions_.window, &QAction::triggered, this, &LessonStepsTool::showWindow);
    connect(actions_.readyMade, &QAction::triggered, this, [this] {
        setLesson(readyMade());
        showWindow();
    });
    connect(actions_.next, &QAction::triggered, this, &LessonStepsTool::next);
    connect(actions_.previous, &QAction::triggered, this, &LessonStepsTool::previous);

    changed();
}

LessonTools& LessonStepsTool::lessonTools() const { return host_.tool<LessonTools>(); }

void LessonStepsTool::connectFiles(LessonTools& files)
{
    files.setLessonOpened(
        [this](const Lesson& lesson) {
            lesson_ = lesson;
            current_ = 0;
            changed();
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
    actions_.save->setEnabled(!lesson_.steps.empty());
    actions_.next->setEnabled(walks);
    actions_.previous->setEnabled(walks);
    // A set-up opened alone is a lesson of one step without a title, which
    // the titles do not name.
    const bool named = current_ >= 0 && !lesson_.steps.empty() &&
                       (walks || !lesson_.steps[static_cast<std::size_t>(current_)].title.isEmpty());
    QString title = QStringLiteral("Korvalis");
    if (named)
        title += QStringLiteral(" – ") + stepName(lesson_, current_);
    host_.window().setWindowTitle(title);
    host_.tool<PictureTools>().setProjectorHeading(named ? tr("krok %1").arg(stepName(lesson_, current_)) : QString());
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

// The whole lesson, its steps as they were added; the set-up as it stands
// is saved by "Uložit nastavení…" as before.
void LessonStepsTool::showSaveDialog()
{
    if (lesson_.steps.empty())
        return;
    auto lesson = std::make_shared<Lesson>(lesson_);
    files_->save({tr("Uložit lekci"), tr("Uložit lekci do souboru")}, QStringLiteral("lekce.korvalis"),
                 {{tr("Lekce Korvalis (*.korvalis)"), QStringLiteral("korvalis")}},
                 [lesson](const QString&) { return std::optional<QByteArray>(LessonFormat::write(*lesson)); },
                 tr("Lekce"));
}

bool LessonStepsTool::saveFile(const QString& path)
{
    return files_->write(path, LessonFormat::write(lesson_), tr("Lekce"));
}

// A press of Page Down or Page Up in the main window or a window of its own
// (the projector view, the classroom view), while no dialog is modal; the
// arrow keys too where the widget with the keyboard does not take them.
bool LessonStepsTool::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || lesson_.steps.size() < 2 || QApplication::activeModalWidget())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !isOfTheWindow(*widget))
        return false;
    const int direction = stepOf(key->key(), *widget);
    if (direction > 0)
        next();
    else if (direction < 0)
        previous();
    return direction != 0;
}

// +1 for the next step, -1 for the previous one, 0 for a key that is not a
// step key for this widget.
int LessonStepsTool::stepOf(int key, const QWidget& widget)
{
    switch (key) {
    case Qt::Key_PageDown: return 1;
    case Qt::Key_PageUp: return -1;
    case Qt::Key_Right:
    case Qt::Key_Down: return takesArrows(widget) ? 0 : 1;
    case Qt::Key_Left:
    case Qt::Key_Up: return takesArrows(widget) ? 0 : -1;
    default: return 0;
    }
}

// The controls that move with the arrow keys: bars, spin boxes, lists, text
// fields, a radio group's buttons, menus.
bool LessonStepsTool::takesArrows(const QWidget& widget)
{
    return qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget)
           || qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget)
           || qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget)
           || qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QRadioButton*>(&widget)
           || qobject_cast<const QMenu*>(&widget) || qobject_cast<const QMenuBar*>(&widget)
           || qobject_cast<const QAbstractItemView*>(widget.parentWidget());
}

bool LessonStepsTool::isOfTheWindow(const QWidget& widget) const
{
    for (const QWidget* each = widget.window(); each; each = each->parentWidget() ? each->parentWidget()->window() : nullptr)
        if (each == &host_.window())
            return !qobject_cast<const LessonWindow*>(widget.window());
    return false;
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
