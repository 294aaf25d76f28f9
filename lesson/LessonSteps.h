#pragma once

#include "lesson/Lesson.h"
#include "lesson/LessonWindow.h"
#include "lesson/StepDialog.h"
#include "widgets/FileChooser.h"

#include <QObject>
#include <QPointer>
#include <QString>

class LessonTools;
class QAction;
class ToolHost;

// A lesson of steps in the window: "Přidat toto nastavení do lekce…" adds
// the set-up as it stands as the next step, with its title and note; the
// lesson window renames, reorders and removes steps and shows the current
// step's note; Page Down and Page Up (what a presenter's clicker sends) go
// to the next and the previous step in the window and in every view of it,
// while the lesson has more than one step and no dialog is open (the scroll
// bars keep the keys otherwise); the window's title names the step and its number ("3/7").
// Opening a file through the set-up tools opens its lesson at the first
// step; "Uložit lekci…" writes the whole lesson ("Uložit nastavení…" the
// set-up as it stands, as before). The lesson tools come later in
// the list (their items stay the last of the menu). The items are in the
// teaching menu (TeachingMenu).
class LessonStepsTool : public QObject {
    Q_OBJECT
public:
    explicit LessonStepsTool(ToolHost& host);

    // Hands the set-up tools the lesson to save and takes every lesson they
    // open; the program's list does it as soon as both are made.
    void connectFiles(LessonTools& files);

    const Lesson& lesson() const { return lesson_; }
    int current() const { return current_; }
    // Puts the lesson in place of the one there was, at its first step.
    void setLesson(const Lesson& lesson);
    // Adds the set-up as it stands as a step after the last, and makes it current.
    void addStep(const QString& title, const QString& note);
    // Applies the step and makes it current; one outside the lesson does nothing.
    void goTo(int step);
    void next() { goTo(current_ + 1); }
    void previous() { goTo(current_ - 1); }
    // Moves a step by one place up (-1) or down (+1).
    void move(int step, int by);
    void remove(int step);
    // Asks the step's new title and note.
    void rename(int step);
    void renameTo(int step, const QString& title, const QString& note);
    // Writes the whole lesson; a failure shows the error box.
    bool saveFile(const QString& path);
    FileChooser& files() const { return *files_; }

    // A step as the list and the title name it: "3/7 Rázy".
    static QString stepName(const Lesson& lesson, int step);
    // The ready-made lesson: the ready-made set-ups, each with what to watch.
    static Lesson readyMade();

    struct Actions {
        QAction* add = nullptr;
        QAction* window = nullptr;
        QAction* readyMade = nullptr;
        QAction* save = nullptr;
        QAction* next = nullptr;
        QAction* previous = nullptr;
    };
    const Actions& actions() const { return actions_; }
    LessonWindow* window() const { return window_; }
    StepDialog* dialog() const { return dialog_; }

public slots:
    void askStep();
    void showWindow();
    // The whole lesson into a file through the file chooser.
    void showSaveDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LessonTools& lessonTools() const;
    bool isOfTheWindow(const QWidget& widget) const;
    static int stepOf(int key, const QWidget& widget);
    static bool takesArrows(const QWidget& widget);
    void changed();
    void askText(int step);

    ToolHost& host_;
    Lesson lesson_;
    int current_ = -1;
    Actions actions_;
    FileChooser* files_;
    QPointer<LessonWindow> window_;
    QPointer<StepDialog> dialog_;
};
