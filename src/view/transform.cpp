#include "view/transform.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace zd {

namespace {

bool fits32(double r)
{
    return r >= static_cast<double>(INT_MIN) && r <= static_cast<double>(INT_MAX);
}

std::optional<int> checked(std::int64_t r)
{
    if (r < INT_MIN || r > INT_MAX)
        return std::nullopt;
    return static_cast<int>(r);
}

// A whole number written plainly; never "-0", never an exponent.
std::string geheel(double r)
{
    if (!std::isfinite(r))
        return "?";
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::nearbyint(r) + 0.0);
    return buf;
}

} // namespace

std::optional<int> rondaf(double r)
{
    // nearbyint rounds half to even in the default rounding mode.
    const double n = std::nearbyint(r);
    if (!fits32(n))   // also false for NaN
        return std::nullopt;
    return static_cast<int>(n);
}

std::optional<Pixel> naarscherm(const ViewState& v, double x, double y)
{
    const auto rx = rondaf(v.vergroting * x);
    const auto ry = rondaf(v.vergroting * y);
    if (!rx || !ry)
        return std::nullopt;
    const auto X = checked(std::int64_t{*rx} + v.verschuivingx);
    const auto Y = checked(std::int64_t{v.verschuivingy} + v.tekenhoogte - *ry);
    if (!X || !Y)
        return std::nullopt;
    return Pixel{*X, *Y};
}

Punt naarmodel(const ViewState& v, int X, int Y)
{
    const double g = v.vergroting;
    return {static_cast<double>(std::int64_t{X} - v.verschuivingx) / g,
            static_cast<double>(std::int64_t{v.tekenhoogte} + v.verschuivingy - Y) / g};
}

std::string muispositie(const Model& m, const ViewState& v, int X, int Y)
{
    // The quotient first, then times the whole pixel difference.
    const double f = m.schaal / v.vergroting;
    const double x = f * static_cast<double>(std::int64_t{X} - v.verschuivingx);
    const double y = f * static_cast<double>(std::int64_t{v.tekenhoogte} - Y + v.verschuivingy);
    return "x= " + geheel(x) + " y= " + geheel(y);
}

namespace {
bool zoom(ViewState& v, double factor)
{
    const double r = round6(v.vergroting * factor);
    if (!std::isfinite(r) || r == 0.0)
        return false;
    v.vergroting = r;
    return true;
}
} // namespace

bool inzoomen(ViewState& v) { return zoom(v, 1.1); }
bool uitzoomen(ViewState& v) { return zoom(v, 0.9090909090909091); }

namespace {
int binnen32(double r)
{
    return static_cast<int>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
} // namespace

bool zoomom(ViewState& v, bool in, int X, int Y)
{
    const Punt p = naarmodel(v, X, Y);
    if (!(in ? inzoomen(v) : uitzoomen(v)))
        return false;
    // Invert naarscherm for the new factor: X = round(g x) + sx and
    // Y = sy + tekenhoogte - round(g y).
    const double rx = std::nearbyint(v.vergroting * p.x);
    const double ry = std::nearbyint(v.vergroting * p.y);
    v.verschuivingx = binnen32(X - rx);
    v.verschuivingy = binnen32(Y - static_cast<double>(v.tekenhoogte) + ry);
    return true;
}

Beeld passendmaken(const Model& m, const ViewState& v, int W, int H)
{
    Beeld b{v.vergroting, {v.verschuivingx, v.verschuivingy}};
    double minx = 0, maxx = 0, miny = 0, maxy = 0;
    bool leeg = true;
    for (int i = 1; i <= m.aantalknopen; ++i) {
        if (!knoopInGebruik(m, i))
            continue;
        const double x = m.knoop[i].x, y = m.knoop[i].y;
        minx = leeg ? x : std::min(minx, x);
        maxx = leeg ? x : std::max(maxx, x);
        miny = leeg ? y : std::min(miny, y);
        maxy = leeg ? y : std::max(maxy, y);
        leeg = false;
    }
    if (leeg)
        return b;
    // Room for the support symbols with their reactions and for load arrows.
    const int marge = std::max(40, std::min(W, H) / 10);
    const double bw = std::max(1, W - 2 * marge), bh = std::max(1, H - 2 * marge);
    double g = std::numeric_limits<double>::infinity();
    if (maxx > minx)
        g = std::min(g, bw / (maxx - minx));
    if (maxy > miny)
        g = std::min(g, bh / (maxy - miny));
    if (std::isfinite(g) && fitsReal6(g) && round6(g) > 0.0)
        b.vergroting = round6(g);
    const double cx = std::nearbyint(b.vergroting * minx) + std::nearbyint(b.vergroting * maxx);
    const double cy = std::nearbyint(b.vergroting * miny) + std::nearbyint(b.vergroting * maxy);
    // The middle of the nodes' pixel box in the middle of the drawing.
    b.verschuiving.x = binnen32(std::trunc((W - cx) / 2));
    b.verschuiving.y = binnen32(std::trunc((H - 2.0 * v.tekenhoogte + cy) / 2));
    return b;
}

Verschuiving centreren(const Model& m, const ViewState& v, int W, int H, bool alleenGeselecteerd)
{
    // Bounds in doubles: they hold every whole pixel value exactly far beyond
    // 32 bits, so an extreme zoom cannot overflow here.
    // The start values only stand when no node counts; the first node that
    // does sets the bounds, so nodes beyond 100000 pixels are centred too.
    double minX = 100000, maxX = -100000, minY = 100000, maxY = -100000;
    bool leeg = true;
    for (int i = 1; i <= m.aantalknopen; ++i) {
        if (alleenGeselecteerd && !m.geselecteerd[i])
            continue;
        const double px = std::nearbyint(v.vergroting * m.knoop[i].x);
        const double py = v.tekenhoogte - std::nearbyint(v.vergroting * m.knoop[i].y);
        if (!std::isfinite(px) || !std::isfinite(py))
            continue;
        if (leeg || px < minX) minX = px;
        if (leeg || px > maxX) maxX = px;
        if (leeg || py < minY) minY = py;
        if (leeg || py > maxY) maxY = py;
        leeg = false;
    }
    auto half = [](double s) {
        const double t = std::trunc(s / 2);   // div: toward zero
        return static_cast<int>(std::clamp(t, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    };
    return {half(W - maxX - minX), half(H - maxY - minY)};
}

void verschuifbeeld(ViewState& v, std::int64_t dX, std::int64_t dY)
{
    const auto som = [](int shift, std::int64_t d) {
        // A drag of more than 2^33 pixels saturates anyway; clamping it first
        // keeps the sum itself from overflowing.
        d = std::clamp<std::int64_t>(d, -(std::int64_t{1} << 33), std::int64_t{1} << 33);
        return static_cast<int>(std::clamp<std::int64_t>(shift + d, INT_MIN, INT_MAX));
    };
    v.verschuivingx = som(v.verschuivingx, dX);
    v.verschuivingy = som(v.verschuivingy, dY);
}

void volgendekaraktergrootte(ViewState& v)
{
    if (v.karaktergrootte < 12)
        ++v.karaktergrootte;
    if (v.karaktergrootte == 12)
        v.karaktergrootte = 5;
}

} // namespace zd
