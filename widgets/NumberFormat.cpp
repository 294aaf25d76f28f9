#include "widgets/NumberFormat.h"

#include <QLocale>

namespace {

constexpr int significantDigits = 15;

} // namespace

NumberFormat::NumberFormat()
{
    reload();
}

void NumberFormat::reload()
{
    const QString separator = QLocale().decimalPoint();
    decimalSeparator_ = separator.isEmpty() ? QStringLiteral(".") : separator;
}

QString NumberFormat::decimal(double value) const
{
    QString text = QString::number(value, 'g', significantDigits);
    return text.replace(QLatin1Char('.'), decimalSeparator_);
}
