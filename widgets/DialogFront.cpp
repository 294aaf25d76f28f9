#include "widgets/DialogFront.h"

#include "widgets/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

// A full-screen view may belong to a tool window of the window (the probe's
// projection to the probe window); of two, the active one.
QWidget& DialogFront::viewOf(QWidget& window)
{
    QWidget* found = nullptr;
    for (QWidget* view : window.findChildren<QWidget*>()) {
        if (!view->isWindow() || view->windowType() != Qt::Window || !view->isVisible() || !view->isFullScreen())
            continue;
        if (view == QApplication::activeWindow())
            return *view;
        if (!found)
            found = view;
    }
    return found ? *found : window;
}

void DialogFront::show(QDialog& dialog, QWidget& view)
{
    const QPointer<QWidget> origin(&view);
    QObject::connect(&dialog, &QDialog::finished, &view, [origin] {
        if (origin)
            handBack(*origin);
    });
    ScreenFit::showInFront(dialog, view);
}

// A view hidden meanwhile hands the keyboard on to its own window.
void DialogFront::handBack(QWidget& view)
{
    if (QApplication::activeModalWidget())
        return;
    QWidget* target = &view;
    while (target && !target->isVisible())
        target = target->parentWidget() ? target->parentWidget()->window() : nullptr;
    if (!target)
        return;
    target->activateWindow();
}
