#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

// The title and the teacher's note of a lesson's step, asked when a set-up
// is added to the lesson or a step is renamed.
class StepDialog : public QDialog {
    Q_OBJECT
public:
    StepDialog(const QString& windowTitle, const QString& title, const QString& note, QWidget* parent);

    QString title() const;
    QString note() const;
    QLineEdit* titleBox() const { return title_; }
    QPlainTextEdit* noteBox() const { return note_; }

private:
    QLineEdit* title_;
    QPlainTextEdit* note_;
};
