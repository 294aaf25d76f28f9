#pragma once

#include <QString>

// The texts of the numbers the program shows: the readouts, the probe
// window's figures and the envelope's legend. The decimal separator is the
// default locale's when the object is made and on reload() (the main
// window's readouts, as the system writes numbers), or that of the program's
// language (the numbers within its texts); digits and signs stay those of
// the C locale.
class NumberFormat {
public:
    NumberFormat();
    // Numbers within the program's texts, written as its language writes
    // them, whatever the system's locale.
    static NumberFormat forTexts();

    void reload();
    QString decimalSeparator() const { return decimalSeparator_; }

    // General format with 15 significant digits: positional while the
    // exponent allows, no trailing zeros, no separator for a whole number.
    QString decimal(double value) const;
    // A fixed count of decimals, and a minus sign (U+2212) where the number
    // is negative.
    QString fixed(double value, int decimals) const;

private:
    explicit NumberFormat(const QString& separator);
    QString withSeparator(QString text) const;

    QString decimalSeparator_;
};

// A number with a fixed count of decimals, as the program's language writes it.
inline QString fixedNumber(double value, int decimals)
{
    return NumberFormat::forTexts().fixed(value, decimals);
}
