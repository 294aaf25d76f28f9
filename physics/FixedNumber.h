#pragma once

#include <QString>

// A number with a fixed count of decimals and the default locale's decimal
// separator, as the readouts write it; a minus sign where it is negative.
QString fixedNumber(double value, int decimals);
