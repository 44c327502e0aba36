/*
 * The main window of the truss program holds the model m_, view state v_ and edit state e_, and
 * shares them by reference with a set of dialogs built once in the constructor. A change is meant
 * to go through backup(), which hands the state before the change to history_, and then
 * herteken(), which redraws, refreshes open tables and calls toonToestand() to update undo/redo,
 * the modified mark and the recovery copy. Force calculations run through reken(), which blocks
 * user input except Escape. Whether the truss counts as changed comes from comparing toestand()
 * with opgeslagen_, the state at the last load or save.
 */
#include "app/tform1.h"

#include "app/paintbox.h"
#include "app/ritterdlg.h"
#include "auxiliary/aboutdlg.h"
#include "auxiliary/clipboarddlg.h"
#include "auxiliary/helpdlg.h"
#include "auxiliary/plaatjedlg.h"
#include "auxiliary/titeldlg.h"
#include "explain/krachtenplandlg.h"
#include "explain/stappendlg.h"
#include "model/fixedformat.h"
#include "analysis/analysis.h"
#include "model/trussfile.h"
#include "recovery/herstelkopie.h"
#include "edit/coordinatendlg.h"
#include "edit/geometriedlgs.h"
#include "edit/splitsdlg.h"
#include "subtruss/axiaaldlg.h"
#include "subtruss/deeldefdlg.h"
#include "tables/lastdlg.h"
#include "tables/tabeldlgs.h"
#include "view/render.h"
#include "view/schaaldlg.h"
#include "ui/vensterwacht.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <utility>

namespace zd {

namespace {
// The prefix of the window title; schrijfTitel appends the file name and Qt's modified mark.
const QString kTitel = QStringLiteral("**** ZAVADIDAR ****      ");
// Used by both the open and the save dialogs; it lists both letter cases of the extension.
const QString kFilter = QStringLiteral("trelmon files (*.trm *.TRM)");

// Makes a sunken, centred status label at least 90 pixels wide; the caller adds it to a layout.
QLabel* paneel(QWidget* parent, const QString& naam)
{
    auto* l = new QLabel(parent);
    l->setObjectName(naam);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

TForm1::TForm1(UserDialogs& ui, QWidget* parent) : QMainWindow(parent), ui_(ui)
{
    setObjectName(QStringLiteral("TForm1"));
    // dataBestand searches this folder and a share folder beside it for help.txt and the example
    // truss.
    programDataDir_ = QCoreApplication::applicationDirPath();
    // The callback gives content only when gewijzigd() is true, so an unchanged truss yields
    // nullopt. A relative name is made absolute against the current working directory.
    herstel_ = std::make_unique<Herstelkopie>([this]() -> std::optional<Herstelkopie::Inhoud> {
        if (!gewijzigd())
            return std::nullopt;
        // A bare name means the working directory of this run; the copy may
        // be restored in another one.
        return Herstelkopie::Inhoud{m_, bestandsnaam_.isEmpty() ? QString() : QFileInfo(bestandsnaam_).absoluteFilePath()};
    });
    new Vensterwacht(this);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PaintBox1 = new PaintBox(central);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setToolTipDuration(10000);
    // Mouse and key events of the sheet pass through this window's eventFilter first.
    PaintBox1->installEventFilter(this);
    // Called by the sheet each time it renders its backing image, with the locale's decimal
    // separator.
    PaintBox1->render = [this](QPainter& p) { PaintBox1Paint(p, m_, v_, decimaalteken()); };
    // A stretch of 1 gives the sheet all spare height; the status bar keeps its natural height.
    layout->addWidget(PaintBox1, 1);
    // maakStatusbalk creates Panel2, so it must run before Panel2 is added to the layout.
    maakStatusbalk();
    layout->addWidget(Panel2);
    setCentralWidget(central);
    // The menus must exist before FormCreate and toonToestand, which use Resultante1 and look up
    // the undo and redo actions by object name.
    maakMenus();

    // Windows are created once, in a fixed order, and live for the whole run.
    staaftabeldlg_ = std::make_unique<Tstaaftabeldlg>(m_, v_.gemarkeerdestaaf, this);
    uitlijndlg_ = std::make_unique<Tuitlijndlg>(this);
    splitsdlg_ = std::make_unique<Tsplitsdlg>(this);
    lastdlg_ = std::make_unique<TLastdlg>(m_, ui_, this);
    // The load table records the state in the history before it changes m_, then recalculates and
    // redraws through herbereken.
    lastdlg_->backup = [this] { backup(); };
    lastdlg_->herbereken = [this] {
        uitrekenen();
        herteken();
    };
    draaidlg_ = std::make_unique<Tdraaidlg>(this);
    // The help path is resolved each time the callback is called, not once here.
    helpdlg_ = std::make_unique<Thelpdlg>(ui_, [this] { return dataBestand(QStringLiteral("help.txt")); }, this);
    knoopdlg_ = std::make_unique<Tknoopdlg>(m_, this);
    ritterdlg_ = std::make_unique<Tritterdlg>(this);
    lasttabeldlg_ = std::make_unique<Tlasttabeldlg>(m_, this);
    clipboarddlg_ = std::make_unique<Tclipboarddlg>(this);
    axiaaldlg_ = std::make_unique<Taxiaaldlg>(this);
    aboutdlg_ = std::make_unique<TAboutdlg>(this);
    auteurdlg_ = std::make_unique<Tauteurdlg>(this);
    titeldlg_ = std::make_unique<Ttiteldlg>(this);
    schaaldlg_ = std::make_unique<Tschaaldlg>(this);
    afstanddlg_ = std::make_unique<Tafstanddlg>(this);
    deeldefdlg_ = std::make_unique<Tdeeldefdlg>(this);
    // The picture dialog records history before changing the model, and it reports a pressed point
    // into drukpuntx_ and drukpunty_.
    plaatjedlg_ = std::make_unique<Tplaatjedlg>(m_, v_, e_, ui_,
                                                PlaatjeHooks{[this] { backup(); },
                                                             [this](int x, int y) {
                                                                 drukpuntx_ = x;
                                                                 drukpunty_ = y;
                                                             }},
                                                this);
    coordinatendlg_ = std::make_unique<Tcoordinatendlg>(this);
    koppelUitleg();
    // A bar marked in the bar table shows at once on the drawing.
    connect(staaftabeldlg_.get(), &Tstaaftabeldlg::staafGemarkeerd, this, [this] { herteken(); });
    koppelTabellen();

    // initieren clears everything, FormCreate sets the default name and the working folder, and
    // nieuweGeschiedenis then takes the empty truss as both the root of the history and the saved
    // state, so it does not count as changed.
    initieren();
    FormCreate();
    nieuweGeschiedenis();
    zetVinkjes();
    setWindowState(Qt::WindowMaximized);
}

// The two dialogs are members destroyed after this body runs; disconnecting first stops their
// signals from reaching a window that is partly destroyed. Either may be null if it was never
// created.
TForm1::~TForm1()
{
    // Closing windows report it; nobody listens any more.
    for (QObject* venster : {static_cast<QObject*>(stappendlg_.get()), static_cast<QObject*>(krachtenplandlg_.get())})
        if (venster)
            venster->disconnect(this);
}

// Panel5's visibility is not only display: toestand() and reken() read it as the subtruss flag, so
// showing or hiding it changes the saved state and the calculation.
void TForm1::maakStatusbalk()
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* h = new QHBoxLayout(Panel2);
    h->setContentsMargins(2, 2, 2, 2);
    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    h->addWidget(Label1, 1);

    Panel1 = new QFrame(Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Without auto-fill, the Window colour of the palette would not be painted.
    Panel1->setAutoFillBackground(true);
    QPalette lime = Panel1->palette();
    lime.setColor(QPalette::Window, QColor(0, 255, 0));
    Panel1->setPalette(lime);
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(4, 0, 4, 0);
    Label3 = new QLabel(Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    p1->addWidget(Label3);
    h->addWidget(Panel1);

    Panel3 = paneel(Panel2, QStringLiteral("Panel3"));
    Panel4 = paneel(Panel2, QStringLiteral("Panel4"));
    Panel4->setMinimumWidth(160);
    Panel5 = paneel(Panel2, QStringLiteral("Panel5"));
    Panel5->setText(QStringLiteral("deeltrelmon"));
    Panel5->setAutoFillBackground(true);
    QPalette red = Panel5->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    Panel5->setPalette(red);
    Panel5->hide();
    Panel6 = paneel(Panel2, QStringLiteral("Panel6"));
    for (QLabel* l : {Panel3, Panel4, Panel5, Panel6})
        h->addWidget(l);
}

// Each action gets an object name; toonToestand finds Undo1, Undo2, Opnieuw1 and Opnieuw2 by those
// names, so renaming one leaves that action always enabled.
void TForm1::maakMenus()
{
    // The slot type is generic, so any member of TForm1 that takes no arguments can be connected.
    auto add = [this](QMenu* menu, const QString& caption, const char* name, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    using Slot = void (TForm1::*)();
    struct Toggle {
        const char* caption;
        const char* name;
        Slot slot;
    };
    QMenuBar* bar = menuBar();

    QMenu* bestand = bar->addMenu(QStringLiteral("&Bestand"));
    add(bestand, QStringLiteral("Nieuw"), "Nieuw1", &TForm1::Nieuw1Click);
    add(bestand, QStringLiteral("Open"), "Open1", &TForm1::Open1Click);
    maakRecentMenu(bestand);
    add(bestand, QStringLiteral("Opbergen"), "Opbergen", &TForm1::OpbergenClick);
    add(bestand, QStringLiteral("Opbergen als..."), "Opbergenals1", &TForm1::Opbergenals1Click);
    maakExportMenu(bestand);
    bestand->addSeparator();
    add(bestand, QStringLiteral("Knooppunt-tabel   F6"), "Tabelvanknooppunten1", &TForm1::Tabelvanknooppunten1Click);
    add(bestand, QStringLiteral("Staaf-tabel  F7"), "overzicht1", &TForm1::overzicht1Click);
    add(bestand, QStringLiteral("Last-tabel   F8"), "Lasttabel", &TForm1::LasttabelClick);
    bestand->addSeparator();
    add(bestand, QStringLiteral("Afsluiten"), "Afsluiten1", &TForm1::Afsluiten1Click);

    QMenu* teken = bar->addMenu(QStringLiteral("&Teken trelmon"));
    add(teken, QStringLiteral("Knooppunten"), "Knooppunt1", &TForm1::Knooppunt1Click);
    add(teken, QStringLiteral("Knooppunten plaatsen    N"), "Knooppuntplaatsen1", &TForm1::Knooppuntplaatsen1Click);
    add(teken, QStringLiteral("Knooppunt op coördinaten ..."), "Knoopopcoordinaten1", &TForm1::Knoopopcoordinaten1Click);
    add(teken, QStringLiteral("Staaf plaatsen           Insert"), "staafcreatie1", &TForm1::staafcreatie1Click);
    add(teken, QStringLiteral("Staaf verwijderen"), "Verwijderen1", &TForm1::Verwijderen1Click);
    add(teken, QStringLiteral("Staaf in delen splitsen"), "Splitsen1", &TForm1::Splitsen1Click);
    teken->addSeparator();
    add(teken, QStringLiteral("Scharnieroplegging"), "Scharnierpunt1", &TForm1::Scharnierpunt1Click);
    add(teken, QStringLiteral("Roloplegging"), "Roloplegging1", &TForm1::Roloplegging1Click);
    add(teken, QStringLiteral("Puntlasten                P"), "Puntlasten", &TForm1::PuntlastenClick);
    teken->addSeparator();
    add(teken, QStringLiteral("Selectie opheffen      Spatie"), "Selectieopheffen1", &TForm1::Selectieopheffen1Click);
    add(teken, QStringLiteral("&Uitlijnen"), "Uitlijnen1", &TForm1::Uitlijnen1Click);
    add(teken, QStringLiteral("&Afstanden"), "Afstanden1", &TForm1::Afstanden1Click);
    teken->addSeparator();
    add(teken, QStringLiteral("Undo                       Ctrl + Z"), "Undo1", &TForm1::Undo1Click);
    add(teken, QStringLiteral("Opnieuw                  Ctrl + Y"), "Opnieuw1", &TForm1::Opnieuw1Click);

    QMenu* beeld = bar->addMenu(QStringLiteral("&Weergave"));
    add(beeld, QStringLiteral("Schaal                        S"), "Schaal1", &TForm1::Schaal1Click);
    add(beeld, QStringLiteral("Centreer het beeld      C"), "Centreerhetbeeld1", &TForm1::Centreerhetbeeld1Click);
    add(beeld, QStringLiteral("Karakter-grootte          K"), "Karaktergrootte1", &TForm1::Karaktergrootte1Click);
    add(beeld, QStringLiteral("Passend maken             F"), "Passendmaken1", &TForm1::Passendmaken1Click);
    add(beeld, QStringLiteral("Raster                        G"), "Raster1", &TForm1::Raster1Click)->setCheckable(true);
    beeld->addSeparator();
    // The checkable label toggles are built from a table of caption, object name and slot.
    for (const Toggle& t : {Toggle{"Toon staafnummers    F2", "staafnummers1", &TForm1::staafnummers1Click},
                            Toggle{"Toon staafkrachten    F3", "Krachten1", &TForm1::Krachten1Click},
                            Toggle{"Toon staaflengten      F4", "Lengten1", &TForm1::Lengten1Click},
                            Toggle{"Toon knoopnummers F5", "Knoopnummers1", &TForm1::Knoopnummers1Click}})
        add(beeld, QString::fromUtf8(t.caption), t.name, t.slot)->setCheckable(true);
    // Kept as a member because FormCreate unchecks it directly.
    Resultante1 = add(beeld, QStringLiteral("Resultante-pijltjes        R"), "Resultante1", &TForm1::Resultante1Click);
    Resultante1->setCheckable(true);
    beeld->addSeparator();
    add(beeld, QStringLiteral("Stap voor stap               T"), "Stapvoorstap1", &TForm1::Stapvoorstap1Click);
    add(beeld, QStringLiteral("Trek/druk kleuren           B"), "Trekdrukkleuren1", &TForm1::Trekdrukkleuren1Click)
        ->setCheckable(true);
    add(beeld, QStringLiteral("Nulstaven aanwijzen        O"), "Nulstaven1", &TForm1::Nulstaven1Click)->setCheckable(true);
    add(beeld, QStringLiteral("Krachtenplan                  L"), "Krachtenplan1", &TForm1::Krachtenplan1Click);

    QMenu* deel = bar->addMenu(QStringLiteral("&Deeltrelmon"));
    add(deel, QStringLiteral("Deel van een trelmon vervangen door een staaf "), "Vervangen1", &TForm1::Vervangen1Click);
    add(deel, QStringLiteral("Berekenen van het geexporteerde trelmondeel"), "Geenopleggingen1",
        &TForm1::Geenopleggingen1Click);
    add(deel, QStringLiteral("&Importeren"), "Importeren1", &TForm1::Importeren1Click);

    // Ritter and Help are actions placed directly on the menu bar, with no submenu.
    QAction* ritter = bar->addAction(QStringLiteral("&Ritter"));
    ritter->setObjectName(QStringLiteral("Ritter1"));
    connect(ritter, &QAction::triggered, this, &TForm1::Ritter1Click);

    QMenu* extra = bar->addMenu(QStringLiteral("E&xtra"));
    add(extra, QStringLiteral("Plaatje"), "plaatje1", &TForm1::plaatje1Click);
    add(extra, QStringLiteral("&Clipboard"), "clipboard1", &TForm1::clipboard1Click);

    QAction* help = bar->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    connect(help, &QAction::triggered, this, &TForm1::Help1Click);

    QMenu* about = bar->addMenu(QStringLiteral("&About"));
    add(about, QStringLiteral("About"), "About1", &TForm1::About1Click);
    add(about, QStringLiteral(" Auteur"), "Aboutauteur1", &TForm1::Aboutauteur1Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Entries for the node or bar under the pointer, shown only when there is one.
    add(PopupMenu1, QStringLiteral("Knooppunt verplaatsen ..."), "Knoopverplaatsen2", &TForm1::Knoopverplaatsen1Click);
    add(PopupMenu1, QStringLiteral("Staaf verwijderen"), "Staafwissen2", &TForm1::Staafwissen1Click);
    add(PopupMenu1, QStringLiteral("Staaf splitsen ..."), "Staafsplitsen2", &TForm1::Staafsplitsen1Click);
    // The separator gets an object name so it can be found by name like the entries above it.
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("aangewezenScheiding"));
    // The zero-delay timer moves the check until after the current event has finished. The mark is
    // restored only when no bar command is still running.
    connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
        // After the chosen entry has run (it keeps the mark while it asks).
        QTimer::singleShot(0, this, [this] {
            if (!staafOpdrachtBezig_)
                herstelPopupMarkering();
        });
    });
    // The pop-up's label toggles share the main menu's slots.
    for (const Toggle& t : {Toggle{"Toon staafnummer", "staafnummers2", &TForm1::staafnummers1Click},
                            Toggle{"Toon staafkracht", "Krachten2", &TForm1::Krachten1Click},
                            Toggle{"Toon staaflengte", "Lengten2", &TForm1::Lengten1Click}})
        add(PopupMenu1, QString::fromUtf8(t.caption), t.name, t.slot)->setCheckable(true);
    PopupMenu1->addSeparator();
    add(PopupMenu1, QStringLiteral("&Draaien"), "Draaien1", &TForm1::Draaien1Click);
    add(PopupMenu1, QStringLiteral("Spiegelen &Horizontale as"), "SpiegelenHorizontaleas1", &TForm1::SpiegelenHorizontaleas1Click);
    add(PopupMenu1, QStringLiteral("Spiegelen &Verticale as"), "SpiegelenVerticaleas1", &TForm1::SpiegelenVerticaleas1Click);
    add(PopupMenu1, QStringLiteral("Selectie opheffen"), "Selectieopheffen2", &TForm1::Selectieopheffen1Click);
    PopupMenu1->addSeparator();
    add(PopupMenu1, QStringLiteral("&Knooppunten plaatsen"), "Knooppuntplaatsen2", &TForm1::Knooppuntplaatsen1Click);
    add(PopupMenu1, QStringLiteral("Knooppunt op coördinaten ..."), "Knoopopcoordinaten2", &TForm1::Knoopopcoordinaten1Click);
    add(PopupMenu1, QStringLiteral("&Staaf plaatsen  "), "staafcreatie2", &TForm1::staafcreatie1Click);
    add(PopupMenu1, QStringLiteral("Staaf ver&wijderen"), "Verwijderen2", &TForm1::Verwijderen1Click);
    add(PopupMenu1, QStringLiteral("&Puntlasten"), "Puntlasten2", &TForm1::PuntlastenClick);
    PopupMenu1->addSeparator();
    add(PopupMenu1, QStringLiteral("Undo  "), "Undo2", &TForm1::Undo1Click);
    add(PopupMenu1, QStringLiteral("Opnieuw  "), "Opnieuw2", &TForm1::Opnieuw1Click);
}

// Called once from the constructor. The working folder ends in a slash, so a file name can be
// appended directly. The tooltip colours are set for the whole application. eersteactivering_
// makes the first FormActivate show the title window and load a truss.
void TForm1::FormCreate()
{
    werkmap_ = QDir::currentPath();
    if (!werkmap_.endsWith(QLatin1Char('/')))
        werkmap_ += QLatin1Char('/');
    bestandsnaam_ = QStringLiteral("voorbeeld.trm");
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);
    Panel1->hide();
    Resultante1->setChecked(false);
    // The menu check and the view flag are set together, so the two agree from the start.
    v_.resultante = false;
    eersteactivering_ = true;
    schrijfTitel();
}

// An absolute name, or one that exists relative to the working folder, is returned unchanged.
// Otherwise the program folder is tried first, then ../share/zavadidar beside it, and the first
// hit is returned cleaned. If nothing is found, the name is returned as given, so the caller's
// read fails and its message shows that name.
QString TForm1::dataBestand(const QString& naam) const
{
    if (QFileInfo(naam).isAbsolute() || QFileInfo::exists(naam))
        return naam;
    for (const QString& dir : {programDataDir_, programDataDir_ + QStringLiteral("/../share/zavadidar")}) {
        const QString p = QDir(dir).filePath(naam);
        if (!dir.isEmpty() && QFileInfo::exists(p))
            return QDir::cleanPath(p);
    }
    return naam;
}

// Resets model, view, subtruss replacement, steps, the chosen bar end, the remembered Ritter
// warning and the status texts. The file name and the history are left to the caller.
void TForm1::initieren()
{
    zd::initieren(m_);
    zd::initieren(v_);
    vervangstaaf_.anderTrelmon();
    stappen_ = {};
    e_.beginknoop = 0;
    e_.prompt.clear();
    ritterGemeld_.reset();
    Panel5->hide();
    Panel3->setText(QStringLiteral("Staafnummers"));
    schrijfSchaal();
    schrijfTitel();
    Label1->clear();
}

QString TForm1::getoondeNaam() const
{
    return bestandsnaam_.isEmpty() ? QStringLiteral("naamloos") : bestandsnaam_;
}

void TForm1::schrijfTitel()
{
    // Qt shows "[*]" as a mark while the window is modified.
    setWindowTitle(kTitel + getoondeNaam() + QStringLiteral("[*]"));
}

void TForm1::schrijfSchaal()
{
    Panel6->setText(schaalTekst(m_, decimaalteken()));
}

// QLocale returns the decimal point as a string, and only its first character is used.
QChar TForm1::decimaalteken() const
{
    return QLocale().decimalPoint().at(0);
}

// Copies the edit state's texts and the lime panel's visibility into the status bar.
void TForm1::syncLabels()
{
    zetVinkjes();
    Label1->setText(QString::fromStdString(e_.prompt));
    Label3->setText(QString::fromStdString(e_.label3));
    Panel1->setVisible(e_.panel1Zichtbaar);
}

// toonToestand comes last, so the undo/redo state and the modified mark match what was just drawn.
void TForm1::herteken()
{
    // The node under a resting pointer may have moved or gone.
    if (muisOpBlad_)
        knoopTooltip(muisx_, muisy_);
    volgUitleg();
    syncLabels();
    // The sheet renders immediately here, not at the next paint event.
    PaintBox1->repaintNow();
    // An open table shows the truss of the drawing, not of when it opened.
    for (TabelDlg* tabel : {static_cast<TabelDlg*>(knoopdlg_.get()), static_cast<TabelDlg*>(staaftabeldlg_.get()),
                            static_cast<TabelDlg*>(lasttabeldlg_.get())})
        if (tabel && tabel->isVisible())
            tabel->ververs();
    toonToestand();
}

// Must be called before m_ changes: the history stores the state from before the change.
void TForm1::backup()
{
    history_.aboutToChange(toestand());
}

// The snapshot holds the model plus the subtruss flag taken from Panel5's visibility.
TrussState TForm1::toestand() const
{
    return TrussState{m_, !Panel5->isHidden()};
}

// With no saved baseline, as after restoring a recovery copy, the truss always counts as changed.
bool TForm1::gewijzigd() const
{
    return !opgeslagen_ || !sameTruss(*opgeslagen_, toestand());
}

void TForm1::setHerstelmap(const QString& map)
{
    herstel_->setMap(map);
}

// The current state becomes both the root of the history and the saved baseline.
void TForm1::nieuweGeschiedenis()
{
    const TrussState nu = toestand();
    history_.clear(nu);
    opgeslagen_ = nu;
    toonToestand();
}

void TForm1::toonToestand()
{
    const TrussState nu = toestand();
    // Missing actions are skipped; each pair, main menu and pop-up, gets the same state.
    for (const char* naam : {"Undo1", "Undo2"})
        if (auto* a = findChild<QAction*>(QString::fromLatin1(naam)))
            a->setEnabled(history_.canUndo(nu));
    for (const char* naam : {"Opnieuw1", "Opnieuw2"})
        if (auto* a = findChild<QAction*>(QString::fromLatin1(naam)))
            a->setEnabled(history_.canRedo(nu));
    setWindowModified(gewijzigd());
    // The recovery copy is told of every state change, including a save or an undo.
    herstel_->wijziging();
}

void TForm1::herstel(const TrussState& s)
{
    m_ = s.model;
    // A stop asked for during an earlier calculation must not abort the one below.
    m_.afbreken = false;
    Panel5->setVisible(s.deeltrelmon);
    // A bar end chosen before may name a node that is gone now.
    e_.beginknoop = 0;
    e_.panel1Zichtbaar = false;
    schrijfSchaal();
    // The recalculation is quiet, so an undo or redo does not repeat calculation messages.
    uitrekenen(true);
    herteken();
}

namespace {

// While the forces are calculated the window handles repaints, but of the
// user's input only Escape: it asks the calculation to stop. Anything else
// could change the tables under the running calculation.
class RekenSluis : public QObject {
public:
    // Installed on the application, so input to every window passes here; the destructor removes
    // it again when reken's scope ends.
    explicit RekenSluis(bool& afbreken) : afbreken_(afbreken) { qApp->installEventFilter(this); }
    ~RekenSluis() override { qApp->removeEventFilter(this); }
    bool escape = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Returning true swallows the event. Paint, timer and other events return false and are
        // still handled, which keeps the window redrawing during the calculation.
        switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                afbreken_ = true;
                escape = true;
            }
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
        }
    }

private:
    bool& afbreken_;
};

} // namespace

// Returns nullopt without calculating if a calculation is already running. processEvents inside
// the calculation could otherwise start a second one on the same model.
std::optional<Rekenresultaat> TForm1::reken(const std::function<Rekenresultaat(const RekenOpties&)>& berekening,
                                            bool stil)
{
    if (rekent_)
        return std::nullopt;
    rekent_ = true;
    Rekenresultaat resultaat;
    bool escape = false;
    {
        RekenSluis sluis(m_.afbreken);
        RekenOpties opties;
        // The calculation sees the same subtruss flag that toestand() stores.
        opties.deeltrelmon = !Panel5->isHidden();
        opties.verwerkBerichten = [] { QCoreApplication::processEvents(); };
        opties.stappen = &stappen_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        resultaat = berekening(opties);
        QApplication::restoreOverrideCursor();
        escape = sluis.escape;
    }
    // Cleared only after the filter has been removed at the end of the block above.
    rekent_ = false;
    vervangstaaf_.naBerekening(m_);
    if (resultaat.mechanisme) {
        // The warning points at the drawing: it must show the motion first.
        v_.mechanisme = resultaat.mechanisme;
        herteken();
    }
    // The Ritter message is shown once for a given calculation state. When the state changes, the
    // record is dropped so the message can come again. Example: the first calculation gives the
    // message and records state A; a repeat at A skips it; a calculation at B resets the record,
    // and a later one that needs Ritter shows it again.
    const Rekenstand stand = rekenstand(m_, !Panel5->isHidden());
    if (ritterGemeld_ && !(*ritterGemeld_ == stand))
        ritterGemeld_.reset();
    if (!stil) {
        for (const Melding& melding : resultaat.meldingen) {
            if (melding.tekst == kTekstRitterNodig) {
                if (ritterGemeld_)
                    continue;
                ritterGemeld_ = stand;
            }
            const QString tekst = QString::fromStdString(melding.tekst);
            if (melding.soort == Melding::Soort::Waarschuwing)
                ui_.warning(tekst);
            else
                ui_.information(tekst);
        }
    }
    // Escape asks to close the window; closeEvent can still refuse.
    if (escape)
        close();
    return resultaat;
}

void TForm1::uitrekenen(bool stil)
{
    // When reken declines because a calculation is running, the mechanism and roller flags stay as
    // they were.
    if (auto r = reken([this](const RekenOpties& o) { return bereken(m_, o); }, stil)) {
        v_.mechanisme = std::move(r->mechanisme);
        rolVerkeerd_ = r->status == Rekenstatus::RolDoorScharnier;
    }
}

void TForm1::naVerplaatsing()
{
    // The last calculation, before the move, found a mechanism or a roller
    // through the hinge already.
    const bool alBeweeglijk = v_.mechanisme.has_value();
    const bool alRolVerkeerd = rolVerkeerd_;
    // Each arrow key moves a little: the long Ritter explanation on every
    // step would be in the way, a truss that just became a mechanism or
    // lost its reactions not.
    uitrekenen(true);
    // Warnings come only when the move changes the truss: a truss that was already a mechanism
    // before the move gets no new warning.
    if (v_.mechanisme && !alBeweeglijk)
        ui_.warning(QString::fromStdString(tekstBeweeglijk(v_.mechanisme->knopen)));
    if (rolVerkeerd_ && !alRolVerkeerd) {
        // The warning points at the drawing: it must show the lime bars first.
        herteken();
        ui_.warning(QString::fromUtf8(kTekstRolVerkeerd));
    }
}

void TForm1::planActivering()
{
    // Several activation events before the timer fires lead to one FormActivate.
    if (activeringGepland_)
        return;
    // Run after the event: the first activation opens a modal window.
    activeringGepland_ = true;
    QTimer::singleShot(0, this, [this] {
        activeringGepland_ = false;
        FormActivate();
    });
}

void TForm1::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // ActivationChange arrives both on gaining and on losing focus; only gaining schedules
    // anything.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        planActivering();
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Without a window manager the window may never become active; the
    // title screen and the example truss must come all the same.
    if (eersteactivering_)
        planActivering();
}

// Every activation takes the sheet height, rewrites title and scale, recalculates quietly and
// redraws. Only the first one also shows the title window and loads the start file or the example,
// then makes that truss the saved baseline and offers a recovery copy, which may replace it.
void TForm1::FormActivate()
{
    if (eersteactivering_) {
        eersteactivering_ = false;
        ui_.exec(*titeldlg_);
        if (!startbestand_.isEmpty()) {
            // The example is not read: if the named file fails, the empty
            // truss has no name, so a save cannot overwrite the example.
            bestandsnaam_.clear();
            voorgekozen_ = startbestand_;
            // voorgekozen_ lets Open1Click skip its file dialog. The truss is still unchanged
            // here, so the save question is skipped too.
            Open1Click();
        } else {
            Model gelezen;
            std::string melding;
            // The example is looked up through dataBestand, but bestandsnaam_ keeps the bare name.
            const QString pad = dataBestand(bestandsnaam_);
            if (auto err = leesfile(pad.toStdString(), gelezen, &melding)) {
                ui_.error(QStringLiteral("Het bestand \"%1\" kan niet worden gelezen.\n%2")
                              .arg(bestandsnaam_, QString::fromStdString(*err)));
            } else {
                m_ = gelezen;
                if (!melding.empty())
                    ui_.warning(QString::fromStdString(melding));
            }
        }
        nieuweGeschiedenis();
        biedHerstelkopieAan();
    }
    v_.tekenhoogte = PaintBox1->height() - 1;
    schrijfTitel();
    schrijfSchaal();
    // The label toggles change only when the user changes them: a closed
    // message box must not take the forces it explained off the drawing.
    uitrekenen(true);
    herteken();
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // With unsaved changes the save question is the close question.
    const bool sluiten = gewijzigd() ? vraagOpslaan()
                                     : ui_.confirm(QStringLiteral("Close application ?"), UserDialogs::Buttons::YesNo);
    if (!sluiten) {
        e->ignore();
        return;
    }
    // Once closing is accepted, the recovery copy is removed, so the next start does not offer it.
    herstel_->verwijder();
    e->accept();
}

void TForm1::Afsluiten1Click()
{
    close();
}

void TForm1::Undo1Click()
{
    // Nothing happens when the history has no earlier state.
    if (auto s = history_.undo(toestand()))
        herstel(*s);
}

void TForm1::Opnieuw1Click()
{
    if (auto s = history_.redo(toestand()))
        herstel(*s);
}

// True means the caller may go on. A save that fails or whose name dialog is cancelled returns
// false, so the truss is kept.
bool TForm1::vraagOpslaan()
{
    if (!gewijzigd())
        return true;
    // Only the file-name part is shown in the question.
    const QString naam = bestandsnaam_.isEmpty() ? getoondeNaam() : QFileInfo(bestandsnaam_).fileName();
    switch (ui_.askSave(QStringLiteral("Wijzigingen in %1 opslaan?").arg(naam))) {
    case UserDialogs::SaveAnswer::Save:
        return opslaan();
    case UserDialogs::SaveAnswer::DontSave:
        return true;
    case UserDialogs::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void TForm1::Nieuw1Click()
{
    if (!vraagOpslaan())
        return;
    initieren();
    // A new truss belongs to no file: saving it asks for a name.
    bestandsnaam_.clear();
    naamIsDeel_ = false;
    schrijfTitel();
    nieuweGeschiedenis();
    herteken();
}

void TForm1::Open1Click()
{
    // The command line and the recent-files menu come with their file chosen.
    const std::optional<QString> voorgekozen = std::exchange(voorgekozen_, std::nullopt);
    if (!vraagOpslaan())
        return;
    QString naam = bestandsnaam_;
    // Cancel reloads the current file from where it was found (the example
    // may come from the program's data folder); a truss without a file stays.
    QString pad = dataBestand(bestandsnaam_);
    // Both the shown name and the read path take the chosen file.
    if (auto gekozen = voorgekozen ? voorgekozen : ui_.openFileName(kFilter, bestandsnaam_))
        naam = pad = *gekozen;
    else if (bestandsnaam_.isEmpty())
        return;
    // Read into a fresh model; the current truss stays when the file is bad.
    Model gelezen;
    std::string melding;
    if (auto err = leesfile(pad.toStdString(), gelezen, &melding)) {
        ui_.error(QStringLiteral("Het bestand \"%1\" kan niet worden gelezen.\n%2")
                      .arg(naam, QString::fromStdString(*err)));
        return;
    }
    // Nothing changes before the read succeeds. initieren must come before m_ is set, because it
    // clears m_.
    bestandsnaam_ = naam;
    naamIsDeel_ = false;
    onthoudRecent(pad);
    initieren();
    m_ = gelezen;
    nieuweGeschiedenis();
    if (!melding.empty())
        ui_.warning(QString::fromStdString(melding));
    uitrekenen();
    schrijfSchaal();
    schrijfTitel();
    // A newly opened truss always starts with bar numbers shown and forces and lengths hidden.
    v_.toonstaafnummers = true;
    v_.toonkrachten = false;
    v_.toonlengten = false;
    herteken();
}

// On failure the name, the baseline and the recent list stay unchanged. On success the written
// state becomes the saved baseline.
bool TForm1::schrijfBestand(const QString& naam)
{
    if (auto err = schrijffile(naam.toStdString(), m_)) {
        ui_.error(QStringLiteral("Het trelmon kan niet worden opgeslagen in \"%1\".\n%2")
                      .arg(naam, QString::fromStdString(*err)));
        return false;
    }
    bestandsnaam_ = naam;
    naamIsDeel_ = false;
    opgeslagen_ = toestand();
    onthoudRecent(naam);
    schrijfTitel();
    toonToestand();
    ui_.information(QStringLiteral("Het trelmon is opgeslagen in ") + bestandsnaam_);
    return true;
}

bool TForm1::opslaan()
{
    // A name is asked for when there is none or naamIsDeel_ is set. For an unnamed truss the
    // suggestion is naamloos.trm.
    if (bestandsnaam_.isEmpty() || naamIsDeel_) {
        const auto naam = ui_.saveFileName(kFilter, QStringLiteral("trm"),
                                           bestandsnaam_.isEmpty() ? getoondeNaam() + QStringLiteral(".trm")
                                                                   : bestandsnaam_);
        return naam && schrijfBestand(*naam);
    }
    return schrijfBestand(bestandsnaam_);
}

void TForm1::OpbergenClick()
{
    opslaan();
}

void TForm1::Opbergenals1Click()
{
    // Cancelling the dialog writes nothing.
    if (auto naam = ui_.saveFileName(kFilter, QStringLiteral("trm"),
                                     bestandsnaam_.isEmpty() ? getoondeNaam() + QStringLiteral(".trm") : bestandsnaam_))
        schrijfBestand(*naam);
}

void TForm1::biedHerstelkopieAan()
{
    // Nothing is asked when no recovery copy is found.
    const std::optional<Herstelkopie::Gevonden> g = herstel_->zoek();
    if (!g)
        return;
    const QString naam = g->bestandsnaam.isEmpty() ? QStringLiteral("naamloos") : QFileInfo(g->bestandsnaam).fileName();
    const QString wanneer =
        QLocale(QLocale::Dutch, QLocale::Netherlands).toString(g->geschreven, QStringLiteral("d MMMM yyyy 'om' HH:mm:ss"));
    if (!ui_.confirm(QStringLiteral("ZAVADIDAR is de vorige keer niet normaal afgesloten.\n"
                                    "Er is een herstelkopie van %1, bewaard op %2.\n\n"
                                    "Wilt U deze herstelkopie openen?")
                         .arg(naam, wanneer),
                     UserDialogs::Buttons::YesNo)) {
        // Declining deletes the found copy, so it is not offered again.
        Herstelkopie::verwijder(*g);
        return;
    }
    initieren();
    m_ = g->model;
    bestandsnaam_ = g->bestandsnaam;
    naamIsDeel_ = false;
    // No file holds this truss yet: it stays marked as changed until saved.
    history_.clear(toestand());
    // With the baseline reset, gewijzigd() stays true until the truss is saved.
    opgeslagen_.reset();
    schrijfTitel();
    // Our own copy first, then the old one goes.
    herstel_->tik();
    Herstelkopie::verwijder(*g);
}

} // namespace zd
