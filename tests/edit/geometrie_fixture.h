#pragma once
// Trusses with a selection, for the geometry tests.
#include "model/model.h"

#include <initializer_list>
#include <utility>

namespace zd::test {

// A node and whether it is selected.
struct K {
    double x, y;
    bool sel = true;
};

// Nodes 1..n in the given order, bars in slots 1..m.
inline Model maak(std::initializer_list<K> knopen, std::initializer_list<std::pair<int, int>> staven = {})
{
    Model m;
    initieren(m);
    for (const K& k : knopen) {
        ++m.aantalknopen;
        m.knoop[m.aantalknopen] = {k.x, k.y};
        m.geselecteerd[m.aantalknopen] = k.sel ? 1 : 0;
    }
    for (auto [b, e] : staven)
        m.staaf[++m.aantalstaven] = {static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(e)};
    return m;
}

} // namespace zd::test
