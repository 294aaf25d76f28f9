#include "widgets/DialogFront.h"

#include "widgets/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

QWidget& DialogFront::viewOf(QWidget& window)
{
    for (QObject* child : window.children()) {
        auto* view = qobject_cast<QWidget*>(child);
        if (view && view->isWindow() && view->windowType() == Qt::Window && view->isVisible()
            && view->isFullScreen())
            return *view;
    }
    return window;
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
