/*
 * Keeps undo and redo as two bounded stacks of whole-truss snapshots plus begin_, the state the
 * step in progress started from. Every public call compares begin_ with the caller's current state
 * through sameTruss. settle turns a difference into a closed step on the undo stack and drops the
 * redo stack. undo and redo then move the current state onto the opposite stack and return the
 * snapshot to restore, which also becomes the new begin_.
 */
#include "model/history.h"

#include <bit>
#include <cstdint>

namespace zd {

namespace {

// Bitwise, so that a value that is not a number still equals itself.
bool same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

bool sameTruss(const Model& a, const Model& b)
{
    if (a.aantalknopen != b.aantalknopen || a.aantalstaven != b.aantalstaven || a.rolknoop != b.rolknoop
        || a.scharnierknoop != b.scharnierknoop || !same(a.rolhoek, b.rolhoek) || !same(a.schaal, b.schaal)
        || a.deelberekend != b.deelberekend || a.staaf != b.staaf || a.profielgegevens != b.profielgegevens)
        return false;
    for (int i = 1; i <= kSlots; ++i) {
        if (!same(a.knoop[i].x, b.knoop[i].x) || !same(a.knoop[i].y, b.knoop[i].y) || !same(a.last[i].h, b.last[i].h)
            || !same(a.last[i].v, b.last[i].v))
            return false;
    }
    return true;
}

bool sameTruss(const TrussState& a, const TrussState& b)
{
    return a.deeltrelmon == b.deeltrelmon && sameTruss(a.model, b.model);
}

// A depth of 0 would let push empty a stack right after filling it, so the depth is raised to 1.
History::History(std::size_t depth) : depth_(depth < 1 ? 1 : depth) {}

void History::clear(const TrussState& now)
{
    undo_.clear();
    redo_.clear();
    begin_ = now;
}

void History::push(std::deque<TrussState>& stack, const TrussState& s)
{
    stack.push_back(s);
    while (stack.size() > depth_)
        stack.pop_front();
}

void History::settle(const TrussState& now)
{
    if (sameTruss(begin_, now))
        return;
    push(undo_, begin_);
    redo_.clear();
    begin_ = now;
}

void History::aboutToChange(const TrussState& now)
{
    if (scopes_ > 0) {
        if (scopeBegun_)
            return;
        scopeBegun_ = true;
    }
    settle(now);
    // The latest results and selection belong to the state an undo returns to.
    begin_ = now;
}

bool History::canUndo(const TrussState& now) const
{
    return !undo_.empty() || !sameTruss(begin_, now);
}

bool History::canRedo(const TrussState& now) const
{
    // A change since the step began would be settled by the next call, which clears redo_, so redo
    // is offered only while there is none.
    return !redo_.empty() && sameTruss(begin_, now);
}

std::optional<TrussState> History::undo(const TrussState& now)
{
    settle(now);
    if (undo_.empty())
        return std::nullopt;
    push(redo_, now);
    begin_ = undo_.back();
    undo_.pop_back();
    return begin_;
}

std::optional<TrussState> History::redo(const TrussState& now)
{
    settle(now);
    if (redo_.empty())
        return std::nullopt;
    push(undo_, now);
    begin_ = redo_.back();
    redo_.pop_back();
    return begin_;
}

} // namespace zd
