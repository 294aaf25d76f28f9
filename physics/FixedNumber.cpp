/*
 * QString::number writes a point and a hyphen in any locale; both are replaced here afterwards.
 */
#include "physics/FixedNumber.h"

#include <QLocale>

QString fixedNumber(double value, int decimals)
{
    const QString separator = QLocale().decimalPoint();
    QString text = QString::number(value, 'f', decimals);
    if (!separator.isEmpty())
        text.replace(QLatin1Char('.'), separator);
    return text.replace(QLatin1Char('-'), QChar(0x2212));
}
