#pragma once

#include "lesson/LessonSetup.h"

#include <QString>

#include <vector>

// One step of a lesson: a set-up, with a short title and a note for the
// teacher (what to watch, what to ask).
struct LessonStep {
    QString title;
    QString note;
    LessonSetup setup;

    friend bool operator==(const LessonStep&, const LessonStep&) = default;
};

// A lesson: its steps in their order. A set-up file of the versions before
// lessons is a lesson of one step without a title or a note.
struct Lesson {
    std::vector<LessonStep> steps;

    friend bool operator==(const Lesson&, const Lesson&) = default;
};
