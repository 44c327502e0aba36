#pragma once
// Shared pieces of the analysis sources; not part of the public interface.
#include "model/model.h"

namespace zd::detail {

// A lever below this fraction of the roller-hinge distance is rounding residue.
constexpr double kNulHefboom = 1e-9;

// Only finite values that a 6-byte real can hold may reach the model.
inline bool past(double x) { return fitsReal6(x); }

enum class ReactieUitkomst { Berekend, Overgeslagen, Geweigerd };
ReactieUitkomst berekenReacties(Model& m, bool deeltrelmon);

} // namespace zd::detail
