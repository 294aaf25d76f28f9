/*
 * Formats numbers in the C locale first, then swaps the point for the separator held in
 * decimalSeparator_.
 */
#include "widgets/NumberFormat.h"

#include "widgets/Language.h"

#include <QChar>
#include <QLocale>

namespace {

constexpr int significantDigits = 15;
constexpr char16_t minusSign = 0x2212;

} // namespace

NumberFormat::NumberFormat()
{
    reload();
}

NumberFormat::NumberFormat(const QString& separator)
    : decimalSeparator_(separator)
{
}

NumberFormat NumberFormat::forTexts()
{
    return NumberFormat(Language::textLocale().decimalPoint());
}

void NumberFormat::reload()
{
    const QString separator = QLocale().decimalPoint();
    decimalSeparator_ = separator.isEmpty() ? QStringLiteral(".") : separator;
}

QString NumberFormat::decimal(double value) const
{
    // Only the point changes: with a comma 0.5 gives "0,5", while 1e-7 stays "1e-07".
    return withSeparator(QString::number(value, 'g', significantDigits));
}

QString NumberFormat::fixed(double value, int decimals) const
{
    // The 'f' format writes no exponent, so a hyphen can only be the leading sign.
    return withSeparator(QString::number(value, 'f', decimals)).replace(QLatin1Char('-'), QChar(minusSign));
}

QString NumberFormat::withSeparator(QString text) const
{
    return text.replace(QLatin1Char('.'), decimalSeparator_);
}
