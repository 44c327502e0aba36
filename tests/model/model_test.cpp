/*
 * Tests the truss model and its slot functions. Node, bar and load tables are numbered 1 to 100
 * and checked on every index. A node slot whose x is 0 counts as free. initieren empties a model,
 * and herstelknooparray and sluitknoopgaten close node gaps, renumbering nodes, loads, bar ends
 * and supports. The remaining tests cover the free slot searches, the storing of a node by
 * zetknoop and bar lookups and length.
 */
#include "model/model.h"

#include <gtest/gtest.h>

using namespace zd;

namespace {
// Fills nodes 1 to n in order and gives node i the horizontal load 10·i, so a test can see where a
// node's load went after compaction. A point at (0, 0) leaves its slot free.
Model withNodes(std::initializer_list<std::pair<double, double>> pts)
{
    Model m;
    initieren(m);
    int i = 0;
    for (auto [x, y] : pts) {
        ++i;
        m.knoop[i].x = x;
        m.knoop[i].y = y;
        m.last[i].h = 10.0 * i;
    }
    m.aantalknopen = i;
    return m;
}
void addBar(Model& m, int b, int e)
{
    // Dereferences the free slot at once, so it may only be used while a bar slot is free.
    const int s = *volgendestaaf(m);
    m.staaf[s] = Staaf{static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(e)};
}
} // namespace

TEST(Model, TablesAreRangeChecked)
{
    Model m;
    // The tables run from 1 to 100: index 0 and 101 throw, 100 does not.
    EXPECT_THROW(m.knoop[0], std::out_of_range);
    EXPECT_THROW(m.staaf[101], std::out_of_range);
    EXPECT_NO_THROW(m.last[100]);
}

TEST(Model, InitierenEmptiesEverythingButKeepsMostProfileBytes)
{
    Model m = withNodes({{1, 2}, {3, 4}});
    addBar(m, 1, 2);
    m.rolknoop = 1;
    m.scharnierknoop = 2;
    m.staafkracht[1] = 5.0;
    m.berekend[1] = 1;
    m.geselecteerd[2] = 1;
    m.schaal = 100.0;
    m.ritteractief = m.deelberekend = m.afbreken = true;
    m.profielgegevens[3].fill(7);
    initieren(m);
    EXPECT_EQ(m.aantalknopen, 0);
    EXPECT_EQ(m.aantalstaven, 0);
    EXPECT_EQ(m.rolknoop, 0);
    EXPECT_EQ(m.scharnierknoop, 0);
    // The scale goes back to 40 and the flags to false; all tables are checked to be empty.
    EXPECT_EQ(m.schaal, 40.0);
    EXPECT_FALSE(m.ritteractief || m.deelberekend || m.afbreken);
    for (int i = 1; i <= kSlots; ++i) {
        EXPECT_FALSE(knoopInGebruik(m, i));
        EXPECT_FALSE(staafInGebruik(m, i));
        EXPECT_EQ(m.staafkracht[i], 0.0);
        EXPECT_EQ(m.berekend[i] + m.geselecteerd[i], 0);
    }
    // From the third profile row bytes 0 and 49 are cleared and bytes 1 and 84 keep the 7.
    EXPECT_EQ(m.profielgegevens[3][0], 0);
    EXPECT_EQ(m.profielgegevens[3][49], 0);
    EXPECT_EQ(m.profielgegevens[3][1], 7);
    EXPECT_EQ(m.profielgegevens[3][84], 7);
}

TEST(Model, CompactionWithOneGapMovesNodesLoadsAndBarEnds)
{
    // Node 3 at (0, 0) is the one gap. Nodes 4 and 5 move down to 3 and 4 with their loads 40 and
    // 50, bar 4-5 becomes 3-4, and slot 5 is left empty.
    Model m = withNodes({{1, 1}, {2, 2}, {0, 0}, {4, 4}, {5, 5}});
    addBar(m, 4, 5);
    addBar(m, 1, 2);
    herstelknooparray(m);
    EXPECT_EQ(m.aantalknopen, 4);
    EXPECT_EQ(m.knoop[3].x, 4.0);
    EXPECT_EQ(m.knoop[4].x, 5.0);
    EXPECT_EQ(m.last[3].h, 40.0);
    EXPECT_EQ(m.last[4].h, 50.0);
    EXPECT_EQ(m.knoop[5], Knoop{});
    EXPECT_EQ(m.last[5], Last{});
    EXPECT_EQ(m.staaf[1], (Staaf{3, 4}));
    EXPECT_EQ(m.staaf[2], (Staaf{1, 2}));
}

TEST(Model, CompactionWithTwoGapsFollowsBothShifts)
{
    // Gaps at 2 and 4: node 3 moves down one place to 2 and node 5 two places to 3, so bar 3-5
    // becomes 2-3 and bar 1-3 becomes 1-2.
    Model m = withNodes({{1, 1}, {0, 0}, {3, 3}, {0, 0}, {5, 5}});
    addBar(m, 3, 5);
    addBar(m, 1, 3);
    herstelknooparray(m);
    EXPECT_EQ(m.aantalknopen, 3);
    EXPECT_EQ(m.knoop[2].x, 3.0);
    EXPECT_EQ(m.knoop[3].x, 5.0);
    EXPECT_EQ(m.staaf[1], (Staaf{2, 3}));
    EXPECT_EQ(m.staaf[2], (Staaf{1, 2}));
}

TEST(Model, ClosingGapsMovesTheSupportsWithTheirNodes)
{
    struct Geval {
        int rol, scharnier;        // before
        int rolNa, scharnierNa;    // after closing the gaps at 2 and 4
        int rolWeg, scharnierWeg;
    };
    // `nieuw` maps each old number to its new one: 0 for a gap, and unchanged beyond the old count
    // (7 stays 7). A support on a gap or beyond the count loses its node, and its old number goes
    // into rolWeg or scharnierWeg; a support of 0 stays 0.
    const Geval gevallen[] = {
        {5, 3, 3, 2, 0, 0},    // both follow their nodes
        {1, 0, 1, 0, 0, 0},    // below the first gap: unchanged
        {2, 5, 0, 3, 2, 0},    // the roller stood on a gap
        {5, 4, 3, 0, 0, 4},    // the hinge stood on a gap
        {9, 3, 0, 2, 9, 0},    // beyond the range: names no node
    };
    for (const Geval& g : gevallen) {
        Model m = withNodes({{1, 1}, {0, 0}, {3, 3}, {0, 0}, {5, 5}});
        addBar(m, 3, 5);
        m.rolknoop = g.rol;
        m.scharnierknoop = g.scharnier;
        const Knoopgaten k = sluitknoopgaten(m);
        EXPECT_EQ(m.aantalknopen, 3);
        EXPECT_EQ(m.staaf[1], (Staaf{2, 3}));
        EXPECT_EQ(k.gesloten, 2);
        EXPECT_EQ(k.nieuw[1], 1);
        EXPECT_EQ(k.nieuw[2], 0);
        EXPECT_EQ(k.nieuw[5], 3);
        EXPECT_EQ(k.nieuw[7], 7);
        EXPECT_EQ(m.rolknoop, g.rolNa) << g.rol;
        EXPECT_EQ(m.scharnierknoop, g.scharnierNa) << g.scharnier;
        EXPECT_EQ(k.rolWeg, g.rolWeg);
        EXPECT_EQ(k.scharnierWeg, g.scharnierWeg);
        // The message is empty exactly when no support was removed.
        EXPECT_EQ(meldingOpleggingenWeg(k).empty(), g.rolWeg == 0 && g.scharnierWeg == 0);
    }

    Knoopgaten beide;
    beide.rolWeg = 7;
    beide.scharnierWeg = 2;
    // With both supports removed the hinge is named before the roller, and one closing line
    // follows both.
    EXPECT_EQ(meldingOpleggingenWeg(beide),
              "De scharnieroplegging stond op knooppunt 2, dat leeg is.\nDeze oplegging is verwijderd.\n"
              "De roloplegging stond op knooppunt 7, dat leeg is.\nDeze oplegging is verwijderd.\n"
              "\nPlaats de oplegging opnieuw voordat U het trelmon berekent.");
}

TEST(Model, CompactionOfAnEmptyModelChangesNothing)
{
    Model m;
    initieren(m);
    herstelknooparray(m);
    EXPECT_EQ(m.aantalknopen, 0);
}

TEST(Model, FreeSlotSearchesReuseGapsAndReportAFullTable)
{
    // volgendeknoop hands out the lowest free slot, 2 here, and raises the count only when the
    // slot lies beyond it, as slot 4 does below.
    Model m = withNodes({{1, 1}, {0, 5}, {3, 3}});   // node 2 at x = 0 counts as free
    EXPECT_EQ(volgendeknoop(m), 2);
    EXPECT_EQ(m.aantalknopen, 3);
    m.knoop[2].x = 2.0;
    EXPECT_EQ(volgendeknoop(m), 4);
    EXPECT_EQ(m.aantalknopen, 4);

    for (int i = 1; i <= 99; ++i)
        m.knoop[i].x = i;
    m.aantalknopen = 99;
    // With slots 1 to 99 in use there is no slot left, and the count stays 99.
    EXPECT_EQ(volgendeknoop(m), std::nullopt);       // slot 100 is never handed out
    EXPECT_EQ(m.aantalknopen, 99);

    for (int i = 1; i <= 99; ++i)
        m.staaf[i] = Staaf{1, 2};
    m.aantalstaven = 99;
    EXPECT_EQ(volgendestaaf(m), std::nullopt);
    // wisstaaf frees slot 40 without lowering the count of 99, and the search then finds that
    // slot.
    wisstaaf(m, 40);
    EXPECT_EQ(m.aantalstaven, 99);
    EXPECT_EQ(volgendestaaf(m), 40);
}

TEST(Model, ANodeIsNeverStoredOnTheFreeSlotMark)
{
    // The 6-byte real of x decides: whatever rounds to 0 would free the slot.
    const struct {
        double x;
        double stored;
    } cases[] = {{0.0, round6(0.001)}, {-0.0, round6(0.001)}, {1e-300, round6(0.001)}, {-1e-39, round6(0.001)},
                 {0.0005, round6(0.0005)}, {-0.001, round6(-0.001)}, {12.5, 12.5}};
    for (const auto& c : cases) {
        Model m = withNodes({{1, 1}, {3, 3}});
        m.staaf[1] = {1, 2};
        m.aantalstaven = 1;
        zetknoop(m, 2, c.x, 7.0);
        EXPECT_EQ(m.knoop[2].x.value(), c.stored) << c.x;
        EXPECT_EQ(m.knoop[2].y, 7.0);
        EXPECT_TRUE(knoopInGebruik(m, 2)) << c.x;
        // The node must still hold slot 2, so the next free slot stays 3.
        EXPECT_EQ(volgendeknoop(m), 3) << "the slot of a node in use is never handed out again";
    }
}

TEST(Model, BarLookupsAndLength)
{
    Model m = withNodes({{10, 10}, {13, 14}, {20, 20}});
    EXPECT_FALSE(staaftussen(m, 1, 2));
    // The empty slot 1 holds ends 0 and 0, so a search for 0-0 finds it.
    EXPECT_TRUE(staaftussen(m, 0, 0));                // the empty slot 1 is examined
    addBar(m, 1, 2);
    EXPECT_TRUE(staaftussen(m, 2, 1));
    EXPECT_FALSE(staaftussen(m, 1, 3));
    EXPECT_TRUE(staafexists(m, 2));
    EXPECT_FALSE(staafexists(m, 3));
    // Nodes (10, 10) and (13, 14) are 5 units apart (a 3-4-5 triangle); at the scale of 40 the bar
    // is 200 long.
    EXPECT_EQ(staaflengte(m, 1), 200.0);
}

