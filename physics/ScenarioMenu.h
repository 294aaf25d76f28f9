#pragma once

#include "wave/Scenario.h"

#include <QMenu>

class ToolHost;

// The ready-made set-ups as a submenu, each item with its tooltip. An item
// moves the window's controls as a user would, each through the control, so
// that the window's own handlers, its readouts and the next frame follow;
// then it puts both travel offsets to 0, which no control sets, so that the
// waves start in the relation the set-up names, and starts the motion with
// the Stop/Start button where it was stopped. The tooltips are wrapped into
// short lines.
class ScenarioMenu : public QMenu {
    Q_OBJECT
public:
    explicit ScenarioMenu(ToolHost& host, QWidget* parent = nullptr);

    void apply(const wave::Scenario& scenario);

private:
    ToolHost& host_;
};
