#pragma once
// Small builders for trusses used by the analysis tests.
#include "analysis/analysis.h"
#include "model/model.h"

#include <ostream>

#include <numbers>
#include <utility>

namespace zd {
inline void PrintTo(const Melding& m, std::ostream* os)
{
    *os << (m.soort == Melding::Soort::Waarschuwing ? "warning " : "information ") << '"' << m.tekst << '"';
}
} // namespace zd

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

// Pratt girder: lower nodes 1..4 at x = 100, 300, 500, 700 (y = 100), upper
// nodes 5 (300, 300) and 6 (500, 300); two vertical posts; hinge at 1, roller
// at 4; `last` downward at nodes 2 and 3.
inline Model pratt(double last = 1000)
{
    Model m;
    for (double x : {100, 300, 500, 700})
        voegKnoopToe(m, x, 100);
    voegKnoopToe(m, 300, 300);
    voegKnoopToe(m, 500, 300);
    m.last[2] = Last{0, last};
    m.last[3] = Last{0, last};
    voegStaafToe(m, 1, 2);
    voegStaafToe(m, 2, 3);
    voegStaafToe(m, 3, 4);
    voegStaafToe(m, 5, 6);
    voegStaafToe(m, 1, 5);
    voegStaafToe(m, 6, 4);
    voegStaafToe(m, 2, 5);
    voegStaafToe(m, 3, 6);
    voegStaafToe(m, 5, 3);
    steunen(m, 1, 4);
    return m;
}

// Two rigid parts joined so that every node keeps at least three bars: the
// method of joints cannot start anywhere.
inline Model prisma()
{
    Model m;
    voegKnoopToe(m, 100, 100);
    voegKnoopToe(m, 700, 100);
    voegKnoopToe(m, 400, 500, 0, 1000);
    voegKnoopToe(m, 300, 200);
    voegKnoopToe(m, 500, 200);
    voegKnoopToe(m, 430, 350);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}, {1, 4}, {2, 5}, {3, 6}})
        voegStaafToe(m, a, b);
    steunen(m, 1, 2);
    return m;
}

} // namespace zd::test
