#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// The box that says a file could not be saved or opened, and why;
// window-modal, it deletes itself when closed.
class FileErrorBox {
public:
    // sentence: what went wrong, with %1 where the file's name goes.
    static QMessageBox* open(QWidget* parent, const QString& sentence, const QString& path, const QString& reason,
                             const QString& accessibleName);

    // The sentence for a file not saved; what: the thing saved as its
    // subject ("Obrázek", "Zvuk").
    static QString notSaved(const QString& what);
};
