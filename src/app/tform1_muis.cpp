// Mouse and keyboard of the main window: picking, node creation, the
// selection rectangle, panning, moving the selection, and the key table.
#include "app/paintbox.h"
#include "app/tform1.h"
#include "edit/editing.h"
#include "model/fixedformat.h"
#include "view/kader.h"
#include "view/transform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace zd {

namespace {

Qt::KeyboardModifiers exact(Qt::KeyboardModifiers mods)
{
    return mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool is(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, Qt::KeyboardModifiers wantMods, Qt::MouseButtons wantButtons)
{
    return exact(mods) == wantMods && buttons == wantButtons;
}

const char* const kTekenhulp =
    "( Zie ook popup-menu onder rechter muisknop.)\n\nEen nieuw knooppunt wordt op een bepaalde \nplaats gemaakt "
    "door op die plaats te klikken \nbij gelijktijdig indrukken van de ALT-toets.\n(Tekeningcoordinaten staan op de "
    "statusbalk)\n\nEen of meer knooppunten worden geselecteerd \ndoor deze te omsluiten door met ingedrukte "
    "\nlinkerknop hier een rechthoekig kader om te plaatsen.\nDe selectie wordt GROEN.\n\nGeselecteerde knooppunten "
    "worden verwijderd door \nindrukken van de DELETE-toets \n\nGeselecteerde knooppunten worden verplaatst door "
    "\nslepen met de muis bij gelijktijdig indrukken van \nde Ctrl-toets.\n\nVerplaatsen kan ook met de pijltoetsen "
    "samen met \nde Ctrl-toets.\n\nToets U = selectie Uitlijnen\nToets D = selectie Draaien\nToets H = selectie "
    "spiegelen om Horizontale as\nToets V = selectie spiegelen om Verticale as\n\nEen selectie wordt opgeheven na "
    "indrukken van \nde Spatiebalk.\n";

} // namespace

int TForm1::aangewezenknoop(int X, int Y) const
{
    for (int i = 1; i <= m_.aantalknopen; ++i) {
        const auto p = naarscherm(v_, m_.knoop[i].x, m_.knoop[i].y);
        if (p && std::abs(static_cast<long long>(p->x) - X) < 5 && std::abs(static_cast<long long>(p->y) - Y) < 5)
            return i;
    }
    return 0;
}

void TForm1::maakKnoop(int X, int Y)
{
    const Punt p = naarmodel(v_, X, Y);
    if (!fitsReal6(p.x) || !fitsReal6(p.y)) {
        ui_.warning(QStringLiteral("Op deze plaats kan geen knooppunt worden gemaakt:\nde coördinaten zijn te groot."));
        return;
    }
    backup();
    const auto slot = volgendeknoop(m_);
    if (!slot) {
        ui_.warning(QString::fromUtf8(kMeldingKnopenVol));
        return;
    }
    // x = 0 marks a free slot: a node clicked exactly on the y axis is moved
    // a thousandth of a drawing unit to the right so that it stays a node.
    const double x = round6(p.x) == 0.0 ? 0.001 : p.x;
    m_.knoop[*slot].x = x;
    m_.knoop[*slot].y = p.y;
    herteken();
}

void TForm1::plaatsSteunpunt(int X, int Y)
{
    backup();
    if (!steunpuntklik(m_, e_, aangewezenknoop(X, Y)))
        return;
    // The forces on the drawing must belong to the supports it shows.
    uitrekenen();
    herteken();
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, int X, int Y)
{
    // A new node and the bar end or support put on it are one step.
    const History::Scope eenStap(history_);
    drukpuntx_ = kaderbeginx_ = kaderhoekx_ = X;
    drukpunty_ = kaderbeginy_ = kaderhoeky_ = Y;
    if (e_.prompt.empty())
        kaderactief_ = true;
    if (is(mods, buttons, Qt::ShiftModifier, Qt::LeftButton) || is(mods, buttons, Qt::ControlModifier, Qt::LeftButton))
        kaderactief_ = false;
    if (is(mods, buttons, Qt::AltModifier, Qt::LeftButton)) {
        if (aangewezenknoop(X, Y) != 0)
            return;
        maakKnoop(X, Y);
    }
    if (e_.prompt == kPromptStaaf) {
        staafKlik(aangewezenknoop(X, Y));
    } else if (e_.prompt == kPromptScharnier || e_.prompt == kPromptRol) {
        plaatsSteunpunt(X, Y);
    }
    syncLabels();
}

void TForm1::PaintBox1MouseMove(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, int X, int Y)
{
    Panel4->setText(QString::fromStdString(muispositie(m_, v_, X, Y)));
    PaintBox1->setCursor(is(mods, buttons, Qt::ShiftModifier, Qt::NoButton) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const int n = aangewezenknoop(X, Y);
    if (n != 0) {
        const char sep = decimaalteken().toLatin1();
        PaintBox1->setToolTip(QStringLiteral("    Knoop %1    \n\n    x= %2\n    y= %3\n")
                                  .arg(n)
                                  .arg(QString::fromStdString(fixedFormat(m_.knoop[n].x * m_.schaal, 7, 0, sep)))
                                  .arg(QString::fromStdString(fixedFormat(m_.knoop[n].y * m_.schaal, 7, 0, sep))));
    } else {
        PaintBox1->setToolTip(QString());
    }
    if (kaderactief_) {
        PaintBox1->xorRectangle(kaderbeginx_, kaderbeginy_, kaderhoekx_, kaderhoeky_);
        PaintBox1->xorRectangle(kaderbeginx_, kaderbeginy_, X, Y);
    }
    kaderhoekx_ = X;
    kaderhoeky_ = Y;
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, int X, int Y,
                              QPoint globalPos)
{
    if (is(mods, buttons, Qt::ShiftModifier, Qt::NoButton)) {
        v_.verschuivingx += X - drukpuntx_;
        v_.verschuivingy += Y - drukpunty_;
        herteken();
    } else if (is(mods, buttons, Qt::ControlModifier, Qt::NoButton)) {
        const double dx = (X - drukpuntx_) / v_.vergroting;
        const double dy = (Y - drukpunty_) / v_.vergroting;
        if (verschuifbaar(dx, -dy, true)) {
            backup();
            for (int i = 1; i <= m_.aantalknopen; ++i) {
                if (m_.geselecteerd[i]) {
                    m_.knoop[i].x += dx;
                    m_.knoop[i].y -= dy;
                }
            }
        }
        if (X != drukpuntx_ || Y != drukpunty_)
            herteken();
    }
    if (kaderactief_) {
        kaderactief_ = false;
        PaintBox1->xorRectangle(kaderbeginx_, kaderbeginy_, kaderhoekx_, kaderhoeky_);
        for (int i : knopenInKader(m_, v_, kaderbeginx_, kaderbeginy_, kaderhoekx_, kaderhoeky_)) {
            if (button == Qt::LeftButton)
                m_.geselecteerd[i] = 1;
            else if (button == Qt::RightButton)
                m_.geselecteerd[i] = 0;
        }
        herteken();
    }
    if (button == Qt::LeftButton)
        PaintBox1Click();
    if (button == Qt::RightButton)
        PopupMenu1->popup(globalPos);
}

void TForm1::PaintBox1Click()
{
    v_.gemarkeerdestaaf = 0;
}

void TForm1::Selectieopheffen1Click()
{
    for (int i = 1; i <= m_.aantalknopen; ++i)
        m_.geselecteerd[i] = 0;
    herteken();
}

void TForm1::Knooppunt1Click()
{
    ui_.information(QString::fromUtf8(kTekenhulp));
}

void TForm1::centreren(bool alleenGeselecteerd)
{
    const Verschuiving s = zd::centreren(m_, v_, PaintBox1->width(), PaintBox1->height(), alleenGeselecteerd);
    v_.verschuivingx = s.x;
    v_.verschuivingy = s.y;
    herteken();
}

void TForm1::Centreerhetbeeld1Click()
{
    centreren(false);
}

void TForm1::Karaktergrootte1Click()
{
    volgendekaraktergrootte(v_);
    herteken();
}

void TForm1::zoom(bool in)
{
    if (in)
        inzoomen(v_);
    else
        uitzoomen(v_);
    schrijfTitel();
    herteken();
}

bool TForm1::verschuifbaar(double dx, double dy, bool alleenGeselecteerd)
{
    for (int i = 1; i <= m_.aantalknopen; ++i) {
        if ((!alleenGeselecteerd || m_.geselecteerd[i]) &&
            (!fitsReal6(m_.knoop[i].x + dx) || !fitsReal6(m_.knoop[i].y + dy))) {
            ui_.warning(QString::fromUtf8(kMeldingTeGroot));
            return false;
        }
    }
    return true;
}

void TForm1::verschuifKnopen(int dx, int dy, bool alleenGeselecteerd)
{
    if (!verschuifbaar(dx, dy, alleenGeselecteerd)) {
        herteken();
        return;
    }
    backup();
    for (int i = 1; i <= m_.aantalknopen; ++i) {
        if (!alleenGeselecteerd || m_.geselecteerd[i]) {
            m_.knoop[i].x += dx;
            m_.knoop[i].y += dy;
        }
    }
    herteken();
}

void TForm1::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    // Every matching rule runs, in this order; only Ctrl+S ends the handling.
    const Qt::KeyboardModifiers m = exact(mods);
    const bool keypad = mods & Qt::KeypadModifier;
    if (key == Qt::Key_F1)
        Help1Click();
    if (key == Qt::Key_F2)
        staafnummers1Click();
    if (key == Qt::Key_F3)
        Krachten1Click();
    if (key == Qt::Key_F4)
        Lengten1Click();
    if (key == Qt::Key_F5)
        Knoopnummers1Click();
    if (key == Qt::Key_F6)
        Tabelvanknooppunten1Click();
    if (key == Qt::Key_F7)
        overzicht1Click();
    if (key == Qt::Key_F8)
        LasttabelClick();
    if (key == Qt::Key_Space)
        Selectieopheffen1Click();
    if (key == Qt::Key_Delete)
        Selectieverwijderen();
    if (key == Qt::Key_Insert)
        staafcreatie1Click();
    if (key == Qt::Key_S && m == Qt::ControlModifier) {
        OpbergenClick();
        return;
    }
    if (keypad && key == Qt::Key_Plus)
        zoom(true);
    if (keypad && key == Qt::Key_Minus)
        zoom(false);
    if (key == Qt::Key_Escape) {
        m_.afbreken = true;
        close();
    }
    const int pijl = key == Qt::Key_Left    ? 0
                     : key == Qt::Key_Right ? 1
                     : key == Qt::Key_Up    ? 2
                     : key == Qt::Key_Down  ? 3
                                            : -1;
    if (pijl >= 0 && (m == Qt::ControlModifier || m == Qt::ShiftModifier)) {
        const int dx[] = {-1, 1, 0, 0};
        const int dy[] = {0, 0, 1, -1};
        verschuifKnopen(dx[pijl], dy[pijl], m == Qt::ControlModifier);
    }
    if (key == Qt::Key_A)
        Afstanden1Click();
    if (key == Qt::Key_D)
        Draaien1Click();
    if (key == Qt::Key_U)
        Uitlijnen1Click();
    if (key == Qt::Key_H)
        SpiegelenHorizontaleas1Click();
    if (key == Qt::Key_V)
        SpiegelenVerticaleas1Click();
    if (key == Qt::Key_P)
        PuntlastenClick();
    if (key == Qt::Key_R)
        Resultante1Click();
    if (key == Qt::Key_S && m != Qt::ControlModifier)
        Schaal1Click();
    if (key == Qt::Key_K)
        Karaktergrootte1Click();
    if (key == Qt::Key_C)
        centreren(false);
    if (key == Qt::Key_C && m == Qt::ControlModifier)
        centreren(true);
    if (key == Qt::Key_Z && m == Qt::ControlModifier)
        Undo1Click();
    if ((key == Qt::Key_Y && m == Qt::ControlModifier)
        || (key == Qt::Key_Z && m == (Qt::ControlModifier | Qt::ShiftModifier)))
        Opnieuw1Click();
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    FormKeyDown(e->key(), e->modifiers());
}

bool TForm1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != PaintBox1)
        return QMainWindow::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        PaintBox1MouseDown(me->button(), me->modifiers(), me->buttons(), me->position().toPoint().x(),
                           me->position().toPoint().y());
        return true;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        PaintBox1MouseMove(me->modifiers(), me->buttons(), me->position().toPoint().x(), me->position().toPoint().y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        PaintBox1MouseUp(me->button(), me->modifiers(), me->buttons(), me->position().toPoint().x(),
                         me->position().toPoint().y(), me->globalPosition().toPoint());
        return true;
    }
    default:
        return QMainWindow::eventFilter(watched, e);
    }
}

} // namespace zd
