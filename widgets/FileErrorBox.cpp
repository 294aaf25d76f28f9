#include "widgets/FileErrorBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

QMessageBox* FileErrorBox::open(QWidget* parent, const QString& sentence, const QString& path, const QString& reason,
                                const QString& accessibleName)
{
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Korvalis"),
                                sentence.arg(QDir::toNativeSeparators(path)) + QStringLiteral("\n\n")
                                    + QCoreApplication::translate("FileErrorBox", "Důvod: %1").arg(reason),
                                QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAccessibleName(accessibleName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

void FileErrorBox::replace(QPointer<QMessageBox>& box, QWidget* parent, const QString& sentence,
                           const QString& path, const QString& reason, const QString& accessibleName)
{
    if (box)
        box->close();
    box = open(parent, sentence, path, reason, accessibleName);
}

QString FileErrorBox::notSaved(const QString& what)
{
    // The file's name stays as %1 for the box to fill in.
    return QCoreApplication::translate("FileErrorBox", "%1 se nepodařilo uložit do souboru „%2“.")
        .arg(what, QStringLiteral("%1"));
}
