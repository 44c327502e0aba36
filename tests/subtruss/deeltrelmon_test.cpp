#include "analysis/analysis.h"
#include "model/real6.h"
#include "model/trussfile.h"
#include "subtruss/deeltrelmon.h"
#include "support/fuzzy.h"
#include "support/truss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zd;
using zd::test::truss;

namespace {

void selecteer(Model& m, std::initializer_list<int> knopen)
{
    for (int k : knopen)
        m.geselecteerd[k] = 1;
}

// Force sums and moment about node L of the loads of the given nodes.
struct Som {
    double h = 0, v = 0, moment = 0;
};
Som som(const Model& m, const std::vector<int>& knopen, int L)
{
    Som s;
    for (int i : knopen) {
        s.h += m.last[i].h;
        s.v += m.last[i].v;
        s.moment += m.last[i].v * (m.knoop[i].x - m.knoop[L].x) + m.last[i].h * (m.knoop[i].y - m.knoop[L].y);
    }
    return s;
}

double krachtTussen(const Model& m, double x1, double y1, double x2, double y2)
{
    const auto op = [&](int k, double x, double y) { return m.knoop[k].x == Real6(x) && m.knoop[k].y == Real6(y); };
    for (int s = 1; s <= m.aantalstaven; ++s) {
        const Staaf& st = m.staaf[s];
        if (st.begin == 0)
            continue;
        if ((op(st.begin, x1, y1) && op(st.eind, x2, y2)) || (op(st.begin, x2, y2) && op(st.eind, x1, y1))) {
            EXPECT_TRUE(m.berekend[s]) << "bar " << s;
            return m.staafkracht[s];
        }
    }
    ADD_FAILURE() << "no bar (" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")";
    return NAN;
}

// Bars as sorted pairs of end coordinates, rounded to 1e-6 units.
std::vector<std::array<long long, 4>> geometrie(const Model& m)
{
    std::vector<std::array<long long, 4>> uit;
    const auto r = [](double v) { return std::llround(v * 1e6); };
    for (int s = 1; s <= m.aantalstaven; ++s) {
        const Staaf& st = m.staaf[s];
        if (st.begin == 0)
            continue;
        std::array<long long, 2> a{r(m.knoop[st.begin].x), r(m.knoop[st.begin].y)};
        std::array<long long, 2> b{r(m.knoop[st.eind].x), r(m.knoop[st.eind].y)};
        if (b < a)
            std::swap(a, b);
        uit.push_back({a[0], a[1], b[0], b[1]});
    }
    std::sort(uit.begin(), uit.end());
    return uit;
}

Model viaBestand(const Model& m)
{
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(schrijfbytes(m, bytes));
    Model uit;
    EXPECT_FALSE(leesbytes(bytes, uit));
    return uit;
}

} // namespace

TEST(Eindkrachten, VerticalPairUnlessTheLineIsSteep)
{
    struct Geval {
        double xR, yR, xi, yi;   // R and the loaded inner node; L at (100, 100)
        Last R, L;               // expected transfer loads
    };
    const Geval gevallen[] = {
        // |dx| >= |dy|: the moment 100000 goes through dx = 200.
        {300, 150, 200, 100, {0, 500}, {0, 500}},
        {300, 100, 200, 100, {0, 500}, {0, 500}},
        {300, 300, 200, 100, {0, 500}, {0, 500}},   // 45 degrees
        // Steep: the moment 20000 goes through dy = 200.
        {150, 300, 120, 200, {100, 0}, {-100, 1000}},
        {150, -100, 120, 0, {-100, 0}, {100, 1000}},
    };
    for (const Geval& g : gevallen) {
        Model m = truss({{100, 100}, {g.xR, g.yR}, {g.xi, g.yi}}, {{1, 3}, {3, 2}, {1, 2}});
        m.last[3] = {0, 1000};
        selecteer(m, {1, 2, 3});
        const Deelexport d = maakdeel(m);
        ASSERT_EQ(d.weigering, "");
        EXPECT_EQ(d.L, 1);
        EXPECT_EQ(d.R, 2);
        EXPECT_EQ(d.overdracht.R, g.R) << g.xR << "," << g.yR;
        EXPECT_EQ(d.overdracht.L, g.L) << g.xR << "," << g.yR;
        // The part keeps its inner load and carries the reverse at its ends.
        EXPECT_EQ(d.deel.last[2], (Last{-g.R.h, -g.R.v}));
        EXPECT_EQ(d.deel.last[1], (Last{-g.L.h, -g.L.v}));
        EXPECT_EQ(d.deel.last[3], (Last{0, 1000}));
    }
}

TEST(Eindkrachten, EveryPairIsStaticallyEquivalentAndSmall)
{
    struct Geval {
        double xR, yR;          // L at (100, 100)
        Last opL, opR, binnen;  // loads on L, R and the inner node (250, 40)
    };
    const Geval gevallen[] = {
        {300, 150, {0, 0}, {0, 0}, {0, 1000}},
        {300, 100, {0, 0}, {0, 0}, {30, 700}},          // L and R at one height
        {400, 100.001, {5, 5}, {0, 0}, {30, 700}},      // all but level
        {400, 99.999, {5, 5}, {0, 0}, {30, 700}},
        {300, -20, {-40, 200}, {10, -300}, {75, 0}},    // loads of their own on the ends
        {300.001, 500, {0, 0}, {0, 0}, {30, 700}},      // all but vertical
    };
    for (const Geval& g : gevallen) {
        Model m = truss({{100, 100}, {g.xR, g.yR}, {250, 40}}, {{1, 3}, {3, 2}, {1, 2}});
        m.last[1] = g.opL;
        m.last[2] = g.opR;
        m.last[3] = g.binnen;
        selecteer(m, {1, 2, 3});
        const Som deel = som(m, {1, 2, 3}, 1);
        const Deelexport d = maakdeel(m);
        ASSERT_EQ(d.weigering, "");
        Model paar = m;
        paar.last[1] = d.overdracht.L;
        paar.last[2] = d.overdracht.R;
        paar.last[3] = {};
        const Som s = som(paar, {1, 2}, 1);
        const double tol = 1e-9 * (1 + std::fabs(deel.moment));
        EXPECT_NEAR_TOL(s.h, deel.h, tol);
        EXPECT_NEAR_TOL(s.v, deel.v, tol);
        EXPECT_NEAR_TOL(s.moment, deel.moment, tol);
        // The load on R never exceeds |M| over the larger offset.
        const double arm = std::max(std::fabs(g.xR - 100), std::fabs(g.yR - 100));
        EXPECT_LE(std::hypot(d.overdracht.R.h, d.overdracht.R.v), std::fabs(deel.moment) / arm * (1 + 1e-12));
        // The part with the reversed pair is in equilibrium by itself.
        EXPECT_EQ(evenwichtscontrole(d.deel), "");
        const Som rest = som(d.deel, {1, 2, 3}, 1);
        EXPECT_NEAR_TOL(rest.h, 0, 1e-9);
        EXPECT_NEAR_TOL(rest.v, 0, 1e-9);
    }
}

TEST(Maakdeel, RenumbersCopiesBarsOnceAndWritesTheLayout)
{
    Model m = truss({{50, 50}, {60, 400}, {100, 100}, {70, 300}, {300, 150}, {200, 90}},
                    {{5, 3}, {3, 6}, {6, 5}, {3, 5}, {5, 1}, {2, 4}});
    for (int s = 1; s <= 6; ++s)
        m.profielgegevens[s].fill(static_cast<std::uint8_t>(s));
    m.rolhoek = 0.5;
    m.schaal = 20;
    selecteer(m, {3, 5, 6});
    const Deelexport d = maakdeel(m);
    ASSERT_EQ(d.weigering, "");
    EXPECT_EQ(d.L, 3);
    EXPECT_EQ(d.R, 5);
    ASSERT_EQ(d.deel.aantalknopen, 3);
    ASSERT_EQ(d.deel.aantalstaven, 3);   // 3-5 twice, 5-1 leaves the part
    EXPECT_EQ(d.deel.staaf[1], (Staaf{2, 1}));
    EXPECT_EQ(d.deel.staaf[2], (Staaf{1, 3}));
    EXPECT_EQ(d.deel.staaf[3], (Staaf{3, 2}));
    EXPECT_TRUE(staafindeel(d.deel, 1, 2));
    EXPECT_FALSE(staafindeel(d.deel, 1, 1));

    std::vector<std::uint8_t> b;
    ASSERT_FALSE(schrijfbytes(d.deel, b));
    ASSERT_EQ(b.size(), 20u + 24 * 3 + 89 * 3);
    const std::vector<std::uint8_t> kop{0, 0, 0, 0, 3, 0, 3, 0};
    EXPECT_TRUE(std::equal(kop.begin(), kop.end(), b.begin()));
    EXPECT_EQ(decodeReal6(&b[8]), 100.0);          // part node 1 = node 3
    EXPECT_EQ(decodeReal6(&b[8 + 12 + 6]), 150.0); // part node 2 = node 5
    EXPECT_EQ(b[8 + 36], 2);                       // bar 1 begins at part node 2
    const std::size_t profielen = 8 + 24 * 3 + 4 * 3;
    EXPECT_EQ(b[profielen], 1);                    // records of the copied bars 1, 2, 3
    EXPECT_EQ(b[profielen + 85], 2);
    EXPECT_EQ(b[profielen + 170], 3);
    EXPECT_EQ(decodeReal6(&b[b.size() - 12]), Real6(0.5));
    EXPECT_EQ(decodeReal6(&b[b.size() - 6]), 20.0);

    EditState e;
    Model na = m;
    vervangdeel(na, e, d);
    EXPECT_EQ(na.staaf[5], (Staaf{5, 1}));       // leaves the part, stays
    EXPECT_EQ(na.staaf[1], (Staaf{3, 5}));       // the replacing bar, lowest free slot
    for (int s : {2, 3, 4})
        EXPECT_EQ(na.staaf[s], Staaf{});
    EXPECT_EQ(na.knoop[6], Knoop{});
    EXPECT_EQ(na.knoop[3], m.knoop[3]);
    for (int i = 1; i <= kSlots; ++i)
        EXPECT_EQ(na.geselecteerd[i], 0);
}

TEST(Maakdeel, Refusals)
{
    struct Geval {
        std::vector<std::pair<double, double>> knopen;
        std::vector<std::pair<int, int>> staven;
        std::vector<int> selectie;
        int scharnier;
        const char* woord;   // part of the refusal
    };
    const Geval gevallen[] = {
        {{{100, 100}, {200, 100}}, {{1, 2}}, {}, 0, "nog geen trelmondeel"},
        {{{100, 100}, {200, 100}}, {{1, 2}}, {2}, 0, "maar een knooppunt"},
        {{{100, 100}, {100, 300}, {200, 100}}, {{1, 2}, {2, 3}, {1, 3}}, {1, 2}, 0, "recht boven elkaar"},
        {{{100, 100}, {200, 50}, {300, 100}, {200, 300}}, {{1, 2}, {2, 3}, {1, 3}, {2, 4}}, {1, 2, 3}, 0,
         "Knooppunt 2 van het geselecteerde deel zit met staaf 4"},
        {{{100, 100}, {200, 50}, {300, 100}}, {{1, 2}, {2, 3}, {1, 3}}, {1, 2, 3}, 2, "oplegging"},
    };
    for (const Geval& g : gevallen) {
        Model m;
        initieren(m);
        for (std::size_t i = 0; i < g.knopen.size(); ++i)
            m.knoop[static_cast<int>(i + 1)] = {g.knopen[i].first, g.knopen[i].second};
        m.aantalknopen = static_cast<int>(g.knopen.size());
        for (std::size_t s = 0; s < g.staven.size(); ++s)
            m.staaf[static_cast<int>(s + 1)] = {static_cast<std::uint16_t>(g.staven[s].first),
                                                static_cast<std::uint16_t>(g.staven[s].second)};
        m.aantalstaven = static_cast<int>(g.staven.size());
        for (int k : g.selectie)
            m.geselecteerd[k] = 1;
        m.scharnierknoop = g.scharnier;
        const Deelexport d = maakdeel(m);
        EXPECT_NE(d.weigering.find(g.woord), std::string::npos) << d.weigering;
        EXPECT_EQ(d.geenSelectie, g.selectie.empty());
    }
    // A full bar table where the part frees no slot.
    Model vol = truss({{100, 100}, {300, 100}, {200, 300}});
    for (int s = 1; s <= 99; ++s)
        vol.staaf[s] = {1, 3};
    vol.aantalstaven = 99;
    selecteer(vol, {1, 2});
    EXPECT_NE(maakdeel(vol).weigering.find("staaftabel is vol"), std::string::npos);
}

// The whole workflow: the part's bar forces, calculated from the force of
// the replacing bar, equal those of the whole truss; importing the part back
// gives the original geometry.
TEST(Werkwijze, PartForcesEqualTheWholeTrussAndImportRestoresIt)
{
    struct Geval {
        Model m;
        std::initializer_list<int> deel;
    };
    // A triangle whose right side is a small truss of its own.
    Model schuin = truss({{100, 100}, {500, 100}, {300, 300}, {420, 260}}, {{1, 3}, {1, 2}, {3, 4}, {4, 2}, {3, 2}});
    schuin.scharnierknoop = 1;
    schuin.rolknoop = 2;
    schuin.last[4] = {30, 500};
    schuin.last[3] = {-20, 200};
    schuin.last[1] = {0, 100};
    // The bottom chord with its ends at one height; the inner node is node 2.
    Model vlak = truss({{100, 300}, {300, 200}, {500, 300}, {300, 500}}, {{1, 4}, {4, 3}, {1, 2}, {2, 3}, {1, 3}});
    vlak.scharnierknoop = 1;
    vlak.rolknoop = 3;
    vlak.last[2] = {50, 800};
    vlak.last[3] = {10, 0};
    vlak.last[4] = {0, 300};
    // The same, with R a thousandth of a unit higher than L.
    Model bijnaVlak = vlak;
    bijnaVlak.knoop[3].y = 300.001;
    // A steep part: the left side of a tall truss.
    Model steil = truss({{100, 100}, {400, 100}, {150, 600}, {140, 300}}, {{1, 2}, {2, 3}, {1, 3}, {1, 4}, {4, 3}});
    steil.scharnierknoop = 1;
    steil.rolknoop = 2;
    steil.last[4] = {200, 50};
    steil.last[3] = {-80, 400};
    for (auto [origineel, deelknopen] : {Geval{schuin, {2, 3, 4}}, Geval{vlak, {1, 2, 3}}, Geval{bijnaVlak, {1, 2, 3}},
                                         Geval{steil, {1, 3, 4}}}) {
        Model heel = origineel;
        ASSERT_TRUE(uitrekenen(heel).empty());
        Model m = origineel;
        for (int k : deelknopen)
            m.geselecteerd[k] = 1;
        const Deelexport d = maakdeel(m);
        ASSERT_EQ(d.weigering, "");
        EditState e;
        vervangdeel(m, e, d);
        Model hoofd = m;
        uitrekenen(hoofd);
        const Knoop L = origineel.knoop[d.L], R = origineel.knoop[d.R];
        const double N = krachtTussen(hoofd, L.x, L.y, R.x, R.y);
        for (int s = 1; s <= heel.aantalstaven; ++s) {
            const Knoop a = heel.knoop[heel.staaf[s].begin], b = heel.knoop[heel.staaf[s].eind];
            const bool inDeel = std::count(deelknopen.begin(), deelknopen.end(), heel.staaf[s].begin) &&
                                std::count(deelknopen.begin(), deelknopen.end(), heel.staaf[s].eind);
            if (!inDeel) {
                EXPECT_NEAR_TOL(krachtTussen(hoofd, a.x, a.y, b.x, b.y), heel.staafkracht[s], 1e-6);
            }
        }

        Model deel = viaBestand(d.deel);
        ASSERT_EQ(deelbelasten(deel, -N), "");
        EXPECT_EQ(deel.scharnierknoop + deel.rolknoop, 0);
        RekenOpties zonder;
        zonder.deeltrelmon = true;
        uitrekenen(deel, zonder);
        for (int s = 1; s <= heel.aantalstaven; ++s) {
            const Knoop a = heel.knoop[heel.staaf[s].begin], b = heel.knoop[heel.staaf[s].eind];
            if (std::count(deelknopen.begin(), deelknopen.end(), heel.staaf[s].begin) &&
                std::count(deelknopen.begin(), deelknopen.end(), heel.staaf[s].eind)) {
                EXPECT_NEAR_TOL(krachtTussen(deel, a.x, a.y, b.x, b.y), heel.staafkracht[s], 1e-6) << "bar " << s;
            }
        }

        // Import the stored part back in the place of the replacing bar.
        Importdeel imp;
        ASSERT_EQ(leesdeel(viaBestand(d.deel), imp), "");
        int vervangstaaf = 0;
        for (int s = 1; s <= m.aantalstaven; ++s)
            if (m.staaf[s] == Staaf{static_cast<std::uint16_t>(d.L), static_cast<std::uint16_t>(d.R)})
                vervangstaaf = s;
        int backups = 0;
        ASSERT_EQ(plaatsdeel(m, e, imp, d.L, vervangstaaf, [&] { ++backups; }), "");
        EXPECT_EQ(backups, 1);
        EXPECT_EQ(geometrie(m), geometrie(origineel));
        EXPECT_EQ(m.knoop[m.rolknoop], origineel.knoop[origineel.rolknoop]);
        EXPECT_EQ(m.knoop[m.scharnierknoop], origineel.knoop[origineel.scharnierknoop]);
        EXPECT_EQ(m.aantalknopen, origineel.aantalknopen);
    }
}

TEST(Deelbelasten, AxialPairAndRefusals)
{
    Model m = truss({{100, 100}, {300, 100}, {200, 200}}, {{1, 2}, {2, 3}, {3, 1}});
    m.last[3] = {0, 100};
    m.last[1] = {0, -50};
    m.last[2] = {0, -50};
    m.scharnierreactiex = 7;
    ASSERT_EQ(deelbelasten(m, -1000), "");   // 1000 entered
    EXPECT_EQ(m.last[1], (Last{-1000, -50}));
    EXPECT_EQ(m.last[2], (Last{1000, -50}));
    EXPECT_EQ(m.scharnierreactiex, 0.0);

    Model scheef = truss({{100, 100}, {300, 100}, {200, 200}});
    scheef.last[3] = {0, 100};   // nothing holds it
    Model voor = scheef;
    EXPECT_EQ(deelbelasten(scheef, 500), kMeldingGeenEvenwicht);
    EXPECT_EQ(scheef.last, voor.last);

    Model recht = truss({{100, 100}, {100, 300}});
    EXPECT_NE(deelbelasten(recht, 500).find("geen\nlinker en rechter"), std::string::npos);
    Model groot = truss({{100, 100}, {300, 100}});
    EXPECT_EQ(deelbelasten(groot, 1e39), "De axiale last is te groot.");
    EXPECT_EQ(groot.last[1], Last{});
}

TEST(Evenwichtscontrole, BothForceSumsAndTheMoment)
{
    struct Geval {
        const char* naam;
        Last l1, l2, l3;   // loads on (100, 100), (300, 100), (200, 200)
        bool evenwicht;
    };
    const Geval gevallen[] = {
        {"balanced", {0, -50}, {0, -50}, {0, 100}, true},
        {"no loads", {}, {}, {}, true},
        {"large and balanced", {1e6 / 3, -5e6}, {-1e6 / 3, -5e6}, {0, 1e7}, true},
        {"net load along the line of nodes 1 and 2", {50, 0}, {50, 0}, {}, false},
        {"small net load along that line", {1e-5, 0}, {}, {}, false},
        {"net vertical load", {0, -50}, {0, -50}, {0, 101}, false},
        {"a couple", {0, 100}, {0, -100}, {}, false},
    };
    for (const Geval& g : gevallen) {
        Model m = truss({{100, 100}, {300, 100}, {200, 200}}, {{1, 2}, {2, 3}, {3, 1}});
        m.last[1] = g.l1;
        m.last[2] = g.l2;
        m.last[3] = g.l3;
        EXPECT_EQ(evenwichtscontrole(m).empty(), g.evenwicht) << g.naam;
        // A refused part is left exactly as it was.
        const Model voor = m;
        const std::string melding = deelbelasten(m, -1000);
        EXPECT_EQ(melding.empty(), g.evenwicht) << g.naam;
        if (!g.evenwicht) {
            EXPECT_EQ(melding, kMeldingGeenEvenwicht);
            EXPECT_EQ(m.last, voor.last);
            continue;
        }
        // A balanced part is solved, and every node is in balance.
        double grootste = 1000;   // the axial pair
        for (const Last& l : {g.l1, g.l2, g.l3})
            grootste = std::max({grootste, std::fabs(l.h), std::fabs(l.v)});
        RekenOpties zonder;
        zonder.deeltrelmon = true;
        uitrekenen(m, zonder);
        for (int s = 1; s <= 3; ++s)
            ASSERT_TRUE(m.berekend[s]) << g.naam;
        for (int k = 1; k <= 3; ++k) {
            double fx = m.last[k].h, fy = -m.last[k].v;
            for (int s = 1; s <= 3; ++s) {
                const Staaf& st = m.staaf[s];
                if (st.begin != k && st.eind != k)
                    continue;
                const int ver = st.begin == k ? st.eind : st.begin;
                const double dx = m.knoop[ver].x - m.knoop[k].x, dy = m.knoop[ver].y - m.knoop[k].y;
                fx += m.staafkracht[s] * dx / std::hypot(dx, dy);
                fy += m.staafkracht[s] * dy / std::hypot(dx, dy);
            }
            EXPECT_NEAR_TOL(std::hypot(fx, fy), 0, 1e-9 * (1 + grootste)) << g.naam << " node " << k;
        }
    }
}

TEST(Plaatsdeel, LengthScaleTurnAndRefusals)
{
    // Part: a = node 2 at (100, 100), R = node 3 at (150, 100), 1000 mm apart at scale 20.
    Model deel = truss({{125, 150}, {100, 100}, {150, 100}}, {{2, 1}, {1, 3}, {2, 3}});
    deel.schaal = 20;
    deel.last[1] = {0, 999};
    Importdeel imp;
    ASSERT_EQ(leesdeel(viaBestand(deel), imp), "");
    EXPECT_EQ(imp.a, 2);
    EXPECT_EQ(imp.R, 3);
    EXPECT_NEAR_TOL(imp.deellengte, 1000, 1e-9);
    EXPECT_EQ(deelhoekTekst(imp.deelhoek), "De deelhoek= 0 graden");
    EXPECT_EQ(deellengteTekst(imp.deellengte), "De deellengte= 1000 mm");

    // Main truss at scale 40: bar 2 points left from node 2, 25 units = 1000 mm.
    Model m = truss({{100, 50}, {400, 300}, {375, 300}}, {{1, 2}, {2, 3}, {3, 1}});
    m.last[1] = {5, 5};
    EditState e;
    const Model voor = m;
    EXPECT_EQ(plaatsdeel(m, e, imp, 2, 9, {}), "Er is geen staaf met nummer 9.");
    EXPECT_EQ(plaatsdeel(m, e, imp, 1, 2, {}), "Knooppunt 1 is geen eindknooppunt van staaf 2.");
    m.knoop[3].x = 374.99975;   // 1000.01 mm
    EXPECT_EQ(plaatsdeel(m, e, imp, 2, 2, {}),
              "De te vervangen staaf (1000 mm) \nmoet even lang zijn als de afstand (1000 mm) \ntussen de twee "
              "eindknooppunten van het\nin te voegen trelmondeel.\n\nDe staaflengte is in principe te veranderen \n"
              "via menukeuze <Afstanden>.");
    m.knoop[3].x = 375;
    EXPECT_TRUE(m.knoop == voor.knoop && m.staaf == voor.staaf && m.aantalknopen == voor.aantalknopen);
    Model vol = m;
    for (int i = 4; i <= kSlots; ++i)
        vol.knoop[i] = {1000.0 + i, 10};
    vol.aantalknopen = kSlots;
    EXPECT_NE(plaatsdeel(vol, e, imp, 2, 2, {}).find("heeft nog plaats voor 0."), std::string::npos);

    ASSERT_EQ(plaatsdeel(m, e, imp, 2, 2, {}), "");
    // Halved and turned by 180 degrees: node 1 of the part lies 12.5 left of
    // the middle of the bar and 25 below it.
    EXPECT_EQ(m.aantalknopen, 4);
    EXPECT_EQ(m.aantalstaven, 5);             // 3 - 1 + 3
    EXPECT_NEAR_TOL(m.knoop[4].x, 387.5, 1e-9);
    EXPECT_NEAR_TOL(m.knoop[4].y, 275, 1e-9);
    EXPECT_EQ(m.staaf[2], (Staaf{3, 1}));     // bars above the replaced one moved down
    EXPECT_EQ(m.last[4], Last{});             // the part's loads stay out
    EXPECT_EQ(m.last[1], (Last{5, 5}));
}

TEST(Leesdeel, RefusesDamagedParts)
{
    Model kapot = truss({{100, 100}, {200, 100}}, {{1, 2}, {2, 7}});
    Importdeel imp;
    EXPECT_NE(leesdeel(kapot, imp).find("beschadigd"), std::string::npos);
    Model recht = truss({{100, 100}, {100, 200}}, {{1, 2}});
    EXPECT_NE(leesdeel(recht, imp).find("recht boven elkaar"), std::string::npos);
    Model schaal = truss({{100, 100}, {200, 100}}, {{1, 2}});
    schaal.schaal = 0;
    EXPECT_EQ(leesdeel(schaal, imp), "De schaal in dit bestand is ongeldig.");
    EXPECT_EQ(imp.a, 0);
}

TEST(Plaatsdeel, ReusesFreeNodeSlots)
{
    // A part of 5 nodes needs 3 more: a = 1 and R = 2 are 50 units = 1000 mm apart at scale 20.
    Model deel = truss({{100, 100}, {150, 100}, {110, 130}, {125, 140}, {140, 130}},
                       {{1, 3}, {3, 4}, {4, 5}, {5, 2}, {1, 4}, {4, 2}, {3, 5}});
    deel.schaal = 20;
    Importdeel imp;
    ASSERT_EQ(leesdeel(viaBestand(deel), imp), "");

    // 99 slots in use, 3 of them free; bar 1 joins nodes 1 and 2, 25 units apart.
    Model m = truss({{100, 50}, {125, 50}});
    for (int i = 3; i <= 99; ++i)
        m.knoop[i] = {200.0 + i, 300};
    m.aantalknopen = 99;
    for (int gat : {10, 50, 98})
        m.knoop[gat] = Knoop{};
    m.staaf[1] = {1, 2};
    m.staaf[2] = {2, 99};
    m.staaf[3] = {1, 99};
    m.aantalstaven = 3;
    m.rolknoop = 99;
    m.scharnierknoop = 1;
    m.geselecteerd[60] = 1;
    EditState e;
    e.beginknoop = 97;

    // One more node than the free slots can take is refused, changing nothing.
    Model krap = m;
    krap.knoop[50] = {250, 300};
    krap.knoop[98] = {298, 300};
    const Model krapVoor = krap;
    int backups = 0;
    EXPECT_NE(plaatsdeel(krap, e, imp, 1, 1, [&] { ++backups; }).find("heeft nog plaats voor 2."), std::string::npos);
    EXPECT_EQ(backups, 0);
    EXPECT_EQ(krap.knoop, krapVoor.knoop);
    EXPECT_EQ(krap.aantalknopen, 99);
    EXPECT_EQ(e.beginknoop, 97);

    const Knoop rol = m.knoop[99], geselecteerd = m.knoop[60];
    ASSERT_EQ(plaatsdeel(m, e, imp, 1, 1, [&] { ++backups; }), "");
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(m.aantalknopen, 99);
    // The main nodes close up; the part's inner nodes follow them.
    EXPECT_EQ(m.knoop[96], rol);
    EXPECT_NEAR_TOL(m.knoop[97].x, 105, 1e-9);
    EXPECT_NEAR_TOL(m.knoop[97].y, 65, 1e-9);
    EXPECT_NEAR_TOL(m.knoop[99].x, 120, 1e-9);
    // Supports, selection and the bar being placed keep naming the same nodes.
    EXPECT_EQ(m.rolknoop, 96);
    EXPECT_EQ(m.scharnierknoop, 1);
    EXPECT_EQ(m.knoop[58], geselecteerd);
    EXPECT_EQ(m.geselecteerd[58], 1);
    EXPECT_EQ(m.geselecteerd[60], 0);
    EXPECT_EQ(e.beginknoop, 95);
    // Bar 1 is gone; the old bars 2 and 3 now end at node 96.
    EXPECT_EQ(m.staaf[1], (Staaf{2, 96}));
    EXPECT_EQ(m.staaf[2], (Staaf{1, 96}));
    EXPECT_EQ(m.aantalstaven, 2 + 7);
    for (int s = 1; s <= m.aantalstaven; ++s)
        for (int k : {int(m.staaf[s].begin), int(m.staaf[s].eind)})
            EXPECT_TRUE(k >= 1 && k <= 99 && knoopInGebruik(m, k)) << "bar " << s;
}
