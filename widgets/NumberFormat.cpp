#include "widgets/NumberFormat.h"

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

NumberFormat NumberFormat::czech()
{
    NumberFormat format;
    format.decimalSeparator_ = QStringLiteral(",");
    return format;
}

void NumberFormat::reload()
{
    const QString separator = QLocale().decimalPoint();
    decimalSeparator_ = separator.isEmpty() ? QStringLiteral(".") : separator;
}

QString NumberFormat::decimal(double value) const
{
    return withSeparator(QString::number(value, 'g', significantDigits));
}

QString NumberFormat::fixed(double value, int decimals) const
{
    return withSeparator(QString::number(value, 'f', decimals)).replace(QLatin1Char('-'), QChar(minusSign));
}

QString NumberFormat::withSeparator(QString text) const
{
    return text.replace(QLatin1Char('.'), decimalSeparator_);
}
