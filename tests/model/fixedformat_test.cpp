/*
 * Checks fixedFormat and krachtFormat against tables of values and the exact strings expected.
 * fixedFormat takes the value, two width and decimals numbers and an optional separator. It rounds
 * halves away from zero, drops the sign of a result that rounds to zero, and switches to an
 * exponent form such as "1.5E3" once the value no longer fits. krachtFormat prints hundredths
 * without trailing zeros and uses '.' unless another separator is given.
 */
#include "model/fixedformat.h"

#include <gtest/gtest.h>

using namespace zd;

TEST(FixedFormat, Cases)
{
    // Each case gives value, `p`, `d` and the expected text. For example 1500 with (3, 3) becomes
    // "1.5E3" and 3.00908 with (18, 2) becomes "3.01".
    struct Case { double v; int p, d; const char* expected; };
    const Case cases[] = {
        {333.3333, 7, 0, "333"},
        {-600.925, 7, 0, "-601"},
        {1500, 3, 3, "1.5E3"},
        {12345, 3, 3, "1.23E4"},
        {-12345, 3, 3, "-1.23E4"},
        {1000, 2, 0, "1E3"},
        {3.0, 6, 2, "3.00"},
        {4.0, 10, 3, "4.000"},
        {3.00908, 18, 2, "3.01"},
        {3.99318, 10, 3, "3.993"},
        {1.2345, 3, 3, "1.230"},
        {0.8, 4, 1, "0.8"},
        {1.1, 4, 1, "1.1"},
        {2.5, 7, 0, "3"},
        {-2.5, 7, 0, "-3"},
        {0.125, 7, 2, "0.13"},
        {0.0, 7, 0, "0"},
        {0.0, 3, 3, "0.000"},
        {-0.3, 7, 0, "0"},
        {-0.0004, 10, 3, "0.000"},
        {0.006, 7, 2, "0.01"},
        {9999.6, 4, 0, "1E4"},
        {999.96, 4, 0, "1000"},
        {-45.0, 4, 1, "-45.0"},
        {100, 7, 0, "100"},
        {6.123233995736766e-16, 10, 3, "0.000"},
        {1234567.4, 7, 0, "1234567"},
        {12345678, 7, 0, "1.234568E7"},
    };
    // The message repeats the value and both arguments, so a failing row is found in the table.
    for (const Case& c : cases)
        EXPECT_EQ(fixedFormat(c.v, c.p, c.d), c.expected) << c.v << " fixed(" << c.p << "," << c.d << ")";
}

TEST(FixedFormat, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(fixedFormat(1.1, 4, 1, ','), "1,1");
    EXPECT_EQ(fixedFormat(1500, 3, 3, ','), "1,5E3");
}

TEST(KrachtFormat, HundredthsWithoutTrailingZeros)
{
    struct Case { double v; const char* expected; };
    // Rows cover sign handling near zero, rounding halves, values whose double lies just below a
    // half, and the switch at eight integer digits to the exponent form.
    const Case cases[] = {
        {7.5, "7,5"},
        {13.52, "13,52"},
        {20, "20"},
        {-30.05, "-30,05"},
        {0.0, "0"},
        {-0.0, "0"},
        {-0.004, "0"},            // rounds to zero: no sign
        {-0.005, "-0,01"},        // halves away from zero
        {0.005, "0,01"},
        {0.125, "0,13"},
        {2.675, "2,67"},          // the double lies just below the half
        {13.5234375, "13,52"},
        {-28.9749, "-28,97"},
        {99.999, "100"},
        {-0.1, "-0,1"},
        {1000.4, "1000,4"},
        {6.123233995736766e-16, "0"},
        {1e-300, "0"},
        {9999999.99, "9999999,99"},
        {9999999.996, "1E7"},     // eight integer digits: the short exponent form
        {12345678, "1,234568E7"},
        {-15000000, "-1,5E7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(krachtFormat(c.v, ','), c.expected) << c.v;
    EXPECT_EQ(krachtFormat(-30.05), "-30.05");
    EXPECT_EQ(krachtFormat(7.5, '.'), "7.5");
}
