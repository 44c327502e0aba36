// CSV rows, read back with Python's csv module in both conventions.
#include "grading/csvtabel.h"

#include "analysis/fixtures.h"
#include "tables/tablerows.h"

#include "support/csvlezer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <tuple>

namespace zd {
namespace {

using nlohmann::json;
using test::leesCsv;

TEST(CsvTabel, NumbersAndFormulaGuard)
{
    // Numbers get at most six decimals, trailing zeros dropped, the given decimal mark and no
    // exponent. Negative zero and values that round to zero print as plain 0: 0.0000026 becomes
    // 0.000003, 7000.0000000001 becomes 7000, and 2.5e12 is written out in full.
    const std::tuple<double, char, const char*> getallen[] = {
        {0.0, '.', "0"},          {-0.0, '.', "0"},          {-1e-9, '.', "0"},       {1234.5, ',', "1234,5"},
        {-48.826222462928854, '.', "-48.826222"}, {7000.0000000001, '.', "7000"}, {2.5e12, '.', "2500000000000"},
        {0.0000026, '.', "0.000003"},
    };
    for (auto [v, d, t] : getallen)
        EXPECT_EQ(csvGetal(v, d), t) << v;
    // A leading =, +, - or @ gets an apostrophe in front, so a spreadsheet does not read the name
    // as a formula; the same signs later in the name are left alone.
    const std::pair<const char*, const char*> teksten[] = {
        {"klas/jan.trm", "klas/jan.trm"}, {"=1+1.trm", "'=1+1.trm"}, {"+31.trm", "'+31.trm"},
        {"-x.trm", "'-x.trm"},            {"@x.trm", "'@x.trm"},     {"a=b.trm", "a=b.trm"},
    };
    for (auto [in, uit] : teksten)
        EXPECT_EQ(geenFormule(in), uit) << in;
}

TEST(CsvTabel, RowsReadBackWithACsvParser)
{
    for (const CsvStijl stijl : {kCsvC, kCsvNl}) {
        SCOPED_TRACE(std::string(1, stijl.scheiding));
        // The file name holds a comma, a semicolon and quotes, so both styles must quote it for
        // the parser to return it whole.
        const Bestandsuitkomst pratt = bereken("klas, \"groep;1\"/pratt.trm", test::pratt());
        const Bestandsuitkomst prisma = bereken("prisma.trm", test::prisma());
        const Bestandsuitkomst weg = onleesbaar("weg.trm", "Het bestand bestaat niet.");
        const json rijen =
            leesCsv(csvKop(stijl) + csvRegels(pratt, stijl) + csvRegels(prisma, stijl) + csvRegels(weg, stijl), stijl.scheiding);
        ASSERT_TRUE(rijen.is_array());
        // One header, nine rows for each of the two nine-bar trusses, and one row for the
        // unreadable file.
        ASSERT_EQ(rijen.size(), 1u + 9 + 9 + 1);
        EXPECT_EQ(rijen[0], json::array({"bestand", "staaf", "begin", "eind", "lengte_mm", "hoek_graden", "kracht_kN",
                                         "berekend", "status"}));
        // Parses a numeric cell in the current style: the other decimal mark must not appear, and
        // the style's mark is replaced by a point before std::stod.
        const auto getal = [&](const json& cel) {
            std::string t = cel.get<std::string>();
            EXPECT_EQ(t.find(stijl.decimaal == '.' ? ',' : '.'), std::string::npos) << t;
            for (char& c : t)
                if (c == stijl.decimaal)
                    c = '.';
            return std::stod(t);
        };
        std::size_t r = 1;
        for (const Bestandsuitkomst* u : {&pratt, &prisma}) {
            const Model& m = u->model;
            for (int s = 1; s <= 9; ++s, ++r) {
                const json& rij = rijen[r];
                ASSERT_EQ(rij.size(), 9u);
                EXPECT_EQ(rij[0], u->bestand);
                EXPECT_EQ(rij[1], std::to_string(s));
                EXPECT_EQ(rij[2], std::to_string(m.staaf[s].begin));
                EXPECT_EQ(rij[3], std::to_string(m.staaf[s].eind));
                EXPECT_NEAR(getal(rij[4]), staaflengte(m, s), 1e-6);
                EXPECT_NEAR(getal(rij[5]), staafhoek(m, s), 1e-6);
                // The force column uses kracht, so prisma's rows carry its complete-solution
                // forces.
                EXPECT_NEAR(getal(rij[6]), *u->kracht(s), 1e-6);
                EXPECT_EQ(rij[7], m.berekend[s] ? "ja" : "nee");
                EXPECT_EQ(rij[8], statustekst(u->status));
            }
        }
        // An unreadable file gives a single row with only its name and status; the other seven
        // cells are empty.
        EXPECT_EQ(rijen[r], json::array({"weg.trm", "", "", "", "", "", "", "", "onleesbaar"}));
    }
}

} // namespace
} // namespace zd
