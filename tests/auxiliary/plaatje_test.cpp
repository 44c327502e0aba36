/*
 * Tests the model side of the picture window. plaatjehoogte scales a picture's height to a new
 * width. plaatjelinks adds a node at a clicked pixel unless one is already within 4 pixels.
 * plaatjerechts removes nodes near a click and renumbers the rest. wordtzwart decides which
 * colours become black. Pixels map to the model with y flipped against the drawing height H, so
 * pixel (x, y) is model (x, H - y). With H = 500, pixel (100, 50) is model (100, 450).
 */
#include "auxiliary/plaatje.h"
#include "support/truss.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

using test::truss;

TEST(Plaatje, HeightFollowsTheWidthWithHalvesToEven)
{
    // Height times new width over old width: 300 * 800 / 400 = 600.
    EXPECT_EQ(plaatjehoogte(400, 300, 800), 600);
    EXPECT_EQ(plaatjehoogte(800, 600, 400), 300);
    EXPECT_EQ(plaatjehoogte(4, 1, 2), 0);   // 0.5
    EXPECT_EQ(plaatjehoogte(4, 3, 2), 2);   // 1.5
    // A zero source width gives 0.
    EXPECT_EQ(plaatjehoogte(0, 300, 800), 0);
}

TEST(Plaatje, LeftClickCreatesANodeOnceAtTheModelPoint)
{
    Model m = truss({{10, 10}});
    int backups = 0;
    const auto b = [&] { ++backups; };
    // The new node takes the next number, 2, and the backup hook runs once, before the change.
    const PlaatjeKlik k = plaatjelinks(m, 500, 100, 50, b);
    ASSERT_EQ(k.knoop, 2);
    EXPECT_EQ(m.aantalknopen, 2);
    EXPECT_EQ(m.knoop[2].x, 100.0);
    EXPECT_EQ(m.knoop[2].y, 450.0);
    EXPECT_EQ(backups, 1);

    // Within 4 pixels of the new node: nothing, not even a snapshot.
    EXPECT_EQ(plaatjelinks(m, 500, 104, 46, b).knoop, 0);
    EXPECT_EQ(m.aantalknopen, 2);
    EXPECT_EQ(backups, 1);
    // 5 pixels off is another node.
    EXPECT_EQ(plaatjelinks(m, 500, 105, 50, b).knoop, 3);
}

TEST(Plaatje, LeftClickInColumnZeroKeepsTheNode)
{
    Model m = truss({});
    const PlaatjeKlik k = plaatjelinks(m, 300, 0, 100, {});
    ASSERT_EQ(k.knoop, 1);
    // A node at model x = 0 still counts as in use, so number 2 is the next free one.
    EXPECT_TRUE(knoopInGebruik(m, 1));
    EXPECT_EQ(m.knoop[1].y, 200.0);
    EXPECT_EQ(volgendeknoop(m), 2);
}

TEST(Plaatje, FullNodeTableIsRefusedWithoutSnapshot)
{
    Model m = truss({});
    // Nodes 1 to 99 fill the table.
    for (int i = 1; i <= 99; ++i)
        m.knoop[i] = {static_cast<double>(i * 20), 7.0};
    m.aantalknopen = 99;
    const Model voor = m;
    int backups = 0;
    const PlaatjeKlik k = plaatjelinks(m, 500, 300, 300, [&] { ++backups; });
    EXPECT_EQ(k.knoop, 0);
    EXPECT_EQ(k.melding, kMeldingKnopenVol);
    EXPECT_EQ(backups, 0);
    EXPECT_EQ(m.aantalknopen, 99);
    EXPECT_TRUE(m.knoop == voor.knoop);
    // Slot 100 is never taken.
    EXPECT_FALSE(knoopInGebruik(m, 100));
}

TEST(Plaatje, RightClickRemovesWithinFourPixels)
{
    // Node 2 at model (100, 450) sits at pixel (100, 50) with H = 500.
    struct Geval { int dx, dy; bool weg; };
    // Four pixels off on both axes still removes; five off on one axis alone does not. So each
    // axis is checked against 4 on its own, not the straight-line distance.
    for (const Geval g : {Geval{4, 4, true}, Geval{-4, -4, true}, Geval{5, 0, false}, Geval{0, -5, false}}) {
        Model m = truss({{10, 10}, {100, 450}, {300, 300}}, {{1, 3}});
        EditState e;
        const PlaatjeWeg w = plaatjerechts(m, e, 500, 100 + g.dx, 50 + g.dy);
        EXPECT_EQ(w.verwijderd.size(), g.weg ? 1u : 0u) << g.dx << "," << g.dy;
        EXPECT_EQ(m.aantalknopen, g.weg ? 2 : 3);
        if (g.weg) {
            // The gap is closed and the bar follows its end node.
            EXPECT_EQ(w.verwijderd[0].x, 100);
            EXPECT_EQ(w.verwijderd[0].y, 50);
            // Node 3 moves down to number 2, and bar {1, 3} is renumbered with it.
            EXPECT_EQ(m.knoop[2].x, 300.0);
            EXPECT_EQ(m.staaf[1], (Staaf{1, 2}));
        }
    }
}

TEST(Plaatje, RightClickKeepsNodesWithBarsAndDropsSupportsOfRemovedNodes)
{
    // Nodes 2 and 3 lie on the same spot; only node 3 carries a bar.
    Model m = truss({{10, 10}, {100, 450}, {101, 451}, {300, 300}}, {{3, 4}});
    m.rolknoop = 2;
    m.scharnierknoop = 4;
    m.last[4] = {5.0, 6.0};
    m.geselecteerd[4] = 1;
    EditState e;
    const PlaatjeWeg w = plaatjerechts(m, e, 500, 100, 50);
    EXPECT_EQ(w.verwijderd.size(), 1u);
    // Node 2 has no bar and goes; node 3 is within reach but carries a bar, so it stays, and the
    // message reports it.
    EXPECT_EQ(w.melding, kMeldingPlaatjeKnoopMetStaaf);
    EXPECT_EQ(m.aantalknopen, 3);
    EXPECT_EQ(m.knoop[2].x, 101.0);
    EXPECT_EQ(m.staaf[1], (Staaf{2, 3}));
    // The rolknoop pointed at the removed node and is cleared. The scharnierknoop, load and
    // selection of node 4 move with it to number 3.
    EXPECT_EQ(m.rolknoop, 0);
    EXPECT_EQ(m.scharnierknoop, 3);
    EXPECT_EQ(m.last[3].v, 6.0);
    EXPECT_EQ(m.geselecteerd[3], 1);
    EXPECT_EQ(m.geselecteerd[4], 0);
}

TEST(Plaatje, RemovingTheOnlyNodeEmptiesTheTable)
{
    Model m = truss({{100, 450}});
    m.last[1] = {1.0, 2.0};
    m.scharnierknoop = 1;
    EditState e;
    plaatjerechts(m, e, 500, 100, 50);
    EXPECT_EQ(m.aantalknopen, 0);
    // The load of the removed node is cleared along with its support.
    EXPECT_EQ(m.last[1].v, 0.0);
    EXPECT_EQ(m.scharnierknoop, 0);
}

TEST(Plaatje, BlackAndWhiteThreshold)
{
    // These two values differ by one in their lowest byte, so they sit on either side of the
    // threshold.
    EXPECT_TRUE(wordtzwart(0xC0729Fu));
    EXPECT_FALSE(wordtzwart(0xC072A0u));
    EXPECT_FALSE(wordtzwart(0xFF0000u));   // pure blue counts as light
    EXPECT_TRUE(wordtzwart(0x0000FFu));    // pure red as dark
}

} // namespace
} // namespace zd
