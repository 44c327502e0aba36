/*
 * Turns rows of cells into text a spreadsheet can take. `alsTabs` writes every cell unquoted and
 * blanks out tabs and line breaks. `alsCsv` quotes only the cells that need it. `csvScheiding`
 * picks a field separator that differs from the decimal separator, so a number's comma never
 * splits a field.
 */
#include "export/tabeltekst.h"

namespace zd {

std::string alsTabs(const std::vector<Row>& rows)
{
    std::string out;
    for (const Row& row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0)
                out += '\t';
            // A tab or line break would start a new cell or row, so each becomes one blank and the
            // cell keeps its length.
            for (char c : row[k])
                out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
        }
        out += '\n';
    }
    return out;
}

char csvScheiding(char decimaalteken)
{
    // Example: with decimal ',' the field separator is ';', so 1,5 stays one field.
    return decimaalteken == ',' ? ';' : ',';
}

std::string alsCsv(const std::vector<Row>& rows, char scheiding)
{
    std::string out;
    for (const Row& row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0)
                out += scheiding;
            const std::string& cel = row[k];
            // A cell without separator, quote or line break is copied as it is.
            if (cel.find_first_of(std::string{scheiding, '"', '\n', '\r'}) == std::string::npos) {
                out += cel;
                continue;
            }
            out += '"';
            for (char c : cel) {
                // Example with ',': the cell a"b becomes "a""b".
                if (c == '"')
                    out += '"';
                out += c;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

} // namespace zd
