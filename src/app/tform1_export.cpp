// The main window's export, report and print commands: they take the
// drawing as it is on screen and hand it to the export module.
#include "app/tform1.h"

#include "export/blad.h"
#include "export/rapport.h"
#include "export/rapportinhoud.h"
#include "export/uitvoer.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>

namespace zd {

namespace {
// The dialog offers PNG, SVG and PDF. Exporteren1Click passes "png" as the default extension and
// ".png" as the suffix of the proposed name, so PNG is what the dialog proposes.
const QString kExportFilter = QStringLiteral("PNG-afbeelding (*.png);;SVG-tekening (*.svg);;PDF-document (*.pdf)");
const QString kPdfFilter = QStringLiteral("PDF-document (*.pdf)");
const QString kRapportOptie = QStringLiteral("Ook het rapport afdrukken (tabellen en oplegreacties)");

// Reduces the decimal separator to one byte for the report tables. A character with no Latin-1
// form (toLatin1 gives 0) falls back to '.', so a comma stays ',' and anything else becomes a
// point.
char tabelteken(QChar c)
{
    return c.toLatin1() ? c.toLatin1() : '.';
}
} // namespace

void TForm1::maakExportMenu(QMenu* bestand)
{
    bestand->addSeparator();
    const struct {
        const char* tekst;
        const char* naam;
        void (TForm1::*slot)();
    } items[] = {{"Exporteren ...", "Exporteren1", &TForm1::Exporteren1Click},
                 {"Rapport (PDF) ...", "Rapport1", &TForm1::Rapport1Click},
                 {"Afdrukvoorbeeld ...", "Afdrukvoorbeeld1", &TForm1::Afdrukvoorbeeld1Click},
                 {"Afdrukken ...", "Afdrukken1", &TForm1::Afdrukken1Click}};
    for (const auto& i : items) {
        QAction* a = bestand->addAction(QString::fromUtf8(i.tekst));
        a->setObjectName(QString::fromLatin1(i.naam));
        connect(a, &QAction::triggered, this, i.slot);
    }
}

// Every export, report and print command starts here and stops on an empty result. The page is
// built from the model and view as they are on screen at that moment. When Blad::maak gives
// nothing, the user is told to zoom out first.
std::optional<Blad> TForm1::uitvoerblad()
{
    // A truss without a file is "naamloos", as in the title bar.
    const Titelgegevens titel{QFileInfo(getoondeNaam()).fileName(),
                              QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))};
    std::optional<Blad> blad = Blad::maak(m_, v_, decimaalteken(), titel);
    if (!blad)
        ui_.warning(QStringLiteral("De tekening is bij deze vergroting te groot om te exporteren of af te drukken.\n"
                                   "Zoom eerst uit met de min-toets van het numerieke toetsenbord."));
    return blad;
}

// Proposes the output file beside the truss file. For "/werk/brug.trs" and "-rapport.pdf" this
// gives "/werk/brug-rapport.pdf". When the truss name has no base name, "trelmon" is used as the
// base instead.
QString TForm1::uitvoernaam(const QString& achtervoegsel) const
{
    const QFileInfo truss(bestandsnaam_);
    const QString basis = truss.completeBaseName().isEmpty() ? QStringLiteral("trelmon") : truss.completeBaseName();
    return truss.absoluteDir().filePath(basis + achtervoegsel);
}

// Cancelling the file dialog ends silently. `schrijf` returns an error text on failure, which is
// shown as an error. It returns nothing on success, and then the success text is shown followed by
// the chosen path.
void TForm1::slaUitvoerOp(const QString& filter, const QString& extensie, const QString& achtervoegsel,
                          const QString& gelukt, const std::function<std::optional<QString>(const QString&)>& schrijf)
{
    const std::optional<QString> pad = ui_.saveFileName(filter, extensie, uitvoernaam(achtervoegsel));
    if (!pad)
        return;
    if (const std::optional<QString> fout = schrijf(*pad)) {
        ui_.error(*fout);
        return;
    }
    ui_.information(gelukt + *pad);
}

void TForm1::Exporteren1Click()
{
    const std::optional<Blad> blad = uitvoerblad();
    if (!blad)
        return;
    slaUitvoerOp(kExportFilter, QStringLiteral("png"), QStringLiteral(".png"), QStringLiteral("De tekening is opgeslagen in "),
                 [&](const QString& pad) { return exporteer(*blad, pad); });
}

// The report tables are built inside the callback, so only once a path has been chosen.
void TForm1::Rapport1Click()
{
    const std::optional<Blad> blad = uitvoerblad();
    if (!blad)
        return;
    slaUitvoerOp(kPdfFilter, QStringLiteral("pdf"), QStringLiteral("-rapport.pdf"), QStringLiteral("Het rapport is opgeslagen in "),
                 [&](const QString& pad) {
                     return schrijfRapport(*blad, rapporttabellen(m_, tabelteken(decimaalteken())), pad);
                 });
}

// The printer is set up from the page before the dialog runs. The report checkbox starts at the
// last choice made, and that choice is remembered only when the dialog is accepted.
void TForm1::Afdrukken1Click()
{
    const std::optional<Blad> blad = uitvoerblad();
    if (!blad)
        return;
    QPrinter printer(QPrinter::HighResolution);
    richtPrinterIn(printer, *blad);
    PrintOptie optie{kRapportOptie, rapportMeedrukken_};
    if (!ui_.printDialog(printer, &optie))
        return;
    rapportMeedrukken_ = optie.aan;
    // The resolution is set after the dialog has run, to the dpi the page was made for.
    printer.setResolution(blad->dpi());
    const std::vector<RapportTabel> tabellen = rapporttabellen(m_, tabelteken(decimaalteken()));
    if (!drukPaginas(printer, *blad, optie.aan ? &tabellen : nullptr))
        ui_.error(QStringLiteral("Het afdrukken is mislukt: de printer kon niet worden gebruikt."));
}

void TForm1::Afdrukvoorbeeld1Click()
{
    const std::optional<Blad> blad = uitvoerblad();
    if (!blad)
        return;
    QPrinter printer(QPrinter::HighResolution);
    richtPrinterIn(printer, *blad);
    PrintOptie optie{kRapportOptie, rapportMeedrukken_};
    const std::vector<RapportTabel> tabellen = rapporttabellen(m_, tabelteken(decimaalteken()));
    ui_.printPreview(
        printer,
        [&](QPrinter* p) {
            p->setResolution(blad->dpi());
            drukPaginas(*p, *blad, optie.aan ? &tabellen : nullptr);
        },
        &optie);
    rapportMeedrukken_ = optie.aan;
}

} // namespace zd
