// Determinacy count, support reactions and the direction angle.
#include "analysis/analysis.h"
#include "fixtures.h"
#include "support/fuzzy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace zd;
using namespace zd::test;

namespace {

constexpr double pi = std::numbers::pi;

// Hinge at (100, 100), roller at (xr, yr), node 3 at (300, 100) with a load.
Model balk(double xr, double yr, double graden, double h3 = 0, double v3 = 1000)
{
    Model m;
    voegKnoopToe(m, 100, 100);
    voegKnoopToe(m, xr, yr);
    voegKnoopToe(m, 300, 100, h3, v3);
    voegStaafToe(m, 1, 2);
    voegStaafToe(m, 1, 3);
    voegStaafToe(m, 2, 3);
    // With graden 0 the roller reaction is vertical and with 90 horizontal, as the reaction tests
    // below show; node 1 is the hinge and node 2 the roller.
    steunen(m, 1, 2, graden);
    return m;
}

// Fills all four reactions with one marker value, 7 in the tests below, so a test can tell whether
// reactiekrachten wrote them or left them alone.
void zetReacties(Model& m, double w)
{
    m.rolreactiex = w;
    m.rolreactiey = w;
    m.scharnierreactiex = w;
    m.scharnierreactiey = w;
}

} // namespace

TEST(Staafaantal, CountsOnlyBarsAndNodesInUse)
{
    Model m = driehoek();
    // Three nodes and three bars pass, as 2·3 − 3 = 3.
    EXPECT_TRUE(staafaantal_ok(m));

    Model teVeel = m;
    // A fourth bar on three nodes no longer matches the count.
    voegStaafToe(teVeel, 1, 3);
    EXPECT_FALSE(staafaantal_ok(teVeel));

    Model teWeinig = m;
    // Emptying slot 3 leaves two bars in use for three nodes, so the count fails.
    teWeinig.staaf[3] = Staaf{};           // free slot inside the range
    EXPECT_FALSE(staafaantal_ok(teWeinig));

    // A node at x = 0 is a free slot: 4 nodes of which 3 count.
    Model vrijeKnoop = m;
    voegKnoopToe(vrijeKnoop, 0, 250);
    // The node at x = 0 is not counted, so three bars on three nodes still pass.
    EXPECT_TRUE(staafaantal_ok(vrijeKnoop));
}

TEST(Reactiekrachten, VerticalRoller)
{
    // The load sits midway between hinge (x 100) and roller (x 500); moments about the hinge give
    // 200·1000 = 400·R, so each support takes 500, reported with the sign opposite to the load.
    Model m = balk(500, 100, 0);
    EXPECT_TRUE(reactiekrachten(m).empty());
    EXPECT_NEAR_TOL(m.rolreactiey, -500, 1e-9);
    EXPECT_NEAR_TOL(m.scharnierreactiey, -500, 1e-9);
    EXPECT_EQ(m.rolreactiex, 0.0);
    EXPECT_EQ(m.scharnierreactiex, 0.0);
}

TEST(Reactiekrachten, RollerAtThirtyDegrees)
{
    Model m = balk(500, 100, 30);
    EXPECT_TRUE(reactiekrachten(m).empty());
    // The roller is level with the hinge, so only its vertical part has a lever and stays 500; the
    // tilt adds 500·tan 30° ≈ 288.675 horizontally, which the hinge balances.
    const double t = 500 * std::tan(pi / 6);
    EXPECT_NEAR_TOL(m.rolreactiey, -500, 1e-6);
    EXPECT_NEAR_TOL(m.rolreactiex, -t, 1e-6);
    EXPECT_NEAR_TOL(m.scharnierreactiex, t, 1e-6);
    EXPECT_NEAR_TOL(m.scharnierreactiey, -500, 1e-6);
    EXPECT_NEAR_TOL(m.rolreactiex, -288.675, 1e-3);
}

TEST(Reactiekrachten, HorizontalRollerAboveHinge)
{
    Model m = balk(100, 400, 90);
    EXPECT_TRUE(reactiekrachten(m).empty());
    // Moments about the hinge: 200 * 1000 = 300 * R.
    EXPECT_NEAR_TOL(m.rolreactiex, -2000.0 / 3, 1e-6);
    // The hinge takes the whole vertical load and the opposite of the roller's horizontal push.
    EXPECT_NEAR_TOL(m.rolreactiey, 0, 1e-6);
    EXPECT_NEAR_TOL(m.scharnierreactiex, 2000.0 / 3, 1e-6);
    EXPECT_NEAR_TOL(m.scharnierreactiey, -1000, 1e-6);
}

TEST(Reactiekrachten, HorizontalLoadAtRoller)
{
    Model m = balk(500, 100, 0, 0, 0);
    // The horizontal load at the roller acts on a line through the hinge, so it has no moment
    // about it: the roller gets 0 and the hinge takes the full −1000, exactly.
    m.last[2] = Last{1000, 0};
    EXPECT_TRUE(reactiekrachten(m).empty());
    EXPECT_EQ(m.rolreactiey, 0.0);
    EXPECT_EQ(m.scharnierreactiex, -1000.0);
    EXPECT_EQ(m.scharnierreactiey, 0.0);
}

TEST(Reactiekrachten, RollerThroughHingeIsRefusedAndKeepsReactions)
{
    struct Geval { const char* naam; double xr, yr, graden; };
    const Geval gevallen[] = {
        {"vertical roller above hinge", 100, 400, 0},
        {"vertical roller below hinge", 100, 50, 0},
        {"horizontal roller level with hinge", 500, 100, 90},
        // Levers that are zero only up to the rounding of the angle.
        {"roller at 180 degrees above hinge", 100, 400, 180},
        {"roller at 270 degrees level with hinge", 500, 100, 270},
        {"roller at -90 degrees level with hinge", 500, 100, -90},
    };
    // Each case presets the reactions to 7; the refusal must leave all four untouched.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Model m = balk(g.xr, g.yr, g.graden);
        zetReacties(m, 7);
        const auto meldingen = reactiekrachten(m);
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].soort, Melding::Soort::Waarschuwing);
        EXPECT_EQ(meldingen[0].tekst,
                  "De roloplegging is verkeerd geplaatst\nDe rolreactie loopt nu door het scharnierpunt.\n"
                  "Draai of verplaats de roloplegging t.o.v. \nhet scharnierpunt.");
        EXPECT_EQ(m.rolreactiex, 7.0);
        EXPECT_EQ(m.rolreactiey, 7.0);
        EXPECT_EQ(m.scharnierreactiex, 7.0);
        EXPECT_EQ(m.scharnierreactiey, 7.0);
    }
}

TEST(Reactiekrachten, DoesNothingWithoutTwoDistinctSupportsOrDeterminacy)
{
    Model zonderRol = balk(500, 100, 0);
    zonderRol.rolknoop = 0;
    Model zelfdeKnoop = balk(500, 100, 0);
    zelfdeKnoop.rolknoop = 1;
    Model onbepaald = balk(500, 100, 0);
    voegStaafToe(onbepaald, 1, 2);
    // Each of these returns no message and keeps the preset reactions.
    for (Model* m : {&zonderRol, &zelfdeKnoop, &onbepaald}) {
        zetReacties(*m, 7);
        EXPECT_TRUE(reactiekrachten(*m).empty());
        EXPECT_EQ(m->rolreactiey, 7.0);
        EXPECT_EQ(m->scharnierreactiey, 7.0);
    }
    Model deel = balk(500, 100, 0);
    zetReacties(deel, 7);
    RekenOpties opties;
    opties.deeltrelmon = true;
    // With deeltrelmon set the reactions are left alone even on a valid beam.
    EXPECT_TRUE(reactiekrachten(deel, opties).empty());
    EXPECT_EQ(deel.rolreactiey, 7.0);
}

TEST(Reactiekrachten, ReactionsTooLargeForTheFileAreNotStored)
{
    // The loads fit, the roller reaction (about 4e40) does not.
    Model m = balk(500, 100, 0, 0, 1.7e38);
    // Node 3 now has a lever of 99900 about the hinge against the roller's 400, so the roller
    // reaction is about 1.7e38 · 99900 / 400 ≈ 4.2e40.
    m.knoop[3] = Knoop{100000, 100};
    zetReacties(m, 7);
    EXPECT_EQ(reactiekrachten(m).size(), 1u);
    EXPECT_EQ(m.rolreactiey, 7.0);
}

TEST(Richtingshoek, ListedVectors)
{
    // The first argument is dy and the second dx, so (1, −1) points up and to the left, at 3π/4.
    EXPECT_NEAR_TOL(richtingshoek(1, -1), 3 * pi / 4, 1e-11);
    EXPECT_NEAR_TOL(richtingshoek(-1, -1), 5 * pi / 4, 1e-11);
    EXPECT_NEAR_TOL(richtingshoek(-1, 1), -pi / 4, 1e-11);
    EXPECT_EQ(richtingshoek(0, -5), 3.1415926535883045);
    // A zero vector gives 0, the same as one pointing along positive x.
    EXPECT_EQ(richtingshoek(0, 0), 0.0);
    EXPECT_EQ(richtingshoek(0, 5), 0.0);
}

TEST(Richtingshoek, VerticalVectorsAreExactAtAnyLength)
{
    // With dx = 0, or −0.0, the angle is ±π/2 after round6, whatever the length of dy.
    for (double dy : {1e-6, 0.001, 1.0, 1e6}) {
        EXPECT_EQ(richtingshoek(dy, 0), round6(pi / 2));
        EXPECT_EQ(richtingshoek(-dy, 0), round6(-pi / 2));
        EXPECT_EQ(richtingshoek(dy, -0.0), round6(pi / 2));
    }
}

TEST(Richtingshoek, SameDirectionSameAngleAtSixBytePrecision)
{
    for (double dx : {3.0, -3.0, 0.5}) {
        for (double dy : {4.0, -4.0, 1e-3}) {
            // Example dy = 4, dx = −3 gives π − atan(4/3) ≈ 2.214; scaling both by 7 must give the
            // identical rounded value, inside (−π/2, 3π/2).
            const double a = richtingshoek(dy, dx);
            EXPECT_EQ(a, richtingshoek(dy * 7, dx * 7));
            EXPECT_EQ(a, round6(a));
            EXPECT_GT(a, -pi / 2);
            EXPECT_LT(a, 3 * pi / 2);
            EXPECT_NEAR_TOL(std::cos(a), dx / std::hypot(dx, dy), 1e-11);
            EXPECT_NEAR_TOL(std::sin(a), dy / std::hypot(dx, dy), 1e-11);
        }
    }
}
