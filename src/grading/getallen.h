#pragma once
// Numbers as the calculator's reports write them.
#include <cmath>

namespace zd {

// Rounded to 6 decimals (millimetres, degrees and kN to far below anything
// drawn or typed), which drops the float noise of a conversion; never -0.
// Values too large for the rounding stay as they are.
inline double afgerond(double v)
{
    if (!(std::fabs(v) < 9e9))
        return v + 0.0;
    return std::round(v * 1e6) / 1e6 + 0.0;
}

} // namespace zd
