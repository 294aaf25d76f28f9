#pragma once

#include "lesson/Lesson.h"
#include "lesson/SetupFormat.h"

#include <QByteArray>
#include <QString>

// A lesson's file: the set-up format's next version. A lesson of one step
// without a title or a note is written as the set-up alone, byte for byte
// as SetupFormat writes it (so it opens in older programs); any other is
// written as version SetupFormat::version + 1, which older programs refuse
// as a later version:
//
//   {"format": "korvalis-setup", "version": 3,
//    "steps": [{"title": …, "note": …, "setup": {a set-up file's object}}, …]}
//
// Each step's "setup" is read by SetupFormat, with all its checks; a fault
// in it is named with the step's number. A set-up file of any version the
// program reads is a lesson of one step.
class LessonFormat {
public:
    static constexpr int version = SetupFormat::version + 1;
    static constexpr int maxSteps = 200;
    static constexpr int maxTitle = 200;  // characters
    static constexpr int maxNote = 4000;  // characters

    struct Result {
        Lesson lesson;
        QString error; // empty when the text was a lesson or a set-up

        bool ok() const { return error.isEmpty(); }
    };

    static QByteArray write(const Lesson& lesson);
    static Result read(const QByteArray& text);
};
