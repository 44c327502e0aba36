#pragma once
// Small trusses for tests, written as lists of nodes and bars.
#include "model/model.h"

#include <initializer_list>
#include <utility>

namespace zd::test {

inline Model truss(std::initializer_list<std::pair<double, double>> knopen,
                   std::initializer_list<std::pair<int, int>> staven = {})
{
    Model m;
    initieren(m);
    int i = 0;
    for (auto [x, y] : knopen)
        m.knoop[++i] = {x, y};
    m.aantalknopen = i;
    int s = 0;
    for (auto [b, e] : staven)
        m.staaf[++s] = {static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(e)};
    m.aantalstaven = s;
    return m;
}

// Puts a node in the first free slot and returns its number.
inline int addNode(Model& m, double x, double y)
{
    const int i = *volgendeknoop(m);
    m.knoop[i] = {x, y};
    return i;
}

// Puts a bar in the first free slot and returns its number.
inline int addBar(Model& m, int a, int b)
{
    const int s = *volgendestaaf(m);
    m.staaf[s] = {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
    return s;
}

// A truss with a part to take out: nodes 1-3 form a triangle that meets the
// rest only at 1 and 2. Hinge at 1, roller at 4, loads on 3 and 5.
inline Model deelEnRest()
{
    Model m = truss({{100, 100}, {300, 100}, {200, 250}, {500, 100}, {400, 250}},
                    {{1, 2}, {1, 3}, {2, 3}, {2, 4}, {4, 5}, {2, 5}, {1, 5}});
    m.scharnierknoop = 1;
    m.rolknoop = 4;
    m.last[3] = {3, 10};
    m.last[5] = {5, 20};
    return m;
}

} // namespace zd::test
