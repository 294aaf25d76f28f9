#pragma once

#include "lesson/LessonSetup.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

// The field of a LessonSetup that one key of the file holds; its type is
// the key's type in the file: an integer, a truth value, a palette's name,
// or an integer that may be absent (the probe's column).
using SetupField = std::variant<std::int32_t*, bool*, TracePalette::Kind*, std::optional<std::int32_t>*>;

// One key of the file, in the order it is written. A key of a group stands
// in that group's braces ("wave1": {"amplitude": …}).
struct SetupKey {
    const char* group; // empty at the top level
    const char* name;
    wave::ControlRange range; // an integer's values; unused for the others
    int since;                // the version of the format that brought the key
    // An optional key is written only where its value differs from the
    // default set-up's; a file that leaves it out means the default. A key
    // that is not optional must stand in every file of its version or later.
    bool optional;
    SetupField (*field)(LessonSetup&);

    QString path() const; // "wave1.amplitude"
};

// The keys of one version of the format, and that version.
struct SetupTable {
    std::span<const SetupKey> keys;
    int latest;
};

// The text of a set-up file: JSON with the format's name and version, each
// value the integer of its control or a truth value, so that writing and
// reading give back the same set-up. Both directions follow one table of
// keys (keys()). Reading is strict: a value out of its control's range, of
// the wrong type, a missing, unknown or repeated key or an unknown version
// is an error, described in one Czech sentence.
class SetupFormat {
public:
    static constexpr const char* name = "korvalis-setup";
    // The latest version; files of every version from 1 to it are read.
    static constexpr int version = 2;
    // No set-up is longer; a file over this size is refused unread.
    static constexpr qint64 sizeLimit = 1024 * 1024;
    // A key or value of the file is shown in a message cut to this many
    // characters, its control characters escaped.
    static constexpr std::size_t shownCharacters = 60;

    struct Result {
        LessonSetup setup;
        QString error; // empty when the text was a set-up

        bool ok() const { return error.isEmpty(); }
    };

    static std::span<const SetupKey> keys();
    // The format as this program has it: keys() up to `version`. A test may
    // give a table of a later version, to read and write as a later program.
    static SetupTable table();
    // The lowest version that holds every key the set-up writes.
    static int versionFor(const LessonSetup& lesson, const SetupTable& format = table());

    static QByteArray write(const LessonSetup& lesson, const SetupTable& format = table());
    static Result read(const QByteArray& text, const SetupTable& format = table());

    // A text from a file as a message may show it: quoted, cut short, its
    // control and direction characters escaped.
    static QString quoted(const QString& text);
};
