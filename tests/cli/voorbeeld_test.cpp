// The example truss that the program loads at start must be a complete,
// calculable truss that fits the window at zoom 1.
#include "analysis/analysis.h"
#include "model/model.h"
#include "model/trussfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Reads the example file; a failure is recorded and the model is returned as far as it was filled.
zd::Model leesVoorbeeld()
{
    zd::Model m;
    const std::string pad = ZD_TEST_DATA_DIR "/voorbeeld.trm";
    const auto fout = zd::leesfile(pad, m);
    EXPECT_FALSE(fout.has_value()) << pad << ": " << fout.value_or("");
    return m;
}

TEST(Voorbeeld, IsDeterminateWithBothSupports)
{
    const zd::Model m = leesVoorbeeld();
    ASSERT_GE(m.aantalknopen, 8);
    ASSERT_LE(m.aantalknopen, 15);

    int knopen = 0;
    // Counts nodes in use; equality with aantalknopen means no empty slots.
    for (int i = 1; i <= m.aantalknopen; ++i)
        knopen += zd::knoopInGebruik(m, i) ? 1 : 0;
    int staven = 0;
    for (int s = 1; s <= m.aantalstaven; ++s) {
        if (!zd::staafInGebruik(m, s))
            continue;
        ++staven;
        const zd::Staaf b = m.staaf[s];
        EXPECT_GE(b.begin, 1);
        EXPECT_LE(b.eind, m.aantalknopen);
        EXPECT_NE(b.begin, b.eind);
    }
    EXPECT_EQ(knopen, m.aantalknopen) << "no gaps in the node table";
    EXPECT_EQ(staven, m.aantalstaven) << "no gaps in the bar table";
    // A determinate plane truss with k nodes needs 2k - 3 bars, e.g. 13 for 8 nodes.
    EXPECT_EQ(staven, 2 * knopen - 3);

    EXPECT_GE(m.scharnierknoop, 1);
    EXPECT_GE(m.rolknoop, 1);
    EXPECT_LE(m.scharnierknoop, m.aantalknopen);
    EXPECT_LE(m.rolknoop, m.aantalknopen);
    EXPECT_NE(m.rolknoop, m.scharnierknoop);
    EXPECT_EQ(m.rolhoek.value(), 0.0);
    EXPECT_EQ(m.schaal.value(), 40.0);
}

TEST(Voorbeeld, FillsTheWindowAndCarriesDownwardLoads)
{
    const zd::Model m = leesVoorbeeld();
    // Sentinels far outside the window, so the first node sets all four bounds.
    double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
    int belast = 0;
    for (int i = 1; i <= m.aantalknopen; ++i) {
        const double x = m.knoop[i].x, y = m.knoop[i].y;
        // Neither coordinate may be zero, the value a free slot has.
        EXPECT_NE(x, 0.0);
        EXPECT_NE(y, 0.0);
        minx = std::min(minx, x);
        maxx = std::max(maxx, x);
        miny = std::min(miny, y);
        maxy = std::max(maxy, y);
        // Loads point only downward, vertical positive, with no horizontal part.
        EXPECT_GE(m.last[i].v.value(), 0.0) << "node " << i;
        EXPECT_EQ(m.last[i].h.value(), 0.0) << "node " << i;
        belast += m.last[i].v > 0.0 ? 1 : 0;
    }
    EXPECT_GE(minx, 80.0);
    EXPECT_LE(maxx, 1180.0);
    EXPECT_GE(maxx - minx, 900.0);
    EXPECT_GE(miny, 150.0);
    EXPECT_LE(maxy, 550.0);
    EXPECT_GE(belast, 2);
}

TEST(Voorbeeld, MethodOfJointsReachesEveryBar)
{
    zd::Model m = leesVoorbeeld();
    const std::vector<zd::Melding> meldingen = zd::uitrekenen(m);
    // The streamed message is only evaluated when the check fails, so front() is only reached with
    // at least one message.
    EXPECT_TRUE(meldingen.empty()) << meldingen.front().tekst;
    for (int s = 1; s <= m.aantalstaven; ++s)
        EXPECT_TRUE(m.berekend[s]) << "bar " << s;
}

} // namespace
