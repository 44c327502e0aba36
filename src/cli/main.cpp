// zavadidar-bereken: reads truss files (never writes them) and prints their
// tables, supports and scale, as text or as one JSON object per file.
#include "analysis/analysis.h"
#include "model/fixedformat.h"
#include "model/model.h"
#include "model/trussfile.h"
#include "tables/tablerows.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <locale>
#include <string>
#include <vector>

namespace {

constexpr double kGraden = 57.29577951308232;

const char* const kGebruik =
    "Gebruik: zavadidar-bereken [--json] BESTAND.trm...\n"
    "\n"
    "Leest trelmonbestanden (en verandert ze nooit), rekent ze uit zoals het\n"
    "programma dat na het openen doet, en toont per bestand de tabellen van\n"
    "knooppunten, staven en lasten, de opleggingen met hun reacties, de schaal\n"
    "en de meldingen van de berekening. Onberekende staven worden aangewezen.\n"
    "\n"
    "  --json   per bestand een JSON-object op een eigen regel\n"
    "  --help   deze uitleg\n"
    "\n"
    "Afsluitcode: 0 als elk bestand gelezen is, 1 als een bestand niet gelezen\n"
    "kon worden (de andere bestanden worden wel getoond), 2 bij verkeerd gebruik.\n";

// The system's decimal separator, as the table windows use it.
char decimaalteken()
{
    try {
        std::locale::global(std::locale(""));
    } catch (const std::exception&) {
        return '.';
    }
    return std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
}

// Display width of a UTF-8 text: one column per code point.
std::size_t breedte(const std::string& s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Prints rows as right-aligned columns. Columns that are empty in every data
// row (the profile columns of the bar table) are left out.
void drukTabel(std::string& out, const std::vector<zd::Row>& rows)
{
    if (rows.empty())
        return;
    const std::size_t kolommen = rows[0].size();
    std::vector<std::size_t> w(kolommen, 0);
    std::vector<bool> gevuld(kolommen, false);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t k = 0; k < rows[r].size() && k < kolommen; ++k) {
            w[k] = std::max(w[k], breedte(rows[r][k]));
            if (r > 0 && !rows[r][k].empty())
                gevuld[k] = true;
        }
    }
    for (const zd::Row& row : rows) {
        std::string regel;
        for (std::size_t k = 0; k < kolommen; ++k) {
            if (!gevuld[k] && rows.size() > 1)
                continue;
            const std::string cel = k < row.size() ? row[k] : std::string();
            if (!regel.empty())
                regel += "  ";
            regel.append(w[k] - breedte(cel), ' ');
            regel += cel;
        }
        for (std::size_t k = kolommen; k < row.size(); ++k)
            regel += "  " + row[k];
        while (!regel.empty() && regel.back() == ' ')
            regel.pop_back();
        out += regel + '\n';
    }
}

std::string reactie(double qx, double qy, char sep)
{
    return "Qx=" + zd::krachtFormat(qx, sep) + " Qy=" + zd::krachtFormat(qy, sep);
}

// Message text indented under its heading, without trailing blanks.
std::string ingesprongen(const std::string& tekst)
{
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
    while (!t.empty() && (t.back() == ' ' || t.back() == '\n'))
        t.pop_back();
    return t + '\n';
}

std::string alsTekst(const std::string& pad, const zd::Model& m, const std::vector<zd::Melding>& meldingen,
                     char sep)
{
    std::string t = "=== " + pad + " ===\n\n";
    t += "Knooppunten ( linksonder=0,0)\n";
    drukTabel(t, zd::knooptabel(m, sep));

    t += "\nStaven van het trelmon\n";
    std::vector<zd::Row> staven = zd::staaftabel(m, sep);
    for (int s = 1; s <= m.aantalstaven && s < static_cast<int>(staven.size()); ++s) {
        if (zd::staafInGebruik(m, s) && !m.berekend[s])
            staven[static_cast<std::size_t>(s)].push_back("niet berekend");
    }
    drukTabel(t, staven);
    t += zd::staaftabeltekst(m) + '\n';

    t += "\nDe ingevoerde lasten\n";
    drukTabel(t, zd::lasttabel(m, sep));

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
    t += "  rolhoek:   " + zd::fixedFormat(m.rolhoek * kGraden, 6, 1, sep) + " graden\n";
    t += "Schaal 1:" + zd::fixedFormat(m.schaal * 2.5, 7, 0, sep) + '\n';

    for (const zd::Melding& melding : meldingen)
        t += (melding.soort == zd::Melding::Soort::Waarschuwing ? "\nWaarschuwing:\n" : "\nMelding:\n") +
             ingesprongen(melding.tekst);
    return t;
}

nlohmann::ordered_json alsJson(const std::string& pad, const zd::Model& m, const std::vector<zd::Melding>& meldingen)
{
    nlohmann::ordered_json j;
    j["bestand"] = pad;
    j["rolknoop"] = m.rolknoop;
    j["scharnierknoop"] = m.scharnierknoop;
    j["rolhoek"] = m.rolhoek.value();
    j["schaal"] = m.schaal.value();
    auto knopen = nlohmann::ordered_json::array();
    for (int i = 1; i <= m.aantalknopen; ++i)
        knopen.push_back({m.knoop[i].x.value(), m.knoop[i].y.value()});
    j["knopen"] = std::move(knopen);
    auto staven = nlohmann::ordered_json::array();
    for (int s = 1; s <= m.aantalstaven; ++s)
        staven.push_back({m.staaf[s].begin, m.staaf[s].eind});
    j["staven"] = std::move(staven);
    auto lasten = nlohmann::ordered_json::array();
    for (int i = 1; i <= m.aantalknopen; ++i)
        lasten.push_back({m.last[i].h.value(), m.last[i].v.value()});
    j["lasten"] = std::move(lasten);

    j["reacties"] = {{"rol", {m.rolreactiex.value(), m.rolreactiey.value()}},
                     {"scharnier", {m.scharnierreactiex.value(), m.scharnierreactiey.value()}}};
    auto krachten = nlohmann::ordered_json::array();
    auto berekend = nlohmann::ordered_json::array();
    for (int s = 1; s <= m.aantalstaven; ++s) {
        // A force left over from an earlier pass means nothing once its bar
        // counts as unknown.
        krachten.push_back(m.berekend[s] ? m.staafkracht[s].value() : 0.0);
        berekend.push_back(m.berekend[s] != 0);
    }
    j["krachten"] = std::move(krachten);
    j["berekend"] = std::move(berekend);
    auto teksten = nlohmann::ordered_json::array();
    for (const zd::Melding& melding : meldingen)
        teksten.push_back(melding.tekst);
    j["meldingen"] = std::move(teksten);
    return j;
}

} // namespace

int main(int argc, char** argv)
{
    bool json = false;
    bool opties = true;
    std::vector<std::string> bestanden;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (opties && (a == "--help" || a == "-h")) {
            std::fputs(kGebruik, stdout);
            return 0;
        }
        if (opties && a == "--json") {
            json = true;
        } else if (opties && a == "--") {
            opties = false;
        } else if (opties && a.size() > 1 && a[0] == '-') {
            std::fprintf(stderr, "zavadidar-bereken: onbekende optie '%s'\n\n%s", a.c_str(), kGebruik);
            return 2;
        } else {
            bestanden.push_back(a);
        }
    }
    if (bestanden.empty()) {
        std::fprintf(stderr, "zavadidar-bereken: geen bestand opgegeven\n\n%s", kGebruik);
        return 2;
    }

    const char sep = decimaalteken();
    int status = 0;
    bool eerste = true;
    for (const std::string& pad : bestanden) {
        zd::Model m;
        std::string leesmelding;
        if (const auto fout = zd::leesfile(pad, m, &leesmelding)) {
            std::fflush(stdout);
            std::fprintf(stderr, "zavadidar-bereken: %s: %s\n", pad.c_str(), fout->c_str());
            status = 1;
            continue;
        }
        std::vector<zd::Melding> meldingen;
        if (!leesmelding.empty())
            meldingen.push_back({zd::Melding::Soort::Waarschuwing, leesmelding});
        try {
            const std::vector<zd::Melding> berekening = zd::uitrekenen(m);
            meldingen.insert(meldingen.end(), berekening.begin(), berekening.end());
        } catch (const std::exception& e) {
            std::fflush(stdout);
            std::fprintf(stderr, "zavadidar-bereken: %s: de berekening is mislukt (%s)\n", pad.c_str(), e.what());
            status = 1;
            continue;
        }
        std::string uit;
        if (json) {
            // A path that is not valid UTF-8 must not stop the run.
            uit = alsJson(pad, m, meldingen).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
        } else {
            if (!eerste)
                uit += '\n';
            uit += alsTekst(pad, m, meldingen, sep);
        }
        eerste = false;
        std::fwrite(uit.data(), 1, uit.size(), stdout);
        std::fflush(stdout);
    }
    return status;
}
