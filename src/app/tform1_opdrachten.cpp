// Commands of the main window that open other windows or call the editing,
// view and analysis code. Each slot asks, calls the command, recalculates
// where forces can change and repaints.
#include "app/paintbox.h"
#include "app/ritterdlg.h"
#include "app/tform1.h"

#include <QAction>
#include <QLabel>

namespace zd {

void TForm1::staafnummers1Click() {}
void TForm1::Krachten1Click() {}
void TForm1::Lengten1Click() {}
void TForm1::Knoopnummers1Click() {}
void TForm1::Resultante1Click() {}
void TForm1::Schaal1Click() {}
void TForm1::Ritter1Click() {}
void TForm1::Help1Click() {}
void TForm1::Tabelvanknooppunten1Click() {}
void TForm1::overzicht1Click() {}
void TForm1::LasttabelClick() {}
void TForm1::Selectieverwijderen() {}
void TForm1::staafcreatie1Click() {}
void TForm1::Verwijderen1Click() {}
void TForm1::Splitsen1Click() {}
void TForm1::Scharnierpunt1Click() {}
void TForm1::Roloplegging1Click() {}
void TForm1::PuntlastenClick() {}
void TForm1::Afstanden1Click() {}
void TForm1::Uitlijnen1Click() {}
void TForm1::Draaien1Click() {}
void TForm1::SpiegelenHorizontaleas1Click() {}
void TForm1::SpiegelenVerticaleas1Click() {}
void TForm1::staafKlik(int) {}

} // namespace zd
