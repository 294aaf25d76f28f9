/*
 * Checks what became of each file chosen in a dialog or dropped, by comparing the program's state
 * before and after. watch() stores a snapshot under the dialog's address, the dialog's signals
 * fill in the chosen name, and finished() takes the snapshot out and passes it to opened() or
 * saved(). A drop has no dialog, so beforeDrop() must take the snapshot that dropped() uses. What
 * a file should hold comes from SoakFiles, to which saved() adds set-ups and pictures that could
 * be read back. Results leave through two callbacks, one for failures and one for tallies.
 */
#include "FileCheck.h"

#include "lesson/LessonFile.h"
#include "lesson/LessonTools.h"
#include "lesson/SetupFormat.h"
#include "physics/PhysicsTools.h"
#include "physics/SoundTool.h"
#include "picture/AnimationTool.h"
#include "picture/PictureTools.h"
#include "wave/WaveState.h"
#include "window/ToolHost.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

std::string text(const QString& string) { return string.toStdString(); }

// Works on its own copy. It serves where a running picture may have moved the shifts on between
// two readings, so that only the other fields must agree.
LessonSetup withoutShifts(LessonSetup lesson)
{
    lesson.shift1 = 0;
    lesson.shift2 = 0;
    return lesson;
}

// The first line in which the two set-ups' texts differ.
std::string difference(const LessonSetup& found, const LessonSetup& wanted)
{
    const QList<QByteArray> a = SetupFormat::write(found).split('\n');
    const QList<QByteArray> b = SetupFormat::write(wanted).split('\n');
    // value() gives an empty array past the end, so the missing lines of a shorter text compare as
    // empty ones.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = a.value(i).trimmed();
        const QByteArray y = b.value(i).trimmed();
        if (x != y)
            return "has " + x.toStdString() + " where " + y.toStdString() + " was wanted";
    }
    // Reached when the lines differ at most in outer white space, although the caller found the
    // set-ups unequal.
    return "differs";
}

} // namespace

FileCheck::FileCheck(ToolHost& host, SoakFiles& files, Finding finding, Count count)
    : host_(host)
    , files_(files)
    , finding_(std::move(finding))
    , count_(std::move(count))
{
}

LessonSetup FileCheck::current() const { return host_.tool<LessonTools>().current(); }

bool FileCheck::running() const { return host_.state().running != 0; }

// Opening and saving a set-up share one box. Other has none to ask for, so newBox() is false for
// it.
QMessageBox* FileCheck::boxOf(Kind kind) const
{
    switch (kind) {
    case Kind::OpenSetup:
    case Kind::SaveSetup: return host_.tool<LessonTools>().errorBox();
    case Kind::SavePicture: return host_.tool<PictureTools>().errorBox();
    case Kind::SaveSound: return host_.tool<PhysicsTools>().sound().errorBox();
    case Kind::SaveAnimation: return host_.tool<AnimationTool>().chooser().errorBox();
    case Kind::Other: return nullptr;
    }
    return nullptr;
}

bool FileCheck::watches(const QFileDialog& dialog) const { return watched_.count(&dialog) != 0; }

// Which dialog it is: the one each tool holds.
void FileCheck::watch(QFileDialog& dialog)
{
    Kind kind = Kind::OpenSetup;
    if (&dialog == host_.tool<LessonTools>().fileDialog())
        kind = dialog.acceptMode() == QFileDialog::AcceptOpen ? Kind::OpenSetup : Kind::SaveSetup;
    else if (&dialog == host_.tool<PictureTools>().saveDialog())
        kind = Kind::SavePicture;
    else if (&dialog == host_.tool<PhysicsTools>().sound().saveDialog())
        kind = Kind::SaveSound;
    else if (&dialog == host_.tool<AnimationTool>().chooser().dialog())
        kind = Kind::SaveAnimation;
    else
        kind = Kind::Other;
    // This is the state that a cancel or a refusal is measured against, so it must be taken before
    // the tool acts on a file.
    watched_[&dialog] = {kind, current(), running(), boxOf(kind)};
    // Connected after the tool's own connections, so they run once the file
    // was read or written, and take the file that the tool was handed.
    connect(&dialog, &QFileDialog::fileSelected, this, [this, &dialog](const QString& file) {
        if (const auto found = watched_.find(&dialog); found != watched_.end())
            found->second.chosen = file;
    });
    connect(&dialog, &QDialog::finished, this, [this, &dialog](int result) { finished(&dialog, result); });
    // Without this, a later dialog at the same address would pass for one already watched.
    connect(&dialog, &QObject::destroyed, this, [this, &dialog] { watched_.erase(&dialog); });
}

void FileCheck::finished(QFileDialog* dialog, int result)
{
    const auto found = watched_.find(dialog);
    // A dialog watched more than once has connections from each time; the first call takes the
    // entry and the others end here.
    if (found == watched_.end())
        return;
    // Copied, because erase() destroys the entry that the checks below still need.
    const Watched watched = found->second;
    watched_.erase(found);
    // The name comes from fileSelected, so a dialog accepted without that signal counts as
    // cancelled too.
    if (result != QDialog::Accepted || watched.chosen.isEmpty()) {
        count_("file dialog cancelled");
        if (newBox(watched))
            finding_("a cancelled file dialog gave an error box");
        expectUnchanged(watched, "a cancelled file dialog");
        return;
    }
    // Only the opening of an unknown tool's file is counted here; its saving goes to saved(),
    // which counts it there.
    if (watched.kind == Kind::Other && dialog->acceptMode() == QFileDialog::AcceptOpen)
        count_("another tool's file: a name chosen");
    else if (watched.kind == Kind::OpenSetup)
        opened(watched.chosen, watched);
    else
        saved(watched.chosen, watched);
}

bool FileCheck::newBox(const Watched& watched) const
{
    // A box already there when the snapshot was taken is not blamed on this file. boxBefore
    // becomes null if that box is deleted, so a successor is still told apart from it.
    QMessageBox* box = boxOf(watched.kind);
    return box && box != watched.boxBefore && box->isVisible();
}

void FileCheck::expectUnchanged(const Watched& watched, const std::string& what)
{
    const LessonSetup now = current();
    // A picture that was running has moved on since the snapshot, so its shifts are left out.
    const bool same = watched.wasRunning ? withoutShifts(now) == withoutShifts(watched.atOpen) : now == watched.atOpen;
    if (!same)
        finding_(what + " changed the set-up: it " + difference(now, watched.atOpen));
}

void FileCheck::opened(const QString& path, const Watched& watched)
{
    const std::string name = text(QFileInfo(path).fileName());
    if (const auto known = files_.known(path)) {
        count_("set-up opened");
        if (newBox(watched))
            finding_("opening " + name + " gave a box: " + text(boxOf(watched.kind)->text()));
        const LessonSetup now = current();
        // The shifts of a file are not known when it is a picture saved while the waves were
        // running.
        const bool same = known->shiftsKnown ? now == known->setup : withoutShifts(now) == withoutShifts(known->setup);
        if (!same)
            finding_("opening " + name + ": the window " + difference(now, known->setup) + " (saved as "
                     + SetupFormat::write(known->setup).toStdString() + ", now " + SetupFormat::write(now).toStdString() + ")");
    } else if (files_.mustBeRefused(path)) {
        count_("bad file refused");
        if (!newBox(watched))
            finding_("opening " + name + " gave no error box");
        expectUnchanged(watched, "refusing " + name);
    } else {
        count_("other file opened");
    }
}

void FileCheck::saved(const QString& path, const Watched& watched)
{
    const std::string name = text(QFileInfo(path).fileName());
    if (watched.kind == Kind::SaveAnimation || watched.kind == Kind::Other) {
        count_(watched.kind == Kind::Other ? "another tool's file: a name chosen" : "animation: a name chosen");
        return;
    }
    // Asked before the general test for a box, because here a box is wanted and its absence is the
    // failure. The early return also keeps the path out of the known files.
    if (files_.failsToSave(path)) {
        count_("save into a missing folder refused");
        if (!newBox(watched))
            finding_("saving " + name + " into a missing folder gave no error box");
        if (QFileInfo::exists(path))
            finding_("saving " + name + " into a missing folder wrote it");
        return;
    }
    if (newBox(watched)) {
        finding_("saving " + name + " gave a box: " + text(boxOf(watched.kind)->text()));
        return;
    }
    if (watched.kind == Kind::SaveSound) {
        count_("sound saved");
        // A plain WAV header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8
        // for the head of the data chunk. A file of exactly 44 bytes has no samples and fails.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.read(4) != "RIFF" || file.size() <= 44)
            finding_("the sound saved as " + name + " is no WAV file");
        return;
    }
    // A set-up is the one of the moment its name was chosen; a picture's, of
    // the moment the picture was asked for.
    const bool setupFile = watched.kind == Kind::SaveSetup;
    count_(setupFile ? "set-up saved" : "picture saved");
    const SoakFiles::Known wanted = setupFile ? SoakFiles::Known{current(), true}
                                              : SoakFiles::Known{watched.atOpen, !watched.wasRunning};
    // Pictures go through the same reader as set-up files, since they carry their set-up inside.
    const SetupFormat::Result read = LessonFile::read(path);
    if (!read.ok()) {
        finding_("the file saved as " + name + " does not open: " + text(read.error));
        return;
    }
    const bool same = wanted.shiftsKnown ? read.setup == wanted.setup
                                         : withoutShifts(read.setup) == withoutShifts(wanted.setup);
    if (!same)
        finding_("the file saved as " + name + " " + difference(read.setup, wanted.setup));
    // Replaces an earlier entry for the same path, as the file itself was replaced, so a later
    // opening is compared with the last save.
    files_.setKnown(path, wanted);
}

void FileCheck::beforeDrop()
{
    drop_ = {Kind::OpenSetup, current(), running(), boxOf(Kind::OpenSetup)};
}

void FileCheck::dropped(const QString& path)
{
    // Nothing ticks between the drop and this check.
    drop_.wasRunning = false;
    // With wasRunning false, a refused drop must leave the shifts unchanged as well.
    opened(path, drop_);
}
