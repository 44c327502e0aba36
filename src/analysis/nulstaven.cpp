/*
 * Finds the zero-force bars of a truss by applying the classic rules node by node, and turns each
 * finding into flags or Dutch text. nulstaven first collects, for every node, its bars with their
 * unit direction pointing away from that node, and marks nodes whose bars give no usable
 * direction. It then sweeps all nodes again and again, treating bars already found zero as absent,
 * until a sweep finds nothing new. The other three functions only read the records this produces.
 */
#include "analysis/nulstaven.h"

#include "analysis/internal.h"

#include <algorithm>
#include <cmath>

namespace zd {

namespace {

// Two bar directions closer than this (as the sine between them) are taken
// to lie in one line: far below any angle drawn on purpose, far above the
// rounding of the stored coordinates.
constexpr double kInLijn = 1e-9;

struct Richting {
    double x = 0, y = 0;
};

// The cross product of two unit vectors is the sine of the angle between them, so opposite
// directions such as (1,0) and (-1,0) also count as one line.
bool inLijn(Richting a, Richting b) { return std::fabs(a.x * b.y - a.y * b.x) <= kInLijn; }

using detail::opsomming;

} // namespace

std::vector<Nulstaaf> nulstaven(const Model& m)
{
    const int ns = std::min(m.aantalstaven, kSlots);
    // Bars of each node, with their unit direction away from it. A node with a
    // bar that has no direction (no length, or an end that is no node) is
    // left alone: no rule can be read off it.
    std::vector<std::vector<std::pair<int, Richting>>> bij(kSlots + 1);
    bool onduidelijk[kSlots + 1] = {};
    for (int b = 1; b <= ns; ++b) {
        const Staaf s = m.staaf[b];
        // A bar with begin 0 is skipped entirely, so its eind node is not marked either.
        if (s.begin == 0)
            continue;
        const bool geldig = Table<Knoop>::inRange(s.begin) && Table<Knoop>::inRange(s.eind);
        // Only ends that are valid nodes can be marked, since onduidelijk is indexed by node.
        if (!geldig) {
            if (Table<Knoop>::inRange(s.begin))
                onduidelijk[s.begin] = true;
            if (Table<Knoop>::inRange(s.eind))
                onduidelijk[s.eind] = true;
            continue;
        }
        const double dx = m.knoop[s.eind].x - m.knoop[s.begin].x, dy = m.knoop[s.eind].y - m.knoop[s.begin].y;
        const double l = std::hypot(dx, dy);
        // Writing !(l > 0) also rejects a NaN length.
        if (!(l > 0) || !std::isfinite(l) || s.begin == s.eind) {
            onduidelijk[s.begin] = onduidelijk[s.eind] = true;
            continue;
        }
        // Each bar is stored at both ends with opposite signs, so at every node its direction
        // points away from that node.
        bij[s.begin].push_back({b, {dx / l, dy / l}});
        bij[s.eind].push_back({b, {-dx / l, -dy / l}});
    }
    // A node that is marked, carries any nonzero load component, or is the roller or hinge node is
    // never used for a rule.
    const auto onbelast = [&](int n) {
        return !onduidelijk[n] && m.last[n].h == 0.0 && m.last[n].v == 0.0 && n != m.rolknoop &&
               n != m.scharnierknoop;
    };

    std::vector<Nulstaaf> uit;
    bool nul[kSlots + 1] = {};
    // Every recorded rule marks at least one bar that was not yet zero, so the sweeps end after at
    // most ns rounds.
    for (int ronde = 1;; ++ronde) {
        bool gevonden = false;
        // Bars marked at an earlier node count as removed at later nodes in the same sweep, not
        // only in the next one.
        for (int n = 1; n <= kSlots; ++n) {
            if (bij[n].empty() || !onbelast(n))
                continue;
            std::vector<std::pair<int, Richting>> over;
            std::vector<int> weg;
            for (const auto& [b, r] : bij[n]) {
                if (nul[b])
                    weg.push_back(b);
                else
                    over.push_back({b, r});
            }
            Nulstaaf regel;
            regel.knoop = n;
            regel.ronde = ronde;
            regel.weggelaten = weg;
            // If no bars remain, no branch matches and the node is skipped.
            if (over.size() == 1) {
                regel.regel = Nulstaaf::Regel::EenStaaf;
                regel.staven = {over[0].first};
            } else if (over.size() == 2 && !inLijn(over[0].second, over[1].second)) {
                regel.regel = Nulstaaf::Regel::TweeStaven;
                regel.staven = {over[0].first, over[1].first};
            } else if (over.size() == 3) {
                // Each bar in turn is tried as the one off the line, and the first match wins.
                // With directions (1,0), (-1,0) and (0,1), derde 2 matches and the third bar is
                // zero. Three bars all in one line match nothing.
                for (int derde = 0; derde < 3 && regel.staven.empty(); ++derde) {
                    const auto& a = over[static_cast<std::size_t>((derde + 1) % 3)];
                    const auto& b = over[static_cast<std::size_t>((derde + 2) % 3)];
                    const auto& c = over[static_cast<std::size_t>(derde)];
                    if (inLijn(a.second, b.second) && !inLijn(a.second, c.second)) {
                        regel.regel = Nulstaaf::Regel::DrieStaven;
                        regel.staven = {c.first};
                        // Stored sorted, so the text and operator== do not depend on the order in
                        // bij.
                        regel.inLijn = {std::min(a.first, b.first), std::max(a.first, b.first)};
                    }
                }
            }
            if (regel.staven.empty())
                continue;
            for (int b : regel.staven)
                nul[b] = true;
            gevonden = true;
            uit.push_back(std::move(regel));
        }
        if (!gevonden)
            break;
    }
    return uit;
}

// Bar numbers outside the table range are dropped, and a bar named twice just sets its flag again.
Table<std::uint8_t> nulstaafvlaggen(const std::vector<Nulstaaf>& n)
{
    Table<std::uint8_t> v;
    for (const Nulstaaf& r : n)
        for (int b : r.staven)
            if (Table<std::uint8_t>::inRange(b))
                v[b] = 1;
    return v;
}

std::string nulstaafkop(const Nulstaaf& n)
{
    // EenStaaf is labelled "regel 1" as well, like TweeStaven.
    const char* regel = n.regel == Nulstaaf::Regel::DrieStaven ? "regel 2" : "regel 1";
    return "Knoop " + std::to_string(n.knoop) + ", " + regel + ": " + (n.staven.size() == 1 ? "nulstaaf " : "nulstaven ") +
           opsomming(n.staven);
}

std::string nulstaafuitleg(const Nulstaaf& n)
{
    std::string t = "Knoop " + std::to_string(n.knoop) + " heeft geen last en geen oplegging.\n";
    if (!n.weggelaten.empty())
        t += "De eerder gevonden " + std::string(n.weggelaten.size() == 1 ? "nulstaaf " : "nulstaven ") +
             opsomming(n.weggelaten) + (n.weggelaten.size() == 1 ? " telt" : " tellen") + " hier niet meer mee.\n";
    switch (n.regel) {
    case Nulstaaf::Regel::TweeStaven:
        // "nog" is added only when earlier zero bars were left out at this node.
        t += "Er komen " + std::string(n.weggelaten.empty() ? "" : "nog ") + "twee staven samen, " +
             opsomming(n.staven) + ", die niet in een lijn liggen.\n"
             "Zonder last kunnen zij elkaar niet in evenwicht houden:\n"
             "beide zijn nulstaven (regel 1).";
        break;
    case Nulstaaf::Regel::DrieStaven:
        t += "Er komen " + std::string(n.weggelaten.empty() ? "" : "nog ") + "drie staven samen; " +
             opsomming(n.inLijn) + " liggen in een lijn.\n"
             "Loodrecht op die lijn werkt alleen staaf " + opsomming(n.staven) + ":\n"
             "die is een nulstaaf (regel 2).";
        break;
    case Nulstaaf::Regel::EenStaaf:
        t += "Er blijft maar een staaf over, " + opsomming(n.staven) + ":\n"
             "zonder last houdt niets haar kracht in evenwicht,\ndus is zij een nulstaaf (regel 1).";
        break;
    }
    return t;
}

} // namespace zd
