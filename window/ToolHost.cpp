#include "window/ToolHost.h"

#include "frame/FrameOverlay.h"
#include "widgets/Image.h"
#include "widgets/LongPress.h"
#include "widgets/TouchMenuStyle.h"
#include "widgets/TextFont.h"
#include "window/WaveWindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>

namespace {

const char* const menuTitles[] = {
    QT_TRANSLATE_NOOP("ToolHost", "&Soubor"), QT_TRANSLATE_NOOP("ToolHost", "&Zobrazit"),
    QT_TRANSLATE_NOOP("ToolHost", "&Nástroje"), QT_TRANSLATE_NOOP("ToolHost", "P&okusy"),
    QT_TRANSLATE_NOOP("ToolHost", "Nápo&věda"),
};

} // namespace

ToolHost::ToolHost(WaveWindow& window)
    : QObject(&window)
    , window_(window)
{
    createMenus();
    connect(&window_, &WaveWindow::frameShown, this, &ToolHost::frameShown);
}

// The context menu opens on the drawing area's request (a right click, or a
// finger held on it), and by the Menu key or Shift+F10 anywhere in the
// window, at the area's middle.
void ToolHost::createMenus()
{
    contextMenu_ = new QMenu(&window_);
    contextMenu_->setAccessibleName(tr("Nabídka kreslicí plochy"));
    // A disabled item's tooltip says why it is disabled.
    contextMenu_->setToolTipsVisible(true);
    Image& area = drawingArea();
    area.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&area, &Image::customContextMenuRequested, this,
            [this](QPoint at) { openContextMenu(at); });
    new LongPress(area);
    area.installEventFilter(this);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(key, &window_);
        connect(shortcut, &QShortcut::activated, this,
                [this] { openContextMenu(drawingArea().rect().center()); });
    }

    menuBar_ = new QMenuBar(&window_);
    menuBar_->setAccessibleName(tr("Hlavní nabídka"));
    // The program's own font, not the desktop's, so that the bar's texts fit
    // its fixed height on every system.
    menuBar_->setFont(textFont(13));
    for (const Menu menu : menus) {
        const std::size_t i = static_cast<std::size_t>(menu);
        barMenus_[i] = menuBar_->addMenu(tr(menuTitles[i]));
        barMenus_[i]->setToolTipsVisible(true);
        // The submenus that the context menu shares keep the mouse's sizes here.
        connect(barMenus_[i], &QMenu::aboutToShow, this, [menu = barMenus_[i]] { TouchMenuStyle::apply(*menu, false); });
    }
}

void ToolHost::install(const std::vector<Maker>& tools)
{
    for (const Maker& make : tools) {
        beginSection();
        tools_.push_back(make(*this));
    }
}

void ToolHost::missing(const char* className)
{
    qFatal("ToolHost: the tool %s is not installed", className);
}

// Each tool's items stand apart from the tool's before it, in every menu.
void ToolHost::beginSection()
{
    contextSectionBegun_ = true;
    sectionBegun_.fill(true);
}

QMenu* ToolHost::barMenuForAdding(Menu which)
{
    const std::size_t i = static_cast<std::size_t>(which);
    QMenu* bar = barMenus_[i];
    if (sectionBegun_[i] && !bar->isEmpty())
        bar->addSeparator();
    sectionBegun_[i] = false;
    if (contextSectionBegun_ && !contextMenu_->isEmpty())
        contextMenu_->addSeparator();
    contextSectionBegun_ = false;
    return bar;
}

void ToolHost::add(QAction* action, Menu menu)
{
    barMenuForAdding(menu)->addAction(action);
    contextMenu_->addAction(action);
}

void ToolHost::add(QMenu* submenu, Menu menu)
{
    add(submenu->menuAction(), menu);
}

void ToolHost::addSeparator()
{
    contextMenu_->addSeparator();
}

void ToolHost::openContextMenu(const QWidget& view, QPoint at, bool byTouch) const
{
    if (contextMenu_->isEmpty())
        return;
    TouchMenuStyle::apply(*contextMenu_, byTouch);
    contextMenu_->popup(view.mapToGlobal(at));
}

void ToolHost::openContextMenu(QPoint areaPoint, bool byTouch) const
{
    openContextMenu(drawingArea(), areaPoint, byTouch);
}

// A long press on the drawing area comes as a context menu event of its
// own reason; the tools' filters see it first (the probe takes one on its
// line).
bool ToolHost::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || watched != &drawingArea())
        return false;
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    if (!LongPress::isTouch(*menu))
        return false;
    openContextMenu(menu->pos(), true);
    return true;
}

QAction* ToolHost::addKey(const QString& text, const QKeySequence& key, QObject* owner)
{
    auto* action = new QAction(text, owner);
    action->setShortcut(key);
    return addKey(action);
}

// The key is listed beside its item in the context menu, as the bar's menus
// list it anyway.
// A key held down does its command once: a repeat would close a view or a
// window that the first press opened. Keys that step set repeating again.
QAction* ToolHost::addKey(QAction* action)
{
    action->setShortcutVisibleInContextMenu(true);
    action->setAutoRepeat(false);
    window_.addAction(action);
    for (QWidget* view : views_)
        view->addAction(action);
    keys_.push_back(action);
    return action;
}

void ToolHost::addView(QWidget& view)
{
    if (std::find(views_.begin(), views_.end(), &view) != views_.end())
        return;
    views_.push_back(&view);
    for (QAction* key : keys_)
        view.addAction(key);
    connect(&view, &QObject::destroyed, this, [this, gone = &view] {
        views_.erase(std::remove(views_.begin(), views_.end(), gone), views_.end());
    });
}

QWidget& ToolHost::window() const { return window_; }

Image& ToolHost::drawingArea() const { return *window_.drawingArea(); }

SetupModel& ToolHost::setup() const { return window_.setup(); }

const wave::WaveState& ToolHost::state() const { return window_.state(); }

const NumberFormat& ToolHost::numberFormat() const { return window_.numberFormat(); }

const MotionKeys& ToolHost::motionKeys() const { return window_.motionKeys(); }

void ToolHost::setOffsets(std::int32_t shift1, std::int32_t shift2) { window_.setOffsets(shift1, shift2); }

void ToolHost::applySetup(const wave::Setup& setup, std::int32_t shift1, std::int32_t shift2)
{
    window_.setup().apply(setup);
    setOffsets(shift1, shift2);
}

void ToolHost::setReflection(std::int32_t kind, std::int32_t endColumn, bool fromRest)
{
    window_.setReflection(kind, endColumn, fromRest);
}

void ToolHost::addOverlay(const FrameOverlay* overlay) { overlays_.push_back(overlay); }

bool ToolHost::hasActiveOverlay() const { return FrameOverlay::anyActive(overlays_); }

void ToolHost::setTraceColours(const TraceColours& colours) { window_.setTraceColours(colours); }

const TraceColours& ToolHost::traceColours() const { return window_.traceColours(); }
