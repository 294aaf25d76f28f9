#pragma once

#include "lesson/LessonSetup.h"

#include <QByteArray>
#include <QString>

// The text of a set-up file: JSON with the format's name and version, each
// value the integer of its control or a truth value, so that writing and
// reading give back the same set-up. Reading is strict: a value out of its
// control's range, of the wrong type, a missing, unknown or repeated key or
// an unknown version is an error, described in one Czech sentence.
class SetupFormat {
public:
    static constexpr const char* name = "korvalis-setup";
    static constexpr int version = 1;
    // No set-up is longer; a file over this size is refused unread.
    static constexpr qint64 sizeLimit = 1024 * 1024;

    struct Result {
        LessonSetup setup;
        QString error; // empty when the text was a set-up

        bool ok() const { return error.isEmpty(); }
    };

    static QByteArray write(const LessonSetup& lesson);
    static Result read(const QByteArray& text);
};
