#pragma once

#include <QString>

// The texts of the numbers the program shows: the readouts, the probe
// window's figures and the envelope's legend. The decimal separator is the
// default locale's when the object is made and on reload(), as the main
// window's readouts always had it, or Czech's comma for the Czech texts;
// digits and signs stay those of the C locale.
class NumberFormat {
public:
    NumberFormat();
    // With the decimal comma, whatever the locale.
    static NumberFormat czech();

    void reload();
    QString decimalSeparator() const { return decimalSeparator_; }

    // General format with 15 significant digits: positional while the
    // exponent allows, no trailing zeros, no separator for a whole number.
    QString decimal(double value) const;
    // A fixed count of decimals, and a minus sign (U+2212) where the number
    // is negative.
    QString fixed(double value, int decimals) const;

private:
    QString withSeparator(QString text) const;

    QString decimalSeparator_;
};

// A number with a fixed count of decimals as a Czech text writes it: with
// the decimal comma, whatever the system's locale.
inline QString fixedNumber(double value, int decimals)
{
    return NumberFormat::czech().fixed(value, decimals);
}
