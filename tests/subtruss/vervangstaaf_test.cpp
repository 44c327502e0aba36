// The replacing bar followed from the replacement through the calculations
// of the main truss to the proposal for its part file.
#include "subtruss/vervangstaaf.h"

#include "support/truss.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace zd;

TEST(Vervangstaaf, ProposesTheLastCalculatedForceForItsOwnFileOnly)
{
    namespace fs = std::filesystem;
    const fs::path map = fs::temp_directory_path() / "zd-vervangstaaf-test";
    fs::create_directories(map);
    const std::string deel = (map / "deel.trm").string();
    std::ofstream(deel) << "x";

    Model m = test::truss({{100, 100}, {300, 100}, {500, 100}}, {{1, 2}, {2, 3}, {1, 3}});
    Vervangstaaf v;
    EXPECT_FALSE(v.voorstel(deel));
    v.vervangen(deel, vervangendestaaf(m, 1, 3), m);
    EXPECT_FALSE(v.voorstel(deel));          // not calculated yet

    m.berekend[3] = 1;
    m.staafkracht[3] = 13.5234375;
    v.naBerekening(m);
    EXPECT_EQ(v.voorstel(deel), 13.5234375);
    // The same file by another way of writing its name; another file not.
    EXPECT_EQ(v.voorstel((map / "." / "deel.trm").string()), 13.5234375);
    EXPECT_FALSE(v.voorstel((map / "ander.trm").string()));

    // A later calculation that leaves the bar uncalculated, or a truss
    // without that bar, takes the proposal back.
    m.berekend[3] = 0;
    v.naBerekening(m);
    EXPECT_FALSE(v.voorstel(deel));
    m.berekend[3] = 1;
    m.staafkracht[3] = -7;
    v.naBerekening(m);
    EXPECT_EQ(v.voorstel(deel), -7.0);
    Model zonder = m;
    zonder.staaf[3] = Staaf{2, 3};
    v.naBerekening(zonder);
    EXPECT_FALSE(v.voorstel(deel));

    // Once another truss is loaded, its calculations change nothing.
    v.naBerekening(m);
    v.anderTrelmon();
    Model ander = m;
    ander.staafkracht[3] = 99;
    v.naBerekening(ander);
    EXPECT_EQ(v.voorstel(deel), -7.0);
    fs::remove_all(map);
}
