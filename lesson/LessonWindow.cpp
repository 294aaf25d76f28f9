/*
 * Shows the lesson that LessonStepsTool holds and passes the user's wishes back to it. Each button
 * or activated item calls the tool with the chosen row; the handlers do not touch the list
 * themselves. What the tool changed appears here once refresh() is called, which rebuilds the
 * list, the note and the buttons' state.
 */
#include "lesson/LessonWindow.h"

#include "lesson/LessonSteps.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LessonWindow::LessonWindow(LessonStepsTool& steps, QWidget& parent)
    : QWidget(&parent, Qt::Tool)
    , steps_(steps)
    , list_(new QListWidget(this))
    , note_(new QLabel(this))
    , up_(new QPushButton(tr("&Nahoru"), this))
    , down_(new QPushButton(tr("&Dolů"), this))
    , rename_(new QPushButton(tr("&Přejmenovat…"), this))
    , remove_(new QPushButton(tr("&Odebrat"), this))
{
    setWindowTitle(tr("Lekce"));
    setAccessibleName(tr("Kroky lekce"));
    list_->setAccessibleName(tr("Kroky lekce"));
    note_->setWordWrap(true);
    note_->setAccessibleName(tr("Poznámka pro učitele"));
    // A note is shown exactly as written; the label would otherwise guess the format and could
    // take a note with <b> in it as rich text.
    note_->setTextFormat(Qt::PlainText);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {up_, down_, rename_, remove_})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    layout->addWidget(note_);
    resize(360, 360);
    connect(list_, &QListWidget::itemActivated, this, [this] { steps_.goTo(chosen()); });
    connect(up_, &QPushButton::clicked, this, [this] { steps_.move(chosen(), -1); });
    connect(down_, &QPushButton::clicked, this, [this] { steps_.move(chosen(), 1); });
    connect(rename_, &QPushButton::clicked, this, [this] { steps_.rename(chosen()); });
    connect(remove_, &QPushButton::clicked, this, [this] { steps_.remove(chosen()); });
}

// Rows equal step indices, since refresh() adds one item for each step in order. With no row
// chosen this is -1, which goes to steps_ as it is.
int LessonWindow::chosen() const { return list_->currentRow(); }

void LessonWindow::refresh()
{
    const Lesson& lesson = steps_.lesson();
    list_->clear();
    for (std::size_t i = 0; i < lesson.steps.size(); ++i)
        list_->addItem(LessonStepsTool::stepName(lesson, static_cast<int>(i)));
    const int current = steps_.current();
    // Clearing the list lost the chosen row, so it is set again; a negative index means no current
    // step.
    if (current >= 0)
        list_->setCurrentRow(current);
    note_->setText(current >= 0 ? lesson.steps[static_cast<std::size_t>(current)].note : QString());
    const bool any = !lesson.steps.empty();
    // Only an empty lesson disables the buttons, so Up stays enabled on the first step and
    // steps_.move() gets the call.
    for (QPushButton* button : {up_, down_, rename_, remove_})
        button->setEnabled(any);
}
