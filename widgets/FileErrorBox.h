#pragma once

#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;

// The box that says a file could not be saved or opened, and why;
// window-modal, in front of its parent (the view the user sees) with the
// keyboard, which goes back to that view when the box closes; it deletes
// itself when closed.
class FileErrorBox {
public:
    // Opens the box in place of the one that `box` holds, which closes: one
    // box at a time for each kind of file. sentence: what went wrong, with %1
    // where the file's name goes; the reason ends in a full stop.
    static void replace(QPointer<QMessageBox>& box, QWidget* parent, const QString& sentence, const QString& path,
                        const QString& reason, const QString& accessibleName);

    // The sentence for a file not saved; what: the thing saved as its
    // subject ("Obrázek", "Zvuk").
    static QString notSaved(const QString& what);

    // The file's name as the box shows it.
    static QString shownPath(const QString& path);

private:
    static QMessageBox* open(QWidget* parent, const QString& sentence, const QString& path, const QString& reason,
                             const QString& accessibleName);
};
