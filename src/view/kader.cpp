/*
 * Hit-tests every node in use against a dragged selection rectangle in screen pixels and returns
 * the enclosed node numbers in ascending order.
 */
#include "view/kader.h"

#include "view/transform.h"

#include <algorithm>

namespace zd {

std::vector<int> knopenInKader(const Model& m, const ViewState& v, int beginX, int beginY, int hoekX, int hoekY)
{
    std::vector<int> binnen;
    // Node numbers above kSlots are never examined, even when aantalknopen is larger.
    const int n = std::min(m.aantalknopen, kSlots);
    for (int i = 1; i <= n; ++i) {
        if (!knoopInGebruik(m, i))
            continue;
        const auto p = naarscherm(v, m.knoop[i].x, m.knoop[i].y);
        if (p && beginX < p->x && p->x < hoekX && beginY < p->y && p->y < hoekY)
            binnen.push_back(i);
    }
    return binnen;
}

} // namespace zd
