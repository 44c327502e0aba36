// The lines of the step window and what the drawing shows at each; the
// force scale of round numbers.
#include "analysis/analysis.h"
#include "analysis/fixtures.h"
#include "explain/stapregels.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zd;
using namespace zd::test;

namespace {

// Attaches a Stappenverslag through RekenOpties.stappen so that bereken records its steps, then
// turns that record into lines with ',' as the decimal separator; metNulstaven adds the zero-force
// rule lines in front.
std::vector<Stapregel> regelsVan(Model& m, bool metNulstaven)
{
    Stappenverslag v;
    RekenOpties o;
    o.stappen = &v;
    bereken(m, o);
    return stapregels(m, v, metNulstaven, ',');
}

// Lists the bar numbers marked known, rising from 1 to kSlots; index 0 is never read.
std::vector<int> bekend(const Stapbeeld& b)
{
    std::vector<int> s;
    for (int i = 1; i <= kSlots; ++i)
        if (b.bekend[i])
            s.push_back(i);
    return s;
}

} // namespace

TEST(Stapregels, EachStepShowsItsNodeItsBarsAndTheForcesKnownSoFar)
{
    Model m = pratt();
    const std::vector<Stapregel> r = regelsVan(m, false);
    // The Pratt truss gives the reactions line and then one line for each node step, six in all.
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].kop, "Oplegreacties");
    // Reactions: the supports ringed, no bar known; the polygon of loads and reactions.
    EXPECT_EQ(r[0].beeld.knopen, (std::vector<int>{4, 1}));
    EXPECT_TRUE(bekend(r[0].beeld).empty());
    EXPECT_EQ(r[0].veelhoek.size(), 4u);
    // Node 2: every bar at it picked out, bars 1, 5 (node 1) and 2, 7 known.
    EXPECT_EQ(r[2].kop, "Ronde 1, knoop 2: staven 2 en 7");
    EXPECT_EQ(r[2].beeld.knopen, (std::vector<int>{2}));
    EXPECT_EQ(r[2].beeld.staven, (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(bekend(r[2].beeld), (std::vector<int>{1, 2, 5, 7}));
    EXPECT_EQ(r[5].beeld.staven, (std::vector<int>{4, 6, 8}));
    // After the last step all nine bars are known.
    EXPECT_EQ(bekend(r[5].beeld).size(), 9u);
    // Every step uses the whole model's force marking, so colours stay the same from step to step.
    for (const Stapregel& s : r)
        EXPECT_EQ(s.beeld.kenmerk, krachtenkenmerk(m));
    // The ',' passed in regelsVan reaches the text as -1414,21, and a negative force reads as
    // druk.
    EXPECT_NE(r[1].uitleg.find("staaf 5 = -1414,21 kN (druk)"), std::string::npos) << r[1].uitleg;
}

TEST(Stapregels, ZeroForceRulesFirstBeforeAnyForceIsKnown)
{
    Model m = uitkraging();
    const std::vector<Stapregel> r = regelsVan(m, true);
    // The four zero-force lines come before the reactions at r[4], so leaving them out gives
    // exactly four fewer lines.
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(r[0].kop, "Knoop 7, regel 1: nulstaven 9 en 10");
    EXPECT_EQ(r[0].beeld.knopen, (std::vector<int>{7}));
    EXPECT_EQ(r[0].beeld.staven, (std::vector<int>{9, 10}));
    EXPECT_TRUE(bekend(r[0].beeld).empty());
    EXPECT_TRUE(r[0].veelhoek.empty());
    EXPECT_EQ(r[4].kop, "Oplegreacties");
    EXPECT_EQ(regelsVan(m, false).size(), r.size() - 4);

    Model zonder = pratt();
    const std::vector<Stapregel> geen = regelsVan(zonder, true);
    // A truss with no zero-force bars still gets one first line that says so.
    EXPECT_EQ(geen[0].kop, "Geen nulstaven volgens de regels");
}

TEST(Stapregels, ALineSaysSoWhenNothingWasCalculated)
{
    Model m = pratt();
    // Without a roller nothing is calculated, and the single line shows no node.
    m.rolknoop = 0;
    const std::vector<Stapregel> r = regelsVan(m, false);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kop, "Geen berekening");
    EXPECT_TRUE(r[0].beeld.knopen.empty());
}

// A worked case: 1000 kN on 400 px gives 0.4 px/kN; 100 kN would be 40 px (too short) and 500 kN
// 200 px (too long), so the bar is 200 kN at 80 px.
TEST(Krachtschaal, TheLargestForceFillsTheRoomBesideARoundScaleBar)
{
    struct Geval {
        double grootste, pixels, stok;
    };
    // Scale bars of 1, 2 or 5 times a power of ten kN, between 50 and 125 pixels long.
    for (Geval g : {Geval{1000, 400, 200}, {1000, 500, 200}, {80, 318, 20}, {3, 300, 1}, {0.07, 100, 0.05},
                    {12, 100, 10}, {200, 100, 200}, {125, 100, 100}}) {
        SCOPED_TRACE(g.grootste);
        const Krachtschaal k = krachtschaal(g.grootste, g.pixels);
        EXPECT_NEAR(g.grootste * k.pixelsPerKN, g.pixels, 1e-9 * g.pixels);
        EXPECT_DOUBLE_EQ(k.stokKN, g.stok);
        EXPECT_EQ(k.stokPixels, std::lround(g.stok * k.pixelsPerKN));
        EXPECT_GT(k.stokPixels, 50);
        EXPECT_LE(k.stokPixels, 125);
    }
    // A zero or NaN largest force falls back to 1 pixel per kN.
    EXPECT_EQ(krachtschaal(0, 100).pixelsPerKN, 1);
    EXPECT_EQ(krachtschaal(std::nan(""), 100).pixelsPerKN, 1);
}
