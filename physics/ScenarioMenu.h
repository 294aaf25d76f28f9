#pragma once

#include "wave/Scenario.h"

#include <QMenu>
#include <QRect>
#include <QSize>

class ToolHost;

// The ready-made set-ups as a submenu, each item with its tooltip. An item
// moves the window's controls as a user would, each through the control, so
// that the window's own handlers, its readouts and the next frame follow;
// then it puts both travel offsets to 0, which no control sets, so that the
// waves start in the relation the set-up names, and starts the motion with
// the Stop/Start button where it was stopped. The tooltips are rich text,
// which the tooltip wraps into a short paragraph, and stand beside the menu,
// level with their item, so that they cover none of the other items.
class ScenarioMenu : public QMenu {
    Q_OBJECT
public:
    explicit ScenarioMenu(ToolHost& host, QWidget* parent = nullptr);

    void apply(const wave::Scenario& scenario);

    // Where a tooltip of this size stands for an item of the menu, all in
    // global coordinates: right of the menu where it fits on the screen, else
    // left of it, else on the wider side, narrowed to the room there; its top
    // level with the item's, as far as the screen allows.
    static QRect tipPlace(const QRect& menu, const QRect& item, QSize tip, const QRect& screen);

protected:
    bool event(QEvent* event) override;

private:
    void showTip(QAction* item, QPoint at);

    ToolHost& host_;
};
