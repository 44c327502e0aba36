/*
 * Checks the load-calculation helpers on their own, without any dialog: rounding halves to the
 * even neighbour, turning a load into magnitude and angle and back, the angle perpendicular to a
 * bar, reading numbers with a chosen decimal separator, and refusing point loads when no nodes
 * exist. Each test builds its Model by hand and calls the helpers directly.
 */
#include "tables/lastcalc.h"

#include "model/fixedformat.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

TEST(RondEven, HalvesGoToTheEvenNeighbour)
{
    // Exact halves go to the even integer on either sign (2.5 to 2, -2.5 to -2); values just off a
    // half round to the nearest as usual (-44.9999 to -45, 2.4999 to 2).
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {-53.13, -53}, {-44.9999, -45}, {2.4999, 2}, {-135.0, -135},
    };
    for (auto [x, r] : cases)
        EXPECT_EQ(rondEven(x), r) << x;
}

TEST(Resultante, ComponentsBackAndForth)
{
    EXPECT_DOUBLE_EQ(resultante(3, 4), 5.0);
    // A positive vertical component points downward and gives a negative angle: atan(4/3) is about
    // 53.13 degrees, rounded to -53. (-1, 0) gives 180 and (1, -1) gives 45.
    EXPECT_EQ(resultantehoek(3, 4), -53);     // load 4 downward, 3 to the right
    EXPECT_EQ(resultantehoek(0, 10), -90);
    EXPECT_EQ(resultantehoek(-1, 0), 180);
    EXPECT_EQ(resultantehoek(1, -1), 45);

    // Going back from 5 at -53 degrees gives about 3.009 and 3.993, not 3 and 4, because the angle
    // was rounded to whole degrees; h is shown with two decimals, v with three.
    const Componenten c = componenten(5, -53);
    EXPECT_EQ(fixedFormat(c.h, 18, 2), "3.01");
    EXPECT_EQ(fixedFormat(c.v, 10, 3), "3.993");
    // The components come back already at round6 precision, so rounding them again changes
    // nothing.
    EXPECT_EQ(c.h, round6(c.h));
    EXPECT_EQ(c.v, round6(c.v));

    const Componenten neer = componenten(10, -90);
    EXPECT_EQ(fixedFormat(neer.h, 10, 3), "0.000");
    EXPECT_EQ(fixedFormat(neer.h, 18, 2), "0.00");
    EXPECT_EQ(fixedFormat(neer.v, 10, 3), "10.000");

    // A positive angle gives a negative (upward) v: 10·cos 10 is about 9.848 and -10·sin 10 about
    // -1.736.
    const Componenten tien = componenten(10, 10);
    EXPECT_EQ(fixedFormat(tien.h, 18, 2), "9.85");
    EXPECT_EQ(fixedFormat(tien.h, 10, 3), "9.848");
    EXPECT_EQ(fixedFormat(tien.v, 10, 3), "-1.736");
}

TEST(Hulphoek, PerpendicularToABarOnItsClockwiseSide)
{
    Model m;
    m.aantalknopen = 4;
    m.knoop[1] = {100, 100};
    m.knoop[2] = {200, 200};
    m.knoop[3] = {300, 100};
    m.knoop[4] = {300, 50};
    m.aantalstaven = 4;
    m.staaf[1] = {1, 3};
    m.staaf[2] = {1, 2};
    m.staaf[4] = {4, 3};     // vertical, begin lower: -90
    // loodrechtehoek takes 90 from the bar's angle: bar 1 lies level (0 to -90), bar 2 rises at 45
    // (to -45), and -44.5 becomes -134.5, rounded to the even -134.
    EXPECT_EQ(loodrechtehoek(*hulphoekVanStaaf(m, 1)), -90);
    EXPECT_EQ(loodrechtehoek(*hulphoekVanStaaf(m, 2)), -45);
    EXPECT_EQ(loodrechtehoek(*hulphoekVanStaaf(m, 4)), -180);
    EXPECT_EQ(loodrechtehoek(0.0), -90);
    EXPECT_EQ(loodrechtehoek(-44.5), -134);   // -134.5 to the even neighbour
}

TEST(Hulphoek, NothingForANumberThatNamesNoBar)
{
    Model m;
    m.aantalknopen = 2;
    m.knoop[1] = {100, 100};
    m.knoop[2] = {200, 200};
    m.aantalstaven = 3;
    m.staaf[1] = {1, 2};
    m.staaf[3] = {1, 7};     // refers to a node beyond the range
    // Slot 0, the empty slot 2, slot 3 with its node 7 past aantalknopen, and numbers past
    // aantalstaven must all give an empty optional.
    for (int s : {0, 2, 3, 4, 100, 101})
        EXPECT_FALSE(hulphoekVanStaaf(m, s).has_value()) << s;
    EXPECT_EQ(geenstaafmelding(7), "Er is geen staaf met nummer 7.");
}

TEST(Leesgetal, ReadsNumbersWithTheGivenSeparator)
{
    struct Case { const char* tekst; char sep; double waarde; };
    // Accepted: surrounding spaces, a leading sign, a bare leading or trailing separator, an
    // exponent in either case; "1e-400" underflows to 0 and is still taken.
    const Case cases[] = {
        {"3", '.', 3.0}, {" -1.5 ", '.', -1.5}, {"+2", '.', 2.0}, {"2,25", ',', 2.25},
        {".5", '.', 0.5}, {"4.", '.', 4.0}, {"1E3", '.', 1000.0}, {"1,5e-2", ',', 0.015},
        {"1e-400", '.', 0.0}, {"-0", '.', 0.0},
    };
    for (const Case& k : cases) {
        const Getal g = leesgetal(k.tekst, k.sep);
        ASSERT_TRUE(g.waarde.has_value()) << k.tekst;
        // The value read equals round6 of the expected number, so leesgetal already returns values
        // at that precision.
        EXPECT_DOUBLE_EQ(*g.waarde, round6(k.waarde)) << k.tekst;
        EXPECT_TRUE(g.melding.empty());
    }
}

TEST(Leesgetal, RefusesTextsAndValuesThatDoNotFit)
{
    // Refused: empty text, letters, a lone sign, the separator not asked for, an unfinished
    // exponent, an inner space, hex, nan, inf and a trailing unit; each gets the same message
    // quoting the text.
    const std::pair<const char*, char> geen[] = {
        {"", '.'}, {"abc", '.'}, {"-", '.'}, {"2,5", '.'}, {"2.5", ','}, {"1e", '.'},
        {"1 2", '.'}, {"0x10", '.'}, {"nan", '.'}, {"inf", '.'}, {"3kN", '.'},
    };
    for (auto [tekst, sep] : geen) {
        const Getal g = leesgetal(tekst, sep);
        EXPECT_FALSE(g.waarde.has_value()) << tekst;
        EXPECT_EQ(g.melding, "'" + std::string(tekst) + "' is geen geldig getal.");
    }
    // Sizes past about 1.7E38 on either sign get the "te groot" message instead; with ',' as
    // separator the limit in the message is written with a comma, and 1.7e38 itself still passes.
    for (const char* tekst : {"1e39", "-1e300", "1e400"}) {
        const Getal g = leesgetal(tekst, ',');
        EXPECT_FALSE(g.waarde.has_value()) << tekst;
        EXPECT_EQ(g.melding, "'" + std::string(tekst) + "' is te groot; een getal mag hoogstens ongeveer 1,7E38 zijn.");
    }
    EXPECT_TRUE(leesgetal("1.7e38", '.').waarde.has_value());
}

TEST(Puntlasten, RefusedOnATrussWithoutNodes)
{
    Model m;
    // No nodes gives the refusal text; one node is enough for an empty string.
    EXPECT_EQ(puntlastweigering(m), "Er zijn nog geen knooppunten: plaats eerst knooppunten, daarna de puntlasten.");
    m.aantalknopen = 1;
    m.knoop[1] = {10, 10};
    EXPECT_EQ(puntlastweigering(m), "");
}

} // namespace
} // namespace zd
