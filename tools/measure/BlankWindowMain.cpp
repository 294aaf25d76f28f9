#include "window/WindowLayout.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

// An empty white window with the program's title, size and place, and nothing
// else. The measuring tool starts it exactly as it starts the program: the
// time to its first paint is what any Qt window costs on the machine, the
// floor under the program's own start.
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Korvalis"));
    window.setGeometry(layout::windowOnScreen);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    return QApplication::exec();
}
