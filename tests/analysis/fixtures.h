#pragma once
// Small builders for trusses used by the analysis tests.
#include "model/model.h"

#include <numbers>

namespace zd::test {

inline int voegKnoopToe(Model& m, double x, double y, double h = 0, double v = 0)
{
    const int n = ++m.aantalknopen;
    m.knoop[n] = Knoop{x, y};
    m.last[n] = Last{h, v};
    return n;
}

inline int voegStaafToe(Model& m, int a, int b)
{
    const int s = ++m.aantalstaven;
    m.staaf[s] = Staaf{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
    return s;
}

inline void steunen(Model& m, int scharnier, int rol, double rolgraden = 0)
{
    m.scharnierknoop = scharnier;
    m.rolknoop = rol;
    m.rolhoek = rolgraden * std::numbers::pi / 180;
}

// Hinge at node 1 (100, 100), roller at node 2 (500, 100), node 3 at
// (300, 400) carrying `last` downward; bars 1-2, 1-3, 2-3.
inline Model driehoek(double last = 1000)
{
    Model m;
    voegKnoopToe(m, 100, 100);
    voegKnoopToe(m, 500, 100);
    voegKnoopToe(m, 300, 400, 0, last);
    voegStaafToe(m, 1, 2);
    voegStaafToe(m, 1, 3);
    voegStaafToe(m, 2, 3);
    steunen(m, 1, 2);
    return m;
}

} // namespace zd::test
