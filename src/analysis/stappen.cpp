/*
 * Turns the solver's recorded steps into text and keeps a step report in line with the model
 * between calculations. krachtsoort sets the half-hundredth threshold that krachtsoortnaam, and
 * through it every bar line, uses to say trek, druk or nul. stapkop and stapuitleg build a step's
 * heading and explanation from its kind and its lists. In the detail functions, beginverslag
 * prunes or empties the report and puts an Eerder step first, reactiestap then inserts the
 * reactions in front of that, and ritterstap appends a Ritter step, clearing the report when
 * krachtenkenmerk no longer matches.
 */
#include "analysis/stappen.h"

#include "analysis/internal.h"

#include "model/fixedformat.h"

#include <algorithm>
#include <cmath>

namespace zd {

Krachtsoort krachtsoort(double kracht)
{
    // Below half a hundredth the drawing writes "0": grey, neither pulled nor pushed.
    if (!(std::fabs(kracht) >= 0.005))
        return Krachtsoort::Nul;
    return kracht > 0 ? Krachtsoort::Trek : Krachtsoort::Druk;
}

const char* krachtsoortnaam(double kracht)
{
    switch (krachtsoort(kracht)) {
    case Krachtsoort::Trek:
        return "trek";
    case Krachtsoort::Druk:
        return "druk";
    case Krachtsoort::Nul:
        // Nul leaves the switch so that the function returns on every path, including an
        // out-of-range enum value.
        break;
    }
    return "nul";
}

Sluiting sluiting(const std::vector<Krachtpijl>& krachten)
{
    Sluiting s;
    for (const Krachtpijl& k : krachten) {
        s.fx += k.fx;
        s.fy += k.fy;
        // The largest magnitude is kept so closure can be judged against the polygon's size:
        // forces (3, 4) and (-3, -4) sum to 0 with grootste 5.
        s.grootste = std::max(s.grootste, std::hypot(k.fx, k.fy));
    }
    return s;
}

namespace {

using detail::opsomming;

// Only exactly one is singular; zero bars get the plural.
std::string staafwoord(std::size_t aantal) { return aantal == 1 ? "staaf " : "staven "; }

std::vector<int> staven(const std::vector<Staafkracht>& g)
{
    std::vector<int> s;
    for (const Staafkracht& k : g)
        s.push_back(k.staaf);
    return s;
}

std::string kN(double waarde, char sep) { return krachtFormat(waarde, sep) + " kN"; }

std::string staafregel(int staaf, double kracht, char sep)
{
    return "staaf " + std::to_string(staaf) + " = " + kN(kracht, sep) + " (" + krachtsoortnaam(kracht) + ")";
}

// A load or reaction in the program's own signs: horizontal to the right,
// vertical DOWNWARD (the pijl holds y upward).
std::string componenten(const char* h, const char* v, const Krachtpijl& k, char sep)
{
    // Negating turns y upward into the program's downward sign, and adding 0.0 turns -0.0 into
    // +0.0, so a zero vertical prints without a minus sign.
    return std::string(h) + " = " + kN(k.fx, sep) + ", " + v + " = " + kN(-k.fy + 0.0, sep);
}

std::string bekendeKracht(const Krachtpijl& k, char sep)
{
    switch (k.soort) {
    case Krachtpijl::Soort::Last:
        return "last: " + componenten("H", "V", k, sep);
    case Krachtpijl::Soort::Rolreactie:
        return "rolreactie: " + componenten("Qx", "Qy", k, sep);
    case Krachtpijl::Soort::Scharnierreactie:
        return "scharnierreactie: " + componenten("Qx", "Qy", k, sep);
    case Krachtpijl::Soort::Staaf:
        break;
    }
    // A bar force is shown by its signed value and trek or druk, not by its components.
    return staafregel(k.staaf, k.kracht, sep);
}

} // namespace

std::string stapkop(const Stap& s)
{
    switch (s.soort) {
    case Stap::Soort::Reacties:
        return "Oplegreacties";
    case Stap::Soort::Knoop:
        return "Ronde " + std::to_string(s.ronde) + ", knoop " + std::to_string(s.knoop) + ": " +
               staafwoord(s.onbekend.size()) + opsomming(s.onbekend);
    case Stap::Soort::Ritter:
        // An empty list gives bar 0 instead of reading past the vector.
        return "Ritter: staaf " + std::to_string(s.onbekend.empty() ? 0 : s.onbekend[0]) + " (snede door " +
               opsomming(s.onbekend) + ")";
    case Stap::Soort::Eerder:
        return "Eerder berekend: " + staafwoord(s.gevonden.size()) + opsomming(staven(s.gevonden));
    case Stap::Soort::Matrix:
        break;
    }
    // Matrix leaves the switch so every path returns a heading.
    return "Evenwicht van het hele trelmon: " + staafwoord(s.gevonden.size()) + opsomming(staven(s.gevonden));
}

std::string stapuitleg(const Stap& s, char sep)
{
    std::string t;
    switch (s.soort) {
    case Stap::Soort::Reacties:
        t = "De oplegreacties volgen uit het evenwicht van het hele trelmon:\n"
            "het moment om het scharnier geeft de rolreactie,\n"
            "het evenwicht van de krachten de scharnierreactie.\n";
        // Only the reactions are listed here; the loads in krachten are skipped.
        for (const Krachtpijl& k : s.krachten) {
            if (k.soort == Krachtpijl::Soort::Rolreactie)
                t += "Rol (knoop " + std::to_string(k.knoop) + "): " + componenten("Qx", "Qy", k, sep) + "\n";
            else if (k.soort == Krachtpijl::Soort::Scharnierreactie)
                t += "Scharnier (knoop " + std::to_string(k.knoop) + "): " + componenten("Qx", "Qy", k, sep) + "\n";
        }
        return t;
    case Stap::Soort::Knoop: {
        t = "Ronde " + std::to_string(s.ronde) + ", knoop " + std::to_string(s.knoop) + ".\n";
        t += "Onbekend: " + staafwoord(s.onbekend.size()) + opsomming(s.onbekend) + ".\n";
        std::string bekend;
        // Forces marked gevonden are left out here because they follow as value lines after the
        // switch.
        for (const Krachtpijl& k : s.krachten)
            if (!k.gevonden)
                bekend += "  " + bekendeKracht(k, sep) + "\n";
        t += bekend.empty() ? "Er werkt nog geen bekende kracht op de knoop.\n" : "Bekend:\n" + bekend;
        // Any count other than one gets the two-bar sentence.
        t += s.onbekend.size() == 1 ? "De onbekende staaf sluit de krachtenveelhoek:\n"
                                    : "De twee onbekende staven sluiten de krachtenveelhoek:\n";
        break;
    }
    case Stap::Soort::Ritter:
        // The explanation needs exactly three cut bars, the second and third meeting at the moment
        // point; otherwise only the value lines follow.
        if (s.onbekend.size() == 3)
            t = "Snede door de staven " + opsomming(s.onbekend) + ".\nDe staven " + std::to_string(s.onbekend[1]) +
                " en " + std::to_string(s.onbekend[2]) + " komen samen in knoop " + std::to_string(s.knoop) +
                ":\nhun krachten hebben geen moment om die knoop.\n"
                "Het momentenevenwicht van het deel aan de andere kant\nvan de snede geeft:\n";
        break;
    case Stap::Soort::Eerder:
        t = "Deze krachten waren al bekend voor deze berekening\n(een Ritter-snede en wat daaruit volgde):\n";
        break;
    case Stap::Soort::Matrix:
        t = "De knooppuntenmethode kwam door afronding niet verder;\n"
            "de overige krachten volgen uit het evenwicht van\nalle knooppunten tegelijk:\n";
        break;
    }
    // Every kind except Reacties, which returned above, ends with one line per bar force found.
    for (const Staafkracht& k : s.gevonden)
        t += "  " + staafregel(k.staaf, k.kracht, sep) + "\n";
    return t;
}

namespace detail {

void beginverslag(Stappenverslag& v, const Model& m)
{
    const std::uint64_t kenmerk = krachtenkenmerk(m);
    // Without Ritter steps, or when the truss has changed, no earlier step can still be valid.
    if (!m.ritteractief || v.kenmerk != kenmerk) {
        v.stappen.clear();
    } else {
        // A step stays while every force it found is still the calculated
        // force of its bar; the reactions are found anew.
        std::erase_if(v.stappen, [&](const Stap& s) {
            // Reaction steps always go, because reactiestap adds them again for this calculation.
            if (s.soort == Stap::Soort::Reacties)
                return true;
            for (const Staafkracht& k : s.gevonden)
                if (!Table<Staaf>::inRange(k.staaf) || !m.berekend[k.staaf] ||
                    double(m.staafkracht[k.staaf]) != k.kracht)
                    return true;
            return false;
        });
    }
    v.kenmerk = kenmerk;

    // Marks the bars a kept step already explains, so the Eerder step lists only the rest.
    bool uitgelegd[kSlots + 1] = {};
    for (const Stap& s : v.stappen)
        for (const Staafkracht& k : s.gevonden)
            uitgelegd[k.staaf] = true;
    Stap eerder;
    eerder.soort = Stap::Soort::Eerder;
    for (int b = 1; b <= std::min(m.aantalstaven, kSlots); ++b)
        if (staafInGebruik(m, b) && m.berekend[b] && !uitgelegd[b])
            eerder.gevonden.push_back({b, m.staafkracht[b]});
    if (!eerder.gevonden.empty())
        v.stappen.insert(v.stappen.begin(), std::move(eerder));
}

void reactiestap(Stappenverslag& v, const Model& m)
{
    Stap s;
    s.soort = Stap::Soort::Reacties;
    for (int i = 1; i <= std::min(m.aantalknopen, kSlots); ++i)
        if (m.last[i].h != 0.0 || m.last[i].v != 0.0)
            s.krachten.push_back({Krachtpijl::Soort::Last, i, 0, m.last[i].h, -m.last[i].v + 0.0, 0, false});
    const auto reactie = [&](Krachtpijl::Soort soort, int knoop, double x, double y) {
        // Reactions are stored like loads, y downward, so they are negated the same way, with
        // their magnitude as kracht.
        s.krachten.push_back({soort, knoop, 0, x, -y + 0.0, std::hypot(x, y), false});
    };
    reactie(Krachtpijl::Soort::Rolreactie, m.rolknoop, m.rolreactiex, m.rolreactiey);
    reactie(Krachtpijl::Soort::Scharnierreactie, m.scharnierknoop, m.scharnierreactiex, m.scharnierreactiey);
    // Loads were pushed with kracht 0, so their magnitude is filled in from the converted
    // components.
    for (Krachtpijl& k : s.krachten)
        if (k.soort == Krachtpijl::Soort::Last)
            k.kracht = std::hypot(k.fx, k.fy);
    v.stappen.insert(v.stappen.begin(), std::move(s));
}

void ritterstap(Stappenverslag& v, const Model& m, int s1, int s2, int s3, int k)
{
    const std::uint64_t kenmerk = krachtenkenmerk(m);
    // This does not look at ritteractief; only a changed kenmerk empties the report.
    if (v.kenmerk != kenmerk) {
        v.stappen.clear();
        v.kenmerk = kenmerk;
    }
    Stap s;
    s.soort = Stap::Soort::Ritter;
    s.knoop = k;
    s.onbekend = {s1, s2, s3};
    // Only s1 is found by this step; its force is read from the model, so it must already be
    // stored there.
    s.gevonden = {{s1, m.staafkracht[s1]}};
    v.stappen.push_back(std::move(s));
}

} // namespace detail

} // namespace zd
