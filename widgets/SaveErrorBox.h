#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// The box that says a file could not be saved and why; window-modal, it
// deletes itself when closed.
class SaveErrorBox {
public:
    // what: the thing saved as the sentence's subject ("Obrázek", "Zvuk").
    static QMessageBox* open(QWidget* parent, const QString& what, const QString& path, const QString& reason,
                             const QString& accessibleName);
};
