#include "grading/csvtabel.h"

#include "grading/getallen.h"
#include "tables/tablerows.h"

#include <charconv>
#include <cmath>

namespace zd {

std::string csvKop(CsvStijl stijl)
{
    std::string kop;
    for (const char* k : {"bestand", "staaf", "begin", "eind", "lengte_mm", "hoek_graden", "kracht_kN", "berekend"})
        kop += std::string(k) + stijl.scheiding;
    return kop + "status\n";
}

std::string csvGetal(double v, char decimaal)
{
    if (!std::isfinite(v))
        return {};
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, afgerond(v), std::chars_format::fixed);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == '.')
            c = decimaal;
    return s;
}

std::string csvTekst(const std::string& tekst, char scheiding)
{
    std::string t = tekst;
    if (!t.empty() && (t[0] == '=' || t[0] == '+' || t[0] == '-' || t[0] == '@' || t[0] == '\t' || t[0] == '\r'))
        t.insert(t.begin(), '\'');
    if (t.find_first_of(std::string("\"\r\n") + scheiding) == std::string::npos)
        return t;
    std::string q = "\"";
    for (char c : t) {
        if (c == '"')
            q += '"';
        q += c;
    }
    return q + '"';
}

std::string csvRegels(const Bestandsuitkomst& u, CsvStijl stijl)
{
    const char s = stijl.scheiding;
    const std::string naam = csvTekst(u.bestand, s);
    const std::string status = csvTekst(statustekst(u.status), s);
    std::string uit;
    if (u.gelezen()) {
        const Model& m = u.model;
        for (int i = 1; i <= m.aantalstaven; ++i) {
            const Staaf& st = m.staaf[i];
            if (st.begin == 0 || st.eind == 0)
                continue;
            const bool berekend = m.berekend[i] != 0;
            std::string kracht;
            if (berekend)
                kracht = csvGetal(m.staafkracht[i], stijl.decimaal);
            else if (u.volledig)
                kracht = csvGetal((*u.volledig)[static_cast<std::size_t>(i)], stijl.decimaal);
            uit += naam + s + std::to_string(i) + s + std::to_string(st.begin) + s + std::to_string(st.eind) + s +
                   csvGetal(staaflengte(m, i), stijl.decimaal) + s + csvGetal(staafhoek(m, i), stijl.decimaal) + s +
                   kracht + s + (berekend ? "ja" : "nee") + s + status + '\n';
        }
    }
    if (uit.empty())
        uit = naam + std::string(7, s) + s + status + '\n';
    return uit;
}

} // namespace zd
