#include "physics/ScenarioMenu.h"

#include "physics/ScenarioTexts.h"
#include "window/ToolHost.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace {

// A paragraph of rich text, which the tooltip wraps into lines of a
// readable width.
QString paragraph(const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); }

// Between the menu and its tooltip.
constexpr int tipGap = 4;
// A tooltip narrowed to the room beside the menu keeps at least this width.
constexpr int narrowestTip = 160;

// The label that QToolTip shows, while it is shown.
QWidget* shownTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

} // namespace

ScenarioMenu::ScenarioMenu(ToolHost& host, QWidget* parent)
    : QMenu(tr("Připravené pokusy"), parent)
    , host_(host)
{
    setAccessibleName(tr("Připravené pokusy"));
    setToolTipsVisible(true);
    for (const wave::Scenario& scenario : wave::scenarios()) {
        QAction* item = addAction(ScenarioTexts::name(scenario.kind));
        const QString note = ScenarioTexts::note(scenario.kind);
        item->setToolTip(paragraph(note));
        item->setStatusTip(note);
        connect(item, &QAction::triggered, this, [this, &scenario] { apply(scenario); });
    }
}

void ScenarioMenu::apply(const wave::Scenario& scenario)
{
    host_.applySetup(scenario.setup);
}

QRect ScenarioMenu::tipPlace(const QRect& menu, const QRect& item, QSize tip, const QRect& screen)
{
    const int rightRoom = screen.right() - menu.right() - tipGap;
    const int leftRoom = menu.left() - screen.left() - tipGap;
    const bool right = tip.width() <= rightRoom || (tip.width() > leftRoom && rightRoom >= leftRoom);
    const int width = std::max(std::min(tip.width(), right ? rightRoom : leftRoom), narrowestTip);
    const int left = right ? menu.right() + 1 + tipGap : menu.left() - tipGap - width;
    const int top = std::max(std::min(item.top(), screen.bottom() + 1 - tip.height()), screen.top());
    return {left, top, width, tip.height()};
}

// The tooltip is shown as QMenu shows it, then moved beside the menu; a
// narrowed one takes the height its text needs at the new width.
bool ScenarioMenu::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QMenu::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QAction* item = actionAt(help->pos());
    if (!item || item->toolTip().isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    showTip(item, help->globalPos());
    return true;
}

void ScenarioMenu::showTip(QAction* item, QPoint at)
{
    const QRect itemBox = actionGeometry(item);
    QToolTip::showText(at, item->toolTip(), this, itemBox);
    QWidget* tip = shownTip();
    const QScreen* screen = this->screen();
    if (!tip || !screen)
        return;
    const QRect menu(mapToGlobal(QPoint(0, 0)), size());
    const QRect globalItem(mapToGlobal(itemBox.topLeft()), itemBox.size());
    QRect place = tipPlace(menu, globalItem, tip->size(), screen->availableGeometry());
    if (place.width() != tip->width()) {
        place.setHeight(tip->heightForWidth(place.width()));
        place = tipPlace(menu, globalItem, place.size(), screen->availableGeometry());
    }
    tip->setGeometry(place);
}
