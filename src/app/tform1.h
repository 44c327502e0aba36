#pragma once
// The main window: owns the truss, the view state and the undo history, and
// turns menu entries, keys and mouse actions into commands. Its slots stay
// thin: ask, call the command, recalculate where forces can change, repaint.
#include "analysis/analysis.h"
#include "analysis/stappen.h"
#include "ui/userdialogs.h"
#include "edit/editstate.h"
#include "model/history.h"
#include "model/model.h"
#include "subtruss/vervangstaaf.h"
#include "view/transform.h"
#include "view/viewstate.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace zd {

class PaintBox;
class Ttiteldlg;
class Tritterdlg;
class Tschaaldlg;
class Tsplitsdlg;
class Tuitlijndlg;
class Tdraaidlg;
class Tafstanddlg;
class Taxiaaldlg;
class Tdeeldefdlg;
class Tplaatjedlg;
class Thelpdlg;
class Tclipboarddlg;
class TAboutdlg;
class Tauteurdlg;
struct DeelHooks;
struct EditHooks;
class Herstelkopie;
class Tknoopdlg;
class Tstaaftabeldlg;
class Tlasttabeldlg;
class TLastdlg;
class Tcoordinatendlg;
class Blad;
class Tstappendlg;
class Tkrachtenplandlg;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `ui` answers every question the window asks; the window does not own it.
    explicit TForm1(UserDialogs& ui, QWidget* parent = nullptr);
    ~TForm1() override;

    Model& model() { return m_; }
    ViewState& view() { return v_; }
    EditState& edit() { return e_; }
    const QString& bestandsnaam() const { return bestandsnaam_; }
    const QString& werkmap() const { return werkmap_; }

    // Where the example truss and help text are found: the working directory
    // first, then the program's own data folder.
    QString dataBestand(const QString& naam) const;
    void setProgramDataDir(const QString& dir) { programDataDir_ = dir; }

    // Runs on every activation of the window (also called directly by tests).
    void FormActivate();
    // The one "about to change" hook: every command calls it just before its
    // first change of the truss (itself, or as the `backup` callback of its
    // hooks). It records the undo step; a command that then changes nothing
    // leaves the history as it was.
    void backup();
    // The truss as an undo step holds it.
    TrussState toestand() const;
    // The truss differs from the file it was read from or saved to.
    bool gewijzigd() const;
    // Where recovery copies are kept (the user's data folder unless set).
    void setHerstelmap(const QString& map);
    Herstelkopie& herstelkopie() { return *herstel_; }
    // Recalculates reactions and forces; shows the calculation's messages
    // unless `stil` (the recalculation on activation is silent). The
    // mechanism it finds, if any, goes into the view state to be drawn.
    void uitrekenen(bool stil = false);
    // Full reset of truss, view and window fields (New, Open).
    void initieren();
    void herteken();

    // The node under pixel (X, Y): the lowest number within 4 pixels, 0 if none.
    int aangewezenknoop(int X, int Y) const;

    // Mouse and keys of the drawing, as named steps that tests call directly.
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, int X, int Y);
    void PaintBox1MouseMove(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, int X, int Y);
    void PaintBox1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, Qt::MouseButtons buttons, int X, int Y,
                          QPoint globalPos = {});
    void PaintBox1Click();
    void FormKeyDown(int key, Qt::KeyboardModifiers mods);
    // The mouse wheel over the drawing: each notch (120) zooms about (X, Y).
    void PaintBox1MouseWheel(int delta, int X, int Y);
    bool kaderactief() const { return kaderactief_; }
    // What the pop-up menu of the last right click acts on (0 = nothing).
    int popupKnoop() const { return popupKnoop_; }
    int popupStaaf() const { return popupStaaf_; }

    // Desktop: a file from the command line, opened at the first activation
    // instead of the example; the recent-files menu. Both open through Open.
    void openBijStart(const QString& pad) { startbestand_ = pad; }
    void openRecent(const QString& pad);
    QMenu* recentMenu() const { return recentMenu_; }

    Tknoopdlg& knoopdlg() { return *knoopdlg_; }
    Tstaaftabeldlg& staaftabeldlg() { return *staaftabeldlg_; }
    Tlasttabeldlg& lasttabeldlg() { return *lasttabeldlg_; }
    TLastdlg& lastdlg() { return *lastdlg_; }
    Tstappendlg& stappendlg() { return *stappendlg_; }
    Tkrachtenplandlg& krachtenplandlg() { return *krachtenplandlg_; }
    // The steps of the last calculation, recorded by the solver as it ran.
    const Stappenverslag& stappen() const { return stappen_; }

    PaintBox* PaintBox1 = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Panel3 = nullptr;
    QLabel* Panel4 = nullptr;
    QLabel* Panel5 = nullptr;
    QLabel* Panel6 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Resultante1 = nullptr;

public slots:
    void Nieuw1Click();
    void Open1Click();
    void OpbergenClick();
    void Opbergenals1Click();
    void Afsluiten1Click();
    void Undo1Click();
    void Opnieuw1Click();
    void Selectieopheffen1Click();
    void Knooppunt1Click();
    void staafnummers1Click();
    void Krachten1Click();
    void Lengten1Click();
    void Knoopnummers1Click();
    void Resultante1Click();
    void Schaal1Click();
    void Centreerhetbeeld1Click();
    void Karaktergrootte1Click();
    void Ritter1Click();
    void Help1Click();
    void Tabelvanknooppunten1Click();
    void overzicht1Click();
    void LasttabelClick();
    void Selectieverwijderen();
    void staafcreatie1Click();
    void Verwijderen1Click();
    void Splitsen1Click();
    void Scharnierpunt1Click();
    void Roloplegging1Click();
    void PuntlastenClick();
    void Afstanden1Click();
    void Uitlijnen1Click();
    void Draaien1Click();
    void SpiegelenHorizontaleas1Click();
    void SpiegelenVerticaleas1Click();
    void clipboard1Click();
    void Vervangen1Click();
    void plaatje1Click();
    void About1Click();
    void Aboutauteur1Click();
    void Geenopleggingen1Click();
    void Importeren1Click();
    // Drawing without the Alt key, pointing at bars, the grid and zoom.
    void Knooppuntplaatsen1Click();
    void Knoopopcoordinaten1Click();
    void Knoopverplaatsen1Click();
    void Staafwissen1Click();
    void Staafsplitsen1Click();
    void Raster1Click();
    void Passendmaken1Click();
    // Export, report and print (tform1_export.cpp).
    void Exporteren1Click();
    void Rapport1Click();
    void Afdrukken1Click();
    void Afdrukvoorbeeld1Click();
    // How the forces are found (tform1_uitleg.cpp): the steps of the
    // calculation, tension and compression colours, zero-force bars by the
    // rules, the force diagram.
    void Stapvoorstap1Click();
    void Trekdrukkleuren1Click();
    void Nulstaven1Click();
    void Krachtenplan1Click();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormCreate();
    void planActivering();
    // Runs one calculation with the window's event handling; nothing when a
    // calculation is already running.
    std::optional<Rekenresultaat> reken(const std::function<Rekenresultaat(const RekenOpties&)>& berekening,
                                        bool stil);
    // After nodes were moved: the forces of the new geometry, silently but
    // for the warning when the move made the truss a mechanism.
    void naVerplaatsing();
    void maakMenus();
    void maakStatusbalk();
    void schrijfTitel();
    void schrijfSchaal();
    void syncLabels();
    bool schrijfBestand(const QString& naam);
    // Saves under the current name, or asks one for a truss without a name;
    // false when cancelled or failed.
    bool opslaan();
    // "Wijzigingen in <naam> opslaan?" when there are unsaved changes; true
    // when the caller may go on (saved, discarded or nothing to save).
    bool vraagOpslaan();
    // A truss just read, emptied or saved: a fresh history and no unsaved changes.
    void nieuweGeschiedenis();
    void herstel(const TrussState& s);
    // After every repaint: Undo/Opnieuw entries, the title's change mark and
    // the recovery copy follow the truss.
    void toonToestand();
    void biedHerstelkopieAan();
    QString getoondeNaam() const;
    QChar decimaalteken() const;
    void centreren(bool alleenGeselecteerd);
    void zoom(bool in);
    void verschuifKnopen(int dx, int dy, bool alleenGeselecteerd);
    // False (after saying so) when a move would take a coordinate beyond
    // what the model can hold.
    bool verschuifbaar(double dx, double dy, bool alleenGeselecteerd);
    void zetVinkjes();
    // The one way a node is placed on the drawing (Alt+click, the node
    // mode, typed coordinates). Returns its number, 0 when none was made.
    int maakKnoop(Punt p);
    // The same at a pixel, snapped to the grid when it is shown.
    int maakKnoop(int X, int Y);
    void plaatsSteunpunt(int knoop);
    void toonPopup(int X, int Y, QPoint globalPos);
    void herstelPopupMarkering();
    void zoomOm(bool in, int X, int Y);
    // The node tooltip for the pointer at (X, Y); hidden when no node is
    // there (any more).
    void knoopTooltip(int X, int Y);
    void staafKlik(int knoop);
    EditHooks hooks();
    DeelHooks deelhooks();
    // Desktop (tform1_recent.cpp, tform1_export.cpp).
    void maakRecentMenu(QMenu* bestand);
    void vulRecentMenu();
    void onthoudRecent(const QString& pad);
    void maakExportMenu(QMenu* bestand);
    void koppelTabellen();
    std::optional<Blad> uitvoerblad();
    QString uitvoernaam(const QString& achtervoegsel) const;
    // Asks where, writes with `schrijf` (an error text or nothing) and says
    // how it went.
    void slaUitvoerOp(const QString& filter, const QString& extensie, const QString& achtervoegsel,
                      const QString& gelukt, const std::function<std::optional<QString>(const QString&)>& schrijf);
    // The step and force diagram windows, when open, follow the last
    // calculation and the marked bar; the drawing shows the chosen step.
    void volgUitleg();
    void koppelUitleg();
    // A plain arrow key: the previous (-1) or next (+1) step, when the step
    // window is open.
    void stapMetPijl(int richting);
    // A plain left click on a bar while the force diagram is open marks it
    // there and in the drawing.
    void klikOpStaaf(Qt::KeyboardModifiers mods, int X, int Y);

    UserDialogs& ui_;
    Model m_;
    ViewState v_;
    EditState e_;
    History history_;
    // The truss as last read or saved; empty when no file holds it.
    std::optional<TrussState> opgeslagen_;
    // The file name names the part written by "Deel vervangen", not this
    // truss: saving asks for a name instead of writing over the part.
    bool naamIsDeel_ = false;
    std::unique_ptr<Herstelkopie> herstel_;
    Vervangstaaf vervangstaaf_;   // the last replaced part, for the axial-load proposal
    Stappenverslag stappen_;      // the steps of the last calculation
    QString bestandsnaam_;
    QString werkmap_;
    QString programDataDir_;
    bool eersteactivering_ = true;
    bool activeringGepland_ = false;
    bool rekent_ = false;
    // The calculation state for which the long Ritter explanation was last
    // shown; it is not shown again while the truss stays so.
    std::optional<Rekenstand> ritterGemeld_;
    // The last calculation found the roller reaction through the hinge.
    bool rolVerkeerd_ = false;
    // Open uses this name instead of asking (command line, recent files).
    std::optional<QString> voorgekozen_;
    QString startbestand_;
    QMenu* recentMenu_ = nullptr;
    bool rapportMeedrukken_ = false;

    int drukpuntx_ = 0, drukpunty_ = 0;
    bool kaderactief_ = false;
    int kaderbeginx_ = 0, kaderbeginy_ = 0;
    int kaderhoekx_ = 0, kaderhoeky_ = 0;
    int popupKnoop_ = 0, popupStaaf_ = 0;
    int popupMarkering_ = -1;          // the blue bar before the pop-up marked its own; -1 = none
    bool staafOpdrachtBezig_ = false;
    int wiel_ = 0;
    bool muisOpBlad_ = false;          // the pointer is over the drawing, last seen at muisx_, muisy_
    int muisx_ = 0, muisy_ = 0;                     // wheel turn not yet zoomed (smooth wheels send parts of a notch)
    double laatsteXmm_ = 0.0, laatsteYmm_ = 0.0;

    // Windows in their order of creation.
    std::unique_ptr<Tstaaftabeldlg> staaftabeldlg_;
    std::unique_ptr<Tuitlijndlg> uitlijndlg_;
    std::unique_ptr<Tsplitsdlg> splitsdlg_;
    std::unique_ptr<TLastdlg> lastdlg_;
    std::unique_ptr<Tdraaidlg> draaidlg_;
    std::unique_ptr<Thelpdlg> helpdlg_;
    std::unique_ptr<Tknoopdlg> knoopdlg_;
    std::unique_ptr<Ttiteldlg> titeldlg_;
    std::unique_ptr<Tritterdlg> ritterdlg_;
    std::unique_ptr<Tlasttabeldlg> lasttabeldlg_;
    std::unique_ptr<Tclipboarddlg> clipboarddlg_;
    std::unique_ptr<Taxiaaldlg> axiaaldlg_;
    std::unique_ptr<TAboutdlg> aboutdlg_;
    std::unique_ptr<Tauteurdlg> auteurdlg_;
    std::unique_ptr<Tschaaldlg> schaaldlg_;
    std::unique_ptr<Tafstanddlg> afstanddlg_;
    std::unique_ptr<Tdeeldefdlg> deeldefdlg_;
    std::unique_ptr<Tplaatjedlg> plaatjedlg_;
    std::unique_ptr<Tcoordinatendlg> coordinatendlg_;
    std::unique_ptr<Tstappendlg> stappendlg_;
    std::unique_ptr<Tkrachtenplandlg> krachtenplandlg_;
};

} // namespace zd
