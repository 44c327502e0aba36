// The force diagram: every line parallel to its bar and as long as its force,
// the load line closed head to tail, and a Dutch refusal where no diagram
// can be drawn.
#include "analysis/analysis.h"
#include "analysis/cremona.h"
#include "support/truss.h"
#include "testset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace zd;
using namespace zd::test;

namespace {

double grootsteKracht(const Model& m)
{
    double g = std::max({grootsteLast(m), std::hypot(double(m.rolreactiex), double(m.rolreactiey)),
                         std::hypot(double(m.scharnierreactiex), double(m.scharnierreactiey))});
    for (int b = 1; b <= m.aantalstaven; ++b)
        g = std::max(g, std::fabs(double(m.staafkracht[b])));
    return g;
}

// Every line against the force it stands for, to 1e-9 of the largest force.
void controleer(const Model& m, const Krachtenplan& p)
{
    ASSERT_TRUE(p.getekend) << p.melding;
    const double tol = 1e-9 * grootsteKracht(m);
    int staven = 0, uitwendig = 0;
    for (std::size_t i = 0; i < p.lijnen.size(); ++i) {
        const Cremonalijn& l = p.lijnen[i];
        double fx = 0, fy = 0;
        switch (l.soort) {
        case Cremonalijn::Soort::Staaf: {
            ++staven;
            const Staaf s = m.staaf[l.staaf];
            const double dx = m.knoop[s.eind].x - m.knoop[s.begin].x, dy = m.knoop[s.eind].y - m.knoop[s.begin].y;
            const double len = std::hypot(dx, dy);
            EXPECT_EQ(l.kracht, double(m.staafkracht[l.staaf]));
            fx = l.kracht * dx / len;
            fy = l.kracht * dy / len;
            break;
        }
        case Cremonalijn::Soort::Last:
            ++uitwendig;
            fx = m.last[l.knoop].h;
            fy = -m.last[l.knoop].v;
            break;
        case Cremonalijn::Soort::Rolreactie:
            ++uitwendig;
            EXPECT_EQ(l.knoop, m.rolknoop);
            fx = m.rolreactiex;
            fy = -m.rolreactiey;
            break;
        case Cremonalijn::Soort::Scharnierreactie:
            ++uitwendig;
            EXPECT_EQ(l.knoop, m.scharnierknoop);
            fx = m.scharnierreactiex;
            fy = -m.scharnierreactiey;
            break;
        }
        EXPECT_LE(std::hypot(l.naar.x - l.van.x - fx, l.naar.y - l.van.y - fy), tol)
            << "line " << i << " bar " << l.staaf << " node " << l.knoop;
        // Both ends are points of the regions it separates.
        EXPECT_EQ(l.van.x, p.gebieden[static_cast<std::size_t>(l.gebiedVan)].x);
        EXPECT_EQ(l.naar.y, p.gebieden[static_cast<std::size_t>(l.gebiedNaar)].y);
    }
    int inGebruik = 0;
    for (int b = 1; b <= m.aantalstaven; ++b)
        inGebruik += staafInGebruik(m, b);
    EXPECT_EQ(staven, inGebruik);
    // The load line: loads and reactions head to tail, closed.
    for (int i = 0; i < uitwendig; ++i) {
        const Cremonalijn& a = p.lijnen[static_cast<std::size_t>(i)];
        const Cremonalijn& b = p.lijnen[static_cast<std::size_t>((i + 1) % uitwendig)];
        EXPECT_NE(a.soort, Cremonalijn::Soort::Staaf);
        EXPECT_EQ(a.gebiedNaar, b.gebiedVan);
    }
    EXPECT_EQ(p.buitengebieden, std::max(uitwendig, 1));
}

Krachtenplan berekendPlan(Model& m)
{
    EXPECT_EQ(bereken(m).status, Rekenstatus::Berekend);
    return krachtenplan(m);
}

} // namespace

TEST(Cremona, TextbookRoofTrussLinesParallelAndAsLongAsTheirForces)
{
    Model m = dakspant();
    const Krachtenplan p = berekendPlan(m);
    controleer(m, p);
    // Three rafter loads (one with wind), two reactions; faces: five triangles.
    EXPECT_EQ(p.buitengebieden, 5);
    EXPECT_EQ(p.gebieden.size(), 10u);
    // Clockwise around the truss from the left: the rafter nodes 5, 6, 7
    // left to right, then the roller, then the hinge.
    std::vector<int> knopen;
    for (int i = 0; i < 5; ++i)
        knopen.push_back(p.lijnen[static_cast<std::size_t>(i)].knoop);
    std::rotate(knopen.begin(), std::find(knopen.begin(), knopen.end(), 5), knopen.end());
    EXPECT_EQ(knopen, (std::vector<int>{5, 6, 7, 4, 1}));
}

TEST(Cremona, OtherTextbookTrusses)
{
    for (auto [naam, m] : {std::pair{"driehoek", driehoek()}, {"pratt", pratt()}, {"brug", brug().m},
                           {"uitkraging", uitkraging()}, {"onbelast", driehoek(0)}}) {
        SCOPED_TRACE(naam);
        controleer(m, berekendPlan(m));
    }
    // A load on a support node and a roller at an angle.
    Model m = pratt();
    m.last[1] = Last{200, 300};
    m.rolhoek = 0.3;
    controleer(m, berekendPlan(m));
}

TEST(Cremona, EveryPlanarTrussOfTheTestSet)
{
    int getekend = 0;
    for (auto& [naam, m] : testset()) {
        SCOPED_TRACE(naam);
        if (bereken(m).status != Rekenstatus::Berekend)
            continue;
        const Krachtenplan p = krachtenplan(m);
        if (!p.getekend) {
            // Random trusses cross themselves; that is the only refusal here.
            EXPECT_NE(p.melding.find("vlak"), std::string::npos) << p.melding;
            continue;
        }
        ++getekend;
        controleer(m, p);
    }
    EXPECT_GE(getekend, 7);
}

TEST(Cremona, RandomStripsWithLoadsAnywhere)
{
    // Warren strips with shaken nodes: planar, every node on the outside,
    // loads and the roller's angle at random.
    for (unsigned zaad = 1; zaad <= 20; ++zaad) {
        SCOPED_TRACE(zaad);
        std::mt19937 rng(zaad);
        const auto r = [&](int lo, int hi) { return double(std::uniform_int_distribution<int>(lo, hi)(rng)); };
        Model m;
        const int n = 3 + int(zaad % 9);
        for (int i = 1; i <= n; ++i)
            voegKnoopToe(m, 100 + 120 * i + r(-30, 30), (i % 2 ? 300 : 100) + r(-40, 40), r(-1, 1) * r(0, 50),
                         r(-1, 1) * r(0, 50));
        voegStaafToe(m, 1, 2);
        for (int i = 3; i <= n; ++i) {
            voegStaafToe(m, i - 2, i);
            voegStaafToe(m, i - 1, i);
        }
        steunen(m, 1, n, r(-60, 60));
        if (bereken(m).status != Rekenstatus::Berekend)
            continue;   // a roller through the hinge
        controleer(m, krachtenplan(m));
    }
}

TEST(Cremona, RefusedInDutchWhereNoDiagramCanBeDrawn)
{
    // The joints stop: not every force is known.
    Model prisma1 = prisma();
    bereken(prisma1);
    EXPECT_EQ(krachtenplan(prisma1).melding, "Het krachtenplan kan pas worden getekend als alle staafkrachten berekend zijn.");

    // Square with both diagonals: bars 4 (1-3) and 5 (2-4) cross.
    Model kruis = truss({{100, 100}, {500, 100}, {500, 400}, {100, 400}, {300, 600}},
                        {{1, 2}, {2, 3}, {4, 1}, {1, 3}, {2, 4}, {4, 5}, {3, 5}});
    steunen(kruis, 1, 2);
    kruis.last[5] = Last{0, 10};
    const Krachtenplan k = berekendPlan(kruis);
    EXPECT_FALSE(k.getekend);
    EXPECT_EQ(k.melding, "Het krachtenplan kan niet worden getekend:\nde staven 4 en 5 kruisen elkaar.\n\n"
                         "Een krachtenplan (Cremona) hoort bij een trelmon waarvan de\n"
                         "tekening vlak is: geen staven die elkaar kruisen of raken.");

    // Node 4 inside the triangle 1-2-3, held by bars to 1 and 2, loaded.
    Model binnen = truss({{100, 100}, {500, 100}, {300, 500}, {300, 200}}, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 4}});
    steunen(binnen, 1, 2);
    binnen.last[4] = Last{0, 10};
    const Krachtenplan b = berekendPlan(binnen);
    EXPECT_FALSE(b.getekend);
    EXPECT_EQ(b.melding, "Het krachtenplan kan niet worden getekend:\nde last op knoop 4 grijpt niet aan de buitenkant "
                         "van het trelmon aan.\n\nIn een krachtenplan (Cremona) grijpen alle lasten en\n"
                         "oplegreacties aan in knopen aan de buitenkant van het trelmon.");
    // The same load at the top corner is outside: drawn.
    binnen.last[4] = Last{};
    binnen.last[3] = Last{0, 10};
    controleer(binnen, berekendPlan(binnen));

    // A node on a bar it does not end on.
    Model op = truss({{100, 100}, {500, 100}, {300, 400}, {300, 100}}, {{1, 2}, {1, 3}, {2, 3}, {3, 4}, {1, 4}});
    steunen(op, 1, 2);
    op.berekend.fill(1);
    EXPECT_NE(krachtenplan(op).melding.find("knoop 4 ligt op staaf 1"), std::string::npos);
}
