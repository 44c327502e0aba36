// Runs the command-line calculator on files written by the program's own
// writer and checks what it prints and how it exits.
#include "model/model.h"
#include "model/trussfile.h"
#include "tables/tablerows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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
                                         "knopen", "staven", "lasten"};
    for (const std::string& k : verwacht)
        EXPECT_TRUE(sleutels.count(k)) << k;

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
}

TEST_F(Cli, TextShowsEveryTableRowWithItsFormats)
{
    const std::string pad = schrijf("klein.trm", kleinTrelmon());
    zd::Model m;
    ASSERT_FALSE(zd::leesfile(pad, m).has_value());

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
    EXPECT_NE(u.out.find("knooppunt 1\n"), std::string::npos) << "hinge";
    EXPECT_NE(u.out.find("knooppunt " + std::to_string(m.rolknoop) + "\n"), std::string::npos) << "roller";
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
