/*
 * Builds and opens the message box for a failed save, returning at once instead of waiting for the
 * answer.
 */
#include "widgets/SaveErrorBox.h"

#include <QDir>
#include <QMessageBox>

QMessageBox* SaveErrorBox::open(QWidget* parent, const QString& what, const QString& path, const QString& reason,
                                const QString& accessibleName)
{
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Korvalis"),
                                QStringLiteral("%1 se nepodařilo uložit do souboru „%2“.\n\nDůvod: %3")
                                    .arg(what, QDir::toNativeSeparators(path), reason),
                                QMessageBox::Ok, parent);
    // Plain text keeps markup characters in a path or reason from being rendered as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setAccessibleName(accessibleName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}
