// Mouse and keyboard of the main window: picking, node creation, the
// selection rectangle, panning, moving the selection, and the key table.
#include "app/paintbox.h"
#include "app/tform1.h"
#include "edit/editing.h"
#include "model/fixedformat.h"
#include "view/kader.h"
#include "view/raster.h"
#include "view/transform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

namespace zd {

namespace {

// Keeps only Shift, Ctrl, Alt and Meta, so flags such as the keypad flag do not spoil a
// comparison. Ctrl with the keypad plus still counts as exactly Ctrl.
Qt::KeyboardModifiers exact(Qt::KeyboardModifiers mods)
{
    return mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// True only for exactly these modifiers and exactly these buttons. For example, Ctrl+Shift with
// the left button is not Ctrl with the left button.
bool is(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, Qt::KeyboardModifiers wantMods, Qt::MouseButtons wantButtons)
{
    return exact(mods) == wantMods && buttons == wantButtons;
}

// The drawing help shown by Knooppunt1Click, in the interface's language.
const char* const kTekenhulp =
    "( Zie ook popup-menu onder rechter muisknop.)\n\nEen nieuw knooppunt wordt op een bepaalde \nplaats gemaakt "
    "door op die plaats te klikken \nbij gelijktijdig indrukken van de ALT-toets.\n(Tekeningcoordinaten staan op de "
    "statusbalk)\n\nGebruikt het bureaublad ALT+klik zelf (om vensters te \nverplaatsen), kies dan "
    "Knooppunten plaatsen (toets N):\nelke klik met de linkerknop maakt dan een knooppunt.\nNog eens N "
    "maakt er een eind aan.\nEen knooppunt op een exacte plaats (in mm, zoals \nin de knooppunt-tabel): "
    "Knooppunt op coördinaten ...\nVerplaatsen in mm: rechter muisknop op het knooppunt.\nToets G = "
    "Raster: nieuwe knooppunten en verplaatsen \nmet de Ctrl-toets springen naar het raster.\n\nEen of meer knooppunten worden geselecteerd \ndoor deze te omsluiten door met ingedrukte "
    "\nlinkerknop hier een rechthoekig kader om te plaatsen.\nDe selectie wordt GROEN.\n\nGeselecteerde knooppunten "
    "worden verwijderd door \nindrukken van de DELETE-toets \n\nGeselecteerde knooppunten worden verplaatst door "
    "\nslepen met de muis bij gelijktijdig indrukken van \nde Ctrl-toets.\n\nVerplaatsen kan ook met de pijltoetsen "
    "samen met \nde Ctrl-toets.\n\nToets U = selectie Uitlijnen\nToets D = selectie Draaien\nToets H = selectie "
    "spiegelen om Horizontale as\nToets V = selectie spiegelen om Verticale as\n\nEen selectie wordt opgeheven na "
    "indrukken van \nde Spatiebalk.\n";

} // namespace

// Scans the nodes from 1 upward and returns the first whose screen point lies within 4 pixels in
// both x and y, which is a square, not a circle. Nodes that naarscherm cannot place are skipped.
// The differences are taken in long long. Example: a node at (100,100) is picked from (104,96) but
// not from (105,100).
int TForm1::aangewezenknoop(int X, int Y) const
{
    for (int i = 1; i <= m_.aantalknopen; ++i) {
        const auto p = naarscherm(v_, m_.knoop[i].x, m_.knoop[i].y);
        if (p && std::abs(static_cast<long long>(p->x) - X) < 5 && std::abs(static_cast<long long>(p->y) - Y) < 5)
            return i;
    }
    return 0;
}

// The coordinates are checked before backup, so an impossible place records no undo step. A full
// node table is only found after backup; the header's rule then leaves the history as it was,
// because nothing changed.
int TForm1::maakKnoop(Punt p)
{
    if (!fitsReal6(p.x) || !fitsReal6(p.y)) {
        ui_.warning(QStringLiteral("Op deze plaats kan geen knooppunt worden gemaakt:\nde coördinaten zijn te groot."));
        return 0;
    }
    backup();
    const auto slot = volgendeknoop(m_);
    if (!slot) {
        ui_.warning(QString::fromUtf8(kMeldingKnopenVol));
        return 0;
    }
    zetknoop(m_, *slot, p.x, p.y);
    herteken();
    return *slot;
}

// Snaps only when rastermaat gives a nonzero grid. If the snapped point lands within pick distance
// of an existing node, no node is made and 0 is returned.
int TForm1::maakKnoop(int X, int Y)
{
    Punt p = naarmodel(v_, X, Y);
    if (rastermaat(m_, v_)) {
        p = oprooster(m_, v_, p);
        // Snapped onto a node that is there already: as a click on that node.
        const auto q = naarscherm(v_, p.x, p.y);
        if (q && aangewezenknoop(q->x, q->y) != 0)
            return 0;
    }
    return maakKnoop(p);
}

// steunpuntklik works from the edit state in `e_`. When it reports that nothing changed, no
// recalculation or repaint follows.
void TForm1::plaatsSteunpunt(int knoop)
{
    backup();
    if (!steunpuntklik(m_, e_, knoop))
        return;
    // The forces on the drawing must belong to the supports it shows.
    uitrekenen();
    herteken();
}

// The press point is stored three times: drukpunt for the pan and move distance, and kaderbegin
// and kaderhoek as a zero-sized rectangle. The selection rectangle starts only when no mode prompt
// is active, and never for Shift+left or Ctrl+left, which pan and move instead.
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
    int nieuw = 0;
    // Alt+left on an existing node returns at once, skipping the mode actions and syncLabels.
    if (is(mods, buttons, Qt::AltModifier, Qt::LeftButton)) {
        if (aangewezenknoop(X, Y) != 0)
            return;
        nieuw = maakKnoop(X, Y);
    }
    // A node snapped to the grid may lie beyond the pick distance of the
    // pointer; the modes act on it all the same.
    const int onder = nieuw != 0 ? nieuw : aangewezenknoop(X, Y);
    // In node mode, only a plain left click on empty space makes a node. An Alt click has already
    // made one here, so `onder` is nonzero and no second node is made.
    if (e_.prompt == kPromptStaaf) {
        staafKlik(onder);
    } else if (e_.prompt == kPromptScharnier || e_.prompt == kPromptRol) {
        plaatsSteunpunt(onder);
    } else if (e_.prompt == kPromptKnoop && is(mods, buttons, Qt::NoModifier, Qt::LeftButton) && onder == 0) {
        maakKnoop(X, Y);
    }
    syncLabels();
}

// The pointer position is shown in the status bar and remembered for the wheel and tooltip.
void TForm1::PaintBox1MouseMove(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, int X, int Y)
{
    Panel4->setText(QString::fromStdString(muispositie(m_, v_, X, Y)));
    // A cross while a click places a node, so the mode shows at the pointer.
    PaintBox1->setCursor(is(mods, buttons, Qt::ShiftModifier, Qt::NoButton) ? Qt::PointingHandCursor
                         : e_.prompt == kPromptKnoop                         ? Qt::CrossCursor
                                                                             : Qt::ArrowCursor);
    muisOpBlad_ = true;
    muisx_ = X;
    muisy_ = Y;
    knoopTooltip(X, Y);
    // The rectangle is drawn by XOR: drawing the previous rectangle again erases it, then the new
    // one is drawn. kaderhoek follows the pointer even when no rectangle is active, so the last
    // drawn corner is always known for erasing.
    if (kaderactief_) {
        PaintBox1->xorRectangle(kaderbeginx_, kaderbeginy_, kaderhoekx_, kaderhoeky_);
        PaintBox1->xorRectangle(kaderbeginx_, kaderbeginy_, X, Y);
    }
    kaderhoekx_ = X;
    kaderhoeky_ = Y;
}

void TForm1::knoopTooltip(int X, int Y)
{
    const int n = aangewezenknoop(X, Y);
    if (n != 0) {
        // The tooltip shows the coordinates multiplied by m_.schaal, written with the window's
        // decimal separator.
        const char sep = decimaalteken().toLatin1();
        PaintBox1->setToolTip(QStringLiteral("    Knoop %1    \n\n    x= %2\n    y= %3\n")
                                  .arg(n)
                                  .arg(QString::fromStdString(fixedFormat(m_.knoop[n].x * m_.schaal, 7, 0, sep)))
                                  .arg(QString::fromStdString(fixedFormat(m_.knoop[n].y * m_.schaal, 7, 0, sep))));
    } else if (!PaintBox1->toolTip().isEmpty()) {
        // A tip already on the screen stays unless it is hidden.
        PaintBox1->setToolTip(QString());
        QToolTip::hideText();
    }
}

// A Shift release pans the view by the distance from press to release, in 64-bit arithmetic. A
// Ctrl release moves the selection by that distance divided by vergroting, with y negated because
// screen y grows downward. Example: 50 px right and 20 px up at vergroting 2 give d = (25, 10).
void TForm1::PaintBox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, int X, int Y,
                              QPoint globalPos)
{
    if (is(mods, buttons, Qt::ShiftModifier, Qt::NoButton)) {
        verschuifbeeld(v_, std::int64_t{X} - drukpuntx_, std::int64_t{Y} - drukpunty_);
        herteken();
    } else if (is(mods, buttons, Qt::ControlModifier, Qt::NoButton)) {
        Punt d{(X - drukpuntx_) / v_.vergroting, -(Y - drukpunty_) / v_.vergroting};
        if ((X != drukpuntx_ || Y != drukpunty_) && rastermaat(m_, v_)) {
            // The grabbed node (or else the first selected one) lands on the
            // grid; the others keep their places relative to it.
            int greep = aangewezenknoop(drukpuntx_, drukpunty_);
            if (greep != 0 && !m_.geselecteerd[greep])
                greep = 0;
            for (int i = 1; i <= m_.aantalknopen && greep == 0; ++i)
                if (m_.geselecteerd[i] && knoopInGebruik(m_, i))
                    greep = i;
            d = verschuivingoprooster(m_, v_, greep, d);
        }
        // The move is checked for every selected node before any of them changes, so either all
        // move or none do.
        if (verschuifbaar(d.x, d.y, true)) {
            backup();
            for (int i = 1; i <= m_.aantalknopen; ++i) {
                if (m_.geselecteerd[i] && knoopInGebruik(m_, i))
                    zetknoop(m_, i, m_.knoop[i].x + d.x, m_.knoop[i].y + d.y);
            }
        }
        if (X != drukpuntx_ || Y != drukpunty_) {
            // The forces shown must belong to the geometry shown.
            naVerplaatsing();
            herteken();
        }
    }
    // Erases the last XOR rectangle. A left release selects the nodes inside it and a right
    // release deselects them.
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
    // A left release first clears the marked bar; klikOpStaaf may then mark the clicked bar again.
    if (button == Qt::LeftButton) {
        PaintBox1Click();
        klikOpStaaf(mods, X, Y);
    }
    if (button == Qt::RightButton)
        toonPopup(X, Y, globalPos);
}

// Restores any marking left from an earlier pop-up first. A node under the pointer wins over a
// bar, so at most one of popupKnoop_ and popupStaaf_ is nonzero. Each action is found by object
// name and left alone if it is absent.
void TForm1::toonPopup(int X, int Y, QPoint globalPos)
{
    herstelPopupMarkering();
    popupKnoop_ = aangewezenknoop(X, Y);
    popupStaaf_ = popupKnoop_ != 0 ? 0 : aangewezenstaaf(m_, v_, X, Y);
    const std::pair<const char*, bool> zichtbaar[] = {
        {"Knoopverplaatsen2", popupKnoop_ != 0}, {"Staafwissen2", popupStaaf_ != 0},
        {"Staafsplitsen2", popupStaaf_ != 0}, {"aangewezenScheiding", popupKnoop_ != 0 || popupStaaf_ != 0}};
    for (auto [naam, aan] : zichtbaar)
        if (auto* a = PopupMenu1->findChild<QAction*>(QString::fromLatin1(naam)))
            a->setVisible(aan);
    // The previously marked bar is saved in popupMarkering_ so that herstelPopupMarkering can
    // bring it back.
    if (popupStaaf_ != 0) {
        // The bar the menu acts on is blue while the menu is open.
        popupMarkering_ = v_.gemarkeerdestaaf;
        v_.gemarkeerdestaaf = popupStaaf_;
        herteken();
    }
    PopupMenu1->popup(globalPos);
}

// The saved bar may no longer exist after a menu action removed bars, so a number above
// aantalstaven becomes 0. A value of -1 means nothing is saved.
void TForm1::herstelPopupMarkering()
{
    if (popupMarkering_ < 0)
        return;
    v_.gemarkeerdestaaf = popupMarkering_ <= m_.aantalstaven ? popupMarkering_ : 0;
    popupMarkering_ = -1;
    herteken();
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

void TForm1::zoomOm(bool in, int X, int Y)
{
    zoomom(v_, in, X, Y);
    schrijfTitel();
    herteken();
}

// Collects partial wheel turns, where 120 is one notch. Example: two deltas of 60 zoom in once; a
// delta of 200 zooms once and keeps 80 for the next turn.
void TForm1::PaintBox1MouseWheel(int delta, int X, int Y)
{
    wiel_ += delta;
    for (; wiel_ >= 120; wiel_ -= 120)
        zoomOm(true, X, Y);
    for (; wiel_ <= -120; wiel_ += 120)
        zoomOm(false, X, Y);
}

void TForm1::Passendmaken1Click()
{
    const Beeld b = passendmaken(m_, v_, PaintBox1->width(), PaintBox1->height());
    v_.vergroting = b.vergroting;
    v_.verschuivingx = b.verschuiving.x;
    v_.verschuivingy = b.verschuiving.y;
    schrijfTitel();
    herteken();
}

// Every node that would move, or every node when `alleenGeselecteerd` is false, is checked before
// anything changes. The first coordinate that does not fit stops the check with a warning.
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

// The key arrows move by one unit of model coordinates per press, not by a pixel. A refused move
// still repaints.
void TForm1::verschuifKnopen(int dx, int dy, bool alleenGeselecteerd)
{
    if (!verschuifbaar(dx, dy, alleenGeselecteerd)) {
        herteken();
        return;
    }
    backup();
    for (int i = 1; i <= m_.aantalknopen; ++i) {
        // A free slot (x = 0) stays free: moving it would make a node of it.
        if ((!alleenGeselecteerd || m_.geselecteerd[i]) && knoopInGebruik(m_, i))
            zetknoop(m_, i, m_.knoop[i].x + dx, m_.knoop[i].y + dy);
    }
    naVerplaatsing();
    herteken();
}

// Letter keys mostly ignore the modifiers. Ctrl+C therefore centres on everything first and then
// on the selection, and a keypad plus zooms whatever modifiers are held.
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
    // Raises the model's afbreken flag, then closes the window.
    if (key == Qt::Key_Escape) {
        m_.afbreken = true;
        close();
    }
    // Maps Left, Right, Up and Down to 0 to 3. Up means dy = +1 because model y grows upward.
    const int pijl = key == Qt::Key_Left    ? 0
                     : key == Qt::Key_Right ? 1
                     : key == Qt::Key_Up    ? 2
                     : key == Qt::Key_Down  ? 3
                                            : -1;
    // Ctrl+arrow moves only the selection, while Shift+arrow moves every node in use.
    if (pijl >= 0 && (m == Qt::ControlModifier || m == Qt::ShiftModifier)) {
        const int dx[] = {-1, 1, 0, 0};
        const int dy[] = {0, 0, 1, -1};
        verschuifKnopen(dx[pijl], dy[pijl], m == Qt::ControlModifier);
    }
    // Plain arrows step through the open step window.
    if (pijl >= 0 && m == Qt::NoModifier)
        stapMetPijl(pijl == 0 || pijl == 2 ? -1 : 1);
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
    // Nodes without Alt, the grid, fitting, and zoom keys on the main keyboard.
    if (key == Qt::Key_N)
        Knooppuntplaatsen1Click();
    if (key == Qt::Key_G)
        Raster1Click();
    if (key == Qt::Key_F)
        Passendmaken1Click();
    // How the forces are found.
    if (key == Qt::Key_T)
        Stapvoorstap1Click();
    if (key == Qt::Key_B)
        Trekdrukkleuren1Click();
    if (key == Qt::Key_O)
        Nulstaven1Click();
    if (key == Qt::Key_L)
        Krachtenplan1Click();
    const bool ctrl = m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!keypad && ctrl && (key == Qt::Key_Plus || key == Qt::Key_Equal))
        zoom(true);
    if (!keypad && ctrl && (key == Qt::Key_Minus || key == Qt::Key_Underscore))
        zoom(false);
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    FormKeyDown(e->key(), e->modifiers());
}

// Only events of PaintBox1 are taken over. Key presses are sent to the window's key table so keys
// work while the drawing has focus. Handled events return true so the paint box does not also act
// on them.
bool TForm1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != PaintBox1)
        return QMainWindow::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(e);
        PaintBox1MouseWheel(we->angleDelta().y(), we->position().toPoint().x(), we->position().toPoint().y());
        return true;
    }
    // The second press of a double click is a press like any other.
    case QEvent::MouseButtonDblClick:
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
    // Leaving the drawing forgets the pointer and hides the tooltip, then lets the event go on as
    // usual.
    case QEvent::Leave:
        muisOpBlad_ = false;
        PaintBox1->setToolTip(QString());
        QToolTip::hideText();
        return QMainWindow::eventFilter(watched, e);
    default:
        return QMainWindow::eventFilter(watched, e);
    }
}

} // namespace zd
