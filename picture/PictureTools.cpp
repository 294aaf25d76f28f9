#include "picture/PictureTools.h"

#include "widgets/Image.h"
#include "picture/PictureCopy.h"
#include "picture/PictureSnapshot.h"
#include "widgets/DialogFront.h"
#include "window/WaveWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QShortcut>

namespace {

// The keys of the controls themselves, which the window leaves to them, and
// the keys of the menu and the projector view that are not actions.
const std::vector<KeysDialog::Row> controlKeys{
    {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Další nebo předchozí ovládací prvek")},
    {QStringLiteral("šipka vlevo, šipka vpravo, šipka nahoru, šipka dolů"),
     QStringLiteral("Posuvník: o 1 doleva (šipka vlevo, nahoru) nebo doprava (šipka vpravo, dolů); "
                    "skupina voleb: jiná volba")},
    {QStringLiteral("Page Up, Page Down"), QStringLiteral("Posuvník: o 1 doleva nebo doprava")},
    {QStringLiteral("Home, End"), QStringLiteral("Posuvník: na nejmenší nebo největší hodnotu")},
    {QStringLiteral("mezerník"), QStringLiteral("Zaškrtávací pole: zaškrtne nebo zruší; tlačítko: stiskne")},
    {QStringLiteral("Enter"), QStringLiteral("Tlačítko: stiskne")},
    {QStringLiteral("klávesa nabídky, Shift+F10"), QStringLiteral("Otevřít nabídku kreslicí plochy")},
    {QStringLiteral("Ctrl+klepnutí do kreslicí plochy"),
     QStringLiteral("Sonda: časový průběh výchylek v tomto sloupci")},
    {QStringLiteral("Esc"), QStringLiteral("Zavřít promítání, nabídku nebo dialog")},
};

QString plainText(const QAction* action)
{
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text;
}

void collectKeyed(const QList<QAction*>& actions, std::vector<const QAction*>& keyed)
{
    for (const QAction* action : actions) {
        if (action->menu())
            collectKeyed(action->menu()->actions(), keyed);
        if (!action->shortcuts().isEmpty() && std::find(keyed.begin(), keyed.end(), action) == keyed.end())
            keyed.push_back(action);
    }
}

} // namespace

PictureTools::PictureTools(WaveWindow& window)
    : QObject(&window)
    , window_(window)
{
    saving_ = new PictureSaving([this] { return dialogParent(); }, this);
    createMenuActions();
    createWindowKeys();
    projector_ = new ProjectorControl(window_, *actions_.projector, this);
    projector_->setStyle(palette_.print());
    projector_->setKeys(keyActions_);
}

PictureTools::~PictureTools() = default;

QAction* PictureTools::addAction(const QString& text, const QKeySequence& key, void (PictureTools::*slot)())
{
    auto* action = new QAction(text, this);
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutVisibleInContextMenu(true);
        keyActions_.push_back(action);
        window_.addAction(action);
    }
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void PictureTools::createMenuActions()
{
    QMenu* menu = window_.contextMenu();
    actions_.copy = addAction(QStringLiteral("Kopírovat obrázek"), QKeySequence(Qt::CTRL | Qt::Key_C),
                              &PictureTools::copyPicture);
    actions_.save = addAction(QStringLiteral("Uložit obrázek…"), QKeySequence(Qt::CTRL | Qt::Key_S),
                              &PictureTools::savePicture);
    actions_.projector = addAction(QStringLiteral("Promítání na celou obrazovku"), QKeySequence(Qt::Key_F11),
                                   &PictureTools::toggleProjector);
    actions_.projector->setCheckable(true);
    menu->addActions({actions_.copy, actions_.save, actions_.projector});

    QMenu* colours = menu->addMenu(QStringLiteral("Barvy"));
    colours->setAccessibleName(QStringLiteral("Barvy vln"));
    auto* group = new QActionGroup(this);
    for (const TracePalette::Kind kind : TracePalette::kinds) {
        QAction* action = colours->addAction(TracePalette(kind).name());
        action->setCheckable(true);
        action->setChecked(kind == palette_.kind());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, kind] { setPalette(kind); });
        actions_.palettes[static_cast<std::size_t>(kind)] = action;
    }

    menu->addSeparator();
    actions_.keys = addAction(QStringLiteral("Klávesy…"), QKeySequence(Qt::Key_F1), &PictureTools::showKeys);
    actions_.about = addAction(QStringLiteral("O programu"), {}, &PictureTools::showAbout);
    menu->addActions({actions_.keys, actions_.about});
}

// A key of the window that does what its control does.
QAction* PictureTools::addKey(const QString& text, const QKeySequence& key, std::function<void()> act)
{
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    keyActions_.push_back(action);
    window_.addAction(action);
    connect(action, &QAction::triggered, this, std::move(act));
    return action;
}

void PictureTools::createWindowKeys()
{
    SetupModel& setup = window_.setup();
    const auto toggle = [&setup](wave::Trace trace) {
        return [&setup, trace] { setup.setShown(trace, !setup.isShown(trace)); };
    };
    actions_.stopStart = addKey(QStringLiteral("Zastavit nebo spustit pohyb vln"),
                                QKeySequence(Qt::CTRL | Qt::Key_Space),
                                [&setup] { setup.setRunning(!setup.isRunning()); });
    actions_.stepForward = addKey(QStringLiteral("Krok vpřed"), QKeySequence(Qt::CTRL | Qt::Key_Right),
                                  [this] { window_.stepForward(); });
    actions_.stepBack =
        addKey(QStringLiteral("Krok zpět"), QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { window_.stepBack(); });
    actions_.showTrace = {
        addKey(QStringLiteral("Zobrazit nebo skrýt vlnu 1"), QKeySequence(Qt::CTRL | Qt::Key_1),
               toggle(wave::Trace::One)),
        addKey(QStringLiteral("Zobrazit nebo skrýt vlnu 2"), QKeySequence(Qt::CTRL | Qt::Key_2),
               toggle(wave::Trace::Two)),
        addKey(QStringLiteral("Zobrazit nebo skrýt výslednou vlnu"), QKeySequence(Qt::CTRL | Qt::Key_3),
               toggle(wave::Trace::Result)),
    };
}

void PictureTools::setPalette(TracePalette::Kind kind)
{
    palette_ = TracePalette(kind);
    actions_.palettes[static_cast<std::size_t>(kind)]->setChecked(true);
    window_.setTraceColours(palette_.colours());
    projector_->setStyle(palette_.print());
}

FramePicture PictureTools::printPicture() const
{
    FramePicture picture(PictureSnapshot::of(window_), palette_.print(), window_.overlays());
    if (pictureNote_)
        picture.setNote(pictureNote_());
    return picture;
}

// Copies and saved pictures have the pixels of the window's drawing area.
qreal PictureTools::pictureRatio() const
{
    return window_.drawingArea()->canvas().devicePixelRatio();
}

void PictureTools::copyPicture() { copyToClipboard(printPicture(), pictureRatio()); }

// The window in front: the projector view while it is shown, even before
// the window manager has made it active.
QWidget* PictureTools::dialogParent() const
{
    // The window in front: the projector view while it is shown, even before
    // the window manager has made it active.
    if (projector_->isShown())
        return projector_->view();
    return &window_;
}

void PictureTools::savePicture() { saving_->open(printPicture(), pictureRatio()); }

bool PictureTools::writePicture(const QString& path, const FramePicture& picture)
{
    return saving_->write(path, picture, pictureRatio());
}

void PictureTools::toggleProjector() { projector_->toggle(); }

std::vector<KeysDialog::Row> PictureTools::keyRows() const
{
    std::vector<const QAction*> keyed;
    collectKeyed(window_.actions(), keyed);
    collectKeyed(window_.contextMenu()->actions(), keyed);
    std::vector<KeysDialog::Row> rows;
    for (const QAction* action : keyed) {
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << KeysDialog::keyName(key);
        rows.push_back({keys.join(QStringLiteral(", ")), plainText(action)});
    }
    rows.insert(rows.end(), controlKeys.begin(), controlKeys.end());
    return rows;
}

void PictureTools::showKeys()
{
    if (keysDialog_)
        keysDialog_->close();
    auto* dialog = new KeysDialog(dialogParent(), keyRows());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    keysDialog_ = dialog;
    DialogFront::show(*dialog, *dialogParent());
}

void PictureTools::showAbout() { about_.show(dialogParent()); }
