/*
 * Qt dialogs and menu commands for the geometry operations on the selected nodes: aligning and
 * shifting, setting the distance between two nodes, rotating, and mirroring. Each command checks
 * the selection, fills its dialog with the current values and runs it through UserDialogs. It then
 * parses the typed number with the locale's decimal separator and calls the matching geometry
 * function. klaar ends every command: a refusal text becomes a warning; otherwise the forces are
 * recomputed and the drawing repainted. The dialogs keep their radio choices between uses, because
 * the commands reuse the same dialog objects passed in by the caller.
 */
#include "edit/geometriedlgs.h"
#include "ui/knoppenrij.h"

#include "ui/userdialogs.h"
#include "model/fixedformat.h"
#include "tables/lastcalc.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zd {

namespace {

// The same window flags for all three dialogs: a title bar with system menu and close button.
constexpr Qt::WindowFlags kVlaggen =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// An unset hook is skipped, so a caller may leave any EditHooks member empty.
void roep(const std::function<void()>& f)
{
    if (f)
        f();
}

QString tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

// The first character of the locale's decimal point. It falls back to '.' when the locale gives no
// text or a character outside Latin-1, which toLatin1 turns into 0. The same separator is used to
// show and to read a number, so a shown value reads back.
char decimaalteken()
{
    const QString p = QLocale().decimalPoint();
    const char c = p.isEmpty() ? '.' : p.at(0).toLatin1();
    return c == 0 ? '.' : c;
}

// Fixed-point, no decimals.
QString geheel(double v, char sep)
{
    return tekst(fixedFormat(v, 15, 0, sep));
}

QRadioButton* radio(QWidget* ouder, const char* naam, const QString& caption)
{
    auto* r = new QRadioButton(caption, ouder);
    r->setObjectName(QString::fromLatin1(naam));
    return r;
}

QLabel* label(QWidget* ouder, const char* naam, const QString& caption)
{
    auto* l = new QLabel(caption, ouder);
    l->setObjectName(QString::fromLatin1(naam));
    return l;
}

// Hands the row's Ok and Cancel buttons back through the references; the caller adds the returned
// row layout to its dialog.
QHBoxLayout* knoppen(QDialog* d, QPushButton*& okbtn, QPushButton*& cancelbtn, const QString& ok)
{
    const Knoppenrij rij = knoppenrij(d, Volgorde::OkEerst, true, ok);
    okbtn = rij.ok;
    cancelbtn = rij.cancel;
    return rij.rij;
}

// Uses the widget's own screen, else the primary one; when neither exists, the dialog is not
// moved.
void naarLinksboven(QWidget* w)
{
    if (const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen())
        w->move(s->availableGeometry().topLeft());
}

// Warns with melding and returns false when no node in use is selected, so the command stops
// before any dialog opens.
bool geselecteerdeKnopen(const Model& m, UserDialogs& ui, const char* melding)
{
    if (!selectie(m).empty())
        return true;
    ui.warning(tekst(melding));
    return false;
}

// Forces follow the new geometry before the drawing shows them.
void klaar(UserDialogs& ui, const std::string& melding, const EditHooks& hooks)
{
    // A non-empty text is a refusal: the geometry function changed nothing, so there is nothing to
    // recompute or repaint.
    if (!melding.empty()) {
        ui.warning(tekst(melding));
        return;
    }
    roep(hooks.uitrekenen);
    roep(hooks.repaint);
}

} // namespace

// ---------------------------------------------------------------- Tuitlijndlg

Tuitlijndlg::Tuitlijndlg(QWidget* parent) : QDialog(parent, kVlaggen)
{
    setObjectName(QStringLiteral("Tuitlijndlg"));
    setWindowTitle(QStringLiteral("Selectie manipuleren"));
    auto* v = new QVBoxLayout(this);

    GroupBox1 = new QGroupBox(QStringLiteral("Selectie op een rechte lijn "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    hor_yradio = radio(GroupBox1, "hor_yradio", QStringLiteral("Hoogten gelijk aan de meest linkse knoop"));
    vert_xradio = radio(GroupBox1, "vert_xradio", QStringLiteral("Links uilijnen gelijk aan bovenste knoop"));
    rechte_radio = radio(GroupBox1, "rechte_radio", QStringLiteral("Op rechte lijn tussen de uiterste knopen"));
    delen_radio = radio(GroupBox1, "delen_radio", QStringLiteral("gelijke  tussenruimten tussen de uiterste knopen"));
    auto* g1 = new QVBoxLayout(GroupBox1);
    for (QRadioButton* r : {hor_yradio, vert_xradio, rechte_radio, delen_radio})
        g1->addWidget(r);
    v->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral(" Selectie positie (alle punten dezelfde x of y) "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    X_radio = radio(GroupBox2, "X_radio", QStringLiteral("x- coordinaat"));
    y_radio = radio(GroupBox2, "y_radio", QStringLiteral("y- coordinaat"));
    Edit1 = new QLineEdit(GroupBox2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label1 = label(GroupBox2, "Label1", QStringLiteral("mm"));
    auto* g2 = new QGridLayout(GroupBox2);
    g2->addWidget(X_radio, 0, 0);
    g2->addWidget(y_radio, 1, 0);
    // Edit1 spans both rows beside X_radio and y_radio, so one box serves both; ververs hides it
    // unless one of those two is chosen.
    g2->addWidget(Edit1, 0, 1, 2, 1);
    g2->addWidget(Label1, 0, 2, 2, 1);
    v->addWidget(GroupBox2);

    GroupBox3 = new QGroupBox(QStringLiteral("Selectie verplaatsen "), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    dx_radio = radio(GroupBox3, "dx_radio", QStringLiteral("hor. verschuiving "));
    dy_radio = radio(GroupBox3, "dy_radio", QStringLiteral("vert. verschuiving"));
    Edit2 = new QLineEdit(GroupBox3);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Label2 = label(GroupBox3, "Label2", QStringLiteral("mm"));
    auto* g3 = new QGridLayout(GroupBox3);
    g3->addWidget(dx_radio, 0, 0);
    g3->addWidget(dy_radio, 1, 0);
    g3->addWidget(Edit2, 0, 1, 2, 1);
    g3->addWidget(Label2, 0, 2, 2, 1);
    v->addWidget(GroupBox3);

    v->addLayout(knoppen(this, okbtn, cancelbtn, QStringLiteral("Ok")));

    // One choice across the three groups.
    groep_ = new QButtonGroup(this);
    for (QRadioButton* r : {hor_yradio, vert_xradio, rechte_radio, delen_radio, X_radio, y_radio, dx_radio, dy_radio}) {
        groep_->addButton(r);
        // Switching the choice toggles one button off and another on; only the on signal acts.
        // Choosing x or y fills Edit1 with the last selected node's coordinate, so Ok on the shown
        // value leaves that node where it is.
        connect(r, &QRadioButton::toggled, this, [this, r](bool aan) {
            if (!aan)
                return;
            if (r == X_radio)
                Edit1->setText(geheel(laatsteX_, sep_));
            else if (r == y_radio)
                Edit1->setText(geheel(laatsteY_, sep_));
            ververs();
        });
    }
    hor_yradio->setChecked(true);
    // Both boxes start at 0 before any selection data has been stored.
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    ververs();
}

// The toggle handler and showEvent read these values, so they must be set before exec; uitlijnen
// does that each time.
void Tuitlijndlg::zetLaatste(double x, double y, char sep)
{
    laatsteX_ = x;
    laatsteY_ = y;
    sep_ = sep;
}

// verschuify is the fallback when none of the other seven radios is checked.
Uitlijning Tuitlijndlg::keuze() const
{
    if (delen_radio->isChecked())
        return Uitlijning::gelijkverdelen;
    if (rechte_radio->isChecked())
        return Uitlijning::opeenrechte;
    if (hor_yradio->isChecked())
        return Uitlijning::hoogtengelijk;
    if (vert_xradio->isChecked())
        return Uitlijning::linksuitlijnen;
    if (X_radio->isChecked())
        return Uitlijning::zetx;
    if (y_radio->isChecked())
        return Uitlijning::zety;
    if (dx_radio->isChecked())
        return Uitlijning::verschuifx;
    return Uitlijning::verschuify;
}

// The box that the chosen operation reads. It is nullptr for the four line-up operations, which
// take no number, and uitlijnen then skips parsing.
QLineEdit* Tuitlijndlg::invoer() const
{
    switch (keuze()) {
    case Uitlijning::zetx:
    case Uitlijning::zety: return Edit1;
    case Uitlijning::verschuifx:
    case Uitlijning::verschuify: return Edit2;
    default: return nullptr;
    }
}

// Only the box and mm label of the chosen operation are visible; with a null invoer all four are
// hidden.
void Tuitlijndlg::ververs()
{
    const QLineEdit* e = invoer();
    Edit1->setVisible(e == Edit1);
    Label1->setVisible(e == Edit1);
    Edit2->setVisible(e == Edit2);
    Label2->setVisible(e == Edit2);
}

// When X or y is already chosen, no toggle fires on opening, so Edit1 is refilled here from the
// stored coordinates. The shift box goes back to 0 on every showing.
void Tuitlijndlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    naarLinksboven(this);
    if (X_radio->isChecked())
        Edit1->setText(geheel(laatsteX_, sep_));
    else if (y_radio->isChecked())
        Edit1->setText(geheel(laatsteY_, sep_));
    Edit2->setText(QStringLiteral("0"));
    ververs();
}

// ---------------------------------------------------------------- Tafstanddlg

Tafstanddlg::Tafstanddlg(QWidget* parent) : QDialog(parent, kVlaggen)
{
    setObjectName(QStringLiteral("Tafstanddlg"));
    setWindowTitle(QStringLiteral("Afstand tussen 2 knopen"));
    auto* v = new QVBoxLayout(this);

    GroupBox1 = new QGroupBox(QStringLiteral(" Het vaste knooppunt "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // Both captions get their node numbers in begin.
    Radio1 = radio(GroupBox1, "Radio1", QStringLiteral("punt "));
    Radio2 = radio(GroupBox1, "Radio2", QStringLiteral("punt "));
    auto* g1 = new QVBoxLayout(GroupBox1);
    g1->addWidget(Radio1);
    g1->addWidget(Radio2);
    Radio1->setChecked(true);
    v->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(QStringLiteral(" Positie van andere  knooppunt "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    kortst_radio = radio(GroupBox2, "kortst_radio", QStringLiteral("afstand"));
    hoekradio = radio(GroupBox2, "hoekradio", QStringLiteral("hoek t.o.v. horizontaal"));
    x_radio = radio(GroupBox2, "x_radio", QStringLiteral("afstand in x-richting"));
    y_radio = radio(GroupBox2, "y_radio", QStringLiteral("afstand in y-richting"));
    auto* g2 = new QVBoxLayout(GroupBox2);
    for (QRadioButton* r : {kortst_radio, hoekradio, x_radio, y_radio})
        g2->addWidget(r);
    kortst_radio->setChecked(true);
    v->addWidget(GroupBox2);

    Label1 = label(this, "Label1", QStringLiteral("Geef de gewenste afstand"));
    v->addWidget(Label1);
    auto* rij = new QHBoxLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = label(this, "Label2", QStringLiteral("mm"));
    rij->addWidget(Edit1);
    rij->addWidget(Label2);
    v->addLayout(rij);

    v->addLayout(knoppen(this, okbtn, cancelbtn, QStringLiteral("&Ok")));

    // clicked fires only on a user's click, not on setChecked, so showEvent calls ververs itself.
    // Each click replaces whatever was typed in Edit1 with the value of the newly chosen quantity.
    for (QRadioButton* r : {Radio1, Radio2, kortst_radio, hoekradio, x_radio, y_radio})
        connect(r, &QRadioButton::clicked, this, &Tafstanddlg::ververs);
}

// Must run before exec. The distance put in Edit1 here is overwritten on showing by ververs with
// the value of whichever option is still checked from a previous use.
void Tafstanddlg::begin(const Afstandgegevens& g, char sep)
{
    g_ = g;
    sep_ = sep;
    Radio1->setText(QStringLiteral("punt %1").arg(g.p1));
    Radio2->setText(QStringLiteral("punt %1").arg(g.p2));
    Edit1->setText(geheel(g.afstand, sep_));
}

// P1 counts as the fixed node unless Radio2 is checked.
bool Tafstanddlg::radio1() const
{
    return !Radio2->isChecked();
}

// hoek is the fallback when none of the other three is checked.
Afstandoptie Tafstanddlg::optie() const
{
    if (kortst_radio->isChecked())
        return Afstandoptie::kortst;
    if (x_radio->isChecked())
        return Afstandoptie::x;
    if (y_radio->isChecked())
        return Afstandoptie::y;
    return Afstandoptie::hoek;
}

void Tafstanddlg::ververs()
{
    if (radio1())
        GroupBox2->setTitle(QStringLiteral("Positie van ") + Radio2->text() + QStringLiteral("  t.o.v. ") +
                            Radio1->text() + QStringLiteral(" "));
    else
        GroupBox2->setTitle(QStringLiteral("Positie van ") + Radio1->text() + QStringLiteral(" t.o.v. ") +
                            Radio2->text() + QStringLiteral(" "));
    const Afstandoptie o = optie();
    // With dxmm 30 and dymm 40, kortst shows 50, and x shows 30 with P1 fixed or -30 with P2
    // fixed. hoek shows atan2(40, 30) in degrees, about 53.13, written with no decimals.
    Edit1->setText(geheel(afstandwaarde(g_, radio1(), o), sep_));
    Label2->setText(o == Afstandoptie::hoek ? QStringLiteral("graden") : QStringLiteral("mm"));
}

void Tafstanddlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    naarLinksboven(this);
    ververs();
}

// ---------------------------------------------------------------- Tdraaidlg

Tdraaidlg::Tdraaidlg(QWidget* parent) : QDialog(parent, kVlaggen)
{
    setObjectName(QStringLiteral("Tdraaidlg"));
    setWindowTitle(QStringLiteral("Selectie draaien"));
    auto* v = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(QStringLiteral("Draaipunt en draaiingshoek "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label1 = label(GroupBox1, "Label1", QStringLiteral("knooppunt nr."));
    Label2 = label(GroupBox1, "Label2", QStringLiteral("aantal graden"));
    nummerspin = new QSpinBox(GroupBox1);
    nummerspin->setObjectName(QStringLiteral("nummerspin"));
    // A number naming no node in use passes the spin box; roteerselectie then refuses it with a
    // warning.
    nummerspin->setRange(1, 1000);
    nummerspin->setValue(1);
    hoekspin = new QSpinBox(GroupBox1);
    hoekspin->setObjectName(QStringLiteral("hoekspin"));
    // Whole degrees only, at most a quarter turn either way. The value is kept between openings
    // because it is never reset.
    hoekspin->setRange(-90, 90);
    hoekspin->setValue(0);
    auto* g = new QGridLayout(GroupBox1);
    g->addWidget(Label1, 0, 0);
    g->addWidget(nummerspin, 0, 1);
    g->addWidget(Label2, 1, 0);
    g->addWidget(hoekspin, 1, 1);
    v->addWidget(GroupBox1);
    v->addLayout(knoppen(this, okbtn, cancelbtn, QStringLiteral("&Ok")));
}

// ---------------------------------------------------------------- commands

void uitlijnen(Model& m, UserDialogs& ui, Tuitlijndlg& dlg, const EditHooks& hooks)
{
    if (!geselecteerdeKnopen(m, ui, kMeldingNietsUitlijnen))
        return;
    // Read once and used both for the values the dialog shows and for parsing the answer.
    const char sep = decimaalteken();
    const Positie laatste = laatsteselectie(m);
    dlg.zetLaatste(laatste.x, laatste.y, sep);
    // The dialog always opens on the first operation with Edit1 at 0. When hor_yradio is already
    // checked, no toggle fires and showEvent redoes the box visibility.
    dlg.Edit1->setText(QStringLiteral("0"));
    dlg.hor_yradio->setChecked(true);
    if (ui.exec(dlg) != QDialog::Accepted)
        return;
    double waarde = 0.0;
    // Only the box of the chosen operation counts; a hidden one cannot refuse.
    if (const QLineEdit* e = dlg.invoer()) {
        const Getal g = leesgetal(e->text().toStdString(), sep);
        // A refused number changes nothing. The warning shows leesgetal's own text, and the shift
        // box is reset to 0.
        if (!g.waarde) {
            dlg.Edit2->setText(QStringLiteral("0"));
            ui.warning(tekst(g.melding));
            return;
        }
        waarde = *g.waarde;
    }
    // backup goes down to the geometry function, which runs it only just before it really changes
    // something.
    klaar(ui, uitlijning(m, dlg.keuze(), waarde, hooks.backup), hooks);
}

void afstand_instellen(Model& m, UserDialogs& ui, Tafstanddlg& dlg, const EditHooks& hooks)
{
    // Refused unless exactly two nodes are selected; g then holds the lower-numbered node as p1.
    Afstandgegevens g;
    if (const std::string melding = afstandgegevens(m, g); !melding.empty()) {
        ui.warning(tekst(melding));
        return;
    }
    const char sep = decimaalteken();
    dlg.begin(g, sep);
    if (ui.exec(dlg) != QDialog::Accepted)
        return;
    const Getal v = leesgetal(dlg.Edit1->text().toStdString(), sep);
    if (!v.waarde) {
        // A typing error must not move a node: the box shows the distance
        // again and nothing changes.
        dlg.Edit1->setText(geheel(g.afstand, sep));
        ui.warning(tekst(v.melding));
        return;
    }
    // zetafstand takes no backup hook, so this command passes none.
    klaar(ui, zetafstand(m, g, dlg.radio1(), dlg.optie(), *v.waarde), hooks);
}

void Selectiedraaien(Model& m, UserDialogs& ui, Tdraaidlg& dlg, const EditHooks& hooks)
{
    if (!geselecteerdeKnopen(m, ui, kMeldingNietsDraaien))
        return;
    if (ui.exec(dlg) != QDialog::Accepted)
        return;
    // The spin values widen to long for roteerselectie, which also checks the centre node.
    klaar(ui, roteerselectie(m, dlg.nummerspin->value(), dlg.hoekspin->value(), hooks.backup), hooks);
}

namespace {

// Shared by both mirror commands; opdracht is spiegelvertas or spiegelhoras, and neither takes a
// backup hook.
void spiegel(Model& m, UserDialogs& ui, const EditHooks& hooks, const char* geenSelectie, const QString& prompt,
             std::string (*opdracht)(Model&, long))
{
    if (!geselecteerdeKnopen(m, ui, geenSelectie))
        return;
    // The default answer 0 is below any node number, so Ok without typing does nothing.
    const QString antwoord = ui.inputBox(QStringLiteral("Knooppuntnummer"), prompt, QStringLiteral("0"));
    const std::optional<long> a = geheelGetal(antwoord.toStdString());
    if (!a) {
        ui.warning(tekst(meldingGeenGeheelGetal(antwoord.toStdString())));
        return;
    }
    // Out-of-range numbers return silently, with no warning, as the geometry functions do for
    // them.
    if (*a <= 0 || *a > m.aantalknopen)
        return;
    // spiegelvertas builds its result on a copy of the model, so a full table leaves the truss as
    // it was and only the warning appears.
    klaar(ui, opdracht(m, *a), hooks);
}

} // namespace

void Spiegel_vertas(Model& m, UserDialogs& ui, const EditHooks& hooks)
{
    spiegel(m, ui, hooks, kMeldingNietsVerticaal,
            QStringLiteral("Door welk knooppunt moet de verticale symmetrie-as gaan?"), spiegelvertas);
}

void Spiegel_horas(Model& m, UserDialogs& ui, const EditHooks& hooks)
{
    spiegel(m, ui, hooks, kMeldingNietsHorizontaal,
            QStringLiteral("Door welk knooppunt moet de horizontale symmetrie-as gaan?"), spiegelhoras);
}

} // namespace zd
