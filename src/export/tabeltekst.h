#pragma once
// A table of text rows as a spreadsheet takes it: tab-separated for the
// clipboard, CSV for a file.
#include "tables/tablerows.h"

#include <string>
#include <vector>

namespace zd {

// One line per row, cells separated by tabs, lines ended by '\n'. Tabs and
// line breaks inside a cell become blanks, so a cell never splits.
std::string alsTabs(const std::vector<Row>& rows);

// The field separator a spreadsheet expects beside a decimal separator:
// ';' where numbers have a decimal comma, ',' otherwise.
char csvScheiding(char decimaalteken);

// RFC 4180: cells separated by `scheiding`, lines ended by CR LF; a cell that
// holds the separator, a quote or a line break is quoted, its quotes doubled.
std::string alsCsv(const std::vector<Row>& rows, char scheiding);

} // namespace zd
