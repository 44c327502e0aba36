#pragma once
// The calculator's report of one file: the tables as text, ending in one
// summary line, or one JSON object.
#include "grading/bestandsuitkomst.h"
#include "tables/tablerows.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace zd {

// Tables, supports, scale and messages, then the summary line. `sep` is the
// decimal separator. An unreadable file gets its heading and summary only.
std::string alsTekst(const Bestandsuitkomst& u, char sep);

// "Samenvatting: <bestand>: <status>; <n> knooppunten, <n> staven, <n>
// berekend; grootste staafkracht <F> kN (staaf <s>)", with the reason for an
// unreadable file and the moving nodes of a mechanism.
std::string samenvatting(const Bestandsuitkomst& u, char sep);

// The object of one file. An unreadable file gives only "bestand",
// "status" and "fout".
nlohmann::ordered_json alsJson(const Bestandsuitkomst& u);

// One JSON value on one line. A path that is not valid UTF-8 must not stop
// the run, so invalid bytes are replaced.
std::string jsonRegel(const nlohmann::ordered_json& j);

// A force in kN as the tables show it.
std::string krachttekst(double kN, char sep);

// Rows as right-aligned columns, two blanks apart. Columns empty in every
// data row are left out; cells beyond the title row's width are appended.
void drukTabel(std::string& out, const std::vector<Row>& rows);

} // namespace zd
