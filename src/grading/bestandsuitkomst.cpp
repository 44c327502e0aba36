#include "grading/bestandsuitkomst.h"

#include "model/trussfile.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace zd {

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
    if (volledig)
        return (*volledig)[static_cast<std::size_t>(s)];
    if (gelezen() && model.berekend[s])
        return model.staafkracht[s].value();
    return std::nullopt;
}

double grootsteLast(const Model& m)
{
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

bool heeftMelding(const std::vector<Melding>& meldingen, const char* tekst)
{
    return std::any_of(meldingen.begin(), meldingen.end(), [&](const Melding& m) { return m.tekst == tekst; });
}

Bestandsstatus bepaalStatus(const Model& m, const std::vector<Melding>& meldingen)
{
    if (!staafaantal_ok(m))
        return Bestandsstatus::NietBepaald;
    if (m.rolknoop == 0 || m.scharnierknoop == 0 || m.rolknoop == m.scharnierknoop)
        return Bestandsstatus::GeenOpleggingen;
    if (heeftMelding(meldingen, kTekstRolVerkeerd))
        return Bestandsstatus::RolVerkeerd;
    for (int s = 1; s <= m.aantalstaven; ++s) {
        if (staafInGebruik(m, s) && !m.berekend[s])
            return Bestandsstatus::Onvolledig;
    }
    return Bestandsstatus::Berekend;
}

} // namespace

Bestandsuitkomst bereken(const std::string& bestand, const Model& gelezen, const std::string& leesmelding)
{
    Bestandsuitkomst u;
    u.bestand = bestand;
    u.model = gelezen;
    Model& m = u.model;
    if (!leesmelding.empty())
        u.meldingen.push_back({Melding::Soort::Waarschuwing, leesmelding});
    const std::vector<Melding> berekening = uitrekenen(m);
    u.meldingen.insert(u.meldingen.end(), berekening.begin(), berekening.end());
    u.status = bepaalStatus(m, berekening);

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
    initieren(u.model);
    return u;
}

Bestandsuitkomst leesEnBereken(const std::string& pad)
{
    Model m;
    std::string leesmelding;
    if (const auto fout = leesfile(pad, m, &leesmelding))
        return onleesbaar(pad, *fout);
    try {
        return bereken(pad, m, leesmelding);
    } catch (const std::exception& e) {
        return onleesbaar(pad, std::string("De berekening is mislukt (") + e.what() + ").");
    }
}

} // namespace zd
