// Stability from the equilibrium matrix: mechanisms found and drawn as they
// move, the complete solution of a determinate truss, and the calculation
// that never gives a mechanism forces.
#include "analysis/analysis.h"
#include "analysis/stabiliteit.h"
#include "evenwicht.h"
#include "fixtures.h"
#include "support/fuzzy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace zd;
using namespace zd::test;

namespace {


// The mechanism moves no bar end along its bar and no supported node off
// its support; the nodes not listed stand still and the fastest has speed 1.
void verwachtBeweging(const Model& m, const Mechanisme& mech)
{
    double snelst = 0;
    for (int n = 1; n <= kSlots; ++n) {
        const Knoopsnelheid v = mech.snelheid[n];
        const bool beweegt = std::find(mech.knopen.begin(), mech.knopen.end(), n) != mech.knopen.end();
        if (!beweegt) {
            EXPECT_EQ(v.vx, 0.0) << "node " << n;
            EXPECT_EQ(v.vy, 0.0) << "node " << n;
        }
        snelst = std::max(snelst, std::hypot(v.vx, v.vy));
    }
    EXPECT_NEAR_TOL(snelst, 1, 1e-12);
    for (int s = 1; s <= m.aantalstaven; ++s) {
        const Staaf st = m.staaf[s];
        if (!staafInGebruik(m, s) || st.begin == st.eind)
            continue;
        double ux, uy;
        eenheid(m, s, st.begin, ux, uy);
        if (!std::isfinite(ux))
            continue;
        const Knoopsnelheid a = mech.snelheid[st.begin], b = mech.snelheid[st.eind];
        EXPECT_NEAR_TOL((b.vx - a.vx) * ux + (b.vy - a.vy) * uy, 0, 1e-9) << "bar " << s;
    }
    if (m.scharnierknoop != 0) {
        EXPECT_NEAR_TOL(mech.snelheid[m.scharnierknoop].vx, 0, 1e-9);
        EXPECT_NEAR_TOL(mech.snelheid[m.scharnierknoop].vy, 0, 1e-9);
    }
    if (m.rolknoop != 0) {
        const Knoopsnelheid v = mech.snelheid[m.rolknoop];
        EXPECT_NEAR_TOL(v.vx * std::sin(m.rolhoek) - v.vy * std::cos(m.rolhoek), 0, 1e-9);
    }
}

} // namespace

TEST(Stabiliteit, HangingNodeIsAMechanismAndItsBarGetsNoForce)
{
    Model m = vierkantMetHaak();
    const Rekenresultaat r = bereken(m);
    EXPECT_EQ(r.status, Rekenstatus::Beweeglijk);
    ASSERT_EQ(r.meldingen.size(), 1u);
    EXPECT_EQ(r.meldingen[0].soort, Melding::Soort::Waarschuwing);
    EXPECT_EQ(r.meldingen[0].tekst,
              "Het trelmon is beweeglijk (labiel).\n\nKnooppunt 5 kan bewegen zonder dat een staaf\nlanger of korter "
              "wordt; de tekening laat zien hoe.\n\nEen beweeglijk trelmon kan niet elke belasting dragen:\nde "
              "staafkrachten worden daarom niet (alle) berekend.\nPlaats de staven of de opleggingen anders.");
    // Node 5 is the first node the joints could close, and it cannot be
    // balanced: nothing is stored from there on.
    for (int s = 1; s <= 7; ++s) {
        EXPECT_EQ(m.berekend[s], 0) << "bar " << s;
        EXPECT_EQ(m.staafkracht[s], 0.0) << "bar " << s;
    }
    ASSERT_TRUE(r.mechanisme);
    EXPECT_EQ(r.mechanisme->knopen, std::vector<int>{5});
    EXPECT_NEAR_TOL(r.mechanisme->snelheid[5].vy, -1, 1e-12);   // down, as the load drives it
    verwachtBeweging(m, *r.mechanisme);

    const Stabiliteit s = stabiliteit(m);
    EXPECT_EQ(s.knopen, 5);
    EXPECT_EQ(s.staven, 7);
    EXPECT_EQ(s.vergelijkingen, 10);
    EXPECT_EQ(s.onbekenden, 10);
    EXPECT_EQ(s.rang, 9);
    EXPECT_FALSE(s.stabiel);
    EXPECT_FALSE(s.bepaald);
    EXPECT_FALSE(volledigeOplossing(m).volledig);
}

TEST(Stabiliteit, MechanismBelongsToItsShapeOnly)
{
    Model m = vierkantMetHaak();
    const Mechanisme mech = *stabiliteit(m).mechanisme;
    EXPECT_TRUE(mech.hoortBij(m));
    Model last = m;
    last.last[5].v = 20;   // loads are not part of it
    EXPECT_TRUE(mech.hoortBij(last));
    for (auto verander : {+[](Model& t) { t.knoop[5].y += 1; }, +[](Model& t) { t.staaf[7].eind = 2; },
                          +[](Model& t) { t.rolknoop = 3; }, +[](Model& t) { t.rolhoek = 0.5; }}) {
        Model t = m;
        verander(t);
        EXPECT_FALSE(mech.hoortBij(t));
    }
}

TEST(Stabiliteit, RandomTrussesAgreeWithTheSingularValues)
{
    // Trusses the joints solve, and the same trusses with one bar moved to
    // another pair of nodes (a copy of a bar, or a pair not yet joined):
    // some stay stable, most become mechanisms. Cases too close to singular
    // for a clear answer are left out.
    std::mt19937 rng(8);
    int stabiel = 0, beweeglijk = 0;
    for (unsigned zaad = 1; zaad <= 120; ++zaad) {
        Model m = willekeurigTrelmon(zaad, 4 + int(zaad % 30));
        if (zaad % 4 != 0) {
            std::uniform_int_distribution<int> staaf(1, m.aantalstaven), knoop(1, m.aantalknopen);
            const int weg = staaf(rng);
            if (zaad % 4 == 1) {
                m.staaf[weg] = m.staaf[staaf(rng)];
            } else {
                const int a = knoop(rng);
                int b = knoop(rng);
                if (a == b)
                    b = a % m.aantalknopen + 1;
                m.staaf[weg] = Staaf{std::uint16_t(a), std::uint16_t(b)};
            }
        }
        SCOPED_TRACE(::testing::Message() << "seed " << zaad);
        const Eigen::VectorXd sw = singuliereWaarden(evenwichtsmatrix(m));
        const double kleinste = sw[sw.size() - 1];
        if (kleinste > 1e-12 * sw[0] && kleinste < 1e-6 * sw[0])
            continue;
        const bool regelmatig = kleinste >= 1e-6 * sw[0];
        int rang = 0;
        for (Eigen::Index i = 0; i < sw.size(); ++i)
            rang += sw[i] > 1e-9 * sw[0];

        const Stabiliteit s = stabiliteit(m);
        EXPECT_EQ(s.rang, rang);
        EXPECT_EQ(s.stabiel, regelmatig);
        EXPECT_EQ(s.bepaald, regelmatig);
        EXPECT_EQ(s.mechanisme.has_value(), !regelmatig);
        if (s.mechanisme)
            verwachtBeweging(m, *s.mechanisme);

        Model berekend = m;
        const Rekenresultaat r = bereken(berekend);
        if (regelmatig) {
            ++stabiel;
            EXPECT_TRUE(r.status == Rekenstatus::Berekend || r.status == Rekenstatus::KnopenStoppen);
        } else {
            ++beweeglijk;
            EXPECT_EQ(r.status, Rekenstatus::Beweeglijk);
            ASSERT_EQ(r.meldingen.size(), 1u);
            EXPECT_EQ(r.meldingen[0].tekst, tekstBeweeglijk(s.mechanisme->knopen));
            EXPECT_EQ(r.mechanisme->knopen, s.mechanisme->knopen);
        }
        // Whatever was stored balances every node it completes.
        EXPECT_LE(grootsteOnbalans(berekend), 1e-6 * std::max(1.0, grootsteLast(m)));
    }
    EXPECT_GT(stabiel, 30);
    EXPECT_GT(beweeglijk, 30);
}

TEST(Stabiliteit, RandomGridTrussesAgreeWithTheMatrixAndStoreOnlyBalancedForces)
{
    // Nodes on a small grid, any bars with the right count, any supports:
    // collinear nodes, parallel bars, loose parts and dangling nodes are
    // common. Exactly singular or clearly regular, nothing in between.
    const int hoeken[] = {0, 30, 45, 60, 90, 135, -30, 180, 125, -90};
    int gezien[3] = {};
    for (unsigned zaad = 1; zaad <= 4000; ++zaad) {
        std::mt19937 rng(zaad);
        const auto geheel = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        Model m;
        const int n = geheel(3, 9);
        while (m.aantalknopen < n) {
            const double x = 100.0 * geheel(1, 4), y = 100.0 * geheel(0, 4);
            bool vrij = true;
            for (int i = 1; i <= m.aantalknopen; ++i)
                vrij = vrij && !(m.knoop[i].x == x && m.knoop[i].y == y);
            if (vrij)
                voegKnoopToe(m, x, y);
        }
        while (m.aantalstaven < 2 * n - 3) {
            const int a = geheel(1, n), b = geheel(1, n);
            bool nieuw = a != b;
            for (int s = 1; s <= m.aantalstaven && nieuw; ++s)
                nieuw = !((m.staaf[s].begin == a && m.staaf[s].eind == b) || (m.staaf[s].begin == b && m.staaf[s].eind == a));
            if (nieuw)
                voegStaafToe(m, a, b);
        }
        for (int i = 1; i <= n; ++i)
            if (geheel(0, 2) == 0)
                m.last[i] = Last{double(geheel(-20, 20)), double(geheel(-20, 20))};
        const int h = geheel(1, n), r = geheel(1, n - 1);
        steunen(m, h, r >= h ? r + 1 : r, hoeken[geheel(0, 9)]);
        SCOPED_TRACE(::testing::Message() << "seed " << zaad);

        const Eigen::VectorXd sw = singuliereWaarden(evenwichtsmatrix(m));
        const double verhouding = sw[sw.size() - 1] / sw[0];
        ASSERT_TRUE(verhouding < 1e-12 || verhouding > 1e-6) << verhouding;
        const bool regelmatig = verhouding > 1e-6;
        Model berekend = m;
        const Rekenresultaat uit = bereken(berekend);
        const double grootste = std::max(1.0, grootsteLast(m));
        if (uit.status == Rekenstatus::RolDoorScharnier) {
            EXPECT_FALSE(regelmatig);
            ++gezien[2];
            continue;
        }
        if (regelmatig) {
            ++gezien[0];
            EXPECT_TRUE(uit.status == Rekenstatus::Berekend || uit.status == Rekenstatus::KnopenStoppen);
            const auto direct = gaussKrachten(m);
            for (int s = 1; s <= m.aantalstaven; ++s) {
                if (berekend.berekend[s]) {
                    EXPECT_NEAR_TOL(berekend.staafkracht[s], direct[s], 1e-6 * std::max(grootste, std::fabs(direct[s])))
                        << "bar " << s;
                }
            }
        } else {
            ++gezien[1];
            EXPECT_EQ(uit.status, Rekenstatus::Beweeglijk);
        }
        EXPECT_LE(grootsteOnbalans(berekend), 1e-6 * grootste);
    }
    EXPECT_GT(gezien[0], 600);
    EXPECT_GT(gezien[1], 600);
    EXPECT_GT(gezien[2], 100);
}

TEST(Stabiliteit, CompleteSolutionMatchesAnotherSolverAndTheReactions)
{
    std::vector<Model> trelmonnen = {driehoek(), driehoek(-1000), pratt(), prisma()};
    for (unsigned zaad = 1; zaad <= 30; ++zaad)
        trelmonnen.push_back(willekeurigTrelmon(zaad, 4 + int(zaad % 48)));
    for (std::size_t i = 0; i < trelmonnen.size(); ++i) {
        SCOPED_TRACE(i);
        Model m = trelmonnen[i];
        const Krachtenoplossing o = volledigeOplossing(m);
        ASSERT_TRUE(o.volledig);
        const auto direct = gaussKrachten(m);
        const double grootste = grootsteLast(m);
        for (int s = 1; s <= kSlots; ++s)
            EXPECT_NEAR_TOL(o.staafkracht[s], direct[s], 1e-9 * std::max(grootste, std::fabs(direct[s]))) << s;
        ASSERT_TRUE(reactiekrachten(m).empty());
        EXPECT_NEAR_TOL(o.rolreactiex, m.rolreactiex, 1e-9 * grootste);
        EXPECT_NEAR_TOL(o.rolreactiey, m.rolreactiey, 1e-9 * grootste);
        EXPECT_NEAR_TOL(o.scharnierreactiex, m.scharnierreactiex, 1e-9 * grootste);
        EXPECT_NEAR_TOL(o.scharnierreactiey, m.scharnierreactiey, 1e-9 * grootste);
    }
    // Not determinate: one bar too many, or a support missing.
    Model teVeel = driehoek();
    voegStaafToe(teVeel, 1, 3);
    EXPECT_FALSE(volledigeOplossing(teVeel).volledig);
    EXPECT_TRUE(stabiliteit(teVeel).stabiel);
    EXPECT_FALSE(stabiliteit(teVeel).bepaald);
    Model zonderRol = driehoek();
    zonderRol.rolknoop = 0;
    EXPECT_FALSE(volledigeOplossing(zonderRol).volledig);
    EXPECT_FALSE(stabiliteit(zonderRol).stabiel);
}

TEST(Stabiliteit, NumberingDoesNotMatter)
{
    // The same girder numbered backwards and shuffled.
    Model m = willekeurigTrelmon(5, 40);
    std::vector<int> nieuw(kSlots + 1);
    for (int i = 1; i <= m.aantalknopen; ++i)
        nieuw[i] = i;
    std::shuffle(nieuw.begin() + 1, nieuw.begin() + m.aantalknopen + 1, std::mt19937(3));
    Model g = m;
    for (int i = 1; i <= m.aantalknopen; ++i) {
        g.knoop[nieuw[i]] = m.knoop[i];
        g.last[nieuw[i]] = m.last[i];
    }
    for (int s = 1; s <= m.aantalstaven; ++s)
        g.staaf[s] = Staaf{std::uint16_t(nieuw[m.staaf[s].begin]), std::uint16_t(nieuw[m.staaf[s].eind])};
    g.scharnierknoop = nieuw[m.scharnierknoop];
    g.rolknoop = nieuw[m.rolknoop];
    const Krachtenoplossing a = volledigeOplossing(m), b = volledigeOplossing(g);
    ASSERT_TRUE(a.volledig && b.volledig);
    for (int s = 1; s <= m.aantalstaven; ++s)
        EXPECT_NEAR_TOL(a.staafkracht[s], b.staafkracht[s], 1e-9 * 1000);

    // A bar moved: the same mechanism, by the new numbers.
    m.staaf[m.aantalstaven] = m.staaf[1];
    g.staaf[g.aantalstaven] = g.staaf[1];
    const Stabiliteit sm = stabiliteit(m), sg = stabiliteit(g);
    ASSERT_TRUE(sm.mechanisme && sg.mechanisme);
    std::vector<int> hernummerd;
    for (int n : sm.mechanisme->knopen)
        hernummerd.push_back(nieuw[n]);
    std::sort(hernummerd.begin(), hernummerd.end());
    EXPECT_EQ(sg.mechanisme->knopen, hernummerd);
}

TEST(Stabiliteit, IsolatedNodeAndFreeSubTruss)
{
    // A triangle with two of its bars doubled and a node on its own: the
    // count is right (4 nodes, 5 bars), the lone node moves either way.
    Model m = driehoek();
    voegStaafToe(m, 1, 2);
    voegStaafToe(m, 2, 3);
    voegKnoopToe(m, 600, 600);
    const Rekenresultaat r = bereken(m);
    EXPECT_EQ(r.status, Rekenstatus::Beweeglijk);
    ASSERT_TRUE(r.mechanisme);
    EXPECT_EQ(r.mechanisme->knopen, std::vector<int>{4});
    verwachtBeweging(m, *r.mechanisme);

    // Held by its loads alone, a triangle is stable and a square is not; a
    // free part moving as a whole is no mechanism.
    Model driehoekVrij = driehoek();
    driehoekVrij.rolknoop = driehoekVrij.scharnierknoop = 0;
    EXPECT_TRUE(stabiliteit(driehoekVrij, Steunwijze::Vrij).stabiel);
    EXPECT_FALSE(stabiliteit(driehoekVrij).stabiel);
    Model vierkant;
    for (auto [x, y] : {std::pair{100.0, 100.0}, {300.0, 100.0}, {300.0, 300.0}, {100.0, 300.0}})
        voegKnoopToe(vierkant, x, y);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 1}, {2, 4}})
        voegStaafToe(vierkant, a, b);
    EXPECT_TRUE(stabiliteit(vierkant, Steunwijze::Vrij).stabiel);
    vierkant.staaf[5] = Staaf{1, 2};   // the diagonal becomes a second bottom bar
    const Stabiliteit s = stabiliteit(vierkant, Steunwijze::Vrij);
    EXPECT_FALSE(s.stabiel);
    ASSERT_TRUE(s.mechanisme);
    EXPECT_FALSE(s.mechanisme->knopen.empty());

    // In the sub-truss calculation the same square is reported, not solved.
    vierkant.last[3] = Last{0, 10};
    vierkant.last[2] = Last{0, -10};
    RekenOpties deel;
    deel.deeltrelmon = true;
    EXPECT_EQ(bereken(vierkant, deel).status, Rekenstatus::Beweeglijk);
}

TEST(Stabiliteit, ListsHoldMoreThanTheModelsTables)
{
    // A girder of 150 nodes and 297 bars: node i hangs on nodes i-1 and i-3.
    Vakwerk w;
    for (int i = 0; i < 150; ++i)
        w.knopen.push_back({100.0 + 40 * i, i % 2 ? 250.0 : 100.0});
    w.staven = {{0, 1}, {0, 2}, {1, 2}};
    for (int i = 3; i < 150; ++i) {
        w.staven.emplace_back(i - 1, i);
        w.staven.emplace_back(i - 3, i);
    }
    w.scharnier = 0;
    w.rol = 149;
    const Vakwerkstabiliteit s = stabiliteit(w);
    EXPECT_EQ(s.vergelijkingen, 300);
    EXPECT_EQ(s.onbekenden, 300);
    EXPECT_EQ(s.rang, 300);
    EXPECT_TRUE(s.bepaald);
    EXPECT_TRUE(s.bewegend.empty());

    // The last node's second bar moved beside another: the girder, held by
    // its hinge and by the last node's one bar to a roller, turns about the
    // hinge. Every node but the hinge moves, each square to the hinge, and
    // the roller node along its rolling surface.
    w.staven.pop_back();
    w.staven.emplace_back(147, 148);
    const Vakwerkstabiliteit m = stabiliteit(w);
    EXPECT_FALSE(m.stabiel);
    EXPECT_EQ(m.rang, 299);
    ASSERT_EQ(m.bewegend.size(), 149u);
    EXPECT_EQ(m.bewegend.front(), 1);
    for (int i = 1; i < 149; ++i) {
        const Knoopsnelheid v = m.snelheid[static_cast<std::size_t>(i)];
        const Vakwerk::Punt p = w.knopen[static_cast<std::size_t>(i)];
        EXPECT_NEAR_TOL(v.vx * (p.x - 100) + v.vy * (p.y - 100), 0, 1e-9 * std::hypot(p.x - 100, p.y - 100)) << i;
    }
    EXPECT_NEAR_TOL(m.snelheid[149].vy, 0, 1e-9);
}
