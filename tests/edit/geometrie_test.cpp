/*
 * Checks the geometry edits on small trusses built by maak. The edits are aligning a selection,
 * setting the distance between two selected nodes, rotating about a node, mirroring about a
 * vertical or horizontal axis through a node, and moving one node. Most tests run a table of cases
 * through one call and compare the node slots with expected coordinates in model units. Millimetre
 * inputs are divided by the scale 40 that the cases assume. Refusals must return their message,
 * leave knoop unchanged and never call the backup callback; successes return an empty string and
 * call it exactly once.
 */
#include "edit/geometrie.h"
#include "analysis/analysis.h"
#include "model/fixedformat.h"
#include "tables/tablerows.h"
#include "geometrie_fixture.h"

#include "support/fuzzy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace zd {
namespace {

using test::K;
using test::maak;

// Compares nodes 1..n with the list in order, then requires exactly n nodes, so a stray appended
// node also fails; the default tol of 0 asks for equality.
void verwacht(const Model& m, std::initializer_list<std::pair<double, double>> knopen, double tol = 0.0)
{
    int i = 0;
    for (auto [x, y] : knopen) {
        ++i;
        EXPECT_NEAR_TOL(m.knoop[i].x, x, tol) << "node " << i;
        EXPECT_NEAR_TOL(m.knoop[i].y, y, tol) << "node " << i;
    }
    EXPECT_EQ(m.aantalknopen, i);
}

// One alignment case: the operation, its typed value (millimetres for the set and shift
// operations), the truss before, and every node's expected position after, with index 0 standing
// for node 1.
struct AlignCase {
    const char* naam;
    Uitlijning op;
    double waarde;
    Model voor;
    std::vector<std::pair<double, double>> na;
};

TEST(Uitlijnen, EachOperationGivesExactCoordinates)
{
    // Worked traces: rechte flat runs through nodes 1 and 2 with slope 20/40 = 0.5, so node 3
    // keeps x 30 and gets y 10 + 0.5*20 = 20. Rechte steep keeps node 3's y 20 and takes x 10 +
    // 10*(20-10)/40 = 12.5. Verdelen steep sorts by y as 2, 3, 1 and moves the middle node to y
    // 30, x 15. Zety -80 at scale 40 gives y -2, and verschuify -60 lowers by 1.5.
    const std::vector<AlignCase> cases = {
        // Tie at the smallest x: the lower number is L. Node 4 is not selected.
        {"hoogtengelijk", Uitlijning::hoogtengelijk, 0, maak({{10, 5}, {10, 8}, {30, 20}, {5, 1, false}}),
         {{10, 5}, {10, 5}, {30, 5}, {5, 1}}},
        {"linksuitlijnen", Uitlijning::linksuitlijnen, 0, maak({{10, 5}, {20, 30}, {40, 30}}),
         {{20, 5}, {20, 30}, {20, 30}}},
        {"rechte flat", Uitlijning::opeenrechte, 0, maak({{10, 10}, {50, 30}, {30, 50}}),
         {{10, 10}, {50, 30}, {30, 20}}},
        {"rechte steep", Uitlijning::opeenrechte, 0, maak({{10, 10}, {20, 50}, {15, 20}}),
         {{10, 10}, {20, 50}, {12.5, 20}}},
        // Sorted by x: 1, 3, 2 placed at 10, 30, 50.
        {"verdelen flat", Uitlijning::gelijkverdelen, 0, maak({{10, 10}, {50, 30}, {35, 0}}),
         {{10, 10}, {50, 30}, {30, 20}}},
        {"verdelen two flat", Uitlijning::gelijkverdelen, 0, maak({{10, 10}, {50, 30}}), {{10, 10}, {50, 30}}},
        // Steep, rightmost node numbered first: the nodes keep their places.
        {"verdelen two steep", Uitlijning::gelijkverdelen, 0, maak({{20, 50}, {10, 10}}), {{20, 50}, {10, 10}}},
        {"verdelen steep", Uitlijning::gelijkverdelen, 0, maak({{20, 50}, {10, 10}, {11, 40}}),
         {{20, 50}, {10, 10}, {15, 30}}},
        // Millimetres over the scale 40.
        {"zetx", Uitlijning::zetx, 200, maak({{1, 2}, {3, 4}, {5, 6, false}}), {{5, 2}, {5, 4}, {5, 6}}},
        {"zety", Uitlijning::zety, -80, maak({{1, 2}, {3, 4}}), {{1, -2}, {3, -2}}},
        {"verschuifx", Uitlijning::verschuifx, 80, maak({{1, 2}, {3, 4, false}}), {{3, 2}, {3, 4}}},
        {"verschuify", Uitlijning::verschuify, -60, maak({{1, 2}, {3, 4}}), {{1, 0.5}, {3, 2.5}}},
        // Beyond the old start value 100000 of the running extremes.
        {"far out", Uitlijning::hoogtengelijk, 0, maak({{200000, 5}, {300000, 9}}), {{200000, 5}, {300000, 5}}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.naam);
        Model m = c.voor;
        int backups = 0;
        EXPECT_EQ(uitlijning(m, c.op, c.waarde, [&] { ++backups; }), "");
        EXPECT_EQ(backups, 1);
        ASSERT_EQ(m.aantalknopen, static_cast<int>(c.na.size()));
        for (int i = 1; i <= m.aantalknopen; ++i) {
            // Compared exactly, with no tolerance: the expected value goes through round6 first,
            // so any result that differs after that rounding fails.
            EXPECT_EQ(m.knoop[i].x.value(), round6(c.na[static_cast<std::size_t>(i - 1)].first)) << i;
            EXPECT_EQ(m.knoop[i].y.value(), round6(c.na[static_cast<std::size_t>(i - 1)].second)) << i;
        }
    }
}

// A column drawn by hand, leaning one unit either way, and lines falling to
// the right: every node stays on its own spot, in its own order.
TEST(Uitlijnen, SteepAndFallingLinesKeepTheNodesApartAndInOrder)
{
    const double derde = 1.0 / 3.0;
    // Column leaning left: the line runs from (101, 100) to (100, 400), so x drops 1/300 per unit
    // of y and nodes at y 200 and 300 land 1/3 and 2/3 left of 101. Flat falling spans 50 across
    // and 30 down, so x decides. Sorted by x the order is 2, 3, 4, 1, and the inner nodes go to 10
    // + 50/3 and 10 + 100/3, with y 30 and 20 on slope -0.6.
    const std::vector<AlignCase> cases = {
        {"column leaning left", Uitlijning::opeenrechte, 0, maak({{101, 100}, {100, 400}, {101, 200}, {100, 300}}),
         {{101, 100}, {100, 400}, {101 - derde, 200}, {101 - 2 * derde, 300}}},
        {"column leaning right", Uitlijning::opeenrechte, 0, maak({{99, 100}, {100, 400}, {99, 200}, {100, 300}}),
         {{99, 100}, {100, 400}, {99 + derde, 200}, {99 + 2 * derde, 300}}},
        {"column spaced", Uitlijning::gelijkverdelen, 0, maak({{101, 100}, {100, 400}, {101, 150}, {100, 380}}),
         {{101, 100}, {100, 400}, {101 - derde, 200}, {101 - 2 * derde, 300}}},
        {"vertical spaced", Uitlijning::gelijkverdelen, 0, maak({{4, 1}, {4, 9}, {4, 4}}), {{4, 1}, {4, 9}, {4, 5}}},
        {"steep falling", Uitlijning::gelijkverdelen, 0, maak({{20, 10}, {10, 50}, {12, 20}}),
         {{20, 10}, {10, 50}, {15, 30}}},
        // Flat and falling, numbered from the right: placed 2, 3, 4, 1 from left to right.
        {"flat falling", Uitlijning::gelijkverdelen, 0, maak({{60, 10}, {10, 40}, {20, 30}, {30, 38}}),
         {{60, 10}, {10, 40}, {10 + 50 * derde, 30}, {10 + 100 * derde, 20}}},
        {"flat falling rechte", Uitlijning::opeenrechte, 0, maak({{60, 10}, {10, 40}, {35, 0}}),
         {{60, 10}, {10, 40}, {35, 25}}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.naam);
        Model m = c.voor;
        int backups = 0;
        EXPECT_EQ(uitlijning(m, c.op, c.waarde, [&] { ++backups; }), "");
        EXPECT_EQ(backups, 1);
        for (int i = 1; i <= m.aantalknopen; ++i) {
            // A tolerance is needed here because thirds cannot be stored exactly.
            EXPECT_NEAR_TOL(m.knoop[i].x, c.na[static_cast<std::size_t>(i - 1)].first, 1e-9) << i;
            EXPECT_NEAR_TOL(m.knoop[i].y, c.na[static_cast<std::size_t>(i - 1)].second, 1e-9) << i;
            // Pairwise check that no two nodes end on the same spot.
            for (int j = 1; j < i; ++j)
                EXPECT_FALSE(m.knoop[i] == m.knoop[j]) << i << " on " << j;
        }
    }
}

TEST(Uitlijnen, ShownPositionIsTheNodeTablesAndZetxItsInverse)
{
    // Only node 2 is selected, so laatsteselectie reports node 2 in millimetres at scale 25:
    // 13.37*25 = 334.25 and 25.6*25 = 640.
    Model m = maak({{13, 7, false}, {13.37, 25.6}, {4, 9, false}});
    m.schaal = 25;
    const Positie p = laatsteselectie(m);
    EXPECT_EQ(p.x, round6(13.37 * 25));
    EXPECT_EQ(p.y, 25.6 * 25);
    // Row 2 of the node table is node 2; its columns 1 and 2 must show the same figures as the
    // position, formatted without decimals.
    const std::vector<Row> tabel = knooptabel(m, '.');
    EXPECT_EQ(fixedFormat(p.x, 15, 0), tabel[2][1]);
    EXPECT_EQ(fixedFormat(p.y, 15, 0), tabel[2][2]);
    // Feeding the shown millimetres back through zetx and zety must restore the exact model
    // coordinates.
    ASSERT_EQ(zetx(m, p.x), "");
    ASSERT_EQ(zety(m, p.y), "");
    EXPECT_EQ(m.knoop[2], (Knoop{13.37, 25.6}));
    // A shift of 100 mm moves by 100 mm in the node table.
    ASSERT_EQ(verschuifx(m, 100), "");
    // 334.25 + 100 = 434.25, shown with no decimals as 434.
    EXPECT_EQ(knooptabel(m, '.')[2][1], "434");
}

TEST(Uitlijnen, RefusalsChangeNothing)
{
    struct Case {
        const char* naam;
        Model voor;
        Uitlijning op;
        double waarde;
        std::string melding;
    };
    Model nulschaal = maak({{1, 1}, {2, 2}});
    // Scale 0 is refused as too large even for a shift of 0.
    nulschaal.schaal = 0.0;
    // One place: both selected nodes stand at (4, 1), so there is no spread to share out. Rechte
    // onto a node: nodes 1 and 3 set the vertical line x = 100, and node 2 at y 100 would move
    // onto node 1.
    const std::vector<Case> cases = {
        {"one node", maak({{1, 1}, {5, 5, false}}), Uitlijning::gelijkverdelen, 0, kMeldingVerdelenTweeKnopen},
        {"one place", maak({{4, 1}, {4, 1}, {9, 9, false}}), Uitlijning::gelijkverdelen, 0, kMeldingVerdelenEenPlaats},
        // Side by side on a steep line: node 2 would land on node 1.
        {"rechte onto a node", maak({{100, 100}, {101, 100}, {100, 400}}), Uitlijning::opeenrechte, 0,
         "Dit kan niet: knooppunt 1 en knooppunt 2\nzouden op dezelfde plaats komen te liggen."},
        {"too far", maak({{1, 1}, {2, 2}}), Uitlijning::zetx, 1e40, kMeldingTeGroot},
        {"shift too far", maak({{1, 1}, {2, 2}}), Uitlijning::verschuify, 1e40, kMeldingTeGroot},
        {"scale 0", nulschaal, Uitlijning::verschuifx, 0, kMeldingTeGroot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        Model m = c.voor;
        int backups = 0;
        EXPECT_EQ(uitlijning(m, c.op, c.waarde, [&] { ++backups; }), c.melding);
        EXPECT_EQ(backups, 0);
        // The whole knoop array is compared, so a refusal must come before any node is touched.
        EXPECT_TRUE(m.knoop == c.voor.knoop);
    }
    // Already on one vertical line: nothing to do, nothing refused.
    Model m = maak({{4, 1}, {4, 9}, {4, 5}});
    // Called directly, with no backup callback.
    EXPECT_EQ(opeenrechte(m), "");
    verwacht(m, {{4, 1}, {4, 9}, {4, 5}});
}

TEST(Uitlijnen, NodeMovedOntoYAxisStaysANode)
{
    Model m = maak({{2, 1}, {3, 1, false}});
    ASSERT_EQ(verschuifx(m, -80), "");   // 2 - 80/40 = 0
    // x = 0 marks a free slot, so the node is stored at 0.001 instead and still counts as in use.
    EXPECT_EQ(m.knoop[1].x.value(), round6(0.001));
    EXPECT_TRUE(knoopInGebruik(m, 1));
}

TEST(Afstand, NeedsExactlyTwoSelectedNodes)
{
    Afstandgegevens g;
    // Refused cases: one node selected, three nodes selected, and a pair whose node 1 is a free
    // slot at x = 0.
    for (Model m : {maak({{1, 1}, {2, 2, false}}), maak({{1, 1}, {2, 2}, {3, 3}}), maak({{0, 0}, {2, 2}})}) {
        // A selected free slot (x = 0) does not count.
        EXPECT_EQ(afstandgegevens(m, g), kMeldingTweeKnopen);
    }
    // Node 2 is unselected, so the pair is nodes 1 and 3: 3 by 4 units, times 40, gives 120 by 160
    // mm and 200 mm apart.
    Model m = maak({{10, 10}, {9, 9, false}, {13, 14}}, {});
    ASSERT_EQ(afstandgegevens(m, g), "");
    EXPECT_EQ(g.p1, 1);
    EXPECT_EQ(g.p2, 3);
    EXPECT_EQ(g.dxmm, 120.0);
    EXPECT_EQ(g.dymm, 160.0);
    EXPECT_EQ(g.afstand, 200.0);
    // With radio1 true the value is node 3's offset from node 1; with false it is the opposite
    // offset, so each component changes sign.
    EXPECT_EQ(afstandwaarde(g, true, Afstandoptie::x), 120.0);
    EXPECT_EQ(afstandwaarde(g, false, Afstandoptie::x), -120.0);
    EXPECT_EQ(afstandwaarde(g, false, Afstandoptie::y), -160.0);
    // atan2(160, 120) gives 53.13 degrees; seen from node 3 the direction turns by 180 to -126.87.
    EXPECT_NEAR_TOL(afstandwaarde(g, true, Afstandoptie::hoek), 53.130102, 1e-5);
    EXPECT_NEAR_TOL(afstandwaarde(g, false, Afstandoptie::hoek), -126.869898, 1e-5);
}

TEST(Afstand, EachOptionMovesTheOtherNode)
{
    struct Case {
        bool radio1;
        Afstandoptie optie;
        double v;
        std::pair<double, double> p1, p2;
    };
    // P1 (10, 10), P2 (13, 14), schaal 40: 120 mm by 160 mm, 200 mm apart.
    const std::vector<Case> cases = {
        {true, Afstandoptie::kortst, 400, {10, 10}, {16, 18}},
        {false, Afstandoptie::kortst, 400, {7, 6}, {13, 14}},
        {true, Afstandoptie::x, 80, {10, 10}, {12, 14}},
        // With P2 fixed the value is P1's offset from P2, as the box shows it.
        {false, Afstandoptie::x, -500, {0.5, 10}, {13, 14}},
        {false, Afstandoptie::x, 500, {25.5, 10}, {13, 14}},
        {false, Afstandoptie::y, -80, {10, 12}, {13, 14}},
        {true, Afstandoptie::hoek, 90, {10, 10}, {10, 15}},
        {false, Afstandoptie::hoek, 180, {8, 14}, {13, 14}},
    };
    // Traces: kortst 400 mm is 10 units along the 3-4-5 direction, so the free node lies 6 across
    // and 8 up from the fixed one, at (16, 18) or back at (7, 6). x -500 with P2 fixed puts P1 at
    // 13 - 12.5 = 0.5. hoek keeps the 5-unit length, so 90 degrees from P1 is (10, 15) and 180
    // from P2 is (8, 14).
    for (const Case& c : cases) {
        // Packs the option and the radio1 choice into one number for the trace.
        SCOPED_TRACE(static_cast<int>(c.optie) * 10 + c.radio1);
        Model m = maak({{10, 10}, {13, 14}});
        Afstandgegevens g;
        ASSERT_EQ(afstandgegevens(m, g), "");
        EXPECT_EQ(zetafstand(m, g, c.radio1, c.optie, c.v), "");
        verwacht(m, {c.p1, c.p2}, 1e-9);
    }
}

TEST(Afstand, ShownValueUnchangedKeepsNodesAndCoincidingNodesAreRefused)
{
    for (auto optie : {Afstandoptie::kortst, Afstandoptie::hoek, Afstandoptie::x, Afstandoptie::y}) {
        for (bool radio1 : {true, false}) {
            Model m = maak({{10, 10}, {13, 14}});
            Afstandgegevens g;
            ASSERT_EQ(afstandgegevens(m, g), "");
            // Writing back the value that afstandwaarde shows must leave both nodes in place,
            // within 1e-9, for every option and either fixed node.
            EXPECT_EQ(zetafstand(m, g, radio1, optie, afstandwaarde(g, radio1, optie)), "");
            verwacht(m, {{10, 10}, {13, 14}}, 1e-9);
        }
    }
    for (auto optie : {Afstandoptie::kortst, Afstandoptie::hoek}) {
        Model m = maak({{5, 5}, {5, 5}});
        Afstandgegevens g;
        ASSERT_EQ(afstandgegevens(m, g), "");
        // Two nodes on one spot have no direction, so length and angle are refused with
        // kMeldingSamenvallend.
        EXPECT_EQ(zetafstand(m, g, true, optie, 100), kMeldingSamenvallend);
        verwacht(m, {{5, 5}, {5, 5}});
    }
    Model m = maak({{5, 5}, {5, 5}});
    Afstandgegevens g;
    ASSERT_EQ(afstandgegevens(m, g), "");
    EXPECT_EQ(zetafstand(m, g, true, Afstandoptie::x, 1e40), kMeldingTeGroot);
    // The x option needs no direction: 40 mm moves node 2 one unit to the right.
    EXPECT_EQ(zetafstand(m, g, true, Afstandoptie::x, 40), "");
    verwacht(m, {{5, 5}, {6, 5}});
}

TEST(Roteren, WholeDegreesAboutANode)
{
    struct Case {
        long graden;
        std::pair<double, double> na;
    };
    // Node 1 at (100, 100) is the centre and node 2 sits 100 to its right. 90 degrees takes it to
    // (100, 0) and -90 to (100, 200), so positive degrees lower y. At 180 it would reach x 0,
    // which is stored as 0.001. Node 3 is unselected and stays put.
    const std::vector<Case> cases = {
        {90, {100, 0}}, {-90, {100, 200}}, {0, {200, 100}}, {180, {0.001, 100}},   // x = 0 stays a node
        {45, {100 + 100 / std::sqrt(2.0), 100 - 100 / std::sqrt(2.0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.graden);
        Model m = maak({{100, 100}, {200, 100}, {150, 150, false}});
        int backups = 0;
        EXPECT_EQ(roteerselectie(m, 1, c.graden, [&] { ++backups; }), "");
        EXPECT_EQ(backups, 1);
        verwacht(m, {{100, 100}, c.na, {150, 150}}, 1e-9);
    }
    // Straight above the centre: back in place up to rounding after 0 degrees.
    Model m = maak({{100, 100}, {100, 300}});
    EXPECT_EQ(roteerselectie(m, 1, 0), "");
    // A looser 1e-6 here, since the node only comes back up to rounding.
    verwacht(m, {{100, 100}, {100, 300}}, 1e-6);
}

TEST(Roteren, CentreMustNameANode)
{
    Model m = maak({{100, 100}, {200, 100}, {0, 0, false}});
    m.knoop[3] = {0.0, 0.0};   // free slot inside the range
    // Centre 3 lies inside aantalknopen but is a free slot; 4 and 1000 lie beyond it, and 0 and -1
    // lie below 1. Each gets meldingGeenKnoop for its own number and no backup.
    for (long c : {0L, 3L, 4L, 1000L, -1L}) {
        int backups = 0;
        EXPECT_EQ(roteerselectie(m, c, 90, [&] { ++backups; }), meldingGeenKnoop(c));
        EXPECT_EQ(backups, 0);
    }
    verwacht(m, {{100, 100}, {200, 100}, {0, 0}});
    EXPECT_EQ(meldingGeenKnoop(4), "Knooppunt nr. 4 bestaat niet.");
}

TEST(Spiegelen, VerticalCopiesNodesAndBarsBetweenSelectedNodes)
{
    // Triangle 1-2-3 mirrored about node 3; bar 3-4 goes to an unselected node.
    Model m = maak({{10, 10}, {15, 10}, {20, 30}, {40, 40, false}}, {{1, 2}, {2, 3}, {1, 3}, {3, 4}});
    // The axis runs through node 3 at x 20: node 1 (x 10) maps to 30 and node 2 (x 15) to 25.
    // These are appended as nodes 5 and 6, while node 3 is its own image.
    ASSERT_EQ(spiegelvertas(m, 3), "");
    verwacht(m, {{10, 10}, {15, 10}, {20, 30}, {40, 40}, {30, 10}, {25, 10}});
    ASSERT_EQ(m.aantalstaven, 7);
    // Each bar between selected nodes is copied with renumbered ends: 1-2 to 5-6, 2-3 to 6-3, 1-3
    // to 5-3. Bar 3-4 is not copied because node 4 is unselected.
    const std::vector<std::pair<int, int>> nieuw = {{5, 6}, {6, 3}, {5, 3}};
    for (int s = 5; s <= 7; ++s) {
        EXPECT_EQ(m.staaf[s].begin, nieuw[static_cast<std::size_t>(s - 5)].first);
        EXPECT_EQ(m.staaf[s].eind, nieuw[static_cast<std::size_t>(s - 5)].second);
    }
    // The originals keep their selection; the copies start unselected.
    const std::vector<int> gekozen = {1, 1, 1, 0, 0, 0};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(m.geselecteerd[i], gekozen[static_cast<std::size_t>(i - 1)]) << i;
}

// The king-post truss from its left half: nodes 2 and 3 lie on the axis.
TEST(Spiegelen, NodesOnTheAxisAreTheirOwnImage)
{
    // Either node on x = 300 can serve as the axis. Node 1 maps to 500 as node 4, and bars 1-2 and
    // 1-3 become 4-2 and 4-3. Bar 2-3, with both ends on the axis, is not copied again.
    for (long as : {2L, 3L}) {
        Model m = maak({{100, 100}, {300, 100}, {300, 250}}, {{1, 2}, {2, 3}, {1, 3}});
        m.knoop[3].x = round6(300 + 1e-10);   // on the axis up to rounding
        ASSERT_EQ(spiegelvertas(m, as), "");
        verwacht(m, {{100, 100}, {300, 100}, {300 + 1e-10, 250}, {500, 100}}, 1e-9);
        ASSERT_EQ(m.aantalstaven, 5);
        EXPECT_EQ(m.staaf[4], (Staaf{4, 2}));
        EXPECT_EQ(m.staaf[5], (Staaf{4, 3}));
        EXPECT_TRUE(staafaantal_ok(m));
    }

    // The horizontal mirror copies no node that lies on its axis.
    Model m = maak({{10, 10}, {20, 10}, {30, 40}, {40, 10, false}});
    // The axis is y 10 through node 1: nodes 1 and 2 lie on it and stay single, node 3 at y 40
    // maps to -20 as node 5, and node 4 is unselected.
    ASSERT_EQ(spiegelhoras(m, 1), "");
    verwacht(m, {{10, 10}, {20, 10}, {30, 40}, {40, 10}, {30, -20}});
}

// The right support drawn before the left half is mirrored: the image of
// node 1 is that node, not a second node on top of it.
TEST(Spiegelen, AnImageOnAnExistingNodeIsThatNode)
{
    // Node 4 at (500, 100) is unselected and is set as rolknoop. The image of node 1 lands on it,
    // so aantalknopen stays 4 and the copied bars use node 4.
    Model m = maak({{100, 100}, {300, 100}, {300, 250}, {500, 100, false}}, {{1, 2}, {2, 3}, {1, 3}});
    m.rolknoop = 4;
    ASSERT_EQ(spiegelvertas(m, 2), "");
    verwacht(m, {{100, 100}, {300, 100}, {300, 250}, {500, 100}});
    ASSERT_EQ(m.aantalstaven, 5);
    EXPECT_EQ(m.staaf[4], (Staaf{4, 2}));
    EXPECT_EQ(m.staaf[5], (Staaf{4, 3}));
    EXPECT_TRUE(staafaantal_ok(m));

    // A whole symmetric selection mirrored onto itself adds nothing.
    const Model heel = m;
    // fill sets every slot, so each image now lands on an existing node and each copied bar (4-2,
    // 2-3, 4-3, 1-2, 1-3) is already there; nothing is added.
    m.geselecteerd.fill(1);
    ASSERT_EQ(spiegelvertas(m, 2), "");
    EXPECT_EQ(m.knoop, heel.knoop);
    EXPECT_EQ(m.staaf, heel.staaf);
    EXPECT_EQ(m.aantalknopen, 4);
    EXPECT_EQ(m.aantalstaven, 5);

    // The horizontal mirror makes no node where one stands already.
    Model h = maak({{10, 10}, {20, 30}, {20, -10, false}});
    // Node 2 at y 30 mirrors about y 10 to (20, -10), where node 3 already stands.
    ASSERT_EQ(spiegelhoras(h, 1), "");
    verwacht(h, {{10, 10}, {20, 30}, {20, -10}});
}

TEST(Spiegelen, CopiesOnTheYAxisGetSlotsOfTheirOwn)
{
    Model m = maak({{5, 5}, {10, 5}, {10, 20}}, {{2, 3}});
    // The axis is x 5: nodes 2 and 3 at x 10 map to x 0. Each is stored at 0.001 rather than the
    // free-slot value 0 and gets its own slot, 4 and 5, and bar 2-3 is copied as 4-5.
    ASSERT_EQ(spiegelvertas(m, 1), "");
    verwacht(m, {{5, 5}, {10, 5}, {10, 20}, {0.001, 5}, {0.001, 20}}, 1e-12);
    EXPECT_EQ(m.aantalstaven, 2);
    EXPECT_EQ(m.staaf[2], (Staaf{4, 5}));
}

TEST(Spiegelen, HorizontalAppendsNodesOnly)
{
    Model m = maak({{10, 10}, {20, 30}, {30, 40, false}, {40, 50}}, {{1, 2}, {2, 4}});
    m.last[5] = {7.0, 8.0};   // stale value beyond the range
    // Node 3 is unselected; nodes 2 and 4 map about y 10 to -10 and -30 as nodes 5 and 6, and no
    // bar is copied.
    ASSERT_EQ(spiegelhoras(m, 1), "");
    verwacht(m, {{10, 10}, {20, 30}, {30, 40}, {40, 50}, {20, -10}, {40, -30}});
    EXPECT_EQ(m.aantalstaven, 2);
    // A new node slot gets a default Last and no selection, whatever the slot held before.
    EXPECT_EQ(m.last[5], Last{});
    EXPECT_EQ(m.geselecteerd[5], 0);
}

TEST(Spiegelen, AxisOutsideTheNodesOrFullTablesChangeNothing)
{
    const Model klein = maak({{10, 10}, {20, 30}});
    // Axis numbers 0, 3 and -2 lie outside 1..aantalknopen: both mirrors return an empty message
    // and change nothing.
    for (long as : {0L, 3L, -2L}) {
        Model m = klein;
        EXPECT_EQ(spiegelvertas(m, as), "");
        EXPECT_EQ(spiegelhoras(m, as), "");
        verwacht(m, {{10, 10}, {20, 30}});
    }
    Model gat = maak({{10, 10}, {0, 0}, {20, 30}});
    // Slot 2 lies inside the range but is free at x 0, and that is refused with a message instead.
    EXPECT_EQ(spiegelvertas(gat, 2), meldingGeenKnoop(2));
    EXPECT_EQ(spiegelhoras(gat, 2), meldingGeenKnoop(2));

    // 98 nodes: one copy fits in slot 99, the second finds no free slot;
    // the horizontal mirror appends up to slot 100 only.
    Model vol;
    initieren(vol);
    for (int i = 1; i <= 98; ++i)
        vol.knoop[i] = {static_cast<double>(i), static_cast<double>(i)};
    vol.aantalknopen = 98;
    // Nodes 1 to 3 are selected, so either mirror about node 1 needs two new nodes.
    vol.geselecteerd[1] = vol.geselecteerd[2] = vol.geselecteerd[3] = 1;
    Model m = vol;
    EXPECT_EQ(spiegelvertas(m, 1), kMeldingKnopenVol);
    // The refusal leaves every slot as it was, so the copy that did fit is not kept.
    EXPECT_TRUE(m.knoop == vol.knoop);
    EXPECT_EQ(m.aantalknopen, 98);
    EXPECT_EQ(spiegelhoras(m, 1), "");
    EXPECT_EQ(m.aantalknopen, 100);
    m = vol;
    // With four nodes selected the horizontal mirror needs three copies, one more than the two
    // slots left.
    m.geselecteerd[4] = 1;
    EXPECT_EQ(spiegelhoras(m, 1), kMeldingKnopenVol);
    EXPECT_TRUE(m.knoop == vol.knoop);
    EXPECT_EQ(m.aantalknopen, 98);

    // 99 bars in use: the copied bar has no slot.
    Model staven = maak({{10, 10}, {20, 30}}, {{1, 2}});
    // Slots 2..99 hold repeated bars only to fill the table.
    for (int s = 2; s <= 99; ++s)
        staven.staaf[s] = {1, 2};
    staven.aantalstaven = 99;
    m = staven;
    EXPECT_EQ(spiegelvertas(m, 1), kMeldingStavenVol);
    EXPECT_EQ(m.aantalknopen, 2);
    EXPECT_TRUE(m.staaf == staven.staaf);

    // A copy beyond the 6-byte range.
    Model ver = maak({{kReal6Max, 1}, {-kReal6Max, 1}});
    m = ver;
    EXPECT_EQ(spiegelvertas(m, 1), kMeldingTeGroot);
    EXPECT_EQ(m.aantalknopen, 2);
    ver.knoop[1].y = kReal6Max;
    ver.knoop[2].y = -kReal6Max;
    m = ver;
    EXPECT_EQ(spiegelhoras(m, 1), kMeldingTeGroot);
    EXPECT_EQ(m.aantalknopen, 2);
}

TEST(Verplaatsknoop, MovesInTheNodeTablesMillimetresOrRefuses)
{
    Model m = maak({{100, 50, false}, {200, 50, false}}, {{1, 2}});
    int backups = 0;
    const auto backup = [&] { ++backups; };
    // Both nodes are unselected, yet verplaatsknoop moves the numbered node; 2000 and -400 mm at
    // scale 40 give (50, -10).
    EXPECT_EQ(verplaatsknoop(m, 1, 2000, -400, backup), "");
    EXPECT_EQ(m.knoop[1], (Knoop{50, -10}));
    EXPECT_EQ(backups, 1);
    // Onto the y axis: the node stays a node.
    EXPECT_EQ(verplaatsknoop(m, 1, 0, 0, backup), "");
    EXPECT_GT(m.knoop[1].x, 0.0);
    EXPECT_TRUE(knoopInGebruik(m, 1));

    const Model voor = m;
    // 8000 and 2000 mm is (200, 50), node 2's spot, so the move is refused with node 2's number.
    // Too large a value and a number past aantalknopen are refused too, and none of the three
    // calls backup.
    EXPECT_EQ(verplaatsknoop(m, 1, 8000, 2000, backup), meldingPlaatsBezet(2));
    EXPECT_EQ(verplaatsknoop(m, 1, 1e300, 0, backup), kMeldingTeGroot);
    EXPECT_EQ(verplaatsknoop(m, 3, 10, 10, backup), meldingGeenKnoop(3));
    EXPECT_EQ(m.knoop, voor.knoop);
    EXPECT_EQ(backups, 2);
    // knoopop finds a node only at its exact coordinates and returns 0 when none stands there.
    EXPECT_EQ(knoopop(m, 200, 50), 2);
    EXPECT_EQ(knoopop(m, 200, 51), 0);
}

} // namespace
} // namespace zd
