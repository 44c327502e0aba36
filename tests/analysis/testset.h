#pragma once
// Every truss the analysis tests know, by name: the fixtures, the textbook
// examples, random trusses the joints solve, and the shipped example file.
#include "evenwicht.h"
#include "fixtures.h"
#include "model/trussfile.h"

#include <string>
#include <utility>
#include <vector>

namespace zd::test {

inline std::vector<std::pair<std::string, Model>> testset()
{
    std::vector<std::pair<std::string, Model>> t;
    t.emplace_back("driehoek", driehoek());
    t.emplace_back("driehoek omhoog", driehoek(-1000));
    t.emplace_back("pratt", pratt());
    t.emplace_back("prisma", prisma());
    t.emplace_back("samengesteld", samengesteld(false).m);
    t.emplace_back("samengesteld gespiegeld", samengesteld(true).m);
    t.emplace_back("brug", brug().m);
    t.emplace_back("uitkraging", uitkraging());
    t.emplace_back("dakspant", dakspant());
    for (unsigned zaad = 1; zaad <= 12; ++zaad)
        t.emplace_back("willekeurig " + std::to_string(zaad), willekeurigTrelmon(zaad, 4 + int(zaad) * 3));
    Model voorbeeld;
    if (!leesfile(ZD_TEST_DATA_DIR "/voorbeeld.trm", voorbeeld))
        t.emplace_back("voorbeeld.trm", voorbeeld);
    return t;
}

} // namespace zd::test
