// Commands of the main window that open other windows or call the editing,
// view and analysis code. Each slot asks, calls the command, recalculates
// where forces can change and repaints. A command that changes the truss
// without calling the undo hook itself gets it called here first (a call
// followed by no change records nothing).
#include "app/paintbox.h"
#include "app/ritterdlg.h"
#include "app/tform1.h"
#include "auxiliary/aboutdlg.h"
#include "auxiliary/clipboarddlg.h"
#include "auxiliary/helpdlg.h"
#include "auxiliary/plaatjedlg.h"
#include "edit/coordinatendlg.h"
#include "edit/editcommands.h"
#include "edit/geometriedlgs.h"
#include "edit/splitsdlg.h"
#include "subtruss/axiaaldlg.h"
#include "subtruss/deelcommands.h"
#include "subtruss/deeldefdlg.h"
#include "tables/lastcalc.h"
#include "tables/lastdlg.h"
#include "tables/tabeldlgs.h"
#include "view/schaaldlg.h"
#include "model/fixedformat.h"
#include "tables/tablerows.h"
#include "view/raster.h"
#include "view/toggles.h"

#include <QAction>
#include <QLocale>
#include <cmath>
#include <QSpinBox>
#include <QLabel>

namespace zd {

// Sets each checkable view action from the flags in v_, looking actions up by object name; the bar
// number, force and length flags each drive two actions (the …1 and …2 names), so both menus
// always agree. A name that findChild does not find is skipped.
void TForm1::zetVinkjes()
{
    const std::pair<const char*, bool> vinkjes[] = {
        {"staafnummers1", v_.toonstaafnummers}, {"Krachten1", v_.toonkrachten}, {"Lengten1", v_.toonlengten},
        {"staafnummers2", v_.toonstaafnummers}, {"Krachten2", v_.toonkrachten}, {"Lengten2", v_.toonlengten},
        {"Knoopnummers1", v_.toonknoopnummers}, {"Resultante1", v_.resultante}, {"Raster1", v_.raster},
        {"Trekdrukkleuren1", v_.trekdruk}, {"Nulstaven1", v_.nulstaven},
    };
    for (auto [naam, aan] : vinkjes)
        if (auto* a = findChild<QAction*>(QString::fromLatin1(naam)))
            a->setChecked(aan);
    // Status bar, check marks and drawing always tell the same.
    Panel3->setText(QString::fromStdString(labelcaption(v_)));
}

// zd::staafnummers1Click flips the bar-number flag and returns a caption. zetVinkjes then brings
// both menus in line and rewrites Panel3, and the cleared prompt is dropped before the repaint.
void TForm1::staafnummers1Click()
{
    Panel3->setText(QString::fromStdString(zd::staafnummers1Click(v_)));
    zetVinkjes();
    e_.prompt.clear();
    herteken();
}

void TForm1::Krachten1Click()
{
    // When switching forces on needs fresh results, r.herberekenen is set. uitrekenen then runs
    // before the repaint, so the drawing never shows forces from an older truss.
    const KrachtenAan r = zd::Krachten1Click(v_);
    if (r.herberekenen)
        uitrekenen();
    Panel3->setText(QString::fromStdString(r.caption));
    zetVinkjes();
    herteken();
}

void TForm1::Lengten1Click()
{
    Panel3->setText(QString::fromStdString(zd::Lengten1Click(v_)));
    zetVinkjes();
    e_.prompt.clear();
    herteken();
}

void TForm1::Knoopnummers1Click()
{
    // Only the one node-number action is checked here; zetVinkjes is not called, so Panel3 keeps
    // its current text.
    zd::Knoopnummers1Click(v_);
    if (auto* a = findChild<QAction*>(QStringLiteral("Knoopnummers1")))
        a->setChecked(v_.toonknoopnummers);
    e_.prompt.clear();
    herteken();
}

void TForm1::Resultante1Click()
{
    // Resultante1 is a member pointer, so no findChild lookup is needed.
    zd::Resultante1Click(v_);
    Resultante1->setChecked(v_.resultante);
    herteken();
}
void TForm1::Schaal1Click()
{
    // The undo copy is taken before the dialog opens; if the dialog is cancelled and nothing
    // changes, that copy records nothing.
    backup();
    zd::Schaal1Click(ui_, *schaaldlg_, m_, v_, QLocale());
    // The new scale is written out before the repaint, so the drawing and the written scale match.
    schrijfSchaal();
    herteken();
}
void TForm1::Ritter1Click()
{
    // The dialog is set up with the current bar count before it is shown. A cancelled dialog
    // leaves the truss and the drawing untouched.
    ritterdlg_->begin(m_.aantalstaven);
    if (ui_.exec(*ritterdlg_) != QDialog::Accepted)
        return;
    const int s1 = ritterdlg_->staaf1spin->value();
    const int s2 = ritterdlg_->staaf2spin->value();
    const int s3 = ritterdlg_->staaf3spin->value();
    // A refused step changes nothing; a taken one recalculates, and a truss
    // that moves is refused before: the mechanism drawn stays as it is.
    reken(
        [&](const RekenOpties& o) {
            // Only the messages are filled in; ritterstap works directly on m_.
            Rekenresultaat r;
            r.meldingen = ritterstap(m_, s1, s2, s3, o);
            return r;
        },
        false);
    herteken();
}
void TForm1::Help1Click()
{
    ui_.exec(*helpdlg_);
}

void TForm1::plaatje1Click()
{
    // Unlike Help and About, this dialog is followed by a repaint once it closes.
    ui_.exec(*plaatjedlg_);
    herteken();
}

void TForm1::About1Click()
{
    ui_.exec(*aboutdlg_);
}

void TForm1::Aboutauteur1Click()
{
    ui_.exec(*auteurdlg_);
}
namespace {
// Modeless: shown, raised and filled anew.
void toon(QDialog& venster)
{
    // Shows the window, brings it to the front and gives it focus. Calling this again on an open
    // window raises that window rather than opening a second one.
    venster.show();
    venster.raise();
    venster.activateWindow();
}
} // namespace

void TForm1::Tabelvanknooppunten1Click()
{
    toon(*knoopdlg_);
    herteken();
}

void TForm1::overzicht1Click()
{
    // A truss without bars gets no bar table; the click does nothing.
    if (m_.aantalstaven == 0)
        return;
    toon(*staaftabeldlg_);
}

void TForm1::LasttabelClick()
{
    toon(*lasttabeldlg_);
}
// Packs main-window actions into callbacks that the edit commands call. staafnummersAan and
// krachtenAan act only when the display is off, because the Click slots toggle; calling them while
// the display is on would switch it off.
EditHooks TForm1::hooks()
{
    EditHooks h;
    h.backup = [this] { backup(); };
    h.uitrekenen = [this] { uitrekenen(); };
    h.repaint = [this] { herteken(); };
    h.staafnummersAan = [this] {
        if (!v_.toonstaafnummers)
            staafnummers1Click();
    };
    h.krachtenAan = [this] {
        if (!v_.toonkrachten)
            Krachten1Click();
    };
    h.verbergPanel5 = [this] { Panel5->hide(); };
    return h;
}

void TForm1::Selectieverwijderen()
{
    zd::Selectieverwijderen(m_, e_, ui_, hooks());
    herteken();
}

void TForm1::staafcreatie1Click()
{
    staafcreatie(e_);
    herteken();
}

// No repaint here: the command reaches herteken itself through hooks().
void TForm1::staafKlik(int knoop)
{
    staafklikCommand(m_, e_, v_, ui_, knoop, hooks());
}

void TForm1::Verwijderen1Click()
{
    zd::Verwijderen1Click(m_, v_, ui_, hooks());
    herteken();
}

void TForm1::Splitsen1Click()
{
    zd::Splitsen1Click(m_, ui_, *splitsdlg_, hooks());
    herteken();
}

void TForm1::Scharnierpunt1Click()
{
    // The undo copy is taken here, before the command, which gets hooks() for any recalculation or
    // repaint.
    backup();
    zd::Scharnierpunt1Click(e_, hooks());
    herteken();
}

void TForm1::Roloplegging1Click()
{
    backup();
    zd::Roloplegging1Click(m_, e_, ui_, hooks());
    herteken();
}
void TForm1::PuntlastenClick()
{
    // A non-empty text is a refusal. It is shown as a warning and the load dialog does not open.
    const std::string weigering = puntlastweigering(m_);
    if (!weigering.empty()) {
        ui_.warning(QString::fromStdString(weigering));
        return;
    }
    ui_.exec(*lastdlg_);
}
void TForm1::clipboard1Click()
{
    // The explanation is modal and must be closed before the modeless clipboard window appears.
    ui_.information(QString::fromUtf8(
        "Hierna wordt de inhoud van het clipboard getoond.\n\nHet clipboard wordt gevuld met de scherminhoud\nna "
        "indrukken van de PrintScreen toets.\n\nZo kunnen twee na elkaar getoonde afbeeldingen \neenvoudig met "
        "elkaar worden vergeleken. \n"));
    toon(*clipboarddlg_);
}

// Same callbacks as hooks() plus file-name access for the sub-truss commands. zetBestandsnaam
// marks the name as a part file and resets opgeslagen_, then rewrites the title.
DeelHooks TForm1::deelhooks()
{
    DeelHooks h;
    h.backup = [this] { backup(); };
    h.uitrekenen = [this] { uitrekenen(); };
    h.repaint = [this] { herteken(); };
    h.opbergenAls = [this] { Opbergenals1Click(); };
    h.toonPanel5 = [this](bool aan) { Panel5->setVisible(aan); };
    h.bestandsnaam = [this] { return bestandsnaam_; };
    h.zetBestandsnaam = [this](const QString& naam) {
        // That file now holds the part, not this truss.
        bestandsnaam_ = naam;
        naamIsDeel_ = true;
        opgeslagen_.reset();
        schrijfTitel();
    };
    h.vervangen = [this](const QString& deelbestand, int staaf) {
        // vervangstaaf_ receives the part file as a std::string path and changes m_ in place.
        vervangstaaf_.vervangen(deelbestand.toStdString(), staaf, m_);
    };
    h.axiaalVoorstel = [this](const QString& bestand) { return vervangstaaf_.voorstel(bestand.toStdString()); };
    return h;
}

void TForm1::Vervangen1Click()
{
    zd::Vervangen1Click(m_, e_, ui_, deelhooks());
    herteken();
}

void TForm1::Geenopleggingen1Click()
{
    backup();
    zd::Geenopleggingen1Click(m_, ui_, *axiaaldlg_, deelhooks());
    herteken();
}

void TForm1::Importeren1Click()
{
    zd::Importeren1Click(m_, e_, ui_, *deeldefdlg_, deelhooks());
    herteken();
}

void TForm1::Afstanden1Click()
{
    backup();
    // The backup is taken here, and hooks() is also passed on for the command's own recalculation
    // and repaint.
    afstand_instellen(m_, ui_, *afstanddlg_, hooks());
    herteken();
}

void TForm1::Uitlijnen1Click()
{
    uitlijnen(m_, ui_, *uitlijndlg_, hooks());
    herteken();
}

void TForm1::Draaien1Click()
{
    Selectiedraaien(m_, ui_, *draaidlg_, hooks());
    herteken();
}

void TForm1::SpiegelenHorizontaleas1Click()
{
    backup();
    Spiegel_horas(m_, ui_, hooks());
    herteken();
}

void TForm1::SpiegelenVerticaleas1Click()
{
    backup();
    Spiegel_vertas(m_, ui_, hooks());
    herteken();
}

// ---- Drawing without the Alt key, pointing at bars, the grid

namespace {
// The separator the number texts use; a point where the system's is no
// single byte.
char scheidingsteken()
{
    return decimaalteken(QLocale());
}
} // namespace

void TForm1::Knooppuntplaatsen1Click()
{
    knoopmodus(e_);
    herteken();
}

void TForm1::Knoopopcoordinaten1Click()
{
    // The dialog opens with the last entered millimetre values. The answer is kept even if the
    // place turns out to be taken, so the next attempt starts from it.
    const char sep = scheidingsteken();
    const auto p = vraagPositie(ui_, *coordinatendlg_, QStringLiteral("Knooppunt op coördinaten"), laatsteXmm_,
                                laatsteYmm_, sep);
    if (!p)
        return;
    laatsteXmm_ = p->x;
    laatsteYmm_ = p->y;
    // Millimetres are converted to drawing units before the occupancy test and node creation.
    const Punt q{tekeneenheden(m_, p->x), tekeneenheden(m_, p->y)};
    // If either coordinate fails fitsReal6, the occupancy test is skipped and q still goes to
    // maakKnoop.
    if (fitsReal6(q.x) && fitsReal6(q.y)) {
        // A non-zero result is the number of the node already at that place; the warning names it
        // and no node is made.
        if (const int bezet = knoopop(m_, q.x, q.y)) {
            ui_.warning(QString::fromStdString(meldingPlaatsBezet(bezet)));
            return;
        }
    }
    maakKnoop(q);
}

void TForm1::Knoopverplaatsen1Click()
{
    // The popup node is read and reset at once, so a second trigger without a new popup finds 0
    // and returns.
    const int n = popupKnoop_;
    popupKnoop_ = 0;
    if (n < 1 || n > m_.aantalknopen || !knoopInGebruik(m_, n))
        return;
    const auto p = vraagPositie(ui_, *coordinatendlg_, QStringLiteral("Knooppunt %1 verplaatsen").arg(n),
                                millimeters(m_, m_.knoop[n].x), millimeters(m_, m_.knoop[n].y),
                                scheidingsteken());
    if (!p)
        return;
    // The backup is handed over as a callback rather than called here, so verplaatsknoop decides
    // when to record. A non-empty message means a refusal, and then nothing is recalculated.
    const std::string melding = verplaatsknoop(m_, n, p->x, p->y, [this] { backup(); });
    if (!melding.empty()) {
        ui_.warning(QString::fromStdString(melding));
        return;
    }
    uitrekenen();
    herteken();
}

void TForm1::Staafwissen1Click()
{
    const int s = popupStaaf_;
    popupStaaf_ = 0;
    if (s < 1 || s > m_.aantalstaven || !staafInGebruik(m_, s))
        return;
    // The flag stays true only while the command runs. Afterwards herstelPopupMarkering restores
    // the popup marking.
    staafOpdrachtBezig_ = true;
    verwijderAangewezenStaaf(m_, v_, ui_, s, hooks());
    staafOpdrachtBezig_ = false;
    herstelPopupMarkering();
}

void TForm1::Staafsplitsen1Click()
{
    const int s = popupStaaf_;
    popupStaaf_ = 0;
    if (s < 1 || s > m_.aantalstaven || !staafInGebruik(m_, s))
        return;
    staafOpdrachtBezig_ = true;
    splitsAangewezenStaaf(m_, ui_, *splitsdlg_, s, hooks());
    staafOpdrachtBezig_ = false;
    herstelPopupMarkering();
}

void TForm1::Raster1Click()
{
    // Switching the grid off asks nothing; switching it on asks for the spacing first.
    if (v_.raster) {
        v_.raster = false;
    } else {
        const char sep = scheidingsteken();
        const double a = v_.rasterafstand;
        // Whole spacings get no decimals and others get three: 10 gives "10", 2.5 gives "2" sep
        // "500".
        const QString standaard = QString::fromStdString(fixedFormat(a, 15, a == std::floor(a) ? 0 : 3, sep));
        const QString antwoord =
            ui_.inputBox(QStringLiteral("Raster"), QStringLiteral("Rasterafstand in mm"), standaard);
        const Getal g = leesgetal(antwoord.toStdString(), sep);
        if (!g.waarde) {
            ui_.warning(QString::fromStdString(g.melding));
        } else if (*g.waarde <= 0.0) {
            ui_.warning(QStringLiteral("De rasterafstand moet groter zijn dan 0 mm."));
        } else {
            v_.rasterafstand = *g.waarde;
            v_.raster = true;
            // When rastermaat fails at this scale, the grid goes off again with a warning, but the
            // new spacing stays in v_.rasterafstand.
            if (!rastermaat(m_, v_)) {
                v_.raster = false;
                ui_.warning(QStringLiteral("Bij deze schaal kan dit raster niet worden getoond."));
            }
        }
    }
    // Runs after every branch, including refusals, so the check mark and the drawing follow
    // v_.raster.
    herteken();
}

} // namespace zd
