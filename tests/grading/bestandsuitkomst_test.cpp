// Status, complete solution and noise cleaning of one file.
#include "grading/bestandsuitkomst.h"

#include "analysis/evenwicht.h"
#include "analysis/fixtures.h"
#include "model/trussfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <unistd.h>

namespace zd {
namespace {

// One case holds a trace name, a function that builds the model, and the status bereken must give.
struct StatusGeval {
    const char* naam;
    std::function<Model()> maak;
    Bestandsstatus status;
};

TEST(Bestandsuitkomst, EachStatusOnASmallTruss)
{
    const StatusGeval gevallen[] = {
        {"berekend", [] { return test::pratt(); }, Bestandsstatus::Berekend},
        {"onvolledig", [] { return test::prisma(); }, Bestandsstatus::Onvolledig},
        {"labiel", test::vierkantMetHaak, Bestandsstatus::Labiel},
        {"niet bepaald",
         [] {
             Model m = test::driehoek();
             // Emptying bar 3 of the triangle must give NietBepaald.
             m.staaf[3] = {};
             return m;
         },
         Bestandsstatus::NietBepaald},
        {"geen rol",
         [] {
             Model m = test::driehoek();
             m.rolknoop = 0;
             return m;
         },
         Bestandsstatus::GeenOpleggingen},
        {"beide op een knoop",
         [] {
             Model m = test::driehoek();
             // A roller on the hinge node counts the same as a missing roller.
             m.rolknoop = m.scharnierknoop;
             return m;
         },
         Bestandsstatus::GeenOpleggingen},
        {"rol boven scharnier",
         [] {
             Model m = test::driehoek();
             m.knoop[3].x = 100;   // roller at 3, straight above the hinge, angle 0
             m.rolknoop = 3;
             return m;
         },
         Bestandsstatus::RolVerkeerd},
    };
    for (const StatusGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Bestandsuitkomst u = bereken(g.naam, g.maak());
        EXPECT_EQ(u.status, g.status) << statustekst(u.status);
        EXPECT_TRUE(u.gelezen());
        // The complete solution exactly for stable determinate trusses, the
        // mechanism exactly for a labile one.
        const bool stabiel = g.status == Bestandsstatus::Berekend || g.status == Bestandsstatus::Onvolledig;
        EXPECT_EQ(u.volledig.has_value(), stabiel);
        EXPECT_EQ(!u.mechanisme.empty(), g.status == Bestandsstatus::Labiel);
    }
    EXPECT_EQ(bereken("", test::vierkantMetHaak()).mechanisme, std::vector<int>{5});
}

TEST(Bestandsuitkomst, StatusTexts)
{
    const std::pair<Bestandsstatus, const char*> teksten[] = {
        {Bestandsstatus::Berekend, "berekend"},          {Bestandsstatus::Onvolledig, "onvolledig"},
        {Bestandsstatus::Labiel, "labiel"},              {Bestandsstatus::NietBepaald, "niet bepaald"},
        {Bestandsstatus::GeenOpleggingen, "geen opleggingen"}, {Bestandsstatus::RolVerkeerd, "rol verkeerd"},
        {Bestandsstatus::Onleesbaar, "onleesbaar"}};
    for (auto [s, t] : teksten)
        EXPECT_STREQ(statustekst(s), t);
}

class Bestand : public ::testing::Test {
protected:
    // Each test gets its own folder named by process id and test name; it is created here and
    // removed with all its contents in TearDown.
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("zd_uitkomst_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(Bestand, UnreadableFilesKeepTheReadersReason)
{
    const std::string weg = (dir_ / "weg.trm").string();
    // A missing file gives Onleesbaar with the path kept and no bar forces, so kracht(1) is empty.
    const Bestandsuitkomst a = leesEnBereken(weg);
    EXPECT_EQ(a.status, Bestandsstatus::Onleesbaar);
    EXPECT_EQ(a.bestand, weg);
    EXPECT_EQ(a.fout, "Het bestand bestaat niet.");
    EXPECT_FALSE(a.kracht(1).has_value());

    const std::string kort = (dir_ / "kort.trm").string();
    // leesfile refuses this three-byte file, and the reason it gives must reach fout unchanged.
    std::ofstream(kort, std::ios::binary) << "abc";
    Model m;
    const std::optional<FileError> reden = leesfile(kort, m);
    ASSERT_TRUE(reden);
    EXPECT_EQ(leesEnBereken(kort).fout, *reden);

    const std::string goed = (dir_ / "goed.trm").string();
    // schrijffile's result is false on success, and a truss it wrote reads back and calculates.
    ASSERT_FALSE(schrijffile(goed, test::pratt()));
    EXPECT_EQ(leesEnBereken(goed).status, Bestandsstatus::Berekend);
}

// Every node of a truss in equilibrium under the loads, the reactions and
// the given bar forces.
void verwachtEvenwicht(Model m, const Staafkrachten& f)
{
    // Takes the model by value, so the given forces can be written in and every bar marked
    // calculated without touching the caller's model. The largest imbalance at any node must then
    // stay below a millionth of the largest load.
    for (int s = 1; s <= m.aantalstaven; ++s) {
        m.staafkracht[s] = f[static_cast<std::size_t>(s)];
        m.berekend[s] = 1;
    }
    EXPECT_LT(test::grootsteOnbalans(m), 1e-6 * test::grootsteLast(m));
}

TEST(Bestandsuitkomst, CompleteSolutionAgreesWithTheJointsAndBalancesWhereTheyStop)
{
    for (unsigned zaad = 1; zaad <= 20; ++zaad) {
        // Twenty random trusses whose size argument is 4 + seed % 12: seed 1 gives 5, seed 11
        // gives 15, and seed 12 gives 4.
        const Model m = test::willekeurigTrelmon(zaad, 4 + static_cast<int>(zaad % 12));
        const Bestandsuitkomst u = bereken("willekeurig", m);
        ASSERT_EQ(u.status, Bestandsstatus::Berekend) << "seed " << zaad;
        ASSERT_TRUE(u.volledig);
        // The tolerance grows with the largest load but is never based on less than 1, so small
        // loads do not demand a smaller absolute error.
        const double schaal = std::max(1.0, test::grootsteLast(u.model));
        for (int s = 1; s <= u.model.aantalstaven; ++s)
            EXPECT_NEAR((*u.volledig)[static_cast<std::size_t>(s)], u.model.staafkracht[s], 1e-6 * schaal)
                << "seed " << zaad << " bar " << s;
        verwachtEvenwicht(u.model, *u.volledig);
    }

    // The joint method leaves prisma unfinished, yet its complete solution must balance, and
    // kracht must return that solution's value for every bar.
    const Bestandsuitkomst prisma = bereken("prisma", test::prisma());
    ASSERT_EQ(prisma.status, Bestandsstatus::Onvolledig);
    ASSERT_TRUE(prisma.volledig);
    verwachtEvenwicht(prisma.model, *prisma.volledig);
    for (int s = 1; s <= prisma.model.aantalstaven; ++s)
        EXPECT_EQ(*prisma.kracht(s), (*prisma.volledig)[static_cast<std::size_t>(s)]);
}

TEST(Bestandsuitkomst, NoiseBelowAMillionthOfAMillionthOfTheLargestLoadIsZero)
{
    struct Geval {
        double kracht, last, verwacht;
    };
    // At load 1000 the cut lies between 5e-7, which becomes 0, and 2e-6, which is kept. With load
    // 0, 1e-11 is kept, and at load 1, -1e-9 survives.
    const Geval gevallen[] = {
        {1e-12, 1000, 0}, {-5e-7, 1000, 0}, {-2e-6, 1000, -2e-6}, {3.5, 1000, 3.5},
        {-0.0, 1000, 0},  {-0.0, 0, 0},     {1e-11, 0, 1e-11},    {-1e-9, 1, -1e-9},
    };
    for (const Geval& g : gevallen) {
        const double r = zonderRuis(g.kracht, g.last);
        EXPECT_EQ(r, g.verwacht) << g.kracht << " / " << g.last;
        // Any zero result must be positive zero, so a negative zero never reaches the output.
        EXPECT_FALSE(std::signbit(r) && r == 0) << g.kracht;
    }

    // A zero-force bar and the untouched reaction components come out as +0.
    const Bestandsuitkomst u = bereken("pratt", test::pratt());
    for (double r : {u.model.rolreactiex.value(), u.model.scharnierreactiex.value()})
        EXPECT_FALSE(std::signbit(r));
    for (int s = 1; s <= u.model.aantalstaven; ++s) {
        const double f = u.model.staafkracht[s];
        // Every nonzero force must exceed 1e-9 times 1000 in size, so no value near the noise
        // level survives in the pratt result.
        EXPECT_TRUE(f == 0 ? !std::signbit(f) : std::fabs(f) > 1e-9 * 1000) << "bar " << s << ": " << f;
    }
}

} // namespace
} // namespace zd
