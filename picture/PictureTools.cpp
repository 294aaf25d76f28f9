/*
 * Creates the picture's menu actions and leads each to the object that does the work: the
 * clipboard, the saving dialog, the projector, the key list or the about box. Copying and saving
 * both start from printPicture(), which fixes the window's state in the current palette. palette_
 * is shared by the prints, the window's traces and the projector, and setPalette() keeps them in
 * step. The key list is gathered from the actions themselves, with fixed rows added for keys that
 * are not actions.
 */
#include "picture/PictureTools.h"

#include "widgets/Image.h"
#include "picture/PictureCopy.h"
#include "picture/PictureSnapshot.h"
#include "widgets/DialogFront.h"
#include "window/ToolHost.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// The keys of the controls themselves, which the window leaves to them, and
// the keys of the menu and the projector view that are not actions.
const std::pair<const char*, const char*> controlKeys[] = {
    {QT_TRANSLATE_NOOP("PictureTools", "Tab, Shift+Tab"), QT_TRANSLATE_NOOP("PictureTools", "Další nebo předchozí ovládací prvek")},
    {QT_TRANSLATE_NOOP("PictureTools", "šipka vlevo, šipka vpravo, šipka nahoru, šipka dolů"),
     QT_TRANSLATE_NOOP("PictureTools", "Posuvník: o 1 doleva (šipka vlevo, nahoru) nebo doprava (šipka vpravo, dolů); "
                    "skupina voleb: jiná volba")},
    {QT_TRANSLATE_NOOP("PictureTools", "Page Up, Page Down"), QT_TRANSLATE_NOOP("PictureTools", "Posuvník: o 1 doleva nebo doprava")},
    {QT_TRANSLATE_NOOP("PictureTools", "Home, End"), QT_TRANSLATE_NOOP("PictureTools", "Posuvník: na nejmenší nebo největší hodnotu")},
    {QT_TRANSLATE_NOOP("PictureTools", "mezerník"), QT_TRANSLATE_NOOP("PictureTools", "Zaškrtávací pole: zaškrtne nebo zruší; tlačítko: stiskne")},
    {QT_TRANSLATE_NOOP("PictureTools", "Enter"), QT_TRANSLATE_NOOP("PictureTools", "Tlačítko: stiskne")},
    {QT_TRANSLATE_NOOP("PictureTools", "klávesa nabídky, Shift+F10"), QT_TRANSLATE_NOOP("PictureTools", "Otevřít nabídku kreslicí plochy")},
    {QT_TRANSLATE_NOOP("PictureTools", "Ctrl+klepnutí do kreslicí plochy"),
     QT_TRANSLATE_NOOP("PictureTools", "Sonda: časový průběh výchylek v tomto sloupci")},
    {QT_TRANSLATE_NOOP("PictureTools", "dlouhý stisk prstem do kreslicí plochy"),
     QT_TRANSLATE_NOOP("PictureTools", "Otevřít nabídku kreslicí plochy")},
    {QT_TRANSLATE_NOOP("PictureTools", "tažení prstem po čáře sondy"), QT_TRANSLATE_NOOP("PictureTools", "Posunout sondu")},
    {QT_TRANSLATE_NOOP("PictureTools", "dlouhý stisk prstem na čáře sondy"), QT_TRANSLATE_NOOP("PictureTools", "Odebrat sondu")},
    {QT_TRANSLATE_NOOP("PictureTools", "Esc"), QT_TRANSLATE_NOOP("PictureTools", "Zavřít promítání, nabídku nebo dialog")},
    {QT_TRANSLATE_NOOP("PictureTools", "Page Down, Page Up"),
     QT_TRANSLATE_NOOP("PictureTools", "Lekce o více krocích: další nebo předchozí krok (také šipky, kde je nebere "
                                       "ovládací prvek)")},
};

// A menu text as it reads in a sentence: "Uložit obrázek…" becomes "Uložit obrázek", and the
// ampersand that marks the underlined letter goes.
QString plainText(const QAction* action)
{
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text;
}

// Walks submenus to any depth and adds to what keyed already holds. An action can hang both on the
// window and in a menu, so one already listed is skipped; the order is that of first meeting.
void collectKeyed(const QList<QAction*>& actions, std::vector<const QAction*>& keyed)
{
    for (const QAction* action : actions) {
        if (action->menu())
            collectKeyed(action->menu()->actions(), keyed);
        if (!action->shortcuts().isEmpty() && std::find(keyed.begin(), keyed.end(), action) == keyed.end())
            keyed.push_back(action);
    }
}

// Takes actions without a key as well, and the submenus' own entries. The result is only searched,
// so an action met twice does no harm.
void collectAll(const QList<QAction*>& actions, std::vector<const QAction*>& items)
{
    for (const QAction* action : actions) {
        items.push_back(action);
        if (action->menu())
            collectAll(action->menu()->actions(), items);
    }
}

} // namespace

PictureTools::PictureTools(ToolHost& host)
    : QObject(&host.window())
    , host_(host)
{
    // The function is kept for later and reads projector_, which is set two steps below, so it
    // must not be called before that.
    saving_ = new PictureSaving([this] { return dialogParent(); }, this);
    createMenuActions();
    // Takes its action by reference, so createMenuActions() has to run first.
    projector_ = new ProjectorControl(host_, *actions_.projector, this);
    // setPalette() has not run yet, so the projector gets the starting palette here.
    projector_->setStyle(palette_.print());
}

PictureTools::~PictureTools() = default;

void PictureTools::setProjectorHeading(const QString& heading)
{
    projector_->setHeading(heading);
    // Sent after the projector has the heading, and also when the heading is the same as before.
    emit projectorHeadingChanged(heading);
}

QAction* PictureTools::addAction(const QString& text, const QKeySequence& key, void (PictureTools::*slot)())
{
    // Without a key the action is a plain one owned by this object, as for "O programu"; with one,
    // the host makes it.
    QAction* action = key.isEmpty() ? new QAction(text, this) : host_.addKey(text, key, this);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void PictureTools::createMenuActions()
{
    using Menu = ToolHost::Menu;
    actions_.copy = addAction(tr("Kopírovat obrázek"), QKeySequence(Qt::CTRL | Qt::Key_C),
                              &PictureTools::copyPicture);
    actions_.save = addAction(tr("Uložit obrázek…"), QKeySequence(Qt::CTRL | Qt::Key_S),
                              &PictureTools::savePicture);
    actions_.projector = addAction(tr("Promítání na celou obrazovku"), QKeySequence(Qt::Key_F11),
                                   &PictureTools::toggleProjector);
    actions_.projector->setCheckable(true);
    host_.add(actions_.copy, Menu::File);
    host_.add(actions_.save, Menu::File);
    host_.add(actions_.projector, Menu::View);

    auto* colours = new QMenu(tr("Barvy"), host_.contextMenu());
    colours->setAccessibleName(tr("Barvy vln"));
    auto* group = new QActionGroup(this);
    for (const TracePalette::Kind kind : TracePalette::kinds) {
        QAction* action = colours->addAction(TracePalette(kind).name());
        action->setCheckable(true);
        action->setChecked(kind == palette_.kind());
        group->addAction(action);
        // Connected to triggered and not toggled, so marking an item from code does not set the
        // palette again.
        connect(action, &QAction::triggered, this, [this, kind] { setPalette(kind); });
        // The kind's number is the index, which setPalette() uses to find the item to mark.
        actions_.palettes[static_cast<std::size_t>(kind)] = action;
    }
    host_.add(colours, Menu::View);

    host_.addSeparator();
    actions_.keys = addAction(tr("Klávesy…"), QKeySequence(Qt::Key_F1), &PictureTools::showKeys);
    actions_.about = addAction(tr("O programu"), {}, &PictureTools::showAbout);
    host_.add(actions_.keys, Menu::Help);
    host_.add(actions_.about, Menu::Help);
}

void PictureTools::setPalette(TracePalette::Kind kind)
{
    palette_ = TracePalette(kind);
    // For calls that do not come from the menu; the group unmarks the palette chosen before.
    actions_.palettes[static_cast<std::size_t>(kind)]->setChecked(true);
    host_.setTraceColours(palette_.colours());
    projector_->setStyle(palette_.print());
}

FramePicture PictureTools::printPicture() const
{
    // The snapshot is taken here, at the call, so waves that move on afterwards leave the returned
    // picture as it is.
    FramePicture picture(PictureSnapshot::of(host_), palette_.print(), host_.overlays());
    // The note is optional, and its function is asked anew for each picture.
    if (pictureNote_)
        picture.setNote(pictureNote_());
    return picture;
}

// Copies and saved pictures have the pixels of the window's drawing area.
qreal PictureTools::pictureRatio() const
{
    // At a ratio of 2 a picture has twice as many pixels each way as the area has logical units.
    return host_.drawingArea().canvas().devicePixelRatio();
}

void PictureTools::copyPicture() { copyToClipboard(printPicture(), pictureRatio()); }

QWidget* PictureTools::dialogParent() const
{
    // The view in front: the projector's or another full-screen view of the
    // window while one is shown, even before the window manager has made it
    // active.
    if (projector_->isShown())
        return projector_->view();
    // Asked for at each call rather than stored, since the view in front can change between two
    // dialogs.
    return &DialogFront::viewOf(host_.window());
}

// The picture is complete before the dialog opens, so the time spent choosing a name does not
// change it.
void PictureTools::savePicture() { saving_->open(printPicture(), pictureRatio()); }

bool PictureTools::writePicture(const QString& path, const FramePicture& picture)
{
    // Writes the picture it is given, not a new one of the window; only the pixel ratio is read
    // now.
    return saving_->write(path, picture, pictureRatio());
}

void PictureTools::toggleProjector() { projector_->toggle(); }

std::vector<KeysDialog::Row> PictureTools::keyRows(bool inPage) const
{
    std::vector<const QAction*> keyed;
    // Both calls fill the same list, so the window's actions come first and the menu adds only
    // those not yet met.
    collectKeyed(host_.window().actions(), keyed);
    collectKeyed(host_.contextMenu()->actions(), keyed);
    std::vector<KeysDialog::Row> rows;
    for (const QAction* action : keyed) {
        QStringList keys;
        bool browserTakes = false;
        for (const QKeySequence& key : action->shortcuts()) {
            keys << KeysDialog::keyName(key);
            // One key that the browser takes is enough to mark the whole row, even if the action
            // has others.
            browserTakes = browserTakes || BrowserKeys::takes(key);
        }
        // An empty menu name leaves the row unmarked in the dialog, so outside a web page no row
        // gets a star.
        rows.push_back({keys.join(QStringLiteral(", ")), plainText(action),
                        inPage && browserTakes ? barMenuOf(*action) : QString()});
    }
    // This row and the fixed ones below name no browser menu, so they are never starred.
    rows.push_back(menuBarRow());
    for (const auto& [keys, meaning] : controlKeys)
        rows.push_back({tr(keys), tr(meaning)});
    return rows;
}

// The title of the bar's menu that holds the action, in a submenu too; the
// drawing area's menu where the bar has it nowhere.
QString PictureTools::barMenuOf(const QAction& action) const
{
    // The first menu in the order of ToolHost::menus wins, should an action be in several.
    for (const ToolHost::Menu menu : ToolHost::menus) {
        std::vector<const QAction*> items;
        collectAll(host_.menu(menu)->actions(), items);
        // Compared by address, so this must be the very action that the menu holds, not one with
        // the same text.
        if (std::find(items.begin(), items.end(), &action) != items.end())
            return plainText(host_.menu(menu)->menuAction());
    }
    return tr("kreslicí plochy");
}

// Alt and a menu's underlined letter open that menu of the bar.
KeysDialog::Row PictureTools::menuBarRow() const
{
    QStringList letters;
    QStringList titles;
    for (const QAction* menu : host_.menuBar()->actions()) {
        // Reads the raw title, because mnemonic() needs the ampersand: "&Soubor" gives Alt+S.
        // plainText() strips it just for the list of titles.
        letters << KeysDialog::keyName(QKeySequence::mnemonic(menu->text()));
        titles << plainText(menu);
    }
    return {letters.join(QStringLiteral(", ")),
            tr("Otevřít nabídku nahoře v okně: %1").arg(titles.join(QStringLiteral(", ")))};
}

void PictureTools::showKeys()
{
    // Asking again replaces the open list with a new one, whose rows follow the actions as they
    // are now.
    if (keysDialog_)
        keysDialog_->close();
    auto* dialog = new KeysDialog(dialogParent(), keyRows());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    keysDialog_ = dialog;
    // Shown over the view in front, so the list is not hidden behind the projector while that is
    // open.
    DialogFront::show(*dialog, *dialogParent());
}

// The parent is worked out at the call, so the box too belongs to the projector's view while that
// is shown.
void PictureTools::showAbout() { about_.show(dialogParent()); }
