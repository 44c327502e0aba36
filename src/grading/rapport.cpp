/*
 * Turns one file's outcome into the calculator's report, either as text or as one JSON object.
 * alsTekst lays out the node, bar and load rows from knooptabel, staaftabel and lasttabel with
 * drukTabel, notes the bars the joint method left unknown, then adds supports, scale and messages
 * and ends with samenvatting's line. An unreadable file stops after the heading and summary.
 * alsJson writes the stored model values next to rounded millimetre, length and degree values, and
 * jsonRegel turns such an object into one line. Number text goes through krachtFormat or
 * fixedFormat with the caller's decimal separator.
 */
#include "grading/rapport.h"

#include "grading/getallen.h"
#include "model/fixedformat.h"

#include <algorithm>
#include <cmath>

namespace zd {

namespace {

// Degrees per radian (180/π): roller angles are stored in radians and shown in degrees.
constexpr double kGraden = 57.29577951308232;

// Display width of a UTF-8 text: one column per code point.
std::size_t breedte(const std::string& s)
{
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "é" (two bytes) counts as 1
    // and the padding in drukTabel lines up accented names.
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::string reactie(double qx, double qy, char sep)
{
    return "Qx=" + krachtFormat(qx, sep) + " Qy=" + krachtFormat(qy, sep);
}

// Message text indented under its heading, without trailing blanks.
std::string ingesprongen(const std::string& tekst)
{
    // Starts with the first line's indent. Each newline first strips the blanks that ended the
    // previous line, then opens the next line with two blanks, so "a \nb" becomes "  a\n  b". A
    // blank line inside the text stays empty rather than holding two blanks.
    std::string t = "  ";
    for (char c : tekst) {
        if (c == '\n') {
            while (!t.empty() && t.back() == ' ')
                t.pop_back();
            t += "\n  ";
        } else {
            t += c;
        }
    }
    // The last line's indent or a trailing newline in the text would leave blanks or an empty
    // line. Both are stripped and exactly one newline is added, so an empty text gives just "\n".
    while (!t.empty() && (t.back() == ' ' || t.back() == '\n'))
        t.pop_back();
    return t + '\n';
}

// A bar with either end 0 has no length or angle, and alsJson writes null for those.
bool heeftEinden(const Model& m, int s) { return m.staaf[s].begin != 0 && m.staaf[s].eind != 0; }

std::string getallenlijst(const std::vector<int>& v)
{
    // Comma-separated: {3, 5} gives "3, 5", and an empty list gives an empty text.
    std::string t;
    for (int n : v)
        t += (t.empty() ? "" : ", ") + std::to_string(n);
    return t;
}

} // namespace

std::string krachttekst(double kN, char sep)
{
    return krachtFormat(kN, sep);
}

void drukTabel(std::string& out, const std::vector<Row>& rows)
{
    if (rows.empty())
        return;
    // The title row fixes the column count. Widths are the widest cell of each column over all
    // rows, title included, so w[k] - breedte(cel) below never goes negative.
    const std::size_t kolommen = rows[0].size();
    std::vector<std::size_t> w(kolommen, 0);
    std::vector<bool> gevuld(kolommen, false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t k = 0; k < rows[r].size() && k < kolommen; ++k) {
            w[k] = std::max(w[k], breedte(rows[r][k]));
            // gevuld looks only at data rows. A column whose data cells are all empty is hidden
            // together with its title, unless the table has no data rows at all.
            if (r > 0 && !rows[r][k].empty())
                gevuld[k] = true;
        }
    }
    for (const Row& row : rows) {
        std::string regel;
        for (std::size_t k = 0; k < kolommen; ++k) {
            if (!gevuld[k] && rows.size() > 1)
                continue;
            // Rows shorter than the title row get empty cells, padded to the column width.
            const std::string cel = k < row.size() ? row[k] : std::string();
            if (!regel.empty())
                regel += "  ";
            regel.append(w[k] - breedte(cel), ' ');
            regel += cel;
        }
        // Cells past the title row's count are not aligned, just added two blanks apart; the "niet
        // berekend" notes of alsTekst arrive this way.
        for (std::size_t k = kolommen; k < row.size(); ++k)
            regel += "  " + row[k];
        // Empty last cells or hidden columns can leave trailing blanks; they are stripped.
        while (!regel.empty() && regel.back() == ' ')
            regel.pop_back();
        out += regel + '\n';
    }
}

std::string samenvatting(const Bestandsuitkomst& u, char sep)
{
    std::string t = "Samenvatting: " + u.bestand + ": " + statustekst(u.status);
    // An unreadable file's line ends in the reason instead of counts.
    if (!u.gelezen())
        return t + "; " + u.fout + '\n';
    const Model& m = u.model;
    int knopen = 0, staven = 0, berekend = 0;
    // Only nodes and bars that knoopInGebruik and staafInGebruik accept are counted, although the
    // loops run over every slot.
    for (int i = 1; i <= m.aantalknopen; ++i)
        knopen += knoopInGebruik(m, i) ? 1 : 0;
    int grootste = 0;
    double kracht = 0;
    for (int s = 1; s <= m.aantalstaven; ++s) {
        if (!staafInGebruik(m, s))
            continue;
        ++staven;
        berekend += m.berekend[s] ? 1 : 0;
        const std::optional<double> f = u.kracht(s);
        // The first bar with a known force is taken even when that force is 0. After that only a
        // strictly larger absolute value wins, so a tie keeps the lowest bar number: −12 in bar 2
        // and 12 in bar 5 give bar 2 with −12.
        if (f && (grootste == 0 || std::fabs(*f) > std::fabs(kracht))) {
            grootste = s;
            kracht = *f;
        }
    }
    t += "; " + std::to_string(knopen) + " knooppunten, " + std::to_string(staven) + " staven, " +
         std::to_string(berekend) + " berekend; ";
    // The complete-solution note is added when there is a complete solution and the joint method
    // left the winning bar unknown.
    if (grootste == 0)
        t += "geen staafkracht bekend";
    else
        t += "grootste staafkracht " + krachttekst(kracht, sep) + " kN (staaf " + std::to_string(grootste) +
             (u.volledig && !m.berekend[grootste] ? ", volledige oplossing)" : ")");
    // Listed only when the outcome holds moving nodes.
    if (!u.mechanisme.empty())
        t += "; beweeglijke knooppunten " + getallenlijst(u.mechanisme);
    return t + '\n';
}

std::string alsTekst(const Bestandsuitkomst& u, char sep)
{
    std::string t = "=== " + u.bestand + " ===\n\n";
    // An unreadable file gets only its heading and samenvatting's line with the reason.
    if (!u.gelezen())
        return t + samenvatting(u, sep);
    const Model& m = u.model;
    t += "Knooppunten ( linksonder=0,0)\n";
    drukTabel(t, knooptabel(m, sep));

    t += "\nStaven van het trelmon\n";
    std::vector<Row> staven = staaftabel(m, sep);
    // Row s of staaftabel is taken as bar s's row, with row 0 as the title; the bound keeps s
    // inside the rows that exist. Bars the joint method did not compute get a note, with the
    // complete solution's force when there is one.
    for (int s = 1; s <= m.aantalstaven && s < static_cast<int>(staven.size()); ++s) {
        if (!staafInGebruik(m, s) || m.berekend[s])
            continue;
        std::string noot = "niet berekend";
        if (u.volledig)
            noot += " (volledige oplossing " + krachttekst((*u.volledig)[static_cast<std::size_t>(s)], sep) + ")";
        // The note lies past the title row's width, so drukTabel appends it unaligned after the
        // bar's cells.
        staven[static_cast<std::size_t>(s)].push_back(noot);
    }
    drukTabel(t, staven);
    t += staaftabeltekst(m) + '\n';

    t += "\nDe ingevoerde lasten\n";
    drukTabel(t, lasttabel(m, sep));

    t += "\nOpleggingen\n";
    if (m.scharnierknoop != 0)
        t += "  scharnier: knooppunt " + std::to_string(m.scharnierknoop) + "   " +
             reactie(m.scharnierreactiex, m.scharnierreactiey, sep) + '\n';
    else
        t += "  scharnier: geen\n";
    if (m.rolknoop != 0)
        t += "  rol:       knooppunt " + std::to_string(m.rolknoop) + "   " +
             reactie(m.rolreactiex, m.rolreactiey, sep) + '\n';
    else
        t += "  rol:       geen\n";
    t += "  rolhoek:   " + fixedFormat(m.rolhoek * kGraden, 6, 1, sep) + " graden\n";
    t += "Schaal 1:" + fixedFormat(m.schaal * 2.5, 7, 0, sep) + '\n';

    // Each message gets its own heading: "Waarschuwing" for warnings, "Melding" for any other
    // kind.
    for (const Melding& melding : u.meldingen)
        t += (melding.soort == Melding::Soort::Waarschuwing ? "\nWaarschuwing:\n" : "\nMelding:\n") +
             ingesprongen(melding.tekst);
    // The summary follows after one blank line.
    return t + '\n' + samenvatting(u, sep);
}

nlohmann::ordered_json alsJson(const Bestandsuitkomst& u)
{
    using J = nlohmann::ordered_json;
    J j;
    j["bestand"] = u.bestand;
    j["status"] = statustekst(u.status);
    // ordered_json keeps insertion order, so the keys appear in the order set here. An unreadable
    // file stops after "fout".
    if (!u.gelezen()) {
        j["fout"] = u.fout;
        return j;
    }
    const Model& m = u.model;
    j["rolknoop"] = m.rolknoop;
    j["scharnierknoop"] = m.scharnierknoop;
    j["rolhoek"] = m.rolhoek.value();
    j["schaal"] = m.schaal.value();
    J knopen = J::array(), knopenMm = J::array(), lasten = J::array();
    // The arrays run over every slot from 1, in use or not, so element 0 belongs to node 1. Stored
    // values stand next to rounded millimetre values.
    for (int i = 1; i <= m.aantalknopen; ++i) {
        knopen.push_back({m.knoop[i].x.value(), m.knoop[i].y.value()});
        knopenMm.push_back({afgerond(millimeters(m, m.knoop[i].x)), afgerond(millimeters(m, m.knoop[i].y))});
        lasten.push_back({m.last[i].h.value(), m.last[i].v.value()});
    }
    J staven = J::array(), lengtes = J::array(), hoeken = J::array();
    J krachten = J::array(), berekend = J::array(), volledig = J::array();
    for (int s = 1; s <= m.aantalstaven; ++s) {
        staven.push_back({m.staaf[s].begin, m.staaf[s].eind});
        lengtes.push_back(heeftEinden(m, s) ? J(afgerond(staaflengte(m, s))) : J());
        hoeken.push_back(heeftEinden(m, s) ? J(afgerond(staafhoek(m, s))) : J());
        // A force left over from an earlier pass means nothing once its bar
        // counts as unknown.
        krachten.push_back(m.berekend[s] ? m.staafkracht[s].value() : 0.0);
        berekend.push_back(m.berekend[s] != 0);
        // volledig is filled only when there is a complete solution; otherwise the key below
        // becomes null.
        if (u.volledig)
            volledig.push_back((*u.volledig)[static_cast<std::size_t>(s)]);
    }
    j["knopen"] = std::move(knopen);
    j["staven"] = std::move(staven);
    j["lasten"] = std::move(lasten);
    j["reacties"] = {{"rol", {m.rolreactiex.value(), m.rolreactiey.value()}},
                     {"scharnier", {m.scharnierreactiex.value(), m.scharnierreactiey.value()}}};
    j["krachten"] = std::move(krachten);
    j["berekend"] = std::move(berekend);
    J teksten = J::array();
    for (const Melding& melding : u.meldingen)
        teksten.push_back(melding.tekst);
    j["meldingen"] = std::move(teksten);
    j["krachten_volledig"] = u.volledig ? std::move(volledig) : J();
    j["mechanisme"] = u.mechanisme;
    j["knopen_mm"] = std::move(knopenMm);
    j["lengtes_mm"] = std::move(lengtes);
    j["hoeken_graden"] = std::move(hoeken);
    // Only the derived values pass through afgerond; the other fields keep their stored values.
    j["rolhoek_graden"] = afgerond(m.rolhoek * kGraden);
    return j;
}

std::string jsonRegel(const nlohmann::ordered_json& j)
{
    // Indent -1 writes everything on one line, and ensure_ascii false keeps non-ASCII text as
    // UTF-8. The replace handler writes U+FFFD for invalid bytes instead of throwing.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

} // namespace zd
