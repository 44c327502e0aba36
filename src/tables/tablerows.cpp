#include "tables/tablerows.h"

#include "model/fixedformat.h"

#include <cmath>

namespace zd {

namespace {
constexpr double kGraden = 57.29577951308232;
}

double staafhoek(const Model& m, int s)
{
    const Knoop& b = m.knoop[m.staaf[s].begin];
    const Knoop& e = m.knoop[m.staaf[s].eind];
    const double xb = b.x, yb = b.y, xe = e.x, ye = e.y;
    const double rad = xb < xe ? std::atan2(ye - yb, xe - xb) : std::atan2(yb - ye, xb - xe);
    return round6(rad * kGraden);
}

double millimeters(const Model& m, double coordinaat)
{
    return coordinaat * m.schaal;
}

double tekeneenheden(const Model& m, double mm)
{
    return mm / m.schaal;
}

std::vector<Row> knooptabel(const Model& m, char sep)
{
    std::vector<Row> rows;
    rows.push_back({"Knoopnr.", "x [mm]", "y [mm]"});
    for (int i = 1; i <= m.aantalknopen; ++i)
        rows.push_back({std::to_string(i),
                        fixedFormat(millimeters(m, m.knoop[i].x), 6, 0, sep),
                        fixedFormat(millimeters(m, m.knoop[i].y), 6, 0, sep)});
    return rows;
}

int geteldeknopen(const Model& m)
{
    int k = 0;
    // As the determinacy check counts them: a node on the x axis is a node.
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (knoopInGebruik(m, i))
            ++k;
    return k;
}

std::string staaftabeltekst(const Model& m)
{
    const int k = geteldeknopen(m);
    // Bars as the determinacy check counts them: a free slot below the
    // highest one in use is no bar.
    int staven = 0;
    for (int i = 1; i <= m.aantalstaven; ++i)
        if (staafInGebruik(m, i))
            ++staven;
    std::string t = "Er zijn " + std::to_string(staven) + " staven en " + std::to_string(k) + " knooppunten";
    // Below two nodes 2k - 3 is negative and no bar count can be right or wrong.
    if (k < 2)
        return t + ", te weinig knooppunten voor een trelmon.";
    const int n = 2 * k - 3;
    if (n > staven)
        return t + ", dus nog " + std::to_string(n - staven) + " staven te weinig.";
    if (staven > n)
        return t + ", dus " + std::to_string(staven - n) + " staven te veel !";
    return t + ", het trelmon is inwendig statisch bepaald.";
}

std::vector<Row> staaftabel(const Model& m, char sep)
{
    std::vector<Row> rows;
    rows.push_back({"staaf", "knooppunten", "lengte [mm]", "staafhoek [\u00B0]", "staafkracht [kN]",
                    "Profielnaam", "F  [mm2]", "I  [mm4]", "max.spanning[N/mm2]"});
    for (int i = 1; i <= m.aantalstaven; ++i) {
        Row r(9);
        const Staaf& s = m.staaf[i];
        if (s.begin != 0 && s.eind != 0) {
            r[0] = std::to_string(i);
            r[1] = std::to_string(s.begin) + " - " + std::to_string(s.eind);
            r[2] = fixedFormat(staaflengte(m, i), 6, 0, sep);
            r[3] = fixedFormat(staafhoek(m, i), 4, 1, sep);
            // Only a force the last calculation found belongs to this truss.
            if (m.berekend[i])
                r[4] = krachtFormat(m.staafkracht[i], sep);
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<Row> lasttabel(const Model& m, char sep)
{
    std::vector<Row> rows;
    rows.push_back({"Knooppunt", "Horizontaal", "Verticaal"});
    for (int i = 1; i <= m.aantalknopen; ++i)
        rows.push_back({std::to_string(i), krachtFormat(m.last[i].h, sep), krachtFormat(m.last[i].v, sep)});
    return rows;
}

} // namespace zd
