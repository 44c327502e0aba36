/*
 * Tests the undo history of the truss editor. A command first passes the current TrussState to
 * aboutToChange and then changes it. undo and redo return the state to go to and leave the caller
 * to adopt it. sameTruss decides what counts as a change: file fields and the sub-truss flag do,
 * results and the selection do not. A Scope merges several hook calls into one step, a change made
 * without the hook is still one step, and the history keeps at most depth() steps.
 */
#include "model/history.h"
#include "support/truss.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace zd;
using zd::test::truss;

namespace {

// Node 3 starts at x = 200, so after k calls of verschuif its x is 200 + 10k. Later tests read the
// number of steps from that.
TrussState driehoek()
{
    TrussState s;
    s.model = truss({{100, 100}, {300, 100}, {200, 250}}, {{1, 2}, {2, 3}, {1, 3}});
    s.model.scharnierknoop = 1;
    s.model.rolknoop = 2;
    s.model.last[3] = {0, 10};
    return s;
}

// One command: the hook, then a change.
void opdracht(History& h, TrussState& nu, const std::function<void(Model&)>& verander)
{
    // The hook comes before the change, so the history can keep the state as it was before the
    // command.
    h.aboutToChange(nu);
    verander(nu.model);
}

// Each call moves node 3 by another 10, so every command gives a state of its own.
void verschuif(Model& m) { m.knoop[3].x += 10; }

} // namespace

TEST(TrussState, EveryFieldTheFileHoldsAndTheSubtrussStateCountAsAChange)
{
    const TrussState basis = driehoek();
    struct Geval {
        const char* naam;
        std::function<void(TrussState&)> verander;
    };
    const Geval gevallen[] = {
        {"node x", [](TrussState& s) { s.model.knoop[2].x = 301; }},
        {"node y", [](TrussState& s) { s.model.knoop[2].y = 101; }},
        {"free slot beyond the range", [](TrussState& s) { s.model.knoop[50].y = 5; }},
        {"bar", [](TrussState& s) { s.model.staaf[3] = {3, 1}; }},
        {"load", [](TrussState& s) { s.model.last[1].h = 1; }},
        {"profile byte", [](TrussState& s) { s.model.profielgegevens[1][7] = 9; }},
        {"node count", [](TrussState& s) { s.model.aantalknopen = 4; }},
        {"bar count", [](TrussState& s) { s.model.aantalstaven = 2; }},
        {"roller", [](TrussState& s) { s.model.rolknoop = 3; }},
        {"hinge", [](TrussState& s) { s.model.scharnierknoop = 3; }},
        {"roller angle", [](TrussState& s) { s.model.rolhoek = 0.5; }},
        {"scale", [](TrussState& s) { s.model.schaal = 20.0; }},
        {"part calculated", [](TrussState& s) { s.model.deelberekend = true; }},
        {"part panel", [](TrussState& s) { s.deeltrelmon = true; }},
    };
    for (const Geval& g : gevallen) {
        // Each case starts from a fresh copy of the base, so exactly one field differs when
        // sameTruss is asked.
        TrussState s = basis;
        g.verander(s);
        EXPECT_FALSE(sameTruss(basis, s)) << g.naam;
    }

    // Results, the selection and the stop request are no change.
    TrussState s = basis;
    // All of these are results, the selection or the stop flag: set together they must still
    // compare equal to the base.
    s.model.staafkracht[1] = 5;
    s.model.berekend[1] = 1;
    s.model.onbekend[2] = 1;
    s.model.rolreactiex = 3;
    s.model.ritteractief = true;
    s.model.geselecteerd[1] = 1;
    s.model.afbreken = true;
    EXPECT_TRUE(sameTruss(basis, s));
}

TEST(History, UndoAndRedoWalkTheCommandsBothWays)
{
    History h;
    TrussState nu = driehoek();
    h.clear(nu);
    EXPECT_FALSE(h.canUndo(nu));
    EXPECT_FALSE(h.canRedo(nu));

    // na[i] is the state after i steps, na[0] the state at clear.
    std::vector<TrussState> na{nu};
    opdracht(h, nu, verschuif);
    na.push_back(nu);
    opdracht(h, nu, [](Model& m) { m.last[2].v = 7; });
    na.push_back(nu);
    {
        // One action whose parts each call the hook is still one step.
        History::Scope actie(h);
        // Inside the scope the second hook call, made after a change, does not open a new step, so
        // the roller move and the angle together form step 3.
        h.aboutToChange(nu);
        nu.model.rolknoop = 3;
        h.aboutToChange(nu);
        nu.model.rolhoek = 1.0;
    }
    na.push_back(nu);
    // Outside a scope each call after a change begins a step of its own.
    opdracht(h, nu, verschuif);
    na.push_back(nu);
    opdracht(h, nu, verschuif);
    na.push_back(nu);

    // Steps are undone from the fifth back to the first. The test copies each returned state into
    // `nu` itself, because canUndo and undo are asked with the current state.
    for (int i = 4; i >= 0; --i) {
        ASSERT_TRUE(h.canUndo(nu));
        const auto s = h.undo(nu);
        ASSERT_TRUE(s);
        EXPECT_TRUE(sameTruss(*s, na[static_cast<std::size_t>(i)])) << i;
        nu = *s;
    }
    EXPECT_FALSE(h.canUndo(nu));
    // With nothing left to undo, undo returns an empty result.
    EXPECT_FALSE(h.undo(nu));
    for (std::size_t i = 1; i <= 5; ++i) {
        ASSERT_TRUE(h.canRedo(nu));
        const auto s = h.redo(nu);
        ASSERT_TRUE(s);
        EXPECT_TRUE(sameTruss(*s, na[i])) << i;
        nu = *s;
    }
    EXPECT_FALSE(h.canRedo(nu));
    EXPECT_FALSE(h.redo(nu));
}

TEST(History, UndoGivesBackResultsAndSelectionAsTheyWereBeforeTheCommand)
{
    History h;
    TrussState nu = driehoek();
    // Results and a selection are set before clear, so the state before the command holds them.
    nu.model.staafkracht[1] = 12.5;
    nu.model.berekend[1] = 1;
    nu.model.geselecteerd[3] = 1;
    h.clear(nu);
    const TrussState voor = nu;
    opdracht(h, nu, [](Model& m) {
        m.knoop[3].y = 300;
        m.staafkracht[1] = 0;
        m.berekend[1] = 0;
        m.geselecteerd[3] = 0;
    });
    // sameTruss ignores results and selection, so the checks on the returned state are what show
    // that undo brings them back too.
    const auto s = h.undo(nu);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->model.staafkracht[1], 12.5);
    EXPECT_EQ(s->model.berekend, voor.model.berekend);
    EXPECT_EQ(s->model.geselecteerd, voor.model.geselecteerd);
}

TEST(History, ARefusedCommandLeavesTheHistoryAndItsRedoStepsAsTheyWere)
{
    History h;
    TrussState nu = driehoek();
    h.clear(nu);
    opdracht(h, nu, verschuif);
    // After this undo there is one redo step and nothing to undo.
    nu = *h.undo(nu);
    const TrussState begin = nu;

    // Neither hook call follows a change to the truss, so neither makes a step. The redo step must
    // survive both.
    h.aboutToChange(nu);                 // refused: nothing changes
    nu.model.geselecteerd[1] = 1;        // a selection is no change either
    h.aboutToChange(nu);
    EXPECT_FALSE(h.canUndo(nu));
    ASSERT_TRUE(h.canRedo(nu));
    const auto s = h.redo(nu);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->model.knoop[3].x, begin.model.knoop[3].x + 10);
}

TEST(History, ANewChangeAfterUndoingDropsTheRedoSteps)
{
    History h;
    TrussState nu = driehoek();
    h.clear(nu);
    opdracht(h, nu, verschuif);
    opdracht(h, nu, verschuif);
    nu = *h.undo(nu);
    ASSERT_TRUE(h.canRedo(nu));

    // Also a change that did not call the hook: redoing would lose it.
    nu.model.last[1].v = 4;
    EXPECT_FALSE(h.canRedo(nu));
    EXPECT_FALSE(h.redo(nu));
    // The change itself is one step back.
    const auto s = h.undo(nu);
    ASSERT_TRUE(s);
    // Undo returns the state before the unhooked change: the load is 0 again and node 3 keeps the
    // one remaining shift, 200 + 10 = 210.
    EXPECT_EQ(s->model.last[1].v, 0.0);
    EXPECT_EQ(s->model.knoop[3].x, 210.0);
}

TEST(History, KeepsItsDepthAndDropsTheOldestSteps)
{
    History h;
    ASSERT_GE(h.depth(), 100u);
    TrussState nu = driehoek();
    h.clear(nu);
    // Five commands more than the history holds, so the five oldest steps must be dropped.
    const int n = static_cast<int>(h.depth()) + 5;
    for (int i = 0; i < n; ++i)
        opdracht(h, nu, verschuif);
    int terug = 0;
    while (auto s = h.undo(nu)) {
        nu = *s;
        ++terug;
    }
    EXPECT_EQ(terug, static_cast<int>(h.depth()));
    // Only depth() steps come back, so node 3 ends at 200 + 10 × 5 = 250, with the oldest five
    // shifts kept.
    EXPECT_EQ(nu.model.knoop[3].x, 200.0 + 10 * (n - static_cast<int>(h.depth())));
    int vooruit = 0;
    while (auto s = h.redo(nu)) {
        nu = *s;
        ++vooruit;
    }
    EXPECT_EQ(vooruit, terug);
    EXPECT_EQ(nu.model.knoop[3].x, 200.0 + 10 * n);
}

TEST(History, ClearStartsAgainFromTheGivenState)
{
    History h;
    TrussState nu = driehoek();
    h.clear(nu);
    opdracht(h, nu, verschuif);
    TrussState leeg;
    initieren(leeg.model);
    // clear with an empty model forgets every step, including the one made on the triangle.
    h.clear(leeg);
    EXPECT_FALSE(h.canUndo(leeg));
    EXPECT_FALSE(h.canRedo(leeg));
    EXPECT_FALSE(h.undo(leeg));
}
