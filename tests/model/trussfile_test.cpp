/*
 * Tests reading and writing truss files, first as bytes and then as files on disk. Bytes writes
 * the expected layout: four little-endian 16-bit words (roller, hinge, node count, bar count),
 * then x and y of each node, the two ends of each bar, the two load values of each node, 85
 * profile bytes per bar, and finally the roller angle and the scale, every real in 6 bytes.
 * Damaged input must leave the model untouched. Saving goes through a temporary ".zd-tmp" file and
 * must keep the old file on any failure. Temporary folders and child processes test links,
 * permissions and size limits.
 */
#include "model/trussfile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zd;
namespace fs = std::filesystem;

namespace {

// Builds truss files byte by byte.
struct Bytes {
    std::vector<std::uint8_t> b;
    // Low byte first.
    Bytes& u16(int v) { b.push_back(v & 0xFF); b.push_back((v >> 8) & 0xFF); return *this; }
    // encodeReal6 throws for a value the format cannot hold, so only values that fit may be passed
    // here.
    Bytes& real(double v) { auto r = encodeReal6(v); b.insert(b.end(), r.begin(), r.end()); return *this; }
    Bytes& raw(int n, std::uint8_t v) { b.insert(b.end(), static_cast<std::size_t>(n), v); return *this; }
};

// Bar 2's profile bytes are set to 1 to 85, so a layout test shows which bar's bytes land where.
Model triangle()
{
    Model m;
    initieren(m);
    m.knoop[1] = {100, 100};
    m.knoop[2] = {500, 100};
    m.knoop[3] = {300, 400};
    m.aantalknopen = 3;
    m.staaf[1] = {1, 2};
    m.staaf[2] = {1, 3};
    m.staaf[3] = {2, 3};
    m.aantalstaven = 3;
    m.last[3].v = 1000;
    m.scharnierknoop = 1;
    m.rolknoop = 2;
    m.rolhoek = 0.5235987755982988;
    m.schaal = 100.0;
    for (int i = 0; i < kProfielSize; ++i)
        m.profielgegevens[2][i] = static_cast<std::uint8_t>(i + 1);
    return m;
}

std::vector<std::uint8_t> bytesOf(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool contains(const std::optional<FileError>& err, const char* part)
{
    // An absent error never contains anything, so a save or read that succeeded fails such a
    // check.
    return err && err->find(part) != std::string::npos;
}

constexpr uid_t kNiemand = 65534;

// Runs f in a child process and returns the text it hands back. With
// `alsNiemand` the child first becomes the unprivileged user "nobody" when
// the tests run as root, so that permission checks bite there too.
std::string inKind(const std::function<std::string()>& f, bool alsNiemand = false)
{
    // The work runs in a forked child, so the user change and file size limits in it do not reach
    // the test process.
    int p[2];
    if (::pipe(p) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(p[0]);
        // The groups and the group id are dropped before setuid, because after setuid the process
        // can no longer change them. Exit codes 3 and 4 make the parent report the failed step.
        if (alsNiemand && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNiemand) != 0 || ::setuid(kNiemand) != 0))
            ::_exit(3);
        const std::string uit = f();
        if (::write(p[1], uit.data(), uit.size()) < 0)
            ::_exit(4);
        ::_exit(0);
    }
    ::close(p[1]);
    std::string uit;
    char buf[512];
    for (ssize_t n; (n = ::read(p[0], buf, sizeof buf)) > 0;)
        uit.append(buf, static_cast<std::size_t>(n));
    ::close(p[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed with status " + std::to_string(status);
    return uit;
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep the folders of tests run at the same time apart.
        dir = fs::temp_directory_path() / ("zd_file_test_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    // Temporary files of a save left anywhere below the folder.
    int tijdelijk() const
    {
        int n = 0;
        // Counts temporaries in subfolders too, so a save through a link or into a subfolder is
        // covered.
        for (const auto& e : fs::recursive_directory_iterator(dir))
            n += e.path().string().ends_with(".zd-tmp");
        return n;
    }
    fs::path dir;
};

} // namespace

TEST(TrussFile, EmptyTrussIsTwentyBytes)
{
    Model m;
    initieren(m);
    std::vector<std::uint8_t> out;
    ASSERT_FALSE(schrijfbytes(m, out));
    // An empty truss is four zero words, a roller angle of 0 and the default scale of 40: 8 + 6 +
    // 6 = 20 bytes.
    const std::vector<std::uint8_t> expected = Bytes().u16(0).u16(0).u16(0).u16(0).real(0).real(40).b;
    EXPECT_EQ(out, expected);
}

TEST(TrussFile, LayoutOfATriangle)
{
    const Model m = triangle();
    std::vector<std::uint8_t> out;
    ASSERT_FALSE(schrijfbytes(m, out));
    // 8 header bytes, 36 for three nodes, 12 for three bars, 36 for the loads, 3 × 85 profile
    // bytes and 12 for angle and scale: 359.
    ASSERT_EQ(out.size(), 359u);
    Bytes e;
    e.u16(2).u16(1).u16(3).u16(3);
    e.real(100).real(100).real(500).real(100).real(300).real(400);
    e.u16(1).u16(2).u16(1).u16(3).u16(2).u16(3);
    e.real(0).real(0).real(0).real(0).real(0).real(1000);
    e.raw(85, 0);
    for (int i = 0; i < 85; ++i)
        e.b.push_back(static_cast<std::uint8_t>(i + 1));
    e.raw(85, 0);
    e.real(0.5235987755982988).real(100);
    EXPECT_EQ(out, e.b);
}

TEST(TrussFile, WrittenFileReadsBackTheSameTables)
{
    const Model m = triangle();
    std::vector<std::uint8_t> out;
    ASSERT_FALSE(schrijfbytes(m, out));
    Model back;
    ASSERT_FALSE(leesbytes(out, back));
    EXPECT_EQ(back.knoop, m.knoop);
    EXPECT_EQ(back.staaf, m.staaf);
    EXPECT_EQ(back.last, m.last);
    EXPECT_EQ(back.profielgegevens, m.profielgegevens);
    EXPECT_EQ(back.aantalknopen, 3);
    EXPECT_EQ(back.aantalstaven, 3);
    EXPECT_EQ(back.rolknoop, 2);
    EXPECT_EQ(back.scharnierknoop, 1);
    EXPECT_EQ(back.rolhoek, m.rolhoek);
    EXPECT_EQ(back.schaal, 100.0);
}

TEST(TrussFile, NodeGapIsClosedAndBarsRenumbered)
{
    Bytes f;
    // Four node slots with slot 2 at (0, 0) free, and one bar from 3 to 4, which after closing the
    // gap must read 2-3. Node 4's horizontal load of 4 moves to node 3 with it.
    f.u16(0).u16(0).u16(4).u16(1);
    f.real(10).real(10).real(0).real(0).real(30).real(30).real(40).real(40);
    f.u16(3).u16(4);
    f.real(1).real(0).real(0).real(0).real(3).real(0).real(4).real(0);
    f.raw(85, 0).real(0).real(40);
    Model m;
    ASSERT_FALSE(leesbytes(f.b, m));
    EXPECT_EQ(m.aantalknopen, 3);
    EXPECT_EQ(m.staaf[1], (Staaf{2, 3}));
    EXPECT_EQ(m.knoop[2].x, 30.0);
    EXPECT_EQ(m.last[3].h, 4.0);
}

TEST(TrussFile, SupportsFollowTheirNodesWhenGapsAreClosed)
{
    // Five slots, 2 and 3 free; roller on node 5 and hinge on node 4.
    const auto bestand = [](int rol, int scharnier) {
        Bytes f;
        f.u16(rol).u16(scharnier).u16(5).u16(3);
        f.real(10).real(10).real(0).real(0).real(0).real(0).real(40).real(10).real(25).real(30);
        f.u16(1).u16(4).u16(4).u16(5).u16(5).u16(1);
        // Five slots of loads at 12 bytes each and three bars of profile bytes, then angle and
        // scale.
        f.raw(5 * 12, 0).raw(3 * 85, 0).real(0).real(40);
        return f.b;
    };
    Model m;
    std::string melding = "oud";
    ASSERT_FALSE(leesbytes(bestand(5, 4), m, &melding));
    EXPECT_EQ(melding, "");
    EXPECT_EQ(m.aantalknopen, 3);
    // Slots 2 and 3 close, so node 5 becomes 3 and node 4 becomes 2, and the supports move with
    // them.
    EXPECT_EQ(m.rolknoop, 3);
    EXPECT_EQ(m.scharnierknoop, 2);
    EXPECT_EQ(m.knoop[m.rolknoop], (Knoop{25, 30}));
    EXPECT_EQ(m.knoop[m.scharnierknoop], (Knoop{40, 10}));

    // A support on a free slot is removed, and the reader says so.
    ASSERT_FALSE(leesbytes(bestand(3, 4), m, &melding));
    EXPECT_EQ(m.rolknoop, 0);
    EXPECT_EQ(m.scharnierknoop, 2);
    EXPECT_EQ(melding, "De roloplegging stond op knooppunt 3, dat leeg is.\nDeze oplegging is verwijderd.\n"
                       "\nPlaats de oplegging opnieuw voordat U het trelmon berekent.");

    // Without gaps the file reads exactly as it stands.
    Model t = triangle();
    std::vector<std::uint8_t> b;
    ASSERT_FALSE(schrijfbytes(t, b));
    ASSERT_FALSE(leesbytes(b, m, &melding));
    EXPECT_EQ(melding, "");
    EXPECT_EQ(m.rolknoop, 2);
    EXPECT_EQ(m.scharnierknoop, 1);
    EXPECT_EQ(m.knoop, t.knoop);
}

TEST(TrussFile, BarRangeEndsAtTheHighestUsedSlot)
{
    // Slots 1 and 3 used, slot 2 free: the bar in slot 3 stays in the truss.
    Bytes f;
    f.u16(0).u16(0).u16(3).u16(3);
    f.real(10).real(10).real(20).real(10).real(15).real(20);
    // The zero ends of slot 2 mark it free, yet the bar count still runs up to slot 3, which holds
    // the bar 2-3.
    f.u16(1).u16(2).u16(0).u16(0).u16(2).u16(3);
    f.raw(36, 0).raw(3 * 85, 0).real(0).real(40);
    Model m;
    ASSERT_FALSE(leesbytes(f.b, m));
    EXPECT_EQ(m.aantalstaven, 3);
    EXPECT_EQ(m.staaf[3], (Staaf{2, 3}));
}

TEST(TrussFile, BytesAfterTheScaleAreIgnored)
{
    Model m0;
    initieren(m0);
    std::vector<std::uint8_t> out;
    ASSERT_FALSE(schrijfbytes(m0, out));
    out.push_back(0xAB);
    Model m;
    // A byte after the scale is not read, so the file still loads.
    EXPECT_FALSE(leesbytes(out, m));
}

TEST(TrussFile, DamagedFilesLeaveTheModelUnchanged)
{
    std::vector<std::uint8_t> good;
    ASSERT_FALSE(schrijfbytes(triangle(), good));
    struct Case { const char* name; std::vector<std::uint8_t> bytes; const char* reason; };
    // The first cases stop short of what the header promises; "half a rolhoek" drops the 6 scale
    // bytes and 3 of the angle. Counts above 100 and bar ends or supports beyond 100 are refused
    // with the number named.
    std::vector<Case> cases = {
        {"empty", {}, "te kort"},
        {"counts cut", {0, 0, 0, 0, 3}, "te kort"},
        {"nodes cut", std::vector<std::uint8_t>(good.begin(), good.begin() + 20), "te kort"},
        {"without scale", std::vector<std::uint8_t>(good.begin(), good.end() - 6), "te kort"},
        {"half a rolhoek", std::vector<std::uint8_t>(good.begin(), good.end() - 9), "te kort"},
        {"101 nodes", Bytes().u16(0).u16(0).u16(101).u16(0).b, "(101)"},
        {"65535 bars", Bytes().u16(0).u16(0).u16(0).u16(65535).b, "(65535)"},
        {"bar end 101", Bytes().u16(0).u16(0).u16(0).u16(1).u16(1).u16(101).raw(85, 0).real(0).real(40).b, "101"},
        {"roller 200", Bytes().u16(200).u16(0).u16(0).u16(0).real(0).real(40).b, "200"},
        {"hinge 300", Bytes().u16(0).u16(300).u16(0).u16(0).real(0).real(40).b, "300"},
    };
    for (const Case& c : cases) {
        Model m = triangle();
        // A result is set too, so the checks show that a refused read leaves results as well as
        // tables alone.
        m.staafkracht[1] = 12.5;
        const Model before = m;
        const auto err = leesbytes(c.bytes, m);
        ASSERT_TRUE(err.has_value()) << c.name;
        EXPECT_NE(err->find(c.reason), std::string::npos) << c.name << ": " << *err;
        EXPECT_EQ(m.knoop, before.knoop) << c.name;
        EXPECT_EQ(m.staaf, before.staaf) << c.name;
        EXPECT_EQ(m.last, before.last) << c.name;
        EXPECT_EQ(m.staafkracht, before.staafkracht) << c.name;
        EXPECT_EQ(m.aantalknopen, before.aantalknopen) << c.name;
        EXPECT_EQ(m.schaal, before.schaal) << c.name;
    }
}

TEST_F(TempDir, MissingFileIsReportedAndChangesNothing)
{
    Model m = triangle();
    const auto err = leesfile(path("nope.trm"), m);
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("bestaat niet"), std::string::npos);
    EXPECT_EQ(m.aantalknopen, 3);
}

TEST_F(TempDir, SaveReplacesTheFileAndLeavesNoTemporary)
{
    const std::string p = path("a.trm");
    // After a save the folder holds the truss file alone: the temporary is gone.
    ASSERT_FALSE(schrijffile(p, triangle()));
    Model m;
    ASSERT_FALSE(leesfile(p, m));
    EXPECT_EQ(m.aantalstaven, 3);
    EXPECT_EQ(fs::file_size(p), 359u);
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(TempDir, ASaveTouchesNoOtherFileAndTakesAnyNameTheSystemDoes)
{
    // A file of the user's that happens to bear the name "<truss>.zd-tmp".
    const std::string p = path("a.trm");
    const std::string eigen = "van de gebruiker";
    std::ofstream(p + ".zd-tmp") << eigen;
    ASSERT_FALSE(schrijffile(p, triangle()));
    // The user's own "a.trm.zd-tmp" is left byte for byte as it was, so the save's temporary does
    // not take that name.
    EXPECT_EQ(bytesOf(p + ".zd-tmp"), std::vector<std::uint8_t>(eigen.begin(), eigen.end()));

    // The longest name a folder takes (255 bytes) is saved under as well.
    const std::string lang = path((std::string(251, 'l') + ".trm").c_str());
    ASSERT_FALSE(schrijffile(lang, triangle()));
    Model m;
    ASSERT_FALSE(leesfile(lang, m));
    EXPECT_EQ(m.aantalstaven, 3);
    int bestanden = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir))
        ++bestanden;
    EXPECT_EQ(bestanden, 3) << "no temporary left behind";
}

TEST_F(TempDir, FailedSaveKeepsTheOldFile)
{
    const std::string p = path("keep.trm");
    ASSERT_FALSE(schrijffile(p, triangle()));
    const auto before = fs::file_size(p);

    Model tooLarge = triangle();
    // 1e300 cannot be encoded, so the save fails and the old file keeps its size.
    tooLarge.knoop[1].x = 1e300;                       // does not fit the format
    EXPECT_TRUE(schrijffile(p, tooLarge));
    EXPECT_EQ(fs::file_size(p), before);

    // A target that cannot be replaced: a directory of that name.
    fs::create_directory(path("dir.trm"));
    const auto err = schrijffile(path("dir.trm"), triangle());
    ASSERT_TRUE(err);
    EXPECT_TRUE(fs::is_directory(path("dir.trm")));
    // A failed replace of the directory leaves it standing and no temporary behind.
    EXPECT_EQ(tijdelijk(), 0);
    Model m;
    ASSERT_FALSE(leesfile(p, m));
    EXPECT_EQ(m.aantalknopen, 3);
}

TEST(TrussFile, LengthsTooLargeToShowAreRefused)
{
    // Each coordinate and the scale fit a 6-byte real; length times scale
    // does not, and would be shown as "INF".
    const auto bestand = [](double x1, double x2, double schaal) {
        return Bytes().u16(0).u16(0).u16(2).u16(1).real(x1).real(5).real(x2).real(5).u16(1).u16(2)
            .raw(24, 0).raw(85, 0).real(0).real(schaal).b;
    };
    Model m;
    // Each coordinate fits, but a length of 2e38 does not. In the second file a length of 10 at
    // scale 1e38 reaches 1e39, while 2e30 × 1e7 = 2e37 still fits.
    const auto err = leesbytes(bestand(1e38, -1e38, 1.0), m);
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("Staaf 1 is te lang"), std::string::npos) << *err;
    EXPECT_TRUE(leesbytes(bestand(10, 20, 1e38), m));
    EXPECT_EQ(m.aantalknopen, 0) << "a refused file leaves the model as it was";
    ASSERT_FALSE(leesbytes(bestand(1e30, -1e30, 1e7), m));
    EXPECT_TRUE(std::isfinite(staaflengte(m, 1)));

    // What cannot be read back is not written either (a scale set in the
    // window can make a length too large).
    m.schaal = 1e37;
    std::vector<std::uint8_t> uit;
    const auto schrijffout = schrijfbytes(m, uit);
    EXPECT_TRUE(contains(schrijffout, "Staaf 1 is te lang")) << schrijffout.value_or("written");
}

TEST_F(TempDir, OnlyRegularFilesOfATrussFilesSizeAreRead)
{
    std::vector<std::uint8_t> goed;
    ASSERT_FALSE(schrijfbytes(triangle(), goed));
    const auto schrijf = [&](const char* naam, std::vector<std::uint8_t> b) {
        std::ofstream(path(naam), std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                          static_cast<std::streamsize>(b.size()));
        return path(naam);
    };
    std::vector<std::uint8_t> staart = goed;
    // 4000 bytes after the scale are still read, with the tail left unused.
    staart.resize(goed.size() + 4000, 0xEE);   // a little after the scale: ignored
    const std::string metStaart = schrijf("staart.trm", staart);
    // The largest truss is 20 bytes plus 24 per node and 89 per bar, for 100 of each; 4097 bytes
    // more than that is refused as too large.
    staart.resize(20 + 24 * 100 + 89 * 100 + 4097, 0xEE);
    const std::string teLang = schrijf("telang.trm", staart);
    const std::string groot = path("groot.trm");
    std::ofstream(groot).put('x');
    // A file of 1 GiB without the disk space it would take.
    fs::resize_file(groot, std::uintmax_t{1} << 30);   // sparse: costs no disk
    ASSERT_EQ(::mkfifo(path("pijp.trm").c_str(), 0600), 0);
    fs::create_directory(path("map.trm"));

    Model m = triangle();
    ASSERT_FALSE(leesfile(metStaart, m));
    EXPECT_EQ(m.aantalstaven, 3);
    const struct {
        std::string pad;
        const char* reden;
    } geweigerd[] = {{"/dev/zero", "geen gewoon bestand"}, {path("pijp.trm"), "geen gewoon bestand"},
                     {path("map.trm"), "een map"}, {groot, "te groot"}, {teLang, "te groot"}};
    for (const auto& g : geweigerd) {
        Model n = triangle();
        const auto err = leesfile(g.pad, n);
        EXPECT_TRUE(contains(err, g.reden)) << g.pad << ": " << err.value_or("accepted");
        EXPECT_EQ(n.knoop, triangle().knoop) << g.pad;
    }
}

TEST_F(TempDir, AFileThatCannotBeReachedGivesTheRealReason)
{
    ASSERT_FALSE(schrijffile(path("a.trm"), triangle()));
    Model m;
    EXPECT_TRUE(contains(leesfile(path("nope.trm"), m), "bestaat niet"));
    // 300 characters exceed the longest name a folder takes, and a path that goes on after a file
    // gives "geen map".
    EXPECT_TRUE(contains(leesfile(path(std::string(300, 'n').c_str()), m), "naam is te lang"));
    EXPECT_TRUE(contains(leesfile(path("a.trm") + "/b.trm", m), "geen map"));
    EXPECT_TRUE(contains(leesfile("", m), "geen bestandsnaam"));

    // A folder the reader may not enter; as root the check runs as "nobody".
    fs::create_directory(path("geheim"));
    ASSERT_FALSE(schrijffile(path("geheim/b.trm"), triangle()));
    // Root ignores permission bits, so as root the folder stays open to its owner only and the
    // child reads it as the other user.
    fs::permissions(path("geheim"), ::geteuid() == 0 ? fs::perms::owner_all : fs::perms::none);
    const std::string pad = path("geheim/b.trm");
    const std::string reden = inKind([&] {
        Model k;
        return leesfile(pad, k).value_or("gelezen");
    }, true);
    // The folder is opened again before the checks, so the fixture can remove it whatever the
    // result.
    fs::permissions(path("geheim"), fs::perms::owner_all);
    EXPECT_NE(reden.find("Geen toegang"), std::string::npos) << reden;
}

TEST_F(TempDir, SavingThroughLinksKeepsPermissionsAndRefusesReadOnlyFiles)
{
    Model nieuw = triangle();
    nieuw.knoop[1].x = 123.0;
    std::vector<std::uint8_t> nieuweBytes, oudeBytes;
    ASSERT_FALSE(schrijfbytes(nieuw, nieuweBytes));
    ASSERT_FALSE(schrijfbytes(triangle(), oudeBytes));

    // A private file stays private.
    ASSERT_FALSE(schrijffile(path("prive.trm"), triangle()));
    fs::permissions(path("prive.trm"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_FALSE(schrijffile(path("prive.trm"), nieuw));
    // The save replaces the file yet keeps its owner-only permissions.
    EXPECT_EQ(fs::status(path("prive.trm")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(bytesOf(path("prive.trm")), nieuweBytes);

    // Links, relative and absolute, are saved through; a dangling one
    // creates the file it names.
    fs::create_directory(path("sub"));
    ASSERT_FALSE(schrijffile(path("sub/doel.trm"), triangle()));
    // A relative link, a link to that link, and a link to a file that does not exist yet. Each
    // save must write the final target and leave the link a link.
    fs::create_symlink("sub/doel.trm", path("link.trm"));
    fs::create_symlink(path("link.trm"), path("link2.trm"));
    fs::create_symlink("nog-niet.trm", path("los.trm"));
    for (const char* link : {"link.trm", "link2.trm", "los.trm"}) {
        SCOPED_TRACE(link);
        ASSERT_FALSE(schrijffile(path(link), nieuw));
        EXPECT_TRUE(fs::is_symlink(path(link)));
        EXPECT_EQ(bytesOf(fs::canonical(path(link))), nieuweBytes);
    }
    EXPECT_EQ(bytesOf(path("sub/doel.trm")), nieuweBytes);
    EXPECT_EQ(bytesOf(path("nog-niet.trm")), nieuweBytes);

    // A read-only file is refused, also for the superuser, and stays as it was.
    ASSERT_FALSE(schrijffile(path("ro.trm"), triangle()));
    fs::permissions(path("ro.trm"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("ro.trm", path("rolink.trm"));
    // The refusal holds for the file itself and through a link to it, and the file keeps its bytes
    // and permissions.
    for (const char* naam : {"ro.trm", "rolink.trm"}) {
        const auto err = schrijffile(path(naam), nieuw);
        EXPECT_TRUE(contains(err, "geen schrijfrechten")) << naam << ": " << err.value_or("saved");
    }
    EXPECT_EQ(bytesOf(path("ro.trm")), oudeBytes);
    EXPECT_EQ(fs::status(path("ro.trm")).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // Someone else's file in a folder open to all: writable bits, but not for
    // this user. Only testable with a second user, that is as root.
    if (::geteuid() == 0) {
        fs::create_directory(path("open"));
        fs::permissions(path("open"), fs::perms::all);
        ASSERT_FALSE(schrijffile(path("open/van-root.trm"), triangle()));
        fs::permissions(path("open/van-root.trm"), fs::perms::owner_read | fs::perms::owner_write |
                                                       fs::perms::group_read | fs::perms::others_read);
        const std::string pad = path("open/van-root.trm");
        const std::string reden = inKind([&] { return schrijffile(pad, nieuw).value_or("saved"); }, true);
        EXPECT_NE(reden.find("geen schrijfrechten"), std::string::npos) << reden;
        EXPECT_EQ(bytesOf(pad), oudeBytes);
    }
    EXPECT_EQ(tijdelijk(), 0);
}

TEST_F(TempDir, AWriteThatFailsPartWayKeepsTheOldFile)
{
    const std::string p = path("half.trm");
    Model leeg;
    initieren(leeg);
    ASSERT_FALSE(schrijffile(p, leeg));   // 20 bytes
    const auto oud = bytesOf(p);
    // The child may write files of at most 100 bytes: the new 359 stop half-way.
    const std::string reden = inKind([&] {
        // The child may write files of at most 100 bytes. SIGXFSZ is ignored so that an oversized
        // write fails with an error instead of ending the child, and the save must report that.
        struct rlimit r{100, 100};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0)
            return std::string("setrlimit failed");
        return schrijffile(p, triangle()).value_or("saved");
    });
    EXPECT_NE(reden.find("niet volledig worden geschreven"), std::string::npos) << reden;
    EXPECT_NE(reden.find("groter dan het systeem toestaat"), std::string::npos) << reden;
    // The old 20-byte file is unchanged and no temporary remains.
    EXPECT_EQ(bytesOf(p), oud);
    EXPECT_EQ(tijdelijk(), 0);
}
