/*
 * Tests the 6-byte real: its byte layout, the handling of zero, rounding of a double to what the
 * format holds, the range limits and the Real6 wrapper. Bytes are given as the format stores them:
 * the exponent byte first, the sign as the top bit of the last byte and the fraction below it.
 * round6 gives the value that encodeReal6 would store, and decodeReal6 brings it back exactly.
 */
#include "model/real6.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zd;

namespace {
Real6Bytes bytes(std::initializer_list<int> l)
{
    // Bytes not given stay 0.
    Real6Bytes b{};
    int i = 0;
    for (int v : l)
        b[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(v);
    return b;
}
} // namespace

TEST(Real6, WorkedValuesEncodeAndDecodeExactly)
{
    struct Case { double value; Real6Bytes b; };
    // 1.0 has exponent byte 0x81 and a zero fraction, and -1.0 only adds the sign bit 0x80. 40 =
    // 1.25 × 2^5 gives exponent 0x81 + 5 = 0x86, and the fraction 0.25 is the bit 0x20 just below
    // the sign.
    const Case cases[] = {
        {1.0, bytes({0x81, 0, 0, 0, 0, 0})},
        {40.0, bytes({0x86, 0, 0, 0, 0, 0x20})},
        {200000.0, bytes({0x92, 0, 0, 0, 0x50, 0x43})},
        {-1.0, bytes({0x81, 0, 0, 0, 0, 0x80})},
        {0.0, bytes({0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeReal6(c.value), c.b) << c.value;
        EXPECT_EQ(decodeReal6(c.b.data()), c.value) << c.value;
    }
}

TEST(Real6, ExponentZeroMeansZeroWhateverTheOtherBytes)
{
    // An exponent byte of 0 makes the value 0, whatever the fraction and sign bytes hold.
    const Real6Bytes b = bytes({0, 0xFF, 0x12, 0x34, 0x56, 0xFF});
    EXPECT_EQ(decodeReal6(b.data()), 0.0);
}

TEST(Real6, RoundsToFortyBitSignificandTiesToEven)
{
    // One step above 1.0 is 2^-39, so the significand holds 40 bits with the leading one.
    const double ulp = std::ldexp(1.0, -39);     // spacing just above 1.0
    EXPECT_EQ(round6(1.0 + ulp), 1.0 + ulp);
    EXPECT_EQ(round6(1.0 + 0.4 * ulp), 1.0);
    EXPECT_EQ(round6(1.0 + 0.6 * ulp), 1.0 + ulp);
    EXPECT_EQ(round6(1.0 + 0.5 * ulp), 1.0);                  // tie, even is 1.0
    EXPECT_EQ(round6(1.0 + 1.5 * ulp), 1.0 + 2 * ulp);        // tie, even is 1+2ulp
    EXPECT_EQ(round6(-(1.0 + 1.5 * ulp)), -(1.0 + 2 * ulp));
    // Rounding up across a power of two.
    EXPECT_EQ(round6(2.0 - 0.25 * ulp), 2.0);
    // 0.1 is not exact: it keeps about 12 digits.
    EXPECT_NEAR(round6(0.1), 0.1, 1e-12);
    EXPECT_NE(round6(0.1), 0.1);
}

TEST(Real6, EveryRoundedValueSurvivesTheBytes)
{
    // Values from tiny to near the top of the range: encoding a value must store exactly its
    // round6, and rounding twice must change nothing.
    for (double v : {0.1, -3.1415926535897931, 123456.789, 1e-30, -7.5e30, 2.2e-38, 1.5e38}) {
        const double r = round6(v);
        const Real6Bytes b = encodeReal6(v);
        EXPECT_EQ(decodeReal6(b.data()), r) << v;
        EXPECT_EQ(round6(r), r) << v;
    }
}

TEST(Real6, TooLargeDoesNotFitAndNeverWraps)
{
    EXPECT_TRUE(fitsReal6(kReal6Max));
    EXPECT_TRUE(fitsReal6(-1.0e38));
    EXPECT_FALSE(fitsReal6(1.0e39));
    EXPECT_FALSE(fitsReal6(-1.0e39));
    EXPECT_FALSE(fitsReal6(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(fitsReal6(std::numeric_limits<double>::infinity()));
    // A value too large for the format becomes infinity in round6 and makes encodeReal6 throw,
    // rather than wrapping to another value.
    EXPECT_TRUE(std::isinf(round6(1.0e39)));
    EXPECT_THROW(encodeReal6(1.0e39), std::range_error);
    // Far below the smallest value the format holds: zero.
    EXPECT_EQ(round6(1e-45), 0.0);
}

TEST(Real6, AssignmentRoundsAndCompoundOperatorsRoundAgain)
{
    // Assignment rounds at once, and each compound operator rounds its result again.
    Real6 r = 1.0 / 3.0;
    EXPECT_EQ(r.value(), round6(1.0 / 3.0));
    r += 1e-14;
    EXPECT_EQ(r.value(), round6(round6(1.0 / 3.0) + 1e-14));
    Real6 z = 1.0;
    z *= 1.1;
    // Each step is rounded, yet multiplying by 1.1 and then by its inverse still gives exactly
    // 1.0.
    z *= 0.9090909090909091;
    EXPECT_EQ(z.value(), 1.0);
}
