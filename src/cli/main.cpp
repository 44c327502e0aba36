// zavadidar-bereken: reads truss files (never writes them) and prints their
// tables and forces as text, JSON or CSV, or compares them with a model
// answer. The work is done in src/grading; this file reads the options.
#include "grading/bestandenlijst.h"
#include "grading/bestandsuitkomst.h"
#include "grading/csvtabel.h"
#include "grading/rapport.h"
#include "grading/vergelijking.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <locale>
#include <optional>
#include <string>
#include <vector>

namespace {

// Printed on standard output for --help, and on standard error after every usage error.
const char* const kGebruik =
    "Gebruik: zavadidar-bereken [--json | --csv | --csv-nl] BESTAND.trm... | MAP...\n"
    "         zavadidar-bereken --vergelijk MODEL.trm [--tolerantie MM] [--json] BESTAND.trm... | MAP...\n"
    "\n"
    "Leest trelmonbestanden (en verandert ze nooit), rekent ze uit zoals het\n"
    "programma dat na het openen doet, en toont per bestand de tabellen van\n"
    "knooppunten, staven en lasten, de opleggingen met hun reacties, de schaal\n"
    "en de meldingen van de berekening. Onberekende staven worden aangewezen.\n"
    "Elk bestand eindigt met een samenvatting: naam, status, aantallen en de\n"
    "grootste staafkracht. Een map staat voor alle .trm-bestanden erin, op naam.\n"
    "\n"
    "Status: berekend (alle staven met de knooppuntenmethode), onvolledig\n"
    "(stabiel, maar de knooppuntenmethode stopt), labiel (beweeglijk),\n"
    "niet bepaald (verkeerd aantal staven), geen opleggingen, rol verkeerd\n"
    "(rolreactie door het scharnier), onleesbaar.\n"
    "\n"
    "  --json            per bestand een JSON-object op een eigen regel, ook voor\n"
    "                    een onleesbaar bestand; met de status, de krachten van de\n"
    "                    volledige oplossing, het mechanisme en maten in mm en graden\n"
    "  --csv             een regel per staaf per bestand, met kopregel: decimale\n"
    "                    punt, velden gescheiden door komma's; kracht_kN van een\n"
    "                    onberekende staaf komt uit de volledige oplossing\n"
    "  --csv-nl          hetzelfde met decimale komma en puntkomma's\n"
    "  --vergelijk MODEL vergelijk elk bestand met het modelantwoord MODEL: knooppunten\n"
    "                    op plaats in mm (nummering en verschuiving doen er niet toe),\n"
    "                    staven, opleggingen, lasten en staafkrachten; oordeel goed/fout\n"
    "  --tolerantie MM   afstand waarbinnen knooppunten gelijk zijn (standaard 1 mm)\n"
    "  --help            deze uitleg\n"
    "\n"
    "Afsluitcode: 0 als elk bestand gelezen is (met --vergelijk: als elk bestand\n"
    "goed is), 1 als een bestand niet gelezen kon worden (met --vergelijk: of fout\n"
    "is; de andere bestanden worden wel getoond), 2 bij verkeerd gebruik.\n";

// The system's decimal separator, as the table windows use it.
char decimaalteken()
{
    try {
        // Sets the global C++ locale to the user's environment and keeps it for the rest of the
        // run. If the environment names a locale that cannot be made, an exception is thrown and
        // '.' is used.
        std::locale::global(std::locale(""));
    } catch (const std::exception&) {
        return '.';
    }
    return std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
}

int verkeerdGebruik(const std::string& reden)
{
    // Exit code 2 marks wrong usage, as the help text says.
    std::fprintf(stderr, "zavadidar-bereken: %s\n\n%s", reden.c_str(), kGebruik);
    return 2;
}

// A distance in millimetres, with a decimal point or comma.
std::optional<double> leesMillimeters(std::string t)
{
    // A comma becomes a point, so "1,5" and "1.5" both read as 1.5.
    for (char& c : t)
        if (c == ',')
            c = '.';
    double v = 0;
    // from_chars ignores the locale and must consume the whole text. So "2mm" is refused, as are
    // empty text, inf, nan and negative values; 0 is allowed.
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v) || v < 0)
        return std::nullopt;
    return v;
}

void schrijf(const std::string& t)
{
    // Raw bytes, flushed at once, so the output keeps its order relative to messages on standard
    // error.
    std::fwrite(t.data(), 1, t.size(), stdout);
    std::fflush(stdout);
}

// The unreadable file's line on standard error, after what stdout has so far.
void meldOnleesbaar(const zd::Bestandsuitkomst& u)
{
    // Flushing first puts the error line after the output already written.
    std::fflush(stdout);
    std::fprintf(stderr, "zavadidar-bereken: %s: %s\n", u.bestand.c_str(), u.fout.c_str());
}

zd::Bestandsuitkomst lees(const zd::Invoerbestand& i)
{
    // An entry that already carries an error becomes an unreadable result without any attempt to
    // open it.
    return i.fout ? zd::onleesbaar(i.pad, *i.fout) : zd::leesEnBereken(i.pad);
}

} // namespace

int main(int argc, char** argv)
{
    enum class Vorm { Tekst, Json, Csv, CsvNl };
    std::optional<Vorm> vorm;
    std::optional<std::string> modelpad;
    std::optional<double> tolerantie;
    bool opties = true;
    std::vector<std::string> bestanden;
    // Options and file names may be mixed. After "--" every argument is a file name, and a lone
    // "-" is one too.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (!opties || a.size() < 2 || a[0] != '-') {
            bestanden.push_back(a);
            continue;
        }
        // "--optie WAARDE" or "--optie=WAARDE".
        std::optional<std::string> waarde;
        // Only arguments starting with "--" are split at the first '='. "--tolerantie=0,5" gives
        // the option "--tolerantie" and the value "0,5".
        if (const auto is = a.find('='); a.rfind("--", 0) == 0 && is != std::string::npos) {
            waarde = a.substr(is + 1);
            a.resize(is);
        }
        // An attached value wins. Otherwise the next argument is consumed by advancing i, whatever
        // it looks like, so "--vergelijk --json" takes "--json" as the model path.
        const auto neemWaarde = [&]() -> std::optional<std::string> {
            if (waarde)
                return waarde;
            if (i + 1 < argc)
                return std::string(argv[++i]);
            return std::nullopt;
        };
        const bool metWaarde = a == "--vergelijk" || a == "--tolerantie";
        // An '=' value on an option that takes none is refused rather than dropped.
        if (waarde && !metWaarde)
            return verkeerdGebruik("optie '" + a + "' neemt geen waarde");
        if (a == "--help" || a == "-h") {
            std::fputs(kGebruik, stdout);
            return 0;
        } else if (a == "--") {
            opties = false;
        } else if (a == "--json" || a == "--csv" || a == "--csv-nl") {
            const Vorm v = a == "--json" ? Vorm::Json : a == "--csv" ? Vorm::Csv : Vorm::CsvNl;
            // Repeating the same format is accepted; two different formats are not.
            if (vorm && *vorm != v)
                return verkeerdGebruik("kies een van --json, --csv en --csv-nl");
            vorm = v;
        } else if (a == "--vergelijk") {
            const auto w = neemWaarde();
            if (!w || w->empty())
                return verkeerdGebruik("--vergelijk vraagt het modelantwoord");
            if (modelpad)
                return verkeerdGebruik("geef één modelantwoord");
            modelpad = *w;
        } else if (a == "--tolerantie") {
            const auto w = neemWaarde();
            // A missing value and an unreadable one give the same message.
            tolerantie = w ? leesMillimeters(*w) : std::nullopt;
            if (!tolerantie)
                return verkeerdGebruik("--tolerantie vraagt een afstand in mm (0 of meer)");
        } else {
            return verkeerdGebruik("onbekende optie '" + a + "'");
        }
    }
    // These checks come after the loop, so the order of the options does not matter.
    if (tolerantie && !modelpad)
        return verkeerdGebruik("--tolerantie hoort bij --vergelijk");
    if (modelpad && vorm && *vorm != Vorm::Json)
        return verkeerdGebruik("--vergelijk geeft tekst of JSON, geen CSV");
    if (bestanden.empty())
        return verkeerdGebruik("geen bestand opgegeven");

    const Vorm uitvoer = vorm.value_or(Vorm::Tekst);
    // Only plain text follows the system's decimal separator, so the global locale changes only
    // for text output.
    const char sep = uitvoer == Vorm::Tekst ? decimaalteken() : '.';
    const std::vector<zd::Invoerbestand> invoer = zd::bestandenlijst(bestanden);
    int status = 0;

    if (modelpad) {
        // The model answer is read first. If it cannot be read, nothing is compared and the exit
        // code is 1.
        const zd::Bestandsuitkomst model = zd::leesEnBereken(*modelpad);
        if (!model.gelezen()) {
            std::fprintf(stderr, "zavadidar-bereken: modelantwoord %s: %s\n", model.bestand.c_str(), model.fout.c_str());
            return 1;
        }
        zd::Vergelijkopties opties;
        // Without --tolerantie, the default from Vergelijkopties is kept.
        opties.tolerantieMm = tolerantie.value_or(opties.tolerantieMm);
        int goed = 0;
        for (std::size_t n = 0; n < invoer.size(); ++n) {
            const zd::Bestandsuitkomst student = lees(invoer[n]);
            // An unreadable file is reported on standard error but still compared and printed.
            if (!student.gelezen())
                meldOnleesbaar(student);
            const zd::Vergelijking v = zd::vergelijk(model, student, opties);
            goed += v.goed ? 1 : 0;
            if (uitvoer == Vorm::Json)
                schrijf(zd::jsonRegel(zd::alsJson(v, model, student)));
            else
                schrijf((n ? "\n" : "") + zd::alsTekst(v, model, student, sep));
        }
        if (uitvoer == Vorm::Tekst)
            schrijf("\nVergeleken met " + model.bestand + ": " + std::to_string(goed) + " van " +
                    std::to_string(invoer.size()) + " goed.\n");
        // 0 only when every file compares good; the list is never empty here because of the
        // earlier check.
        return goed == static_cast<int>(invoer.size()) ? 0 : 1;
    }

    // One header line for the whole run, then each file adds its rows.
    if (uitvoer == Vorm::Csv || uitvoer == Vorm::CsvNl)
        schrijf(zd::csvKop(uitvoer == Vorm::Csv ? zd::kCsvC : zd::kCsvNl));
    for (std::size_t n = 0; n < invoer.size(); ++n) {
        const zd::Bestandsuitkomst u = lees(invoer[n]);
        if (!u.gelezen()) {
            meldOnleesbaar(u);
            // An unreadable file sets exit code 1, but the loop goes on and the file still gets
            // its output in the chosen format.
            status = 1;
        }
        switch (uitvoer) {
        case Vorm::Json: schrijf(zd::jsonRegel(zd::alsJson(u))); break;
        case Vorm::Csv: schrijf(zd::csvRegels(u, zd::kCsvC)); break;
        case Vorm::CsvNl: schrijf(zd::csvRegels(u, zd::kCsvNl)); break;
        case Vorm::Tekst: schrijf((n ? "\n" : "") + zd::alsTekst(u, sep)); break;
        }
    }
    return status;
}
