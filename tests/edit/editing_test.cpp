/*
 * Exercises the editing functions that change the truss model directly, with no dialogs: bar
 * placement by clicks, bar deletion, splitting a bar into equal parts, deleting selected nodes,
 * support placement, the roller angle text and whole-number parsing. Bar placement is a two-click
 * state machine held in EditState: the first node becomes beginknoop, and the second places the
 * bar or is refused with a message. Functions report through a result struct or a message string
 * that is empty on success. They take an undo callback, which the tests count or use to copy the
 * model at snapshot time.
 */
#include "edit/editing.h"

#include "support/fuzzy.h"

#include "support/truss.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

using test::addBar;
using test::addNode;

// Builds a Staaf from plain ints, narrowing them to its unsigned 16-bit node fields.
Staaf bar(int a, int b)
{
    return {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
}

// Bar placement with a counting undo hook.
class StaafPlaatsen : public ::testing::Test {
protected:
    void SetUp() override { staafcreatie(e); }
    StaafKlik klik(int knoop, bool toonkrachten = false)
    {
        // Node 0 is a click that hits no node; each call counts the snapshots staafklik asks for.
        return staafklik(m, e, knoop, toonkrachten, [this] { ++backups; });
    }
    Model m;
    EditState e;
    int backups = 0;
};

TEST_F(StaafPlaatsen, SecondEndBelowFirstIsStoredAsBeginAndModeStays)
{
    for (int i = 0; i < 5; ++i)
        addNode(m, 100 + 50 * i, 100 + 30 * (i % 2));

    // Node 5 becomes the first end: panel 1 and its label show and a repaint is asked for, but
    // there is no bar yet.
    StaafKlik r = klik(5);
    EXPECT_TRUE(e.panel1Zichtbaar);
    EXPECT_EQ(e.beginknoop, 5);
    EXPECT_EQ(e.label3, "Beginknoop is 5      Wijs een knooppunt aan voor het staafeinde");
    EXPECT_TRUE(r.herteken);
    EXPECT_EQ(m.aantalstaven, 0);

    // The lower node number is stored as the bar's begin, so 5 then 2 gives bar (2,5). The first
    // end clears while the bar prompt remains for the next bar.
    r = klik(2);
    EXPECT_EQ(r.geplaatst, 1);
    EXPECT_EQ(m.staaf[1], bar(2, 5));
    EXPECT_EQ(m.aantalstaven, 1);
    EXPECT_EQ(e.beginknoop, 0);
    EXPECT_FALSE(e.panel1Zichtbaar);
    EXPECT_EQ(e.prompt, kPromptStaaf);
    EXPECT_TRUE(r.waarschuwing.empty());
    EXPECT_EQ(backups, 2);
}

TEST_F(StaafPlaatsen, LowestFreeSlotIsReused)
{
    for (int i = 0; i < 4; ++i)
        addNode(m, 100 + 50 * i, 100 + 30 * (i % 2));
    addBar(m, 1, 2);
    addBar(m, 2, 3);
    addBar(m, 3, 4);
    // Deleting bar 2 with wisstaaf leaves a hole at slot 2, and the next bar fills it instead of
    // going to slot 4.
    wisstaaf(m, 2);
    klik(4);
    EXPECT_EQ(klik(1).geplaatst, 2);
    EXPECT_EQ(m.staaf[2], bar(1, 4));
    EXPECT_EQ(m.aantalstaven, 3);
}

TEST_F(StaafPlaatsen, MissEndsTheModeWithoutSnapshot)
{
    addNode(m, 100, 100);
    klik(1);
    // A miss after a first end leaves bar mode entirely and takes no snapshot and no repaint.
    const StaafKlik r = klik(0);
    EXPECT_TRUE(e.prompt.empty());
    EXPECT_EQ(e.beginknoop, 0);
    EXPECT_FALSE(e.panel1Zichtbaar);
    EXPECT_FALSE(r.herteken);
    EXPECT_EQ(backups, 1);
}

TEST_F(StaafPlaatsen, SameNodeTwiceKeepsWaiting)
{
    addNode(m, 100, 100);
    addNode(m, 200, 100);
    klik(2);
    // Clicking the first end again places nothing and repaints nothing, yet still takes a
    // snapshot.
    const StaafKlik r = klik(2);
    EXPECT_EQ(m.aantalstaven, 0);
    EXPECT_TRUE(r.waarschuwing.empty());
    EXPECT_FALSE(r.herteken);
    EXPECT_TRUE(e.panel1Zichtbaar);
    EXPECT_EQ(e.beginknoop, 2);
    EXPECT_EQ(e.prompt, kPromptStaaf);
    EXPECT_EQ(backups, 2);
}

TEST_F(StaafPlaatsen, ExistingBarInEitherDirectionIsRefusedAndFirstEndKept)
{
    for (int i = 0; i < 4; ++i)
        addNode(m, 100 + 50 * i, 100 + 30 * (i % 2));
    addBar(m, 1, 3);
    klik(3);
    // Clicking 3 then 1 meets bar 1-3 from the other direction; it is refused while node 3 stays
    // the first end.
    const StaafKlik r = klik(1);
    EXPECT_EQ(r.waarschuwing, "Deze staaf is er al.");
    EXPECT_EQ(m.aantalstaven, 1);
    EXPECT_EQ(e.beginknoop, 3);
    EXPECT_TRUE(e.panel1Zichtbaar);
    // Another end can still be chosen.
    EXPECT_EQ(klik(4).geplaatst, 2);
    EXPECT_EQ(m.staaf[2], bar(3, 4));
}

TEST_F(StaafPlaatsen, TriangleClosesAndThenTakesNoFurtherBar)
{
    addNode(m, 100, 100);
    addNode(m, 300, 100);
    addNode(m, 200, 200);
    addBar(m, 1, 2);
    addBar(m, 2, 3);
    // Three nodes with two bars: wordtonbepaald is false before the third bar and true once that
    // bar closes the triangle.
    EXPECT_FALSE(wordtonbepaald(m));
    klik(3);
    const StaafKlik r = klik(1);
    EXPECT_EQ(r.geplaatst, 3);
    EXPECT_TRUE(r.krachtenAan);
    EXPECT_TRUE(wordtonbepaald(m));
    // Every pair of three nodes now has its bar; that check comes first.
    klik(2);
    // Nodes 2 and 3 already share a bar, so the duplicate message comes before any other refusal.
    EXPECT_EQ(klik(3).waarschuwing, kMeldingStaafBestaat);
    EXPECT_EQ(m.aantalstaven, 3);
}

TEST_F(StaafPlaatsen, IndeterminacyRefusalEndsTheFirstEnd)
{
    addNode(m, 100, 100);
    addNode(m, 300, 100);
    addNode(m, 200, 200);
    addNode(m, 400, 200);
    for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {1, 3}, {3, 4}, {2, 4}})
        addBar(m, a, b);
    // Four nodes with five bars; adding 1-4 is refused with the indeterminacy message.
    klik(1);
    const StaafKlik r = klik(4);
    EXPECT_EQ(r.waarschuwing,
              "Dit mag niet!\nAls U deze staaf zou creeeren wordt het trelmon\ninwendig statisch onbepaald.!");
    EXPECT_EQ(m.aantalstaven, 5);
    EXPECT_FALSE(staaftussen(m, 1, 4));
    // The panel goes with the refusal, so the next node is a first end again
    // and no bar against node 0 can follow.
    EXPECT_EQ(e.beginknoop, 0);
    EXPECT_FALSE(e.panel1Zichtbaar);
    EXPECT_EQ(e.prompt, kPromptStaaf);
    klik(2);
    EXPECT_EQ(e.beginknoop, 2);
    EXPECT_TRUE(e.panel1Zichtbaar);
    EXPECT_EQ(m.aantalstaven, 5);
}

TEST_F(StaafPlaatsen, FourNodesTakeFiveBarsNotSix)
{
    addNode(m, 100, 100);
    addNode(m, 300, 100);
    addNode(m, 300, 300);
    addNode(m, 100, 300);
    // The square's four sides and one diagonal are accepted; the second diagonal is not.
    const int paren[6][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {2, 4}};
    for (int i = 0; i < 5; ++i) {
        klik(paren[i][0]);
        const StaafKlik r = klik(paren[i][1]);
        ASSERT_TRUE(r.waarschuwing.empty()) << i;
        EXPECT_EQ(r.geplaatst, i + 1);
        // The force labels come on with the bar that makes the count right.
        EXPECT_EQ(r.krachtenAan, i == 4) << i;
    }
    klik(2);
    EXPECT_EQ(klik(4).waarschuwing, kMeldingOnbepaald);
    EXPECT_EQ(m.aantalstaven, 5);
    // With the force labels already on, nothing is switched.
    klik(1);
    // Clicking node 1 again with the force labels already on reports no switch.
    EXPECT_FALSE(klik(1, true).krachtenAan);
    e = EditState{};
    EXPECT_TRUE(klik(1).krachtenAan);  // first end of a determinate truss
}

TEST_F(StaafPlaatsen, FullBarTableIsRefusedWithoutChange)
{
    // 60 nodes allow 117 bars, more than the table holds.
    for (int i = 0; i < 60; ++i)
        addNode(m, 10 + 10 * (i % 30), 10 + 50 * (i / 30));
    // Two rows of 30 nodes. The 99 bars join node k to node k+30, with repeats, which addBar
    // allows.
    for (int s = 0; s < 99; ++s)
        addBar(m, 1 + s % 30, 31 + s % 30);
    ASSERT_EQ(m.aantalstaven, 99);
    ASSERT_FALSE(wordtonbepaald(m));
    const Model voor = m;
    // The refusal keeps node 58 as the first end and leaves the bar table untouched.
    klik(58);
    const StaafKlik r = klik(59);
    EXPECT_EQ(r.waarschuwing, kMeldingStavenVol);
    EXPECT_EQ(r.geplaatst, 0);
    EXPECT_EQ(m.staaf, voor.staaf);
    EXPECT_EQ(m.aantalstaven, 99);
    EXPECT_EQ(e.beginknoop, 58);
}

// Four bars with computed forces and a profile name per bar.
TEST(VerwijderStaaf, LaterBarsMoveDownAndForcesAreCleared)
{
    Model m;
    for (int i = 0; i < 5; ++i)
        addNode(m, 100 + 50 * i, 100);
    for (int s = 1; s <= 4; ++s) {
        addBar(m, s, s + 1);
        m.staafkracht[s] = 10.0 * s;
        m.berekend[s] = 1;
        m.profielgegevens[s][0] = 1;
        m.profielgegevens[s][1] = static_cast<std::uint8_t>('A' + s);
    }
    // A computed flag far beyond the used bars, to show that the clearing covers every slot.
    m.berekend[50] = 1;

    // Bars 3 and 4 move down to slots 2 and 3 with their profile data, so old bar 3's entry ('A' +
    // 3 = 'D') is now at slot 2.
    verwijderstaaf(m, 2);
    EXPECT_EQ(m.aantalstaven, 3);
    EXPECT_EQ(m.staaf[1], bar(1, 2));
    EXPECT_EQ(m.staaf[2], bar(3, 4));
    EXPECT_EQ(m.staaf[3], bar(4, 5));
    EXPECT_EQ(m.profielgegevens[2][1], 'D');
    for (int s = 1; s <= kSlots; ++s) {
        EXPECT_EQ(m.berekend[s], 0) << s;
        EXPECT_EQ(m.staafkracht[s], 0.0) << s;
    }
    // The vacated slot is free: a new bar goes there, not one slot further.
    EXPECT_FALSE(staafInGebruik(m, 4));
    // volgendestaaf hands out slot 4, and the bar count rises to 4 with it.
    EXPECT_EQ(*volgendestaaf(m), 4);
    EXPECT_EQ(m.aantalstaven, 4);

    verwijderstaaf(m, 4);
    EXPECT_EQ(m.aantalstaven, 3);
}

class Splitsen : public ::testing::Test {
protected:
    // Bar 1 runs from (100,100) to (400,100), a length of 300.
    void SetUp() override
    {
        addNode(m, 100, 100);
        addNode(m, 400, 100);
        addBar(m, 1, 2);
    }
    Model m;
};

TEST_F(Splitsen, IntoOnePartChangesNothing)
{
    const Model voor = m;
    EXPECT_EQ(splits(m, 1, 1), "");
    EXPECT_EQ(m.knoop, voor.knoop);
    EXPECT_EQ(m.staaf, voor.staaf);
    EXPECT_EQ(m.aantalknopen, 2);
    EXPECT_EQ(m.aantalstaven, 1);
}

TEST_F(Splitsen, IntoThreePartsGivesAChainOnTheBar)
{
    // A load and the roller on node 2 must survive the split unchanged.
    m.last[2] = {5.0, 7.0};
    m.rolknoop = 2;
    ASSERT_EQ(splits(m, 1, 3), "");
    EXPECT_EQ(m.aantalknopen, 4);
    EXPECT_EQ(m.aantalstaven, 3);
    // Steps of 300 / 3 = 100 put the new nodes at x = 200 and 300. Bar 1 keeps its slot as the
    // first piece, and the last piece ends at node 2.
    EXPECT_EQ(m.knoop[3], (Knoop{200, 100}));
    EXPECT_EQ(m.knoop[4], (Knoop{300, 100}));
    EXPECT_EQ(m.staaf[1], bar(1, 3));
    EXPECT_EQ(m.staaf[2], bar(3, 4));
    EXPECT_EQ(m.staaf[3], bar(4, 2));
    EXPECT_EQ(m.last[2], (Last{5.0, 7.0}));
    EXPECT_EQ(m.rolknoop, 2);
}

TEST_F(Splitsen, SlantedBarInMiddleSlotWithNodeGap)
{
    m.knoop[2] = {310, 510};
    addNode(m, 50, 50);
    addNode(m, 60, 60);
    // Bar 1 is moved to 1-4 and bar 2 joins 1-2, so the bar to split sits in slot 2 between other
    // bars.
    m.staaf[1] = bar(1, 4);
    addBar(m, 1, 2);
    m.knoop[3] = Knoop{};  // a gap inside the node range
    // (100,100) -> (310,510): length 460.65...; split into 4.
    ASSERT_EQ(splits(m, 2, 4), "");
    const double L = std::sqrt(210.0 * 210.0 + 410.0 * 410.0);
    const double c = 210.0 / L, s = 410.0 / L;
    // First new node fills the gap, the others follow the range.
    const int nummers[3] = {3, 5, 6};
    for (int i = 0; i < 3; ++i) {
        // Each step is L/4 along the bar, which is 52.5 in x and 102.5 in y. So node 3 lands at
        // (152.5, 202.5), node 5 at (205, 305) and node 6 at (257.5, 407.5).
        EXPECT_NEAR_TOL(m.knoop[nummers[i]].x, 100 + (i + 1) * L / 4 * c, 1e-6);
        EXPECT_NEAR_TOL(m.knoop[nummers[i]].y, 100 + (i + 1) * L / 4 * s, 1e-6);
    }
    // The filled gap and two slots past the range give a node count of 6, and the new bars take
    // slots 3, 4 and 5.
    EXPECT_EQ(m.aantalknopen, 6);
    EXPECT_EQ(m.staaf[2], bar(1, 3));
    EXPECT_EQ(m.staaf[3], bar(3, 5));
    EXPECT_EQ(m.staaf[4], bar(5, 6));
    EXPECT_EQ(m.staaf[5], bar(6, 2));
    EXPECT_EQ(m.aantalstaven, 5);
}

TEST_F(Splitsen, NodeOnTheYAxisKeepsItsSlot)
{
    // x = 0 reads as a free slot, but this node still carries the bar.
    m.knoop[1] = {0, 100};
    m.knoop[2] = {300, 100};
    ASSERT_EQ(splits(m, 1, 3), "");
    // Node 1 is kept, and the new nodes go to slots 3 and 4, one third and two thirds of the way
    // along.
    EXPECT_EQ(m.knoop[1], (Knoop{0, 100}));
    EXPECT_EQ(m.knoop[3], (Knoop{100, 100}));
    EXPECT_EQ(m.knoop[4], (Knoop{200, 100}));
    EXPECT_EQ(m.aantalknopen, 4);
    EXPECT_EQ(m.staaf[1], bar(1, 3));
    EXPECT_EQ(m.staaf[2], bar(3, 4));
    EXPECT_EQ(m.staaf[3], bar(4, 2));
}

TEST_F(Splitsen, RefusalsChangeNothing)
{
    // Nodes 3 and 4 coincide, so bar 2 between them has length 0; bar 3 is added and then cleared
    // to leave a free slot.
    addNode(m, 100, 300);
    addNode(m, 100, 300);  // same spot as node 3
    addBar(m, 3, 4);       // bar 2 of length 0
    addBar(m, 1, 3);
    wisstaaf(m, 3);        // bar 3 a free slot
    const Model voor = m;
    struct Geval {
        int a, b;
        std::string melding;
    } gevallen[] = {
        {0, 2, "Er is geen staaf met nummer 0."},
        {3, 2, "Er is geen staaf met nummer 3."},
        {4, 2, "Er is geen staaf met nummer 4."},
        {-1, 2, "Er is geen staaf met nummer -1."},
        {2, 2, "Staaf nr. 2 heeft lengte 0 en kan niet in gelijke delen worden gesplitst."},
    };
    // Bar number 0, a free slot, a number past the used range and a negative number are each
    // refused by name, and the zero-length bar is refused by its length. No refusal may change the
    // model.
    for (const Geval& g : gevallen) {
        EXPECT_EQ(splits(m, g.a, g.b), g.melding) << g.a;
        EXPECT_EQ(m.knoop, voor.knoop);
        EXPECT_EQ(m.staaf, voor.staaf);
        EXPECT_EQ(m.aantalknopen, voor.aantalknopen);
        EXPECT_EQ(m.aantalstaven, voor.aantalstaven);
    }
}

TEST_F(Splitsen, TooFewFreeSlotsIsRefusedUpFront)
{
    // 97 nodes: the first new node goes to 98, the others to 99, 100, ...
    for (int i = 3; i <= 97; ++i)
        addNode(m, 500 + i, 500);
    const Model voor = m;
    // Five parts need four new nodes and are refused before anything changes. Four parts need
    // three; they succeed and bring the node count to 100, with the last piece, bar 4, running
    // from node 100 to node 2.
    EXPECT_EQ(splits(m, 1, 5), "De knooppuntentabel is te vol om staaf nr. 1 in 5 delen te splitsen.");
    EXPECT_EQ(m.knoop, voor.knoop);
    EXPECT_EQ(m.staaf, voor.staaf);
    EXPECT_EQ(m.aantalknopen, 97);
    EXPECT_EQ(m.aantalstaven, 1);
    ASSERT_EQ(splits(m, 1, 4), "");
    EXPECT_EQ(m.aantalknopen, 100);
    EXPECT_EQ(m.staaf[4], bar(100, 2));

    Model s;
    addNode(s, 100, 100);
    addNode(s, 400, 100);
    // addBar stores 95 copies of bar 1-2 without checks, filling slots 1 to 95.
    for (int i = 0; i < 95; ++i)
        addBar(s, 1, 2);
    // Free bar slots: 96..99 and the split bar's own slot.
    const Model svoor = s;
    // Six parts need five slots beyond bar 1's own and only four are free, so the refusal comes
    // first. Five parts fit exactly and fill slot 99.
    EXPECT_EQ(splits(s, 1, 6), "De staaftabel is te vol om staaf nr. 1 in 6 delen te splitsen.");
    EXPECT_EQ(s.staaf, svoor.staaf);
    EXPECT_EQ(s.knoop, svoor.knoop);
    EXPECT_EQ(s.aantalknopen, 2);
    ASSERT_EQ(splits(s, 1, 5), "");
    EXPECT_EQ(s.aantalstaven, 99);
    EXPECT_EQ(s.staaf[1], bar(1, 3));
    EXPECT_EQ(s.staaf[99], bar(6, 2));
}

// Five nodes in a row; bars 3-4 and 4-5; loads and supports on them.
class SelectieVerwijderen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Node i carries load (0, 10*i), so a moved load shows where its node went.
        for (int i = 1; i <= 5; ++i) {
            addNode(m, 100 * i, 100);
            m.last[i] = {0.0, 10.0 * i};
        }
        addBar(m, 3, 4);
        addBar(m, 4, 5);
    }
    std::string verwijder()
    {
        // The callback counts and copies the model as it is when the snapshot is asked for, before
        // any node goes.
        return verwijderselectie(m, e, [this] {
            ++backups;
            snapshot = m;
        });
    }
    Model m;
    EditState e;
    int backups = 0;
    Model snapshot;
};

TEST_F(SelectieVerwijderen, StopsAtNodeWithBarAndStillCompacts)
{
    m.geselecteerd[2] = 1;
    m.geselecteerd[4] = 1;
    m.geselecteerd[5] = 1;
    // Node 2 goes, but node 4 carries a bar, so the run stops there with the message; the
    // remaining nodes are still compacted.
    EXPECT_EQ(verwijder(),
              "U kunt geen knooppunt verwijderen \nwaar een staaf aan vast zit!\n\n"
              "Verwijder dus eerst de staven die aan \ndit knooppunt vast zitten!");
    EXPECT_EQ(backups, 1);
    // Old nodes 3, 4 and 5 become 2, 3 and 4 with their loads, the bars follow them, and slot 5 is
    // emptied.
    EXPECT_EQ(m.aantalknopen, 4);
    EXPECT_EQ(m.knoop[1], (Knoop{100, 100}));
    EXPECT_EQ(m.knoop[2], (Knoop{300, 100}));
    EXPECT_EQ(m.knoop[4], (Knoop{500, 100}));
    EXPECT_EQ(m.knoop[5], Knoop{});
    EXPECT_EQ(m.last[2], (Last{0.0, 30.0}));
    EXPECT_EQ(m.staaf[1], bar(2, 3));
    EXPECT_EQ(m.staaf[2], bar(3, 4));
    // The refused nodes stay selected under their new numbers.
    EXPECT_EQ(m.geselecteerd[2], 0);
    EXPECT_EQ(m.geselecteerd[3], 1);
    EXPECT_EQ(m.geselecteerd[4], 1);
    EXPECT_EQ(m.geselecteerd[5], 0);
}

TEST_F(SelectieVerwijderen, OneSnapshotBringsBackTheWholeSelection)
{
    addNode(m, 600, 100);
    addNode(m, 700, 100);
    const Model voor = m;
    m.geselecteerd[1] = 1;
    m.geselecteerd[6] = 1;
    // Nodes 1, 6 and 7 carry no bar, so all three go under one snapshot, which still holds all
    // seven nodes.
    m.geselecteerd[7] = 1;
    EXPECT_EQ(verwijder(), "");
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(m.aantalknopen, 4);
    EXPECT_EQ(m.staaf[1], bar(2, 3));
    EXPECT_EQ(snapshot.knoop, voor.knoop);
    EXPECT_EQ(snapshot.aantalknopen, 7);
}

TEST_F(SelectieVerwijderen, SupportsAndFirstEndFollowTheRenumbering)
{
    m.scharnierknoop = 1;  // removed with its node
    m.rolknoop = 5;        // becomes 3
    addNode(m, 600, 100);
    staafcreatie(e);
    e.panel1Zichtbaar = true;
    e.beginknoop = 6;
    e.label3 = "Beginknoop is 6      Wijs een knooppunt aan voor het staafeinde";
    m.geselecteerd[1] = 1;
    m.geselecteerd[2] = 1;
    // With nodes 1 and 2 gone, node 5 becomes 3 and the first end 6 becomes 4. Its label is
    // rewritten and panel 1 stays open.
    EXPECT_EQ(verwijder(), "");
    EXPECT_EQ(m.scharnierknoop, 0);
    EXPECT_EQ(m.rolknoop, 3);
    EXPECT_EQ(e.beginknoop, 4);
    EXPECT_EQ(e.label3, "Beginknoop is 4      Wijs een knooppunt aan voor het staafeinde");
    EXPECT_TRUE(e.panel1Zichtbaar);

    // A removed first end ends the first end.
    m.geselecteerd[4] = 1;
    // Node 4 is now the first end itself, so deleting it clears the first end and hides panel 1
    // while bar mode stays.
    EXPECT_EQ(verwijder(), "");
    EXPECT_EQ(e.beginknoop, 0);
    EXPECT_FALSE(e.panel1Zichtbaar);
    EXPECT_EQ(e.prompt, kPromptStaaf);
}

TEST_F(SelectieVerwijderen, RefusalAtFirstSelectedNodeChangesNothing)
{
    m.geselecteerd[3] = 1;
    m.geselecteerd[1] = 0;
    const Model voor = m;
    // The first selected node, 3, carries a bar, so the refusal comes before any snapshot or
    // change.
    EXPECT_EQ(verwijder(), kMeldingKnoopMetStaaf);
    EXPECT_EQ(backups, 0);
    EXPECT_EQ(m.knoop, voor.knoop);
    EXPECT_EQ(m.geselecteerd, voor.geselecteerd);
    EXPECT_EQ(m.aantalknopen, 5);
}

TEST(Steunpunten, ClicksPlaceSupportAndEndMode)
{
    Model m;
    addNode(m, 100, 100);
    addNode(m, 200, 100);
    EditState e;
    e.panel1Zichtbaar = true;
    scharniermodus(e);
    EXPECT_EQ(e.prompt, "Wijs het knooppunt aan waar het scharnier moet komen.");
    EXPECT_FALSE(e.panel1Zichtbaar);
    // A miss in a support mode places nothing and keeps the mode waiting.
    EXPECT_FALSE(steunpuntklik(m, e, 0));
    EXPECT_EQ(e.prompt, kPromptScharnier);
    EXPECT_TRUE(steunpuntklik(m, e, 2));
    EXPECT_EQ(m.scharnierknoop, 2);
    EXPECT_TRUE(e.prompt.empty());

    rolmodus(e);
    EXPECT_EQ(e.prompt, "Wijs het knooppunt aan waar de roloplegging moet komen.");
    EXPECT_FALSE(steunpuntklik(m, e, 0));
    // Placing the roller on the hinge's node leaves the hinge where it is.
    EXPECT_TRUE(steunpuntklik(m, e, 2));
    EXPECT_EQ(m.rolknoop, 2);
    EXPECT_EQ(m.scharnierknoop, 2);
    EXPECT_TRUE(e.prompt.empty());
    // Without a support mode a click places nothing.
    EXPECT_FALSE(steunpuntklik(m, e, 1));
    EXPECT_EQ(m.rolknoop, 2);
}

TEST(Steunpunten, RollerAngleRoundTripsThroughWholeDegrees)
{
    Model m;
    EXPECT_EQ(rolhoekTekst(m), "0");
    zetRolhoek(m, 30);
    EXPECT_EQ(m.rolhoek, Real6(30 * 0.017453292519943295));
    // The text is the stored angle rounded back to whole degrees.
    EXPECT_EQ(rolhoekTekst(m), "30");
    zetRolhoek(m, -45);
    EXPECT_EQ(rolhoekTekst(m), "-45");
    m.rolhoek = -0.001;  // rounds to -0
    EXPECT_EQ(rolhoekTekst(m), "0");
    m.rolhoek = 29.6 * 0.017453292519943295;  // angles from a file need not be whole
    EXPECT_EQ(rolhoekTekst(m), "30");
}

TEST(GeheelGetal, AcceptsWholeNumbersOnly)
{
    // Surrounding spaces and one leading sign are accepted. Decimals, commas, trailing letters,
    // doubled signs and blank text are not, and 2147483647 is the largest value accepted.
    const struct {
        const char* tekst;
        std::optional<long> waarde;
    } gevallen[] = {
        {"2", 2},       {" 12 ", 12},  {"+7", 7},          {"-30", -30},        {"0", 0},
        {"abc", {}},    {"", {}},      {"  ", {}},         {"1.5", {}},         {"1,5", {}},
        {"2x", {}},     {"+-3", {}},   {"++3", {}},        {"2147483647", 2147483647L},
        {"2147483648", {}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(geheelGetal(g.tekst), g.waarde) << '"' << g.tekst << '"';
    EXPECT_EQ(meldingGeenGeheelGetal("abc"), "'abc' is geen geheel getal.");
}

} // namespace
} // namespace zd
