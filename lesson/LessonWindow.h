#pragma once

#include <QWidget>

class LessonStepsTool;
class QLabel;
class QListWidget;
class QPushButton;

// The lesson's steps in a small tool window beside the main window: the
// list (the current step chosen; a double click or Enter goes to a step),
// buttons to move a step up or down, rename it and remove it, and the
// current step's note for the teacher.
class LessonWindow : public QWidget {
    Q_OBJECT
public:
    LessonWindow(LessonStepsTool& steps, QWidget& parent);

    // Shows the lesson as it now is.
    void refresh();

    QListWidget* list() const { return list_; }
    QLabel* note() const { return note_; }
    QPushButton* upButton() const { return up_; }
    QPushButton* downButton() const { return down_; }
    QPushButton* renameButton() const { return rename_; }
    QPushButton* removeButton() const { return remove_; }

private:
    int chosen() const;

    LessonStepsTool& steps_;
    QListWidget* list_;
    QLabel* note_;
    QPushButton* up_;
    QPushButton* down_;
    QPushButton* rename_;
    QPushButton* remove_;
};
