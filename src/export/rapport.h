#pragma once
// Printed pages: the sheet on the first page, shrunk only when it does not
// fit, then for the report the tables; the file name, the date and "Pagina n
// van m" at the top of every page. The same pages go to a PDF file, to the
// printer and to the print preview.
#include "export/blad.h"
#include "export/rapportinhoud.h"

#include <QString>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace zd {

// Paints the pages on `apparaat`, which must print at the sheet's dpi (see
// richtPrinterIn) so that the labels keep their size. Without tables only the
// drawing's page; `tabellenStaand` turns the table pages upright whatever
// the drawing's page. False when the device cannot be painted on.
bool drukPaginas(QPagedPaintDevice& apparaat, const Blad& blad, const std::vector<RapportTabel>* tabellen,
                 bool tabellenStaand = false);

// The report as a PDF file on A4: the drawing's page turned to suit the
// drawing, the table pages upright. Nothing on
// success, otherwise the Dutch reason; an existing file is replaced only once
// the new one is complete.
std::optional<QString> schrijfRapport(const Blad& blad, const std::vector<RapportTabel>& tabellen, const QString& pad);

// Resolution, A4 turned to suit the drawing, and the document's name.
void richtPrinterIn(QPrinter& printer, const Blad& blad);

} // namespace zd
