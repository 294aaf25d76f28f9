#include "ToolMonkey.h"

#include "FileCheck.h"
#include "SoakFiles.h"
#include "lesson/LessonTools.h"
#include "physics/PhysicsTools.h"
#include "physics/ProbeTool.h"
#include "physics/ProbeWindow.h"
#include "physics/SoundTool.h"
#include "picture/AnimationTool.h"
#include "picture/KeysDialog.h"
#include "picture/PictureTools.h"
#include "wave/DrawingArea.h"
#include "widgets/Application.h"
#include "widgets/Image.h"
#include "window/ToolHost.h"
#include "window/WaveWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QSpinBox>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// The items a hand can point at: shown, not separators.
std::vector<QAction*> items(const QMenu& menu)
{
    std::vector<QAction*> found;
    for (QAction* action : menu.actions())
        if (action->isVisible() && !action->isSeparator())
            found.push_back(action);
    return found;
}

// The columns and rows of the drawing area that the window shows: the
// window may be cut down to a small screen.
QRect visiblePart(const Image& area)
{
    return area.visibleRegion().boundingRect() & QRect(0, 0, wave::areaWidth, area.height());
}

std::string nameOf(const QAction& action)
{
    QString text = action.text();
    text.remove(QLatin1Char('&'));
    return text.toStdString();
}

std::string nameOf(const QWidget& widget)
{
    if (!widget.accessibleName().isEmpty())
        return widget.accessibleName().toStdString();
    return widget.metaObject()->className();
}

} // namespace

ToolMonkey::ToolMonkey(WaveWindow& window, SoakFiles& files, FileCheck& fileCheck, std::uint64_t seed,
                       Finding finding, Count count)
    : window_(window)
    , files_(files)
    , fileCheck_(fileCheck)
    , random_(seed)
    , finding_(std::move(finding))
    , count_(std::move(count))
{
}

int ToolMonkey::below(int bound)
{
    return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

// A full-screen view of the window or of the probe window, which covers the
// main window: the projector's, the probe's projection.
QWidget* ToolMonkey::frontView() const
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &window_ && widget->isVisible() && widget->isFullScreen())
            return widget;
    return nullptr;
}

// A box that blocks nothing (the language's notice, the program's own error box).
QMessageBox* ToolMonkey::modelessBox() const
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

bool ToolMonkey::somethingInFront() const
{
    return QApplication::activePopupWidget() || QApplication::activeModalWidget() || modelessBox() || frontView();
}

void ToolMonkey::answerFront()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        if (auto* menu = qobject_cast<QMenu*>(popup))
            answerMenu(*menu);
        else
            hand_.key(*popup, Qt::Key_Escape); // a completer's list or a combo box's
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QFileDialog*>(modal))
        answerFileDialog(*dialog);
    else if (auto* box = qobject_cast<QMessageBox*>(modal))
        answerBox(*box);
    else if (auto* other = qobject_cast<QDialog*>(modal))
        answerDialog(*other);
    else if (QMessageBox* box = modelessBox())
        answerBox(*box);
    else if (QWidget* view = frontView())
        answerView(*view);
}

// An item clicked (a submenu's item opens it), chosen with the arrows and
// Return, or the menu closed with Esc. A disabled item does nothing, as for
// a user.
void ToolMonkey::answerMenu(QMenu& menu)
{
    const std::vector<QAction*> shown = items(menu);
    if (shown.empty() || chance(10)) {
        count_("menu closed with Esc");
        hand_.key(menu, Qt::Key_Escape);
        return;
    }
    QAction* item = shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
    count_("menu item: " + nameOf(*item) + (item->isEnabled() ? "" : " (disabled)"));
    if (chance(20)) {
        const auto at = std::find(shown.begin(), shown.end(), item) - shown.begin();
        for (int i = 0; i <= at; ++i)
            hand_.key(menu, Qt::Key_Down);
        hand_.key(menu, item->menu() ? Qt::Key_Right : Qt::Key_Return);
        return;
    }
    hand_.click(menu, menu.actionGeometry(item).center());
}

QString ToolMonkey::nameFor(const QFileDialog& dialog)
{
    if (dialog.acceptMode() == QFileDialog::AcceptOpen)
        return files_.toOpen(random_);
    const PhysicsTools& physics = window_.host().tool<PhysicsTools>();
    if (&dialog == physics.sound().saveDialog())
        return files_.soundName(random_);
    if (&dialog == window_.host().tool<PictureTools>().saveDialog())
        return files_.pictureName(random_);
    if (&dialog == window_.host().tool<AnimationTool>().chooser().dialog())
        return files_.animationName(random_);
    if (&dialog == window_.host().tool<LessonTools>().fileDialog())
        return files_.setupName(random_);
    return files_.otherName(random_, dialog.defaultSuffix());
}

// The name goes into the dialog's name field as a user pastes it: the field
// clicked, its text selected and replaced with Ctrl+V, then Return. Typed
// letter by letter, the dialog's completion would take over the name.
void ToolMonkey::answerFileDialog(QFileDialog& dialog)
{
    if (!fileCheck_.watches(dialog))
        fileCheck_.watch(dialog);
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!field || !field->isVisible() || chance(12)) {
        count_("file dialog: Esc");
        hand_.key(dialog, Qt::Key_Escape);
        return;
    }
    const QString name = nameFor(dialog);
    count_(dialog.acceptMode() == QFileDialog::AcceptOpen ? "file dialog: a name to open"
                                                          : "file dialog: a name to save");
    // Each event may let the dialog go, once it is done with.
    const QPointer<QLineEdit> live(field);
    hand_.click(*field, field->rect().center());
    if (live)
        hand_.key(*live, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(name);
    if (live)
        hand_.key(*live, Qt::Key_V, Qt::ControlModifier);
    if (!live)
        return;
    if (live->text() != name) {
        // The dialog's list took the name over (the files selected in it).
        count_("file dialog: the name field took another name");
        return;
    }
    hand_.key(*live, Qt::Key_Return); // may open a question of the dialog's own, with its own event loop
}

bool ToolMonkey::questionInFront() const
{
    return QApplication::activePopupWidget() || qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// The program's own error box is a finding; every other box gets one of its
// buttons, Return or Esc.
void ToolMonkey::answerBox(QMessageBox& box)
{
    const auto* application = qobject_cast<const Application*>(QCoreApplication::instance());
    if (application && application->errorBox() == &box)
        finding_("the program's error box: " + box.text().toStdString());
    count_("box: " + nameOf(box));
    const QList<QAbstractButton*> buttons = box.buttons();
    const int choice = below(10);
    if (choice < 6 && !buttons.empty()) {
        QAbstractButton* button = buttons.at(below(static_cast<int>(buttons.size())));
        hand_.click(*button, button->rect().center());
    } else {
        hand_.key(box, choice < 8 ? Qt::Key_Return : Qt::Key_Escape);
    }
}

// A dialog of choices is taken as it stands (Return) or left (Esc); a
// progress bar is waited for, or now and then cancelled.
void ToolMonkey::answerDialog(QDialog& dialog)
{
    if (qobject_cast<QProgressDialog*>(&dialog)) {
        if (chance(5)) {
            count_("progress cancelled with Esc");
            hand_.key(dialog, Qt::Key_Escape);
        }
        return;
    }
    const bool take = chance(60);
    count_("dialog: " + nameOf(dialog) + (take ? ": Return" : ": Esc"));
    hand_.key(dialog, take ? Qt::Key_Return : Qt::Key_Escape);
}

// In a full-screen view: Esc or F11 closes it, any key of the window works
// there, and the view's menu opens with a right click or the Menu key.
void ToolMonkey::answerView(QWidget& view)
{
    const int choice = below(100);
    if (choice < 30) {
        count_("view closed with Esc");
        hand_.key(view, Qt::Key_Escape);
    } else if (choice < 40) {
        count_("F11 in a view");
        hand_.key(view, Qt::Key_F11);
    } else if (choice < 75) {
        pressWindowKey(view);
    } else if (choice < 90) {
        count_("right click in a view");
        hand_.click(view, QPoint(below(view.width()), below(view.height())), Qt::RightButton);
    } else {
        count_("Menu key in a view");
        hand_.key(view, Qt::Key_Menu);
    }
}

void ToolMonkey::command()
{
    const int choice = below(100);
    if (choice < 16)
        openContextMenu();
    else if (choice < 30)
        openBarMenu();
    else if (choice < 54)
        pressWindowKey(window_);
    else if (choice < 60)
        putProbe();
    else if (choice < 70)
        dragProbe();
    else if (choice < 80)
        useProbeWindow();
    else if (choice < 86)
        dropFile();
    else if (KeysDialog* keys = window_.host().tool<PictureTools>().keysDialog(); keys && keys->isVisible()) {
        count_("keys window closed with Esc");
        hand_.key(*keys, Qt::Key_Escape);
    }
}

// A right click anywhere in the drawing area, or the Menu key or Shift+F10
// to the window.
void ToolMonkey::openContextMenu()
{
    const Image& area = *window_.drawingArea();
    switch (below(4)) {
    case 0:
        count_("context menu: Menu key");
        hand_.key(window_, Qt::Key_Menu);
        break;
    case 1:
        count_("context menu: Shift+F10");
        hand_.key(window_, Qt::Key_F10, Qt::ShiftModifier);
        break;
    default:
        count_("context menu: right click");
        hand_.click(area, QPoint(below(area.width()), below(area.height())), Qt::RightButton);
        break;
    }
}

// A click on a menu of the bar, or Alt and its underlined letter.
void ToolMonkey::openBarMenu()
{
    const QMenuBar& bar = *window_.host().menuBar();
    const QList<QAction*> menus = bar.actions();
    if (menus.isEmpty())
        return;
    QAction* menu = menus.at(below(static_cast<int>(menus.size())));
    const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
    if (chance(30) && !mnemonic.isEmpty()) {
        count_("menu bar: Alt+letter");
        const QKeyCombination combination = mnemonic[0];
        hand_.key(window_, combination.key(), combination.keyboardModifiers());
        return;
    }
    count_("menu bar: click");
    hand_.click(bar, bar.actionGeometry(menu).center());
}

// Any key of the window's actions, to the main window or to a view of it.
void ToolMonkey::pressWindowKey(const QWidget& where)
{
    std::vector<QKeyCombination> keys;
    for (const QAction* action : window_.host().keys())
        for (const QKeySequence& sequence : action->shortcuts())
            if (!sequence.isEmpty())
                keys.push_back(sequence[0]);
    if (keys.empty())
        return;
    const QKeyCombination key = keys[static_cast<std::size_t>(below(static_cast<int>(keys.size())))];
    count_("key " + QKeySequence(key).toString().toStdString());
    hand_.key(where, key.key(), key.keyboardModifiers());
}

// Ctrl+click puts the probe at the column clicked.
void ToolMonkey::putProbe()
{
    const Image& area = *window_.drawingArea();
    const QRect shown = visiblePart(area);
    if (shown.isEmpty())
        return;
    const int column = shown.left() + below(shown.width());
    count_("probe: Ctrl+click");
    hand_.click(area, QPoint(column, shown.top() + below(shown.height())), Qt::LeftButton, Qt::ControlModifier);
    const auto placed = window_.host().tool<PhysicsTools>().probe().column();
    if (placed != column)
        finding_("Ctrl+click at column " + std::to_string(column) + " put the probe at "
                 + (placed ? std::to_string(*placed) : std::string("none")));
}

// The probe's line dragged within the area: the probe follows to where the
// button is released.
void ToolMonkey::dragProbe()
{
    const ProbeTool& probe = window_.host().tool<PhysicsTools>().probe();
    if (!probe.column())
        return;
    const Image& area = *window_.drawingArea();
    const QRect shown = visiblePart(area);
    if (!shown.contains(*probe.column(), shown.top()))
        return;
    const int y = shown.top() + below(shown.height());
    int x = std::clamp(*probe.column() + below(2 * ProbeTool::grip + 1) - ProbeTool::grip, shown.left(), shown.right());
    count_("probe: line dragged");
    const int pressed = x;
    const std::int32_t before = *probe.column();
    bool moved = false;
    hand_.press(area, QPoint(x, y));
    for (int moves = 1 + below(6); moves > 0; --moves) {
        x = std::clamp(x + below(121) - 60, shown.left(), shown.right());
        moved |= x != pressed;
        hand_.move(area, QPoint(x, y));
    }
    hand_.release(area, QPoint(x, y));
    // A press on the line that never moves leaves the probe where it stood.
    const int wanted = moved ? x : before;
    if (probe.column() != wanted)
        finding_("the probe dragged to column " + std::to_string(wanted) + " stands at "
                 + (probe.column() ? std::to_string(*probe.column()) : std::string("none")));
}

// One of the probe window's buttons, its column box from the keyboard, or
// the window closed, which removes the probe.
void ToolMonkey::useProbeWindow()
{
    ProbeTool& probe = window_.host().tool<PhysicsTools>().probe();
    ProbeWindow& window = probe.probeWindow();
    if (!window.isVisible())
        return;
    const int choice = below(10);
    if (choice < 2) {
        count_("probe window closed");
        window.windowHandle()->close();
        if (probe.column())
            finding_("closing the probe window left the probe");
        return;
    }
    if (choice < 5) {
        QSpinBox& box = *window.columnBox();
        count_("probe window: column box");
        hand_.click(box, QPoint(box.width() / 3, box.height() / 2));
        constexpr Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
        hand_.key(box, keys[below(4)]);
        return;
    }
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->window() == &window)
            buttons.push_back(button);
    if (buttons.empty())
        return;
    QAbstractButton& button = *buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))];
    count_("probe window: button " + nameOf(button));
    hand_.click(button, button.rect().center());
}

// A file of the folder dropped onto the window, as from a file manager.
void ToolMonkey::dropFile()
{
    QString path = files_.toOpen(random_);
    count_("file dropped");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(below(window_.width()), below(window_.height()));
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QCoreApplication::sendEvent(&window_, &enter);
    if (!enter.isAccepted()) {
        finding_("the window refused to take a dragged file");
        return;
    }
    fileCheck_.beforeDrop();
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window_, &drop);
    fileCheck_.dropped(path);
}

void ToolMonkey::noticeDialogs()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible() && !fileCheck_.watches(*dialog))
            fileCheck_.watch(*dialog);
}
