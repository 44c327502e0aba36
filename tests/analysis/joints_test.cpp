// The method of joints: exact cases, stops, degenerate geometry and the
// equilibrium of everything it reports.
#include "analysis/analysis.h"
#include "evenwicht.h"
#include "fixtures.h"
#include "support/fuzzy.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zd;
using namespace zd::test;

namespace {

const std::string ritterNodig =
    "Ik kan niet alle staafkrachten berekenen.\n\nAls de methode Ritter mogelijk is kunt U met\n"
    "de betreffende menukeuze verder gaan.\n\nVoor de snedemethode Ritter moet een snede gemaakt \n"
    "worden door het trelmon, waarbij maximaal\n3 onberekende groen gekleurde staven,\n"
    "waarvan er twee een knooppunt gemeen hebben,\nworden geraakt.\nDe derde staaf kan dan worden berekend.\n"
    "\n\nAls deze doorsnede niet mogelijk is en in de constructie\nbepaalde staven door deeltrelmonen zijn "
    "vervangen,\nkies dan menukeuze Deeltrelmon om door te gaan.\n\n(Zie de toelichting)";

int aantalBerekend(const Model& m)
{
    int n = 0;
    for (int s = 1; s <= kSlots; ++s)
        n += m.berekend[s];
    return n;
}

// Reactions the calculation could not find are not left from an earlier truss.
void verwachtGeenReacties(const Model& m)
{
    for (double r : {double(m.rolreactiex), double(m.rolreactiey), double(m.scharnierreactiex),
                     double(m.scharnierreactiey)})
        EXPECT_EQ(r, 0.0);
}

void verwachtAllesEindig(const Model& m)
{
    for (int s = 1; s <= kSlots; ++s)
        EXPECT_TRUE(std::isfinite(m.staafkracht[s])) << "bar " << s;
}

} // namespace

TEST(Uitrekenen, TriangleExactForces)
{
    const double schuin = 500 * std::hypot(200.0, 300.0) / 300;   // 600.925...
    for (double last : {1000.0, -1000.0}) {
        SCOPED_TRACE(last);
        Model m = driehoek(last);
        EXPECT_TRUE(uitrekenen(m).empty());
        const double teken = last > 0 ? 1 : -1;
        EXPECT_NEAR_TOL(m.staafkracht[1], teken * 1000.0 / 3, 1e-6);
        EXPECT_NEAR_TOL(m.staafkracht[2], -teken * schuin, 1e-6);
        EXPECT_NEAR_TOL(m.staafkracht[3], -teken * schuin, 1e-6);
        EXPECT_EQ(aantalBerekend(m), 3);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(m.onbekend[n], 0);
    }
}

TEST(Uitrekenen, DeterminacyFailureClearsEverything)
{
    Model m = driehoek();
    ASSERT_TRUE(uitrekenen(m).empty());
    voegStaafToe(m, 1, 3);
    const auto meldingen = uitrekenen(m);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], (Melding{Melding::Soort::Waarschuwing,
                                     "Het trelmon is niet 'inwendig statisch bepaald'.\n\nHet aantal staven is "
                                     "niet wat \nnodig is voor het aantal knooppunten.\n"}));
    for (int s = 1; s <= kSlots; ++s) {
        EXPECT_EQ(m.berekend[s], 0);
        EXPECT_EQ(m.staafkracht[s], 0.0);
    }
    verwachtGeenReacties(m);
}

TEST(Uitrekenen, MissingSupportLeavesBarsUncalculatedSilently)
{
    Model m = driehoek();
    ASSERT_TRUE(uitrekenen(m).empty());
    m.rolknoop = 0;
    EXPECT_TRUE(uitrekenen(m).empty());
    EXPECT_EQ(aantalBerekend(m), 0);
    verwachtGeenReacties(m);
    m.rolknoop = 2;
    ASSERT_TRUE(uitrekenen(m).empty());
    m.rolknoop = 1;   // both supports on one node
    EXPECT_TRUE(uitrekenen(m).empty());
    EXPECT_EQ(aantalBerekend(m), 0);
    verwachtGeenReacties(m);
}

TEST(Uitrekenen, WrongRollerGivesNoForces)
{
    Model m = driehoek();
    ASSERT_TRUE(uitrekenen(m).empty());
    m.knoop[2] = Knoop{100, 300};   // straight above the hinge, vertical roller
    const auto meldingen = uitrekenen(m);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].soort, Melding::Soort::Waarschuwing);
    EXPECT_EQ(aantalBerekend(m), 0);
    verwachtGeenReacties(m);
}

TEST(Uitrekenen, SubTrussWithoutSupportsIsCalculated)
{
    // A triangle held only by three loads in balance.
    Model m;
    voegKnoopToe(m, 100, 100, 0, -500);
    voegKnoopToe(m, 500, 100, 0, -500);
    voegKnoopToe(m, 300, 400, 0, 1000);
    voegStaafToe(m, 1, 2);
    voegStaafToe(m, 1, 3);
    voegStaafToe(m, 2, 3);
    EXPECT_TRUE(uitrekenen(m).empty());
    EXPECT_EQ(aantalBerekend(m), 0);
    RekenOpties opties;
    opties.deeltrelmon = true;
    EXPECT_TRUE(uitrekenen(m, opties).empty());
    EXPECT_EQ(aantalBerekend(m), 3);
    EXPECT_NEAR_TOL(m.staafkracht[1], 1000.0 / 3, 1e-6);
}

TEST(Uitrekenen, NoNodeSolvableGivesTheLongMessageOnce)
{
    Model m = prisma();
    int oproepen = 0;
    RekenOpties opties;
    opties.verwerkBerichten = [&] { ++oproepen; };
    const auto meldingen = uitrekenen(m, opties);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], (Melding{Melding::Soort::Informatie, ritterNodig}));
    EXPECT_EQ(aantalBerekend(m), 0);
    EXPECT_EQ(oproepen, 2);   // one pass
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(m.onbekend[n], 3);
}

TEST(Uitrekenen, NodeOnTwoCollinearBarsIsAMechanismNotARitterCase)
{
    // Nodes 1, 2, 3 on one line with bars 1-2, 2-3 and 1-3: node 2 can move
    // across the line, and its cross load has nothing to hold it. Node 4 is
    // solved first; nothing infinite or unbalanced is stored.
    Model m;
    voegKnoopToe(m, 100, 100);
    voegKnoopToe(m, 300, 100, 0, 1000);
    voegKnoopToe(m, 500, 100);
    voegKnoopToe(m, 300, 300, 0, 1000);
    voegStaafToe(m, 1, 2);
    voegStaafToe(m, 2, 3);
    voegStaafToe(m, 1, 4);
    voegStaafToe(m, 3, 4);
    voegStaafToe(m, 1, 3);
    steunen(m, 1, 3);
    const Rekenresultaat r = bereken(m);
    EXPECT_EQ(r.status, Rekenstatus::Beweeglijk);
    ASSERT_EQ(r.meldingen.size(), 1u);
    EXPECT_EQ(r.meldingen[0], (Melding{Melding::Soort::Waarschuwing, tekstBeweeglijk({2})}));
    EXPECT_EQ(r.meldingen[0].tekst.rfind("Het trelmon is beweeglijk (labiel)", 0), 0u);
    ASSERT_TRUE(r.mechanisme);
    EXPECT_EQ(r.mechanisme->knopen, std::vector<int>{2});
    EXPECT_NEAR_TOL(r.mechanisme->snelheid[2].vy, -1, 1e-12);   // down, with its load
    EXPECT_NEAR_TOL(r.mechanisme->snelheid[2].vx, 0, 1e-12);
    EXPECT_TRUE(r.mechanisme->hoortBij(m));
    EXPECT_EQ(m.berekend[3] + m.berekend[4], 2);   // node 4 was solvable
    EXPECT_EQ(m.berekend[1] + m.berekend[2] + m.berekend[5], 0);
    verwachtAllesEindig(m);
    EXPECT_LE(grootsteOnbalans(m), 1e-6 * 1000);
}

TEST(Uitrekenen, ANodeClosedFromItsNeighbourMustBeInBalanceToo)
{
    // A square with both diagonals and one doubled; node 5 (10 kN down)
    // hangs on a horizontal bar from node 3 and carries node 6 on a vertical
    // bar, node 6 on nothing else. Node 5 is solved first (two unknowns) and
    // fixes bar 5-6 with the 10 kN that node 6 cannot balance: that step
    // stores nothing.
    Model m;
    voegKnoopToe(m, 100, 100);
    voegKnoopToe(m, 300, 100);
    voegKnoopToe(m, 300, 300);
    voegKnoopToe(m, 100, 300);
    voegKnoopToe(m, 500, 300, 0, 10);
    voegKnoopToe(m, 500, 500);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {2, 4}, {1, 3}, {3, 5}, {5, 6}})
        voegStaafToe(m, a, b);
    steunen(m, 1, 2);
    const Rekenresultaat r = bereken(m);
    EXPECT_EQ(r.status, Rekenstatus::Beweeglijk);
    ASSERT_TRUE(r.mechanisme);
    EXPECT_EQ(r.mechanisme->knopen, (std::vector<int>{5, 6}));
    EXPECT_EQ(aantalBerekend(m), 0);
    EXPECT_LE(grootsteOnbalans(m), 1e-6 * 10);
}

TEST(Uitrekenen, ZeroLengthBarLeavesAMechanism)
{
    // Node 4 lies on node 3 and is joined to it and to node 1: a bar without
    // length holds nothing, so node 4 can turn about node 1.
    Model m = driehoek();
    voegKnoopToe(m, 300, 400);
    voegStaafToe(m, 3, 4);
    voegStaafToe(m, 1, 4);
    const Rekenresultaat r = bereken(m);
    EXPECT_EQ(r.status, Rekenstatus::Beweeglijk);
    ASSERT_EQ(r.meldingen.size(), 1u);
    EXPECT_EQ(r.meldingen[0].tekst, tekstBeweeglijk({4}));
    ASSERT_TRUE(r.mechanisme);
    // Across bar 1-4, which runs along (200, 300).
    const Knoopsnelheid v = r.mechanisme->snelheid[4];
    EXPECT_NEAR_TOL(v.vx * 200 + v.vy * 300, 0, 1e-9);
    EXPECT_EQ(m.berekend[4], 0);
    verwachtAllesEindig(m);
    EXPECT_LE(grootsteOnbalans(m), 1e-6 * 1000);
}

TEST(Uitrekenen, EscapeStopsAfterThePassAndKeepsWhatWasFound)
{
    // A chain whose passes solve one node each, starting from the last.
    Model keten;
    voegKnoopToe(keten, 100, 100);
    voegKnoopToe(keten, 300, 100);
    voegKnoopToe(keten, 200, 250);
    voegStaafToe(keten, 1, 2);
    voegStaafToe(keten, 1, 3);
    voegStaafToe(keten, 2, 3);
    for (int i = 4; i <= 10; ++i) {
        voegKnoopToe(keten, 100 + 60 * i, i % 2 ? 250 : 100, 0, 100);
        voegStaafToe(keten, i - 1, i);
        voegStaafToe(keten, i - 3, i);
    }
    steunen(keten, 1, 2);
    Model volledig = keten;
    EXPECT_TRUE(uitrekenen(volledig).empty());
    EXPECT_EQ(aantalBerekend(volledig), 17);

    int oproepen = 0;
    RekenOpties opties;
    opties.verwerkBerichten = [&] {
        if (++oproepen == 1)
            keten.afbreken = true;
    };
    EXPECT_TRUE(uitrekenen(keten, opties).empty());
    EXPECT_EQ(oproepen, 2);
    // The first pass solves only the last node.
    EXPECT_EQ(aantalBerekend(keten), 2);
    EXPECT_EQ(keten.berekend[16] + keten.berekend[17], 2);
    EXPECT_EQ(keten.staafkracht[16], volledig.staafkracht[16]);
    EXPECT_TRUE(keten.afbreken);
    // The counts are those each node had when the pass reached it, before
    // node 10 was solved.
    EXPECT_EQ(keten.onbekend[7], 4);
    EXPECT_EQ(keten.onbekend[9], 3);
    EXPECT_EQ(keten.onbekend[10], 2);
}

namespace {

// Node 4 hangs from node 3 on a vertical bar; nodes 1 and 2 are solved first,
// so node 3 meets the hanger as its one unknown with an upward resultant
// whose x component is rounding noise.
Model vlieger()
{
    Model m;
    voegKnoopToe(m, 100, 100);
    voegKnoopToe(m, 500, 100);
    voegKnoopToe(m, 300, 400);
    voegKnoopToe(m, 300, 250, 0, 1000);
    voegStaafToe(m, 1, 3);
    voegStaafToe(m, 2, 3);
    voegStaafToe(m, 3, 4);
    voegStaafToe(m, 1, 4);
    voegStaafToe(m, 2, 4);
    steunen(m, 1, 2);
    return m;
}

} // namespace

TEST(Uitrekenen, BarStraightDownGetsTheRightSign)
{
    Model m = vlieger();
    EXPECT_TRUE(uitrekenen(m).empty());
    EXPECT_NEAR_TOL(m.staafkracht[3], 2000, 1e-6);
    EXPECT_LE(grootsteOnbalans(m), 1e-6 * 1000);
}

TEST(Uitrekenen, RitterFlagKeepsCalculatedBarsWhileTheTrussStays)
{
    Model m = prisma();
    const double waar = volledigeOplossing(m).staafkracht[1];
    m.berekend[1] = 1;
    m.staafkracht[1] = waar;
    uitrekenen(m);
    EXPECT_EQ(m.berekend[1], 0);
    m.berekend[1] = 1;
    m.ritteractief = true;
    m.ritterkenmerk = krachtenkenmerk(m);
    EXPECT_EQ(bereken(m).status, Rekenstatus::Berekend);   // the joints go on from bar 1
    EXPECT_EQ(m.berekend[1], 1);
    EXPECT_EQ(m.staafkracht[1], round6(waar));
    EXPECT_LE(grootsteOnbalans(m), 1e-6 * 1000);

    // A force fixed for one truss belongs to no other: any change drops it.
    for (auto verander : {+[](Model& t) { t.knoop[3].x += 1; }, +[](Model& t) { t.last[3].v += 1; },
                          +[](Model& t) { t.rolknoop = 3; }}) {
        Model t = m;
        verander(t);
        EXPECT_EQ(bereken(t).status, Rekenstatus::KnopenStoppen);
        EXPECT_FALSE(t.ritteractief);
        EXPECT_EQ(t.berekend[1], 0);
    }
}

TEST(Uitrekenen, AWrongKnownForceIsNeverPassedOn)
{
    // A known force that does not fit the truss (as a Ritter force would,
    // had the truss changed under it): the joints meet a node they cannot
    // balance, and the forces all come from the equilibrium matrix instead.
    Model m = prisma();
    m.berekend[1] = 1;
    m.staafkracht[1] = 123;
    m.ritteractief = true;
    m.ritterkenmerk = krachtenkenmerk(m);
    const auto direct = gaussKrachten(m);
    EXPECT_EQ(bereken(m).status, Rekenstatus::Berekend);
    EXPECT_EQ(aantalBerekend(m), m.aantalstaven);
    for (int s = 1; s <= m.aantalstaven; ++s)
        EXPECT_NEAR_TOL(m.staafkracht[s], direct[s], 1e-6 * 1000) << "bar " << s;
}

TEST(Uitrekenen, ForcesScaleWithTheLoads)
{
    for (Model (*maak)(double) : {&driehoek, &pratt}) {
        Model basis = maak(1000);
        ASSERT_TRUE(uitrekenen(basis).empty());
        double grootste = 0;
        for (int s = 1; s <= basis.aantalstaven; ++s)
            grootste = std::max(grootste, std::fabs(double(basis.staafkracht[s])));
        for (double last : {100.0, 1.0, 0.01, 0.001}) {
            SCOPED_TRACE(last);
            Model m = maak(last);
            ASSERT_TRUE(uitrekenen(m).empty());
            for (int s = 1; s <= m.aantalstaven; ++s) {
                ASSERT_EQ(m.berekend[s], 1);
                EXPECT_NEAR_TOL(m.staafkracht[s] * (1000 / last), basis.staafkracht[s], 1e-9 * grootste)
                    << "bar " << s;
            }
        }
    }
}

TEST(Uitrekenen, ReportedForcesAreInEquilibriumAndMatchADirectSolution)
{
    std::vector<Model> trelmonnen = {driehoek(), driehoek(-1000), pratt(), vlieger()};
    for (unsigned zaad = 1; zaad <= 40; ++zaad)
        trelmonnen.push_back(willekeurigTrelmon(zaad, 4 + int(zaad % 48)));
    for (std::size_t i = 0; i < trelmonnen.size(); ++i) {
        SCOPED_TRACE(i);
        Model& m = trelmonnen[i];
        ASSERT_TRUE(uitrekenen(m).empty());
        EXPECT_EQ(aantalBerekend(m), m.aantalstaven);
        const double grootste = grootsteLast(m);
        EXPECT_LE(grootsteOnbalans(m), 1e-6 * grootste);
        EXPECT_GE(grootsteOnbalans(m), 0.0);
        const auto direct = gaussKrachten(m);
        for (int s = 1; s <= m.aantalstaven; ++s)
            EXPECT_NEAR_TOL(m.staafkracht[s], direct[s], 1e-6 * std::max(grootste, std::fabs(direct[s])));
    }
}
