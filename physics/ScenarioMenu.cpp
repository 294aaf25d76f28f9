#include "physics/ScenarioMenu.h"

#include "window/ToolHost.h"

#include <QFontMetrics>
#include <QStringList>
#include <QToolTip>

namespace {

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// A tooltip this wide at most reads as a short paragraph beside the menu.
constexpr int tooltipWidth = 400;

// The text broken into lines no wider than the width in the tooltips' font.
QString wrapped(const QString& text, int width)
{
    const QFontMetrics metrics(QToolTip::font());
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ScenarioMenu::ScenarioMenu(ToolHost& host, QWidget* parent)
    : QMenu(QStringLiteral("Připravené pokusy"), parent)
    , host_(host)
{
    setAccessibleName(QStringLiteral("Připravené pokusy"));
    setToolTipsVisible(true);
    for (const wave::Scenario& scenario : wave::scenarios()) {
        QAction* item = addAction(text(scenario.name));
        item->setToolTip(wrapped(text(scenario.tooltip), tooltipWidth));
        item->setStatusTip(text(scenario.tooltip));
        connect(item, &QAction::triggered, this, [this, &scenario] { apply(scenario); });
    }
}

void ScenarioMenu::apply(const wave::Scenario& scenario)
{
    host_.applySetup(scenario.setup);
}
