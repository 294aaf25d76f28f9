/*
 * Turns a set-up's text into a URL fragment and back. Writing trims and joins the lines, encodes
 * them and puts the key in front; reading undoes the encoding but not the joining, so the text
 * comes back on one line.
 */
#include "lesson/SetupLink.h"

#include "lesson/SetupFormat.h"

namespace {

constexpr auto base64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// The set-up's text on one line: each line's leading blanks go, since the
// reader needs none of them.
QByteArray compact(const QByteArray& text)
{
    QByteArrayList lines;
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    // A space may stand for each line break because a JSON string cannot hold a raw one.
    return lines.join(' ');
}

} // namespace

QString SetupLink::fragment(const QByteArray& setupText)
{
    return QLatin1String(key) + QString::fromLatin1(compact(setupText).toBase64(base64url));
}

std::optional<QByteArray> SetupLink::setupText(const QString& fragment)
{
    const QString prefix = QLatin1String(key);
    QString value = fragment.startsWith(QLatin1Char('#')) ? fragment.mid(1) : fragment;
    if (!value.startsWith(prefix))
        return std::nullopt;
    value = value.mid(prefix.size());
    // Base64url at most the size of the largest set-up file.
    if (value.isEmpty() || value.size() > SetupFormat::sizeLimit * 4 / 3 + 4)
        return std::nullopt;
    // Without the abort flag Qt skips illegal characters and returns altered text. toLatin1()
    // turns characters outside Latin-1 into '?', which is not in the alphabet, so they fail here
    // too.
    const auto decoded = QByteArray::fromBase64Encoding(value.toLatin1(),
                                                         base64url | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

QString SetupLink::link(const QString& base, const QByteArray& setupText)
{
    const qsizetype hash = base.indexOf(QLatin1Char('#'));
    return (hash < 0 ? base : base.left(hash)) + QLatin1Char('#') + fragment(setupText);
}
