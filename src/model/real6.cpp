#include "model/real6.h"

#include <cmath>
#include <stdexcept>

namespace zd {

const double kReal6Max = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);

namespace {
const double kReal6Min = std::ldexp(1.0, -128);   // exponent byte 1, fraction 0
const double kOverflow = std::ldexp(1.0, 127);     // first value past the largest
}

double round6(double x)
{
    if (!std::isfinite(x) || x == 0.0)
        return x;
    int e = 0;
    const double m = std::frexp(std::fabs(x), &e);   // |x| = m * 2^e, m in [0.5, 1)
    // 40 significant bits: the implicit 1 and 39 fraction bits. nearbyint
    // rounds half to even in the default rounding mode.
    const double r = std::ldexp(std::nearbyint(std::ldexp(m, 40)), e - 40);
    if (r >= kOverflow)
        return std::copysign(HUGE_VAL, x);
    if (r < kReal6Min)
        return 0.0;
    return std::copysign(r, x);
}

bool fitsReal6(double x)
{
    return std::isfinite(round6(x));
}

Real6Bytes encodeReal6(double x)
{
    const double r = round6(x);
    if (!std::isfinite(r))
        throw std::range_error("value does not fit a 6-byte real");
    Real6Bytes b{};
    if (r == 0.0)
        return b;
    int e = 0;
    const double m = std::frexp(std::fabs(r), &e);     // 1.f * 2^(e-1) with 1.f = 2m
    const auto f = static_cast<std::uint64_t>(std::ldexp(2.0 * m - 1.0, 39));
    b[0] = static_cast<std::uint8_t>(e - 1 + 129);
    for (int i = 0; i < 5; ++i)
        b[1 + i] = static_cast<std::uint8_t>((f >> (8 * i)) & 0xFF);
    if (r < 0)
        b[5] |= 0x80;
    return b;
}

double decodeReal6(const std::uint8_t* b)
{
    if (b[0] == 0)
        return 0.0;
    std::uint64_t f = 0;
    for (int i = 0; i < 5; ++i)
        f |= static_cast<std::uint64_t>(b[1 + i]) << (8 * i);
    f &= (std::uint64_t{1} << 39) - 1;
    const double v = std::ldexp(1.0 + std::ldexp(static_cast<double>(f), -39), b[0] - 129);
    return (b[5] & 0x80) ? -v : v;
}

} // namespace zd
