// Folder arguments stand for their truss files in name order.
#include "grading/bestandenlijst.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zd {
namespace {

namespace fs = std::filesystem;

TEST(Bestandenlijst, FolderGivesItsTrussFilesInNameOrder)
{
    // The folder name carries the process id, and any leftover folder with that name is removed
    // first.
    const fs::path dir = fs::temp_directory_path() / ("zd_lijst_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // sub.trm is a folder; its d.trm must not appear, so nested folders are not listed, and a
    // folder is not taken for a file.
    fs::create_directories(dir / "klas" / "sub.trm");
    fs::create_directories(dir / "leeg");
    // Only b.trm, A.TRM and c.Trm should be listed: the extension matches in any case, while
    // "trm", the .txt file and "a.trm.bak" are left out.
    for (const char* n : {"b.trm", "A.TRM", "c.Trm", "notities.txt", "trm", "a.trm.bak"})
        std::ofstream(dir / "klas" / n) << "x";
    std::ofstream(dir / "klas" / "sub.trm" / "d.trm") << "x";
    const std::string klas = (dir / "klas").string(), leeg = (dir / "leeg").string();

    // A folder's files take the folder's place in the argument order, between the loose files
    // around it.
    const std::vector<Invoerbestand> l = bestandenlijst({"los.trm", klas, leeg, "nog.trm"});
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0].pad, "los.trm");
    EXPECT_EQ(l[1].pad, klas + "/A.TRM");
    EXPECT_EQ(l[2].pad, klas + "/b.trm");
    EXPECT_EQ(l[3].pad, klas + "/c.Trm");
    // An empty folder stays in the list as one entry carrying a message.
    EXPECT_EQ(l[4].pad, leeg);
    EXPECT_EQ(l[4].fout, "De map bevat geen .trm-bestanden.");
    EXPECT_EQ(l[5].pad, "nog.trm");
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u})
        EXPECT_FALSE(l[i].fout) << i;
    fs::remove_all(dir);
}

} // namespace
} // namespace zd
