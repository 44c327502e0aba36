/*
 * Builds the scale dialog and reads the scale ratio from it. Schaal1Click fills the two
 * information lines from schaalregels and the edit field with the current ratio, runs the dialog,
 * then parses the text. It stores the value only once it passes the number, range and bar-length
 * checks, and otherwise warns and shows the dialog again. The ratio shown is schaal * 2.5 and the
 * scale stored is the typed ratio * 0.4, so a typed 250 gives schaal 100, which shows again as
 * 1:250. The dialog closes on S or Escape from any of its controls and centres itself on its
 * screen when shown.
 */
#include "view/schaaldlg.h"
#include "ui/knoppenrij.h"

#include "ui/userdialogs.h"
#include "model/fixedformat.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace zd {

namespace {

QString vast(double value, int precision, int decimals, QChar sep)
{
    // fixedFormat always writes a point; each point is then swapped for the requested separator,
    // so one formatter serves every locale.
    QString s = QString::fromStdString(fixedFormat(value, precision, decimals, '.'));
    if (sep != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), sep);
    return s;
}

QChar systeemteken()
{
    const QString p = QLocale().decimalPoint();   // the system's unless pinned
    // An empty decimal point falls back to '.', so the caller always gets a character.
    return p.isEmpty() ? QLatin1Char('.') : p.at(0);
}

} // namespace

Tschaaldlg::Tschaaldlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Weergave van de tekening op het scherm"));

    auto* info = new QFrame(this);
    info->setFrameShape(QFrame::Panel);
    info->setFrameShadow(QFrame::Sunken);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addWidget(new QLabel(QStringLiteral("Ter informatie :"), info));
    Label2 = new QLabel(info);
    Label3 = new QLabel(info);
    infoLayout->addWidget(Label2);
    infoLayout->addWidget(Label3);

    auto* invoer = new QFrame(this);
    invoer->setFrameShape(QFrame::Panel);
    invoer->setFrameShadow(QFrame::Raised);
    auto* invoerLayout = new QVBoxLayout(invoer);
    invoerLayout->addWidget(new QLabel(QStringLiteral("De gewenste schaalwaarde"), invoer));
    auto* regel = new QHBoxLayout;
    regel->addWidget(new QLabel(QStringLiteral("1 :"), invoer));
    Edit1 = new QLineEdit(invoer);
    regel->addWidget(Edit1);
    invoerLayout->addLayout(regel);

    const Knoppenrij rij = knoppenrij(this, Volgorde::CancelEerst);
    cancelbtn = rij.cancel;
    okbtn = rij.ok;
    QHBoxLayout* knoppen = rij.rij;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(invoer);
    layout->addLayout(knoppen);

    // Keys typed in the edit field or on a focused button go to that control, not the dialog, so
    // the filter is needed for S and Escape to work from all three.
    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(okbtn), static_cast<QWidget*>(cancelbtn)})
        w->installEventFilter(this);
}

bool Tschaaldlg::sluitToets(QKeyEvent* e)
{
    if (e->key() != Qt::Key_S && e->key() != Qt::Key_Escape)
        return false;
    reject();
    return true;
}

void Tschaaldlg::keyPressEvent(QKeyEvent* e)
{
    if (!sluitToets(e))
        QDialog::keyPressEvent(e);
}

bool Tschaaldlg::eventFilter(QObject* watched, QEvent* e)
{
    // The form sees keys before its controls.
    if (e->type() == QEvent::KeyPress && sluitToets(static_cast<QKeyEvent*>(e)))
        return true;
    return QDialog::eventFilter(watched, e);
}

void Tschaaldlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The base showEvent runs first so frameGeometry has its real size. Without a screen of its
    // own, the dialog uses the primary screen, and it is left where it is when neither exists.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

std::pair<QString, QString> schaalregels(double vergroting, QChar sep)
{
    // Only an exact factor of 1 counts as unzoomed. Any other value reports zoomed in or out with
    // the factor at one decimal.
    if (vergroting == 1.0)
        return {QStringLiteral("Inzoomen is mogelijk met +/- toetsen (num.pad)"),
                QStringLiteral("De tekening is nu onvergroot weergegeven.")};
    return {vergroting > 1 ? QStringLiteral("De tekening werd ingezoomd.") : QStringLiteral("De tekening werd uitgezoomd."),
            QStringLiteral("De tekening is ca. ") + vast(vergroting, 4, 1, sep) +
                QStringLiteral(" x vergroot weergegeven.")};
}

QString schaalTekst(const Model& m, QChar sep)
{
    return QStringLiteral("1:") + vast(m.schaal * 2.5, 7, 0, sep);
}

QString schaalTekst(const Model& m)
{
    return schaalTekst(m, systeemteken());
}

void Schaal1Click(UserDialogs& ui, Tschaaldlg& dlg, Model& m, const ViewState& v, const QLocale& locale)
{
    const QString p = locale.decimalPoint();
    const QChar sep = p.isEmpty() ? QLatin1Char('.') : p.at(0);
    // A thousands separator would silently turn "1,5" into 15 under a point locale.
    QLocale lezer = locale;
    lezer.setNumberOptions(lezer.numberOptions() | QLocale::RejectGroupSeparator);
    for (;;) {
        const auto [eerste, tweede] = schaalregels(v.vergroting, sep);
        dlg.Label2->setText(eerste);
        dlg.Label3->setText(tweede);
        // Each pass resets the edit to the stored ratio, so a rejected entry is replaced by the
        // current value before the dialog reappears.
        dlg.Edit1->setText(vast(m.schaal * 2.5, 7, 0, sep));
        ui.exec(dlg);   // the text is read however the dialog was closed
        bool ok = false;
        const double waarde = lezer.toDouble(dlg.Edit1->text(), &ok);
        // A ratio the file cannot hold would be lost or corrupt the saved truss.
        if (ok && std::isfinite(waarde) && fitsReal6(waarde * 0.4)) {
            // A ratio of 0 or below makes every length 0 or negative.
            if (waarde > 0 && waarde * 0.4 > 0) {
                // Lengths in millimetres no 6-byte real holds would show as
                // "INF" and could not be saved.
                Model proef = m;
                proef.schaal = waarde * 0.4;
                bool past = true;
                for (int i = 1; i <= proef.aantalstaven && past; ++i)
                    past = proef.staaf[i].begin == 0 || proef.staaf[i].eind == 0 ||
                           std::isfinite(staaflengte(proef, i));
                if (past) {
                    m.schaal = proef.schaal;
                    return;
                }
                ui.warning(QStringLiteral("Bij deze schaal wordt een staaf te lang: de lengte in millimeters is te "
                                          "groot voor het bestandsformaat."));
                continue;
            }
            ui.warning(QStringLiteral("De schaal moet groter dan 0 zijn."));
            continue;
        }
        ui.warning(QStringLiteral("Dit was geen getalwaarde"));
    }
}

} // namespace zd

// Own moc unit: the dialog links without pulling in every other window.
#include "moc_schaaldlg.cpp"
