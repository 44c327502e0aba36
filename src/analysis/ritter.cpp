// Ritter's method of sections: the force of one bar from the moment about the
// node where the two other cut bars meet.
#include "analysis/analysis.h"
#include "analysis/internal.h"
#include "analysis/stappen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace zd {
namespace {

// A distance below this fraction of the bar's reach from k is what the slope
// stand-ins of afstandtotstaaf (1e-7 for a horizontal bar, 1e8 for a vertical
// one) leave of a line that passes through k.
constexpr double kDoorK = 1e-6;

Melding waarschuwing(std::string tekst) { return {Melding::Soort::Waarschuwing, std::move(tekst)}; }

bool geldigeStaaf(const Model& m, int s)
{
    if (s < 1 || s > kSlots)
        return false;
    const Staaf st = m.staaf[s];
    return Table<Knoop>::inRange(st.begin) && Table<Knoop>::inRange(st.eind);
}

// The nodes and the parts they fall into once the three bars are cut, by
// union-find over the other bars in use.
class Delen {
public:
    Delen(const Model& m, int s1, int s2, int s3)
    {
        for (int i = 0; i <= kSlots; ++i)
            ouder_[i] = i;
        for (int i = 1; i <= std::min(m.aantalknopen, kSlots); ++i)
            knoop_[i] = knoopInGebruik(m, i);
        for (int s = 1; s <= std::min(m.aantalstaven, kSlots); ++s) {
            if (!geldigeStaaf(m, s) || !staafInGebruik(m, s))
                continue;
            knoop_[m.staaf[s].begin] = knoop_[m.staaf[s].eind] = true;
            if (s != s1 && s != s2 && s != s3)
                ouder_[wortel(m.staaf[s].begin)] = wortel(m.staaf[s].eind);
        }
    }
    int wortel(int n)
    {
        while (ouder_[n] != n)
            n = ouder_[n] = ouder_[ouder_[n]];
        return n;
    }
    bool isKnoop(int n) const { return knoop_[n]; }
    int aantal()
    {
        int delen = 0;
        for (int n = 1; n <= kSlots; ++n)
            if (knoop_[n] && wortel(n) == n)
                ++delen;
        return delen;
    }

private:
    int ouder_[kSlots + 1];
    bool knoop_[kSlots + 1] = {};
};

} // namespace

double afstandtotstaaf(const Model& m, int k, int s)
{
    const Knoop a = m.knoop[m.staaf[s].begin];
    const Knoop b = m.knoop[m.staaf[s].eind];
    const double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    const double xk = m.knoop[k].x, yk = m.knoop[k].y;
    double t;
    if (x2 == x1)
        t = 100000000.0;
    else if (y2 == y1)
        t = round6(0.0000001);
    else
        t = round6((y2 - y1) / (x2 - x1));
    const double xf = round6((xk / t + (t * x1 + (yk - y1))) / (1 / t + t));
    const double yf = round6((xf - x1) * t + y1);
    return round6(std::sqrt((yk - yf) * (yk - yf) + (xk - xf) * (xk - xf)));
}

std::vector<Melding> ritterstap(Model& m, int s1, int s2, int s3, const RekenOpties& opties)
{
    if (s3 == s2 || s2 == s1 || s3 == s1)
        return {waarschuwing(kTekstRitterGelijk)};
    // The dialog keeps the numbers in 1..aantalstaven; anything else cannot
    // name a bar.
    for (int s : {s1, s2, s3})
        if (s < 1 || s > std::min(m.aantalstaven, kSlots))
            return {waarschuwing(kTekstRitterAndere)};
    if (m.berekend[s1] || m.berekend[s2] || m.berekend[s3])
        return {waarschuwing(kTekstRitterBerekend)};

    const Staaf b2 = m.staaf[s2], b3 = m.staaf[s3];
    int k = 0;
    if (b2.begin == b3.begin)
        k = b2.begin;
    else if (b2.eind == b3.eind)
        k = b2.eind;
    else if (b2.eind == b3.begin)
        k = b2.eind;
    else if (b2.begin == b3.eind)
        k = b2.begin;
    // Two free slots "meet" in node 0, which is no node.
    if (!Table<Knoop>::inRange(k))
        return {waarschuwing(tekstGeenGemeenschappelijkeKnoop(s2, s3))};

    // A free slot or a bar without length has no line to take a distance to.
    if (!geldigeStaaf(m, s1) ||
        (m.knoop[m.staaf[s1].begin].x == m.knoop[m.staaf[s1].eind].x &&
         m.knoop[m.staaf[s1].begin].y == m.knoop[m.staaf[s1].eind].y))
        return {waarschuwing(kTekstRitterAndere)};

    // A line through k takes no moment about k.
    const double xk = m.knoop[k].x, yk = m.knoop[k].y;
    const double d = afstandtotstaaf(m, k, s1);
    const Knoop a = m.knoop[m.staaf[s1].begin], b = m.knoop[m.staaf[s1].eind];
    const double reikwijdte = std::max(std::hypot(a.x - xk, a.y - yk), std::hypot(b.x - xk, b.y - yk));
    // The stored foot of the perpendicular on a vertical line is off by up to
    // 1e8 times its rounding, so d alone can miss a line through k.
    const double loodrecht =
        std::fabs((b.x - a.x) * (yk - a.y) - (b.y - a.y) * (xk - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
    if (!(d > kDoorK * reikwijdte) || !(loodrecht > kDoorK * reikwijdte))
        return {waarschuwing(kTekstRitterAndere)};

    // A section cuts the truss into two parts, and the computed bar joins
    // them: otherwise the moments of one part do not contain its force.
    Delen delen(m, s1, s2, s3);
    if (delen.aantal() != 2)
        return {waarschuwing(tekstGeenSnede(s1, s2, s3))};
    const int deelK = delen.wortel(k);
    const Staaf st = m.staaf[s1];
    if (delen.wortel(st.begin) == delen.wortel(st.eind))
        return {waarschuwing(kTekstRitterOnbepaald)};

    // The moments need the reactions of this truss, and a truss that moves
    // has no forces to find.
    if (!opties.deeltrelmon && (m.rolknoop == 0 || m.scharnierknoop == 0 || m.rolknoop == m.scharnierknoop))
        return {waarschuwing(kTekstRitterOpleggingen)};
    Model reacties = m;
    if (detail::berekenReacties(reacties, opties.deeltrelmon) == detail::ReactieUitkomst::Geweigerd)
        return {waarschuwing(kTekstRolVerkeerd)};
    const Stabiliteit stab = stabiliteit(m, opties.deeltrelmon ? Steunwijze::Vrij : Steunwijze::Opleggingen);
    if (!stab.stabiel)
        return {waarschuwing(tekstBeweeglijk(stab.mechanisme->knopen))};

    // Moment about k, counter-clockwise, of the external forces on the part
    // without k (loads and reactions as loads: y downward).
    const auto opDeel = [&](int n) { return n >= 1 && n <= kSlots && delen.isKnoop(n) && delen.wortel(n) != deelK; };
    double moment = 0;
    const auto kracht6 = [&](int n, double h, double v) {
        moment = round6(moment + (xk - m.knoop[n].x) * v + (yk - m.knoop[n].y) * h);
    };
    if (!opties.deeltrelmon) {
        if (opDeel(m.rolknoop))
            kracht6(m.rolknoop, reacties.rolreactiex, reacties.rolreactiey);
        if (opDeel(m.scharnierknoop))
            kracht6(m.scharnierknoop, reacties.scharnierreactiex, reacties.scharnierreactiey);
    }
    for (int i = 1; i <= std::min(m.aantalknopen, kSlots); ++i)
        if (opDeel(i))
            kracht6(i, m.last[i].h, m.last[i].v);

    // s1 pulls its end on that part towards its other end; its moment about
    // k is the force times the signed distance of its line from k.
    const int nabij = opDeel(st.begin) ? st.begin : st.eind;
    const int ver = nabij == st.begin ? st.eind : st.begin;
    const double lengte = std::hypot(b.x - a.x, b.y - a.y);
    const double ux = (m.knoop[ver].x - m.knoop[nabij].x) / lengte;
    const double uy = (m.knoop[ver].y - m.knoop[nabij].y) / lengte;
    const double arm = (m.knoop[nabij].x - xk) * uy - (m.knoop[nabij].y - yk) * ux;
    const double kracht = round6(-moment / arm) + 0.0;
    if (!detail::past(moment) || !detail::past(kracht))
        return {waarschuwing(kTekstRitterAndere)};

    m.staafkracht[s1] = kracht;
    m.berekend[s1] = 1;
    m.ritteractief = true;
    m.ritterkenmerk = krachtenkenmerk(m);
    if (opties.stappen)
        detail::ritterstap(*opties.stappen, m, s1, s2, s3, k);
    return uitrekenen(m, opties);
}

} // namespace zd
