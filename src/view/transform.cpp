#include "view/transform.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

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

void volgendekaraktergrootte(ViewState& v)
{
    if (v.karaktergrootte < 12)
        ++v.karaktergrootte;
    if (v.karaktergrootte == 12)
        v.karaktergrootte = 5;
}

} // namespace zd
