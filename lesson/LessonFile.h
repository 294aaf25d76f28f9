#pragma once

#include "lesson/LessonFormat.h"
#include "lesson/SetupFormat.h"

#include <QString>

// A set-up on the disk: a set-up file of its own, or a PNG or SVG picture
// saved by the program, which carries the set-up's text under its own key.
class LessonFile {
public:
    // The key of the set-up's text in a picture's file.
    static constexpr const char* pictureKey = "korvalis-setup";
    // A picture is larger than a set-up; one larger than this is not ours.
    static constexpr qint64 pictureLimit = 64 * 1024 * 1024;

    // The set-up in the file, or the Czech reason why there is none, a
    // sentence. Only a regular file is opened; one larger than its kind can
    // be is refused without reading it all.
    static SetupFormat::Result read(const QString& path);
    // The lesson in the file: a lesson file's steps, or the set-up of a
    // set-up file or a picture as a lesson of one step. read() gives its
    // first step.
    static LessonFormat::Result readLesson(const QString& path);
    // Writes the set-up file whole or not at all; an empty string when it was
    // written, otherwise the system's reason.
    static QString write(const QString& path, const LessonSetup& lesson);
};
