/*
 * Builds the dialog that asks for the number of equal parts to split a bar into: a label, a spin
 * box and a button row from knoppenrij. Call begin before each showing so the label names the bar
 * and typing replaces the old count.
 */
#include "edit/splitsdlg.h"
#include "ui/knoppenrij.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zd {

Tsplitsdlg::Tsplitsdlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Tsplitsdlg"));
    setWindowTitle(QStringLiteral("Staaf verdelen in gelijke delen"));
    auto* v = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    v->addWidget(Label1);

    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // Only 1 to 30 parts can be entered. The value is set to 1 only here, so later uses start from
    // the last count chosen.
    SpinEdit1->setRange(1, 30);
    SpinEdit1->setValue(1);
    auto* rij = new QHBoxLayout;
    rij->addWidget(SpinEdit1);
    rij->addStretch();
    v->addLayout(rij);

    const Knoppenrij knoppen = knoppenrij(this, Volgorde::CancelEerst);
    okbtn = knoppen.ok;
    cancelbtn = knoppen.cancel;
    v->addLayout(knoppen.rij);
}

void Tsplitsdlg::begin(int staaf)
{
    // The bar number goes into the text through arg, so begin(12) reads "... staaf nr. 12 ...".
    Label1->setText(QStringLiteral("Aantal gelijke delen waarin staaf nr. %1 moet worden gesplitst").arg(staaf));
    SpinEdit1->setFocus();
    // With the old number selected, the first digit typed replaces it instead of adding to it.
    SpinEdit1->selectAll();
}

} // namespace zd
