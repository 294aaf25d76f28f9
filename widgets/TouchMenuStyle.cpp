/*
 * Makes menu items tall enough for a finger by raising the heights that a wrapped style computes.
 * One shared style object serves all menus: apply sets it on a menu and its submenus or takes it
 * off, and Qt then asks sizeFromContents for the items' sizes.
 */
#include "widgets/TouchMenuStyle.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

// The proxy owns its base style, so it gets a new one made by name, not the application's own
// object.
TouchMenuStyle::TouchMenuStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(qApp);
}

TouchMenuStyle& TouchMenuStyle::instance()
{
    static TouchMenuStyle* style = new TouchMenuStyle;
    return *style;
}

void TouchMenuStyle::apply(QMenu& menu, bool touch)
{
    // A null style gives the menu back to the application's style.
    QStyle* wanted = touch ? &instance() : nullptr;
    if (menu.testAttribute(Qt::WA_SetStyle) != touch || (touch && menu.style() != wanted))
        menu.setStyle(wanted);
    for (const QAction* action : menu.actions())
        if (QMenu* submenu = action->menu())
            apply(*submenu, touch);
}

QSize TouchMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Separators keep their height; an item of 24 pixels becomes 40, one of 52 stays.
        if (item && item->menuItemType != QStyleOptionMenuItem::Separator)
            result.setHeight(std::max(result.height(), itemHeight));
    }
    return result;
}
