/*
 * A dialog asks which section through the trelmon cuts three bars not yet calculated: one spin box
 * holds the bar to calculate, and two more, in a group box, hold the bars that share a node. The
 * spin boxes are public, so the caller reads their values after the dialog closes. The caller
 * should call begin() before each showing to set their ranges and reset them to 1, because the
 * constructor leaves the spin boxes at their defaults. Each time the dialog is shown it moves to
 * the top-left corner of its screen.
 */
#include "app/ritterdlg.h"
#include "ui/knoppenrij.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zd {

// Builds two prompt labels, a raised panel with the spin boxes, and a button row from knoppenrij.
// Every widget gets an object name, and all are owned through their Qt parents.
Tritterdlg::Tritterdlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Tritterdlg"));
    setWindowTitle(QStringLiteral("Hulp bij de Ritter berekening"));
    auto* v = new QVBoxLayout(this);
    auto* label2 = new QLabel(QStringLiteral("Bij welke doorsnede door het trelmon worden  "), this);
    label2->setObjectName(QStringLiteral("Label2"));
    auto* label5 = new QLabel(QStringLiteral("er 3 onberekende  staven gesneden ?"), this);
    label5->setObjectName(QStringLiteral("Label5"));
    v->addWidget(label2);
    v->addWidget(label5);

    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* pv = new QVBoxLayout(panel1);
    auto* rij1 = new QHBoxLayout;
    auto* label1 = new QLabel(QStringLiteral("Nummer van de te berekenen staaf"), panel1);
    label1->setObjectName(QStringLiteral("Label1"));
    staaf1spin = new QSpinBox(panel1);
    staaf1spin->setObjectName(QStringLiteral("staaf1spin"));
    rij1->addWidget(label1);
    rij1->addWidget(staaf1spin);
    pv->addLayout(rij1);

    auto* groep = new QGroupBox(QStringLiteral("De staven met gemeenschappelijk knooppunt"), panel1);
    groep->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(groep);
    auto* label3 = new QLabel(QStringLiteral("Nummer van  1e staaf"), groep);
    label3->setObjectName(QStringLiteral("Label3"));
    auto* label4 = new QLabel(QStringLiteral("Nummer van  2e staaf"), groep);
    label4->setObjectName(QStringLiteral("Label4"));
    staaf2spin = new QSpinBox(groep);
    staaf2spin->setObjectName(QStringLiteral("staaf2spin"));
    staaf3spin = new QSpinBox(groep);
    staaf3spin->setObjectName(QStringLiteral("staaf3spin"));
    g->addWidget(label3, 0, 0);
    g->addWidget(staaf2spin, 0, 1);
    g->addWidget(label4, 1, 0);
    g->addWidget(staaf3spin, 1, 1);
    pv->addWidget(groep);
    v->addWidget(panel1);

    // Only the layout member of the button row is kept; the buttons themselves stay owned by the
    // dialog.
    v->addLayout(knoppenrij(this, Volgorde::CancelEerst).rij);
}

void Tritterdlg::begin(int aantalstaven)
{
    for (QSpinBox* s : {staaf1spin, staaf2spin, staaf3spin}) {
        // The upper bound is raised to at least 1, so the range is never empty: with aantalstaven
        // 0 the range is 1..1 and the value is 1.
        s->setRange(1, std::max(1, aantalstaven));
        s->setValue(1);
    }
}

void Tritterdlg::showEvent(QShowEvent* e)
{
    // The base class runs first. The move then comes afterwards on every showing, overriding
    // wherever the dialog was placed before; if screen() returns null, the dialog stays where it
    // is.
    QDialog::showEvent(e);
    // Out of the way of the drawing: the top-left corner of the screen.
    if (const QScreen* s = screen())
        move(s->availableGeometry().topLeft());
}

} // namespace zd
