/*
 * Converts the millimetre grid spacing to drawing units, snaps points and moves to that grid, and
 * picks the bar under a pixel by its distance to each bar's screen segment.
 */
#include "view/raster.h"

#include <cmath>

namespace zd {

std::optional<double> rastermaat(const Model& m, const ViewState& v)
{
    if (!v.raster)
        return std::nullopt;
    // A negative spacing counts as its absolute value. A scale of 0 makes g infinite or NaN, which
    // is refused below.
    const double g = std::fabs(v.rasterafstand / m.schaal);
    if (!std::isfinite(g) || g <= 0.0 || !fitsReal6(g))
        return std::nullopt;
    return g;
}

namespace {
double rond(double c, double g)
{
    const double r = std::nearbyint(c / g) * g;
    return std::isfinite(r) ? r : c;
}
} // namespace

Punt oprooster(const Model& m, const ViewState& v, Punt p)
{
    const auto g = rastermaat(m, v);
    if (!g)
        return p;
    return {rond(p.x, *g), rond(p.y, *g)};
}

Punt verschuivingoprooster(const Model& m, const ViewState& v, int knoop, Punt d)
{
    if (knoop < 1 || knoop > kSlots || !rastermaat(m, v))
        return d;
    const Knoop& k = m.knoop[knoop];
    // The node's target is snapped, not the move. A node at x = 13 on a 10-unit grid moved by 4
    // targets 17, which snaps to 20, so the move becomes 7.
    const Punt doel = oprooster(m, v, {k.x + d.x, k.y + d.y});
    return {doel.x - k.x, doel.y - k.y};
}

int aangewezenstaaf(const Model& m, const ViewState& v, int X, int Y)
{
    int beste = 0;
    double besteAfstand = 4.0;
    // A press within 4 pixels of either end belongs to the node, so that bar is not picked.
    const auto opKnoop = [&](const Pixel& p) { return std::llabs(static_cast<long long>(p.x) - X) < 5 &&
                                                      std::llabs(static_cast<long long>(p.y) - Y) < 5; };
    for (int i = 1; i <= m.aantalstaven; ++i) {
        const Staaf& s = m.staaf[i];
        if (s.begin == 0 || s.eind == 0)
            continue;
        const auto a = naarscherm(v, m.knoop[s.begin].x, m.knoop[s.begin].y);
        const auto b = naarscherm(v, m.knoop[s.eind].x, m.knoop[s.eind].y);
        if (!a || !b || opKnoop(*a) || opKnoop(*b))
            continue;
        const double ax = a->x, ay = a->y, dx = double(b->x) - ax, dy = double(b->y) - ay;
        const double l2 = dx * dx + dy * dy;
        // Projection of the press on the segment, clamped to [0, 1]; a zero-length bar measures
        // from its begin pixel.
        double t = l2 > 0 ? ((X - ax) * dx + (Y - ay) * dy) / l2 : 0.0;
        t = std::fmax(0.0, std::fmin(1.0, t));
        const double afstand = std::hypot(ax + t * dx - X, ay + t * dy - Y);
        // The strict < keeps the lower-numbered bar on a tie.
        if (afstand <= 4.0 && (beste == 0 || afstand < besteAfstand)) {
            beste = i;
            besteAfstand = afstand;
        }
    }
    return beste;
}

} // namespace zd
