/*
 * Opens the message box with the program's version and licence and hands it to DialogFront to be
 * shown.
 */
#include "picture/AboutBox.h"

#include "widgets/DialogFront.h"

#include <QApplication>

void AboutBox::show(QWidget* parent)
{
    // Closing deletes the earlier box through WA_DeleteOnClose, and the QPointer then clears
    // itself, so box_ cannot dangle.
    if (box_)
        box_->close();
    auto* box = new QMessageBox(QMessageBox::Information, QCoreApplication::translate("AboutBox", "O programu Korvalis"),
                                QCoreApplication::translate("AboutBox",
                                                            "Korvalis %1\n\n"
                                                            "Ukazuje dvě postupné vlny a jejich součet: jak se vlny "
                                                            "skládají podle principu superpozice.\n\n"
                                                            "Licence MIT.")
                                    .arg(QStringLiteral(KORVALIS_VERSION)),
                                QMessageBox::Ok, parent);
    // Plain text keeps the line breaks of the message as written.
    box->setTextFormat(Qt::PlainText);
    box->setIconPixmap(QApplication::windowIcon().pixmap(48, 48));
    box->setAccessibleName(QCoreApplication::translate("AboutBox", "O programu"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box_ = box;
    // The parent is dereferenced here, so it must not be null.
    DialogFront::show(*box, *parent);
}
