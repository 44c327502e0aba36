// Ritter's method of sections: the force of one bar from the moment about the
// node where the two other cut bars meet.
#include "analysis/analysis.h"
#include "analysis/internal.h"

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

// Node sets left after cutting the three bars, by union-find over the others.
class Delen {
public:
    Delen(const Model& m, int s1, int s2, int s3)
    {
        for (int i = 0; i <= kSlots; ++i)
            ouder_[i] = i;
        for (int s = 1; s <= std::min(m.aantalstaven, kSlots); ++s) {
            if (s == s1 || s == s2 || s == s3 || !geldigeStaaf(m, s))
                continue;
            ouder_[wortel(m.staaf[s].begin)] = wortel(m.staaf[s].eind);
        }
    }
    int wortel(int n)
    {
        while (ouder_[n] != n)
            n = ouder_[n] = ouder_[ouder_[n]];
        return n;
    }

private:
    int ouder_[kSlots + 1];
};

// +1 when the end of s1 on the side of the part left of k must be taken as
// the bar's near end for a tension-positive force of -M/d, -1 for +M/d,
// 0 when that cannot be decided.
int teken(const Model& m, int k, int s1, int s2, int s3)
{
    const Staaf st = m.staaf[s1];
    const double xk = m.knoop[k].x, yk = m.knoop[k].y;
    double x1 = m.knoop[st.begin].x, y1 = m.knoop[st.begin].y;
    double x2 = m.knoop[st.eind].x, y2 = m.knoop[st.eind].y;
    if (x1 != x2) {
        // The bar crosses the section from the left part to the right one:
        // orient it to the right. A line passing below k gives -M/d.
        if (x2 < x1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const double c = (x1 - xk) * (y2 - y1) - (y1 - yk) * (x2 - x1);
        return c > 0 ? 1 : (c < 0 ? -1 : 0);
    }
    // A vertical bar has no left end: its near end is the one that stays
    // joined to the leftmost node of the truss once the three bars are cut.
    int links = 0;
    for (int i = 1; i <= m.aantalknopen; ++i) {
        if (!knoopInGebruik(m, i))
            continue;
        if (links == 0 || m.knoop[i].x < m.knoop[links].x)
            links = i;
    }
    if (links == 0)
        return 0;
    Delen delen(m, s1, s2, s3);
    const int deel = delen.wortel(links);
    const bool beginLinks = delen.wortel(st.begin) == deel;
    const bool eindLinks = delen.wortel(st.eind) == deel;
    if (beginLinks == eindLinks)
        return 0;
    const double xn = beginLinks ? x1 : x2;
    const double yn = beginLinks ? y1 : y2;
    const double yv = beginLinks ? y2 : y1;
    const double c = (xn - xk) * (yv - yn);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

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

    const double xk = m.knoop[k].x, yk = m.knoop[k].y;
    double moment = 0;
    if (m.rolknoop != 0 && m.knoop[m.rolknoop].x < xk)
        moment = round6(moment + (xk - m.knoop[m.rolknoop].x) * m.rolreactiey +
                        (yk - m.knoop[m.rolknoop].y) * m.rolreactiex);
    if (m.scharnierknoop != 0 && m.knoop[m.scharnierknoop].x < xk)
        moment = round6(moment + (xk - m.knoop[m.scharnierknoop].x) * m.scharnierreactiey +
                        (yk - m.knoop[m.scharnierknoop].y) * m.scharnierreactiex);
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (m.knoop[i].x < xk)
            moment = round6(moment + (xk - m.knoop[i].x) * m.last[i].v + (yk - m.knoop[i].y) * m.last[i].h);

    const double d = afstandtotstaaf(m, k, s1);
    const Knoop a = m.knoop[m.staaf[s1].begin], b = m.knoop[m.staaf[s1].eind];
    const double reikwijdte = std::max(std::hypot(a.x - xk, a.y - yk), std::hypot(b.x - xk, b.y - yk));
    // The stored foot of the perpendicular on a vertical line is off by up to
    // 1e8 times its rounding, so d alone can miss a line through k.
    const double loodrecht =
        std::fabs((b.x - a.x) * (yk - a.y) - (b.y - a.y) * (xk - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
    if (!(d > kDoorK * reikwijdte) || !(loodrecht > kDoorK * reikwijdte))
        return {waarschuwing(kTekstRitterAndere)};

    double kracht = 0;
    if (moment != 0) {
        const int richting = teken(m, k, s1, s2, s3);
        if (richting == 0)
            return {waarschuwing(kTekstRitterAndere)};
        kracht = round6(-richting * moment / d);
    }
    if (!detail::past(moment) || !detail::past(kracht))
        return {waarschuwing(kTekstRitterAndere)};

    m.staafkracht[s1] = kracht;
    m.berekend[s1] = 1;
    m.ritteractief = true;
    return uitrekenen(m, opties);
}

} // namespace zd
