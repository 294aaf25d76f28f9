/*
 * Adds the picture commands to the main window: copying, saving, full-screen projection, the
 * choice of colours, the key list and the about box. The constructor fills the window's context
 * menu and then binds keys to its buttons; actions with a key are also kept in keyActions_, which
 * the projector view receives on first use so that the same keys work there. Copying and saving
 * both start from printPicture, a snapshot in the print style of the current palette. Dialogs open
 * without a nested event loop and delete themselves when closed.
 */
#include "PictureTools.h"

#include "EnterButton.h"
#include "Image.h"
#include "PictureFile.h"
#include "PictureSnapshot.h"
#include "ProjectorView.h"
#include "WaveWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QStandardPaths>

namespace {

const QString pngFilter = QStringLiteral("Obrázek PNG (*.png)");
const QString svgFilter = QStringLiteral("Kresba SVG (*.svg)");

// The keys of the controls themselves, which the window leaves to them, and
// the keys of the menu and the projector view that are not actions.
const std::vector<KeysDialog::Row> controlKeys{
    {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Další nebo předchozí ovládací prvek")},
    {QStringLiteral("šipka vlevo, šipka vpravo, šipka nahoru, šipka dolů"),
     QStringLiteral("Posuvník: o 1 dolů nebo nahoru; skupina voleb: jiná volba")},
    {QStringLiteral("Page Up, Page Down"), QStringLiteral("Posuvník: o 1 dolů nebo nahoru")},
    {QStringLiteral("Home, End"), QStringLiteral("Posuvník: na nejmenší nebo největší hodnotu")},
    {QStringLiteral("mezerník"), QStringLiteral("Zaškrtávací pole: zaškrtne nebo zruší; tlačítko: stiskne")},
    {QStringLiteral("Enter"), QStringLiteral("Tlačítko: stiskne")},
    {QStringLiteral("klávesa nabídky, Shift+F10"), QStringLiteral("Otevřít nabídku kreslicí plochy")},
    {QStringLiteral("Esc"), QStringLiteral("Zavřít promítání, nabídku nebo dialog")},
};

QString plainText(const QAction* action)
{
    // A menu text such as "Uložit obrázek…" loses its trailing ellipsis and any mnemonic
    // ampersand, so the key list shows the bare command.
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text;
}

void collectKeyed(const QList<QAction*>& actions, std::vector<const QAction*>& keyed)
{
    for (const QAction* action : actions) {
        // Entries of a submenu are gathered before its own action. The search below keeps an
        // action that sits both in the window and in its menu from being listed twice.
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
    createMenuActions();
    createWindowKeys();
}

PictureTools::~PictureTools() = default;

QAction* PictureTools::addAction(const QString& text, const QKeySequence& key, void (PictureTools::*slot)())
{
    auto* action = new QAction(text, this);
    // A shortcut works only in a window that its action belongs to, so an action with a key is
    // added to the main window as well as to the menu. Without a key, as for the about box, it
    // lives in the menu alone.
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

// A key acts as a click on its control, through the control's own handler.
QAction* PictureTools::addClick(const QString& text, const QKeySequence& key, QAbstractButton* control)
{
    // click() does nothing on a disabled control, so the key obeys the same state as the mouse.
    // These actions get no menu entry.
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    keyActions_.push_back(action);
    window_.addAction(action);
    connect(action, &QAction::triggered, control, &QAbstractButton::click);
    return action;
}

void PictureTools::createWindowKeys()
{
    // The buttons are connected at once, so the window must have made its controls before this
    // object is constructed.
    const WindowControls& c = window_.controls();
    actions_.stopStart = addClick(QStringLiteral("Zastavit nebo spustit pohyb vln"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Space), c.stopStartButton);
    actions_.stepForward =
        addClick(QStringLiteral("Krok vpřed"), QKeySequence(Qt::CTRL | Qt::Key_Right), c.stepForwardButton);
    actions_.stepBack = addClick(QStringLiteral("Krok zpět"), QKeySequence(Qt::CTRL | Qt::Key_Left), c.stepBackButton);
    actions_.showTrace = {
        addClick(QStringLiteral("Zobrazit nebo skrýt vlnu 1"), QKeySequence(Qt::CTRL | Qt::Key_1), c.showWave1),
        addClick(QStringLiteral("Zobrazit nebo skrýt vlnu 2"), QKeySequence(Qt::CTRL | Qt::Key_2), c.showWave2),
        addClick(QStringLiteral("Zobrazit nebo skrýt výslednou vlnu"), QKeySequence(Qt::CTRL | Qt::Key_3),
                 c.showResult),
    };
}

void PictureTools::setPalette(TracePalette::Kind kind)
{
    palette_ = TracePalette(kind);
    // Checking an action emits toggled, not triggered, so this does not call setPalette again; the
    // exclusive group unchecks the previous entry.
    actions_.palettes[static_cast<std::size_t>(kind)]->setChecked(true);
    window_.setTraceColours(palette_.colours());
    if (projector_)
        projector_->setStyle(palette_.print());
}

FramePicture PictureTools::printPicture() const
{
    // The overlays are passed as pointers, so they must live as long as the picture is in use.
    return {PictureSnapshot::of(window_), palette_.print(), window_.overlays()};
}

// Copies and saved pictures have the pixels of the window's drawing area.
qreal PictureTools::pictureRatio() const
{
    return window_.controls().frameView->canvas().devicePixelRatio();
}

void PictureTools::copyPicture()
{
    // One snapshot serves both the image and the text, so they describe the same moment although
    // the waves keep moving. A program that takes no images can paste the settings text.
    const FramePicture picture = printPicture();
    auto* data = new QMimeData;
    data->setImageData(picture.imageWithStrip(pictureRatio()));
    data->setText(picture.snapshot().settingsLine());
    QGuiApplication::clipboard()->setMimeData(data);
}

QString PictureTools::defaultFileName()
{
    return QStringLiteral("korvalis-%1.png")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

QString PictureTools::saveFolder() const
{
    // The folder of the last chosen file wins, then the pictures folder if it exists, since the
    // standard path may name one never created, then the home folder.
    if (!lastFolder_.isEmpty())
        return lastFolder_;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QWidget* PictureTools::dialogParent() const
{
    // A dialog belongs to the window the user is working in; with the main window as parent it
    // could open behind the full-screen projector.
    if (projector_ && projector_->isActiveWindow())
        return projector_;
    return &window_;
}

// The picture is the one on the screen when the user asked to save it; the
// dialog is window-modal but leaves the event loop to the application, so the
// waves go on moving behind it.
void PictureTools::savePicture()
{
    // One save dialog at a time: a second request brings the open one forward and keeps its
    // earlier picture. This relies on saveDialog_ reading null once the dialog has deleted itself.
    if (saveDialog_) {
        saveDialog_->raise();
        saveDialog_->activateWindow();
        return;
    }
    // Shared ownership lets the handler below keep the picture until the dialog is destroyed, long
    // after this method returns.
    auto picture = std::make_shared<FramePicture>(printPicture());
    auto* dialog = new QFileDialog(dialogParent(), QStringLiteral("Uložit obrázek"),
                                   QDir(saveFolder()).filePath(defaultFileName()));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({pngFilter, svgFilter});
    dialog->selectNameFilter(pngFilter);
    dialog->setDefaultSuffix(PictureFile::suffix(PictureFile::Png));
    dialog->setAccessibleName(QStringLiteral("Uložit obrázek do souboru"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Connected after the first filter is selected, so that selection cannot reach suggestSuffix
    // while saveDialog_ is still unset.
    connect(dialog, &QFileDialog::filterSelected, this, &PictureTools::suggestSuffix);
    connect(dialog, &QFileDialog::fileSelected, this, [this, picture](const QString& path) {
        // Remembered before writing, so the folder is offered again even after a failed save.
        lastFolder_ = QFileInfo(path).absolutePath();
        writePicture(path, *picture);
    });
    saveDialog_ = dialog;
    dialog->open();
}

// Choosing the other type changes the suffix of the name in the dialog. Qt's
// own dialog leaves the name as it is while its name field has the focus, so
// the field is changed directly when there is one.
void PictureTools::suggestSuffix(const QString& nameFilter)
{
    const QString suffix = PictureFile::suffix(nameFilter == svgFilter ? PictureFile::Svg : PictureFile::Png);
    saveDialog_->setDefaultSuffix(suffix);
    const auto changed = [&suffix](const QString& name) {
        const QFileInfo file(name);
        // "vlny.PNG" becomes "vlny.svg" when SVG is chosen, as the comparison ignores case. "vlny"
        // and "vlny.v2" stay as they are, since neither ends in a known picture type.
        const QString current = file.suffix().toLower();
        if (current != QStringLiteral("png") && current != QStringLiteral("svg"))
            return name;
        return name.left(name.size() - file.suffix().size()) + suffix;
    };
    if (auto* field = saveDialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        field->setText(changed(field->text()));
        return;
    }
    // Without a name field, as in a system dialog, the name is changed through the dialog; no
    // choice or several are left alone.
    const QStringList chosen = saveDialog_->selectedFiles();
    if (chosen.size() == 1)
        saveDialog_->selectFile(changed(chosen.front()));
}

bool PictureTools::writePicture(const QString& path, const FramePicture& picture)
{
    const QString failure = PictureFile::save(path, picture, pictureRatio());
    if (failure.isEmpty())
        return true;
    if (errorBox_)
        errorBox_->close();
    // Both values go in through one arg() call, so a file name that itself contains %2 is shown
    // unchanged.
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Korvalis"),
                                QStringLiteral("Obrázek se nepodařilo uložit do souboru „%1“.\n\nDůvod: %2")
                                    .arg(QDir::toNativeSeparators(path), failure),
                                QMessageBox::Ok, dialogParent());
    // Keeps markup characters in a path from being read as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setAccessibleName(QStringLiteral("Chyba při ukládání obrázku"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    errorBox_ = box;
    box->open();
    return false;
}

void PictureTools::toggleProjector()
{
    // The action is checkable, so a click has already flipped its mark; the closed signal clears
    // it and the end of this method sets it, so the mark follows the view.
    if (projector_ && projector_->isVisible()) {
        projector_->close();
        return;
    }
    if (!projector_) {
        // Made on first use and kept for later openings. Until then setPalette cannot reach it, so
        // it gets the current style here.
        projector_ = new ProjectorView(window_);
        projector_->setStyle(palette_.print());
        for (QAction* action : keyActions_)
            projector_->addAction(action);
        connect(projector_, &ProjectorView::closed, this, [this] { actions_.projector->setChecked(false); });
    }
    actions_.projector->setChecked(true);
    projector_->open();
}

std::vector<KeysDialog::Row> PictureTools::keyRows() const
{
    // Read from the live actions at each call, so keys that other code adds to the window or its
    // menu appear too.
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
    // An open list is closed and built anew, so its rows and its parent window are current.
    if (keysDialog_)
        keysDialog_->close();
    auto* dialog = new KeysDialog(dialogParent(), keyRows());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    keysDialog_ = dialog;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void PictureTools::showAbout()
{
    if (aboutBox_)
        aboutBox_->close();
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("O programu Korvalis"),
                                QStringLiteral("Korvalis %1\n\n"
                                               "Ukazuje dvě postupné vlny a jejich součet: jak se vlny skládají "
                                               "podle principu superpozice.\n\n"
                                               "Licence MIT.")
                                    .arg(QStringLiteral(KORVALIS_VERSION)),
                                QMessageBox::Ok, dialogParent());
    box->setTextFormat(Qt::PlainText);
    box->setIconPixmap(QApplication::windowIcon().pixmap(48, 48));
    box->setAccessibleName(QStringLiteral("O programu"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    aboutBox_ = box;
    box->open();
}
