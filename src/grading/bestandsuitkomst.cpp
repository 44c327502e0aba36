/*
 * Reads and calculates one truss file into a `Bestandsuitkomst`. `bereken` runs the model
 * calculation on a copy and maps its `Rekenstatus` to a file status. For a calculated or stopped
 * truss it adds the complete equilibrium solution, then clears rounding noise from every force.
 * `leesEnBereken` chains reading and `bereken`; read errors and exceptions from the calculation
 * both become an `Onleesbaar` result through `onleesbaar`. `kracht` then picks the best known
 * force per bar.
 */
#include "grading/bestandsuitkomst.h"

#include "analysis/stabiliteit.h"
#include "model/trussfile.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace zd {

// Every enumerator has a case; the return after the switch covers only a value outside the
// enumeration.
const char* statustekst(Bestandsstatus s)
{
    switch (s) {
    case Bestandsstatus::Berekend: return "berekend";
    case Bestandsstatus::Onvolledig: return "onvolledig";
    case Bestandsstatus::Labiel: return "labiel";
    case Bestandsstatus::NietBepaald: return "niet bepaald";
    case Bestandsstatus::GeenOpleggingen: return "geen opleggingen";
    case Bestandsstatus::RolVerkeerd: return "rol verkeerd";
    case Bestandsstatus::Onleesbaar: return "onleesbaar";
    }
    return "onleesbaar";
}

std::optional<double> Bestandsuitkomst::kracht(int s) const
{
    // The complete solution takes precedence; `s` must be a slot index from 0 to `kSlots`.
    if (volledig)
        return (*volledig)[static_cast<std::size_t>(s)];
    // Without a complete solution, only a bar the joint method reached has a force.
    if (gelezen() && model.berekend[s])
        return model.staafkracht[s].value();
    return std::nullopt;
}

double grootsteLast(const Model& m)
{
    // Starting at 0 means a truss without loads gives 0. Then `zonderRuis` clears nothing, because
    // no size is below 0, and it only turns -0 into 0.
    double grootste = 0;
    for (int i = 1; i <= m.aantalknopen; ++i)
        grootste = std::max({grootste, std::fabs(m.last[i].h.value()), std::fabs(m.last[i].v.value())});
    return grootste;
}

double zonderRuis(double kracht, double grootste)
{
    // Adding +0 also turns -0 into 0.
    return std::fabs(kracht) < 1e-9 * grootste ? 0.0 : kracht + 0.0;
}

namespace {

Bestandsstatus naarStatus(const Model& m, Rekenstatus r)
{
    // A wrong bar count is reported before the supports are looked at.
    if (r == Rekenstatus::StaafaantalFout)
        return Bestandsstatus::NietBepaald;
    // Missing supports come first whatever the joints made of the truss.
    if (m.rolknoop == 0 || m.scharnierknoop == 0 || m.rolknoop == m.scharnierknoop)
        return Bestandsstatus::GeenOpleggingen;
    switch (r) {
    case Rekenstatus::Berekend: return Bestandsstatus::Berekend;
    case Rekenstatus::KnopenStoppen: return Bestandsstatus::Onvolledig;
    case Rekenstatus::Beweeglijk: return Bestandsstatus::Labiel;
    case Rekenstatus::StaafaantalFout: return Bestandsstatus::NietBepaald;
    case Rekenstatus::OpleggingenOntbreken: return Bestandsstatus::GeenOpleggingen;
    case Rekenstatus::RolDoorScharnier: return Bestandsstatus::RolVerkeerd;
    case Rekenstatus::Afgebroken: break;   // nothing here sets afbreken
    }
    // `Afgebroken` ends here as `Onvolledig`.
    return Bestandsstatus::Onvolledig;
}

} // namespace

Bestandsuitkomst bereken(const std::string& bestand, const Model& gelezen, const std::string& leesmelding)
{
    Bestandsuitkomst u;
    u.bestand = bestand;
    // The calculation writes into this copy, so the caller's model stays as read.
    u.model = gelezen;
    Model& m = u.model;
    if (!leesmelding.empty())
        u.meldingen.push_back({Melding::Soort::Waarschuwing, leesmelding});
    const Rekenresultaat r = zd::bereken(m);
    u.meldingen.insert(u.meldingen.end(), r.meldingen.begin(), r.meldingen.end());
    // The status is judged on the model after the calculation, together with its `Rekenstatus`.
    u.status = naarStatus(m, r.status);
    // A mechanism's nodes are kept only when the status is `Labiel`.
    if (u.status == Bestandsstatus::Labiel && r.mechanisme)
        u.mechanisme = r.mechanisme->knopen;
    // The complete solution is tried only for these two statuses and kept only when it solved
    // every bar.
    if (u.status == Bestandsstatus::Berekend || u.status == Bestandsstatus::Onvolledig) {
        const Krachtenoplossing o = volledigeOplossing(m);
        if (o.volledig)
            u.volledig = o.staafkracht;
    }

    // Noise is cleared after the complete solution is taken, so that solution used the unrounded
    // joint forces.
    const double grootste = grootsteLast(m);
    for (int s = 1; s <= m.aantalstaven; ++s)
        m.staafkracht[s] = zonderRuis(m.staafkracht[s], grootste);
    for (Real6* r : {&m.rolreactiex, &m.rolreactiey, &m.scharnierreactiex, &m.scharnierreactiey})
        *r = zonderRuis(*r, grootste);
    if (u.volledig) {
        for (double& f : *u.volledig)
            f = zonderRuis(f, grootste);
    }
    return u;
}

Bestandsuitkomst onleesbaar(const std::string& bestand, const std::string& fout)
{
    Bestandsuitkomst u;
    u.bestand = bestand;
    u.status = Bestandsstatus::Onleesbaar;
    u.fout = fout;
    // The model is given a defined empty state, since nothing was read into it.
    initieren(u.model);
    return u;
}

Bestandsuitkomst leesEnBereken(const std::string& pad)
{
    Model m;
    std::string leesmelding;
    // A reader's error goes into `onleesbaar`; only a readable file is calculated.
    if (const auto fout = leesfile(pad, m, &leesmelding))
        return onleesbaar(pad, *fout);
    try {
        return bereken(pad, m, leesmelding);
    } catch (const std::exception& e) {
        // An exception from the calculation also counts as unreadable, with its text in the
        // reason.
        return onleesbaar(pad, std::string("De berekening is mislukt (") + e.what() + ").");
    }
}

} // namespace zd
