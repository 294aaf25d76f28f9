#include "physics/ScenarioMenu.h"

#include "window/WaveWindow.h"

namespace {

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

} // namespace

ScenarioMenu::ScenarioMenu(WaveWindow& window, wave::WaveState& state, QWidget* parent)
    : QMenu(QStringLiteral("Připravené pokusy"), parent)
    , window_(window)
    , state_(state)
{
    setAccessibleName(QStringLiteral("Připravené pokusy"));
    setToolTipsVisible(true);
    for (const wave::Scenario& scenario : wave::scenarios()) {
        QAction* item = addAction(text(scenario.name));
        item->setToolTip(text(scenario.tooltip));
        item->setStatusTip(item->toolTip());
        connect(item, &QAction::triggered, this, [this, &scenario] { apply(scenario); });
    }
}

void ScenarioMenu::apply(const wave::Scenario& scenario)
{
    window_.setup().apply(scenario.setup);
    state_.shift1 = 0;
    state_.shift2 = 0;
}
