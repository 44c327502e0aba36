/*
 * Lays out and paints the report and printer pages. The first page carries a heading, a report
 * title when there are tables, and the sheet from Blad scaled to fit; the pages after it carry the
 * tables. drukPaginas measures the fonts on the target device through Opmaak, spreads the table
 * lines over pages with pagineer and computes each table's column widths once, then paints page by
 * page, so layout and painting agree on every height. schrijfRapport paints into an A4 PDF held in
 * memory and writes the bytes only when painting succeeded. richtPrinterIn sets a printer's
 * resolution, paper, name and orientation from the sheet.
 */
#include "export/rapport.h"

#include "export/uitvoer.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace zd {

namespace {

QFont letter(int punten, bool vet = false)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSize(punten);
    f.setBold(vet);
    return f;
}

QString tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

// One line of a table page.
struct Regel {
    // Kop draws row 0 of the table as column titles, Rij draws a data row, and Ruimte is the blank
    // gap after a table.
    enum Soort { Titel, Toelichting, Kop, Rij, Ruimte } soort;
    int tabel = 0;
    int rij = 0;          // Rij: row of the table; Titel: 1 for a continuation
    int toelichting = 0;
};

// Sizes shared by the layout and the painting, in device units.
struct Opmaak {
    // Measured on the device that is painted on, so all heights are in its units. The fonts must
    // match those that kopregel and tekenRegel paint with.
    explicit Opmaak(QPaintDevice* d)
        : kop(letter(8), d), titel(letter(13, true), d), tabeltitel(letter(11, true), d), gewoon(letter(9), d),
          vet(letter(9, true), d)
    {
        // Twice the heading font's height: room for the heading text and the rule drawn under it
        // at 4/3 of that height.
        kopHoogte = kop.height() * 2;
        rijHoogte = gewoon.height() + 6;
        cel = gewoon.horizontalAdvance(QLatin1Char('n'));
    }
    int hoogte(const Regel& r) const
    {
        switch (r.soort) {
        case Regel::Titel: return tabeltitel.height() + tabeltitel.height() / 2;
        case Regel::Toelichting: return gewoon.height() + 2;
        case Regel::Kop:
        case Regel::Rij: return rijHoogte;
        case Regel::Ruimte: return gewoon.height();
        }
        return 0;
    }
    QFontMetrics kop, titel, tabeltitel, gewoon, vet;
    int kopHoogte = 0;
    int rijHoogte = 0;
    int cel = 0;   // padding inside a cell
};

// The table lines spread over pages of height `hoogte`: a table starts on a
// new page when its title, notes, column titles and first row do not fit,
// and a table that runs on repeats its title and column titles.
std::vector<std::vector<Regel>> pagineer(const std::vector<RapportTabel>& tabellen, const Opmaak& o, int hoogte)
{
    std::vector<std::vector<Regel>> paginas(1);
    int y = 0;
    // Also true at the top of a page, so a line taller than a whole page goes onto the empty page
    // instead of opening empty pages without end.
    auto past = [&](int h) { return y + h <= hoogte || y == 0; };
    auto zet = [&](Regel r) {
        y += o.hoogte(r);
        paginas.back().push_back(r);
    };
    auto nieuwePagina = [&] {
        paginas.emplace_back();
        y = 0;
    };
    for (int t = 0; t < static_cast<int>(tabellen.size()); ++t) {
        const RapportTabel& tab = tabellen[static_cast<std::size_t>(t)];
        const int aantal = static_cast<int>(tab.toelichting.size());
        // A table starts on the current page only when its title, its notes and, if it has rows,
        // the column titles and first data row all fit. Example: title 30, two notes of 16 and
        // rows of 20 need 102; with 90 left, a new page opens.
        int begin = o.hoogte({Regel::Titel}) + aantal * o.hoogte({Regel::Toelichting});
        if (!tab.leeg())
            begin += 2 * o.rijHoogte;
        if (!past(begin))
            nieuwePagina();
        zet({Regel::Titel, t});
        for (int i = 0; i < aantal; ++i)
            zet({Regel::Toelichting, t, 0, i});
        if (!tab.leeg()) {
            zet({Regel::Kop, t});
            // Row 0 holds the column titles, so the data rows start at 1.
            for (int r = 1; r < static_cast<int>(tab.rijen.size()); ++r) {
                // A continued table repeats its title, marked " (vervolg)" by rij 1, and its
                // column titles before the row.
                if (!past(o.rijHoogte)) {
                    nieuwePagina();
                    zet({Regel::Titel, t, 1});
                    zet({Regel::Kop, t});
                }
                zet({Regel::Rij, t, r});
            }
        }
        // A gap that does not fit at the foot of a page is dropped rather than carried to the next
        // page.
        if (past(o.hoogte({Regel::Ruimte})))
            zet({Regel::Ruimte, t});
    }
    // Drops a trailing empty page; with no tables this leaves no page at all.
    if (paginas.back().empty())
        paginas.pop_back();
    return paginas;
}

// Column widths of a table: its widest cell plus padding.
std::vector<int> kolombreedten(const RapportTabel& t, const Opmaak& o)
{
    // The number of columns comes from the column-title row; any extra cells in later rows are
    // ignored. Titles are measured in bold, as they are painted.
    std::vector<int> w(t.rijen.empty() ? 0 : t.rijen[0].size(), 0);
    for (std::size_t r = 0; r < t.rijen.size(); ++r)
        for (std::size_t k = 0; k < w.size() && k < t.rijen[r].size(); ++k)
            w[k] = std::max(w[k], (r == 0 ? o.vet : o.gewoon).horizontalAdvance(tekst(t.rijen[r][k])) + 2 * o.cel);
    return w;
}

void kopregel(QPainter& p, const Opmaak& o, const Blad& blad, int breedte, int pagina, int paginas)
{
    p.setFont(letter(8));
    p.setPen(Qt::black);
    const QRect r(0, 0, breedte, o.kop.height());
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ZAVADIDAR  \u2013  %1  \u2013  %2").arg(blad.titel().bestand, blad.titel().datum));
    p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Pagina %1 van %2").arg(pagina).arg(paginas));
    const int y = o.kop.height() + o.kop.height() / 3;
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(0, y, breedte, y);
}

// The sheet within `vlak`, at the truss's own scale or smaller.
void tekenBlad(QPainter& p, const Blad& blad, const QRect& vlak)
{
    // Device pixels per sheet pixel at the truss's own scale: 0.4 mm converted to inches, times
    // the dpi. At 96 dpi that is about 1.51.
    const double nominaal = kPapierMmPerPixel / 25.4 * p.device()->logicalDpiX();
    // The sheet is never drawn above its own scale, only shrunk to fit. s / nominaal is the
    // reduction the title block states, so 0.5 doubles the N of "1:N".
    const double s = std::min({nominaal, vlak.width() / double(blad.maat().width()),
                               vlak.height() / double(blad.maat().height())});
    p.save();
    p.translate(vlak.left() + (vlak.width() - blad.maat().width() * s) / 2, vlak.top());
    p.scale(s, s);
    blad.teken(p, s / nominaal);
    p.restore();
}

void tekenRegel(QPainter& p, const Opmaak& o, const std::vector<RapportTabel>& tabellen,
                const std::vector<std::vector<int>>& breedten, const Regel& r, int y)
{
    const RapportTabel& t = tabellen[static_cast<std::size_t>(r.tabel)];
    const int h = o.hoogte(r);
    switch (r.soort) {
    case Regel::Titel:
        p.setFont(letter(11, true));
        p.setPen(Qt::black);
        // 10000 gives a single line room enough. Aligned to the bottom, the title sits close to
        // the rows under it.
        p.drawText(QRect(0, y, 10000, h), Qt::AlignLeft | Qt::AlignBottom,
                   tekst(t.titel) + (r.rij ? QStringLiteral(" (vervolg)") : QString()));
        return;
    case Regel::Toelichting:
        p.setFont(letter(9));
        p.setPen(Qt::black);
        p.drawText(QRect(0, y, 10000, h), Qt::AlignLeft | Qt::AlignVCenter,
                   tekst(t.toelichting[static_cast<std::size_t>(r.toelichting)]));
        return;
    case Regel::Ruimte:
        return;
    case Regel::Kop:
    case Regel::Rij:
        break;
    }
    // Cells missing from a short row are drawn empty. The widths fix the number of columns.
    const Row& cellen = t.rijen[static_cast<std::size_t>(r.soort == Regel::Kop ? 0 : r.rij)];
    const std::vector<int>& w = breedten[static_cast<std::size_t>(r.tabel)];
    p.setFont(letter(9, r.soort == Regel::Kop));
    int x = 0;
    for (std::size_t k = 0; k < w.size(); ++k) {
        const QRect cel(x, y, w[k], h);
        if (r.soort == Regel::Kop)
            p.fillRect(cel, QColor(225, 225, 225));
        p.setPen(QPen(QColor(150, 150, 150), 0));
        p.drawRect(cel);
        p.setPen(Qt::black);
        // Only data rows in columns flagged in t.rechts are right-aligned; column titles always
        // stay left.
        const bool rechts = k < t.rechts.size() && t.rechts[k] && r.soort == Regel::Rij;
        p.drawText(cel.adjusted(o.cel, 0, -o.cel, 0), (rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                   k < cellen.size() ? tekst(cellen[k]) : QString());
        x += w[k];
    }
}

} // namespace

bool drukPaginas(QPagedPaintDevice& apparaat, const Blad& blad, const std::vector<RapportTabel>* tabellen,
                 bool tabellenStaand)
{
    QPainter p;
    if (!p.begin(&apparaat))
        return false;
    const Opmaak o(&apparaat);
    const int breedte = apparaat.width(), hoogte = apparaat.height();
    const int romp = o.kopHoogte;   // the page's body starts below its heading
    // The table pages' layout, portrait when tabellenStaand. The lines are paginated against its
    // painted height, not the height of the first page, which may be landscape.
    QPageLayout tabelpagina = apparaat.pageLayout();
    if (tabellenStaand)
        tabelpagina.setOrientation(QPageLayout::Portrait);
    const QRect tabelvlak = tabelpagina.paintRectPixels(apparaat.logicalDpiY());
    std::vector<std::vector<Regel>> paginas;
    std::vector<std::vector<int>> breedten;
    if (tabellen) {
        paginas = pagineer(*tabellen, o, tabelvlak.height() - romp);
        for (const RapportTabel& t : *tabellen)
            breedten.push_back(kolombreedten(t, o));
    }
    // One sheet page plus the table pages, for "Pagina x van y".
    const int totaal = 1 + static_cast<int>(paginas.size());

    kopregel(p, o, blad, breedte, 1, totaal);
    int y = romp;
    if (tabellen) {
        p.setFont(letter(13, true));
        p.drawText(QRect(0, y, breedte, o.titel.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Rapport van %1").arg(blad.titel().bestand));
        y += o.titel.height() * 2;
    }
    // The sheet fills what is left of the first page below the heading and the optional title.
    tekenBlad(p, blad, QRect(0, y, breedte, hoogte - y));

    // Set before newPage so that it applies to every table page that follows.
    if (!paginas.empty() && tabellenStaand)
        apparaat.setPageOrientation(QPageLayout::Portrait);
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        // When a new page cannot be started, the painter is ended and the failure returned.
        if (!apparaat.newPage()) {
            p.end();
            return false;
        }
        kopregel(p, o, blad, tabelvlak.width(), static_cast<int>(i) + 2, totaal);
        int ry = romp;
        for (const Regel& r : paginas[i]) {
            tekenRegel(p, o, *tabellen, breedten, r, ry);
            ry += o.hoogte(r);
        }
    }
    return p.end();
}

std::optional<QString> schrijfRapport(const Blad& blad, const std::vector<RapportTabel>& tabellen, const QString& pad)
{
    QByteArray inhoud;
    QBuffer buffer(&inhoud);
    // The PDF is built in memory, so the file at pad is written only once every page has been
    // painted.
    buffer.open(QIODevice::WriteOnly);
    bool goed = false;
    {
        QPdfWriter pdf(&buffer);
        // The sheet's dpi, so that text painted on the PDF keeps the size it was measured at.
        pdf.setResolution(blad.dpi());
        pdf.setTitle(QStringLiteral("Rapport van %1").arg(blad.titel().bestand));
        pdf.setCreator(QStringLiteral("ZAVADIDAR"));
        // The first page follows the sheet's shape; drukPaginas turns the table pages to portrait.
        const bool liggend = blad.maat().width() > blad.maat().height();
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), liggend ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        goed = drukPaginas(pdf, blad, &tabellen, true);
    }
    buffer.close();
    // When painting fails, a message naming the file is returned and nothing is written.
    if (!goed)
        return QStringLiteral("Het bestand \"%1\" kan niet worden geschreven.\n%2")
            .arg(pad, QStringLiteral("Het rapport kan niet worden opgemaakt."));
    return schrijfbestand(pad, inhoud);
}

void richtPrinterIn(QPrinter& printer, const Blad& blad)
{
    // The sheet's dpi, for the same reason as the PDF: labels keep their measured size.
    printer.setResolution(blad.dpi());
    // The program's users print on A4; the dialog lets them choose otherwise.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("ZAVADIDAR - %1").arg(blad.titel().bestand));
    printer.setPageOrientation(blad.maat().width() > blad.maat().height() ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
}

} // namespace zd
