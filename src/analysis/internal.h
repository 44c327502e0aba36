#pragma once
// Shared pieces of the analysis sources; not part of the public interface.
#include "analysis/analysis.h"
#include "model/model.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace zd::detail {

// A lever below this fraction of the roller-hinge distance is rounding residue.
constexpr double kNulHefboom = 1e-9;

// round6 by bit arithmetic, for the solver's many intermediates: the same
// result (40 significant bits, ties to even, the same range limits) without
// the library calls that made up half of a calculation.
inline double rond6(double x)
{
    std::uint64_t u = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t exponent = (u >> 52) & 0x7FF;
    if (exponent == 0x7FF || (u << 1) == 0)
        return x;                          // infinity, NaN, zero
    if (exponent == 0)
        return 0.0;                        // far below the smallest 6-byte real
    u += 0xFFF + ((u >> 13) & 1);
    u &= ~std::uint64_t{0x1FFF};
    const double r = std::bit_cast<double>(u);
    const double a = std::fabs(r);
    if (a >= 0x1p127)
        return std::copysign(HUGE_VAL, x);
    if (a < 0x1p-128)
        return 0.0;
    return r;
}

// Only finite values that a 6-byte real can hold may reach the model.
inline bool past(double x) { return std::isfinite(rond6(x)); }

// Numbers as a Dutch sentence lists them: "3", "3 en 5", "3, 4 en 5".
inline std::string opsomming(const std::vector<int>& nummers)
{
    std::string t;
    for (std::size_t i = 0; i < nummers.size(); ++i) {
        if (i > 0)
            t += i + 1 == nummers.size() ? " en " : ", ";
        t += std::to_string(nummers[i]);
    }
    return t;
}

enum class ReactieUitkomst { Berekend, Overgeslagen, Geweigerd };
ReactieUitkomst berekenReacties(Model& m, bool deeltrelmon);

// The joints on the current flags and reactions, then the stability
// analysis when they stop or fail.
Rekenresultaat knopenEnStabiliteit(Model& m, const RekenOpties& opties);

} // namespace zd::detail
