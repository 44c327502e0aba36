#pragma once
// What the printed report says besides the drawing: the node, bar and load
// tables and the support reactions, with their units and sign conventions.
#include "model/model.h"
#include "tables/tablerows.h"

#include <string>
#include <vector>

namespace zd {

struct RapportTabel {
    std::string titel;
    std::vector<std::string> toelichting;   // lines between the title and the table
    std::vector<Row> rijen;                 // row 0 holds the column titles
    std::vector<bool> rechts;               // per column: right-aligned (numbers)
    // The column titles alone mean there is nothing to tabulate.
    bool leeg() const { return rijen.size() <= 1; }
};

// Nodes, bars, loads and reactions, numbers with the decimal separator `sep`.
// Bars the calculation did not reach say so instead of showing a force;
// only loaded nodes are listed.
std::vector<RapportTabel> rapporttabellen(const Model& m, char sep);

} // namespace zd
