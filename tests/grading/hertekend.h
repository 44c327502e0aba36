#pragma once
// A truss as another student would draw it: other numbers, another place,
// another scale. For the comparison tests.
#include "model/model.h"

#include <vector>

namespace zd::test {

// The same truss drawn by someone else: node i of the copy is node
// volgorde[i - 1] of the original, bars come in reverse order with their
// ends swapped, everything is moved by (dx, dy) mm and drawn at `schaal`.
inline Model hertekend(const Model& m, const std::vector<int>& volgorde, double dx, double dy, double schaal)
{
    Model c;
    initieren(c);
    c.schaal = schaal;
    std::vector<int> nieuw(kSlots + 1, 0);
    for (std::size_t i = 0; i < volgorde.size(); ++i) {
        const int oud = volgorde[i], n = static_cast<int>(i) + 1;
        nieuw[static_cast<std::size_t>(oud)] = n;
        c.knoop[n] = {(m.knoop[oud].x * m.schaal + dx) / schaal, (m.knoop[oud].y * m.schaal + dy) / schaal};
        c.last[n] = m.last[oud];
    }
    c.aantalknopen = static_cast<int>(volgorde.size());
    for (int s = m.aantalstaven; s >= 1; --s) {
        if (!staafInGebruik(m, s))
            continue;
        const int b = nieuw[m.staaf[s].eind], e = nieuw[m.staaf[s].begin];
        if (b && e)
            c.staaf[++c.aantalstaven] = {static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(e)};
    }
    c.scharnierknoop = nieuw[static_cast<std::size_t>(m.scharnierknoop)];
    c.rolknoop = nieuw[static_cast<std::size_t>(m.rolknoop)];
    c.rolhoek = m.rolhoek;
    return c;
}

} // namespace zd::test
