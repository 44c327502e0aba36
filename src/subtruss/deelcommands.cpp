/*
 * Implements the three sub-truss commands. Vervangen1Click cuts the selected part out with
 * maakdeel, stores it as a file of its own and only then replaces it in the main truss;
 * Geenopleggingen1Click loads an opened part file with the force the user enters in Taxiaaldlg and
 * calculates it; Importeren1Click reads a part file into a separate model, lets the user choose
 * where it goes in Tdeeldefdlg and hands it to plaatsdeel. Every step that can fail reports
 * through UserDialogs and returns before the model is changed.
 */
#include "subtruss/deelcommands.h"

#include "ui/userdialogs.h"
#include "edit/editing.h"
#include "model/trussfile.h"
#include "subtruss/axiaaldlg.h"
#include "subtruss/deeldefdlg.h"
#include "subtruss/deeltrelmon.h"
#include "subtruss/vervangstaaf.h"

#include <QFileInfo>
#include <QLineEdit>

namespace zd {

namespace {

const QString kFilter = QStringLiteral("trelmon files (*.trm *.TRM)");

// Calling an empty std::function would throw bad_function_call, so empty hooks are skipped.
void roep(const std::function<void()>& f)
{
    if (f)
        f();
}

QString tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

QString bestandsnaam(const DeelHooks& hooks)
{
    return hooks.bestandsnaam ? hooks.bestandsnaam() : QString();
}

} // namespace

void Vervangen1Click(Model& m, EditState& e, UserDialogs& ui, const DeelHooks& hooks)
{
    Deelexport deel;
    // Asks again after each warning until something is selected or the user answers No.
    for (;;) {
        if (!ui.confirm(QString::fromUtf8(kVraagVervangen), UserDialogs::Buttons::YesNo))
            return;
        deel = maakdeel(m);
        if (!deel.geenSelectie)
            break;
        ui.warning(QString::fromUtf8(kMeldingGeenSelectie));
    }
    if (!deel.weigering.empty()) {
        ui.warning(tekst(deel.weigering));
        return;
    }
    std::vector<std::uint8_t> bytes;
    // The bytes are made before the file dialog, so that a part whose reals do not fit the file
    // format is reported before any name is chosen and before the truss changes.
    if (auto fout = schrijfbytes(deel.deel, bytes)) {
        ui.warning(tekst(*fout));
        return;
    }
    // Without a stored part the main truss would lose it: Cancel ends here.
    const std::optional<QString> naam = ui.saveFileName(kFilter, QStringLiteral("TRM"), bestandsnaam(hooks));
    if (!naam)
        return;
    if (auto fout = schrijfveilig(naam->toStdString(), bytes)) {
        ui.error(QStringLiteral("Het deeltrelmon kan niet worden opgeslagen in \"%1\".\n%2").arg(*naam, tekst(*fout)));
        return;
    }
    // The stored part becomes the current file name.
    if (hooks.zetBestandsnaam)
        hooks.zetBestandsnaam(*naam);
    ui.information(tekst(meldingDeelOpgeslagen(naam->toStdString())));
    // The undo hook runs before vervangdeel, so undo gets back the truss that still holds the
    // part.
    roep(hooks.backup);
    vervangdeel(m, e, deel);
    if (hooks.vervangen)
        hooks.vervangen(*naam, vervangendestaaf(m, deel.L, deel.R));
    roep(hooks.repaint);
    // The main truss now differs from any file, so saving it under a new name is offered.
    if (ui.confirm(QString::fromUtf8(kVraagHoofdtrelmon), UserDialogs::Buttons::YesNo))
        roep(hooks.opbergenAls);
}

void Geenopleggingen1Click(Model& m, UserDialogs& ui, Taxiaaldlg& dlg, const DeelHooks& hooks)
{
    // Set at the end of a successful run, so a second call does nothing.
    if (m.deelberekend)
        return;
    // A truss with supports is not a part held by one force, so nothing is calculated.
    if (heeftOpleggingen(m)) {
        ui.information(QString::fromUtf8(kMeldingGeenDeeltrelmon));
        return;
    }
    // With no proposal the edit keeps whatever text it had.
    if (hooks.axiaalVoorstel)
        if (const std::optional<double> kracht = hooks.axiaalVoorstel(bestandsnaam(hooks)))
            dlg.stelVoor(*kracht);
    // Cancel ends the command: an earlier value belongs to another part.
    if (ui.exec(dlg) != QDialog::Accepted || dlg.axiaalkracht == 0.0)
        return;
    const std::string melding = deelbelasten(m, dlg.axiaalkracht);
    if (!melding.empty()) {
        ui.warning(tekst(melding));
        return;
    }
    // The panel is shown before uitrekenen, which honours Panel5.
    if (hooks.toonPanel5)
        hooks.toonPanel5(true);
    roep(hooks.uitrekenen);
    m.deelberekend = true;
    roep(hooks.repaint);
}

void Importeren1Click(Model& m, EditState& e, UserDialogs& ui, Tdeeldefdlg& dlg, const DeelHooks& hooks)
{
    if (!ui.confirm(QString::fromUtf8(kVraagImporteren), UserDialogs::Buttons::YesNo))
        return;
    const std::optional<QString> naam = ui.openFileName(kFilter, bestandsnaam(hooks));
    if (!naam)
        return;
    // Read into fresh tables: a damaged file changes nothing.
    Model gelezen;
    // On a read error gelezen is dropped and the main truss stays as it was.
    if (auto fout = leesfile(naam->toStdString(), gelezen)) {
        ui.error(QStringLiteral("Het bestand \"%1\" kan niet worden gelezen.\n%2").arg(*naam, tekst(*fout)));
        return;
    }
    Importdeel deel;
    if (const std::string melding = leesdeel(gelezen, deel); !melding.empty()) {
        ui.warning(tekst(melding));
        return;
    }
    // The drawing is made at the size of the dialog's panel, so it fills the panel exactly.
    dlg.begin(QStringLiteral("Deeltrelmon  ") + QFileInfo(*naam).fileName(), tekst(deellengteTekst(deel.deellengte)),
              deel.a, tekenDeel(deel.deel, deel.a, deel.R, dlg.beeldgrootte()));
    e.label3 = deelhoekTekst(deel.deelhoek);
    roep(hooks.repaint);
    // Cancel leaves the truss unchanged; only the angle in label3 has been set.
    if (ui.exec(dlg) != QDialog::Accepted)
        return;
    // Both numbers must be whole; any other text gives the single input warning.
    const std::optional<long> hoofdknoop = geheelGetal(dlg.Edit2->text().toStdString());
    const std::optional<long> vervangstaaf = geheelGetal(dlg.Edit3->text().toStdString());
    if (!hoofdknoop || !vervangstaaf) {
        ui.warning(QString::fromUtf8(kMeldingInvoerFout));
        return;
    }
    // The undo hook is passed on rather than called here.
    const std::string melding = plaatsdeel(m, e, deel, *hoofdknoop, *vervangstaaf, hooks.backup);
    if (!melding.empty()) {
        ui.warning(tekst(melding));
        return;
    }
    roep(hooks.repaint);
}

} // namespace zd
