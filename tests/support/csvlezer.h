#pragma once
// Reads CSV text back with Python's csv module, so that the tests check the
// program's CSV against a real parser. Needs ZD_PYTHON, the interpreter.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zd::test {

// The rows as lists of fields (a JSON array of arrays of strings); a null
// value when Python could not read them.
inline nlohmann::json leesCsv(const std::string& tekst, char scheiding)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zd_csv_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path in = dir / "tabel.csv", uit = dir / "rijen.json";
    std::ofstream(in, std::ios::binary) << tekst;
    const std::string cmd = std::string("'") + ZD_PYTHON +
                            "' -c 'import csv, json, sys; "
                            "f = open(sys.argv[1], newline=\"\", encoding=\"utf-8\"); "
                            "json.dump(list(csv.reader(f, delimiter=sys.argv[2], strict=True)), open(sys.argv[3], \"w\"))' '" +
                            in.string() + "' '" + std::string(1, scheiding) + "' '" + uit.string() + "'";
    const int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;
    std::ifstream f(uit);
    nlohmann::json rijen = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(f), {}), nullptr, false);
    fs::remove_all(dir);
    return rijen.is_discarded() ? nlohmann::json() : rijen;
}

} // namespace zd::test
