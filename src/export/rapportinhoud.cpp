/*
 * Builds the four tables of the printed report: nodes, bars, loads and support reactions. Each
 * table has a title, note lines, rows with the column titles in row 0, and a right-alignment flag
 * per column. The node table is taken as `knooptabel` gives it. The bar and load tables keep only
 * some rows of `staaftabel` and `lasttabel`, whose row i belongs to bar or node i. The reactions
 * are built from the model's support fields.
 */
#include "export/rapportinhoud.h"

#include "model/fixedformat.h"

namespace zd {

namespace {

// The factor that turns `m.rolhoek` into the number printed before the degree sign in the roller's
// row.
constexpr double kGraden = 57.29577951308232;

std::string kracht(double kN, char sep)
{
    return krachtFormat(kN, sep);
}

} // namespace

std::vector<RapportTabel> rapporttabellen(const Model& m, char sep)
{
    std::vector<RapportTabel> t;

    // The node rows are used whole, header included, so their column count must match the three
    // alignment flags.
    RapportTabel knopen{"Knooppunten", {"Coördinaten in millimeters; linksonder is 0,0."}, knooptabel(m, sep),
                        {true, true, true}};
    t.push_back(std::move(knopen));

    // The rows start empty and are filled below; the second flag leaves the second column
    // left-aligned.
    RapportTabel staven{"Staven",
                        {staaftabeltekst(m), "Staafkracht: trek positief, druk negatief."},
                        {},
                        {true, false, true, true, true}};
    // The bar table's first five columns; its profile columns are always empty.
    const std::vector<Row> alle = staaftabel(m, sep);
    // The header row is cut to the same five cells as every bar row, so each row of `alle` must
    // have at least five cells.
    staven.rijen.push_back(Row(alle[0].begin(), alle[0].begin() + 5));
    // Row s of `alle` belongs to bar slot s, so `alle` must hold at least `aantalstaven + 1` rows.
    for (int s = 1; s <= m.aantalstaven; ++s) {
        if (!staafInGebruik(m, s))
            continue;
        Row r(alle[static_cast<std::size_t>(s)].begin(), alle[static_cast<std::size_t>(s)].begin() + 5);
        // Cell 4 is the force column; an uncalculated bar shows this text instead of a number.
        if (!m.berekend[s])
            r[4] = "niet berekend";
        staven.rijen.push_back(std::move(r));
    }
    t.push_back(std::move(staven));

    RapportTabel lasten{"Lasten",
                        {"Horizontaal positief naar rechts, verticaal positief naar beneden."},
                        {{"Knooppunt", "Horizontaal [kN]", "Verticaal [kN]"}},
                        {true, true, true}};
    const std::vector<Row> lastrijen = lasttabel(m, sep);
    // The header row is written literally above, so only rows 1 to `aantalknopen` of `lastrijen`
    // are used. A node whose loads are both 0 gets no row.
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (m.last[i].h != 0.0 || m.last[i].v != 0.0)
            lasten.rijen.push_back(lastrijen[static_cast<std::size_t>(i)]);
    // With no loaded node only the header row is left, and the note replaces the sign convention.
    if (lasten.leeg())
        lasten.toelichting = {"Er zijn geen lasten ingevoerd."};
    t.push_back(std::move(lasten));

    RapportTabel reacties{"Oplegreacties",
                          {"Qx positief naar rechts, Qy positief naar beneden, zoals een last."},
                          {{"Oplegging", "Knooppunt", "Qx [kN]", "Qy [kN]"}},
                          {false, true, true, true}};
    // A node number of 0 means that support is absent, so it gets no row.
    if (m.scharnierknoop != 0)
        reacties.rijen.push_back({"Scharnier", std::to_string(m.scharnierknoop), kracht(m.scharnierreactiex, sep),
                                  kracht(m.scharnierreactiey, sep)});
    if (m.rolknoop != 0)
        reacties.rijen.push_back({"Rol (hoek " + fixedFormat(m.rolhoek * kGraden, 6, 1, sep) + "\u00B0)",
                                  std::to_string(m.rolknoop), kracht(m.rolreactiex, sep),
                                  kracht(m.rolreactiey, sep)});
    // Neither support present leaves only the header, so the note says so.
    if (reacties.leeg())
        reacties.toelichting = {"Het trelmon heeft geen opleggingen."};
    t.push_back(std::move(reacties));
    return t;
}

} // namespace zd
