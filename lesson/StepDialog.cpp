/*
 * Lays out a one-line title and a multi-line note above the OK and Cancel buttons. The buttons
 * only end the dialog as accepted or rejected; title() and note() read the boxes when called,
 * whichever button was pressed.
 */
#include "lesson/StepDialog.h"

#include "lesson/LessonFormat.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

StepDialog::StepDialog(const QString& windowTitle, const QString& title, const QString& note, QWidget* parent)
    : QDialog(parent)
    , title_(new QLineEdit(title, this))
    , note_(new QPlainTextEdit(note, this))
{
    setWindowTitle(windowTitle);
    setAccessibleName(windowTitle);
    title_->setMaxLength(LessonFormat::maxTitle);
    title_->setAccessibleName(tr("Název kroku"));
    note_->setAccessibleName(tr("Poznámka pro učitele"));
    // Tab moves on to the next control instead of typing a tab into the note.
    note_->setTabChangesFocus(true);
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Název:"), title_);
    form->addRow(tr("&Poznámka pro učitele:"), note_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Zrušit"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString StepDialog::title() const { return title_->text().trimmed(); }

// QPlainTextEdit has no maximum length to set, unlike the title's box, so the note is cut only
// here.
QString StepDialog::note() const { return note_->toPlainText().left(LessonFormat::maxNote); }
