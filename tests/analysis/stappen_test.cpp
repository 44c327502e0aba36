// The steps the solver records as it goes: the order of the method of
// joints, the force polygon of every node, Ritter steps where the user made
// them, and a calculation that is the same with or without the report.
#include "analysis/analysis.h"
#include "analysis/stappen.h"
#include "support/fuzzy.h"
#include "testset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zd;
using namespace zd::test;

namespace {

Stappenverslag stappenVan(Model& m)
{
    Stappenverslag v;
    RekenOpties o;
    o.stappen = &v;
    bereken(m, o);
    return v;
}

// What the test writes by hand for a joint step.
struct Verwacht {
    int ronde, knoop;
    std::vector<int> onbekend;
    std::vector<std::pair<int, double>> gevonden;
};

void vergelijk(const Stap& s, const Verwacht& w, double tol)
{
    SCOPED_TRACE(stapkop(s));
    EXPECT_EQ(s.soort, Stap::Soort::Knoop);
    EXPECT_EQ(s.ronde, w.ronde);
    EXPECT_EQ(s.knoop, w.knoop);
    EXPECT_EQ(s.onbekend, w.onbekend);
    ASSERT_EQ(s.gevonden.size(), w.gevonden.size());
    for (std::size_t i = 0; i < w.gevonden.size(); ++i) {
        EXPECT_EQ(s.gevonden[i].staaf, w.gevonden[i].first);
        EXPECT_NEAR_TOL(s.gevonden[i].kracht, w.gevonden[i].second, tol);
    }
}

} // namespace

TEST(Stappen, TriangleAgainstTheHandWrittenList)
{
    Model m = driehoek();
    const Stappenverslag v = stappenVan(m);
    // Hinge 1 (100, 100), roller 2 (500, 100), node 3 (300, 400) with 1000
    // down: each support carries 500. Node 1 has two unknowns, then node 2 one.
    const double schuin = -500 * std::hypot(200.0, 300.0) / 300;   // bar 1-3, compression
    ASSERT_EQ(v.stappen.size(), 3u);
    const Stap& r = v.stappen[0];
    EXPECT_EQ(r.soort, Stap::Soort::Reacties);
    ASSERT_EQ(r.krachten.size(), 3u);
    EXPECT_EQ(r.krachten[0], (Krachtpijl{Krachtpijl::Soort::Last, 3, 0, 0, -1000, 1000, false}));
    EXPECT_EQ(r.krachten[1].soort, Krachtpijl::Soort::Rolreactie);
    EXPECT_EQ(r.krachten[1].knoop, 2);
    EXPECT_NEAR_TOL(r.krachten[1].fy, 500, 1e-9);
    EXPECT_EQ(r.krachten[2].soort, Krachtpijl::Soort::Scharnierreactie);
    EXPECT_NEAR_TOL(r.krachten[2].fy, 500, 1e-9);
    vergelijk(v.stappen[1], {1, 1, {1, 2}, {{1, 1000.0 / 3}, {2, schuin}}}, 1e-9);
    vergelijk(v.stappen[2], {1, 2, {3}, {{3, schuin}}}, 1e-9);

    // At node 2 the roller's 500 up and bar 1 pulling towards node 1 are
    // known, then bar 3 closes the polygon.
    const std::vector<Krachtpijl>& k = v.stappen[2].krachten;
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].soort, Krachtpijl::Soort::Rolreactie);
    EXPECT_EQ(k[1].staaf, 1);
    EXPECT_NEAR_TOL(k[1].fx, -1000.0 / 3, 1e-9);
    EXPECT_FALSE(k[1].gevonden);
    EXPECT_EQ(k[2].staaf, 3);
    EXPECT_TRUE(k[2].gevonden);

    EXPECT_EQ(stapkop(v.stappen[1]), "Ronde 1, knoop 1: staven 1 en 2");
    EXPECT_EQ(stapkop(v.stappen[2]), "Ronde 1, knoop 2: staaf 3");
    EXPECT_EQ(stapuitleg(v.stappen[2], ','),
              "Ronde 1, knoop 2.\nOnbekend: staaf 3.\nBekend:\n  rolreactie: Qx = 0 kN, Qy = -500 kN\n"
              "  staaf 1 = 333,33 kN (trek)\nDe onbekende staaf sluit de krachtenveelhoek:\n"
              "  staaf 3 = -600,93 kN (druk)\n");
    EXPECT_EQ(stapuitleg(v.stappen[0], '.'),
              "De oplegreacties volgen uit het evenwicht van het hele trelmon:\nhet moment om het scharnier geeft "
              "de rolreactie,\nhet evenwicht van de krachten de scharnierreactie.\n"
              "Rol (knoop 2): Qx = 0 kN, Qy = -500 kN\nScharnier (knoop 1): Qx = 0 kN, Qy = -500 kN\n");
}

TEST(Stappen, PrattGirderInTheOrderOfThePass)
{
    // Node 3 still has three unknowns when the pass reaches it; node 4 opens
    // the right end, nodes 5 and 6 close the panel. Diagonal 5-3 carries nothing.
    Model m = pratt();
    const Stappenverslag v = stappenVan(m);
    const double d = -1000 * std::sqrt(2.0);
    const std::vector<Verwacht> verwacht = {
        {1, 1, {1, 5}, {{1, 1000}, {5, d}}},
        {1, 2, {2, 7}, {{2, 1000}, {7, 1000}}},
        {1, 4, {3, 6}, {{3, 1000}, {6, d}}},
        {1, 5, {4, 9}, {{4, -1000}, {9, 0}}},
        {1, 6, {8}, {{8, 1000}}},
    };
    ASSERT_EQ(v.stappen.size(), verwacht.size() + 1);
    EXPECT_EQ(v.stappen[0].soort, Stap::Soort::Reacties);
    for (std::size_t i = 0; i < verwacht.size(); ++i)
        vergelijk(v.stappen[i + 1], verwacht[i], 1e-8);
    EXPECT_EQ(krachtsoortnaam(v.stappen[4].gevonden[1].kracht), std::string("nul"));
}

TEST(Stappen, EveryPolygonClosesAndEveryForceIsFoundOnce)
{
    for (auto& [naam, m] : testset()) {
        SCOPED_TRACE(naam);
        const Stappenverslag v = stappenVan(m);
        double schaal = 0;
        for (const Stap& s : v.stappen)
            schaal = std::max(schaal, sluiting(s.krachten).grootste);
        int gevonden[kSlots + 1] = {};
        for (const Stap& s : v.stappen) {
            SCOPED_TRACE(stapkop(s));
            if (s.soort == Stap::Soort::Knoop || s.soort == Stap::Soort::Reacties) {
                // A node where every force is zero carries only the rounding
                // of the forces around it: it closes at the truss's scale.
                const Sluiting z = sluiting(s.krachten);
                const bool nul = z.grootste <= 1e-9 * schaal;
                EXPECT_LE(std::hypot(z.fx, z.fy), 1e-9 * (nul ? schaal : z.grootste));
            }
            for (const Staafkracht& k : s.gevonden) {
                ++gevonden[k.staaf];
                // The drawing shows what the steps found.
                EXPECT_EQ(k.kracht, double(m.staafkracht[k.staaf]));
            }
        }
        for (int b = 1; b <= m.aantalstaven; ++b)
            EXPECT_EQ(gevonden[b], m.berekend[b] ? 1 : 0) << "bar " << b;
    }
}

TEST(Stappen, TheReportChangesNothingInTheCalculation)
{
    for (auto& [naam, m] : testset()) {
        SCOPED_TRACE(naam);
        Model zonder = m, met = m;
        const Rekenresultaat a = bereken(zonder);
        Stappenverslag v;
        RekenOpties o;
        o.stappen = &v;
        const Rekenresultaat b = bereken(met, o);
        EXPECT_EQ(a.status, b.status);
        EXPECT_EQ(a.meldingen, b.meldingen);
        EXPECT_TRUE(zonder.staafkracht == met.staafkracht);
        EXPECT_TRUE(zonder.berekend == met.berekend);
        EXPECT_EQ(double(zonder.rolreactiey), double(met.rolreactiey));
        EXPECT_EQ(double(zonder.scharnierreactiex), double(met.scharnierreactiex));
    }
}

TEST(Stappen, RitterStepWhereTheUserMadeItThenTheJointsGoOn)
{
    Samengesteld t = samengesteld(false);
    Stappenverslag v;
    RekenOpties o;
    o.stappen = &v;
    bereken(t.m, o);
    // Every node has three bars or more: the reactions and nothing else.
    ASSERT_EQ(v.stappen.size(), 1u);
    EXPECT_EQ(v.stappen[0].soort, Stap::Soort::Reacties);

    // A refused section leaves the report alone.
    const Stappenverslag voor = v;
    EXPECT_FALSE(ritterstap(t.m, t.ef, t.ab, t.bc, o).empty());
    EXPECT_EQ(v, voor);

    ASSERT_TRUE(ritterstap(t.m, t.cg, t.ae, t.be, o).empty());
    ASSERT_GE(v.stappen.size(), 3u);
    EXPECT_EQ(v.stappen[0].soort, Stap::Soort::Reacties);
    const Stap& ritter = v.stappen[1];
    EXPECT_EQ(ritter.soort, Stap::Soort::Ritter);
    EXPECT_EQ(ritter.onbekend, (std::vector<int>{t.cg, t.ae, t.be}));
    EXPECT_EQ(ritter.knoop, 5);   // E
    EXPECT_EQ(ritter.gevonden, (std::vector<Staafkracht>{{t.cg, t.m.staafkracht[t.cg]}}));
    EXPECT_EQ(stapkop(ritter), "Ritter: staaf " + std::to_string(t.cg) + " (snede door " + std::to_string(t.cg) + ", " +
                                   std::to_string(t.ae) + " en " + std::to_string(t.be) + ")");
    for (std::size_t i = 2; i < v.stappen.size(); ++i)
        EXPECT_EQ(v.stappen[i].soort, Stap::Soort::Knoop);
    int uitgelegd = 0;
    for (const Stap& s : v.stappen)
        uitgelegd += int(s.gevonden.size());
    EXPECT_EQ(uitgelegd, t.m.aantalstaven);

    // A recalculation of the same truss (the window does one on every
    // activation) finds nothing new and keeps the way there.
    const Stappenverslag na = v;
    bereken(t.m, o);
    EXPECT_EQ(v, na);

    // Forces calculated before that no step here found: one Eerder step.
    Stappenverslag leeg;
    RekenOpties o2;
    o2.stappen = &leeg;
    bereken(t.m, o2);
    ASSERT_EQ(leeg.stappen.size(), 2u);
    EXPECT_EQ(leeg.stappen[1].soort, Stap::Soort::Eerder);
    EXPECT_EQ(int(leeg.stappen[1].gevonden.size()), t.m.aantalstaven);

    // Another load: the Ritter force belongs to no truss shown any more, and
    // the report starts afresh.
    t.m.last[1] = Last{0, 100};
    bereken(t.m, o);
    ASSERT_EQ(v.stappen.size(), 1u);
    EXPECT_EQ(v.stappen[0].soort, Stap::Soort::Reacties);
}

TEST(Stappen, NothingToShowWhenTheTrussCannotBeCalculated)
{
    Model m = pratt();
    Stappenverslag v;
    RekenOpties o;
    o.stappen = &v;
    bereken(m, o);
    ASSERT_FALSE(v.stappen.empty());
    wisstaaf(m, 9);
    bereken(m, o);
    EXPECT_TRUE(v.stappen.empty());
    EXPECT_EQ(v.kenmerk, krachtenkenmerk(m));
}

TEST(Stappen, TensionCompressionOrZeroAsTheDrawingWritesIt)
{
    EXPECT_EQ(krachtsoort(0.005), Krachtsoort::Trek);
    EXPECT_EQ(krachtsoort(0.0049), Krachtsoort::Nul);
    EXPECT_EQ(krachtsoort(-0.0049), Krachtsoort::Nul);
    EXPECT_EQ(krachtsoort(-0.005), Krachtsoort::Druk);
    EXPECT_EQ(krachtsoort(std::nan("")), Krachtsoort::Nul);
}
