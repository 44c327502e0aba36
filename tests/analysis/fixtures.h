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

// Textbook bridge: lower chord 1..5 (x = 0..800, y = 0), upper chord 6, 7,
// 8 above nodes 2, 3, 4 (y = 200), posts, end diagonals and two diagonals to
// the middle; hinge at 1, roller at 5, `last` downward on the upper nodes.
// The unloaded lower nodes 2 and 4 hold a post off the line of the chord:
// posts 2-6 and 4-8 are zero (rule 2).
struct Brug {
    Model m;
    int post26 = 0, post48 = 0;
};
inline Brug brug(double last = 10)
{
    Brug b;
    Model& m = b.m;
    for (double x : {0, 200, 400, 600, 800})
        voegKnoopToe(m, x + 100, 100);
    for (double x : {200, 400, 600})
        voegKnoopToe(m, x + 100, 300, 0, last);
    for (auto [a, e] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {1, 6}, {8, 5}})
        voegStaafToe(m, a, e);
    b.post26 = voegStaafToe(m, 2, 6);
    voegStaafToe(m, 3, 7);
    b.post48 = voegStaafToe(m, 4, 8);
    voegStaafToe(m, 6, 3);
    voegStaafToe(m, 8, 3);
    steunen(m, 1, 5);
    return b;
}

// A square braced by both diagonals, and node 5 hanging from node 3 on one
// horizontal bar with 10 kN downward on it: the bar count is right, yet
// node 5 can move up and down.
inline Model vierkantMetHaak()
{
    Model m;
    voegKnoopToe(m, 100, 100);
    voegKnoopToe(m, 300, 100);
    voegKnoopToe(m, 300, 300);
    voegKnoopToe(m, 100, 300);
    voegKnoopToe(m, 500, 300, 0, 10);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {2, 4}, {3, 5}})
        voegStaafToe(m, a, b);
    steunen(m, 1, 2);
    return m;
}

// Textbook cantilever from a wall: hinge at node 1 (bottom), roller at node
// 2 (top, angle 90: it pushes sideways); panels 1-3-5 below and 2-4-6 above,
// a tip node 7, and the load at node 4 only. The unloaded tip has two bars
// out of line (rule 1); without them node 5 keeps two, then node 6, then
// node 3: eight zero bars found in three sweeps, every one by rule 1.
inline Model uitkraging(double last = 12)
{
    Model m;
    voegKnoopToe(m, 100, 100);                   // 1
    voegKnoopToe(m, 100, 300);                   // 2
    voegKnoopToe(m, 300, 100);                   // 3
    voegKnoopToe(m, 300, 300, 0, last);          // 4
    voegKnoopToe(m, 500, 100);                   // 5
    voegKnoopToe(m, 500, 300);                   // 6
    voegKnoopToe(m, 700, 200);                   // 7
    for (auto [a, e] : {std::pair{1, 3}, {3, 5}, {2, 4}, {4, 6}, {3, 4}, {5, 6}, {1, 4}, {3, 6}, {5, 7}, {6, 7},
                        {1, 2}})
        voegStaafToe(m, a, e);
    steunen(m, 1, 2, 90);
    return m;
}

// Textbook roof truss: lower chord 1-2-3-4 (span 900), rafters 1-5-6-7-4 at
// slope 1:2 with the ridge at 6, posts 2-5 and 3-7, diagonals 2-6 and 6-3;
// hinge at 1, roller at 4. Loads at the rafter nodes, node 5 also pushed
// sideways by the wind. Every node lies on the outside.
inline Model dakspant()
{
    Model m;
    voegKnoopToe(m, 100, 100);                   // 1
    voegKnoopToe(m, 400, 100);                   // 2
    voegKnoopToe(m, 700, 100);                   // 3
    voegKnoopToe(m, 1000, 100);                  // 4
    voegKnoopToe(m, 400, 250, 3, 10);            // 5
    voegKnoopToe(m, 550, 325, 0, 10);            // 6
    voegKnoopToe(m, 700, 250, 0, 10);            // 7
    for (auto [a, e] : {std::pair{1, 2}, {2, 3}, {3, 4}, {1, 5}, {5, 6}, {6, 7}, {7, 4}, {2, 5}, {3, 7}, {2, 6},
                        {6, 3}})
        voegStaafToe(m, a, e);
    steunen(m, 1, 4);
    return m;
}

// Two rigid parts: the triangle A B C on the left and the quadrilateral
// D E F G (diagonal D-F) on the right, joined by A-E, B-E and C-G. Every
// node has three or more bars, so only a section through A-E, B-E and C-G
// (meeting in k = E) gets the calculation going. With `gespiegeld` the truss
// is mirrored top to bottom, so C-G becomes the lower chord. `cx` and `gx` move G
// and C sideways (G straight above C makes C-G vertical).
struct Samengesteld {
    Model m;
    int ae = 0, be = 0, cg = 0, ab = 0, bc = 0, ef = 0;
};

inline Samengesteld samengesteld(bool gespiegeld, bool omgekeerd2 = false, bool omgekeerd3 = false,
                          bool omgekeerd1 = false, double cx = 100, double gx = 600)
{
    const auto y = [&](double v) { return gespiegeld ? 400 - v : v; };
    Samengesteld t;
    Model& m = t.m;
    const int a = voegKnoopToe(m, 100, y(100));
    const int b = voegKnoopToe(m, 250, y(200), 0, 1000);
    const bool verticaal = cx == gx;
    const int c = voegKnoopToe(m, cx, y(verticaal ? 320 : 300), 300, 400);
    const int d = voegKnoopToe(m, 450, y(200));           // left of E: unloaded
    const int e = voegKnoopToe(m, 600, y(100), 0, 600);
    const int f = voegKnoopToe(m, 750, y(200), -200, 800);
    // G belongs to the right part even where it lies left of E: the moments
    // are those of the part without k, not of the nodes left of k.
    const int g = voegKnoopToe(m, gx, y(verticaal ? 450 : 300), 0, 500);
    t.ab = voegStaafToe(m, a, b);
    t.bc = voegStaafToe(m, b, c);
    voegStaafToe(m, c, a);
    voegStaafToe(m, d, e);
    t.ef = voegStaafToe(m, e, f);
    voegStaafToe(m, f, g);
    voegStaafToe(m, g, d);
    voegStaafToe(m, d, f);
    t.ae = omgekeerd2 ? voegStaafToe(m, e, a) : voegStaafToe(m, a, e);
    t.be = omgekeerd3 ? voegStaafToe(m, e, b) : voegStaafToe(m, b, e);
    t.cg = omgekeerd1 ? voegStaafToe(m, g, c) : voegStaafToe(m, c, g);
    steunen(m, a, f);
    return t;
}

} // namespace zd::test
