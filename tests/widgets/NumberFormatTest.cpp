/*
 * Checks how numbers are turned into text under Czech and US English default locales. A format
 * takes its separator from the default locale when it is built and keeps it until reload() is
 * called. Shortest-form decimals, fixed counts of decimals and the format for the program's own
 * texts are covered in turn.
 */
#include "widgets/NumberFormat.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <climits>

namespace {

// Each test chooses the default locale; the one before is restored after it.
class NumberFormatTest : public testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(saved); }

    // The default is set before the format is built, since construction reads it. It stays set
    // afterwards, so a second call changes the default but not the first format.
    static NumberFormat formatIn(const QLocale& locale)
    {
        QLocale::setDefault(locale);
        return NumberFormat();
    }

    // Copies the default locale when the fixture is constructed, before a test body can change it.
    const QLocale saved;
};

// One value with its expected text under Czech (comma) and US English (fullStop).
struct FloatCase {
    double value;
    const char* comma;
    const char* fullStop;
};

} // namespace

TEST_F(NumberFormatTest, PhasesTakeTheDecimalSeparatorOfTheLocale)
{
    const NumberFormat czech = formatIn(QLocale(QLocale::Czech, QLocale::Czechia));
    const NumberFormat english = formatIn(QLocale(QLocale::English, QLocale::UnitedStates));
    // Trailing zeros are dropped, 1/3 stops at 15 digits, and negatives carry a plain hyphen here,
    // unlike in fixed().
    const FloatCase cases[] = {
        {0, "0", "0"},         {0.125, "0,125", "0.125"}, {0.5, "0,5", "0.5"},      {1, "1", "1"},
        {1.5, "1,5", "1.5"},   {12.5, "12,5", "12.5"},    {0.375, "0,375", "0.375"}, {12.875, "12,875", "12.875"},
        {-2.25, "-2,25", "-2.25"}, {0.1, "0,1", "0.1"}, {1.0 / 3, "0,333333333333333", "0.333333333333333"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(czech.decimal(c.value), QString::fromUtf8(c.comma)) << c.value;
        EXPECT_EQ(english.decimal(c.value), QString::fromUtf8(c.fullStop)) << c.value;
    }
}

TEST_F(NumberFormatTest, ReloadReadsTheLocaleAgain)
{
    NumberFormat format = formatIn(QLocale(QLocale::English, QLocale::UnitedStates));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    // Still a full stop although the default is now Czech: the format has not been reloaded.
    EXPECT_EQ(format.decimal(0.125), QStringLiteral("0.125"));
    format.reload();
    EXPECT_EQ(format.decimal(0.125), QStringLiteral("0,125"));
}

// The probe window's and the envelope's figures: the count of decimals holds
// for whole numbers too, rounding goes to the nearest, and a negative number
// carries a true minus sign, also where it rounds to zero.
TEST_F(NumberFormatTest, FixedDecimalsTakeTheSeparatorAndAMinusSign)
{
    const NumberFormat czech = formatIn(QLocale(QLocale::Czech, QLocale::Czechia));
    const NumberFormat english = formatIn(QLocale(QLocale::English, QLocale::UnitedStates));
    struct FixedCase {
        double value;
        int decimals;
        const char* comma;
        const char* fullStop;
    };
    // 12345.678 at one decimal rounds up to 12345.7 with no thousands separator, and 7.25 at none
    // loses the separator too.
    const FixedCase cases[] = {
        {0, 2, "0,00", "0.00"},           {100, 3, "100,000", "100.000"}, {1.0 / 3, 3, "0,333", "0.333"},
        {62.83185, 2, "62,83", "62.83"},  {-2.5, 2, "−2,50", "−2.50"},    {-0.001, 2, "−0,00", "−0.00"},
        {12345.678, 1, "12345,7", "12345.7"}, {7.25, 0, "7", "7"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(czech.fixed(c.value, c.decimals), QString::fromUtf8(c.comma)) << c.value;
        EXPECT_EQ(english.fixed(c.value, c.decimals), QString::fromUtf8(c.fullStop)) << c.value;
    }
    // With a full-stop locale as default, the commas expected below cannot have come from it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(fixedNumber(-1.5, 1), QString::fromUtf8("−1,5"))
        << "the numbers of the texts follow the program's language, not the system's locale";
    EXPECT_EQ(NumberFormat::forTexts().decimalSeparator(), QStringLiteral(","));
}
