#include "edit/geometrie.h"

#include "analysis/analysis.h"
#include "tables/tablerows.h"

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

// A coordinate on the mirror axis, up to what rounding leaves: its mirror
// image would lie on the node itself.
bool opDeAs(double c, double as)
{
    return std::fabs(c - as) <= 1e-9 * std::max(1.0, std::fabs(as));
}

// The node in use standing at (x, y) up to rounding, 0 if none.
int knoopOpPlaats(const Model& m, double x, double y)
{
    for (int j = 1; j <= std::min(m.aantalknopen, kSlots); ++j)
        if (knoopInGebruik(m, j) && opDeAs(m.knoop[j].x, x) && opDeAs(m.knoop[j].y, y))
            return j;
    return 0;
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
    for (const Nieuw& n : plan)
        zetknoop(m, n.knoop, n.x, n.y);
    return {};
}

// Leftmost, rightmost and topmost selected node. The running extremes start
// beyond any 6-byte real, so nodes far out are found too; ties go to the
// lowest number.
struct Extremen {
    int L = 0, R = 0, T = 0, B = 0;   // B: the lowest
};

Extremen extremen(const Model& m, const std::vector<int>& sel)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    double minx = inf, maxx = -inf, maxy = -inf, miny = inf;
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
        if (k.y < miny) {
            miny = k.y;
            e.B = i;
        }
    }
    return e;
}

// The line between the outermost selected nodes. A selection that spans
// more in y than in x is steep: its line runs from the lowest to the
// highest node and a node keeps its y on it; otherwise from the leftmost to
// the rightmost node, keeping x. So a line falling to the right behaves as
// one rising to the right, and a steep line never maps two nodes of
// different height onto one point.
struct Lijn {
    bool steil = false;
    int begin = 0, eind = 0;
    double x0 = 0.0, y0 = 0.0, dx = 0.0, dy = 0.0;

    Nieuw opHoogte(int knoop, double y) const { return {knoop, x0 + (y - y0) * dx / dy, y}; }
    Nieuw opBreedte(int knoop, double x) const { return {knoop, x, y0 + (x - x0) * dy / dx}; }
};

Lijn lijn(const Model& m, const std::vector<int>& sel)
{
    const Extremen e = extremen(m, sel);
    const double breed = m.knoop[e.R].x - m.knoop[e.L].x;
    const double hoog = m.knoop[e.T].y - m.knoop[e.B].y;
    Lijn l;
    l.steil = hoog > breed;
    l.begin = l.steil ? e.B : e.L;
    l.eind = l.steil ? e.T : e.R;
    if (breed == 0.0 && hoog == 0.0)
        l.eind = l.begin;
    l.x0 = m.knoop[l.begin].x;
    l.y0 = m.knoop[l.begin].y;
    l.dx = m.knoop[l.eind].x - l.x0;
    l.dy = m.knoop[l.eind].y - l.y0;
    return l;
}

// voerUit for the operations that line nodes up: refused when two selected
// nodes would end on one spot (a bar between them would have no length).
std::string voerUitApart(Model& m, const Plan& plan, const std::function<void()>& backup)
{
    for (std::size_t a = 0; a < plan.size(); ++a)
        for (std::size_t b = a + 1; b < plan.size(); ++b)
            if (round6(knoopx(plan[a].x)) == round6(knoopx(plan[b].x)) && round6(plan[a].y) == round6(plan[b].y))
                return meldingSamenvallen(std::min(plan[a].knoop, plan[b].knoop),
                                          std::max(plan[a].knoop, plan[b].knoop));
    return voerUit(m, plan, backup);
}

} // namespace

int knoopop(const Model& m, double x, double y)
{
    const double rx = round6(knoopx(x)), ry = round6(y);
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (knoopInGebruik(m, i) && m.knoop[i].x == rx && m.knoop[i].y == ry)
            return i;
    return 0;
}

std::string meldingPlaatsBezet(int knoop)
{
    return "Op deze plaats staat al knooppunt " + std::to_string(knoop) + ".";
}

std::string verplaatsknoop(Model& m, int n, double xmm, double ymm, const std::function<void()>& backup)
{
    if (n < 1 || n > m.aantalknopen || !knoopInGebruik(m, n))
        return meldingGeenKnoop(n);
    const double x = tekeneenheden(m, xmm), y = tekeneenheden(m, ymm);
    if (!past(x) || !past(y))
        return kMeldingTeGroot;
    const int bezet = knoopop(m, x, y);
    if (bezet != 0 && bezet != n)
        return meldingPlaatsBezet(bezet);
    return voerUit(m, {{n, x, y}}, backup);
}

namespace {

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

std::string meldingSamenvallen(int a, int b)
{
    return "Dit kan niet: knooppunt " + std::to_string(a) + " en knooppunt " + std::to_string(b) +
           "\nzouden op dezelfde plaats komen te liggen.";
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
    const Lijn l = lijn(m, sel);
    // All in one place: there is no line, and nothing to straighten.
    if (l.begin == l.eind)
        return {};
    Plan plan;
    for (int i : sel)
        plan.push_back(l.steil ? l.opHoogte(i, m.knoop[i].y) : l.opBreedte(i, m.knoop[i].x));
    return voerUitApart(m, plan, backup);
}

std::string gelijkverdelen(Model& m, const std::function<void()>& backup)
{
    std::vector<int> sel = selectie(m);
    if (sel.empty())
        return {};
    if (sel.size() < 2)
        return kMeldingVerdelenTweeKnopen;
    const Lijn l = lijn(m, sel);
    if (l.begin == l.eind)
        return kMeldingVerdelenEenPlaats;
    // Placed in the order of their position along the line (equal positions
    // keep number order), so no two nodes exchange places whichever way the
    // line runs.
    std::stable_sort(sel.begin(), sel.end(), [&](int a, int b) {
        return l.steil ? m.knoop[a].y < m.knoop[b].y : m.knoop[a].x < m.knoop[b].x;
    });
    const double n1 = static_cast<double>(sel.size() - 1);
    const Knoop& b = m.knoop[l.begin];
    const double stap = l.steil ? (m.knoop[l.eind].y - b.y) / n1 : (m.knoop[l.eind].x - b.x) / n1;
    Plan plan;
    for (std::size_t j = 0; j < sel.size(); ++j) {
        const double c = round6((l.steil ? b.y : b.x) + static_cast<double>(j) * stap);
        plan.push_back(l.steil ? l.opHoogte(sel[j], c) : l.opBreedte(sel[j], c));
    }
    return voerUitApart(m, plan, backup);
}

std::string zetx(Model& m, double waarde, const std::function<void()>& backup)
{
    return zetAlle(m, true, tekeneenheden(m, waarde), backup);
}

std::string zety(Model& m, double waarde, const std::function<void()>& backup)
{
    return zetAlle(m, false, tekeneenheden(m, waarde), backup);
}

std::string verschuifx(Model& m, double waarde, const std::function<void()>& backup)
{
    return verschuifAlle(m, tekeneenheden(m, waarde), 0.0, backup);
}

std::string verschuify(Model& m, double waarde, const std::function<void()>& backup)
{
    return verschuifAlle(m, 0.0, tekeneenheden(m, waarde), backup);
}

std::string uitlijning(Model& m, Uitlijning op, double waarde, const std::function<void()>& backup)
{
    switch (op) {
    case Uitlijning::hoogtengelijk: return hoogtengelijk(m, backup);
    case Uitlijning::linksuitlijnen: return linksuitlijnen(m, backup);
    case Uitlijning::opeenrechte: return opeenrechte(m, backup);
    case Uitlijning::gelijkverdelen: return gelijkverdelen(m, backup);
    case Uitlijning::zetx: return zetx(m, waarde, backup);
    case Uitlijning::zety: return zety(m, waarde, backup);
    case Uitlijning::verschuifx: return verschuifx(m, waarde, backup);
    case Uitlijning::verschuify: return verschuify(m, waarde, backup);
    }
    return {};
}

Positie laatsteselectie(const Model& m)
{
    const std::vector<int> sel = selectie(m);
    if (sel.empty())
        return {};
    const Knoop& k = m.knoop[sel.back()];
    const auto mm = [&](double c) {
        const double r = round6(millimeters(m, c));
        return std::isfinite(r) ? r : 0.0;
    };
    return {mm(k.x), mm(k.y)};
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
        // A node on the axis is its own mirror image: the mirrored bars
        // attach to it instead of to a copy on top of it.
        if (i == as || opDeAs(t.knoop[i].x, xa))
            continue;
        const double x = 2.0 * xa - t.knoop[i].x;
        if (!past(x))
            return kMeldingTeGroot;
        // An image on a node that is there already is that node.
        if (const int bestaand = knoopOpPlaats(t, knoopx(x), t.knoop[i].y)) {
            kopie[static_cast<std::size_t>(i)] = bestaand;
            continue;
        }
        const std::optional<int> slot = volgendeknoop(t);
        if (!slot)
            return kMeldingKnopenVol;
        zetknoop(t, *slot, x, t.knoop[i].y);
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
        if (j == as || opDeAs(m.knoop[j].y, ya) || knoopOpPlaats(m, m.knoop[j].x, 2.0 * ya - m.knoop[j].y))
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
