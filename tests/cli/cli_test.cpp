// Runs the command-line calculator on files written by the program's own
// writer and checks what it prints and how it exits.
#include "analysis/analysis.h"
#include "analysis/fixtures.h"
#include "grading/hertekend.h"
#include "grading/rapport.h"
#include "support/csvlezer.h"
#include "model/fixedformat.h"
#include "model/model.h"
#include "model/trussfile.h"
#include "tables/tablerows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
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

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, because
// the iterator over a failed stream is at its end at once.
std::string leesAlles(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Wraps the text in single quotes for the shell and turns each embedded quote into '\'' (close,
// escaped quote, reopen), so it's becomes 'it'\''s' and paths with spaces, commas or quotes reach
// the program as one argument.
std::string quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Splits on newlines: a trailing newline adds no empty last element and empty input gives no
// lines, but a blank line in the middle stays as an empty string, which the summary test relies
// on.
std::vector<std::string> regels(const std::string& s)
{
    std::vector<std::string> r;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);)
        r.push_back(l);
    return r;
}

// Splits on any run of whitespace, so comparisons built on it ignore column widths and padding.
std::vector<std::string> woorden(const std::string& s)
{
    std::vector<std::string> w;
    std::istringstream in(s);
    for (std::string t; in >> t;)
        w.push_back(t);
    return w;
}

// Gives each test its own scratch folder, removed after the test, in which input files and the
// captured streams are kept.
class Cli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name together keep concurrent test processes and different
        // tests out of each other's folder.
        dir_ = fs::temp_directory_path() /
               ("zd_cli_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left under the same name by an earlier run before the folder is made
        // again.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the program with the given arguments under the C locale.
    Uitvoer run(const std::vector<std::string>& args)
    {
        // Expected strings throughout are built with '.' as the decimal point, so the program's
        // locale is pinned rather than taken from the user's environment.
        std::string cmd = "LC_ALL=C " + quote(ZD_BEREKEN);
        for (const std::string& a : args)
            cmd += " " + quote(a);
        // Both capture files are reused by every call; the shell redirection truncates them, so
        // each result holds only that run's output.
        const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
        cmd += " > " + quote(out.string()) + " 2> " + quote(err.string());
        // std::system returns a wait status; a child that ends on a signal is stored as -1, a
        // value no test accepts.
        const int rc = std::system(cmd.c_str());
        Uitvoer u;
        u.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        u.out = leesAlles(out);
        u.err = leesAlles(err);
        return u;
    }

    // A write failure is recorded but does not stop the test; the path is still returned so the
    // later checks fail with their own messages.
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
    // Four slots are declared but slot 2 is left at the origin; after reading, nodes 3 and 4 move
    // down to 2 and 3, so three nodes remain.
    m.aantalknopen = 4;
    m.knoop[1] = {100.0, 100.0};
    m.knoop[2] = {0.0, 0.0};               // free slot: gone after reading
    m.knoop[3] = {500.0 / 3.0, 123.456789};
    m.knoop[4] = {300.1, 1.0 / 7.0};
    m.aantalstaven = 3;
    // Bars and loads name the slots before renumbering; the reader has to rewrite them, which the
    // test checks against bar 1 joining nodes 1 and 2.
    m.staaf[1] = {1, 3};
    m.staaf[2] = {3, 4};
    m.staaf[3] = {1, 4};
    m.last[3] = {-2.5, 1000.0 / 3.0};
    m.last[4] = {1e-5, -7.125};
    // The roller is on slot 3, which becomes node 2 after reading; later checks take the roller
    // number from the read model, not from here.
    m.scharnierknoop = 1;
    m.rolknoop = 3;
    // 30 degrees in radians; the JSON gives back both this stored value and exactly 30.0 in
    // degrees.
    m.rolhoek = 30.0 * 0.017453292519943295;
    m.schaal = 12.3456789;
    return m;
}

TEST_F(Cli, JsonGivesBackTheStoredValuesExactly)
{
    // The bytes are kept so that the run can be shown to leave the file unchanged.
    const std::string pad = schrijf("klein.trm", kleinTrelmon());
    const std::string voor = leesAlles(pad);
    zd::Model m;
    // An in-process read gives the reference model that the program's output is compared with.
    ASSERT_FALSE(zd::leesfile(pad, m).has_value());
    ASSERT_EQ(m.aantalknopen, 3);

    // With --json each file gives one line holding one object.
    const Uitvoer u = run({"--json", pad});
    ASSERT_EQ(u.status, 0) << u.err;
    EXPECT_EQ(u.err, "");
    EXPECT_EQ(leesAlles(pad), voor) << "the file must not be touched";
    const auto lijnen = regels(u.out);
    ASSERT_EQ(lijnen.size(), 1u);
    const json j = json::parse(lijnen[0]);

    // The exact set of keys is compared, so adding or dropping a key in the output fails here.
    std::set<std::string> sleutels;
    for (const auto& [k, v] : j.items())
        sleutels.insert(k);
    const std::set<std::string> verwacht{"bestand", "status", "rolknoop", "scharnierknoop", "rolhoek", "schaal",
                                         "knopen", "staven", "lasten", "reacties", "krachten", "berekend",
                                         "meldingen", "krachten_volledig", "mechanisme", "knopen_mm", "lengtes_mm",
                                         "hoeken_graden", "rolhoek_graden"};
    EXPECT_EQ(sleutels, verwacht);
    EXPECT_EQ(j["status"], "berekend");
    EXPECT_EQ(j["mechanisme"], json::array());

    // The same values in millimetres and degrees, as the tables show them.
    EXPECT_EQ(j["rolhoek_graden"].get<double>(), 30.0);
    // Converted values may differ in the last bits, so they get a 1e-6 tolerance, while the stored
    // values below must come back bit for bit.
    ASSERT_EQ(j["knopen_mm"].size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        const json& k = j["knopen_mm"][static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(k[0].get<double>(), zd::millimeters(m, m.knoop[i].x), 1e-6) << "node " << i;
        EXPECT_NEAR(k[1].get<double>(), zd::millimeters(m, m.knoop[i].y), 1e-6) << "node " << i;
    }
    ASSERT_EQ(j["lengtes_mm"].size(), 3u);
    ASSERT_EQ(j["hoeken_graden"].size(), 3u);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_NEAR(j["lengtes_mm"][static_cast<std::size_t>(s - 1)].get<double>(), zd::staaflengte(m, s), 1e-6);
        EXPECT_NEAR(j["hoeken_graden"][static_cast<std::size_t>(s - 1)].get<double>(), zd::staafhoek(m, s), 1e-6);
    }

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
    // Message count and text must equal those of the in-process calculation, in the same order.
    ASSERT_EQ(j["meldingen"].size(), meldingen.size());
    for (std::size_t i = 0; i < meldingen.size(); ++i)
        EXPECT_EQ(j["meldingen"][i].get<std::string>(), meldingen[i].tekst);
}

// Every node of a fully calculated truss must be in equilibrium under the
// loads, reactions and bar forces that the JSON reports (signs included:
// vertical loads and reactions downward, tension positive).
void verwachtEvenwicht(const json& j)
{
    // Adds up, for each node, the load, any support reaction and the pull of each bar, and
    // requires both sums to be near zero.
    const json& kn = j["knopen"];
    const json& st = j["staven"];
    // Starting at 1 keeps the tolerance at least 1e-6 even when every load is zero; with a largest
    // load of 1000 it becomes 1e-3.
    double grootste = 1.0;
    for (const auto& l : j["lasten"])
        grootste = std::max({grootste, std::fabs(l[0].get<double>()), std::fabs(l[1].get<double>())});
    for (std::size_t n = 0; n < kn.size(); ++n) {
        const int nr = static_cast<int>(n) + 1;
        double fx = j["lasten"][n][0].get<double>();
        // Vertical loads are positive downward in the JSON, so they are negated to work in an
        // upward y.
        double fy = -j["lasten"][n][1].get<double>();
        for (const char* steun : {"rol", "scharnier"}) {
            // The key is built as "rolknoop" or "scharnierknoop", so a node carrying both supports
            // gets both reactions.
            if (j[std::string(steun) + "knoop"].get<int>() == nr) {
                fx += j["reacties"][steun][0].get<double>();
                fy -= j["reacties"][steun][1].get<double>();
            }
        }
        // A bar in tension pulls the node toward its other end: force times the unit vector from
        // here to there; with the other end 3 right and 4 up and a force of 10, fx grows by 6 and
        // fy by 8.
        for (std::size_t s = 0; s < st.size(); ++s) {
            const int b = st[s][0].get<int>(), e = st[s][1].get<int>();
            if (b != nr && e != nr)
                continue;
            // A failed ASSERT returns only from this helper, so the caller continues with its next
            // file.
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
    // Both files go in one call, so one line per file is expected in argument order.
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

    // An indeterminate truss is not an error: exit 0, with a message and no forces.
    const Uitvoer js = run({"--json", pad});
    ASSERT_EQ(js.status, 0) << js.err;
    const json j = json::parse(js.out);
    EXPECT_EQ(j["meldingen"], json::array({zd::kTekstNietBepaald}));
    // Both remaining bars stay uncalculated with force 0.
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
    // A falsy result means the file was read; the optional third argument still receives the
    // message about the dropped support.
    ASSERT_FALSE(zd::leesfile(pad, gelezen, &melding));
    ASSERT_FALSE(melding.empty());

    const Uitvoer js = run({"--json", pad});
    ASSERT_EQ(js.status, 0) << js.err;
    const json j = json::parse(js.out);
    ASSERT_FALSE(j["meldingen"].empty());
    // The reading message must come before any message from the calculation.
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
    // The expected tables are built from the same read-and-calculated model the program prints.
    ASSERT_FALSE(zd::leesfile(pad, m).has_value());
    zd::uitrekenen(m);

    const Uitvoer u = run({pad});
    ASSERT_EQ(u.status, 0) << u.err;
    std::vector<std::vector<std::string>> uit;
    for (const std::string& l : regels(u.out))
        uit.push_back(woorden(l));
    // The row's cells are joined and split again into words so the match ignores how the program
    // aligns columns.
    auto heeftRegel = [&](const zd::Row& row) {
        std::string samen;
        for (const std::string& c : row)
            samen += c + " ";
        const auto w = woorden(samen);
        return std::find(uit.begin(), uit.end(), w) != uit.end();
    };
    // Row 0 of each table is not looked for; every later row must appear as a whole line of the
    // output.
    for (const auto& tabel : {zd::knooptabel(m, '.'), zd::staaftabel(m, '.'), zd::lasttabel(m, '.')}) {
        for (std::size_t r = 1; r < tabel.size(); ++r)
            EXPECT_TRUE(heeftRegel(tabel[r])) << "row " << r << " starting " << tabel[r][0] << "\n" << u.out;
    }
    EXPECT_NE(u.out.find(zd::staaftabeltekst(m)), std::string::npos);
    // Builds the reaction text as printed, with '.' as separator, ending the line.
    const auto qx = [](double x, double y) {
        return "Qx=" + zd::krachtFormat(x, '.') + " Qy=" + zd::krachtFormat(y, '.') + "\n";
    };
    EXPECT_NE(u.out.find("knooppunt 1   " + qx(m.scharnierreactiex, m.scharnierreactiey)), std::string::npos)
        << "hinge\n" << u.out;
    EXPECT_NE(u.out.find("knooppunt " + std::to_string(m.rolknoop) + "   " + qx(m.rolreactiex, m.rolreactiey)),
              std::string::npos) << "roller";
    // Every bar is calculated, so the marker for an uncalculated bar must not appear anywhere.
    EXPECT_EQ(u.out.find("niet berekend"), std::string::npos);
    EXPECT_NE(u.out.find("30.0 graden"), std::string::npos);
    EXPECT_NE(u.out.find("Schaal 1:31\n"), std::string::npos); // 12.3456789 * 2.5
}

TEST_F(Cli, UnreadableFilesAreNamedAndTheOthersStillPrinted)
{
    const std::string goed = schrijf("goed.trm", kleinTrelmon());
    const std::string ontbreekt = (dir_ / "bestaat-niet.trm").string();
    // kort holds the written file minus its last three bytes, a truncated file the reader must
    // refuse.
    const std::string kort = (dir_ / "kort.trm").string();
    {
        const std::string bytes = leesAlles(goed);
        std::ofstream(kort, std::ios::binary) << bytes.substr(0, bytes.size() - 3);
    }
    // The unreadable files sit before and after the good one, to show the good one is still
    // printed between them.
    const Uitvoer u = run({"--json", ontbreekt, goed, kort});
    // Any unreadable file makes the exit status 1.
    EXPECT_EQ(u.status, 1);
    const auto fouten = regels(u.err);
    ASSERT_EQ(fouten.size(), 2u) << u.err;
    EXPECT_NE(fouten[0].find(ontbreekt), std::string::npos);
    EXPECT_NE(fouten[1].find(kort), std::string::npos);
    // More than twenty characters past the name show that a reason follows it.
    EXPECT_GT(fouten[1].size(), kort.size() + 20) << "a reason follows the name";

    // Every file has its object, in order; an unreadable one names the same
    // reason as standard error.
    const auto uit = regels(u.out);
    ASSERT_EQ(uit.size(), 3u) << u.out;
    const json a = json::parse(uit[0]), b = json::parse(uit[1]), c = json::parse(uit[2]);
    // An unreadable file's object has exactly these three keys and nothing else.
    EXPECT_EQ(a, json({{"bestand", ontbreekt}, {"status", "onleesbaar"}, {"fout", "Het bestand bestaat niet."}}));
    EXPECT_EQ(fouten[0], "zavadidar-bereken: " + ontbreekt + ": Het bestand bestaat niet.");
    EXPECT_EQ(b["bestand"].get<std::string>(), goed);
    EXPECT_EQ(b["status"], "berekend");
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c["status"], "onleesbaar");
    EXPECT_EQ(fouten[1], "zavadidar-bereken: " + kort + ": " + c["fout"].get<std::string>());

    // Text mode gives the same exit status and ends the unreadable file with a summary line.
    const Uitvoer tekst = run({goed, ontbreekt});
    EXPECT_EQ(tekst.status, 1);
    EXPECT_NE(tekst.out.find("=== " + goed + " ==="), std::string::npos);
    EXPECT_NE(tekst.out.find("Samenvatting: " + ontbreekt + ": onleesbaar; Het bestand bestaat niet.\n"),
              std::string::npos) << tekst.out;
    EXPECT_EQ(regels(tekst.err).size(), 1u);
}

TEST_F(Cli, EndlessInputIsRefusedWithOneLine)
{
    // A device that never ends and a pipe nobody writes to: refused at once
    // instead of filling the memory or waiting for ever.
    const std::string pijp = (dir_ / "pijp.trm").string();
    // A named pipe with no writer: reading it would wait for a writer, so the test requires a
    // refusal line instead.
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    // /dev/zero never reaches an end of file.
    for (const std::string& pad : {std::string("/dev/zero"), pijp}) {
        const Uitvoer u = run({pad});
        EXPECT_EQ(u.status, 1) << pad;
        const auto fouten = regels(u.err);
        ASSERT_EQ(fouten.size(), 1u) << u.err;
        EXPECT_NE(fouten[0].find(pad + ": Dit is geen gewoon bestand"), std::string::npos) << fouten[0];
    }
}

TEST_F(Cli, WrongUsageExitsWithTwoAndHelpWithZero)
{
    const std::string goed = schrijf("goed.trm", kleinTrelmon());
    // Covers no file, unknown or badly formed options, two output modes, --tolerantie without
    // --vergelijk, a negative or unit-bearing tolerance, --vergelijk twice and a tolerance with no
    // value; each must give exit 2, no standard output and usage on standard error.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--json"}, {"--bogus", goed}, {goed, "-x"}, {"--json=ja", goed},
          {"--csv", "--json", goed}, {"--csv", "--csv-nl", goed}, {"--tolerantie", "2", goed},
          {"--vergelijk"}, {"--vergelijk", goed}, {"--vergelijk", goed, "--csv", goed},
          {"--vergelijk", goed, "--tolerantie", "-1", goed}, {"--vergelijk", goed, "--tolerantie", "1mm", goed},
          {"--vergelijk", goed, "--vergelijk", goed, goed}, {"--vergelijk", goed, goed, "--tolerantie"}}) {
        const Uitvoer u = run(args);
        std::string alles;
        for (const std::string& a : args)
            alles += a + " ";
        SCOPED_TRACE(alles);
        EXPECT_EQ(u.status, 2);
        EXPECT_EQ(u.out, "");
        EXPECT_NE(u.err.find("Gebruik: zavadidar-bereken"), std::string::npos);
    }
    // Help goes to standard output with exit 0, unlike a usage error.
    const Uitvoer h = run({"--help"});
    EXPECT_EQ(h.status, 0);
    EXPECT_EQ(h.err, "");
    EXPECT_NE(h.out.find("Gebruik: zavadidar-bereken [--json | --csv | --csv-nl] BESTAND.trm... | MAP...\n"),
              std::string::npos);
    EXPECT_NE(h.out.find("zavadidar-bereken --vergelijk MODEL.trm [--tolerantie MM] [--json]"), std::string::npos);
}

TEST_F(Cli, TextEndsEachFileWithASummaryLine)
{
    const std::string klein = schrijf("klein.trm", kleinTrelmon());
    zd::Model onbepaald = kleinTrelmon();
    onbepaald.aantalstaven = 2;
    const std::string ob = schrijf("onbepaald.trm", onbepaald);
    zd::Model m;
    ASSERT_FALSE(zd::leesfile(klein, m));
    zd::uitrekenen(m);
    // Index of the largest absolute bar force; the strict comparison keeps the lower bar number on
    // a tie.
    int grootste = 1;
    for (int s = 2; s <= 3; ++s)
        if (std::fabs(m.staafkracht[s]) > std::fabs(m.staafkracht[grootste]))
            grootste = s;

    const Uitvoer u = run({klein, ob});
    ASSERT_EQ(u.status, 0) << u.err;
    const auto uit = regels(u.out);
    // The second file's header is found so its neighbours can be checked: the first file's
    // summary, then a blank line.
    const auto kop = std::find(uit.begin(), uit.end(), "=== " + ob + " ===");
    ASSERT_NE(kop, uit.end());
    ASSERT_GE(kop - uit.begin(), 2);
    EXPECT_EQ(*(kop - 2), "Samenvatting: " + klein + ": berekend; 3 knooppunten, 3 staven, 3 berekend; grootste staafkracht " +
                              zd::krachttekst(m.staafkracht[grootste], '.') + " kN (staaf " + std::to_string(grootste) + ")");
    EXPECT_EQ(*(kop - 1), "");
    // The indeterminate file's summary is the last line of all output.
    EXPECT_EQ(uit.back(), "Samenvatting: " + ob + ": niet bepaald; 3 knooppunten, 2 staven, 0 berekend; geen staafkracht bekend");
}

TEST_F(Cli, CompareWithAModelAnswer)
{
    const zd::Model pratt = zd::test::pratt();
    const std::string model = schrijf("model.trm", pratt);
    // A redrawn copy with renumbered nodes and a shifted position, which must still be judged
    // equal to the model answer.
    const std::string jan = schrijf("jan.trm", zd::test::hertekend(pratt, {6, 4, 2, 1, 3, 5}, 500, 250, 25));
    zd::Model anders = pratt;
    // Only the vertical load on node 3 differs, 1500 against 1000 in the model answer.
    anders.last[3] = zd::Last{0, 1500};
    const std::string piet = schrijf("piet.trm", anders);
    const std::string weg = (dir_ / "weg.trm").string();

    // --json may follow the model path; the file weg was never written.
    const Uitvoer js = run({"--vergelijk", model, "--json", jan, piet, weg});
    EXPECT_EQ(js.status, 1);
    EXPECT_EQ(regels(js.err), std::vector<std::string>{"zavadidar-bereken: " + weg + ": Het bestand bestaat niet."});
    const auto uit = regels(js.out);
    ASSERT_EQ(uit.size(), 3u) << js.out;
    const json a = json::parse(uit[0]), b = json::parse(uit[1]), c = json::parse(uit[2]);
    EXPECT_EQ(a["bestand"], jan);
    EXPECT_EQ(a["model"], model);
    EXPECT_EQ(a["oordeel"], "goed");
    EXPECT_EQ(a["redenen"], json::array());
    EXPECT_EQ(a["verschuiving_mm"], json::array({500.0, 250.0}));
    // Model node 1 corresponds to student node 4 in the redrawn copy.
    EXPECT_EQ(a["knopen"][0], json({{"model", 1}, {"student", 4}}));
    ASSERT_EQ(a["krachten"].size(), 9u);
    for (const json& k : a["krachten"]) {
        EXPECT_NEAR(k["student"].get<double>(), k["model"].get<double>(), 1e-6);
        EXPECT_EQ(k["gelijk"], true);
    }
    EXPECT_EQ(b["oordeel"], "fout");
    EXPECT_EQ(b["lasten"], json::array({json({{"model_knoop", 3}, {"student_knoop", 3}, {"model", {0.0, 1000.0}},
                                              {"student", {0.0, 1500.0}}})}));
    EXPECT_EQ(b["redenen"][0], "last op knooppunt 3: H=" + zd::krachttekst(0, '.') + " V=" + zd::krachttekst(1500, '.') +
                                   " kN, in het model (knooppunt 3) H=" + zd::krachttekst(0, '.') + " V=" +
                                   zd::krachttekst(1000, '.') + " kN");
    // An unreadable student file is also judged wrong.
    EXPECT_EQ(c["status"], "onleesbaar");
    EXPECT_EQ(c["oordeel"], "fout");

    // Only matching files: exit 0, and the text names the verdict.
    const Uitvoer goed = run({"--vergelijk", model, jan});
    EXPECT_EQ(goed.status, 0) << goed.err;
    EXPECT_NE(goed.out.find("=== " + jan + " ===\nOordeel: goed (status: berekend)\n"), std::string::npos) << goed.out;
    EXPECT_NE(goed.out.find("\nVergeleken met " + model + ": 1 van 1 goed.\n"), std::string::npos);

    // One wrong file among the others is enough for exit 1.
    const Uitvoer fout = run({"--vergelijk", model, jan, piet});
    EXPECT_EQ(fout.status, 1);
    EXPECT_NE(fout.out.find("Oordeel: fout (status: berekend)\n  - last op knooppunt 3"), std::string::npos) << fout.out;
    EXPECT_NE(fout.out.find("1 van 2 goed."), std::string::npos);

    // Without a readable model answer nothing is compared, so standard output stays empty.
    const Uitvoer geenModel = run({"--vergelijk", weg, jan});
    EXPECT_EQ(geenModel.status, 1);
    EXPECT_EQ(geenModel.out, "");
    EXPECT_NE(geenModel.err.find("modelantwoord " + weg), std::string::npos);
}

TEST_F(Cli, ToleranceDecidesWhichNodesAreOne)
{
    zd::Model pratt = zd::test::pratt();
    const std::string model = schrijf("model.trm", pratt);
    pratt.knoop[6].y = pratt.knoop[6].y + 1.5 / 40;   // 1.5 mm
    const std::string scheef = schrijf("scheef.trm", pratt);
    // The default and 1.4 leave node 6 unmatched, while 2 and "1,6" (comma decimal, given after an
    // equals sign) accept the shift.
    for (const auto& [opties, ontbreekt] :
         {std::pair{std::vector<std::string>{}, true}, {{"--tolerantie", "2"}, false}, {{"--tolerantie=1,6"}, false},
          {{"--tolerantie", "1.4"}, true}}) {
        std::vector<std::string> args{"--json", "--vergelijk", model};
        args.insert(args.end(), opties.begin(), opties.end());
        args.push_back(scheef);
        const Uitvoer u = run(args);
        ASSERT_EQ(u.status, 1) << u.err;   // the forces differ a little either way
        const json j = json::parse(u.out);
        // Unmatched nodes are listed by model node number.
        EXPECT_EQ(j["ontbrekende_knopen"], ontbreekt ? json::array({6}) : json::array()) << args[3];
    }
}

TEST_F(Cli, CsvOfAFolderReadsBackWithACsvParser)
{
    const fs::path klas = dir_ / "klas";
    fs::create_directories(klas);
    const zd::Model pratt = zd::test::pratt();
    // A name with a comma and quotes forces the CSV writer to quote the field.
    ASSERT_FALSE(zd::schrijffile((klas / "b, \"twee\".trm").string(), pratt));
    // The extension is matched regardless of case, so A.TRM is read.
    ASSERT_FALSE(zd::schrijffile((klas / "A.TRM").string(), kleinTrelmon()));
    // Files without a .trm extension are not listed at all.
    std::ofstream(klas / "lees mij.txt") << "geen trelmon";
    // Four bytes cannot be a truss file, so this one is unreadable.
    std::ofstream(klas / "kapot.trm") << "kort";

    for (const auto& [optie, scheiding] : {std::pair{"--csv", ','}, {"--csv-nl", ';'}}) {
        SCOPED_TRACE(optie);
        const Uitvoer u = run({optie, klas.string()});
        EXPECT_EQ(u.status, 1);   // kapot.trm
        EXPECT_EQ(regels(u.err).size(), 1u);
        const json rijen = zd::test::leesCsv(u.out, scheiding);
        ASSERT_TRUE(rijen.is_array()) << u.out;
        // One header row, one row per bar (3 for A.TRM, 9 for the other truss) and one row for the
        // unreadable file: 14.
        ASSERT_EQ(rijen.size(), 1u + 3 + 9 + 1) << u.out;
        EXPECT_EQ(rijen[0][0], "bestand");
        // Name order: A.TRM, "b, ...", kapot.trm.
        EXPECT_EQ(rijen[1][0], (klas / "A.TRM").string());
        EXPECT_EQ(rijen[4][0], (klas / "b, \"twee\".trm").string());
        EXPECT_EQ(rijen[4][1], "1");
        EXPECT_EQ(rijen[4][4], "8000");
        EXPECT_EQ(rijen[8][4], scheiding == ',' ? "11313.708499" : "11313,708499");   // bar 5, 1-5
        EXPECT_EQ(rijen[12][8], "berekend");
        EXPECT_EQ(rijen[13][0], (klas / "kapot.trm").string());
        EXPECT_EQ(rijen[13][8], "onleesbaar");
        // Every row has nine fields, the unreadable file's row included.
        for (const json& rij : rijen)
            EXPECT_EQ(rij.size(), 9u);
    }
}

TEST_F(Cli, FolderArgumentsInJsonAndAnEmptyFolder)
{
    const fs::path klas = dir_ / "klas", leeg = dir_ / "leeg";
    // b.trm sits in a subfolder; only two lines come out, so subfolders are not searched.
    fs::create_directories(klas / "oud");
    fs::create_directories(leeg);
    ASSERT_FALSE(zd::schrijffile((klas / "z.trm").string(), kleinTrelmon()));
    ASSERT_FALSE(zd::schrijffile((klas / "a.trm").string(), kleinTrelmon()));
    ASSERT_FALSE(zd::schrijffile((klas / "oud" / "b.trm").string(), kleinTrelmon()));

    const Uitvoer u = run({"--json", klas.string()});
    EXPECT_EQ(u.status, 0) << u.err;
    const auto uit = regels(u.out);
    ASSERT_EQ(uit.size(), 2u);
    // Files come out in name order, a before z, not in writing order.
    EXPECT_EQ(json::parse(uit[0])["bestand"], (klas / "a.trm").string());
    EXPECT_EQ(json::parse(uit[1])["bestand"], (klas / "z.trm").string());

    // An empty folder gives one unreadable object and exit 1.
    const Uitvoer l = run({"--json", leeg.string()});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(json::parse(l.out),
              json({{"bestand", leeg.string()}, {"status", "onleesbaar"}, {"fout", "De map bevat geen .trm-bestanden."}}));

    // A folder of student files against a model answer.
    const std::string model = schrijf("model.trm", kleinTrelmon());
    EXPECT_EQ(run({"--vergelijk", model, klas.string()}).status, 0);
    // Adding the empty folder to a passing comparison turns the exit status to 1.
    EXPECT_EQ(run({"--vergelijk", model, klas.string(), leeg.string()}).status, 1);
}

TEST_F(Cli, EveryStatusOnASmallFile)
{
    // Each variant of the triangle is set up to give the status used as its file name.
    zd::Model telt = zd::test::driehoek();
    telt.staaf[3] = {};
    zd::Model zonderRol = zd::test::driehoek();
    zonderRol.rolknoop = 0;
    zd::Model rolBoven = zd::test::driehoek();
    rolBoven.knoop[3].x = 100;
    rolBoven.rolknoop = 3;

    const std::vector<std::pair<std::string, zd::Model>> bestanden{
        {"berekend", zd::test::pratt()}, {"onvolledig", zd::test::prisma()}, {"niet bepaald", telt},
        {"geen opleggingen", zonderRol},   {"rol verkeerd", rolBoven}};
    std::vector<std::string> args{"--json"};
    // The file name is the expected status, e.g. "niet bepaald.trm", so each output line can be
    // checked against it in order.
    for (const auto& [status, m] : bestanden)
        args.push_back(schrijf(status + ".trm", m));
    args.push_back((dir_ / "weg.trm").string());
    const Uitvoer u = run(args);
    EXPECT_EQ(u.status, 1);
    const auto uit = regels(u.out);
    ASSERT_EQ(uit.size(), bestanden.size() + 1);
    for (std::size_t i = 0; i < bestanden.size(); ++i) {
        const json j = json::parse(uit[i]);
        const std::string& status = bestanden[i].first;
        SCOPED_TRACE(status);
        EXPECT_EQ(j["status"], status);
        EXPECT_EQ(j["mechanisme"], json::array());
        // Only these two statuses carry a full solution array; the others must not.
        const bool volledig = status == "berekend" || status == "onvolledig";
        ASSERT_EQ(j["krachten_volledig"].is_array(), volledig);
        if (volledig) {
            // The complete solution keeps every node in equilibrium, also
            // where the joints stopped.
            json alles = j;
            // The full forces replace the reported ones and every bar is marked calculated, so all
            // nodes are checked.
            alles["krachten"] = j["krachten_volledig"];
            alles["berekend"] = json::array();
            for (std::size_t s = 0; s < j["staven"].size(); ++s)
                alles["berekend"].push_back(true);
            verwachtEvenwicht(alles);
        }
    }
    EXPECT_EQ(json::parse(uit.back())["status"], "onleesbaar");

    // A mechanism names its moving nodes.
    zd::Model m = zd::test::driehoek();
    const int vrij = zd::test::voegKnoopToe(m, 700, 100, 0, 10);
    zd::test::voegStaafToe(m, 2, vrij);
    zd::test::voegStaafToe(m, 1, vrij);   // on the line of bar 2-vrij: node 4 can move up and down
    const Uitvoer l = run({"--json", schrijf("labiel.trm", m)});
    const json j = json::parse(l.out);
    EXPECT_EQ(j["status"], "labiel");
    EXPECT_EQ(j["mechanisme"], json::array({4}));
    // A mechanism has no full solution, so the field is null.
    EXPECT_TRUE(j["krachten_volledig"].is_null());
    const Uitvoer t = run({(dir_ / "labiel.trm").string()});
    EXPECT_NE(t.out.find(": labiel; 4 knooppunten, 5 staven, "), std::string::npos) << t.out;
    EXPECT_NE(t.out.find("; beweeglijke knooppunten 4\n"), std::string::npos);
}

} // namespace

TEST_F(Cli, AMechanismIsNamedAndGetsNoForces)
{
    // A braced square with node 5 hanging from node 3 on one bar.
    zd::Model m;
    zd::initieren(m);
    // Nodes 1 to 4 form a square; node 5 lies outside it.
    const double knopen[][2] = {{100, 100}, {300, 100}, {300, 300}, {100, 300}, {500, 300}};
    for (int i = 0; i < 5; ++i)
        m.knoop[i + 1] = {knopen[i][0], knopen[i][1]};
    m.aantalknopen = 5;
    // Seven bars on five nodes equal 2k - 3 = 7, yet the square carries two diagonals and node 5
    // hangs on one bar, so the count alone does not make it rigid.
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
    // All seven forces are reported as zero.
    EXPECT_EQ(uit["krachten"], json::array({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}));
}
