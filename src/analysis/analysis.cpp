/*
 * Holds the analysis texts and the helpers that the calculation steps build on: the determinacy
 * count, the Rekenstand snapshot, direction angles, and the support reactions. reactiekrachten
 * hands the model to detail::berekenReacties, which first checks the bar count through
 * staafaantal_ok and then writes the four reaction fields only when every check passes. Only a
 * refusal turns into a warning. richtingshoek gives every angle here, rounded by detail::rond6,
 * and staafrichting and tangens work on those angles.
 */
#include "analysis/analysis.h"

#include "analysis/internal.h"

#include <cmath>
#include <numbers>

namespace zd {

const char* const kTekstNietBepaald =
    "Het trelmon is niet 'inwendig statisch bepaald'.\n\nHet aantal staven is niet wat \n"
    "nodig is voor het aantal knooppunten.\n";
const char* const kTekstRolVerkeerd =
    "De roloplegging is verkeerd geplaatst\nDe rolreactie loopt nu door het scharnierpunt.\n"
    "Draai of verplaats de roloplegging t.o.v. \nhet scharnierpunt.";
const char* const kTekstRitterNodig =
    "Ik kan niet alle staafkrachten berekenen.\n\nAls de methode Ritter mogelijk is kunt U met\n"
    "de betreffende menukeuze verder gaan.\n\nVoor de snedemethode Ritter moet een snede gemaakt \n"
    "worden door het trelmon, waarbij maximaal\n3 onberekende groen gekleurde staven,\n"
    "waarvan er twee een knooppunt gemeen hebben,\nworden geraakt.\n"
    "De derde staaf kan dan worden berekend.\n\n\nAls deze doorsnede niet mogelijk is en in de constructie\n"
    "bepaalde staven door deeltrelmonen zijn vervangen,\nkies dan menukeuze Deeltrelmon om door te gaan.\n\n"
    "(Zie de toelichting)";
const char* const kTekstRitterGelijk = "Dit is geen juiste opgave.\nGeef verschillende staafnummers.";
const char* const kTekstRitterBerekend =
    "Dit is geen juiste opgave.\n\nAlle genoemde staven moeten nog niet zijn berekend.\n"
    "(dus alleen groen gekleurde staven)";
const char* const kTekstRitterAndere = "Kies andere gegevens voor de Ritter doorsnede.\n";
const char* const kTekstRitterOnbepaald =
    "Dit is geen juiste opgave.\n\nDe te berekenen staaf verbindt de twee delen van de doorsnede\n"
    "niet met elkaar, zodat haar kracht niet uit deze doorsnede volgt.\n"
    "Kies als te berekenen staaf een staaf die door de snede gaat.";
const char* const kTekstRitterOpleggingen =
    "Dit is geen juiste opgave.\n\nHet trelmon heeft nog geen scharnier- en roloplegging,\n"
    "zodat de reactiekrachten voor de Ritter doorsnede onbekend zijn.";

std::string tekstGeenGemeenschappelijkeKnoop(int s2, int s3)
{
    // "geengemeenschappelijk" is written as one word on purpose: it is the
    // program's own text.
    return "Dit is geen juiste opgave.\nDe staven " + std::to_string(s2) + " en " + std::to_string(s3) +
           " hebben geengemeenschappelijk knooppunt.";
}

// Copies everything that decides an outcome, with the shape taken through Vorm::van, so comparing
// two snapshots with == shows whether a recalculation could end differently.
Rekenstand rekenstand(const Model& m, bool deeltrelmon)
{
    Rekenstand r;
    r.vorm = Vorm::van(m);
    r.last = m.last;
    r.berekend = m.berekend;
    r.ritteractief = m.ritteractief;
    r.deeltrelmon = deeltrelmon;
    return r;
}

std::string tekstGeenSnede(int s1, int s2, int s3)
{
    return "Dit is geen juiste opgave.\n\nDe staven " + std::to_string(s1) + ", " + std::to_string(s2) + " en " +
           std::to_string(s3) + " snijden het trelmon niet in twee delen:\n"
           "zonder deze drie staven moet het trelmon in precies twee\n"
           "losse delen uiteenvallen. Kies een echte doorsnede.";
}

// Counts only the slots in use up to aantalstaven and aantalknopen, so empty slots among the
// numbered ones are ignored. For example, 5 nodes need 7 bars, and 2 nodes need 1 bar. With no
// nodes the target is -3, which no count can meet, so the result is false.
bool staafaantal_ok(const Model& m)
{
    int s = 0;
    for (int i = 1; i <= m.aantalstaven; ++i)
        if (staafInGebruik(m, i))
            ++s;
    int k = 0;
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (knoopInGebruik(m, i))
            ++k;
    return s == 2 * k - 3;
}

// atan alone gives only (-pi/2, pi/2), and the two corrections move leftward vectors into the
// other half-plane. For dx = -1 and dy = 1, atan gives -pi/4, and with dy > 0 that becomes 3pi/4.
// For dx = -1 and dy = -1, atan gives pi/4, and with dy < 0 that becomes 5pi/4.
double richtingshoek(double dy, double dx)
{
    if (dx == 0.0) {
        if (dy == 0.0)
            return 0.0;
        // Exact vertical: an arctangent against a small stand-in for dx would
        // tilt short vectors and break the scaling of the forces with the loads.
        return detail::rond6(dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2);
    }
    double phi = std::atan(dy / dx);
    if (phi < 0 && dy > 0)
        phi += std::numbers::pi;
    else if (phi > 0 && dy < 0)
        phi += std::numbers::pi;
    // A horizontal vector bypasses the quadrant fix: dx >= 0 gives exactly 0, and a leftward one
    // gives the fixed constant.
    if (dy == 0)
        phi = dx >= 0 ? 0.0 : 3.1415926535883045;
    return detail::rond6(phi);
}

// Only n equal to the end node flips the direction. Any other n, including a node not on the bar,
// measures from the begin node.
double staafrichting(const Model& m, int s, int n)
{
    const Staaf& st = m.staaf[s];
    int nabij = st.begin, ver = st.eind;
    if (n == st.eind) {
        nabij = st.eind;
        ver = st.begin;
    }
    const Knoop& a = m.knoop[nabij];
    const Knoop& b = m.knoop[ver];
    return richtingshoek(b.y - a.y, b.x - a.x);
}

double tangens(double hoek)
{
    // Only an exactly zero cosine is nudged, which makes the slope large but finite.
    if (std::cos(hoek) == 0.0)
        hoek += 0.0000001;
    return std::sin(hoek) / std::cos(hoek);
}

namespace detail {

// Skips the work (Overgeslagen) for a sub-truss, a wrong bar count, a missing support, or both
// supports on one node; those cases leave the model untouched. The roller reaction R acts along
// rolhoek with components (R sin a, R cos a). Setting the moment about the hinge to zero gives R =
// -moment / hefboom, and the hinge takes the remaining sums. For example, take the hinge at (0,0),
// the roller at (10,0), a = 0, and a load v = 10 at x = 5. Then moment = 50 and hefboom = 10, so R
// = -5, ry = -5 and sy = -5.
ReactieUitkomst berekenReacties(Model& m, bool deeltrelmon)
{
    const int r = m.rolknoop, h = m.scharnierknoop;
    if (deeltrelmon || !staafaantal_ok(m) || r == 0 || h == 0 || r == h)
        return ReactieUitkomst::Overgeslagen;

    const double a = m.rolhoek;
    const double xr = m.knoop[r].x, yr = m.knoop[r].y;
    const double xh = m.knoop[h].x, yh = m.knoop[h].y;
    // A roller whose reaction is vertical and directly above or below the hinge, or horizontal and
    // level with it, is refused before any sums are made.
    if ((a == 0.0 && xr == xh) || (std::fabs(a - std::numbers::pi / 2) < 0.001 && yr == yh))
        return ReactieUitkomst::Geweigerd;

    double moment = 0, somH = 0, somV = 0;
    for (int i = 1; i <= m.aantalknopen; ++i) {
        const double hi = m.last[i].h, vi = m.last[i].v;
        moment += (m.knoop[i].x - xh) * vi + (m.knoop[i].y - yh) * hi;
        somH += hi;
        somV += vi;
    }

    // A lever that is zero up to the rounding of the stored angle (a roller
    // at 180 degrees straight above the hinge, say) gives no roller reaction:
    // dividing by the rounding residue would report enormous reactions.
    const double hefboom = (xr - xh) * std::cos(a) + (yr - yh) * std::sin(a);
    const double afstand = std::hypot(xr - xh, yr - yh);
    // The lever is tested against a fraction of the hinge-roller distance, so the threshold scales
    // with the drawing. Written as !(... > ...), the test also refuses a NaN lever.
    if (!(std::fabs(hefboom) > kNulHefboom * afstand))
        return ReactieUitkomst::Geweigerd;

    const double reactie = -moment / hefboom;
    const double rx = round6(reactie * std::sin(a));
    const double ry = round6(reactie * std::cos(a));
    const double sx = round6(-(somH + rx));
    const double sy = round6(-(somV + ry));
    // All four components must pass before any field is written, so a refusal keeps the earlier
    // reactions.
    if (!past(rx) || !past(ry) || !past(sx) || !past(sy))
        return ReactieUitkomst::Geweigerd;
    m.rolreactiex = rx;
    m.rolreactiey = ry;
    m.scharnierreactiex = sx;
    m.scharnierreactiey = sy;
    return ReactieUitkomst::Berekend;
}

} // namespace detail

std::vector<Melding> reactiekrachten(Model& m, const RekenOpties& opties)
{
    // Only Geweigerd produces the warning. A skipped calculation returns no messages and leaves
    // the reactions as they were.
    if (detail::berekenReacties(m, opties.deeltrelmon) == detail::ReactieUitkomst::Geweigerd)
        return {Melding{Melding::Soort::Waarschuwing, kTekstRolVerkeerd}};
    return {};
}

} // namespace zd
