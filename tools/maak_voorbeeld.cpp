// Writes the example truss that the program loads at start: a Pratt truss of
// six panels with a hinge at the left and a roller at the right end.
//
// Usage: maak_voorbeeld OUTPUT.trm
#include "model/model.h"
#include "model/trussfile.h"

#include <cstdio>

namespace {

// Bottom chord at y = 200, top chord at y = 450, panels 175 drawing units
// wide: at zoom 1 it spans x 100..1150, which fills a 1280 x 800 window.
constexpr double kLinks = 100.0;
constexpr double kVak = 175.0;
constexpr double kOnder = 200.0;
constexpr double kBoven = 450.0;

void knoop(zd::Model& m, int nr, int vak, bool boven)
{
    m.knoop[nr].x = kLinks + vak * kVak;
    m.knoop[nr].y = boven ? kBoven : kOnder;
    m.aantalknopen = nr;
}

void staaf(zd::Model& m, int a, int b)
{
    const int s = m.aantalstaven + 1;
    // Lower node number first, as the bar placement command stores it.
    m.staaf[s].begin = static_cast<std::uint16_t>(a < b ? a : b);
    m.staaf[s].eind = static_cast<std::uint16_t>(a < b ? b : a);
    m.aantalstaven = s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: maak_voorbeeld UITVOER.trm\n");
        return 2;
    }
    zd::Model m;
    zd::initieren(m);

    // Every node after the first triangle is joined to two earlier nodes, so
    // the truss is simple (bars = 2 * nodes - 3) and the method of joints
    // reaches every bar. Bottom nodes B0..B6, top nodes T1..T5.
    knoop(m, 1, 0, false);  // B0, hinge
    knoop(m, 2, 1, false);  // B1
    knoop(m, 3, 1, true);   // T1
    staaf(m, 1, 2);
    staaf(m, 1, 3);
    staaf(m, 2, 3);
    knoop(m, 4, 2, false);  // B2
    staaf(m, 2, 4);
    staaf(m, 3, 4);
    knoop(m, 5, 2, true);   // T2
    staaf(m, 3, 5);
    staaf(m, 4, 5);
    knoop(m, 6, 3, false);  // B3
    staaf(m, 4, 6);
    staaf(m, 5, 6);
    knoop(m, 7, 3, true);   // T3
    staaf(m, 5, 7);
    staaf(m, 6, 7);
    knoop(m, 8, 4, true);   // T4
    staaf(m, 7, 8);
    staaf(m, 6, 8);
    knoop(m, 9, 4, false);  // B4
    staaf(m, 6, 9);
    staaf(m, 8, 9);
    knoop(m, 10, 5, true);  // T5
    staaf(m, 8, 10);
    staaf(m, 9, 10);
    knoop(m, 11, 5, false); // B5
    staaf(m, 9, 11);
    staaf(m, 10, 11);
    knoop(m, 12, 6, false); // B6, roller
    staaf(m, 11, 12);
    staaf(m, 10, 12);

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
