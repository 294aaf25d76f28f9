#pragma once

#include "frame/TraceColours.h"
#include "wave/Setup.h"
#include "wave/WaveState.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class FrameOverlay;
class MotionKeys;
class Image;
class NumberFormat;
class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QWidget;
class SetupModel;
class WaveWindow;

// The one door through which every tool comes into the main window. A tool
// is made on the host and reaches the window only through it: the menus it
// fills, the window's keys, the overlays over every frame, the signal after
// every frame, the set-up model and the travel offsets. Tools are installed
// from a list, in its order, which is the order of their parts of the menus.
// The host belongs to the window and goes with it.
class ToolHost : public QObject {
    Q_OBJECT
public:
    // The menus of the menu bar, in the bar's order. Every item a tool adds
    // goes into one of them and into the drawing area's context menu.
    enum class Menu { File, View, Tools, Experiments, Help };
    static constexpr std::array<Menu, 5> menus{Menu::File, Menu::View, Menu::Tools, Menu::Experiments, Menu::Help};

    // Makes one tool on the host; the window owns it.
    using Maker = std::function<QObject*(ToolHost&)>;
    template <class Tool>
    static QObject* make(ToolHost& host)
    {
        return new Tool(host);
    }

    explicit ToolHost(WaveWindow& window);

    // Makes the tools of the list in its order; each begins its own part of
    // the menus.
    void install(const std::vector<Maker>& tools);
    // The installed tool of the type; it must be installed.
    template <class Tool>
    Tool& tool() const
    {
        for (QObject* each : tools_)
            if (auto* found = qobject_cast<Tool*>(each))
                return *found;
        return missingTool<Tool>();
    }

    // The main window: the parent of the tools' dialogs and windows.
    QWidget& window() const;
    // The drawing area, for tools that draw over it or follow the pointer on it.
    Image& drawingArea() const;
    // Everything the user sets, read from and written to the controls.
    SetupModel& setup() const;
    const wave::WaveState& state() const;
    const NumberFormat& numberFormat() const;
    // The window's keys of the motion panel's controls: Stop/Start, Fw, Rev.
    const MotionKeys& motionKeys() const;

    // The travel offsets, which no control sets.
    void setOffsets(std::int32_t shift1, std::int32_t shift2);
    void resetOffsets() { setOffsets(0, 0); }
    // A set-up in place of the controls' (as a user would move them), then
    // the travel offsets: a set-up's waves start in the relation it names.
    void applySetup(const wave::Setup& setup, std::int32_t shift1 = 0, std::int32_t shift2 = 0);
    // Reflection at an end (wave/Reflection.h): the kind, the end's column,
    // and whether the incident wave comes in from rest, from its offset now.
    void setReflection(std::int32_t kind, std::int32_t endColumn, bool fromRest);

    // The item at the end of the tool's part of the context menu and of the
    // bar's menu. A submenu is added as its menu's item.
    void add(QAction* action, Menu menu);
    void add(QMenu* submenu, Menu menu);
    // A separator within the tool's part of the context menu.
    void addSeparator();
    // The drawing area's context menu: a right click on the area, the Menu
    // key or Shift+F10 anywhere in the window opens it; while it is empty it
    // does not open.
    QMenu* contextMenu() const { return contextMenu_; }
    // Opens the context menu at a point of a view of the window; opened by
    // a finger, its items are tall enough for one.
    void openContextMenu(const QWidget& view, QPoint at, bool byTouch = false) const;
    void openContextMenu(QPoint areaPoint, bool byTouch = false) const;
    QMenuBar* menuBar() const { return menuBar_; }
    QMenu* menu(Menu menu) const { return barMenus_[static_cast<std::size_t>(menu)]; }

    // An action with its key, which works in the window and in every view of
    // it; the keys window lists it. Its owner is the tool.
    QAction* addKey(const QString& text, const QKeySequence& key, QObject* owner);
    QAction* addKey(QAction* action);
    // Every key of the window, in the order they were added.
    const std::vector<QAction*>& keys() const { return keys_; }
    // A view of the window (a full-screen view, say) that answers every key
    // of the window, those added later too.
    void addView(QWidget& view);

    // Tools that draw over every frame, in the order they are added.
    void addOverlay(const FrameOverlay* overlay);
    const std::vector<const FrameOverlay*>& overlays() const { return overlays_; }
    bool hasActiveOverlay() const;
    // The colours of the traces from the next frame on.
    void setTraceColours(const TraceColours& colours);
    const TraceColours& traceColours() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // After every frame of the window, whether it was drawn anew or was the
    // one on the screen already: views that follow the picture redraw here.
    void frameShown();

private:
    template <class Tool>
    [[noreturn]] static Tool& missingTool()
    {
        missing(Tool::staticMetaObject.className());
    }
    [[noreturn]] static void missing(const char* className);
    void createMenus();
    void beginSection();
    QMenu* barMenuForAdding(Menu menu);

    WaveWindow& window_;
    QMenu* contextMenu_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::array<QMenu*, menus.size()> barMenus_{};
    std::array<bool, menus.size()> sectionBegun_{};
    bool contextSectionBegun_ = false;
    std::vector<QObject*> tools_;
    std::vector<QAction*> keys_;
    std::vector<QWidget*> views_;
    std::vector<const FrameOverlay*> overlays_;
};
