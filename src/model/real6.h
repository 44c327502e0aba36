#pragma once
// The 6-byte real of the truss file: 8-bit exponent biased by 129, 39-bit
// fraction with an implicit leading 1, sign in the top bit. Every real the
// model holds is kept at this precision, so a file written and read back gives
// exactly the same numbers.
#include <array>
#include <cstdint>

namespace zd {

// Largest magnitude the format holds: (2 - 2^-39) * 2^126.
extern const double kReal6Max;

// Rounds to the nearest 6-byte real (ties to even). Magnitudes too large for
// the format give +-infinity, magnitudes below the smallest one give 0; NaN
// stays NaN. Callers that take values from the user or a file check
// fitsReal6() first and refuse what does not fit.
double round6(double x);

// True when x rounds to a finite 6-byte real.
bool fitsReal6(double x);

using Real6Bytes = std::array<std::uint8_t, 6>;

// Encodes x (rounded first). Throws std::range_error when x does not fit.
Real6Bytes encodeReal6(double x);
double decodeReal6(const std::uint8_t* bytes);

// A double that is always held at 6-byte precision: assigning rounds.
class Real6 {
public:
    constexpr Real6() = default;
    Real6(double v) : v_(round6(v)) {}
    operator double() const { return v_; }
    double value() const { return v_; }
    Real6& operator+=(double d) { v_ = round6(v_ + d); return *this; }
    Real6& operator-=(double d) { v_ = round6(v_ - d); return *this; }
    Real6& operator*=(double d) { v_ = round6(v_ * d); return *this; }

private:
    double v_ = 0.0;
};

} // namespace zd
