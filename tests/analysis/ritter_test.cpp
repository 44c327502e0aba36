// Ritter's method of sections: refusals, the sign of the computed force and
// the continuation by the method of joints.
#include "analysis/analysis.h"
#include "evenwicht.h"
#include "fixtures.h"
#include "support/fuzzy.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zd;
using namespace zd::test;

namespace {

int aantalBerekend(const Model& m)
{
    int n = 0;
    for (int s = 1; s <= kSlots; ++s)
        n += m.berekend[s];
    return n;
}

void verwachtOngewijzigd(const Model& voor, const Model& na)
{
    EXPECT_TRUE(voor.staafkracht == na.staafkracht);
    EXPECT_TRUE(voor.berekend == na.berekend);
    EXPECT_EQ(voor.ritteractief, na.ritteractief);
}

Melding waarschuwing(const std::string& t) { return {Melding::Soort::Waarschuwing, t}; }

} // namespace

TEST(Ritter, TrussNeedsASection)
{
    Samengesteld t = samengesteld(false);
    const auto meldingen = uitrekenen(t.m);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].soort, Melding::Soort::Informatie);
    EXPECT_EQ(aantalBerekend(t.m), 0);
}

TEST(Ritter, SectionThroughUpperAndLowerChordMatchesTheDirectSolution)
{
    // Upper chord C-G passes above k = E; mirrored it is the lower chord
    // passing below k. Every way of storing the bar ends must give the same.
    for (bool gespiegeld : {false, true}) {
        for (int orientatie = 0; orientatie < 8; ++orientatie) {
            SCOPED_TRACE(::testing::Message() << "mirrored " << gespiegeld << " orientation " << orientatie);
            Samengesteld t = samengesteld(gespiegeld, orientatie & 1, orientatie & 2, orientatie & 4);
            uitrekenen(t.m);
            const auto direct = gaussKrachten(t.m);
            const double grootste = grootsteLast(t.m);
            EXPECT_TRUE(ritterstap(t.m, t.cg, t.ae, t.be).empty());
            EXPECT_NEAR_TOL(t.m.staafkracht[t.cg], direct[t.cg], 1e-6 * grootste);
            EXPECT_TRUE(t.m.ritteractief);
            // The joints take it from there.
            EXPECT_EQ(aantalBerekend(t.m), t.m.aantalstaven);
            for (int s = 1; s <= t.m.aantalstaven; ++s)
                EXPECT_NEAR_TOL(t.m.staafkracht[s], direct[s], 1e-6 * grootste) << "bar " << s;
            EXPECT_LE(grootsteOnbalans(t.m), 1e-6 * grootste);
        }
    }
}

TEST(Ritter, VerticalBarTakesItsSideFromTheConnections)
{
    // G straight above C: the computed bar C-G is vertical, left of k = E.
    for (bool gespiegeld : {false, true}) {
        for (bool omgekeerd : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "mirrored " << gespiegeld << " reversed " << omgekeerd);
            Samengesteld t = samengesteld(gespiegeld, false, false, omgekeerd, 350, 350);
            ASSERT_EQ(uitrekenen(t.m).size(), 1u);
            const auto direct = gaussKrachten(t.m);
            const double grootste = grootsteLast(t.m);
            EXPECT_TRUE(ritterstap(t.m, t.cg, t.ae, t.be).empty());
            EXPECT_NEAR_TOL(t.m.staafkracht[t.cg], direct[t.cg], 1e-6 * grootste);
            EXPECT_EQ(aantalBerekend(t.m), t.m.aantalstaven);
            EXPECT_LE(grootsteOnbalans(t.m), 1e-6 * grootste);
        }
    }
}

TEST(Ritter, SectionInASolvableGirderMatchesTheDirectSolution)
{
    // Pratt girder before any joint is solved: through the middle panel,
    // lower chord 2-3 about node 5 and upper chord 5-6 about node 3.
    struct Snede { int s1, s2, s3; };
    for (Snede snede : {Snede{2, 4, 9}, Snede{4, 9, 2}}) {
        Model m = pratt();
        const auto direct = gaussKrachten(m);
        reactiekrachten(m);
        EXPECT_TRUE(ritterstap(m, snede.s1, snede.s2, snede.s3).empty());
        // The stand-in slope 1e-7 of a horizontal bar tilts it slightly.
        EXPECT_NEAR_TOL(m.staafkracht[snede.s1], direct[snede.s1], 1e-6 * 1000);
        EXPECT_EQ(aantalBerekend(m), 9);
    }
}

TEST(Ritter, CalculatedBarSurvivesLaterRecalculation)
{
    Samengesteld t = samengesteld(false);
    uitrekenen(t.m);
    ASSERT_TRUE(ritterstap(t.m, t.cg, t.ae, t.be).empty());
    const double kracht = t.m.staafkracht[t.cg];
    EXPECT_TRUE(uitrekenen(t.m).empty());
    EXPECT_EQ(t.m.berekend[t.cg], 1);
    EXPECT_EQ(t.m.staafkracht[t.cg], kracht);
}

TEST(Ritter, RefusalsInOrderLeaveTheModelUnchanged)
{
    Samengesteld t = samengesteld(false);
    uitrekenen(t.m);
    t.m.berekend[t.ab] = 1;   // pretend one bar is known
    const std::string andere = "Kies andere gegevens voor de Ritter doorsnede.\n";
    const std::string gelijk = "Dit is geen juiste opgave.\nGeef verschillende staafnummers.";
    const std::string berekend =
        "Dit is geen juiste opgave.\n\nAlle genoemde staven moeten nog niet zijn berekend.\n"
        "(dus alleen groen gekleurde staven)";
    struct Geval { int s1, s2, s3; std::string tekst; };
    const Geval gevallen[] = {
        {t.ab, t.ab, t.be, gelijk},     // equal numbers win over "calculated"
        {t.cg, t.ae, t.ae, gelijk},
        {t.cg, t.ae, t.cg, gelijk},
        {t.cg, t.ab, t.be, berekend},
        {t.cg, t.ae, 2, "Dit is geen juiste opgave.\nDe staven " + std::to_string(t.ae) +
                            " en 2 hebben geengemeenschappelijk knooppunt."},   // A-E and B-C
        {t.ae, t.be, 5, andere},        // B-E and E-F meet in E, on A-E
        {t.cg, t.ae, 0, andere},        // no such bar
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        Model voor = t.m;
        const auto meldingen = ritterstap(t.m, g.s1, g.s2, g.s3);
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0], waarschuwing(g.tekst));
        verwachtOngewijzigd(voor, t.m);
    }
}

TEST(Ritter, DegenerateBarsAreRefused)
{
    // A zero-length bar between two nodes on one spot, and a vertical bar
    // whose line runs through k (at an end of it, or beyond it). Without the
    // load the moment about k is 0, which must not turn into a force of 0.
    for (double last : {1000.0, 0.0}) {
        SCOPED_TRACE(last);
        Model m;
        voegKnoopToe(m, 100, 100);
        voegKnoopToe(m, 300, 100);
        voegKnoopToe(m, 300, 300);
        voegKnoopToe(m, 300, 300);
        voegKnoopToe(m, 500, 200);
        voegKnoopToe(m, 300, 500);
        const int nul = voegStaafToe(m, 3, 4);
        const int a = voegStaafToe(m, 1, 5);
        const int b = voegStaafToe(m, 2, 5);
        const int verticaal = voegStaafToe(m, 2, 3);
        voegStaafToe(m, 1, 2);
        voegStaafToe(m, 1, 3);
        voegStaafToe(m, 4, 5);
        const int boven1 = voegStaafToe(m, 6, 5);
        const int boven2 = voegStaafToe(m, 6, 1);
        steunen(m, 1, 5);
        m.last[3] = Last{0, last};
        reactiekrachten(m);
        Model voor = m;
        EXPECT_EQ(ritterstap(m, nul, a, b), std::vector{waarschuwing("Kies andere gegevens voor de Ritter doorsnede.\n")});
        verwachtOngewijzigd(voor, m);
        // Bars 2-5 and 1-2 meet in node 2, the bottom of the vertical bar 2-3.
        EXPECT_EQ(ritterstap(m, verticaal, b, 5),
                  std::vector{waarschuwing("Kies andere gegevens voor de Ritter doorsnede.\n")});
        verwachtOngewijzigd(voor, m);
        // Bars 6-5 and 6-1 meet in node 6, straight above bar 2-3.
        EXPECT_EQ(ritterstap(m, verticaal, boven1, boven2),
                  std::vector{waarschuwing("Kies andere gegevens voor de Ritter doorsnede.\n")});
        verwachtOngewijzigd(voor, m);
    }
}

TEST(Ritter, OnlyARealSectionIsAccepted)
{
    Samengesteld t = samengesteld(false);
    uitrekenen(t.m);
    // A-B and B-C meet in B, but without them and E-F the truss still hangs
    // together: no section, whatever force the moments would give.
    const Model voor = t.m;
    const auto geenSnede = ritterstap(t.m, t.ef, t.ab, t.bc);
    ASSERT_EQ(geenSnede.size(), 1u);
    EXPECT_EQ(geenSnede[0], waarschuwing(tekstGeenSnede(t.ef, t.ab, t.bc)));
    EXPECT_EQ(geenSnede[0].tekst,
              "Dit is geen juiste opgave.\n\nDe staven " + std::to_string(t.ef) + ", " + std::to_string(t.ab) +
                  " en " + std::to_string(t.bc) +
                  " snijden het trelmon niet in twee delen:\nzonder deze drie staven moet het trelmon in precies "
                  "twee\nlosse delen uiteenvallen. Kies een echte doorsnede.");
    verwachtOngewijzigd(voor, t.m);

    // Pratt girder: bars 1-2 and 1-5 cut node 1 off, but bar 5-6 lies
    // inside the other part, so no moment about node 1 contains its force.
    Model m = pratt();
    reactiekrachten(m);
    const Model prattVoor = m;
    EXPECT_EQ(ritterstap(m, 4, 1, 5), std::vector{waarschuwing(kTekstRitterOnbepaald)});
    verwachtOngewijzigd(prattVoor, m);
    // Cutting node 1 off through bars 1-2 and 1-5 with 1-2 computed: that is
    // a section, and about node 5 it gives 1-2 its force.
    const auto direct = gaussKrachten(m);
    EXPECT_TRUE(ritterstap(m, 1, 5, 9).empty());
    EXPECT_NEAR_TOL(m.staafkracht[1], direct[1], 1e-6 * 1000);
}

TEST(Ritter, RefusedOnAMechanismOrWithoutSupports)
{
    // Pratt girder with its diagonal 5-3 moved beside the lower chord 2-3:
    // the middle panel can shear. Bars 5-6 and the two 2-3 bars still cut
    // it in two.
    Model m = pratt();
    m.staaf[9] = Staaf{2, 3};
    reactiekrachten(m);
    const Model voor = m;
    const auto meldingen = ritterstap(m, 4, 2, 9);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst.rfind("Het trelmon is beweeglijk (labiel)", 0), 0u);
    verwachtOngewijzigd(voor, m);

    Model zonder = pratt();
    zonder.rolknoop = 0;
    EXPECT_EQ(ritterstap(zonder, 2, 4, 9), std::vector{waarschuwing(kTekstRitterOpleggingen)});
    EXPECT_EQ(zonder.berekend[2], 0);
}

TEST(Afstandtotstaaf, AnyDirectionEitherEnd)
{
    Model m;
    voegKnoopToe(m, 100, 100);
    voegKnoopToe(m, 400, 500);   // 3-4-5 direction
    voegKnoopToe(m, 100, 600);   // vertical from node 1
    voegKnoopToe(m, 700, 100);   // horizontal from node 1
    voegKnoopToe(m, 500, 100);
    voegStaafToe(m, 1, 2);
    voegStaafToe(m, 2, 1);
    voegStaafToe(m, 3, 1);
    voegStaafToe(m, 4, 1);
    // Node 5 to the line through (100,100) along (3,4): |4*400 - 3*0| / 5.
    EXPECT_NEAR_TOL(afstandtotstaaf(m, 5, 1), 320, 1e-9);
    EXPECT_NEAR_TOL(afstandtotstaaf(m, 5, 2), 320, 1e-9);
    // Vertical and horizontal bars use stand-in slopes (1e8 and 1e-7), which
    // tilt the line by about 1e-7.
    EXPECT_NEAR_TOL(afstandtotstaaf(m, 5, 3), 400, 1e-4);
    EXPECT_NEAR_TOL(afstandtotstaaf(m, 2, 4), 400, 1e-4);
    EXPECT_EQ(afstandtotstaaf(m, 2, 4), round6(afstandtotstaaf(m, 2, 4)));
}
