/*
 * Edits the load on one node, either as horizontal and vertical components or, with the checkbox
 * on, as a magnitude and a whole-degree angle that are turned into components as they are typed.
 * Every showing resets the fields and fills them from the model's load for the chosen node.
 * Storing always reads the two component fields, so the magnitude only feeds them. The helper
 * dialog lets the user pick a bar; its angle, kept in the static hulphoek, becomes a load angle
 * perpendicular to that bar, and placing it in hoekspin recomputes the components.
 */
#include "tables/lastdlg.h"
#include "ui/knoppenrij.h"

#include "ui/userdialogs.h"
#include "model/fixedformat.h"
#include "tables/lastcalc.h"
#include "tables/tabeldlgs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

namespace zd {

namespace {
constexpr Qt::WindowFlags kDialoogVlaggen =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

QLabel* label(const QString& tekst, QWidget* parent)
{
    return new QLabel(tekst, parent);
}
}

// ---------------------------------------------------------------- Thulpdlg

double Thulpdlg::hulphoek = 0.0;

// The spin box allows every slot number; whether it names a bar is checked only when the number
// changes or OK is pressed.
Thulpdlg::Thulpdlg(const Model& m, UserDialogs& ui, QWidget* parent)
    : QDialog(parent, kDialoogVlaggen), m_(m), ui_(ui)
{
    setObjectName(QStringLiteral("hulpdlg"));
    setWindowTitle(QStringLiteral("Richting van de resultante"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(label(QStringLiteral("U kunt hier het nummer van een staaf opgeven "), this));
    v->addWidget(label(QStringLiteral("waar de last loodrecht op moet komen te staan."), this));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, kSlots);
    SpinEdit1->setValue(1);
    v->addWidget(SpinEdit1);
    const Knoppenrij knoppen = knoppenrij(this, Volgorde::OkEerst, false);
    okbtn = knoppen.ok;
    cancelbtn = knoppen.cancel;
    v->addLayout(knoppen.rij);
    // Each change re-evaluates the number, so hulphoek follows the last valid bar while a refused
    // number is remembered for the warning.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &Thulpdlg::SpinEdit1Change);
    connect(okbtn, &QPushButton::clicked, this, &Thulpdlg::okbtnClick);
}

// A valid bar stores its round6-rounded angle in the shared static and clears the refusal. An
// invalid one leaves the previous angle in place and keeps the number, so okbtnClick can name it.
void Thulpdlg::SpinEdit1Change()
{
    const int s = SpinEdit1->value();
    if (const auto hoek = hulphoekVanStaaf(m_, s)) {
        hulphoek = round6(*hoek);
        geenStaaf_ = 0;
    } else {
        geenStaaf_ = s;
    }
}

void Thulpdlg::okbtnClick()
{
    // The truss may have changed since the number was refused.
    if (geenStaaf_ != 0)
        SpinEdit1Change();
    // Still refused after re-evaluation: the warning names the number and the dialog stays open.
    if (geenStaaf_ != 0) {
        ui_.warning(QString::fromStdString(geenstaafmelding(geenStaaf_)));
        return;
    }
    accept();
}

// ---------------------------------------------------------------- TLastdlg

TLastdlg::TLastdlg(Model& m, UserDialogs& ui, QWidget* parent)
    : QDialog(parent, kDialoogVlaggen), m_(m), ui_(ui)
{
    setObjectName(QStringLiteral("Lastdlg"));
    setWindowTitle(QStringLiteral("Plaatsen van de  puntlasten"));
    auto* v = new QVBoxLayout(this);

    auto* rooster = new QGridLayout;
    Nummerspin = new QSpinBox(this);
    Nummerspin->setObjectName(QStringLiteral("Nummerspin"));
    // A placeholder range; FormActivate sets the real node range before each showing.
    Nummerspin->setRange(1, 1);
    pxedit = new QLineEdit(this);
    pxedit->setObjectName(QStringLiteral("pxedit"));
    pyedit = new QLineEdit(this);
    pyedit->setObjectName(QStringLiteral("pyedit"));
    rooster->addWidget(label(QStringLiteral("Knooppuntnummer"), this), 0, 0);
    rooster->addWidget(Nummerspin, 0, 1);
    rooster->addWidget(label(QStringLiteral("Horizontale lcomponent"), this), 1, 0);
    rooster->addWidget(pxedit, 1, 1);
    rooster->addWidget(label(QStringLiteral("kN"), this), 1, 2);
    rooster->addWidget(label(QStringLiteral("Verticale component"), this), 2, 0);
    rooster->addWidget(pyedit, 2, 1);
    rooster->addWidget(label(QStringLiteral("kN"), this), 2, 2);
    v->addLayout(rooster);

    CheckBox1 = new QCheckBox(QStringLiteral("Resultante invoeren"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    v->addWidget(CheckBox1);

    GroupBox1 = new QGroupBox(QStringLiteral(" Resultante onder een gedefinieerde hoek "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(GroupBox1);
    hoekspin = new QSpinBox(GroupBox1);
    hoekspin->setObjectName(QStringLiteral("hoekspin"));
    // Any int is accepted as an angle; componenten works from the whole-degree value.
    hoekspin->setRange(INT_MIN, INT_MAX);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    g->addWidget(hoekspin, 0, 0);
    g->addWidget(label(QStringLiteral("graden"), GroupBox1), 0, 1);
    g->addWidget(Edit1, 1, 0);
    g->addWidget(label(QStringLiteral("kN"), GroupBox1), 1, 1);
    v->addWidget(GroupBox1);
    // The magnitude group and the help button stay hidden until CheckBox1Click shows them.
    GroupBox1->hide();

    hulpbtn = new QPushButton(QStringLiteral("hulp bij Resultante"), this);
    hulpbtn->setObjectName(QStringLiteral("hulpbtn"));
    hulpbtn->hide();
    v->addWidget(hulpbtn);

    auto* knoppen = new QHBoxLayout;
    invoerbtn = new QPushButton(QStringLiteral("&Invoeren"), this);
    invoerbtn->setObjectName(QStringLiteral("invoerbtn"));
    okbtn = new QPushButton(QStringLiteral("&Ok"), this);
    okbtn->setObjectName(QStringLiteral("okbtn"));
    cancelbtn = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelbtn->setObjectName(QStringLiteral("cancelbtn"));
    // Enter in a field must not store a load the user has not finished.
    for (QPushButton* b : {invoerbtn, okbtn, cancelbtn})
        b->setAutoDefault(false);
    knoppen->addWidget(invoerbtn);
    knoppen->addWidget(okbtn);
    knoppen->addWidget(cancelbtn);
    v->addLayout(knoppen);

    // Created once and owned by this dialog, so its spin box keeps the last bar number between
    // uses.
    hulpdlg = new Thulpdlg(m, ui, this);

    connect(Nummerspin, &QSpinBox::valueChanged, this, &TLastdlg::NummerspinChange);
    connect(CheckBox1, &QCheckBox::toggled, this, &TLastdlg::CheckBox1Click);
    connect(hoekspin, &QSpinBox::valueChanged, this, &TLastdlg::hoekspinChange);
    connect(Edit1, &QLineEdit::textChanged, this, &TLastdlg::Edit1Change);
    connect(invoerbtn, &QPushButton::clicked, this, &TLastdlg::invoerbtnClick);
    connect(okbtn, &QPushButton::clicked, this, &TLastdlg::okbtnClick);
    connect(cancelbtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(hulpbtn, &QPushButton::clicked, this, &TLastdlg::hulpbtnClick);

    // Puts zeros in the fields; the window is placed at the screen's top-left before its first
    // showing.
    FormCreate();
}

// A single char, because fixedFormat and leesgetal take the separator as one byte.
char TLastdlg::separator() const
{
    return decimaalteken(locale());
}

QString TLastdlg::fixed(double v, int p, int d) const
{
    return QString::fromStdString(fixedFormat(v, p, d, separator()));
}

void TLastdlg::FormCreate()
{
    if (QScreen* s = screen())
        move(s->geometry().topLeft());
    Edit1->setText(QStringLiteral("0"));
    pxedit->setText(QStringLiteral("0"));
    pyedit->setText(QStringLiteral("0"));
}

// Runs from showEvent on every showing, before the window appears.
void TLastdlg::FormActivate()
{
    CheckBox1->setChecked(false);
    // setChecked emits toggled only on a real change, so the call makes the fields and group match
    // even when the box was already off.
    CheckBox1Click();
    // Without nodes there is no load slot to show or fill.
    const bool knopen = m_.aantalknopen >= 1;
    Nummerspin->setEnabled(knopen);
    invoerbtn->setEnabled(knopen);
    okbtn->setEnabled(knopen);
    {
        // Clamping the range can change the value; the blocker keeps that from refilling early,
        // and vulvensters runs once at the end. With 0 nodes the range is 1..1 and the controls
        // are disabled.
        const QSignalBlocker stil(Nummerspin);
        Nummerspin->setRange(1, std::max(1, std::min(m_.aantalknopen, kSlots)));
    }
    // This fires hoekspinChange, which rewrites the components from Edit1; vulvensters then
    // overwrites them from the model.
    hoekspin->setValue(0);
    vulvensters();
}

void TLastdlg::NummerspinChange()
{
    vulvensters();
}

// Every field is reset first, so a node out of range shows a zero load. Setting Edit1 to "0"
// recomputes zero components as a side effect.
void TLastdlg::vulvensters()
{
    pxedit->setText(QStringLiteral("0"));
    pyedit->setText(QStringLiteral("0"));
    Edit1->setText(QStringLiteral("0"));
    hoekspin->setValue(0);
    const int i = Nummerspin->value();
    if (i < 1 || i > m_.aantalknopen || i > kSlots)
        return;
    const double h = m_.last[i].h;
    const double v = m_.last[i].v;
    pxedit->setText(fixed(h, 6, 2));
    pyedit->setText(fixed(v, 10, 3));
    if (CheckBox1->isChecked()) {
        // Each of these runs the recomputation, so the component fields end
        // up showing what the displayed magnitude and angle give.
        Edit1->setText(fixed(resultante(h, v), 10, 3));
        // Example: h 3, v -4 gives magnitude 5 and angle atan2(4, 3) of about 53.13, so 53; the
        // components then show about 3.009 and -3.993 instead of 3 and -4.
        hoekspin->setValue(resultantehoek(h, v));
    }
}

// With the box on, the component fields are disabled outputs of berekenComponenten, yet they
// remain what storing reads.
void TLastdlg::CheckBox1Click()
{
    const bool aan = CheckBox1->isChecked();
    pxedit->setEnabled(!aan);
    pyedit->setEnabled(!aan);
    GroupBox1->setVisible(aan);
    hulpbtn->setVisible(aan);
}

// Takes the magnitude from Edit1 and the angle from hoekspin.
void TLastdlg::berekenComponenten(bool hoekGewijzigd)
{
    const Getal r = leesgetal(Edit1->text().toStdString(), separator());
    // A half-typed magnitude leaves the components as they are; storing
    // refuses it.
    if (!r.waarde)
        return;
    const Componenten c = componenten(*r.waarde, hoekspin->value());
    pyedit->setText(fixed(c.v, 10, 3));
    pxedit->setText(hoekGewijzigd ? fixed(c.h, 18, 2) : fixed(c.h, 10, 3));
}

void TLastdlg::hoekspinChange()
{
    berekenComponenten(true);
}

void TLastdlg::Edit1Change()
{
    berekenComponenten(false);
}

// Order: truss refusal, node range, magnitude, then components. backup runs only after every field
// has parsed, so a refused input leaves no undo step.
bool TLastdlg::invoerbtnClick()
{
    const int i = Nummerspin->value();
    if (const std::string weigering = puntlastweigering(m_); !weigering.empty()) {
        ui_.warning(QString::fromStdString(weigering));
        return false;
    }
    // Refused without a message, as when the truss has no nodes.
    if (i < 1 || i > m_.aantalknopen || i > kSlots)
        return false;
    const char sep = separator();
    if (CheckBox1->isChecked()) {
        // The magnitude's value is not stored. Checking it refuses a half-typed magnitude instead
        // of storing the stale components left from its last readable form.
        const Getal r = leesgetal(Edit1->text().toStdString(), sep);
        if (!r.waarde) {
            ui_.warning(QString::fromStdString(r.melding));
            return false;
        }
    }
    const Getal h = leesgetal(pxedit->text().toStdString(), sep);
    if (!h.waarde) {
        ui_.warning(QString::fromStdString(h.melding));
        return false;
    }
    const Getal v = leesgetal(pyedit->text().toStdString(), sep);
    if (!v.waarde) {
        ui_.warning(QString::fromStdString(v.melding));
        return false;
    }
    if (backup)
        backup();
    m_.last[i].h = *h.waarde;
    m_.last[i].v = *v.waarde;
    if (herbereken)
        herbereken();
    return true;
}

// Closes only when storing succeeded; after a refusal the dialog stays open with the warning
// shown.
void TLastdlg::okbtnClick()
{
    if (invoerbtnClick())
        accept();
}

// Cancel in the helper leaves the angle alone. On OK the perpendicular angle goes into hoekspin,
// whose change recomputes the components from the current magnitude.
void TLastdlg::hulpbtnClick()
{
    if (ui_.exec(*hulpdlg) == QDialog::Accepted)
        hoekspin->setValue(loodrechtehoek(Thulpdlg::hulphoek));
}

// Escape rejects the dialog; every other key gets QDialog's default handling.
bool TLastdlg::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    return false;
}

void TLastdlg::showEvent(QShowEvent* e)
{
    FormActivate();
    QDialog::showEvent(e);
}

void TLastdlg::keyPressEvent(QKeyEvent* e)
{
    if (!FormKeyDown(e->key()))
        QDialog::keyPressEvent(e);
}

} // namespace zd
