#pragma once

#include "lesson/LessonSetup.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <random>

// The files of a soak run, in a folder of its own: set-ups and pictures whose
// set-up is known, files that every open must refuse with its box (text that
// is not a set-up, a set-up of a later version, an empty file, one of a BOM
// alone, one over the size limit, a FIFO, a symbolic link loop, a JPEG, a
// damaged and a cut PNG of the program's, a PNG whose chunk declares 2 GB,
// a device), names that no file has, and names to save under: a few of each
// kind, so that saving again asks to replace, and a folder that does not
// exist, where saving must fail with its box.
class SoakFiles {
public:
    // What opening a file must give: its set-up, the travel offsets only
    // where they were known when it was saved (a moving picture's move on
    // between the dialog and the file).
    struct Known {
        LessonSetup setup;
        bool shiftsKnown = true;
    };

    SoakFiles();

    // The folder and the files that need no window; false, with the reason,
    // when one could not be made.
    bool make(QString& failure);
    // The damaged pictures, made from a good picture of the program's.
    bool makeDamagedPictures(const QString& picture, QString& failure);

    QString folder() const { return folder_.path(); }
    QString path(const QString& name) const { return folder_.filePath(name); }

    void setKnown(const QString& path, const Known& known) { known_[path] = known; }
    std::optional<Known> known(const QString& path) const;
    bool mustBeRefused(const QString& path) const { return refused_.contains(path); }
    bool failsToSave(const QString& path) const;

    // Any file to open: a known one, one to refuse, or one that is not there.
    QString toOpen(std::mt19937_64& random) const;
    // A name to save a set-up, a picture (PNG or SVG) or a sound under.
    QString setupName(std::mt19937_64& random) const;
    QString pictureName(std::mt19937_64& random) const;
    QString soundName(std::mt19937_64& random) const;
    QString animationName(std::mt19937_64& random) const;
    // A name for a file of another tool, with the suffix its dialog gives.
    QString otherName(std::mt19937_64& random, const QString& suffix) const;

private:
    bool writeFile(const QString& name, const QByteArray& contents, QString& failure);
    QString saveName(std::mt19937_64& random, const QString& pattern, int count) const;

    QTemporaryDir folder_;
    std::map<QString, Known> known_;
    QStringList refused_;
};
