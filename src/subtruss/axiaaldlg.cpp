/*
 * Builds the dialog that asks for the axial force acting in both end nodes of a sub-truss: a
 * raised panel of eight explanatory labels, one line edit and an Ok/Cancel row. stelVoor fills the
 * edit with a proposed force in the system locale, and okbtnClick reads it back with that same
 * locale, stores minus the number in axiaalkracht (or 0 when the text is refused) and accepts the
 * dialog. The caller reads axiaalkracht once exec returns.
 */
#include "subtruss/axiaaldlg.h"
#include "ui/knoppenrij.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace zd {

Taxiaaldlg::Taxiaaldlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Taxiaaldlg"));
    setWindowTitle(QStringLiteral("Invoer van de axiale last"));
    auto* v = new QVBoxLayout(this);
    auto* paneel = new QFrame(this);
    paneel->setObjectName(QStringLiteral("Panel1"));
    paneel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* regels = new QVBoxLayout(paneel);
    // Counts the labels so that they get the object names Label1 to Label8 in the order of the
    // text.
    int nr = 0;
    for (const char* regel : {"Voor het berekenen van de staafkrachten in dit",
                              "trelmondeel is nog de invoer nodig van de in de beide",
                              "eindknooppunten werkende axiale reactiekrachten.",
                              "Deze zijn gelijk aan de staafkracht in de vervangende",
                              "staaf, zoals gevonden in het gewijzigde trelmon.",
                              "Als U dit schermbeeld met de PrintScreen-toets copieerde,",
                              "kunt U Clipboard gebruiken om deze waarde hier over te ", "nemen."}) {
        auto* l = new QLabel(QString::fromUtf8(regel), paneel);
        l->setObjectName(QStringLiteral("Label%1").arg(++nr));
        regels->addWidget(l);
    }
    v->addWidget(paneel);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    v->addWidget(Edit1);

    const Knoppenrij knoppen = knoppenrij(this, Volgorde::OkEerst, false);
    okbtn = knoppen.ok;
    cancelbtn = knoppen.cancel;
    v->addLayout(knoppen.rij);
    // Only Ok is wired here; okbtnClick ends the dialog itself through accept().
    connect(okbtn, &QPushButton::clicked, this, &Taxiaaldlg::okbtnClick);
}

void Taxiaaldlg::stelVoor(double kracht)
{
    QLocale schrijver;
    // Without group separators the proposed text passes okbtnClick's RejectGroupSeparator: 12345.5
    // appears as "12345.5" (or "12345,5"), not with a thousands mark, and the shortest digits that
    // round-trip give back the same double.
    schrijver.setNumberOptions(schrijver.numberOptions() | QLocale::OmitGroupSeparator);
    Edit1->setText(schrijver.toString(kracht, 'g', QLocale::FloatingPointShortest));
    Edit1->selectAll();
}

void Taxiaaldlg::okbtnClick()
{
    // Cleared first, so that a refused text leaves 0 rather than the value of an earlier run.
    axiaalkracht = 0.0;
    const QString tekst = Edit1->text().trimmed();
    // A thousands separator would silently multiply the force by 1000.
    QLocale lezer;
    lezer.setNumberOptions(lezer.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double s = lezer.toDouble(tekst, &ok);
    // Entering 250 stores -250; infinity, NaN or a value outside the 6-byte real's range gives 0.
    if (ok && std::isfinite(s) && fitsReal6(s))
        axiaalkracht = -s;
    else
        Edit1->setText(QStringLiteral("0"));
    // Accepted even after a refused text: Geenopleggingen1Click treats an axiaalkracht of 0 as the
    // end of the command.
    accept();
}

} // namespace zd
