// The method of joints: nodes are visited in increasing number, pass after
// pass, and every node with one or two unknown bar forces is closed by its
// force polygon.
#include "analysis/analysis.h"
#include "analysis/internal.h"
#include "analysis/stappen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zd {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRichtingTol = 0.001;
// Two bars whose directions differ by less than this (as a sine) are parallel
// for the intersection: the angles carry 6-byte rounding of about 1e-12, and a
// real truss never comes this close without being degenerate.
constexpr double kEvenwijdig = 1e-9;
// A node closed by its last unknown bar must also be in balance across that
// bar. The resultant there carries the rounding of every force summed into
// it, about 1e-12 of the largest force or load; a mechanism leaves a remainder
// of the order of the loads.
constexpr double kDwarsTol = 1e-6;

// Directions from richtingshoek lie in (-pi/2, 3pi/2); one direction can come
// out near -pi/2 or near 3pi/2, so they are compared modulo 2 pi.
bool zelfdeRichting(double beta, double alpha)
{
    double d = beta - alpha;
    if (d > kPi)
        d -= 2 * kPi;
    else if (d < -kPi)
        d += 2 * kPi;
    return std::fabs(d) <= kRichtingTol;
}

bool geldigeKnoop(int n) { return n >= 1 && n <= kSlots; }

// State of one run of the joint solver. The bar lists per node are built once
// and kept in slot order; the unknown counts are kept up to date as bars get
// calculated, so a pass costs little more than the nodes it solves.
class Oplosser {
public:
    Oplosser(Model& m, Stappenverslag* verslag);

    struct Ronde {
        bool tweeOfMinder = false;   // some node had one or two unknowns
        bool opgelost = false;       // and at least one of them was solved
        bool fout = false;           // a node could not be in balance: the pass stopped there
    };
    Ronde knopenronde();
    bool nogOnbekend() const;        // some node ended the last pass with unknowns
    void schrijfOnbekend();
    int foutKnoop() const { return foutKnoop_; }

private:
    struct Richting {
        double hoek = 0, c = 1, s = 0;
    };

    const Richting& richting(int b, int n);
    bool losOp(int n, int aantal);
    void telOpnieuw(int n);
    int volgendeKandidaat(int na) const;
    bool tweeonbekenden(int n, int b1, int b2, double r, double phi);
    bool eenonbekende(int n, int b, double r, double phi);
    bool verreKnopenInBalans(int n, int b1, double k1, int b2, double k2);
    void zet(int b, double kracht);
    // Only with a report: the bars still unknown at n before it is solved,
    // and the step that solved it. Out of line, so that the solver without
    // a report runs the code it ran before there were reports.
    [[gnu::noinline]] void onbekendeStaven(int n, int& b1, int& b2) const;
    [[gnu::noinline]] void schrijfStap(int n, int b1, int b2);

    Model& m_;
    Stappenverslag* verslag_ = nullptr;
    int ronde_ = 0;
    int nk_ = 0;
    double schaal_ = 0;   // largest load, reaction or known force: the size of the numbers
    int foutKnoop_ = 0;
    int rol_ = 0, scharnier_ = 0;
    double rolx_ = 0, roly_ = 0, scharnierx_ = 0, scharniery_ = 0;

    double x_[kSlots + 1] = {}, y_[kSlots + 1] = {};
    std::uint16_t begin_[kSlots + 1] = {}, eind_[kSlots + 1] = {};
    int lijstStart_[kSlots + 2] = {};
    std::uint8_t lijst_[2 * kSlots] = {};
    int open_[kSlots + 1] = {};
    // Unknown count of each node as its visit in the current pass found it;
    // nodes not yet visited follow the live count.
    std::uint16_t onb_[kSlots + 1] = {};
    // Nodes with one or two unknowns; a pass visits only these, in order.
    std::uint64_t kandidaat_[2] = {};
    int huidige_ = 0;   // node being visited
    // Nodes whose count changed after their visit in this pass: onb_ keeps
    // the visit's count for them until the next pass starts.
    std::uint8_t achter_[2 * kSlots] = {};
    int aantalAchter_ = 0;
    bool bekend_[kSlots + 1] = {};
    bool kapot_[kSlots + 1] = {};
    double kracht_[kSlots + 1] = {};
    Richting richting_[kSlots + 1][2];
    bool richtingKlaar_[kSlots + 1][2] = {};
};

Oplosser::Oplosser(Model& m, Stappenverslag* verslag) : m_(m), verslag_(verslag)
{
    nk_ = std::min(m.aantalknopen, kSlots);
    const int ns = std::min(m.aantalstaven, kSlots);
    rol_ = m.rolknoop;
    scharnier_ = m.scharnierknoop;
    rolx_ = m.rolreactiex;
    roly_ = m.rolreactiey;
    scharnierx_ = m.scharnierreactiex;
    scharniery_ = m.scharnierreactiey;
    schaal_ = std::max({std::fabs(rolx_), std::fabs(roly_), std::fabs(scharnierx_), std::fabs(scharniery_)});
    for (int i = 1; i <= kSlots; ++i) {
        x_[i] = m.knoop[i].x;
        y_[i] = m.knoop[i].y;
        schaal_ = std::max({schaal_, std::fabs(double(m.last[i].h)), std::fabs(double(m.last[i].v))});
    }

    int graad[kSlots + 2] = {};
    for (int b = 1; b <= ns; ++b) {
        const Staaf st = m.staaf[b];
        if (st.begin == 0)
            continue;
        begin_[b] = st.begin;
        eind_[b] = st.eind;
        bekend_[b] = m.berekend[b] != 0;
        kracht_[b] = m.staafkracht[b];
        if (bekend_[b])
            schaal_ = std::max(schaal_, std::fabs(kracht_[b]));
        const bool geldig = geldigeKnoop(st.begin) && geldigeKnoop(st.eind);
        // A bar without length has no direction; one with a broken end has no
        // far node. Neither is ever solved.
        kapot_[b] = !geldig || (x_[st.begin] == x_[st.eind] && y_[st.begin] == y_[st.eind]);
        if (geldigeKnoop(st.begin))
            ++graad[st.begin];
        if (geldigeKnoop(st.eind) && st.eind != st.begin)
            ++graad[st.eind];
    }
    lijstStart_[1] = 0;
    for (int n = 1; n <= kSlots; ++n)
        lijstStart_[n + 1] = lijstStart_[n] + graad[n];
    int vul[kSlots + 1];
    for (int n = 1; n <= kSlots; ++n)
        vul[n] = lijstStart_[n];
    for (int b = 1; b <= ns; ++b) {
        if (begin_[b] == 0)
            continue;
        const auto voegToe = [&](int n) {
            if (!geldigeKnoop(n))
                return;
            lijst_[vul[n]++] = static_cast<std::uint8_t>(b);
            if (!bekend_[b])
                ++open_[n];
        };
        voegToe(begin_[b]);
        if (eind_[b] != begin_[b])
            voegToe(eind_[b]);
    }
    for (int n = 1; n <= kSlots; ++n) {
        onb_[n] = static_cast<std::uint16_t>(open_[n]);
        telOpnieuw(n);
    }
}

void Oplosser::telOpnieuw(int n)
{
    const std::uint64_t bit = std::uint64_t{1} << (n & 63);
    if (open_[n] == 1 || open_[n] == 2)
        kandidaat_[n >> 6] |= bit;
    else
        kandidaat_[n >> 6] &= ~bit;
}

int Oplosser::volgendeKandidaat(int na) const
{
    for (int n = na + 1; n <= nk_;) {
        const std::uint64_t rest = kandidaat_[n >> 6] >> (n & 63);
        if (rest != 0)
            return n + std::countr_zero(rest);
        n = (n | 63) + 1;
    }
    return nk_ + 1;
}

const Oplosser::Richting& Oplosser::richting(int b, int n)
{
    const int kant = n == eind_[b] ? 1 : 0;
    Richting& r = richting_[b][kant];
    if (!richtingKlaar_[b][kant]) {
        richtingKlaar_[b][kant] = true;
        if (geldigeKnoop(begin_[b]) && geldigeKnoop(eind_[b])) {
            const int nabij = kant ? eind_[b] : begin_[b];
            const int ver = kant ? begin_[b] : eind_[b];
            r.hoek = richtingshoek(y_[ver] - y_[nabij], x_[ver] - x_[nabij]);
            r.c = std::cos(r.hoek);
            r.s = std::sin(r.hoek);
        }
    }
    return r;
}

Oplosser::Ronde Oplosser::knopenronde()
{
    // Visiting a node with no count of 1 or 2 only records its count, which
    // onb_ already holds: such nodes are skipped.
    Ronde ronde;
    ++ronde_;
    for (int i = 0; i < aantalAchter_; ++i)
        onb_[achter_[i]] = static_cast<std::uint16_t>(open_[achter_[i]]);
    aantalAchter_ = 0;
    for (int n = volgendeKandidaat(0); n <= nk_; n = volgendeKandidaat(n)) {
        huidige_ = n;
        ronde.tweeOfMinder = true;
        int b1 = 0, b2 = 0;
        if (verslag_) [[unlikely]]
            onbekendeStaven(n, b1, b2);
        if (losOp(n, open_[n])) {
            ronde.opgelost = true;
            if (verslag_) [[unlikely]]
                schrijfStap(n, b1, b2);
        }
        if (foutKnoop_ != 0) {
            ronde.fout = true;
            break;
        }
    }
    huidige_ = nk_ + 1;
    return ronde;
}

bool Oplosser::nogOnbekend() const
{
    for (int n = 1; n <= nk_; ++n)
        if (onb_[n] > 0)
            return true;
    return false;
}

void Oplosser::schrijfOnbekend()
{
    for (int n = 1; n <= nk_; ++n)
        m_.onbekend[n] = onb_[n];
}

bool Oplosser::losOp(int n, int aantal)
{
    const int van = lijstStart_[n], tot = lijstStart_[n + 1];
    int b1 = 0, b2 = 0;
    for (int i = van; i < tot; ++i) {
        const int b = lijst_[i];
        if (bekend_[b])
            continue;
        if (b1 == 0)
            b1 = b;
        else {
            b2 = b;
            break;
        }
    }
    if (kapot_[b1] || (aantal == 2 && kapot_[b2]))
        return false;

    // The resultant of everything known at n, y upward, each partial sum at
    // 6-byte precision.
    const Last& last = m_.last[n];
    double fx = last.h;
    double fy = -last.v;
    if (n == rol_) {
        fx = detail::rond6(fx + rolx_);
        fy = detail::rond6(fy - roly_);
    }
    if (n == scharnier_) {
        fx = detail::rond6(fx + scharnierx_);
        fy = detail::rond6(fy - scharniery_);
    }
    for (int i = van; i < tot; ++i) {
        const int h = lijst_[i];
        if (!bekend_[h])
            continue;
        const Richting& r = richting(h, n);
        fx = detail::rond6(fx + r.c * kracht_[h]);
        fy = detail::rond6(fy + r.s * kracht_[h]);
    }
    if (!detail::past(fx) || !detail::past(fy))
        return false;
    const double resultante = detail::rond6(std::sqrt(fx * fx + fy * fy));
    const double phi = richtingshoek(fy, fx);
    if (!detail::past(resultante))
        return false;
    return aantal == 2 ? tweeonbekenden(n, b1, b2, resultante, phi) : eenonbekende(n, b1, resultante, phi);
}

void Oplosser::onbekendeStaven(int n, int& b1, int& b2) const
{
    b1 = b2 = 0;
    for (int i = lijstStart_[n]; i < lijstStart_[n + 1]; ++i) {
        const int b = lijst_[i];
        if (bekend_[b])
            continue;
        if (b1 == 0)
            b1 = b;
        else if (b2 == 0)
            b2 = b;
    }
}

void Oplosser::schrijfStap(int n, int b1, int b2)
{
    // The forces in the order the resultant summed them, then the bars that
    // close the polygon: the first one from the resultant's tip, the second
    // back to its start.
    Stap s;
    s.soort = Stap::Soort::Knoop;
    s.ronde = ronde_;
    s.knoop = n;
    s.onbekend.push_back(b1);
    if (b2 != 0)
        s.onbekend.push_back(b2);
    const Last& last = m_.last[n];
    if (last.h != 0.0 || last.v != 0.0)
        s.krachten.push_back({Krachtpijl::Soort::Last, n, 0, last.h, -last.v + 0.0, std::hypot(last.h, last.v), false});
    if (n == rol_ && (rolx_ != 0.0 || roly_ != 0.0))
        s.krachten.push_back({Krachtpijl::Soort::Rolreactie, n, 0, rolx_, -roly_ + 0.0, std::hypot(rolx_, roly_), false});
    if (n == scharnier_ && (scharnierx_ != 0.0 || scharniery_ != 0.0))
        s.krachten.push_back({Krachtpijl::Soort::Scharnierreactie, n, 0, scharnierx_, -scharniery_ + 0.0,
                              std::hypot(scharnierx_, scharniery_), false});
    const auto staaf = [&](int h, bool gevonden) {
        const Richting& r = richting(h, n);
        s.krachten.push_back({Krachtpijl::Soort::Staaf, n, h, r.c * kracht_[h], r.s * kracht_[h], kracht_[h], gevonden});
    };
    for (int i = lijstStart_[n]; i < lijstStart_[n + 1]; ++i) {
        const int h = lijst_[i];
        if (bekend_[h] && h != b1 && h != b2)
            staaf(h, false);
    }
    for (int b : s.onbekend) {
        staaf(b, true);
        s.gevonden.push_back({b, m_.staafkracht[b]});
    }
    verslag_->stappen.push_back(std::move(s));
}

bool Oplosser::tweeonbekenden(int n, int b1, int b2, double r, double phi)
{
    const Richting& a1 = richting(b1, n);
    const Richting& a2 = richting(b2, n);
    // Parallel bars cannot close the polygon: the node waits for another pass.
    if (std::fabs(a1.c * a2.s - a1.s * a2.c) <= kEvenwijdig)
        return false;
    const double xt = detail::rond6(r * std::cos(phi));
    const double yt = detail::rond6(r * std::sin(phi));
    const double t1 = detail::rond6(a1.c == 0.0 ? tangens(a1.hoek) : a1.s / a1.c);
    const double t2 = detail::rond6(a2.c == 0.0 ? tangens(a2.hoek) : a2.s / a2.c);
    const double xs = detail::rond6((t1 * xt - yt) / (t1 - t2));
    const double ys = detail::rond6(t2 * xs);
    const double f1 = detail::rond6(std::sqrt((xs - xt) * (xs - xt) + (ys - yt) * (ys - yt)));
    const double f2 = detail::rond6(std::sqrt(xs * xs + ys * ys));
    if (!detail::past(xs) || !detail::past(ys) || !detail::past(f1) || !detail::past(f2))
        return false;
    const double beta1 = richtingshoek(ys - yt, xs - xt);
    const double beta2 = richtingshoek(-ys, -xs);
    const double k1 = zelfdeRichting(beta1, a1.hoek) ? f1 : -f1;
    const double k2 = zelfdeRichting(beta2, a2.hoek) ? f2 : -f2;
    if (!verreKnopenInBalans(n, b1, k1, b2, k2))
        return false;
    zet(b1, k1);
    zet(b2, k2);
    return true;
}

bool Oplosser::eenonbekende(int n, int b, double r, double phi)
{
    // The bar takes the resultant along its line only: what is left across
    // it has nothing to hold it, and no force of this bar is right.
    const Richting& a = richting(b, n);
    const double dwars = r * std::fabs(std::sin(phi - a.hoek));
    if (!(dwars <= kDwarsTol * schaal_)) {
        foutKnoop_ = n;
        return false;
    }
    const double beta = richtingshoek(-r * std::sin(phi), -r * std::cos(phi));
    const double kracht = zelfdeRichting(beta, a.hoek) ? r : -r;
    if (!verreKnopenInBalans(n, b, kracht, 0, 0))
        return false;
    zet(b, kracht);
    return true;
}

// A far end whose last unknown bars this step fixes is never visited: it
// must be in balance with the new forces, or no force of this step is right.
bool Oplosser::verreKnopenInBalans(int n, int b1, double k1, int b2, double k2)
{
    const auto raakt = [&](int b, int p) { return b != 0 && (begin_[b] == p || eind_[b] == p); };
    for (const int b : {b1, b2}) {
        if (b == 0)
            continue;
        const int p = begin_[b] == n ? eind_[b] : begin_[b];
        if (open_[p] != int(raakt(b1, p)) + int(raakt(b2, p)))
            continue;
        double fx = m_.last[p].h, fy = -m_.last[p].v;
        if (p == rol_) {
            fx += rolx_;
            fy -= roly_;
        }
        if (p == scharnier_) {
            fx += scharnierx_;
            fy -= scharniery_;
        }
        for (int i = lijstStart_[p]; i < lijstStart_[p + 1]; ++i) {
            const int h = lijst_[i];
            const double kracht = h == b1 ? k1 : h == b2 ? k2 : bekend_[h] ? kracht_[h] : 0.0;
            const Richting& r = richting(h, p);
            fx += r.c * kracht;
            fy += r.s * kracht;
        }
        const double schaal = std::max({schaal_, std::fabs(k1), std::fabs(k2)});
        if (!(std::hypot(fx, fy) <= kDwarsTol * schaal)) {
            foutKnoop_ = p;
            return false;
        }
    }
    return true;
}

void Oplosser::zet(int b, double kracht)
{
    if (kracht == 0.0)
        kracht = 0.0;   // no negative zero in the tables
    kracht_[b] = kracht;
    bekend_[b] = true;
    schaal_ = std::max(schaal_, std::fabs(kracht));
    m_.staafkracht[b] = kracht;
    m_.berekend[b] = 1;
    const auto eenMinder = [&](int n) {
        --open_[n];
        telOpnieuw(n);
        // Nodes this pass has not reached yet will find the new count.
        if (n > huidige_)
            onb_[n] = static_cast<std::uint16_t>(open_[n]);
        else
            achter_[aantalAchter_++] = static_cast<std::uint8_t>(n);
    };
    eenMinder(begin_[b]);
    if (eind_[b] != begin_[b])
        eenMinder(eind_[b]);
}

// Every node whose bars are all calculated is in balance. Only needed when
// the joints started from known forces: a solution of their own balances
// every node by construction.
bool inEvenwicht(const Model& m)
{
    const int nk = std::min(m.aantalknopen, kSlots), ns = std::min(m.aantalstaven, kSlots);
    double schaal = std::max({std::fabs(double(m.rolreactiex)), std::fabs(double(m.rolreactiey)),
                              std::fabs(double(m.scharnierreactiex)), std::fabs(double(m.scharnierreactiey))});
    for (int i = 1; i <= nk; ++i)
        schaal = std::max({schaal, std::fabs(double(m.last[i].h)), std::fabs(double(m.last[i].v))});
    for (int b = 1; b <= ns; ++b)
        if (m.berekend[b])
            schaal = std::max(schaal, std::fabs(double(m.staafkracht[b])));
    for (int n = 1; n <= nk; ++n) {
        double fx = m.last[n].h, fy = -m.last[n].v;
        if (n == m.rolknoop) {
            fx += m.rolreactiex;
            fy -= m.rolreactiey;
        }
        if (n == m.scharnierknoop) {
            fx += m.scharnierreactiex;
            fy -= m.scharnierreactiey;
        }
        bool alles = true;
        for (int b = 1; b <= ns && alles; ++b) {
            const Staaf st = m.staaf[b];
            if (st.begin == 0 || (st.begin != n && st.eind != n) || st.begin == st.eind)
                continue;
            alles = m.berekend[b] != 0;
            const int ver = st.begin == n ? st.eind : st.begin;
            if (!geldigeKnoop(ver))
                continue;
            const double dx = m.knoop[ver].x - m.knoop[n].x, dy = m.knoop[ver].y - m.knoop[n].y;
            const double l = std::hypot(dx, dy);
            if (l > 0) {
                fx += m.staafkracht[b] * dx / l;
                fy += m.staafkracht[b] * dy / l;
            }
        }
        if (alles && !(std::hypot(fx, fy) <= kDwarsTol * schaal))
            return false;
    }
    return true;
}

} // namespace

namespace detail {

Rekenresultaat knopenEnStabiliteit(Model& m, const RekenOpties& opties)
{
    Rekenresultaat uit;
    if (!opties.deeltrelmon && (m.rolknoop == 0 || m.scharnierknoop == 0))
        return uit;
    m.afbreken = false;
    Oplosser oplosser(m, opties.stappen);
    const auto berichten = [&] {
        if (opties.verwerkBerichten) {
            oplosser.schrijfOnbekend();
            opties.verwerkBerichten();
        }
    };
    enum class Einde { Compleet, Gestopt, Fout, Afgebroken } einde = Einde::Compleet;
    for (;;) {
        berichten();
        const Oplosser::Ronde ronde = oplosser.knopenronde();
        berichten();
        if (ronde.fout) {
            einde = Einde::Fout;
            break;
        }
        const bool klaar = !ronde.tweeOfMinder;
        // A pass that solves nothing leaves the state as it was, so the next
        // one would not either: the nodes left are unsolvable (parallel or
        // degenerate bars).
        const bool vast = ronde.tweeOfMinder && !ronde.opgelost;
        if (klaar || vast) {
            einde = oplosser.nogOnbekend() ? Einde::Gestopt : Einde::Compleet;
            break;
        }
        if (m.afbreken) {
            einde = Einde::Afgebroken;
            break;
        }
    }
    oplosser.schrijfOnbekend();
    if (einde == Einde::Compleet && m.ritteractief && !inEvenwicht(m))
        einde = Einde::Fout;
    if (einde == Einde::Compleet) {
        uit.status = Rekenstatus::Berekend;
        return uit;
    }
    if (einde == Einde::Afgebroken) {
        uit.status = Rekenstatus::Afgebroken;
        return uit;
    }

    // The joints stopped, or met a node they cannot balance: only the
    // equilibrium matrix tells a mechanism from a truss that needs a section.
    const Steunwijze wijze = opties.deeltrelmon ? Steunwijze::Vrij : Steunwijze::Opleggingen;
    Stabiliteit s = stabiliteit(m, wijze);
    if (!s.stabiel) {
        uit.status = Rekenstatus::Beweeglijk;
        uit.meldingen.push_back({Melding::Soort::Waarschuwing, tekstBeweeglijk(s.mechanisme->knopen)});
        uit.mechanisme = std::move(s.mechanisme);
        return uit;
    }
    if (einde == Einde::Fout) {
        // A stable truss balances every node; the remainder was rounding
        // beyond the tolerance. The matrix gives every force.
        const Krachtenoplossing o = volledigeOplossing(m, wijze);
        bool past = o.volledig;
        for (int b = 1; b <= std::min(m.aantalstaven, kSlots) && past; ++b)
            past = !staafInGebruik(m, b) || std::isfinite(round6(o.staafkracht[static_cast<std::size_t>(b)]));
        if (past) {
            Stap matrix;
            matrix.soort = Stap::Soort::Matrix;
            for (int b = 1; b <= std::min(m.aantalstaven, kSlots); ++b) {
                if (!staafInGebruik(m, b))
                    continue;
                const bool nieuw = !m.berekend[b];
                m.staafkracht[b] = o.staafkracht[static_cast<std::size_t>(b)] + 0.0;
                m.berekend[b] = 1;
                if (nieuw)
                    matrix.gevonden.push_back({b, m.staafkracht[b]});
            }
            if (opties.stappen && !matrix.gevonden.empty())
                opties.stappen->stappen.push_back(std::move(matrix));
            uit.status = Rekenstatus::Berekend;
            return uit;
        }
    }
    uit.status = Rekenstatus::KnopenStoppen;
    uit.meldingen.push_back({Melding::Soort::Informatie, kTekstRitterNodig});
    return uit;
}

} // namespace detail

std::vector<Melding> krachtenberekenen(Model& m, const RekenOpties& opties)
{
    return detail::knopenEnStabiliteit(m, opties).meldingen;
}

Rekenresultaat bereken(Model& m, const RekenOpties& opties)
{
    Rekenresultaat uit;
    // Reactions this calculation cannot find are not those of an earlier
    // truss either: nothing shows them as if they were.
    const auto zonderReacties = [&m] {
        m.rolreactiex = m.rolreactiey = m.scharnierreactiex = m.scharnierreactiey = 0.0;
    };
    if (!staafaantal_ok(m)) {
        uit.status = Rekenstatus::StaafaantalFout;
        uit.meldingen.push_back({Melding::Soort::Waarschuwing, kTekstNietBepaald});
        m.berekend.fill(0);
        m.staafkracht.fill(Real6{});
        zonderReacties();
        if (opties.stappen)
            detail::beginverslag(*opties.stappen, m);
        return uit;
    }
    if (m.ritteractief && m.ritterkenmerk != krachtenkenmerk(m))
        m.ritteractief = false;
    if (!m.ritteractief)
        m.berekend.fill(0);
    if (opties.stappen)
        detail::beginverslag(*opties.stappen, m);
    const bool zelfdeKnoop = m.rolknoop != 0 && m.rolknoop == m.scharnierknoop;
    if (zelfdeKnoop || (!opties.deeltrelmon && (m.rolknoop == 0 || m.scharnierknoop == 0))) {
        zonderReacties();
        return uit;
    }
    const detail::ReactieUitkomst reacties = detail::berekenReacties(m, opties.deeltrelmon);
    if (reacties == detail::ReactieUitkomst::Geweigerd) {
        // Without valid reactions every bar force would be wrong: leave them
        // uncalculated.
        uit.status = Rekenstatus::RolDoorScharnier;
        uit.meldingen.push_back({Melding::Soort::Waarschuwing, kTekstRolVerkeerd});
        zonderReacties();
        return uit;
    }
    if (opties.stappen && reacties == detail::ReactieUitkomst::Berekend)
        detail::reactiestap(*opties.stappen, m);
    return detail::knopenEnStabiliteit(m, opties);
}

std::vector<Melding> uitrekenen(Model& m, const RekenOpties& opties)
{
    return bereken(m, opties).meldingen;
}

} // namespace zd
