/*
 * Converts between model node positions and picture pixels, and applies picture clicks to the
 * model. Positions go through naarscherm with a default view whose drawing height is set to H, so
 * one pixel is one drawing unit. Hits are tested in a box reaching 4 pixels either way around a
 * node's pixel. A left click fills the next free slot; a right click clears every hit node without
 * bars and compacts the nodes.
 */
#include "auxiliary/plaatje.h"

#include "edit/editing.h"
#include "model/real6.h"
#include "view/transform.h"

#include <cmath>
#include <cstdlib>

namespace zd {

namespace {

ViewState plaatjeview(int H)
{
    ViewState v;
    v.tekenhoogte = H;
    return v;
}

bool raakt(const Model& m, int H, int i, int X, int Y)
{
    int px = 0, py = 0;
    if (!plaatjepixel(m, H, i, px, py))
        return false;
    // The test is strictly under 5 on both axes, a 9 x 9 box. The values are widened to long long
    // so the difference cannot overflow int.
    return std::llabs(static_cast<long long>(px) - X) < 5 && std::llabs(static_cast<long long>(py) - Y) < 5;
}

} // namespace

int plaatjehoogte(int pw, int ph, int W)
{
    if (pw <= 0 || ph <= 0 || W <= 0)
        return 0;
    // Example: a 400 x 300 picture at width 1000 gives 1000 / 400 * 300 = 750.
    const double h = std::nearbyint(static_cast<double>(W) / pw * ph);
    return h > 65535.0 ? 65535 : static_cast<int>(h);
}

bool plaatjepixel(const Model& m, int H, int i, int& X, int& Y)
{
    // A free slot has no place on the picture (it would sit at (0, H)).
    if (!knoopInGebruik(m, i))
        return false;
    const auto p = naarscherm(plaatjeview(H), m.knoop[i].x, m.knoop[i].y);
    if (!p)
        return false;
    X = p->x;
    Y = p->y;
    return true;
}

int knoopopplaatje(const Model& m, int H, int X, int Y)
{
    // Nodes are numbered from 1 and the first hit returns, so of overlapping nodes the lowest
    // number wins.
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (raakt(m, H, i, X, Y))
            return i;
    return 0;
}

PlaatjeKlik plaatjelinks(Model& m, int H, int X, int Y, const std::function<void()>& backup)
{
    PlaatjeKlik uit;
    if (knoopopplaatje(m, H, X, Y) != 0)
        return uit;
    // Look for a slot before the snapshot: a refused click leaves Undo alone.
    bool vrij = false;
    // Only slots 1 up to kSlots - 1 are checked.
    for (int i = 1; i < kSlots && !vrij; ++i)
        vrij = !knoopInGebruik(m, i);
    if (!vrij) {
        uit.melding = kMeldingKnopenVol;
        return uit;
    }
    if (backup)
        backup();
    const auto slot = volgendeknoop(m);
    // Pixel Y becomes model y = H - Y, the inverse of plaatjepixel. With H = 600, a click at (120,
    // 450) makes a node at (120, 150).
    zetknoop(m, *slot, static_cast<double>(X), static_cast<double>(H) - Y);
    uit.knoop = *slot;
    return uit;
}

PlaatjeWeg plaatjerechts(Model& m, EditState& e, int H, int X, int Y)
{
    PlaatjeWeg uit;
    bool geweigerd = false;
    for (int i = 1; i <= m.aantalknopen; ++i) {
        if (!raakt(m, H, i, X, Y))
            continue;
        // Compaction renumbers bar ends; a bar on a removed node would end up
        // on its neighbour.
        if (staafexists(m, i)) {
            geweigerd = true;
            continue;
        }
        int px = 0, py = 0;
        // The pixel is recorded before the coordinates are cleared, so the caller can erase the
        // cross.
        plaatjepixel(m, H, i, px, py);
        uit.verwijderd.push_back({px, py});
        m.knoop[i].x = 0.0;
        m.knoop[i].y = 0.0;
    }
    // Compaction runs once after the loop, so the numbers tested in the loop stay valid until
    // then.
    if (!uit.verwijderd.empty())
        comprimeerknopen(m, e);
    if (geweigerd)
        uit.melding = kMeldingPlaatjeKnoopMetStaaf;
    return uit;
}

} // namespace zd
