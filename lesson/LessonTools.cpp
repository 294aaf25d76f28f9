/*
 * Gathers the window's whole state into one LessonSetup and puts such a value back, and moves it
 * through files, links, saved pictures and the page's address. current() reads it from the host
 * and the tools, and apply() writes it to the same places. Opening, whether by dialog, drop or
 * page address, parses first and reaches apply() only on success, so failing input ends in the
 * error box with the tools untouched. Saving, the link, its QR code and the note for pictures call
 * current() when they run, so none of them keeps an old set-up.
 */
#include "lesson/LessonTools.h"

#include "lesson/LessonFile.h"
#include "lesson/PageAddress.h"
#include "lesson/SetupLink.h"
#include "physics/MarkerTool.h"
#include "physics/PhysicsTools.h"
#include "physics/StopwatchTool.h"
#include "physics/ReflectionTool.h"
#include "physics/ProbeTool.h"
#include "picture/PictureTools.h"
#include "widgets/DialogFront.h"
#include "window/SetupModel.h"
#include "window/ToolHost.h"

#include <QCoreApplication>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <array>
#include <limits>

namespace {

QString setupFilter()
{
    return QCoreApplication::translate("LessonTools", "Nastavení Korvalis (*.korvalis)");
}

// Shares setupFilter() with the save dialog, so that both name the set-up files alike.
QStringList openFilters()
{
    return {QCoreApplication::translate("LessonTools", "Nastavení a obrázky Korvalis (*.korvalis *.png *.svg)"), setupFilter(),
            QCoreApplication::translate("LessonTools", "Obrázky (*.png *.svg)"), QCoreApplication::translate("LessonTools", "Všechny soubory (*)")};
}

// The one local file that a drag carries, or an empty string.
QString droppedFile(const QMimeData* data)
{
    // Two files dragged together count as none: the empty string makes the event filter leave the
    // drag alone.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    // A web link dragged from a browser is a URL too, but it has no local path and gives an empty
    // string.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

// The window is the QObject parent and so deletes this object. files_ gets a function instead of a
// widget, so the view in front is looked up when it is called, not fixed at construction.
LessonTools::LessonTools(ToolHost& host, PictureTools& pictures, PhysicsTools& physics, ReflectionTool& reflection)
    : QObject(&host.window())
    , host_(host)
    , pictures_(pictures)
    , physics_(physics)
    , reflection_(reflection)
    , files_(new FileChooser(
          QStandardPaths::DocumentsLocation, [this] { return &DialogFront::viewOf(host_.window()); },
          QCoreApplication::translate("LessonTools", "Chyba souboru s nastavením"), this))
{
    actions_.open = addAction(QCoreApplication::translate("LessonTools", "Otevřít nastavení…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                              &LessonTools::showOpenDialog);
    actions_.save = addAction(QCoreApplication::translate("LessonTools", "Uložit nastavení…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                              &LessonTools::showSaveDialog);
    actions_.reset = addAction(QCoreApplication::translate("LessonTools", "Výchozí nastavení"), QKeySequence(Qt::CTRL | Qt::Key_R),
                               &LessonTools::startAgain);
    actions_.reset->setToolTip(QCoreApplication::translate("LessonTools", "Obraz jako po spuštění programu"));
    for (QAction* action : {actions_.open, actions_.save, actions_.reset})
        host_.add(action, ToolHost::Menu::File);
    // A link to the set-up, where the program has a web page: copied, or
    // shown as a QR code for phones to read from the board (Q chooses it
    // in an open menu).
    if (!PageAddress::base().isEmpty()) {
        // Without a page address both link actions stay null, so whoever takes them from actions()
        // has to check them first.
        actions_.copyLink = new QAction(QCoreApplication::translate("LessonTools", "Kopírovat odkaz na toto nastavení"), this);
        actions_.copyLink->setToolTip(QCoreApplication::translate("LessonTools", "Adresa stránky, která otevře toto nastavení"));
        connect(actions_.copyLink, &QAction::triggered, this,
                [this] { QGuiApplication::clipboard()->setText(link()); });
        host_.add(actions_.copyLink, ToolHost::Menu::File);
        actions_.linkCode = new QAction(QCoreApplication::translate("LessonTools", "Zobrazit odkaz jako kód &QR"), this);
        actions_.linkCode->setToolTip(
            QCoreApplication::translate("LessonTools", "Odkaz na toto nastavení jako velký kód QR přes celou obrazovku, pro telefony žáků"));
        connect(actions_.linkCode, &QAction::triggered, this, &LessonTools::showLinkCode);
        host_.add(actions_.linkCode, ToolHost::Menu::File);
    }
    // The page's address may carry a set-up: it opens once the window shows.
    if (const auto text = SetupLink::setupText(PageAddress::fragment()))
        QTimer::singleShot(0, this, [this, text = *text] { openText(text); });
    // The note is handed over as a function, so the set-up is read when the function is called,
    // not now. The key is LessonFile's own constant, which keeps the writing and reading sides in
    // step.
    pictures_.setPictureNote([this] {
        return FramePicture::Note{QString::fromLatin1(LessonFile::pictureKey),
                                  QString::fromUtf8(SetupFormat::write(current()))};
    });
    // Qt sends drag and drop events only to widgets that accept drops; without this line the
    // filter installed next would see none.
    host_.window().setAcceptDrops(true);
    host_.window().installEventFilter(this);
}

// Makes an action that has a key of its own and joins it to a member function. The two link
// actions have no key and are therefore built by hand in the constructor.
QAction* LessonTools::addAction(const QString& text, const QKeySequence& key, void (LessonTools::*slot)())
{
    QAction* action = host_.addKey(text, key, this);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

LessonSetup LessonTools::current() const
{
    // The values are matched by position, not by name, so their order must follow LessonSetup.
    // Neighbours of one type, such as shift1 and shift2 or the two marker columns, would change
    // places without a compiler error.
    return {host_.setup().snapshot(),
            host_.state().shift1,
            host_.state().shift2,
            pictures_.palette().kind(),
            physics_.envelopeAction()->isChecked(),
            physics_.probe().column(),
            reflection_.kind(),
            // The end's place means something only while there is reflection.
            reflection_.kind() == wave::noReflection ? wave::startEndColumn : reflection_.endColumn(),
            markers().isOn() ? std::optional(markers().columns()[0]) : std::nullopt,
            markers().isOn() ? std::optional(markers().columns()[1]) : std::nullopt,
            stopwatch().isActive() ? std::optional(stopwatchReading()) : std::nullopt,
            stopwatch().stopwatch().isRunning()};
}

// The controls first, as a user would set them, then what no control sets.
void LessonTools::apply(const LessonSetup& lesson)
{
    // Reflection first, so that its wave 2 follows wave 1 of the set-up.
    reflection_.set(lesson.reflection, lesson.endColumn);
    host_.applySetup(lesson.setup, lesson.shift1, lesson.shift2);
    pictures_.setPalette(lesson.palette);
    physics_.envelopeAction()->setChecked(lesson.envelope);
    if (lesson.probeColumn)
        physics_.probe().place(*lesson.probeColumn);
    else
        physics_.probe().remove();
    // Markers need both columns; a file with one of them has none.
    markers().setMarkers(lesson.markerA && lesson.markerB
                             ? std::optional(std::array<std::int32_t, 2>{*lesson.markerA, *lesson.markerB})
                             : std::nullopt);
    // Whether ticks are present carries the stopwatch's on or off state, as current() leaves them
    // out while it is inactive; the 0 only fills the gap. Ticks of 300 with the running flag set
    // give restore(true, 300, true), absent ones restore(false, 0, ...).
    stopwatch().restore(lesson.stopwatchTicks.has_value(), lesson.stopwatchTicks.value_or(0), lesson.stopwatchRunning);
}

// Asked from the host on each call, unlike the tools handed to the constructor.
MarkerTool& LessonTools::markers() const { return host_.tool<MarkerTool>(); }

StopwatchTool& LessonTools::stopwatch() const { return host_.tool<StopwatchTool>(); }

// The stopwatch's ticks as a file holds them, at most the largest integer.
std::int32_t LessonTools::stopwatchReading() const
{
    // The comparison is made in 64 bits before the cast: 3,000,000,000 ticks become 2,147,483,647,
    // where casting first would give a negative number.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(stopwatch().stopwatch().ticks(), std::numeric_limits<std::int32_t>::max()));
}

// The defaults of LessonSetup's members decide what the start picture is; the reset takes the same
// path as an opened file.
void LessonTools::startAgain() { apply(LessonSetup{}); }

// A failed read returns before anything is applied, remembered or reported to lessonOpened_.
bool LessonTools::openFile(const QString& path)
{
    const LessonFormat::Result result = LessonFile::readLesson(path);
    if (!result.ok()) {
        showError(QCoreApplication::translate("LessonTools", "Nastavení se nepodařilo otevřít ze souboru „%1“."), path, result.error);
        return false;
    }
    // Only the first step reaches the window here; the whole lesson goes to lessonOpened_ below.
    // front() needs at least one step, so a successful result must hold one.
    apply(result.lesson.steps.front().setup);
    files_->remember(path);
    if (lessonOpened_)
        lessonOpened_(result.lesson);
    return true;
}

// The set-up's text itself travels in the link. The two menu actions that use it exist only where
// the base address is not empty.
QString LessonTools::link() const
{
    return SetupLink::link(PageAddress::base(), SetupFormat::write(current()));
}

// The link of the set-up as it stands when asked; the view keeps it.
void LessonTools::showLinkCode()
{
    if (!codeView_)
        codeView_ = new QrCodeView(host_.window());
    // The view is made once and then given a fresh link each time. codeView_ is a QPointer, so it
    // turns null if the view is destroyed, and the next call makes a new one.
    codeView_->open(link());
}

// Takes the text of a single set-up, not a lesson, so unlike openFile() it neither tells
// lessonOpened_ nor remembers a folder.
bool LessonTools::openText(const QByteArray& text)
{
    const SetupFormat::Result result = SetupFormat::read(text);
    if (!result.ok()) {
        // The fragment is rebuilt from the text and stands where a file's path would, so the box
        // shows what could not be read.
        showError(QCoreApplication::translate("LessonTools", "Nastavení se nepodařilo otevřít z adresy stránky „%1“."),
                  QLatin1Char('#') + SetupLink::fragment(text), result.error);
        return false;
    }
    apply(result.setup);
    return true;
}

bool LessonTools::saveFile(const QString& path)
{
    return files_->write(path, SetupFormat::write(current()), QCoreApplication::translate("LessonTools", "Nastavení"));
}

void LessonTools::showError(const QString& sentence, const QString& path, const QString& reason)
{
    files_->showError(sentence, path, reason);
}

// One dialog at a time, in front of the view shown; the waves go on moving
// behind it.
void LessonTools::showOpenDialog()
{
    // The result of openFile() can be dropped here, because it has already shown the error box on
    // failure.
    files_->open({QCoreApplication::translate("LessonTools", "Otevřít nastavení"), QCoreApplication::translate("LessonTools", "Otevřít nastavení ze souboru")}, openFilters(),
                 [this](const QString& path) { openFile(path); });
}

// The set-up is the one of the moment its file is named.
void LessonTools::showSaveDialog()
{
    files_->save({QCoreApplication::translate("LessonTools", "Uložit nastavení"), QCoreApplication::translate("LessonTools", "Uložit nastavení do souboru")},
                 QStringLiteral("lekce.korvalis"), {{setupFilter(), QStringLiteral("korvalis")}},
                 [this](const QString&) { return std::optional<QByteArray>(SetupFormat::write(current())); },
                 QCoreApplication::translate("LessonTools", "Nastavení"));
}

// A file dragged onto the window, from a file manager, opens when dropped.
bool LessonTools::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the window's events before the window does: true ends their handling here,
    // false lets them go on as usual.
    if (watched != &host_.window())
        return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. The enter event
        // has to be accepted, or Qt sends no drop afterwards.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // The drop event carries its own data, so the path is taken again and not kept from the
        // drag.
        const QString path = droppedFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        openFile(path);
        // A file that fails to open still counts as handled, so the result of openFile() does not
        // matter here.
        return true;
    }
    return false;
}
