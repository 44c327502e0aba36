#pragma once
// Zero-force bars found by the two classic rules, without any calculation:
//   1. an unloaded node with two bars that are not in one line: both are zero;
//   2. an unloaded node with three bars of which two lie in one line: the
//      third is zero.
// A bar found zero no longer counts at its nodes, so the rules are applied
// again until they find nothing more (a node left with a single bar then has
// a zero bar too). A node is unloaded when it has no load and no support.
#include "model/model.h"

#include <string>
#include <vector>

namespace zd {

struct Nulstaaf {
    enum class Regel {
        TweeStaven,   // rule 1: both bars zero
        DrieStaven,   // rule 2: the bar off the line zero
        EenStaaf,     // one bar left at an unloaded node: zero
    };
    Regel regel = Regel::TweeStaven;
    int knoop = 0;                 // the unloaded node the rule was applied at
    int ronde = 0;                 // the sweep over the nodes that found it, from 1
    std::vector<int> staven;       // the bars this application found zero
    std::vector<int> inLijn;       // DrieStaven: the two bars in one line
    std::vector<int> weggelaten;   // bars at the node found zero before, not counted
    bool operator==(const Nulstaaf&) const = default;
};

// Every application of a rule that found new zero bars, in the order found
// (nodes in increasing number, sweep after sweep).
std::vector<Nulstaaf> nulstaven(const Model& m);

// The bars nulstaven finds, as flags by bar number (index 0 unused).
Table<std::uint8_t> nulstaafvlaggen(const std::vector<Nulstaaf>& n);

// "Knoop 4, regel 1: staven 7 en 8" and the explanation of the rule.
std::string nulstaafkop(const Nulstaaf& n);
std::string nulstaafuitleg(const Nulstaaf& n);

} // namespace zd
