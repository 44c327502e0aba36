// How the forces are found: the step window, the tension/compression
// colours, zero-force bars by the rules and the force diagram. The windows
// are modeless and hold copies of what they show; every repaint of the
// drawing hands them the last calculation, so they follow any change of the
// truss, by whatever command.
#include "analysis/cremona.h"
#include "app/tform1.h"
#include "explain/krachtenplandlg.h"
#include "explain/plaatsing.h"
#include "explain/stappendlg.h"
#include "explain/stapregels.h"
#include "view/raster.h"

#include <QAction>
#include <QScreen>

namespace zd {

namespace {

// Beside the drawing, the first time only; not on the other window when
// that one is open.
void toonNaast(QDialog& venster, const QWidget& hoofd, const QDialog& ander)
{
    if (!venster.property("geplaatst").toBool()) {
        venster.setProperty("geplaatst", true);
        const QScreen* s = hoofd.screen();
        const QRect scherm = s ? s->availableGeometry() : hoofd.geometry();
        const std::optional<QRect> bezet =
            ander.isVisible() ? std::optional<QRect>(ander.frameGeometry()) : std::nullopt;
        venster.move(plaatsNaast(hoofd.geometry(), venster.frameGeometry().size(), scherm, bezet));
    }
    venster.show();
    venster.raise();
}

} // namespace

void TForm1::koppelUitleg()
{
    stappendlg_ = std::make_unique<Tstappendlg>(this);
    krachtenplandlg_ = std::make_unique<Tkrachtenplandlg>(this);
    connect(stappendlg_.get(), &Tstappendlg::stapGekozen, this, [this] { herteken(); });
    connect(stappendlg_.get(), &Tstappendlg::gesloten, this, [this] {
        // The drawing shows the whole calculation again.
        if (v_.stap)
            herteken();
    });
    connect(krachtenplandlg_.get(), &Tkrachtenplandlg::staafAangeklikt, this, [this](int staaf) {
        if (Table<Staaf>::inRange(staaf) && staaf <= m_.aantalstaven && staafInGebruik(m_, staaf)) {
            v_.gemarkeerdestaaf = staaf;
            herteken();
        }
    });
}

void TForm1::volgUitleg()
{
    const QChar sep = decimaalteken();
    if (stappendlg_ && stappendlg_->isVisible()) {
        stappendlg_->toon(stapregels(m_, stappen_, v_.nulstaven, sep.toLatin1() ? sep.toLatin1() : '.'), sep);
        v_.stap = stappendlg_->beeld();
    } else {
        v_.stap.reset();
    }
    if (krachtenplandlg_ && krachtenplandlg_->isVisible())
        krachtenplandlg_->toon(krachtenplan(m_), v_.gemarkeerdestaaf, sep);
}

void TForm1::Stapvoorstap1Click()
{
    toonNaast(*stappendlg_, *this, *krachtenplandlg_);
    herteken();
}

void TForm1::Trekdrukkleuren1Click()
{
    v_.trekdruk = !v_.trekdruk;
    zetVinkjes();
    herteken();
}

void TForm1::Nulstaven1Click()
{
    v_.nulstaven = !v_.nulstaven;
    zetVinkjes();
    if (v_.nulstaven) {
        // The explanations come first in the step window.
        toonNaast(*stappendlg_, *this, *krachtenplandlg_);
        volgUitleg();
        stappendlg_->kies(0);
    }
    herteken();
}

void TForm1::Krachtenplan1Click()
{
    toonNaast(*krachtenplandlg_, *this, *stappendlg_);
    herteken();
}

void TForm1::stapMetPijl(int richting)
{
    if (!stappendlg_->isVisible())
        return;
    if (richting < 0)
        stappendlg_->vorige();
    else
        stappendlg_->volgende();
}

void TForm1::klikOpStaaf(Qt::KeyboardModifiers mods, int X, int Y)
{
    const Qt::KeyboardModifiers m = mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!krachtenplandlg_->isVisible() || m != Qt::NoModifier || !e_.prompt.empty() || X != drukpuntx_ ||
        Y != drukpunty_)
        return;
    if (aangewezenknoop(X, Y) == 0)
        v_.gemarkeerdestaaf = aangewezenstaaf(m_, v_, X, Y);
    // The click took the mark off, or put it on another bar: the diagram
    // shows the same at once.
    herteken();
}

} // namespace zd
