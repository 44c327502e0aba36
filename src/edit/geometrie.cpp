#include "edit/geometrie.h"

#include "analysis/analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace zd {

namespace {

constexpr const char* kMeldingAfstandTeGroot =
    "De afstand tussen deze knooppunten is te groot om te kunnen worden ingesteld.";

struct Nieuw {
    int knoop = 0;
    double x = 0.0;
    double y = 0.0;
};
using Plan = std::vector<Nieuw>;

// x = 0 marks a free slot: a node that would land exactly on the y axis is
// kept a thousandth of a drawing unit to the right of it, as when placed.
double opAs(double x)
{
    return round6(x) == 0.0 ? 0.001 : x;
}

bool past(double v)
{
    return std::isfinite(v) && fitsReal6(v);
}

// All-or-nothing: one coordinate that a 6-byte real cannot hold refuses the
// whole move, before the undo snapshot is taken.
std::string voerUit(Model& m, const Plan& plan, const std::function<void()>& backup)
{
    for (const Nieuw& n : plan)
        if (!past(n.x) || !past(n.y))
            return kMeldingTeGroot;
    if (plan.empty())
        return {};
    if (backup)
        backup();
    for (const Nieuw& n : plan) {
        m.knoop[n.knoop].x = opAs(n.x);
        m.knoop[n.knoop].y = n.y;
    }
    return {};
}

// Leftmost, rightmost and topmost selected node. The running extremes start
// beyond any 6-byte real, so nodes far out are found too; ties go to the
// lowest number.
struct Extremen {
    int L = 0, R = 0, T = 0;
};

Extremen extremen(const Model& m, const std::vector<int>& sel)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    double minx = inf, maxx = -inf, maxy = -inf;
    Extremen e;
    for (int i : sel) {
        const Knoop& k = m.knoop[i];
        if (k.x < minx) {
            minx = k.x;
            e.L = i;
        }
        if (k.x > maxx) {
            maxx = k.x;
            e.R = i;
        }
        if (k.y > maxy) {
            maxy = k.y;
            e.T = i;
        }
    }
    return e;
}

std::string zetAlle(Model& m, bool xAs, double waarde, const std::function<void()>& backup)
{
    Plan plan;
    for (int i : selectie(m))
        plan.push_back({i, xAs ? waarde : m.knoop[i].x.value(), xAs ? m.knoop[i].y.value() : waarde});
    return voerUit(m, plan, backup);
}

std::string verschuifAlle(Model& m, double dx, double dy, const std::function<void()>& backup)
{
    Plan plan;
    for (int i : selectie(m))
        plan.push_back({i, m.knoop[i].x + dx, m.knoop[i].y + dy});
    return voerUit(m, plan, backup);
}

// A millimetre length of the dialog in drawing units at the present zoom.
double naarEenheden(const ViewState& v, const Model& m, double mm)
{
    return mm * v.vergroting / m.schaal;
}

} // namespace

std::vector<int> selectie(const Model& m)
{
    std::vector<int> sel;
    const int n = std::min(m.aantalknopen, kSlots);
    for (int i = 1; i <= n; ++i)
        if (m.geselecteerd[i] && knoopInGebruik(m, i))
            sel.push_back(i);
    return sel;
}

bool isKnoop(const Model& m, long nummer)
{
    return nummer >= 1 && nummer <= m.aantalknopen && nummer <= kSlots && knoopInGebruik(m, static_cast<int>(nummer));
}

std::string meldingGeenKnoop(long nummer)
{
    return "Knooppunt nr. " + std::to_string(nummer) + " bestaat niet.";
}

std::string hoogtengelijk(Model& m, const std::function<void()>& backup)
{
    const std::vector<int> sel = selectie(m);
    if (sel.empty())
        return {};
    return zetAlle(m, false, m.knoop[extremen(m, sel).L].y, backup);
}

std::string linksuitlijnen(Model& m, const std::function<void()>& backup)
{
    const std::vector<int> sel = selectie(m);
    if (sel.empty())
        return {};
    return zetAlle(m, true, m.knoop[extremen(m, sel).T].x, backup);
}

std::string opeenrechte(Model& m, const std::function<void()>& backup)
{
    const std::vector<int> sel = selectie(m);
    if (sel.empty())
        return {};
    const Extremen e = extremen(m, sel);
    const double xL = m.knoop[e.L].x, yL = m.knoop[e.L].y;
    const double dx = m.knoop[e.R].x - xL, dy = m.knoop[e.R].y - yL;
    // All on one x (L = R): they already lie on a straight, vertical line.
    if (dx == 0.0)
        return {};
    Plan plan;
    for (int i : sel) {
        const Knoop& k = m.knoop[i];
        if (dy >= dx)
            plan.push_back({i, xL + (k.y - yL) * dx / dy, k.y});
        else
            plan.push_back({i, k.x, yL + (k.x - xL) * dy / dx});
    }
    return voerUit(m, plan, backup);
}

std::string gelijkverdelen(Model& m, const std::function<void()>& backup)
{
    std::vector<int> sel = selectie(m);
    if (sel.empty())
        return {};
    if (sel.size() < 2)
        return kMeldingVerdelenTweeKnopen;
    const Extremen e = extremen(m, sel);
    const double xL = m.knoop[e.L].x, yL = m.knoop[e.L].y;
    const double dx = m.knoop[e.R].x - xL, dy = m.knoop[e.R].y - yL;
    if (dx == 0.0)
        return kMeldingVerdelenVerticaal;
    const double n1 = static_cast<double>(sel.size() - 1);
    const bool steil = dy >= dx;
    // Placed in the order of their position along the line (equal positions
    // keep number order), so no two nodes exchange places.
    std::stable_sort(sel.begin(), sel.end(), [&](int a, int b) {
        return steil ? m.knoop[a].y < m.knoop[b].y : m.knoop[a].x < m.knoop[b].x;
    });
    Plan plan;
    for (std::size_t j = 0; j < sel.size(); ++j) {
        if (steil) {
            const double y = round6(yL + static_cast<double>(j) * (dy / n1));
            plan.push_back({sel[j], xL + (y - yL) * dx / dy, y});
        } else {
            const double x = round6(xL + static_cast<double>(j) * (dx / n1));
            plan.push_back({sel[j], x, yL + (x - xL) * dy / dx});
        }
    }
    return voerUit(m, plan, backup);
}

std::string zetx(Model& m, const ViewState& v, double waarde, const std::function<void()>& backup)
{
    return zetAlle(m, true, naarEenheden(v, m, waarde) + v.verschuivingx, backup);
}

std::string zety(Model& m, const ViewState& v, double waarde, const std::function<void()>& backup)
{
    return zetAlle(m, false, naarEenheden(v, m, waarde) + v.verschuivingy, backup);
}

std::string verschuifx(Model& m, const ViewState& v, double waarde, const std::function<void()>& backup)
{
    return verschuifAlle(m, naarEenheden(v, m, waarde), 0.0, backup);
}

std::string verschuify(Model& m, const ViewState& v, double waarde, const std::function<void()>& backup)
{
    return verschuifAlle(m, 0.0, naarEenheden(v, m, waarde), backup);
}

std::string uitlijning(Model& m, const ViewState& v, Uitlijning op, double waarde,
                       const std::function<void()>& backup)
{
    switch (op) {
    case Uitlijning::hoogtengelijk: return hoogtengelijk(m, backup);
    case Uitlijning::linksuitlijnen: return linksuitlijnen(m, backup);
    case Uitlijning::opeenrechte: return opeenrechte(m, backup);
    case Uitlijning::gelijkverdelen: return gelijkverdelen(m, backup);
    case Uitlijning::zetx: return zetx(m, v, waarde, backup);
    case Uitlijning::zety: return zety(m, v, waarde, backup);
    case Uitlijning::verschuifx: return verschuifx(m, v, waarde, backup);
    case Uitlijning::verschuify: return verschuify(m, v, waarde, backup);
    }
    return {};
}

Positie laatsteselectie(const Model& m, const ViewState& v)
{
    const std::vector<int> sel = selectie(m);
    if (sel.empty())
        return {};
    const Knoop& k = m.knoop[sel.back()];
    const auto mm = [&](double c, int shift) {
        const double r = round6((c - shift) * m.schaal / v.vergroting);
        return std::isfinite(r) ? r : 0.0;
    };
    return {mm(k.x, v.verschuivingx), mm(k.y, v.verschuivingy)};
}

std::string afstandgegevens(const Model& m, Afstandgegevens& g)
{
    const std::vector<int> sel = selectie(m);
    if (sel.size() != 2)
        return kMeldingTweeKnopen;
    Afstandgegevens n;
    n.p1 = sel[0];
    n.p2 = sel[1];
    const Knoop& a = m.knoop[n.p1];
    const Knoop& b = m.knoop[n.p2];
    n.dxmm = round6((b.x - a.x) * m.schaal);
    n.dymm = round6((b.y - a.y) * m.schaal);
    n.afstand = round6(std::sqrt(n.dxmm * n.dxmm + n.dymm * n.dymm));
    n.hoek12 = round6(std::atan2(n.dymm, n.dxmm));
    n.hoek21 = round6(std::atan2(-n.dymm, -n.dxmm));
    if (!std::isfinite(n.afstand))
        return kMeldingAfstandTeGroot;
    g = n;
    return {};
}

double afstandwaarde(const Afstandgegevens& g, bool radio1, Afstandoptie optie)
{
    switch (optie) {
    case Afstandoptie::kortst: return g.afstand;
    case Afstandoptie::x: return radio1 ? g.dxmm : -g.dxmm;
    case Afstandoptie::y: return radio1 ? g.dymm : -g.dymm;
    case Afstandoptie::hoek: return (radio1 ? g.hoek12 : g.hoek21) * 57.29577951308232;
    }
    return 0.0;
}

std::string zetafstand(Model& m, const Afstandgegevens& g, bool radio1, Afstandoptie optie, double v)
{
    if (!isKnoop(m, g.p1) || !isKnoop(m, g.p2))
        return kMeldingTweeKnopen;
    const int F = radio1 ? g.p1 : g.p2;
    const int M = radio1 ? g.p2 : g.p1;
    const double s = radio1 ? 1.0 : -1.0;
    const double fx = m.knoop[F].x, fy = m.knoop[F].y;
    Nieuw n{M, m.knoop[M].x, m.knoop[M].y};
    switch (optie) {
    case Afstandoptie::kortst:
        if (g.afstand == 0.0)
            return kMeldingSamenvallend;
        n.x = fx + s * (v / m.schaal) * g.dxmm / g.afstand;
        n.y = fy + s * (v / m.schaal) * g.dymm / g.afstand;
        break;
    // The box shows the offset of M from F (-dxmm when P2 is fixed), so the
    // value is taken the same way: Ok on the shown value changes nothing.
    case Afstandoptie::x:
        n.x = fx + v / m.schaal;
        break;
    case Afstandoptie::y:
        n.y = fy + v / m.schaal;
        break;
    case Afstandoptie::hoek: {
        if (g.afstand == 0.0)
            return kMeldingSamenvallend;
        const double hoek = v * std::numbers::pi / 180.0;
        n.x = fx + (g.afstand / m.schaal) * std::cos(hoek);
        n.y = fy + (g.afstand / m.schaal) * std::sin(hoek);
        break;
    }
    }
    return voerUit(m, {n}, {});
}

std::string roteerselectie(Model& m, long centrum, long graden, const std::function<void()>& backup)
{
    if (!isKnoop(m, centrum))
        return meldingGeenKnoop(centrum);
    const double xc = m.knoop[static_cast<int>(centrum)].x;
    const double yc = m.knoop[static_cast<int>(centrum)].y;
    const double theta = static_cast<double>(graden) * 0.017453292519943295;
    Plan plan;
    for (int i : selectie(m)) {
        const double dx = m.knoop[i].x - xc, dy = m.knoop[i].y - yc;
        const double r = std::sqrt(dx * dx + dy * dy);
        const double phi = richtingshoek(dy, dx);
        plan.push_back({i, xc + r * std::cos(phi - theta), yc + r * std::sin(phi - theta)});
    }
    return voerUit(m, plan, backup);
}

std::string spiegelvertas(Model& m, long as)
{
    if (as <= 0 || as > m.aantalknopen)
        return {};
    if (!isKnoop(m, as))
        return meldingGeenKnoop(as);
    const std::vector<int> sel = selectie(m);
    // Worked on a copy, so that a full table leaves the truss as it was.
    Model t = m;
    const double xa = t.knoop[static_cast<int>(as)].x;
    const int B = std::min(t.aantalstaven, kSlots);
    std::array<int, kSlots + 1> kopie{};
    for (int i : sel) {
        kopie[static_cast<std::size_t>(i)] = i;
        if (i == as)
            continue;
        const double x = 2.0 * xa - t.knoop[i].x;
        if (!past(x))
            return kMeldingTeGroot;
        const std::optional<int> slot = volgendeknoop(t);
        if (!slot)
            return kMeldingKnopenVol;
        t.knoop[*slot] = {opAs(x), t.knoop[i].y};
        t.last[*slot] = {};
        t.geselecteerd[*slot] = 0;
        kopie[static_cast<std::size_t>(i)] = *slot;
    }
    for (int s = 1; s <= B; ++s) {
        const Staaf st = t.staaf[s];
        if (st.begin == 0 || st.eind == 0 || st.begin > kSlots || st.eind > kSlots)
            continue;
        const int p = kopie[st.begin], q = kopie[st.eind];
        // Only bars between two originally selected nodes (copies map to 0).
        if (p == 0 || q == 0 || (p == st.begin && q == st.eind))
            continue;
        if (staaftussen(t, p, q))
            continue;
        const std::optional<int> slot = volgendestaaf(t);
        if (!slot)
            return kMeldingStavenVol;
        t.staaf[*slot] = {static_cast<std::uint16_t>(p), static_cast<std::uint16_t>(q)};
        t.staafkracht[*slot] = 0.0;
        t.berekend[*slot] = 0;
    }
    m = t;
    return {};
}

std::string spiegelhoras(Model& m, long as)
{
    if (as <= 0 || as > m.aantalknopen)
        return {};
    if (!isKnoop(m, as))
        return meldingGeenKnoop(as);
    const double ya = m.knoop[static_cast<int>(as)].y;
    Plan plan;
    for (int j : selectie(m)) {
        if (j == as)
            continue;
        plan.push_back({m.aantalknopen + static_cast<int>(plan.size()) + 1, m.knoop[j].x, 2.0 * ya - m.knoop[j].y});
    }
    if (plan.empty())
        return {};
    if (plan.back().knoop > kSlots)
        return kMeldingKnopenVol;
    const std::string melding = voerUit(m, plan, {});
    if (!melding.empty())
        return melding;
    for (const Nieuw& n : plan) {
        m.last[n.knoop] = {};
        m.geselecteerd[n.knoop] = 0;
    }
    m.aantalknopen += static_cast<int>(plan.size());
    return {};
}

} // namespace zd
