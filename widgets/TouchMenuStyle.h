#pragma once

#include <QProxyStyle>

class QMenu;

// Menus opened by a finger: every item at least `itemHeight` logical pixels
// tall, drawn otherwise by the application's style, with its check and its
// key. A menu opened by the mouse or a key has the application's own style.
class TouchMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int itemHeight = 40;

    // Gives the menu and every submenu of its items the touch style, or
    // the application's style again.
    static void apply(QMenu& menu, bool touch);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

private:
    TouchMenuStyle();
    static TouchMenuStyle& instance();
};
