#include "model/trussfile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace zd;
namespace fs = std::filesystem;

namespace {

// Builds truss files byte by byte.
struct Bytes {
    std::vector<std::uint8_t> b;
    Bytes& u16(int v) { b.push_back(v & 0xFF); b.push_back((v >> 8) & 0xFF); return *this; }
    Bytes& real(double v) { auto r = encodeReal6(v); b.insert(b.end(), r.begin(), r.end()); return *this; }
    Bytes& raw(int n, std::uint8_t v) { b.insert(b.end(), static_cast<std::size_t>(n), v); return *this; }
};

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

class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("zd_file_test_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};

} // namespace

TEST(TrussFile, EmptyTrussIsTwentyBytes)
{
    Model m;
    initieren(m);
    std::vector<std::uint8_t> out;
    ASSERT_FALSE(schrijfbytes(m, out));
    const std::vector<std::uint8_t> expected = Bytes().u16(0).u16(0).u16(0).u16(0).real(0).real(40).b;
    EXPECT_EQ(out, expected);
}

TEST(TrussFile, LayoutOfATriangle)
{
    const Model m = triangle();
    std::vector<std::uint8_t> out;
    ASSERT_FALSE(schrijfbytes(m, out));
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
        f.raw(5 * 12, 0).raw(3 * 85, 0).real(0).real(40);
        return f.b;
    };
    Model m;
    std::string melding = "oud";
    ASSERT_FALSE(leesbytes(bestand(5, 4), m, &melding));
    EXPECT_EQ(melding, "");
    EXPECT_EQ(m.aantalknopen, 3);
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
    EXPECT_FALSE(leesbytes(out, m));
}

TEST(TrussFile, DamagedFilesLeaveTheModelUnchanged)
{
    std::vector<std::uint8_t> good;
    ASSERT_FALSE(schrijfbytes(triangle(), good));
    struct Case { const char* name; std::vector<std::uint8_t> bytes; const char* reason; };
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

TEST_F(TempDir, FailedSaveKeepsTheOldFile)
{
    const std::string p = path("keep.trm");
    ASSERT_FALSE(schrijffile(p, triangle()));
    const auto before = fs::file_size(p);

    Model tooLarge = triangle();
    tooLarge.knoop[1].x = 1e300;                       // does not fit the format
    EXPECT_TRUE(schrijffile(p, tooLarge));
    EXPECT_EQ(fs::file_size(p), before);

    // A target that cannot be replaced: a directory of that name.
    fs::create_directory(path("dir.trm"));
    const auto err = schrijffile(path("dir.trm"), triangle());
    ASSERT_TRUE(err);
    EXPECT_TRUE(fs::is_directory(path("dir.trm")));
    EXPECT_FALSE(fs::exists(path("dir.trm.zd-tmp")));
    Model m;
    ASSERT_FALSE(leesfile(p, m));
    EXPECT_EQ(m.aantalknopen, 3);
}
