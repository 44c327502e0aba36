/*
 * Checks the rows behind the node, bar and load tables and the sentence that sets the bar count
 * against the node count. Each table is a list of Row, a title row first and then one row per slot
 * up to the model's count, with numbers written using the separator passed in. Some tests run
 * staafaantal_ok and bereken beside the sentence to show both count bars and nodes the same way.
 */
#include "tables/tablerows.h"

#include "analysis/analysis.h"

#include "support/truss.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

using test::addBar;
using test::addNode;

TEST(Knooptabel, ShowsMillimetresFromLowerLeft)
{
    Model m;
    addNode(m, 25, 10);
    addNode(m, 12.5, 0.3);
    // Coordinates come out 40 times larger as whole numbers: 25 to 1000, 10 to 400, 0.3 to 12.
    const auto rows = knooptabel(m, '.');
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (Row{"Knoopnr.", "x [mm]", "y [mm]"}));
    EXPECT_EQ(rows[1], (Row{"1", "1000", "400"}));
    EXPECT_EQ(rows[2], (Row{"2", "500", "12"}));
}

TEST(Knooptabel, ListsFreeSlotsInsideTheRangeAsZero)
{
    Model m;
    addNode(m, 10, 10);
    addNode(m, 20, 20);
    // A node at (0, 0) inside the range still gets its row.
    m.knoop[1] = {0.0, 0.0};
    const auto rows = knooptabel(m, ',');
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (Row{"1", "0", "0"}));
}

TEST(Staafhoek, MeasuresFromLeftEndToRightEnd)
{
    Model m;
    const int a = addNode(m, 200, 100);
    const int b = addNode(m, 100, 200);
    const int lo = addNode(m, 100, 10);
    const int hi = addNode(m, 100, 60);
    const int c = addNode(m, 300, 100);
    struct Case { int begin, eind; double hoek; const char* tekst; };
    // The angle runs from the left end to the right end whatever the bar's direction, so a-b and
    // b-a both give -45; a vertical bar has no left end, and its direction decides between -90 and
    // 90.
    const Case cases[] = {
        {a, b, -45.0, "-45.0"},
        {b, a, -45.0, "-45.0"},
        {lo, hi, -90.0, "-90.0"},
        {hi, lo, 90.0, "90.0"},
        {a, c, 0.0, "0.0"},
    };
    for (const Case& k : cases) {
        // A copy per case, so the new bar is always bar 1.
        Model t = m;
        addBar(t, k.begin, k.eind);
        EXPECT_DOUBLE_EQ(staafhoek(t, 1), k.hoek) << k.begin << "-" << k.eind;
        EXPECT_EQ(staaftabel(t, '.')[1][3], k.tekst) << k.begin << "-" << k.eind;
    }
}

TEST(Staafhoek, IsHeldAtSixBytePrecision)
{
    Model m;
    addNode(m, 10, 10);
    addNode(m, 40, 17);
    addBar(m, 1, 2);
    const double h = staafhoek(m, 1);
    // atan(7/30) is about 13.134 degrees, held at round6 precision and shown with one decimal and
    // the comma.
    EXPECT_EQ(h, round6(h));
    EXPECT_NEAR(h, 13.1340223, 1e-6);
    EXPECT_EQ(staaftabel(m, ',')[1][3], "13,1");
}

TEST(Staaftabel, RowsWithLengthAngleAndForce)
{
    Model m;
    addNode(m, 10, 10);
    addNode(m, 13, 14);
    addNode(m, 16, 10);
    addBar(m, 1, 2);
    addBar(m, 2, 3);
    addBar(m, 1, 3);
    // Forces show only where berekend is set: -1234.567 with two decimals, 12345678 in exponent
    // form. Bars of length 5 and 6 show 200 and 240 mm.
    m.staafkracht[2] = -1234.567;
    m.staafkracht[3] = 12345678;
    m.berekend[2] = m.berekend[3] = 1;
    wisstaaf(m, 1);
    const auto rows = staaftabel(m, '.');
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (Row{"staaf", "knooppunten", "lengte [mm]", "staafhoek [\u00B0]", "staafkracht [kN]",
                            "Profielnaam", "F  [mm2]", "I  [mm4]", "max.spanning[N/mm2]"}));
    EXPECT_EQ(rows[1], Row(9));     // the cleared slot keeps its row, all cells empty
    EXPECT_EQ(rows[2], (Row{"2", "2 - 3", "200", "-53.1", "-1234.57", "", "", "", ""}));
    EXPECT_EQ(rows[3], (Row{"3", "1 - 3", "240", "0.0", "1.234568E7", "", "", "", ""}));

    // A force the last calculation did not find is not shown.
    m.berekend[2] = 0;
    // Clearing berekend hides the force but keeps the rest of the row.
    EXPECT_EQ(staaftabel(m, '.')[2][4], "");
}

TEST(Staaftabel, NoBarsGivesOnlyTheTitles)
{
    Model m;
    addNode(m, 10, 10);
    EXPECT_EQ(staaftabel(m, '.').size(), 1u);
    // A model with no nodes gives only the load table's titles.
    EXPECT_EQ(lasttabel(Model{}, '.').size(), 1u);
}

TEST(Staaftabeltekst, ThreeEndingsForFiveCountedNodes)
{
    Model m;
    for (int i = 1; i <= 5; ++i)
        addNode(m, 10.0 * i, 5.0 + i);
    struct Case { int staven; const char* tekst; };
    const Case cases[] = {
        {6, "Er zijn 6 staven en 5 knooppunten, dus nog 1 staven te weinig."},
        {7, "Er zijn 7 staven en 5 knooppunten, het trelmon is inwendig statisch bepaald."},
        {8, "Er zijn 8 staven en 5 knooppunten, dus 1 staven te veel !"},
    };
    // With five nodes 2·5 - 3 = 7 bars are needed, so 6 is one short and 8 one too many.
    for (const Case& k : cases) {
        Model t = m;
        for (int s = 0; s < k.staven; ++s)
            addBar(t, 1 + s % 5, 1 + (s + 1 + s / 5) % 5);
        EXPECT_EQ(staaftabeltekst(t), k.tekst);
    }
}

TEST(Staaftabeltekst, CountsBarsAsTheCalculationDoes)
{
    // A free slot inside the bar table (a part replaced by one bar, or a file
    // written so) is no bar: the sentence agrees with the determinacy check.
    Model m;
    for (int i = 1; i <= 4; ++i)
        addNode(m, 10.0 * i, 5.0 + i * i);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {2, 4}})
        addBar(m, a, b);
    // Emptying slot 4 leaves aantalstaven at 6 but five bars counted, the 2·4 - 3 needed.
    m.staaf[4] = Staaf{};
    ASSERT_EQ(m.aantalstaven, 6);
    ASSERT_TRUE(staafaantal_ok(m));
    EXPECT_EQ(staaftabeltekst(m), "Er zijn 5 staven en 4 knooppunten, het trelmon is inwendig statisch bepaald.");
}

TEST(Staaftabeltekst, CountsNodesAsTheCalculationDoes)
{
    // Nodes on the x axis are nodes; only a free slot (x = 0) is not.
    Model m;
    addNode(m, 10, 10);
    addNode(m, 20, 10);
    addNode(m, 30, 0);       // on the x axis
    addNode(m, 40, 10);
    const int vrij = addNode(m, 50, 10);
    // x = 0 marks the slot as free, while node 3 with y = 0 still counts, giving four.
    m.knoop[vrij].x = 0;
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}})
        addBar(m, a, b);
    EXPECT_EQ(geteldeknopen(m), 4);
    EXPECT_EQ(staaftabeltekst(m), "Er zijn 5 staven en 4 knooppunten, het trelmon is inwendig statisch bepaald.");
    addBar(m, 2, 4);
    EXPECT_EQ(staaftabeltekst(m), "Er zijn 6 staven en 4 knooppunten, dus 1 staven te veel !");
}

TEST(Staaftabeltekst, GirderOnTheXAxisAgreesWithTheCalculation)
{
    // A Pratt girder whose lower chord lies on the x axis: every bar is
    // solved, and the table says the count is right.
    Model m;
    for (double x : {100, 300, 500, 700})
        addNode(m, x, 0);
    addNode(m, 300, 200);
    addNode(m, 500, 200);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {5, 6}, {1, 5}, {6, 4}, {2, 5}, {3, 6}, {5, 3}})
        addBar(m, a, b);
    m.scharnierknoop = 1;
    m.rolknoop = 4;
    m.last[2].v = 10;
    // Nine bars for six nodes, 2·6 - 3, and the calculation solves them all.
    EXPECT_EQ(bereken(m).status, Rekenstatus::Berekend);
    EXPECT_TRUE(staafaantal_ok(m));
    EXPECT_EQ(staaftabeltekst(m), "Er zijn 9 staven en 6 knooppunten, het trelmon is inwendig statisch bepaald.");
}

TEST(Staaftabeltekst, FewerThanTwoCountedNodesSaysSoWithoutNegativeCounts)
{
    for (int knopen : {0, 1}) {
        Model m;
        for (int i = 1; i <= knopen; ++i)
            addNode(m, 10, 10);
        // The extra slot lies in the range but is free; with 0 or 1 counted node, 2n - 3 would be
        // negative, so a separate sentence appears.
        m.aantalknopen = knopen + 1;   // a free slot in the range, not counted
        addBar(m, 1, 2);
        const std::string t = staaftabeltekst(m);
        EXPECT_EQ(t, "Er zijn 1 staven en " + std::to_string(knopen) +
                         " knooppunten, te weinig knooppunten voor een trelmon.");
        EXPECT_EQ(t.find('-'), std::string::npos);
    }
}

TEST(Lasttabel, ComponentsForEveryNode)
{
    Model m;
    addNode(m, 10, 10);
    addNode(m, 20, 10);
    addNode(m, 30, 10);
    m.last[1] = {3.0, 4.0};
    m.last[3] = {-1500.0, 0.12345};
    const auto rows = lasttabel(m, ',');
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (Row{"Knooppunt", "Horizontaal", "Verticaal"}));
    EXPECT_EQ(rows[1], (Row{"1", "3", "4"}));
    EXPECT_EQ(rows[2], (Row{"2", "0", "0"}));
    // Whole numbers show without decimals and others with two, so 0.12345 becomes 0,12.
    EXPECT_EQ(rows[3], (Row{"3", "-1500", "0,12"}));
}

} // namespace
} // namespace zd
