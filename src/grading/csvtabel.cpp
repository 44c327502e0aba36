/*
 * Writes calculator results as CSV with the separator and decimal mark of a `CsvStijl`. `csvKop`
 * gives the nine-column header. `csvRegels` gives one line per bar in use, or one line with only
 * name and status. Numbers are written in fixed notation with the chosen decimal mark. Text that a
 * spreadsheet could take as a formula is made plain text first.
 */
#include "grading/csvtabel.h"

#include "export/tabeltekst.h"
#include "grading/getallen.h"
#include "tables/tablerows.h"

#include <charconv>
#include <cmath>

namespace zd {

std::string csvKop(CsvStijl stijl)
{
    // The header also goes through `alsCsv`, so it uses the same separator and CR LF ending as the
    // data lines.
    return alsCsv({{"bestand", "staaf", "begin", "eind", "lengte_mm", "hoek_graden", "kracht_kN", "berekend", "status"}},
                  stijl.scheiding);
}

std::string csvGetal(double v, char decimaal)
{
    // NaN or infinity gives an empty cell instead of text a spreadsheet would not read as a
    // number.
    if (!std::isfinite(v))
        return {};
    // Fixed notation of the largest double takes over 300 digits, so the buffer holds any finite
    // value.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, afgerond(v), std::chars_format::fixed);
    std::string s(buf, r.ptr);
    // Example with ',': 12.5 becomes 12,5.
    for (char& c : s)
        if (c == '.')
            c = decimaal;
    return s;
}

std::string geenFormule(const std::string& tekst)
{
    // A leading apostrophe makes a spreadsheet show a text starting with = + - @, a tab or CR as
    // text rather than read it as a formula.
    if (!tekst.empty() && std::string("=+-@\t\r").find(tekst[0]) != std::string::npos)
        return '\'' + tekst;
    return tekst;
}

std::string csvRegels(const Bestandsuitkomst& u, CsvStijl stijl)
{
    const std::string naam = geenFormule(u.bestand);
    const std::string status = statustekst(u.status);
    std::vector<Row> rijen;
    if (u.gelezen()) {
        const Model& m = u.model;
        for (int i = 1; i <= m.aantalstaven; ++i) {
            const Staaf& st = m.staaf[i];
            // A slot whose begin or end node is 0 holds no bar and gets no line.
            if (st.begin == 0 || st.eind == 0)
                continue;
            const bool berekend = m.berekend[i] != 0;
            std::string kracht;
            // The joint method's force comes first, then the complete solution's; with neither the
            // cell stays empty and `berekend` says "nee".
            if (berekend)
                kracht = csvGetal(m.staafkracht[i], stijl.decimaal);
            else if (u.volledig)
                kracht = csvGetal((*u.volledig)[static_cast<std::size_t>(i)], stijl.decimaal);
            rijen.push_back({naam, std::to_string(i), std::to_string(st.begin), std::to_string(st.eind),
                             csvGetal(staaflengte(m, i), stijl.decimaal), csvGetal(staafhoek(m, i), stijl.decimaal),
                             kracht, berekend ? "ja" : "nee", status});
        }
    }
    // An unreadable file, or one without bars, still gets one line carrying its name and status.
    if (rijen.empty())
        rijen.push_back({naam, "", "", "", "", "", "", "", status});
    return alsCsv(rijen, stijl.scheiding);
}

} // namespace zd
