// Zero-force bars by the two classic rules: textbook examples, the nodes the
// rules must leave alone, and agreement with the calculation on every truss
// the tests know.
#include "analysis/analysis.h"
#include "analysis/nulstaven.h"
#include "analysis/stabiliteit.h"
#include "support/truss.h"
#include "testset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zd;
using namespace zd::test;

namespace {

using Regel = Nulstaaf::Regel;

double grootsteKracht(const Model& m)
{
    double g = std::max({grootsteLast(m), std::fabs(double(m.rolreactiex)), std::fabs(double(m.rolreactiey)),
                         std::fabs(double(m.scharnierreactiex)), std::fabs(double(m.scharnierreactiey))});
    for (int b = 1; b <= m.aantalstaven; ++b)
        if (m.berekend[b])
            g = std::max(g, std::fabs(double(m.staafkracht[b])));
    return g;
}

} // namespace

TEST(Nulstaven, BridgeWithUnloadedLowerNodesRuleTwo)
{
    const Brug b = brug();
    const std::vector<Nulstaaf> verwacht = {
        {Regel::DrieStaven, 2, 1, {b.post26}, {1, 2}, {}},
        {Regel::DrieStaven, 4, 1, {b.post48}, {3, 4}, {}},
    };
    EXPECT_EQ(nulstaven(b.m), verwacht);
    EXPECT_EQ(nulstaafkop(verwacht[0]), "Knoop 2, regel 2: nulstaaf " + std::to_string(b.post26));
    EXPECT_EQ(nulstaafuitleg(verwacht[0]),
              "Knoop 2 heeft geen last en geen oplegging.\nEr komen drie staven samen; 1 en 2 liggen in een lijn.\n"
              "Loodrecht op die lijn werkt alleen staaf 9:\ndie is een nulstaaf (regel 2).");
}

TEST(Nulstaven, CantileverCascadesSweepAfterSweep)
{
    // Bars: 1 1-3, 2 3-5, 3 2-4, 4 4-6, 5 3-4, 6 5-6, 7 1-4, 8 3-6, 9 5-7,
    // 10 6-7, 11 1-2. The tip first; each zero bar found leaves the next
    // node with two bars out of line.
    const std::vector<Nulstaaf> verwacht = {
        {Regel::TweeStaven, 7, 1, {9, 10}, {}, {}},
        {Regel::TweeStaven, 5, 2, {2, 6}, {}, {9}},
        {Regel::TweeStaven, 6, 2, {4, 8}, {}, {6, 10}},
        {Regel::TweeStaven, 3, 3, {1, 5}, {}, {2, 8}},
    };
    const std::vector<Nulstaaf> gevonden = nulstaven(uitkraging());
    EXPECT_EQ(gevonden, verwacht);
    EXPECT_EQ(nulstaafkop(verwacht[2]), "Knoop 6, regel 1: nulstaven 4 en 8");
    EXPECT_EQ(nulstaafuitleg(verwacht[2]),
              "Knoop 6 heeft geen last en geen oplegging.\nDe eerder gevonden nulstaven 6 en 10 tellen hier niet "
              "meer mee.\nEr komen nog twee staven samen, 4 en 8, die niet in een lijn liggen.\n"
              "Zonder last kunnen zij elkaar niet in evenwicht houden:\nbeide zijn nulstaven (regel 1).");
    EXPECT_NE(nulstaafuitleg(verwacht[1]).find("De eerder gevonden nulstaaf 9 telt hier niet meer mee.\n"),
              std::string::npos);
    const Table<std::uint8_t> vlag = nulstaafvlaggen(gevonden);
    for (int b = 1; b <= 11; ++b)
        EXPECT_EQ(vlag[b], (b == 3 || b == 7 || b == 11) ? 0 : 1) << "bar " << b;
}

TEST(Nulstaven, NodesTheRulesLeaveAlone)
{
    // A chord split at an unloaded node (two bars in line), a loaded node,
    // the supports, and a node at a bar without length.
    Model m = truss({{100, 100}, {300, 100}, {500, 100}, {300, 300}, {300, 300}},
                    {{1, 2}, {2, 3}, {1, 4}, {4, 3}, {4, 5}});
    steunen(m, 1, 3);
    EXPECT_TRUE(nulstaven(m).empty());

    // Unloaded triangle top: both bars zero; with a load on it, none.
    Model d = driehoek(0);
    EXPECT_EQ(nulstaven(d), (std::vector<Nulstaaf>{{Regel::TweeStaven, 3, 1, {2, 3}, {}, {}}}));
    EXPECT_TRUE(nulstaven(driehoek()).empty());
    // Supports put elsewhere: node 1 unloaded, bars 1-2 and 1-3 out of line.
    d.scharnierknoop = 3;
    const std::vector<Nulstaaf> n = nulstaven(d);
    ASSERT_FALSE(n.empty());
    EXPECT_EQ(n[0].knoop, 1);
}

TEST(Nulstaven, TheCalculationAgreesOnEveryTrussOfTheTestSet)
{
    int gevonden = 0;
    bool voorbeeld = false;
    for (auto& [naam, m] : testset()) {
        SCOPED_TRACE(naam);
        voorbeeld = voorbeeld || naam == "voorbeeld.trm";
        const Table<std::uint8_t> nul = nulstaafvlaggen(nulstaven(m));
        bereken(m);
        const Krachtenoplossing volledig = volledigeOplossing(m);
        const double g = grootsteKracht(m);
        for (int b = 1; b <= m.aantalstaven; ++b) {
            if (!nul[b])
                continue;
            ++gevonden;
            if (m.berekend[b]) {
                EXPECT_LE(std::fabs(double(m.staafkracht[b])), 1e-9 * g) << "bar " << b;
            }
            if (volledig.volledig) {
                EXPECT_LE(std::fabs(volledig.staafkracht[static_cast<std::size_t>(b)]), 1e-9 * g) << "bar " << b;
            }
            EXPECT_TRUE(m.berekend[b] || volledig.volledig) << "bar " << b << " is checked by nothing";
        }
    }
    EXPECT_TRUE(voorbeeld);
    EXPECT_GE(gevonden, 9);
}
