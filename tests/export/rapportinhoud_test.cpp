#include "export/rapportinhoud.h"

#include "analysis/analysis.h"
#include "model/fixedformat.h"
#include "support/truss.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

// A triangle on a hinge and a roller with one load, calculated; bar 3 is
// then marked as not reached.
Model driehoek()
{
    Model m = test::truss({{100, 100}, {300, 100}, {200, 200}}, {{1, 2}, {2, 3}, {1, 3}});
    m.scharnierknoop = 1;
    m.rolknoop = 2;
    m.rolhoek = 0.5235987755982988;   // 30 degrees
    m.last[3] = {5.0, 10.0};
    uitrekenen(m);
    m.berekend[3] = 0;
    return m;
}

TEST(Rapporttabellen, TablesTitlesUnitsAndRows)
{
    const Model m = driehoek();
    const std::vector<RapportTabel> t = rapporttabellen(m, ',');
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].titel, "Knooppunten");
    EXPECT_EQ(t[0].rijen, knooptabel(m, ','));

    EXPECT_EQ(t[1].titel, "Staven");
    EXPECT_EQ(t[1].rijen[0], (Row{"staaf", "knooppunten", "lengte [mm]", "staafhoek [\u00B0]", "staafkracht [kN]"}));
    ASSERT_EQ(t[1].rijen.size(), 4u);
    EXPECT_EQ(t[1].rijen[1][1], "1 - 2");
    ASSERT_NE(m.staafkracht[2], 0.0);
    EXPECT_EQ(t[1].rijen[2][4], krachtFormat(m.staafkracht[2], ','));
    EXPECT_EQ(t[1].rijen[3][4], "niet berekend");
    EXPECT_EQ(t[1].toelichting[0], staaftabeltekst(m));

    EXPECT_EQ(t[2].titel, "Lasten");
    ASSERT_EQ(t[2].rijen.size(), 2u);   // only the loaded node
    EXPECT_EQ(t[2].rijen[0], (Row{"Knooppunt", "Horizontaal [kN]", "Verticaal [kN]"}));
    EXPECT_EQ(t[2].rijen[1], lasttabel(m, ',')[3]);

    EXPECT_EQ(t[3].titel, "Oplegreacties");
    ASSERT_EQ(t[3].rijen.size(), 3u);
    EXPECT_EQ(t[3].rijen[1], (Row{"Scharnier", "1", "-0,67", "-2,5"}));
    EXPECT_EQ(t[3].rijen[2][0], "Rol (hoek 30,0\u00B0)");
    EXPECT_EQ(t[3].rijen[2][1], "2");
}

// Gaps in the bar table and an empty truss give no empty rows, but a note.
TEST(Rapporttabellen, NothingToListIsSaid)
{
    Model m = driehoek();
    wisstaaf(m, 2);
    EXPECT_EQ(rapporttabellen(m, '.')[1].rijen.size(), 3u);

    Model leeg;
    initieren(leeg);
    const std::vector<RapportTabel> t = rapporttabellen(leeg, '.');
    EXPECT_TRUE(t[0].leeg());
    EXPECT_TRUE(t[1].leeg());
    EXPECT_EQ(t[2].toelichting, std::vector<std::string>{"Er zijn geen lasten ingevoerd."});
    EXPECT_EQ(t[3].toelichting, std::vector<std::string>{"Het trelmon heeft geen opleggingen."});
}

} // namespace
} // namespace zd
