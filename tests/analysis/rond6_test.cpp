// The solver's own 6-byte rounding must agree with the model's bit for bit.
#include "analysis/internal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

TEST(Rond6, AgreesWithRound6)
{
    // Two results agree when their bit patterns match, so +0 and -0 count as different, or when
    // both are NaN, whatever their payloads.
    const auto zelfde = [](double x) {
        const double a = zd::detail::rond6(x), b = zd::round6(x);
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
    };
    // Edge values: signed zeros, infinities, NaN, the smallest subnormal, the largest double,
    // kReal6Max and the next double above it, and small bit offsets from 1.0.
    const double randen[] = {0.0, -0.0, 1.0, -1.0, 0.1, 1e-7, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                             zd::kReal6Max, std::nextafter(zd::kReal6Max, 1e300), 0x1p127, -0x1p127,
                             0x1p-128, std::nextafter(0x1p-128, 0.0), -0x1p-129, 1.0 + 0x1p-40, 1.0 + 0x1p-39 + 0x1p-40};
    for (double x : randen)
        EXPECT_TRUE(zelfde(x)) << x;
    // A fixed seed makes every run check the same values.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 200000; ++i) {
        // Random bit patterns cover every exponent; random mantissas near a
        // tie cover the rounding.
        const double x = std::bit_cast<double>(rng());
        // rng() >> 24 keeps 40 random bits; times 0x1p-40 they fill a fraction in [0, 1), so y
        // lies in [1, 2) scaled by 2^e, with e from -150 to 149.
        const double y = std::ldexp(1.0 + double(rng() >> 24) * 0x1p-40, int(rng() % 300) - 150);
        // ASSERT stops at the first mismatch, so one failure reports a single value.
        ASSERT_TRUE(zelfde(x)) << x;
        ASSERT_TRUE(zelfde(y)) << y;
        ASSERT_TRUE(zelfde(-y)) << y;
    }
}
