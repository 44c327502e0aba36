#pragma once
// Undo and redo of the whole truss by snapshots. A truss is a few tens of
// kilobytes, so each step keeps a complete copy: nothing can be forgotten by
// an inverse operation, and a command needs no undo code of its own.
//
// Protocol: whoever is about to change the truss calls aboutToChange() with
// the state as it still is (the window's `backup` hook does this). A step is
// kept only when the truss really differs afterwards, so a command that calls
// the hook and is then refused leaves the history as it was:
//
//     history.aboutToChange(state());   // before the first change
//     ... the command changes the model, or refuses ...
//     if (auto s = history.undo(state())) restore(*s);
#include "model/model.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace zd {

// Everything one step gives back: the whole model (file contents, supports,
// scale, profile records, calculation results and flags, the selection) and
// the sub-truss state kept beside it.
struct TrussState {
    Model model;
    bool deeltrelmon = false;   // a part is calculated held by loads alone (the red panel)
};

// True when the two states hold the same truss: every field the file holds
// plus the sub-truss state. Calculation results, the selection and the stop
// request do not count, so recalculating or selecting is no change.
bool sameTruss(const TrussState& a, const TrussState& b);
bool sameTruss(const Model& a, const Model& b);

class History {
public:
    static constexpr std::size_t kDefaultDepth = 200;

    explicit History(std::size_t depth = kDefaultDepth);

    // Forgets every step; `now` is the state the new history starts from
    // (after New, Open or restoring a recovery copy).
    void clear(const TrussState& now);

    // The hook: `now` is about to change. When the truss differs from the
    // state this step began with, that earlier change is closed as a step
    // (dropping the redo steps) and a new one begins at `now`. Inside a
    // Scope only the first call counts.
    void aboutToChange(const TrussState& now);

    // Makes one user action one step however often its parts call the hook
    // (an Alt+click in hinge mode creates a node and puts the hinge on it).
    class Scope {
    public:
        explicit Scope(History& h) : h_(h) { ++h_.scopes_; }
        ~Scope()
        {
            if (--h_.scopes_ == 0)
                h_.scopeBegun_ = false;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        History& h_;
    };

    bool canUndo(const TrussState& now) const;
    bool canRedo(const TrussState& now) const;

    // The state to restore, or nothing when there is no step. `now` is kept
    // for the opposite direction.
    std::optional<TrussState> undo(const TrussState& now);
    std::optional<TrussState> redo(const TrussState& now);

    std::size_t depth() const { return depth_; }

private:
    // Closes a change made since the current step began.
    void settle(const TrussState& now);
    void push(std::deque<TrussState>& stack, const TrussState& s);

    std::size_t depth_;
    std::deque<TrussState> undo_;
    std::deque<TrussState> redo_;
    TrussState begin_;   // the state the step in progress began with
    int scopes_ = 0;
    bool scopeBegun_ = false;
};

} // namespace zd
