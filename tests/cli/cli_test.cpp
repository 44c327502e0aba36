// Runs the command-line calculator on files written by the program's own
// writer and checks what it prints and how it exits.
#include "analysis/analysis.h"
#include "model/fixedformat.h"
#include "model/model.h"
#include "model/trussfile.h"
#include "tables/tablerows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Uitvoer {
    int status = -1;
    std::string out;
    std::string err;
};

std::string leesAlles(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::vector<std::string> regels(const std::string& s)
{
    std::vector<std::string> r;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);)
        r.push_back(l);
    return r;
}

std::vector<std::string> woorden(const std::string& s)
{
    std::vector<std::string> w;
    std::istringstream in(s);
    for (std::string t; in >> t;)
        w.push_back(t);
    return w;
}

class Cli : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("zd_cli_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the program with the given arguments under the C locale.
    Uitvoer run(const std::vector<std::string>& args)
    {
        std::string cmd = "LC_ALL=C " + quote(ZD_BEREKEN);
        for (const std::string& a : args)
            cmd += " " + quote(a);
        const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
        cmd += " > " + quote(out.string()) + " 2> " + quote(err.string());
        const int rc = std::system(cmd.c_str());
        Uitvoer u;
        u.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        u.out = leesAlles(out);
        u.err = leesAlles(err);
        return u;
    }

    std::string schrijf(const std::string& naam, const zd::Model& m)
    {
        const std::string pad = (dir_ / naam).string();
        const auto fout = zd::schrijffile(pad, m);
        EXPECT_FALSE(fout.has_value()) << fout.value_or("");
        return pad;
    }

    fs::path dir_;
};

// A small truss with values that need every digit of the 6-byte real, a
// free node slot that the reader closes, and supports.
zd::Model kleinTrelmon()
{
    zd::Model m;
    zd::initieren(m);
    m.aantalknopen = 4;
    m.knoop[1] = {100.0, 100.0};
    m.knoop[2] = {0.0, 0.0};               // free slot: gone after reading
    m.knoop[3] = {500.0 / 3.0, 123.456789};
    m.knoop[4] = {300.1, 1.0 / 7.0};
    m.aantalstaven = 3;
    m.staaf[1] = {1, 3};
    m.staaf[2] = {3, 4};
    m.staaf[3] = {1, 4};
    m.last[3] = {-2.5, 1000.0 / 3.0};
    m.last[4] = {1e-5, -7.125};
    m.scharnierknoop = 1;
    m.rolknoop = 3;
    m.rolhoek = 30.0 * 0.017453292519943295;
    m.schaal = 12.3456789;
    return m;
}

TEST_F(Cli, JsonGivesBackTheStoredValuesExactly)
{
    const std::string pad = schrijf("klein.trm", kleinTrelmon());
    const std::string voor = leesAlles(pad);
    zd::Model m;
    ASSERT_FALSE(zd::leesfile(pad, m).has_value());
    ASSERT_EQ(m.aantalknopen, 3);

    const Uitvoer u = run({"--json", pad});
    ASSERT_EQ(u.status, 0) << u.err;
    EXPECT_EQ(u.err, "");
    EXPECT_EQ(leesAlles(pad), voor) << "the file must not be touched";
    const auto lijnen = regels(u.out);
    ASSERT_EQ(lijnen.size(), 1u);
    const json j = json::parse(lijnen[0]);

    std::set<std::string> sleutels;
    for (const auto& [k, v] : j.items())
        sleutels.insert(k);
    const std::set<std::string> verwacht{"bestand", "rolknoop", "scharnierknoop", "rolhoek", "schaal",
                                         "knopen", "staven", "lasten", "reacties", "krachten", "berekend",
                                         "meldingen"};
    EXPECT_EQ(sleutels, verwacht);

    EXPECT_EQ(j["bestand"].get<std::string>(), pad);
    EXPECT_EQ(j["rolknoop"].get<int>(), m.rolknoop);
    EXPECT_EQ(j["scharnierknoop"].get<int>(), m.scharnierknoop);
    EXPECT_EQ(j["rolhoek"].get<double>(), m.rolhoek.value());
    EXPECT_EQ(j["schaal"].get<double>(), m.schaal.value());

    ASSERT_EQ(j["knopen"].size(), 3u);
    ASSERT_EQ(j["lasten"].size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        const json& k = j["knopen"][static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(k[0].get<double>(), m.knoop[i].x.value()) << "node " << i;
        EXPECT_EQ(k[1].get<double>(), m.knoop[i].y.value()) << "node " << i;
        const json& l = j["lasten"][static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(l[0].get<double>(), m.last[i].h.value()) << "node " << i;
        EXPECT_EQ(l[1].get<double>(), m.last[i].v.value()) << "node " << i;
    }
    ASSERT_EQ(j["staven"].size(), 3u);
    for (int s = 1; s <= 3; ++s) {
        const json& b = j["staven"][static_cast<std::size_t>(s - 1)];
        EXPECT_EQ(b[0].get<int>(), m.staaf[s].begin) << "bar " << s;
        EXPECT_EQ(b[1].get<int>(), m.staaf[s].eind) << "bar " << s;
    }
    // The free slot was closed: bar 1-3 now joins nodes 1 and 2.
    EXPECT_EQ(j["staven"][0], json::array({1, 2}));

    // The calculation is the one the program runs after opening the file.
    const std::vector<zd::Melding> meldingen = zd::uitrekenen(m);
    EXPECT_EQ(j["reacties"]["rol"][0].get<double>(), m.rolreactiex.value());
    EXPECT_EQ(j["reacties"]["rol"][1].get<double>(), m.rolreactiey.value());
    EXPECT_EQ(j["reacties"]["scharnier"][0].get<double>(), m.scharnierreactiex.value());
    EXPECT_EQ(j["reacties"]["scharnier"][1].get<double>(), m.scharnierreactiey.value());
    ASSERT_EQ(j["krachten"].size(), 3u);
    ASSERT_EQ(j["berekend"].size(), 3u);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_TRUE(m.berekend[s]) << "bar " << s;
        EXPECT_EQ(j["berekend"][static_cast<std::size_t>(s - 1)].get<bool>(), true);
        EXPECT_EQ(j["krachten"][static_cast<std::size_t>(s - 1)].get<double>(), m.staafkracht[s].value());
    }
    ASSERT_EQ(j["meldingen"].size(), meldingen.size());
    for (std::size_t i = 0; i < meldingen.size(); ++i)
        EXPECT_EQ(j["meldingen"][i].get<std::string>(), meldingen[i].tekst);
}

// Every node of a fully calculated truss must be in equilibrium under the
// loads, reactions and bar forces that the JSON reports (signs included:
// vertical loads and reactions downward, tension positive).
void verwachtEvenwicht(const json& j)
{
    const json& kn = j["knopen"];
    const json& st = j["staven"];
    double grootste = 1.0;
    for (const auto& l : j["lasten"])
        grootste = std::max({grootste, std::fabs(l[0].get<double>()), std::fabs(l[1].get<double>())});
    for (std::size_t n = 0; n < kn.size(); ++n) {
        const int nr = static_cast<int>(n) + 1;
        double fx = j["lasten"][n][0].get<double>();
        double fy = -j["lasten"][n][1].get<double>();
        for (const char* steun : {"rol", "scharnier"}) {
            if (j[std::string(steun) + "knoop"].get<int>() == nr) {
                fx += j["reacties"][steun][0].get<double>();
                fy -= j["reacties"][steun][1].get<double>();
            }
        }
        for (std::size_t s = 0; s < st.size(); ++s) {
            const int b = st[s][0].get<int>(), e = st[s][1].get<int>();
            if (b != nr && e != nr)
                continue;
            ASSERT_TRUE(j["berekend"][s].get<bool>()) << "bar " << s + 1;
            const json& hier = kn[static_cast<std::size_t>(nr - 1)];
            const json& daar = kn[static_cast<std::size_t>((b == nr ? e : b) - 1)];
            const double dx = daar[0].get<double>() - hier[0].get<double>();
            const double dy = daar[1].get<double>() - hier[1].get<double>();
            const double l = std::hypot(dx, dy);
            const double f = j["krachten"][s].get<double>();
            fx += f * dx / l;
            fy += f * dy / l;
        }
        EXPECT_LT(std::fabs(fx), 1e-6 * grootste) << "node " << nr;
        EXPECT_LT(std::fabs(fy), 1e-6 * grootste) << "node " << nr;
    }
}

TEST_F(Cli, ReportedForcesKeepEveryNodeInEquilibrium)
{
    const std::string klein = schrijf("klein.trm", kleinTrelmon());
    const std::string voorbeeld = ZD_TEST_DATA_DIR "/voorbeeld.trm";
    const Uitvoer u = run({"--json", klein, voorbeeld});
    ASSERT_EQ(u.status, 0) << u.err;
    const auto lijnen = regels(u.out);
    ASSERT_EQ(lijnen.size(), 2u);
    for (const std::string& l : lijnen) {
        const json j = json::parse(l);
        SCOPED_TRACE(j["bestand"].get<std::string>());
        EXPECT_TRUE(j["meldingen"].empty());
        verwachtEvenwicht(j);
    }
}

TEST_F(Cli, IndeterminateTrussIsReportedAndLeftUncalculated)
{
    zd::Model m = kleinTrelmon();
    m.aantalstaven = 2; // one bar short of 2k - 3
    const std::string pad = schrijf("onbepaald.trm", m);

    const Uitvoer js = run({"--json", pad});
    ASSERT_EQ(js.status, 0) << js.err;
    const json j = json::parse(js.out);
    EXPECT_EQ(j["meldingen"], json::array({zd::kTekstNietBepaald}));
    EXPECT_EQ(j["berekend"], json::array({false, false}));
    EXPECT_EQ(j["krachten"], json::array({0.0, 0.0}));

    const Uitvoer tekst = run({pad});
    ASSERT_EQ(tekst.status, 0) << tekst.err;
    int onberekend = 0;
    for (const std::string& l : regels(tekst.out))
        onberekend += l.find("niet berekend") != std::string::npos ? 1 : 0;
    EXPECT_EQ(onberekend, 2);
    EXPECT_NE(tekst.out.find("Waarschuwing:\n  Het trelmon is niet 'inwendig statisch bepaald'."), std::string::npos)
        << tekst.out;
}

TEST_F(Cli, SupportOnAFreeSlotIsRemovedAndReportedFirst)
{
    zd::Model m = kleinTrelmon();
    m.rolknoop = 2;   // the free slot
    const std::string pad = schrijf("los.trm", m);
    std::string melding;
    zd::Model gelezen;
    ASSERT_FALSE(zd::leesfile(pad, gelezen, &melding));
    ASSERT_FALSE(melding.empty());

    const Uitvoer js = run({"--json", pad});
    ASSERT_EQ(js.status, 0) << js.err;
    const json j = json::parse(js.out);
    ASSERT_FALSE(j["meldingen"].empty());
    EXPECT_EQ(j["meldingen"][0], melding);

    const Uitvoer tekst = run({pad});
    ASSERT_EQ(tekst.status, 0) << tekst.err;
    EXPECT_NE(tekst.out.find("Waarschuwing:\n  De roloplegging stond op knooppunt 2, dat leeg is."), std::string::npos)
        << tekst.out;
}

TEST_F(Cli, TextShowsEveryTableRowWithItsFormats)
{
    const std::string pad = schrijf("klein.trm", kleinTrelmon());
    zd::Model m;
    ASSERT_FALSE(zd::leesfile(pad, m).has_value());
    zd::uitrekenen(m);

    const Uitvoer u = run({pad});
    ASSERT_EQ(u.status, 0) << u.err;
    std::vector<std::vector<std::string>> uit;
    for (const std::string& l : regels(u.out))
        uit.push_back(woorden(l));
    auto heeftRegel = [&](const zd::Row& row) {
        std::string samen;
        for (const std::string& c : row)
            samen += c + " ";
        const auto w = woorden(samen);
        return std::find(uit.begin(), uit.end(), w) != uit.end();
    };
    for (const auto& tabel : {zd::knooptabel(m, '.'), zd::staaftabel(m, '.'), zd::lasttabel(m, '.')}) {
        for (std::size_t r = 1; r < tabel.size(); ++r)
            EXPECT_TRUE(heeftRegel(tabel[r])) << "row " << r << " starting " << tabel[r][0] << "\n" << u.out;
    }
    EXPECT_NE(u.out.find(zd::staaftabeltekst(m)), std::string::npos);
    const auto qx = [](double x, double y) {
        return "Qx=" + zd::krachtFormat(x, '.') + " Qy=" + zd::krachtFormat(y, '.') + "\n";
    };
    EXPECT_NE(u.out.find("knooppunt 1   " + qx(m.scharnierreactiex, m.scharnierreactiey)), std::string::npos)
        << "hinge\n" << u.out;
    EXPECT_NE(u.out.find("knooppunt " + std::to_string(m.rolknoop) + "   " + qx(m.rolreactiex, m.rolreactiey)),
              std::string::npos) << "roller";
    EXPECT_EQ(u.out.find("niet berekend"), std::string::npos);
    EXPECT_NE(u.out.find("30.0 graden"), std::string::npos);
    EXPECT_NE(u.out.find("Schaal 1:31\n"), std::string::npos); // 12.3456789 * 2.5
}

TEST_F(Cli, UnreadableFilesAreNamedAndTheOthersStillPrinted)
{
    const std::string goed = schrijf("goed.trm", kleinTrelmon());
    const std::string ontbreekt = (dir_ / "bestaat-niet.trm").string();
    const std::string kort = (dir_ / "kort.trm").string();
    {
        const std::string bytes = leesAlles(goed);
        std::ofstream(kort, std::ios::binary) << bytes.substr(0, bytes.size() - 3);
    }
    const Uitvoer u = run({"--json", ontbreekt, goed, kort});
    EXPECT_EQ(u.status, 1);
    const auto uit = regels(u.out);
    ASSERT_EQ(uit.size(), 1u) << u.out;
    EXPECT_EQ(json::parse(uit[0])["bestand"].get<std::string>(), goed);
    const auto fouten = regels(u.err);
    ASSERT_EQ(fouten.size(), 2u) << u.err;
    EXPECT_NE(fouten[0].find(ontbreekt), std::string::npos);
    EXPECT_NE(fouten[1].find(kort), std::string::npos);
    EXPECT_GT(fouten[1].size(), kort.size() + 20) << "a reason follows the name";

    const Uitvoer tekst = run({goed, ontbreekt});
    EXPECT_EQ(tekst.status, 1);
    EXPECT_NE(tekst.out.find("=== " + goed + " ==="), std::string::npos);
    EXPECT_EQ(regels(tekst.err).size(), 1u);
}

TEST_F(Cli, WrongUsageExitsWithTwoAndHelpWithZero)
{
    const std::string goed = schrijf("goed.trm", kleinTrelmon());
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--json"}, {"--bogus", goed}, {goed, "-x"}}) {
        const Uitvoer u = run(args);
        EXPECT_EQ(u.status, 2) << args.size();
        EXPECT_EQ(u.out, "");
        EXPECT_NE(u.err.find("Gebruik: zavadidar-bereken"), std::string::npos);
    }
    const Uitvoer h = run({"--help"});
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(h.err, "");
    EXPECT_NE(h.out.find("Gebruik: zavadidar-bereken [--json]"), std::string::npos);
}

} // namespace

TEST_F(Cli, AMechanismIsNamedAndGetsNoForces)
{
    // A braced square with node 5 hanging from node 3 on one bar.
    zd::Model m;
    zd::initieren(m);
    const double knopen[][2] = {{100, 100}, {300, 100}, {300, 300}, {100, 300}, {500, 300}};
    for (int i = 0; i < 5; ++i)
        m.knoop[i + 1] = {knopen[i][0], knopen[i][1]};
    m.aantalknopen = 5;
    const int staven[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {2, 4}, {3, 5}};
    for (int s = 0; s < 7; ++s)
        m.staaf[s + 1] = {std::uint16_t(staven[s][0]), std::uint16_t(staven[s][1])};
    m.aantalstaven = 7;
    m.scharnierknoop = 1;
    m.rolknoop = 2;
    m.last[5] = {0, 7.5};
    const std::string pad = schrijf("haak.trm", m);

    const Uitvoer u = run({pad});
    ASSERT_EQ(u.status, 0) << u.err;
    EXPECT_NE(u.out.find("Waarschuwing:\n  Het trelmon is beweeglijk (labiel).\n"), std::string::npos) << u.out;
    EXPECT_NE(u.out.find("  Knooppunt 5 kan bewegen"), std::string::npos);
    // No bar has a force, so the force column is left out.
    EXPECT_NE(u.out.find("    7        3 - 5         8000            0.0  niet berekend\n"), std::string::npos) << u.out;
    EXPECT_NE(u.out.find("        5            0        7.5"), std::string::npos) << u.out;

    const Uitvoer j = run({"--json", pad});
    const json uit = json::parse(j.out);
    EXPECT_EQ(uit["krachten"], json::array({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
}
