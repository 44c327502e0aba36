#pragma once
// The calculator's file arguments: a folder stands for every *.trm file in
// it (any case of the extension, not in subfolders), in name order.
#include <optional>
#include <string>
#include <vector>

namespace zd {

struct Invoerbestand {
    std::string pad;
    std::optional<std::string> fout;   // a folder that cannot be listed or holds no truss file
};

std::vector<Invoerbestand> bestandenlijst(const std::vector<std::string>& argumenten);

} // namespace zd
