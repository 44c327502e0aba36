/*
 * Carries out the sub-truss steps on the model. maakdeel checks the selection, builds a separate
 * part model with renumbered nodes and with transfer loads from eindkrachten, then runs vervang on
 * a copy so that a full bar table is caught before anything is written; vervangdeel later applies
 * the same vervang to the real model. deelbelasten readies a loaded part for calculation after
 * evenwichtscontrole has passed. leesdeel checks a stored part and measures its end-to-end length
 * and angle. plaatsdeel fits such a part over a bar on a copy of the main truss and assigns the
 * copy back only once every check has passed.
 */
#include "subtruss/deeltrelmon.h"

#include "analysis/analysis.h"
#include "edit/editing.h"
#include "model/fixedformat.h"

#include <array>
#include <cmath>

namespace zd {

namespace {

using Kaart = std::array<int, kSlots + 1>;   // node number -> node number, 0 = none

std::string nr(long v) { return std::to_string(v); }

// Used to refuse transfer loads whose division or subtraction overflowed to infinity or became
// NaN.
bool eindig(const Last& l) { return std::isfinite(l.h) && std::isfinite(l.v); }

std::string heel(double v) { return fixedFormat(v, 15, 0); }

// The selected nodes that are in use, in increasing number.
std::vector<int> selectie(const Model& m)
{
    // Looks only up to aantalknopen, so selection flags beyond the node count are ignored.
    std::vector<int> uit;
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (m.geselecteerd[i] && knoopInGebruik(m, i))
            uit.push_back(i);
    return uit;
}

// Leftmost and rightmost of the given nodes; ties go to the lowest number.
// The extremes start at the first node, so any coordinate has an end.
template <class Nodes>
std::pair<int, int> uitersten(const Model& m, const Nodes& knopen)
{
    // 0 marks no end found yet; with an empty list both stay 0, which deelbelasten tests for.
    // Example: nodes 3 (x 0), 5 (x 0) and 7 (x 4) give L 3 and R 7.
    int L = 0, R = 0;
    for (int i : knopen) {
        if (L == 0 || m.knoop[i].x < m.knoop[L].x)
            L = i;
        if (R == 0 || m.knoop[i].x > m.knoop[R].x)
            R = i;
    }
    return {L, R};
}

// Clears the selected part out of m and joins L and R with one new bar. Bars with both ends
// selected are emptied, inner selected nodes are emptied (dropping the edit's start node if it was
// one), and every selected load is cleared before the transfer loads are set on L and R. Returns
// false only when no bar slot is free, and by then the part is already gone, which is why maakdeel
// tries it on a copy first.
bool vervang(Model& m, EditState& e, const Deelexport& d)
{
    // Flags are rebuilt from selectie, so a flagged node that is not in use does not count as part
    // of the part.
    std::array<bool, kSlots + 1> sel{};
    for (int i : selectie(m))
        sel[static_cast<std::size_t>(i)] = true;
    const auto gekozen = [&](int i) { return i >= 1 && i <= kSlots && sel[static_cast<std::size_t>(i)]; };

    // Every bar between two selected nodes goes, any existing L-R bar included; bars with one
    // selected end stay, and maakdeel has made sure those end at L or R.
    for (int s = 1; s <= m.aantalstaven; ++s)
        if (gekozen(m.staaf[s].begin) && gekozen(m.staaf[s].eind))
            m.staaf[s] = Staaf{};
    for (int i = 1; i <= kSlots; ++i) {
        if (!gekozen(i))
            continue;
        if (i != d.L && i != d.R) {
            m.knoop[i] = Knoop{};
            if (e.beginknoop == i) {
                e.beginknoop = 0;
                e.panel1Zichtbaar = false;
            }
        }
        // L and R are cleared here as well, so only the transfer loads remain on them.
        m.last[i] = Last{};
    }
    m.last[d.R] = d.overdracht.R;
    m.last[d.L] = d.overdracht.L;
    m.geselecteerd.fill(0);
    const std::optional<int> s = volgendestaaf(m);
    if (!s)
        return false;
    m.staaf[*s] = Staaf{static_cast<std::uint16_t>(d.L), static_cast<std::uint16_t>(d.R)};
    // A new bar has no profile of its own yet.
    m.profielgegevens[*s] = Profiel{};
    // Marked as not calculated, so no old force is shown for the new bar.
    m.berekend[*s] = 0;
    m.staafkracht[*s] = 0.0;
    return true;
}

} // namespace

std::string meldingDeelOpgeslagen(const std::string& bestandsnaam)
{
    return "Het deeltrelmon is opgeslagen in \n\n" + bestandsnaam + "\n" + "\n" + "Om het deeltrelmon te berekenen" +
           "\n" + "moet het onder deze naam worden" + "\n" + "opgehaald.";
}

bool staafindeel(const Model& deel, int p, int q)
{
    // Scans all kSlots bars, not only aantalstaven, so it works while the part's bar count is
    // still being built.
    for (int s = 1; s <= kSlots; ++s) {
        const Staaf& st = deel.staaf[s];
        if ((st.begin == p && st.eind == q) || (st.begin == q && st.eind == p))
            return true;
    }
    return false;
}

Overdracht eindkrachten(const Model& m, int L, int R)
{
    const double xL = m.knoop[L].x, yL = m.knoop[L].y;
    // The moment is taken about L, with v acting on the x offset and h on the y offset, the same
    // convention evenwichtscontrole uses.
    double somH = 0, somV = 0, moment = 0;
    for (int i : selectie(m)) {
        const double h = m.last[i].h, v = m.last[i].v;
        somH += h;
        somV += v;
        moment += v * (m.knoop[i].x - xL) + h * (m.knoop[i].y - yL);
    }
    const double dx = m.knoop[R].x - xL, dy = m.knoop[R].y - yL;
    Overdracht o;
    // L and R on one point: the whole sum goes on L and R keeps no load.
    if (dx == 0.0 && dy == 0.0) {
        o.L = {somH, somV};
    } else if (std::fabs(dx) >= std::fabs(dy)) {
        // A vertical load on R balances the moment through the larger
        // offset, so it never exceeds |M| / |dx|.
        const double p = moment / dx;
        o.R = {0.0, p};
        o.L = {somH, somV - p};
    } else {
        // Steeper than 45 degrees: a horizontal load on R carries the moment through dy instead.
        const double q = moment / dy;
        o.R = {q, 0.0};
        o.L = {somH - q, somV};
    }
    return o;
}

Deelexport maakdeel(const Model& m)
{
    Deelexport d;
    const std::vector<int> sel = selectie(m);
    // geenSelectie lets the caller tell this common case apart from the other refusals.
    if (sel.empty()) {
        d.geenSelectie = true;
        d.weigering = kMeldingGeenSelectie;
        return d;
    }
    if (sel.size() == 1) {
        d.weigering = "Er is maar een knooppunt geselecteerd.\n\nSelecteer het hele trelmondeel: het wordt vervangen door een "
                      "staaf\ntussen het meest linkse en het meest rechtse knooppunt.";
        return d;
    }
    std::tie(d.L, d.R) = uitersten(m, sel);
    // Equal x puts the leftmost and rightmost nodes on one vertical line, so there is no left and
    // right end.
    if (m.knoop[d.L].x == m.knoop[d.R].x) {
        d.weigering = "Alle geselecteerde knooppunten liggen recht boven elkaar.\n\nHet trelmondeel heeft dan geen linker "
                      "en rechter eindknooppunt\nvoor de vervangende staaf.";
        return d;
    }

    // Selected nodes are numbered 1, 2, ... in increasing main-truss order; for example selected
    // 4, 9 and 12 become part nodes 1, 2 and 3, and 0 means not selected.
    Kaart kaart{};
    for (std::size_t k = 0; k < sel.size(); ++k)
        kaart[static_cast<std::size_t>(sel[k])] = static_cast<int>(k + 1);
    const auto gekozen = [&](int i) { return i >= 1 && i <= kSlots && kaart[static_cast<std::size_t>(i)] != 0; };
    const auto binnen = [&](int i) { return gekozen(i) && i != d.L && i != d.R; };

    // An inner node is freed, so nothing outside the part may hold on to it.
    for (int s = 1; s <= m.aantalstaven; ++s) {
        const int b = m.staaf[s].begin, e = m.staaf[s].eind;
        // Skips empty bars and bars wholly inside or wholly outside the selection; only bars
        // crossing its boundary matter.
        if (b == 0 || e == 0 || gekozen(b) == gekozen(e))
            continue;
        const int k = gekozen(b) ? b : e;
        if (binnen(k))
            return d.weigering = "Knooppunt " + nr(k) + " van het geselecteerde deel zit met staaf " + nr(s) +
                                 " vast aan een knooppunt\nbuiten de selectie. Alleen de eindknooppunten " + nr(d.L) +
                                 " en " + nr(d.R) + "\nmogen met de rest van het trelmon verbonden zijn.",
                   d;
    }
    // Inner nodes are emptied by vervang, so they may not carry a support.
    for (int k : {m.scharnierknoop, m.rolknoop})
        if (binnen(k))
            return d.weigering = "Op knooppunt " + nr(k) + " van het geselecteerde deel staat een oplegging.\n"
                                 "Alleen de eindknooppunten " + nr(d.L) + " en " + nr(d.R) + " mogen een oplegging dragen.",
                   d;

    Model& p = d.deel;
    // Starts from an empty model; nodes and loads are copied under their new numbers.
    initieren(p);
    for (int i : sel) {
        const int n = kaart[static_cast<std::size_t>(i)];
        p.knoop[n] = m.knoop[i];
        p.last[n] = m.last[i];
    }
    p.aantalknopen = static_cast<int>(sel.size());
    int aantal = 0;
    for (int s = 1; s <= m.aantalstaven; ++s) {
        const int b = m.staaf[s].begin, e = m.staaf[s].eind;
        if (b == 0 || e == 0 || !gekozen(b) || !gekozen(e))
            continue;
        const int pb = kaart[static_cast<std::size_t>(b)], pe = kaart[static_cast<std::size_t>(e)];
        // A second bar between the same two nodes, in either direction, is dropped, so each
        // connection appears once and bars are packed from slot 1.
        if (staafindeel(p, pb, pe))
            continue;
        ++aantal;
        p.staaf[aantal] = Staaf{static_cast<std::uint16_t>(pb), static_cast<std::uint16_t>(pe)};
        // The record travels with its own bar.
        p.profielgegevens[aantal] = m.profielgegevens[s];
    }
    p.aantalstaven = aantal;
    // The part has no supports; rolhoek and schaal come from the main truss so the part keeps its
    // units.
    p.rolknoop = p.scharnierknoop = 0;
    p.rolhoek = m.rolhoek;
    p.schaal = m.schaal;

    d.overdracht = eindkrachten(m, d.L, d.R);
    // The ends keep their own loads in the part, so that the part with the
    // reversed transfer loads is in equilibrium by itself.
    const int pL = kaart[static_cast<std::size_t>(d.L)], pR = kaart[static_cast<std::size_t>(d.R)];
    // The part's loads add up to the selected loads minus the transfer pair, which is zero in
    // force and moment. Example: L carrying (0,5) with transfer (0,7.5) keeps (0,-2.5).
    p.last[pL] = Last{m.last[d.L].h - d.overdracht.L.h, m.last[d.L].v - d.overdracht.L.v};
    p.last[pR] = Last{m.last[d.R].h - d.overdracht.R.h, m.last[d.R].v - d.overdracht.R.v};
    if (!eindig(d.overdracht.L) || !eindig(d.overdracht.R) || !eindig(p.last[pL]) || !eindig(p.last[pR]))
        return d.weigering = "De lasten op het trelmondeel zijn te groot om naar de eindknooppunten\n"
                             "te worden overgebracht.",
               d;

    // Only vervang's bar-slot check matters here; the trial runs on a copy with a fresh EditState
    // so m is not touched.
    Model proef = m;
    EditState e;
    if (!vervang(proef, e, d))
        d.weigering = "De staaftabel is vol: de vervangende staaf kan niet worden geplaatst.";
    return d;
}

void vervangdeel(Model& m, EditState& e, const Deelexport& d)
{
    // Expects d from maakdeel on the same model; maakdeel's trial on a copy is what checks that
    // the new bar fits.
    vervang(m, e, d);
}

bool heeftOpleggingen(const Model& m)
{
    return m.rolknoop != 0 || m.scharnierknoop != 0;
}

std::string evenwichtscontrole(const Model& m)
{
    // Both force sums and the moment about the first node. Each may differ
    // from zero only by what storing the loads at 6-byte precision leaves,
    // which grows with the loads and their lever arms.
    int b = 0;
    // The reference point is the first node in use; with no node in use there is nothing to check
    // and the answer is empty.
    for (int i = 1; i <= m.aantalknopen && b == 0; ++i)
        if (knoopInGebruik(m, i))
            b = i;
    if (b == 0)
        return {};
    const double xb = m.knoop[b].x, yb = m.knoop[b].y;
    double somH = 0, somV = 0, moment = 0, krachten = 0, momenten = 0;
    for (int i = 1; i <= m.aantalknopen; ++i) {
        if (!knoopInGebruik(m, i))
            continue;
        const double h = m.last[i].h, v = m.last[i].v;
        const double tv = v * (m.knoop[i].x - xb), th = h * (m.knoop[i].y - yb);
        somH += h;
        somV += v;
        moment += tv + th;
        // The absolute terms set the tolerances: loads of 1000 and 1000 allow a force sum of 1e-9
        // × 2000 = 2e-6.
        krachten += std::fabs(h) + std::fabs(v);
        momenten += std::fabs(tv) + std::fabs(th);
    }
    constexpr double kRest = 1e-9;
    const bool evenwicht = std::fabs(somH) <= kRest * krachten && std::fabs(somV) <= kRest * krachten &&
                           std::fabs(moment) <= kRest * momenten;
    return evenwicht ? std::string{} : kMeldingGeenEvenwicht;
}

std::string deelbelasten(Model& m, double axiaalkracht)
{
    std::vector<int> knopen;
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (knoopInGebruik(m, i))
            knopen.push_back(i);
    const auto [L, R] = uitersten(m, knopen);
    // L == 0 means no node is in use.
    if (L == 0 || m.knoop[L].x == m.knoop[R].x)
        return "De axiale last kan niet worden aangebracht: het trelmondeel heeft geen\n"
               "linker en rechter eindknooppunt (alle knooppunten liggen recht boven elkaar).";
    // Equilibrium is checked before the axial pair is added; the pair itself is balanced.
    if (const std::string melding = evenwichtscontrole(m); !melding.empty())
        return melding;
    const double dx = m.knoop[R].x - m.knoop[L].x, dy = m.knoop[R].y - m.knoop[L].y;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double n = axiaalkracht;
    // The pair of size n acts along the line L-R, equal and opposite. Example: L (0,0), R (3,4), n
    // 10 gives len 5, so L gains h 6, v -8 and R gains h -6, v 8.
    const double hL = m.last[L].h + n * dx / len, vL = m.last[L].v - n * dy / len;
    const double hR = m.last[R].h - n * dx / len, vR = m.last[R].v + n * dy / len;
    // Every new value is checked before anything is written, so a refusal leaves m as it was.
    for (double w : {hL, vL, hR, vR})
        if (!fitsReal6(w))
            return "De axiale last is te groot.";
    m.rolknoop = m.scharnierknoop = 0;
    m.rolreactiex = m.rolreactiey = m.scharnierreactiex = m.scharnierreactiey = 0.0;
    m.last[L] = Last{hL, vL};
    m.last[R] = Last{hR, vR};
    return {};
}

std::string leesdeel(const Model& gelezen, Importdeel& out)
{
    // Works on a local copy and assigns out only at the end, so each refusal leaves out unchanged.
    Importdeel d;
    d.deel = gelezen;
    const Model& p = d.deel;
    const int n = p.aantalknopen;
    if (n < 2)
        return "Het deeltrelmon in dit bestand heeft minder dan twee knooppunten.";
    for (int s = 1; s <= p.aantalstaven; ++s) {
        const int b = p.staaf[s].begin, e = p.staaf[s].eind;
        // Empty bars have begin 0 and are passed over.
        if (b == 0)
            continue;
        if (b > n || e < 1 || e > n || b == e)
            return "Het deeltrelmon in dit bestand is beschadigd:\nstaaf " + nr(s) + " verbindt knooppunt " + nr(b) +
                   " met knooppunt " + nr(e) + ".";
    }
    // The negated comparison refuses NaN as well as zero and negative scales.
    if (!(p.schaal > 0.0) || !std::isfinite(p.schaal))
        return "De schaal in dit bestand is ongeldig.";
    std::vector<int> knopen;
    for (int i = 1; i <= n; ++i)
        knopen.push_back(i);
    // a and R are the leftmost and rightmost nodes, ties to the lower number.
    std::tie(d.a, d.R) = uitersten(p, knopen);
    if (p.knoop[d.a].x == p.knoop[d.R].x)
        return "Alle knooppunten van het deeltrelmon liggen recht boven elkaar:\n"
               "het heeft geen twee eindknooppunten om het tussen te plaatsen.";
    const double dx = p.knoop[d.R].x - p.knoop[d.a].x, dy = p.knoop[d.R].y - p.knoop[d.a].y;
    // Example: dx 3, dy 4 and schaal 2 give 10 mm and an angle of about 0.927 rad from a to R.
    d.deellengte = std::sqrt(dx * dx + dy * dy) * p.schaal;
    d.deelhoek = std::atan2(dy, dx);
    out = d;
    return {};
}

std::string meldingLengteVerschil(double staaflengte, double deellengte)
{
    return "De te vervangen staaf (" + heel(staaflengte) + " mm) " + "\n" + "moet even lang zijn als de afstand (" +
           heel(deellengte) + " mm) " + "\n" + "tussen de twee eindknooppunten van het" + "\n" +
           "in te voegen trelmondeel." + "\n" + "\n" + "De staaflengte is in principe te veranderen " + "\n" +
           "via menukeuze <Afstanden>.";
}

std::string deelhoekTekst(double deelhoek)
{
    // The factor is degrees per radian.
    return "De deelhoek= " + heel(deelhoek * 57.29577951308232) + " graden";
}

std::string deellengteTekst(double deellengte)
{
    return "De deellengte= " + heel(deellengte) + " mm";
}

std::string plaatsdeel(Model& m, EditState& e, const Importdeel& d, long hoofdknoop, long vervangstaaf,
                       const std::function<void()>& backup)
{
    // The number must lie within the bar count and point at a real bar.
    if (vervangstaaf < 1 || vervangstaaf > m.aantalstaven || !isStaaf(m, static_cast<int>(vervangstaaf)))
        return meldingGeenStaaf(static_cast<int>(vervangstaaf));
    const int s = static_cast<int>(vervangstaaf);
    const Staaf st = m.staaf[s];
    if (hoofdknoop != st.begin && hoofdknoop != st.eind)
        return "Knooppunt " + nr(hoofdknoop) + " is geen eindknooppunt van staaf " + nr(s) + ".";
    const int h = static_cast<int>(hoofdknoop);
    // o is the bar's other end, where the part's node R will go.
    const int o = h == st.begin ? st.eind : st.begin;
    if (!knoopInGebruik(m, h) || !knoopInGebruik(m, o))
        return "Staaf " + nr(s) + " verwijst naar een leeg knooppunt.";
    if (o == h || (m.knoop[o].x == m.knoop[h].x && m.knoop[o].y == m.knoop[h].y))
        return "Staaf " + nr(s) + " heeft de lengte 0.";
    const double lengte = staaflengte(m, s);
    // The tolerance is 0.001 mm: 2500.0004 against 2500 passes.
    if (std::fabs(lengte - d.deellengte) > 0.001)
        return meldingLengteVerschil(lengte, d.deellengte);

    // Free node slots inside the range are reused: the gaps are closed first
    // (supports, selection and a bar being placed follow), and the part's
    // nodes come after the main truss's nodes, as they would after closing
    // the gaps at the end. Worked on a copy, so a refusal changes nothing.
    Model t = m;
    EditState te = e;
    // Closing gaps renumbers nodes, so h and o are looked up again through gaten.nieuw.
    const Knoopgaten gaten = comprimeerknopen(t, te);
    const int th = gaten.nieuw[static_cast<std::size_t>(h)], to = gaten.nieuw[static_cast<std::size_t>(o)];

    const Model& p = d.deel;
    const int n = p.aantalknopen;
    // The part's ends reuse th and to, so only n - 2 nodes are added; 6 part nodes need 4 free
    // slots.
    if (t.aantalknopen + n - 2 > kSlots)
        return "Het deeltrelmon past niet in het hoofdtrelmon: er zijn " + nr(n - 2) +
               " knooppunten extra nodig,\nen de knooppuntentabel heeft nog plaats voor " + nr(kSlots - t.aantalknopen) + ".";
    // Counts the bars the part adds against free bar slots, so the volgendestaaf calls below find
    // room.
    int nodigStaven = 0, vrijStaven = 0;
    for (int i = 1; i <= p.aantalstaven; ++i)
        nodigStaven += p.staaf[i].begin != 0;
    for (int i = 1; i < kSlots; ++i)
        vrijStaven += t.staaf[i].begin == 0;
    if (nodigStaven > vrijStaven)
        return "Het deeltrelmon past niet in het hoofdtrelmon: er zijn " + nr(nodigStaven) +
               " staven nodig,\nen de staaftabel heeft nog plaats voor " + nr(vrijStaven) + ".";

    // Scale to main-truss units, turn about a onto the bar's direction, move a onto the main node.
    const double f = p.schaal / t.schaal;
    // The rotation that turns the part's a-to-R angle onto the bar's direction as staafrichting
    // gives it at th.
    const double theta = staafrichting(t, s, th) - d.deelhoek;
    const double ax = p.knoop[d.a].x * f, ay = p.knoop[d.a].y * f;
    const double offx = t.knoop[th].x - ax, offy = t.knoop[th].y - ay;
    std::array<Knoop, kSlots + 1> nieuw{};
    for (int i = 1; i <= n; ++i) {
        double x = p.knoop[i].x * f, y = p.knoop[i].y * f;
        // Each node is turned about a in polar form, theta is added, then it is shifted so a lands
        // on th; a itself has r 0 and lands on th.
        const double r = std::sqrt((x - ax) * (x - ax) + (y - ay) * (y - ay));
        const double phi = std::atan2(y - ay, x - ax);
        x = ax + r * std::cos(phi + theta) + offx;
        y = ay + r * std::sin(phi + theta) + offy;
        // The range is checked before anything in t is used, so a refusal changes nothing.
        if (!fitsReal6(x) || !fitsReal6(y))
            return "Het deeltrelmon komt zo buiten het bereik van de tekening.";
        nieuw[static_cast<std::size_t>(i)] = Knoop{x, y};
    }

    // Maps part numbers to main-truss numbers: the ends to th and to, the others to slots appended
    // after the existing nodes.
    Kaart kaart{};
    kaart[static_cast<std::size_t>(d.a)] = th;
    kaart[static_cast<std::size_t>(d.R)] = to;
    // The two main nodes stay where they are: the part's ends lie on them up
    // to the length check, and moving them would shift the main truss by
    // rounding.
    for (int i = 1; i <= n; ++i) {
        if (i == d.a || i == d.R)
            continue;
        const int k = ++t.aantalknopen;
        zetknoop(t, k, nieuw[static_cast<std::size_t>(i)].x, nieuw[static_cast<std::size_t>(i)].y);
        t.last[k] = Last{};
        t.geselecteerd[k] = 0;
        kaart[static_cast<std::size_t>(i)] = k;
    }
    for (int i = 1; i <= p.aantalstaven; ++i) {
        if (p.staaf[i].begin == 0)
            continue;
        // Each bar takes the next free slot, carries its profile record along and starts
        // uncalculated.
        const int slot = *volgendestaaf(t);
        t.staaf[slot] = Staaf{static_cast<std::uint16_t>(kaart[p.staaf[i].begin]),
                              static_cast<std::uint16_t>(kaart[p.staaf[i].eind])};
        t.profielgegevens[slot] = p.profielgegevens[i];
        t.berekend[slot] = 0;
        t.staafkracht[slot] = 0.0;
    }
    const int laatste = t.aantalstaven;
    // Removes the replaced bar s by shifting every later bar one slot down; with bars 1 to 10 and
    // s 4, bars 5 to 10 become 4 to 9 and slot 10 is cleared.
    for (int j = s; j < laatste; ++j) {
        t.staaf[j] = t.staaf[j + 1];
        t.profielgegevens[j] = t.profielgegevens[j + 1];
        t.berekend[j] = t.berekend[j + 1];
        t.staafkracht[j] = t.staafkracht[j + 1];
    }
    t.staaf[laatste] = Staaf{};
    t.berekend[laatste] = 0;
    t.staafkracht[laatste] = 0.0;
    t.aantalstaven = laatste - 1;

    // backup sees m before any change; m and e are then replaced together.
    if (backup)
        backup();
    m = t;
    e = te;
    return {};
}

} // namespace zd
