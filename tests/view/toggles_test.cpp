/*
 * Tests the view toggles for bar labels and node display. Bar numbers, forces and lengths behave
 * as a group: turning one on switches the other two off and returns its caption. Turning one off
 * returns an empty caption and leaves the others alone. Switching forces on also asks for a
 * recalculation. Node numbers and the resultant simply flip each time they are clicked.
 */
#include "view/toggles.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

struct Labels {
    bool nummers, krachten, lengten;
    bool operator==(const Labels&) const = default;
};
// Collects the three bar-label flags, so one comparison checks all of them.
Labels labels(const ViewState& v) { return {v.toonstaafnummers, v.toonkrachten, v.toonlengten}; }

TEST(Toggles, BarLabelsAreMutuallyExclusive)
{
    ViewState v;   // numbers on
    const KrachtenAan f3 = Krachten1Click(v);
    EXPECT_EQ(f3.caption, "Staafkrachten");
    EXPECT_TRUE(f3.herberekenen);
    // Forces on clears the numbers that were on by default.
    EXPECT_EQ(labels(v), (Labels{false, true, false}));

    const KrachtenAan again = Krachten1Click(v);
    EXPECT_EQ(again.caption, "");
    EXPECT_FALSE(again.herberekenen);
    EXPECT_EQ(labels(v), (Labels{false, false, false}));

    EXPECT_EQ(Lengten1Click(v), "StaafLengten");
    EXPECT_EQ(labels(v), (Labels{false, false, true}));
    EXPECT_EQ(staafnummers1Click(v), "Staafnummers");
    EXPECT_EQ(labels(v), (Labels{true, false, false}));
    EXPECT_EQ(staafnummers1Click(v), "");
    EXPECT_EQ(labels(v), (Labels{false, false, false}));
}

TEST(Toggles, TurningOffLeavesTheOtherLabelsAlone)
{
    // After an activation both numbers and lengths can be on together.
    ViewState v;
    v.toonlengten = true;
    EXPECT_EQ(Lengten1Click(v), "");
    // Only lengths go off. The numbers, on by default, stay on.
    EXPECT_EQ(labels(v), (Labels{true, false, false}));
}

TEST(Toggles, NodeNumbersAndResultantFlip)
{
    ViewState v;
    const ViewState before = v;
    Knoopnummers1Click(v);
    Resultante1Click(v);
    EXPECT_NE(v.toonknoopnummers, before.toonknoopnummers);
    EXPECT_NE(v.resultante, before.resultante);
    // These two flips do not touch the bar-label flags.
    EXPECT_EQ(labels(v), labels(before));
    Knoopnummers1Click(v);
    Resultante1Click(v);
    EXPECT_EQ(v.toonknoopnummers, before.toonknoopnummers);
    EXPECT_EQ(v.resultante, before.resultante);
}

} // namespace
} // namespace zd
