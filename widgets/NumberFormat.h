#pragma once

#include <QString>

// The texts of the numeric readouts. The decimal separator is taken from the
// default locale when the object is made and on reload().
class NumberFormat {
public:
    NumberFormat();

    void reload();
    QString decimalSeparator() const { return decimalSeparator_; }

    // General format with 15 significant digits: positional while the
    // exponent allows, no trailing zeros, no separator for a whole number.
    QString decimal(double value) const;

private:
    QString decimalSeparator_;
};
