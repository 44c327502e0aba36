/*
 * Pairs a student's truss with the model answer and records every difference. besteKoppeling tries
 * translations that put one model node onto a student node, lets koppel pair nodes greedily by
 * distance, and keeps the pairing with the most nodes, then the most bars, then the least squared
 * distance. It then re-centres that pairing on the mean offset. vergelijk uses the node pairs to
 * match bars one to one by their end nodes, then compares supports, roller angles, loads on paired
 * nodes, bar forces and final status, and sets goed only when nothing differs. redenen, alsTekst
 * and alsJson read that Vergelijking together with the two outcomes it was built from.
 */
#include "grading/vergelijking.h"

#include "grading/getallen.h"
#include "grading/rapport.h"
#include "model/fixedformat.h"
#include "tables/tablerows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace zd {

namespace {

// Degrees per radian; roller angles are compared in degrees.
constexpr double kGraden = 57.29577951308232;

struct Punt {
    int nr;
    double x, y;   // mm
};

// Nodes in use with their positions in millimetres, sorted by x for the
// window search below.
std::vector<Punt> punten(const Model& m)
{
    std::vector<Punt> p;
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (knoopInGebruik(m, i))
            p.push_back({i, millimeters(m, m.knoop[i].x), millimeters(m, m.knoop[i].y)});
    std::sort(p.begin(), p.end(), [](const Punt& a, const Punt& b) { return a.x < b.x; });
    return p;
}

struct Eind {
    int nr, a, b;   // bar number and end nodes
};

// Only bars with both ends set. A bar with an end 0 takes no part in pairing, so it is never
// listed as missing or extra.
std::vector<Eind> staafeinden(const Model& m)
{
    std::vector<Eind> e;
    for (int s = 1; s <= m.aantalstaven; ++s)
        if (m.staaf[s].begin != 0 && m.staaf[s].eind != 0)
            e.push_back({s, m.staaf[s].begin, m.staaf[s].eind});
    return e;
}

using Nummers = std::array<int, kSlots + 1>;   // by node number, 0 = no partner

// Bars between two nodes of the student's truss, counted both ways round.
class Staafteller {
public:
    // Each bar is counted under both (a,b) and (b,a), so tussen ignores direction. n_ is a flat
    // (kSlots+1)² table indexed by a*(kSlots+1)+b, so node numbers must lie in 0..kSlots.
    explicit Staafteller(const std::vector<Eind>& staven)
    {
        for (const Eind& e : staven) {
            ++n_[index(e.a, e.b)];
            ++n_[index(e.b, e.a)];
        }
    }
    bool tussen(int a, int b) const { return n_[index(a, b)] > 0; }

private:
    static std::size_t index(int a, int b) { return static_cast<std::size_t>(a * (kSlots + 1) + b); }
    std::vector<std::uint8_t> n_ = std::vector<std::uint8_t>((kSlots + 1) * (kSlots + 1), 0);
};

// One candidate pairing for the offset (dx, dy). partner and terug are inverse maps kept in step,
// with 0 meaning unpaired.
struct Koppeling {
    double dx = 0, dy = 0;
    Nummers partner{};   // model node -> student node
    Nummers terug{};     // student node -> model node
    int knopen = 0;
    int staven = 0;
    double kwadraten = 0;   // sum of squared distances of the pairs

    // Compares lexicographically: more nodes wins, then more bars, then a smaller sum of squares
    // (negated so that > prefers it). An empty Koppeling loses to any pairing with a pair, and an
    // equal one is not better, so the first one found stays.
    bool beterDan(const Koppeling& o) const
    {
        return std::tuple(knopen, staven, -kwadraten) > std::tuple(o.knopen, o.staven, -o.kwadraten);
    }
};

// Pairs the nodes for one translation: nearest pairs first, each node at most
// once. Gives up (no pairs) as soon as fewer than `nodig` nodes could pair.
Koppeling koppel(const std::vector<Punt>& model, const std::vector<Punt>& student, const std::vector<Eind>& modelstaven,
                 const Staafteller& studentstaven, double dx, double dy, double tol, int nodig = 0)
{
    // Widens the tolerance by a relative and an absolute 1e-9, so a node exactly tol away still
    // pairs despite float noise from scaling. A tol of 1 gives 1.000000002.
    const double grens = tol * (1 + 1e-9) + 1e-9;
    struct Kandidaat {
        double d2;
        int m, s;
    };
    std::vector<Kandidaat> kandidaten;
    int zonder = 0;   // model nodes without any student node in reach
    const int aantal = static_cast<int>(model.size());
    for (const Punt& p : model) {
        const double x = p.x + dx, y = p.y + dy;
        // student is sorted by x, so the window starts at the first node with x ≥ x − grens and
        // the loop stops past x + grens. The distance test then cuts that strip down to a circle.
        auto it = std::lower_bound(student.begin(), student.end(), x - grens,
                                   [](const Punt& q, double v) { return q.x < v; });
        const std::size_t voor = kandidaten.size();
        for (; it != student.end() && it->x <= x + grens; ++it) {
            const double d2 = (it->x - x) * (it->x - x) + (it->y - y) * (it->y - y);
            if (d2 <= grens * grens)
                kandidaten.push_back({d2, p.nr, it->nr});
        }
        // aantal − zonder is the most pairs still possible. Once it drops below nodig, this offset
        // cannot reach the best so far and is dropped. With 6 model nodes and nodig 5, the second
        // node without candidates gives 4 < 5. An equal count is kept, since bars may still
        // decide.
        if (kandidaten.size() == voor && aantal - ++zonder < nodig)
            return {};
    }
    // Nearest first, with ties broken by model and then student number, so the greedy pass always
    // gives the same pairing for the same input.
    std::sort(kandidaten.begin(), kandidaten.end(), [](const Kandidaat& a, const Kandidaat& b) {
        return std::tie(a.d2, a.m, a.s) < std::tie(b.d2, b.m, b.s);
    });
    Koppeling k;
    k.dx = dx;
    k.dy = dy;
    // A candidate is skipped when either of its nodes is already taken, so each node pairs at most
    // once.
    for (const Kandidaat& c : kandidaten) {
        if (k.partner[static_cast<std::size_t>(c.m)] || k.terug[static_cast<std::size_t>(c.s)])
            continue;
        k.partner[static_cast<std::size_t>(c.m)] = c.s;
        k.terug[static_cast<std::size_t>(c.s)] = c.m;
        ++k.knopen;
        k.kwadraten += c.d2;
    }
    // A model bar counts when its ends pair with two student nodes joined by a bar in either
    // direction.
    for (const Eind& e : modelstaven) {
        const int a = k.partner[static_cast<std::size_t>(e.a)], b = k.partner[static_cast<std::size_t>(e.b)];
        if (a && b && studentstaven.tussen(a, b))
            ++k.staven;
    }
    return k;
}

// The translation that pairs the most nodes (then bars): every offset that
// puts one model node (hinge and roller first) onto a student node is tried,
// until no untried model node is left that could give more pairs. The best
// one is then centred on the mean offset of its pairs.
Koppeling besteKoppeling(const Model& mm, const Model& sm, double tol)
{
    const std::vector<Punt> model = punten(mm), student = punten(sm);
    const std::vector<Eind> modelstaven = staafeinden(mm);
    const Staafteller studentstaven(staafeinden(sm));

    // Every model node is an anchor: hinge first, roller second, the rest by number. The supports'
    // offsets are therefore tried first and set the first best.
    std::vector<Punt> ankers = model;
    std::stable_sort(ankers.begin(), ankers.end(), [&](const Punt& a, const Punt& b) {
        const auto rang = [&](int n) { return n == mm.scharnierknoop ? 0 : n == mm.rolknoop ? 1 : 2; };
        return std::tuple(rang(a.nr), a.nr) < std::tuple(rang(b.nr), b.nr);
    });
    Koppeling beste;
    const int aantal = static_cast<int>(model.size());
    int geprobeerd = 0;
    for (const Punt& anker : ankers) {
        // Stops once fewer untried anchors remain than nodes in the best pairing. With 10 model
        // nodes and 8 pairs, it stops after 3 anchors, since 7 < 8.
        if (aantal - geprobeerd < beste.knopen)
            break;
        ++geprobeerd;
        for (const Punt& doel : student) {
            // Each offset moves the anchor exactly onto one student node. Passing beste.knopen
            // lets koppel abandon an offset that cannot reach the best.
            const Koppeling k =
                koppel(model, student, modelstaven, studentstaven, doel.x - anker.x, doel.y - anker.y, tol, beste.knopen);
            if (k.beterDan(beste))
                beste = k;
        }
    }
    // The mean partner offset is taken from the student's millimetre positions: pairs off by 0.2
    // and 0.4 mm in x give dx 0.3. The re-pairing runs without a floor and replaces the best
    // unless it is strictly worse, so at equal counts the centred offset is kept.
    if (beste.knopen > 0) {
        double sx = 0, sy = 0;
        for (const Punt& p : model) {
            const int s = beste.partner[static_cast<std::size_t>(p.nr)];
            if (s) {
                sx += millimeters(sm, sm.knoop[s].x) - p.x;
                sy += millimeters(sm, sm.knoop[s].y) - p.y;
            }
        }
        const Koppeling k = koppel(model, student, modelstaven, studentstaven, sx / beste.knopen, sy / beste.knopen, tol);
        if (!beste.beterDan(k))
            beste = k;
    }
    // With no pair at all, the result stays empty with offset 0, so every node in use becomes
    // missing or extra.
    return beste;
}

// Inclusive bound: 1.004 and 1.000 are equal, 1.006 and 1.000 are not.
bool krachtGelijk(double a, double b) { return std::fabs(a - b) <= kKrachttolerantie; }

// Uses m's own scale, so the model's and the student's nodes are shown in millimetres either way.
std::string positie(const Model& m, int n, char sep)
{
    return "(" + fixedFormat(millimeters(m, m.knoop[n].x), 6, 0, sep) + "; " +
           fixedFormat(millimeters(m, m.knoop[n].y), 6, 0, sep) + " mm)";
}

std::string einden(const Model& m, int s)
{
    return std::to_string(m.staaf[s].begin) + "-" + std::to_string(m.staaf[s].eind);
}

std::string lasttekst(double h, double v, char sep)
{
    return "H=" + krachttekst(h, sep) + " V=" + krachttekst(v, sep) + " kN";
}

std::string graden(double g, char sep) { return fixedFormat(g, 6, 1, sep) + " graden"; }

// The first part says where the student's support is: none, on a node without a model partner, on
// a node whose partner has another number, or on the same number. The second part adds the model's
// place unless it is the partner of the student's node. A roller angle follows after a comma when
// the places agree, else after a semicolon.
std::string oplegreden(const Oplegverschil& o, char sep)
{
    const std::string wat = o.soort == "rol" ? "de rol" : "het scharnier";
    std::string t;
    if (o.student == 0)
        t = "geen " + o.soort;
    else if (o.studentAlsModel == 0)
        t = o.soort + " op knooppunt " + std::to_string(o.student) + " (niet in het model)";
    else if (o.studentAlsModel != o.student)
        t = o.soort + " op knooppunt " + std::to_string(o.student) + " (model " + std::to_string(o.studentAlsModel) + ")";
    else
        t = o.soort + " op knooppunt " + std::to_string(o.student);
    // A missing student roller with the model's roller on node 3 reads "geen rol, in het model
    // staat de rol op knooppunt 3".
    if (o.model == 0)
        t += ", het model heeft geen " + o.soort;
    else if (o.studentAlsModel != o.model)
        t += ", in het model staat " + wat + " op knooppunt " + std::to_string(o.model);
    if (o.hoekAnders)
        t += (o.studentAlsModel == o.model ? ", rolhoek " : "; rolhoek ") + graden(o.studenthoek, sep) +
             ", in het model " + graden(o.modelhoek, sep);
    return t;
}

} // namespace

Vergelijking vergelijk(const Bestandsuitkomst& model, const Bestandsuitkomst& student, const Vergelijkopties& opties)
{
    Vergelijking v;
    v.bestand = student.bestand;
    v.status = student.status;
    v.modelstatus = model.status;
    // An unreadable student file gets no pairing: goed stays false and only the names, statuses
    // and reason are set.
    if (!student.gelezen()) {
        v.fout = student.fout;
        return v;
    }
    const Model& mm = model.model;
    const Model& sm = student.model;
    const Koppeling k = besteKoppeling(mm, sm, opties.tolerantieMm);
    // Rounding keeps float noise of the centring from showing as a shift, since alsTekst prints
    // the offset only when it is nonzero.
    v.verschuivingX = afgerond(k.dx);
    v.verschuivingY = afgerond(k.dy);
    const auto partner = [&](int n) { return k.partner[static_cast<std::size_t>(n)]; };
    // terug gives 0 outside 0..kSlots, so a student node number out of range counts as unpaired.
    const auto terug = [&](int n) { return n >= 0 && n <= kSlots ? k.terug[static_cast<std::size_t>(n)] : 0; };

    // A model node in use is either paired or missing; a student node in use without a model
    // partner is extra.
    for (int i = 1; i <= mm.aantalknopen; ++i) {
        if (!knoopInGebruik(mm, i))
            continue;
        if (partner(i))
            v.knopen.push_back({i, partner(i)});
        else
            v.ontbrekendeKnopen.push_back(i);
    }
    for (int i = 1; i <= sm.aantalknopen; ++i)
        if (knoopInGebruik(sm, i) && !terug(i))
            v.extraKnopen.push_back(i);

    // Bars one to one, so that a doubled bar shows as extra.
    const std::vector<Eind> studentstaven = staafeinden(sm);
    std::vector<bool> gebruikt(studentstaven.size(), false);
    // The larger grootsteLast of the two models is handed to zonderRuis with each force
    // difference.
    const double ruisschaal = std::max(grootsteLast(mm), grootsteLast(sm));
    for (const Eind& e : staafeinden(mm)) {
        const int a = partner(e.a), b = partner(e.b);
        // gevonden stays at size() when an end is unpaired or no unused student bar joins the two
        // partners in either direction; the model bar is then missing. The first unused match is
        // taken.
        std::size_t gevonden = studentstaven.size();
        for (std::size_t i = 0; a && b && i < studentstaven.size(); ++i) {
            const Eind& s = studentstaven[i];
            if (!gebruikt[i] && ((s.a == a && s.b == b) || (s.a == b && s.b == a))) {
                gevonden = i;
                break;
            }
        }
        if (gevonden == studentstaven.size()) {
            v.ontbrekendeStaven.push_back(e.nr);
            continue;
        }
        gebruikt[gevonden] = true;
        Staafkoppeling sk;
        sk.model = e.nr;
        sk.student = studentstaven[gevonden].nr;
        sk.modelkracht = model.kracht(sk.model);
        sk.studentkracht = student.kracht(sk.student);
        // gelijk compares the raw forces, not the cleaned difference. One known force against an
        // unknown one is unequal; two unknown forces are equal and leave verschil empty.
        if (sk.modelkracht && sk.studentkracht) {
            sk.verschil = zonderRuis(*sk.studentkracht - *sk.modelkracht, ruisschaal);
            sk.gelijk = krachtGelijk(*sk.studentkracht, *sk.modelkracht);
        } else {
            sk.gelijk = !sk.modelkracht && !sk.studentkracht;
        }
        v.staven.push_back(sk);
    }
    for (std::size_t i = 0; i < studentstaven.size(); ++i)
        if (!gebruikt[i])
            v.extraStaven.push_back(studentstaven[i].nr);

    // studentAlsModel maps the student's support node back to its model partner. It is 0 when the
    // student has no such support or its node is unpaired.
    const auto steun = [&](const char* soort, int mn, int sn) {
        Oplegverschil o;
        o.soort = soort;
        o.model = mn;
        o.student = sn;
        o.studentAlsModel = sn ? terug(sn) : 0;
        return o;
    };
    Oplegverschil scharnier = steun("scharnier", mm.scharnierknoop, sm.scharnierknoop);
    // Reported when the student's hinge stands on another model node, or when exactly one side has
    // none. The second test catches a model without a hinge against a student hinge on an unpaired
    // node, where both compared numbers are 0.
    if (scharnier.model != scharnier.studentAlsModel || (scharnier.model == 0) != (scharnier.student == 0))
        v.opleggingen.push_back(scharnier);
    Oplegverschil rol = steun("rol", mm.rolknoop, sm.rolknoop);
    if (rol.model && rol.student) {
        // A roller turned half a turn carries the same reaction.
        rol.modelhoek = mm.rolhoek * kGraden;
        rol.studenthoek = sm.rolhoek * kGraden;
        // Angles that differ by a multiple of 180 degrees count as equal, within 1e-3 degrees on
        // either side. 10 and 190 give d 0; 0 and 179.9995 give d 179.9995, whose distance to 180
        // is 0.0005.
        const double d = std::fmod(std::fabs(rol.modelhoek - rol.studenthoek), 180.0);
        rol.hoekAnders = std::min(d, 180.0 - d) > 1e-3;
    }
    if (rol.model != rol.studentAlsModel || (rol.model == 0) != (rol.student == 0) || rol.hoekAnders)
        v.opleggingen.push_back(rol);

    // Loads are compared only on paired nodes, each in both directions, with the force tolerance.
    for (const Knoopkoppeling& p : v.knopen) {
        const Last& lm = mm.last[p.model];
        const Last& ls = sm.last[p.student];
        if (!krachtGelijk(lm.h, ls.h) || !krachtGelijk(lm.v, ls.v))
            v.lasten.push_back({p.model, p.student, lm.h, lm.v, ls.h, ls.v});
    }

    v.statusAnders = student.status != model.status;
    // goed needs every list empty, the same final status and every paired bar's force equal; an
    // empty bar list passes all_of.
    v.goed = v.ontbrekendeKnopen.empty() && v.extraKnopen.empty() && v.ontbrekendeStaven.empty() &&
             v.extraStaven.empty() && v.opleggingen.empty() && v.lasten.empty() && !v.statusAnders &&
             std::all_of(v.staven.begin(), v.staven.end(), [](const Staafkoppeling& s) { return s.gelijk; });
    return v;
}

std::vector<std::string> redenen(const Vergelijking& v, const Bestandsuitkomst& model, const Bestandsuitkomst& student,
                                 char sep)
{
    std::vector<std::string> r;
    // An unreadable student file gives a single reason.
    if (!student.gelezen()) {
        r.push_back("onleesbaar: " + student.fout);
        return r;
    }
    // Reasons come in a fixed order: nodes, bars, supports, loads, forces, status. A Vergelijking
    // with goed set yields none, because every source below is then empty.
    const Model& mm = model.model;
    const Model& sm = student.model;
    // The student's numbers where the student has the thing, the model's otherwise.
    for (int n : v.ontbrekendeKnopen)
        r.push_back("knooppunt " + std::to_string(n) + " van het model " + positie(mm, n, sep) + " ontbreekt");
    for (int n : v.extraKnopen)
        r.push_back("extra knooppunt " + std::to_string(n) + " " + positie(sm, n, sep));
    for (int s : v.ontbrekendeStaven)
        r.push_back("staaf " + std::to_string(s) + " van het model (knooppunten " + einden(mm, s) + ") ontbreekt");
    for (int s : v.extraStaven)
        r.push_back("extra staaf " + std::to_string(s) + " (knooppunten " + einden(sm, s) + ")");
    for (const Oplegverschil& o : v.opleggingen)
        r.push_back(oplegreden(o, sep));
    for (const Lastverschil& l : v.lasten)
        r.push_back("last op knooppunt " + std::to_string(l.student) + ": " + lasttekst(l.studentH, l.studentV, sep) +
                    ", in het model (knooppunt " + std::to_string(l.model) + ") " + lasttekst(l.modelH, l.modelV, sep));
    // Unequal forces are gathered into one line, with the student's bar first and its model bar in
    // brackets: "de staafkrachten verschillen in de staven 3 (model 5), 7 (model 7)".
    std::vector<std::string> andere;
    for (const Staafkoppeling& s : v.staven)
        if (!s.gelijk)
            andere.push_back(std::to_string(s.student) + " (model " + std::to_string(s.model) + ")");
    if (!andere.empty()) {
        std::string t = andere.size() == 1 ? "de staafkracht verschilt in staaf " : "de staafkrachten verschillen in de staven ";
        for (std::size_t i = 0; i < andere.size(); ++i)
            t += (i ? ", " : "") + andere[i];
        r.push_back(t);
    }
    if (v.statusAnders)
        r.push_back(std::string("de berekening is ") + statustekst(student.status) + ", in het model " +
                    statustekst(model.status));
    return r;
}

namespace {

nlohmann::ordered_json optioneel(const std::optional<double>& v)
{
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json();
}

// An unknown force shows as "onbekend" in the table.
std::string krachtOfOnbekend(const std::optional<double>& v, char sep)
{
    return v ? krachttekst(*v, sep) : std::string("onbekend");
}

} // namespace

std::string alsTekst(const Vergelijking& v, const Bestandsuitkomst& model, const Bestandsuitkomst& student, char sep)
{
    std::string t = "=== " + v.bestand + " ===\n";
    t += std::string("Oordeel: ") + (v.goed ? "goed" : "fout") + " (status: " + statustekst(v.status) + ")\n";
    for (const std::string& r : redenen(v, model, student, sep))
        t += "  - " + r + '\n';
    // An unreadable student file ends after the verdict and its one reason.
    if (!student.gelezen())
        return t;
    if (v.verschuivingX != 0 || v.verschuivingY != 0)
        t += "Verschoven over (" + fixedFormat(v.verschuivingX, 6, 0, sep) + "; " + fixedFormat(v.verschuivingY, 6, 0, sep) +
             ") mm ten opzichte van het model.\n";
    // Without paired bars there is no force table.
    if (v.staven.empty())
        return t;
    // The last title is empty, so drukTabel drops that column when every force is equal. It also
    // drops "verschil [kN]" when no pair has both forces known.
    std::vector<Row> rijen{{"staaf", "knooppunten", "modelstaaf", "modelknooppunten", "model [kN]", "student [kN]",
                            "verschil [kN]", ""}};
    for (const Staafkoppeling& s : v.staven) {
        const Staaf& ss = student.model.staaf[s.student];
        const Staaf& ms = model.model.staaf[s.model];
        rijen.push_back({std::to_string(s.student), std::to_string(ss.begin) + " - " + std::to_string(ss.eind),
                         std::to_string(s.model), std::to_string(ms.begin) + " - " + std::to_string(ms.eind),
                         krachtOfOnbekend(s.modelkracht, sep), krachtOfOnbekend(s.studentkracht, sep),
                         s.verschil ? krachttekst(*s.verschil, sep) : std::string(), s.gelijk ? "" : "anders"});
    }
    t += "Staafkrachten\n";
    drukTabel(t, rijen);
    return t;
}

nlohmann::ordered_json alsJson(const Vergelijking& v, const Bestandsuitkomst& model, const Bestandsuitkomst& student)
{
    using J = nlohmann::ordered_json;
    J j;
    j["bestand"] = v.bestand;
    j["model"] = model.bestand;
    j["status"] = statustekst(v.status);
    // fout appears only for an unreadable student file; the object then ends after the reasons,
    // with verdict "fout".
    if (!student.gelezen())
        j["fout"] = v.fout;
    j["model_status"] = statustekst(v.modelstatus);
    j["oordeel"] = v.goed ? "goed" : "fout";
    // The reasons in JSON always use a decimal point, whatever separator the text report uses.
    j["redenen"] = redenen(v, model, student, '.');
    if (!student.gelezen())
        return j;
    j["verschuiving_mm"] = {v.verschuivingX, v.verschuivingY};
    J knopen = J::array();
    for (const Knoopkoppeling& k : v.knopen)
        knopen.push_back({{"model", k.model}, {"student", k.student}});
    j["knopen"] = std::move(knopen);
    j["ontbrekende_knopen"] = v.ontbrekendeKnopen;
    j["extra_knopen"] = v.extraKnopen;
    // Each bar is written with its end nodes from its own file's model: model bars from the model,
    // extra bars from the student.
    const auto staaf = [](const Model& m, int s) {
        return J{{"staaf", s}, {"knopen", {m.staaf[s].begin, m.staaf[s].eind}}};
    };
    J ontbrekend = J::array(), extra = J::array();
    for (int s : v.ontbrekendeStaven)
        ontbrekend.push_back(staaf(model.model, s));
    for (int s : v.extraStaven)
        extra.push_back(staaf(student.model, s));
    j["ontbrekende_staven"] = std::move(ontbrekend);
    j["extra_staven"] = std::move(extra);
    J opleggingen = J::array();
    for (const Oplegverschil& o : v.opleggingen) {
        J oj{{"soort", o.soort}, {"model", o.model}, {"student", o.student}, {"student_als_model", o.studentAlsModel}};
        // Angles are written only for a roller whose angle differs.
        if (o.hoekAnders) {
            oj["model_hoek_graden"] = afgerond(o.modelhoek);
            oj["student_hoek_graden"] = afgerond(o.studenthoek);
        }
        opleggingen.push_back(std::move(oj));
    }
    j["opleggingen"] = std::move(opleggingen);
    J lasten = J::array();
    for (const Lastverschil& l : v.lasten)
        lasten.push_back({{"model_knoop", l.model}, {"student_knoop", l.student}, {"model", {l.modelH, l.modelV}},
                          {"student", {l.studentH, l.studentV}}});
    j["lasten"] = std::move(lasten);
    J krachten = J::array();
    for (const Staafkoppeling& s : v.staven)
        krachten.push_back({{"model_staaf", s.model}, {"student_staaf", s.student}, {"model", optioneel(s.modelkracht)},
                            {"student", optioneel(s.studentkracht)}, {"verschil", optioneel(s.verschil)},
                            {"gelijk", s.gelijk}});
    j["krachten"] = std::move(krachten);
    return j;
}

} // namespace zd
