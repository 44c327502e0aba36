// Commands of the main window that open other windows or call the editing,
// view and analysis code. Each slot asks, calls the command, recalculates
// where forces can change and repaints.
#include "app/paintbox.h"
#include "app/ritterdlg.h"
#include "app/tform1.h"
#include "tables/lastcalc.h"
#include "tables/lastdlg.h"
#include "tables/tabeldlgs.h"
#include "view/schaaldlg.h"
#include "view/toggles.h"

#include <QAction>
#include <QLabel>

namespace zd {

void TForm1::zetVinkjes()
{
    const std::pair<const char*, bool> vinkjes[] = {
        {"staafnummers1", v_.toonstaafnummers}, {"Krachten1", v_.toonkrachten}, {"Lengten1", v_.toonlengten},
        {"staafnummers2", v_.toonstaafnummers}, {"Krachten2", v_.toonkrachten}, {"Lengten2", v_.toonlengten},
    };
    for (auto [naam, aan] : vinkjes)
        if (auto* a = findChild<QAction*>(QString::fromLatin1(naam)))
            a->setChecked(aan);
}

void TForm1::staafnummers1Click()
{
    Panel3->setText(QString::fromStdString(zd::staafnummers1Click(v_)));
    zetVinkjes();
    e_.prompt.clear();
    herteken();
}

void TForm1::Krachten1Click()
{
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
    zd::Knoopnummers1Click(v_);
    if (auto* a = findChild<QAction*>(QStringLiteral("Knoopnummers1")))
        a->setChecked(v_.toonknoopnummers);
    e_.prompt.clear();
    herteken();
}

void TForm1::Resultante1Click()
{
    zd::Resultante1Click(v_);
    Resultante1->setChecked(v_.resultante);
    herteken();
}
void TForm1::Schaal1Click()
{
    zd::Schaal1Click(ui_, *schaaldlg_, m_, v_, QLocale());
    schrijfSchaal();
    herteken();
}
void TForm1::Ritter1Click() {}
void TForm1::Help1Click() {}
namespace {
// Modeless: shown, raised and filled anew.
void toon(QDialog& venster)
{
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
    if (m_.aantalstaven == 0)
        return;
    toon(*staaftabeldlg_);
}

void TForm1::LasttabelClick()
{
    toon(*lasttabeldlg_);
}
void TForm1::Selectieverwijderen() {}
void TForm1::staafcreatie1Click() {}
void TForm1::Verwijderen1Click() {}
void TForm1::Splitsen1Click() {}
void TForm1::Scharnierpunt1Click() {}
void TForm1::Roloplegging1Click() {}
void TForm1::PuntlastenClick()
{
    const std::string weigering = puntlastweigering(m_);
    if (!weigering.empty()) {
        ui_.warning(QString::fromStdString(weigering));
        return;
    }
    ui_.exec(*lastdlg_);
}
void TForm1::Afstanden1Click() {}
void TForm1::Uitlijnen1Click() {}
void TForm1::Draaien1Click() {}
void TForm1::SpiegelenHorizontaleas1Click() {}
void TForm1::SpiegelenVerticaleas1Click() {}
void TForm1::staafKlik(int) {}

} // namespace zd
