/*
 * Expands the calculator's path arguments into a flat list of files, in argument order. A
 * non-folder argument passes through unchecked. A folder is replaced by its .trm files, sorted. A
 * folder that cannot be read or has no such file yields one entry carrying a Dutch error instead
 * of files.
 */
#include "grading/bestandenlijst.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace zd {

namespace fs = std::filesystem;

namespace {

// Lowercasing first lets .TRM and .Trm count too.
bool isTrm(const fs::path& p)
{
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".trm";
}

} // namespace

std::vector<Invoerbestand> bestandenlijst(const std::vector<std::string>& argumenten)
{
    std::vector<Invoerbestand> lijst;
    for (const std::string& a : argumenten) {
        std::error_code ec;
        // A missing path also reports as no folder, so it passes through and the file reader
        // reports it.
        if (!fs::is_directory(a, ec)) {
            lijst.push_back({a, std::nullopt});   // the reader says what is wrong with it
            continue;
        }
        std::vector<std::string> namen;
        fs::directory_iterator it(a, ec);
        // `increment(ec)` ends the loop on the first listing error instead of throwing; the check
        // below reports that error.
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::error_code ec2;
            // A separate error code makes an entry whose type cannot be read merely skipped, not a
            // failure of the whole folder.
            if (isTrm(it->path()) && it->is_regular_file(ec2))
                namen.push_back(it->path().filename().string());
        }
        if (ec) {
            lijst.push_back({a, "De map kan niet worden gelezen: " + ec.message() + "."});
            continue;
        }
        if (namen.empty()) {
            lijst.push_back({a, std::string("De map bevat geen .trm-bestanden.")});
            continue;
        }
        // Sorting by name compares bytes, so capitals sort before lower case.
        std::sort(namen.begin(), namen.end());
        for (const std::string& n : namen)
            lijst.push_back({(fs::path(a) / n).string(), std::nullopt});
    }
    return lijst;
}

} // namespace zd
