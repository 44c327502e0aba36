/*
 * Builds the lines of the step window from a model and a calculation report, and picks a force
 * scale of round numbers. stapregels first adds, on request, one line per zero-force rule (or one
 * line saying none applies), then one line per step of the report. Each step line carries the
 * step's force polygon and what the drawing highlights. A table of known bars grows across the
 * steps, so each line shows the forces found up to and including its own step. krachtschaal stands
 * apart and turns the largest force and the room in pixels into a scale and a scale bar.
 */
#include "explain/stapregels.h"

#include "model/fixedformat.h"

#include <algorithm>
#include <cmath>

namespace zd {

namespace {

// Skips 0 and any number already present, keeping the first-seen order, so a reaction step with
// several arrows at one support lists that node once.
void voegToe(std::vector<int>& lijst, int n)
{
    if (n != 0 && std::find(lijst.begin(), lijst.end(), n) == lijst.end())
        lijst.push_back(n);
}

// The bars in use at node n, in increasing number.
std::vector<int> stavenBij(const Model& m, int n)
{
    std::vector<int> s;
    // Runs to the smaller of the bar count and kSlots; a bar not in use is skipped even when one
    // of its ends still names n.
    for (int b = 1; b <= std::min(m.aantalstaven, kSlots); ++b)
        if (staafInGebruik(m, b) && (m.staaf[b].begin == n || m.staaf[b].eind == n))
            s.push_back(b);
    return s;
}

} // namespace

std::vector<Stapregel> stapregels(const Model& m, const Stappenverslag& verslag, bool metNulstaven, char sep)
{
    std::vector<Stapregel> regels;
    if (metNulstaven) {
        const std::vector<Nulstaaf> nul = nulstaven(m);
        const std::uint64_t kenmerk = krachtenkenmerk(m);
        for (const Nulstaaf& n : nul) {
            Stapregel r;
            r.kop = nulstaafkop(n);
            r.uitleg = nulstaafuitleg(n);
            r.beeld.knopen = {n.knoop};
            r.beeld.staven = n.staven;
            r.beeld.kenmerk = kenmerk;   // nothing calculated yet: every bar shows as unknown
            regels.push_back(std::move(r));
        }
        if (nul.empty()) {
            Stapregel r;
            r.kop = "Geen nulstaven volgens de regels";
            r.uitleg = "Geen knoop zonder last en oplegging heeft twee staven die niet\n"
                       "in een lijn liggen, of drie staven waarvan twee in een lijn.";
            r.beeld.kenmerk = kenmerk;
            regels.push_back(std::move(r));
        }
    }

    // Grows across the loop, and each line takes a copy as it stands after its own step: the line
    // of step 3 marks the bars found in steps 1 to 3 and none found later. Bar numbers out of
    // range are left out.
    Table<std::uint8_t> bekend;
    for (const Stap& s : verslag.stappen) {
        Stapregel r;
        r.kop = stapkop(s);
        r.uitleg = stapuitleg(s, sep);
        for (const Staafkracht& k : s.gevonden)
            if (Table<std::uint8_t>::inRange(k.staaf))
                bekend[k.staaf] = 1;
        r.beeld.bekend = bekend;
        r.beeld.kenmerk = verslag.kenmerk;
        // Reactions highlight only the nodes of non-load arrows, that is the supports. A node step
        // shows its node and every bar at it. Ritter shows the node and the unknown bars, without
        // a polygon. Eerder and Matrix show only the bars they found.
        switch (s.soort) {
        case Stap::Soort::Reacties:
            r.veelhoek = s.krachten;
            for (const Krachtpijl& k : s.krachten)
                if (k.soort != Krachtpijl::Soort::Last)
                    voegToe(r.beeld.knopen, k.knoop);
            break;
        case Stap::Soort::Knoop:
            r.veelhoek = s.krachten;
            r.beeld.knopen = {s.knoop};
            if (Table<Knoop>::inRange(s.knoop))
                r.beeld.staven = stavenBij(m, s.knoop);
            break;
        case Stap::Soort::Ritter:
            r.beeld.knopen = {s.knoop};
            r.beeld.staven = s.onbekend;
            break;
        case Stap::Soort::Eerder:
        case Stap::Soort::Matrix:
            for (const Staafkracht& k : s.gevonden)
                r.beeld.staven.push_back(k.staaf);
            break;
        }
        regels.push_back(std::move(r));
    }
    // With metNulstaven this line follows the rule lines; either way the result has at least one
    // line.
    if (verslag.stappen.empty()) {
        Stapregel r;
        r.kop = "Geen berekening";
        r.uitleg = "De laatste berekening heeft geen staafkracht gevonden.\n"
                   "Het trelmon heeft een scharnier- en een roloplegging nodig,\n"
                   "en precies 2 x het aantal knooppunten - 3 staven.";
        r.beeld.kenmerk = verslag.kenmerk;
        regels.push_back(std::move(r));
    }
    return regels;
}

Krachtschaal krachtschaal(double grootste, double pixels)
{
    Krachtschaal k;
    // Keeps the default scale when either input is zero, negative or NaN, or when their ratio
    // overflows to infinity or underflows to zero.
    if (!(grootste > 0) || !(pixels > 0) || !std::isfinite(pixels / grootste) || !(pixels / grootste > 0))
        return k;
    // The figure fills the room; the bar is the longest round force that
    // stays within 125 pixels (and so is longer than 50).
    k.pixelsPerKN = pixels / grootste;
    // Example: 40 kN over 300 pixels gives 7.5 px/kN and ruw 16.7 kN, so macht is 10. 20 exceeds
    // ruw, so rond stays 10 kN, which is 75 pixels. The 1e-12 margin lets a ruw of exactly 2, 5 or
    // 10 times a power of ten keep that value despite rounding in log10 and pow.
    const double ruw = 125 / k.pixelsPerKN;
    const double macht = std::pow(10.0, std::floor(std::log10(ruw)));
    double rond = macht;
    for (double f : {2.0, 5.0, 10.0})
        if (f * macht <= ruw * (1 + 1e-12))
            rond = f * macht;
    k.stokKN = rond;
    k.stokPixels = static_cast<int>(std::lround(rond * k.pixelsPerKN));
    return k;
}

} // namespace zd
