#include "widgets/FileErrorBox.h"

#include "wave/PrintableText.h"
#include "widgets/DialogFront.h"
#include "widgets/PageAlert.h"
#include "widgets/ShownPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace {

// The reason as a sentence: the system's come without a full stop.
QString asSentence(const QString& reason)
{
    const bool ended = reason.endsWith(QLatin1Char('.')) || reason.endsWith(QLatin1Char('!'))
                       || reason.endsWith(QLatin1Char('?'));
    return ended || reason.isEmpty() ? reason : reason + QLatin1Char('.');
}

} // namespace

// The file's name as it may be shown: the name comes from outside the
// program, so its control and direction characters are escaped and a very
// long one is cut, as the other texts from outside are.
QString FileErrorBox::shownPath(const QString& path)
{
    constexpr std::size_t shownCharacters = 240;
    // Separators become the system's after the escaping, which doubles a
    // backslash: Windows' own are shown as they are.
    return QDir::toNativeSeparators(
        QString::fromStdString(wave::printable(ShownPath::of(path).toStdString(), shownCharacters)));
}

QMessageBox* FileErrorBox::open(QWidget* parent, const QString& sentence, const QString& path, const QString& reason,
                                const QString& accessibleName)
{
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Korvalis"),
                                sentence.arg(shownPath(path)) + QStringLiteral("\n\n")
                                    + QCoreApplication::translate("FileErrorBox", "Důvod: %1").arg(asSentence(reason)),
                                QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAccessibleName(accessibleName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    DialogFront::show(*box, *parent);
    PageAlert::say(box->text());
    return box;
}

void FileErrorBox::replace(QPointer<QMessageBox>& box, QWidget* parent, const QString& sentence,
                           const QString& path, const QString& reason, const QString& accessibleName)
{
    // The pointer is null once the earlier box has deleted itself.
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
