#include "widgets/NumberFormat.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <climits>

namespace {

// Each test chooses the default locale; the one before is restored after it.
class NumberFormatTest : public testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(saved); }

    static NumberFormat formatIn(const QLocale& locale)
    {
        QLocale::setDefault(locale);
        return NumberFormat();
    }

    const QLocale saved;
};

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
    EXPECT_EQ(format.decimal(0.125), QStringLiteral("0.125"));
    format.reload();
    EXPECT_EQ(format.decimal(0.125), QStringLiteral("0,125"));
}
