/*
 * Builds the node coordinate dialog with two fields and an OK/Cancel row, and vraagPositie runs
 * it. begin fills the fields with the offered values, UserDialogs executes the dialog, and each
 * field is read back into a Positie. A field left as offered returns the exact offered value. Any
 * other text is parsed with the separator, and the first one that fails ends with a warning.
 */
#include "edit/coordinatendlg.h"

#include "edit/geometrie.h"
#include "model/fixedformat.h"
#include "tables/lastcalc.h"
#include "ui/knoppenrij.h"
#include "ui/userdialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

namespace zd {

Tcoordinatendlg::Tcoordinatendlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Tcoordinatendlg"));
    auto* v = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Coördinaten zoals in de knooppunt-tabel ( linksonder=0,0)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    v->addWidget(Label1);
    auto* g = new QGridLayout;
    xedit = new QLineEdit(this);
    xedit->setObjectName(QStringLiteral("xedit"));
    yedit = new QLineEdit(this);
    yedit->setObjectName(QStringLiteral("yedit"));
    g->addWidget(new QLabel(QStringLiteral("x [mm]"), this), 0, 0);
    g->addWidget(xedit, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("y [mm]"), this), 1, 0);
    g->addWidget(yedit, 1, 1);
    v->addLayout(g);
    // The dialog keeps the row's OK and Cancel buttons as its own members.
    const Knoppenrij knoppen = knoppenrij(this, Volgorde::OkEerst);
    okbtn = knoppen.ok;
    cancelbtn = knoppen.cancel;
    v->addLayout(knoppen.rij);
}

void Tcoordinatendlg::begin(const QString& caption, double xmm, double ymm, char sep)
{
    setWindowTitle(caption);
    // Formatted exactly as vraagPositie formats the offer, so an untouched field can be recognised
    // there.
    xedit->setText(QString::fromStdString(fixedFormat(xmm, 15, 0, sep)));
    yedit->setText(QString::fromStdString(fixedFormat(ymm, 15, 0, sep)));
    // Focus and selection on x let typing replace the offered value at once.
    xedit->setFocus();
    xedit->selectAll();
}

std::optional<Positie> vraagPositie(UserDialogs& ui, Tcoordinatendlg& dlg, const QString& caption, double xmm,
                                    double ymm, char sep)
{
    dlg.begin(caption, xmm, ymm, sep);
    if (ui.exec(dlg) != QDialog::Accepted)
        return std::nullopt;
    Positie p;
    // x and y take the same path: each tuple binds the field, the Positie member to fill and the
    // value that was offered.
    for (auto [edit, doel, aangeboden] : {std::tuple{dlg.xedit, &p.x, xmm}, std::tuple{dlg.yedit, &p.y, ymm}}) {
        // The offer is rounded to whole millimetres: left as offered, a
        // coordinate keeps its exact value.
        if (edit->text() == QString::fromStdString(fixedFormat(aangeboden, 15, 0, sep))) {
            *doel = aangeboden;
            continue;
        }
        const Getal g = leesgetal(edit->text().toStdString(), sep);
        // x is read before y, so a bad x warns and y is never parsed. The partly filled p is
        // dropped.
        if (!g.waarde) {
            ui.warning(QString::fromStdString(g.melding));
            return std::nullopt;
        }
        *doel = *g.waarde;
    }
    return p;
}

} // namespace zd
