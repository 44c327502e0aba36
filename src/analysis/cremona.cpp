#include "analysis/cremona.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>

namespace zd {

namespace {

constexpr double kTweePi = 2 * std::numbers::pi;
// Positions closer than this fraction of the drawing's size are one place;
// far above the rounding of stored coordinates, far below anything drawn.
constexpr double kPlaats = 1e-9;
// The diagram closes up to the rounding of the forces (about 1e-12 of the
// largest); a remainder beyond this fraction means forces out of balance.
constexpr double kSluiting = 1e-6;

const char* const kKop = "Het krachtenplan kan niet worden getekend:\n";

std::string nietVlak(const std::string& waarom)
{
    return kKop + waarom +
           "\n\nEen krachtenplan (Cremona) hoort bij een trelmon waarvan de\n"
           "tekening vlak is: geen staven die elkaar kruisen of raken.";
}

std::string binnen(const std::string& wat, int knoop)
{
    return kKop + wat + " op knoop " + std::to_string(knoop) +
           " grijpt niet aan de buitenkant van het trelmon aan.\n\n"
           "In een krachtenplan (Cremona) grijpen alle lasten en\n"
           "oplegreacties aan in knopen aan de buitenkant van het trelmon.";
}

struct P {
    double x = 0, y = 0;
};

double kruis(P a, P b, P c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// (a - b) turned clockwise into [0, 2 pi): how far a clockwise sweep from
// direction a travels to reach direction b.
double metDeKlok(double a, double b)
{
    double d = std::fmod(a - b, kTweePi);
    if (d < 0)
        d += kTweePi;
    return d;
}

struct Uitwendig {
    Cremonalijn::Soort soort;
    int knoop;
    double fx, fy;
    int voor = -1, na = -1;   // the regions on either side
};

} // namespace

Krachtenplan krachtenplan(const Model& m)
{
    Krachtenplan plan;
    const int ns = std::min(m.aantalstaven, kSlots);

    std::vector<int> staven;
    for (int b = 1; b <= ns; ++b) {
        if (!staafInGebruik(m, b))
            continue;
        const Staaf s = m.staaf[b];
        if (!Table<Knoop>::inRange(s.begin) || !Table<Knoop>::inRange(s.eind) || !m.berekend[b]) {
            plan.melding = "Het krachtenplan kan pas worden getekend als alle staafkrachten berekend zijn.";
            return plan;
        }
        staven.push_back(b);
    }
    if (staven.empty()) {
        plan.melding = "Er zijn geen staven: er is geen krachtenplan te tekenen.";
        return plan;
    }

    // The nodes of the drawing and its size.
    std::vector<int> knopen;
    bool gebruikt[kSlots + 1] = {};
    for (int b : staven)
        gebruikt[m.staaf[b].begin] = gebruikt[m.staaf[b].eind] = true;
    P pos[kSlots + 1];
    double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
    for (int n = 1; n <= kSlots; ++n) {
        if (!gebruikt[n])
            continue;
        knopen.push_back(n);
        pos[n] = {m.knoop[n].x, m.knoop[n].y};
        xmin = std::min(xmin, pos[n].x);
        xmax = std::max(xmax, pos[n].x);
        ymin = std::min(ymin, pos[n].y);
        ymax = std::max(ymax, pos[n].y);
    }
    const double eps = kPlaats * std::max({xmax - xmin, ymax - ymin, std::fabs(xmin), std::fabs(ymin), 1.0});

    // Planar: no two nodes on one place, no node on a bar it does not end
    // on, no two bars crossing or lying on each other.
    for (std::size_t i = 0; i < knopen.size(); ++i)
        for (std::size_t j = i + 1; j < knopen.size(); ++j) {
            const P a = pos[knopen[i]], b = pos[knopen[j]];
            if (std::hypot(a.x - b.x, a.y - b.y) <= eps) {
                plan.melding = nietVlak("de knopen " + std::to_string(knopen[i]) + " en " + std::to_string(knopen[j]) +
                                        " liggen op dezelfde plaats.");
                return plan;
            }
        }
    for (int b : staven) {
        if (m.staaf[b].begin == m.staaf[b].eind) {
            plan.melding = nietVlak("staaf " + std::to_string(b) + " heeft geen lengte.");
            return plan;
        }
    }
    // Distance of p from the line a-b, and whether its foot lies strictly
    // between a and b.
    const auto opStaaf = [&](P p, P a, P b) {
        const double l = std::hypot(b.x - a.x, b.y - a.y);
        const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (l * l);
        return std::fabs(kruis(a, b, p)) / l <= eps && t > 0 && t < 1;
    };
    for (int b : staven) {
        const P a = pos[m.staaf[b].begin], e = pos[m.staaf[b].eind];
        for (int n : knopen) {
            if (n == m.staaf[b].begin || n == m.staaf[b].eind || !opStaaf(pos[n], a, e))
                continue;
            plan.melding = nietVlak("knoop " + std::to_string(n) + " ligt op staaf " + std::to_string(b) +
                                    " zonder er een eindpunt van te zijn.");
            return plan;
        }
    }
    for (std::size_t i = 0; i < staven.size(); ++i) {
        for (std::size_t j = i + 1; j < staven.size(); ++j) {
            const Staaf s = m.staaf[staven[i]], t = m.staaf[staven[j]];
            const int gedeeld = (s.begin == t.begin || s.begin == t.eind) + (s.eind == t.begin || s.eind == t.eind);
            bool fout = false;
            if (gedeeld == 2) {
                fout = true;
            } else if (gedeeld == 1) {
                // Two bars from one node overlap when they leave it in one direction.
                const int k = (s.begin == t.begin || s.begin == t.eind) ? s.begin : s.eind;
                const P o = pos[k], a = pos[s.begin == k ? s.eind : s.begin], c = pos[t.begin == k ? t.eind : t.begin];
                const double la = std::hypot(a.x - o.x, a.y - o.y), lc = std::hypot(c.x - o.x, c.y - o.y);
                fout = std::fabs(kruis(o, a, c)) <= eps * std::max(la, lc) &&
                       (a.x - o.x) * (c.x - o.x) + (a.y - o.y) * (c.y - o.y) > 0;
            } else {
                // Nodes on bars are refused above: only a proper crossing is left.
                const P a = pos[s.begin], b = pos[s.eind], c = pos[t.begin], d = pos[t.eind];
                const double d1 = kruis(a, b, c), d2 = kruis(a, b, d), d3 = kruis(c, d, a), d4 = kruis(c, d, b);
                fout = ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
            }
            if (fout) {
                plan.melding = nietVlak("de staven " + std::to_string(staven[i]) + " en " + std::to_string(staven[j]) +
                                        (gedeeld == 0 ? " kruisen elkaar." : " liggen op elkaar."));
                return plan;
            }
        }
    }

    // One piece: a truss in loose parts has no single outside.
    {
        int ouder[kSlots + 1];
        for (int n = 0; n <= kSlots; ++n)
            ouder[n] = n;
        const auto wortel = [&](int n) {
            while (ouder[n] != n)
                n = ouder[n] = ouder[ouder[n]];
            return n;
        };
        for (int b : staven)
            ouder[wortel(m.staaf[b].begin)] = wortel(m.staaf[b].eind);
        for (int n : knopen)
            if (wortel(n) != wortel(knopen.front())) {
                plan.melding = std::string(kKop) + "het trelmon bestaat uit losse delen.";
                return plan;
            }
    }

    // Half-edges: 2i runs from the begin node of bar staven[i] to its end
    // node, 2i + 1 back. Around each node they are kept counter-clockwise.
    const int nh = static_cast<int>(2 * staven.size());
    std::vector<int> van(nh), naar(nh);
    std::vector<double> hoek(nh);
    for (std::size_t i = 0; i < staven.size(); ++i) {
        const Staaf s = m.staaf[staven[i]];
        for (int kant = 0; kant < 2; ++kant) {
            const int h = static_cast<int>(2 * i) + kant;
            van[h] = kant ? s.eind : s.begin;
            naar[h] = kant ? s.begin : s.eind;
            hoek[h] = std::atan2(pos[naar[h]].y - pos[van[h]].y, pos[naar[h]].x - pos[van[h]].x);
        }
    }
    std::vector<std::vector<int>> rond(kSlots + 1);
    for (int h = 0; h < nh; ++h)
        rond[van[h]].push_back(h);
    std::vector<int> plek(nh);
    for (int n : knopen) {
        std::sort(rond[n].begin(), rond[n].end(), [&](int a, int b) { return hoek[a] < hoek[b]; });
        for (std::size_t i = 0; i < rond[n].size(); ++i)
            plek[rond[n][i]] = static_cast<int>(i);
    }
    // Walking along a half-edge with its face on the left, the next one
    // leaves the head node just clockwise of the way back.
    const auto volgende = [&](int h) {
        const int t = h ^ 1;
        const auto& r = rond[van[t]];
        const int d = static_cast<int>(r.size());
        return r[static_cast<std::size_t>((plek[t] - 1 + d) % d)];
    };

    std::vector<int> vlak(nh, -1);
    std::vector<double> oppervlak;
    for (int h0 = 0; h0 < nh; ++h0) {
        if (vlak[h0] >= 0)
            continue;
        const int f = static_cast<int>(oppervlak.size());
        double a = 0;
        for (int h = h0; vlak[h] < 0; h = volgende(h)) {
            vlak[h] = f;
            a += pos[van[h]].x * pos[naar[h]].y - pos[naar[h]].x * pos[van[h]].y;
        }
        oppervlak.push_back(a / 2);
    }
    const int buiten = static_cast<int>(std::min_element(oppervlak.begin(), oppervlak.end()) - oppervlak.begin());

    // Loads and reactions, each drawn outside at its node: in a corner of
    // the outside, pushing onto the node when that direction fits there
    // (as the drawing's arrows), else pulling away from it.
    std::vector<Uitwendig> uitwendig;
    for (int n = 1; n <= std::min(m.aantalknopen, kSlots); ++n)
        if (m.last[n].h != 0.0 || m.last[n].v != 0.0)
            uitwendig.push_back({Cremonalijn::Soort::Last, n, m.last[n].h, -m.last[n].v + 0.0});
    if (m.rolknoop != 0 && (m.rolreactiex != 0.0 || m.rolreactiey != 0.0))
        uitwendig.push_back({Cremonalijn::Soort::Rolreactie, m.rolknoop, m.rolreactiex, -m.rolreactiey + 0.0});
    if (m.scharnierknoop != 0 && (m.scharnierreactiex != 0.0 || m.scharnierreactiey != 0.0))
        uitwendig.push_back(
            {Cremonalijn::Soort::Scharnierreactie, m.scharnierknoop, m.scharnierreactiex, -m.scharnierreactiey + 0.0});

    // Per half-edge of the outside: the forces in the corner at its head,
    // with how far clockwise from the way back each lies.
    std::vector<std::vector<std::pair<double, int>>> inHoek(nh);
    for (std::size_t i = 0; i < uitwendig.size(); ++i) {
        const Uitwendig& u = uitwendig[i];
        const std::string wat = u.soort == Cremonalijn::Soort::Last ? "de last" : "de oplegreactie";
        if (!Table<Knoop>::inRange(u.knoop) || !gebruikt[u.knoop]) {
            plan.melding = binnen(wat, u.knoop);
            return plan;
        }
        const auto zwaai = [&](int h) {
            return (h ^ 1) == volgende(h) ? kTweePi : metDeKlok(hoek[h ^ 1], hoek[volgende(h)]);
        };
        int hoekVan = -1;
        double plaats = 0;
        const double duwend = std::atan2(-u.fy, -u.fx);
        for (double richting : {duwend, std::atan2(u.fy, u.fx)}) {
            for (int h = 0; h < nh && hoekVan < 0; ++h) {
                if (vlak[h] != buiten || naar[h] != u.knoop)
                    continue;
                const double d = metDeKlok(hoek[h ^ 1], richting);
                if (d <= zwaai(h)) {
                    hoekVan = h;
                    plaats = d;
                }
            }
        }
        // At a node where the outside is a narrow notch the line of action
        // may fit it neither way: the force still acts from outside, at the
        // side of the notch nearest to its direction.
        for (int h = 0; h < nh && hoekVan < 0; ++h) {
            if (vlak[h] != buiten || naar[h] != u.knoop)
                continue;
            const double d = metDeKlok(hoek[h ^ 1], duwend);
            hoekVan = h;
            plaats = d - zwaai(h) < kTweePi - d ? zwaai(h) : 0.0;
        }
        if (hoekVan < 0) {
            plan.melding = binnen(wat, u.knoop);
            return plan;
        }
        inHoek[hoekVan].push_back({plaats, static_cast<int>(i)});
    }

    // Around the outside, clockwise around the truss: every force passed
    // starts a new region outside.
    int h0 = 0;
    while (vlak[h0] != buiten)
        ++h0;
    std::vector<int> links(nh, -1);   // region on the left of each half-edge
    std::vector<int> volgorde;        // the loads and reactions as met
    int r = 0;
    for (int h = h0;;) {
        links[h] = r;
        auto& hier = inHoek[h];
        std::stable_sort(hier.begin(), hier.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [afstand, i] : hier) {
            uitwendig[static_cast<std::size_t>(i)].voor = r;
            uitwendig[static_cast<std::size_t>(i)].na = ++r;
            volgorde.push_back(i);
        }
        h = volgende(h);
        if (h == h0)
            break;
    }
    const int aantalBuiten = std::max(r, 1);
    for (int h = 0; h < nh; ++h) {
        if (vlak[h] == buiten)
            links[h] %= aantalBuiten;
        else
            links[h] = aantalBuiten + vlak[h] - (vlak[h] > buiten ? 1 : 0);
    }
    for (Uitwendig& u : uitwendig)
        u.na %= aantalBuiten;
    const int aantalGebieden = aantalBuiten + static_cast<int>(oppervlak.size()) - 1;

    // Every force as a step between two regions: p[na] - p[voor] = force.
    struct Sprong {
        int voor, na;
        double x, y;
    };
    std::vector<Sprong> sprongen;
    double grootste = 0;
    for (const Uitwendig& u : uitwendig) {
        sprongen.push_back({u.voor, u.na, u.fx, u.fy});
        grootste = std::max(grootste, std::hypot(u.fx, u.fy));
    }
    for (std::size_t i = 0; i < staven.size(); ++i) {
        const int h = static_cast<int>(2 * i);
        const double k = m.staafkracht[staven[i]];
        const double l = std::hypot(pos[naar[h]].x - pos[van[h]].x, pos[naar[h]].y - pos[van[h]].y);
        // Clockwise around the begin node the bar is crossed from its left
        // to its right.
        sprongen.push_back({links[h], links[h ^ 1], k * (pos[naar[h]].x - pos[van[h]].x) / l,
                            k * (pos[naar[h]].y - pos[van[h]].y) / l});
        grootste = std::max(grootste, std::fabs(k));
    }
    std::vector<std::vector<std::pair<int, int>>> buren(static_cast<std::size_t>(aantalGebieden));
    for (std::size_t i = 0; i < sprongen.size(); ++i) {
        buren[static_cast<std::size_t>(sprongen[i].voor)].push_back({static_cast<int>(i), 1});
        buren[static_cast<std::size_t>(sprongen[i].na)].push_back({static_cast<int>(i), -1});
    }
    std::vector<Cremonapunt> punt(static_cast<std::size_t>(aantalGebieden));
    std::vector<bool> bekend(static_cast<std::size_t>(aantalGebieden), false);
    std::queue<int> rij;
    rij.push(0);
    bekend[0] = true;
    while (!rij.empty()) {
        const int g = rij.front();
        rij.pop();
        for (auto [i, richting] : buren[static_cast<std::size_t>(g)]) {
            const Sprong& s = sprongen[static_cast<std::size_t>(i)];
            const int ander = richting > 0 ? s.na : s.voor;
            if (bekend[static_cast<std::size_t>(ander)])
                continue;
            bekend[static_cast<std::size_t>(ander)] = true;
            const Cremonapunt p = punt[static_cast<std::size_t>(g)];
            punt[static_cast<std::size_t>(ander)] = {p.x + richting * s.x, p.y + richting * s.y};
            rij.push(ander);
        }
    }
    for (const Sprong& s : sprongen) {
        const Cremonapunt a = punt[static_cast<std::size_t>(s.voor)], b = punt[static_cast<std::size_t>(s.na)];
        if (!(std::hypot(b.x - a.x - s.x, b.y - a.y - s.y) <= kSluiting * std::max(grootste, 1e-300))) {
            plan.melding = std::string(kKop) + "de krachten zijn niet met elkaar in evenwicht.";
            return plan;
        }
    }

    plan.getekend = true;
    plan.gebieden = punt;
    plan.buitengebieden = aantalBuiten;
    for (int i : volgorde) {
        const Uitwendig& u = uitwendig[static_cast<std::size_t>(i)];
        plan.lijnen.push_back({u.soort, u.knoop, 0, punt[static_cast<std::size_t>(u.voor)],
                               punt[static_cast<std::size_t>(u.na)], std::hypot(u.fx, u.fy), u.voor, u.na});
    }
    for (std::size_t i = 0; i < staven.size(); ++i) {
        const Sprong& s = sprongen[uitwendig.size() + i];
        plan.lijnen.push_back({Cremonalijn::Soort::Staaf, 0, staven[i], punt[static_cast<std::size_t>(s.voor)],
                               punt[static_cast<std::size_t>(s.na)], m.staafkracht[staven[i]], s.voor, s.na});
    }
    return plan;
}

} // namespace zd
