// Writes the example truss that the program loads at start: a Pratt truss of
// six panels with a hinge at the left and a roller at the right end.
//
// Usage: maak_voorbeeld OUTPUT.trm
#include "model/model.h"
#include "model/trussfile.h"

#include <cstdio>
#include <utility>

namespace {

// Bottom chord at y = 200, top chord at y = 450, panels 175 drawing units
// wide: at zoom 1 it spans x 100..1150, which fills a 1280 x 800 window.
constexpr double kLinks = 100.0;
constexpr double kVak = 175.0;
constexpr double kOnder = 200.0;
constexpr double kBoven = 450.0;

// Bottom nodes B0..B6 and top nodes T1..T5, in node-number order: each node
// after the first triangle is joined to two earlier ones, so the truss is
// simple (bars = 2 * nodes - 3) and the method of joints reaches every bar.
struct Knoop {
    int vak;
    bool boven;
};
constexpr Knoop kKnopen[] = {
    {0, false}, {1, false}, {1, true}, {2, false}, {2, true},  {3, false},   // B0 (hinge), B1, T1, B2, T2, B3
    {3, true},  {4, true},  {4, false}, {5, true}, {5, false}, {6, false},   // T3, T4, B4, T5, B5, B6 (roller)
};
// Lower node number first, as the bar placement command stores it.
constexpr std::pair<int, int> kStaven[] = {
    {1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}, {3, 5},  {4, 5},  {4, 6},   {5, 6},   {5, 7},   {6, 7},
    {7, 8}, {6, 8}, {6, 9}, {8, 9}, {8, 10}, {9, 10}, {9, 11}, {10, 11}, {11, 12}, {10, 12},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: maak_voorbeeld UITVOER.trm\n");
        return 2;
    }
    zd::Model m;
    zd::initieren(m);

    for (const Knoop& k : kKnopen) {
        ++m.aantalknopen;
        m.knoop[m.aantalknopen] = {kLinks + k.vak * kVak, k.boven ? kBoven : kOnder};
    }
    for (auto [a, b] : kStaven)
        m.staaf[++m.aantalstaven] = {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};

    m.scharnierknoop = 1;
    m.rolknoop = 12;
    m.rolhoek = 0.0;
    m.schaal = 40.0; // 1:100

    // Downward loads (kN) on the top chord, heaviest at mid-span.
    m.last[5].v = 20.0;
    m.last[7].v = 40.0;
    m.last[8].v = 20.0;

    if (auto fout = zd::schrijffile(argv[1], m)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], fout->c_str());
        return 1;
    }
    return 0;
}
