/*
 * Leads the user from the menu item to a saved GIF in a chain of callbacks: ask() opens the
 * choices, accepting them opens the file chooser, its callback runs save(), and the job's finished
 * signal runs finish(). The whole animation is built in memory, and the chooser writes it only at
 * the end, so cancelling the progress dialog leaves no partial file. The QPointers clear
 * themselves when their dialogs are deleted, which is how ask() knows whether one is still open.
 */
#include "picture/AnimationTool.h"

#include "picture/AnimationDialog.h"
#include "picture/AnimationJob.h"
#include "picture/PictureTools.h"
#include "wave/Timing.h"
#include "widgets/DialogFront.h"
#include "widgets/NumberFormat.h"
#include "window/ToolHost.h"

#include <QAction>
#include <QDateTime>
#include <QMessageBox>
#include <QProgressDialog>

#include <memory>

AnimationTool::AnimationTool(ToolHost& host, PictureTools& pictures)
    : QObject(&host.window())
    , host_(host)
    , pictures_(pictures)
    , action_(new QAction(tr("Uložit animaci…"), this))
    , chooser_(new FileChooser(QStandardPaths::PicturesLocation, [this] { return front(); },
                               tr("Chyba při ukládání animace"), this))
{
    connect(action_, &QAction::triggered, this, &AnimationTool::ask);
}

QWidget* AnimationTool::front() const { return &DialogFront::viewOf(host_.window()); }

QString AnimationTool::defaultFileName()
{
    return QStringLiteral("korvalis-%1.gif")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

// The picture is the one on the screen when the user asked; the waves go on
// moving behind the dialogs.
void AnimationTool::ask()
{
    // While the choices or the progress dialog are open, a second request only brings that dialog
    // forward.
    if (dialog_ || progress_) {
        QDialog* open = dialog_ ? static_cast<QDialog*>(dialog_) : static_cast<QDialog*>(progress_);
        open->raise();
        open->activateWindow();
        return;
    }
    // The picture is taken before the dialog opens and is shared with the callbacks, which run
    // after ask() has returned.
    auto picture = std::make_shared<FramePicture>(pictures_.printPicture());
    auto* dialog = new AnimationDialog(picture->snapshot(), front());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog_ = dialog;
    DialogFront::show(*dialog, *front());
    connect(dialog, &QDialog::accepted, this, [this, dialog, picture] {
        // Both numbers are copied out now because the dialog deletes itself once closed, while the
        // chooser's callback may run later.
        const int frames = dialog->frames();
        const int step = dialog->step();
        chooser_->choose({tr("Uložit animaci"), tr("Uložit animaci do souboru")}, defaultFileName(),
                         {{tr("Animace GIF (*.gif)"), QStringLiteral("gif")}},
                         [this, picture, frames, step](const QString& path) { save(*picture, frames, step, path); });
    });
}

void AnimationTool::save(const FramePicture& picture, int frames, int step, const QString& path)
{
    auto* job = new AnimationJob(picture, frames, step, this);
    job_ = job;
    // The maximum comes from the job, which raises the frame count to at least 1.
    auto* progress = new QProgressDialog(tr("Ukládá se animace…"), tr("Zrušit"), 0, job->frames(), front());
    progress->setWindowTitle(tr("Uložit animaci"));
    progress->setAccessibleName(tr("Průběh ukládání animace"));
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->setWindowModality(Qt::WindowModal);
    // With these two left on, the dialog would reset and hide itself on the last progress value;
    // the finished handler closes it instead.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    progress_ = progress;
    connect(job, &AnimationJob::progressed, progress, &QProgressDialog::setValue);
    connect(progress, &QProgressDialog::canceled, job, [job, progress] {
        job->cancel();
        job->deleteLater();
        progress->close();
    });
    connect(job, &AnimationJob::finished, this, [this, job, progress, path, frames, step](std::optional<QByteArray> bytes) {
        // The job is still emitting its signal here, so its deletion has to wait for the event
        // loop.
        job->deleteLater();
        if (progress_) {
            // Closing a QProgressDialog emits canceled, which would run the cancel handler on a
            // job that has already ended.
            progress->disconnect(job);
            progress->close();
        }
        finish(path, bytes, frames, step);
    });
    DialogFront::show(*progress, *front());
    job->start();
}

void AnimationTool::finish(const QString& path, const std::optional<QByteArray>& bytes, int frames, int step)
{
    // A false result ends the chain without the closing box. The size is read from bytes below, so
    // bytes must hold a value whenever write() returns true.
    if (!chooser_->write(path, bytes, tr("Animace")))
        return;
    auto* box = new QMessageBox(QMessageBox::Information, tr("Uložit animaci"),
                                doneText(frames, step, bytes->size()), QMessageBox::Ok, front());
    box->setAccessibleName(tr("Animace uložena"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    doneBox_ = box;
    DialogFront::show(*box, *front());
}

QString AnimationTool::doneText(int frames, int step, qint64 bytes)
{
    // 50 frames of 2 ticks are 100 ticks, 1.00 s; a kB here is 1024 bytes.
    const double seconds = frames * step / wave::ticksPerSecond;
    return tr("Animace je uložena: %n snímků, %1 s, %2 kB.", nullptr, frames)
        .arg(fixedNumber(seconds, 2))
        .arg(fixedNumber(static_cast<double>(bytes) / 1024.0, 1));
}
