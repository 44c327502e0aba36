#pragma once
// The calculator's spreadsheet output: one row per bar per file, with a
// header row. Two conventions: the C locale (decimal point, comma between
// fields) and the Dutch one (decimal comma, semicolon).
#include "grading/bestandsuitkomst.h"

#include <string>

namespace zd {

struct CsvStijl {
    char scheiding;   // between fields
    char decimaal;    // decimal separator
};
inline constexpr CsvStijl kCsvC{',', '.'};
inline constexpr CsvStijl kCsvNl{';', ','};

// "bestand,staaf,begin,eind,lengte_mm,hoek_graden,kracht_kN,berekend,status"
std::string csvKop(CsvStijl stijl);

// The rows of one file, written by the tables' CSV writer (export/tabeltekst:
// quoted where needed, lines ended by CR LF). kracht_kN is the joint method's
// force where "berekend" is "ja", else the complete solution's where there is
// one, else empty. A file without bars (or unreadable) gets one row with
// only its name and status.
std::string csvRegels(const Bestandsuitkomst& u, CsvStijl stijl);

// A number rounded to 6 decimals, trailing zeros dropped, never "-0".
std::string csvGetal(double v, char decimaal);

// A text that a spreadsheet would take for a formula (=, +, -, @, a tab or
// CR first) gets a leading apostrophe, so that a file name cannot run
// anything when the table is opened.
std::string geenFormule(const std::string& tekst);

} // namespace zd
