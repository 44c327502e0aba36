/*
 * Connects the model's editing functions to the window. Each command asks the user through
 * UserDialogs, calls the editing function, shows any refusal text as a warning, and then runs the
 * window's hooks, usually backup before a change and recalculation and repaint after.
 * Verwijderen1Click and Splitsen1Click repeat a number prompt and pass each accepted number to the
 * single-bar functions that also serve the bar under the pointer.
 */
#include "edit/editcommands.h"

#include "ui/userdialogs.h"
#include "edit/splitsdlg.h"

#include <QSpinBox>
#include <QString>

namespace zd {

namespace {

// Any EditHooks member may be left empty: an empty std::function is skipped instead of throwing
// bad_function_call.
void roep(const std::function<void()>& f)
{
    if (f)
        f();
}

QString tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

// The number typed in an input box; a text that is not a whole number is
// reported and ends the command.
std::optional<long> vraagGetal(UserDialogs& ui, const QString& caption, const QString& prompt,
                               const QString& standaard)
{
    const QString antwoord = ui.inputBox(caption, prompt, standaard);
    // The warning quotes the text as typed: "abc" gives "'abc' is geen geheel getal."
    const std::optional<long> n = geheelGetal(antwoord.toStdString());
    if (!n)
        ui.warning(tekst(meldingGeenGeheelGetal(antwoord.toStdString())));
    return n;
}

} // namespace

void staafklikCommand(Model& m, EditState& e, const ViewState& v, UserDialogs& ui, int knoop,
                      const EditHooks& hooks)
{
    const StaafKlik r = staafklik(m, e, knoop, v.toonkrachten, hooks.backup);
    if (!r.waarschuwing.empty())
        ui.warning(tekst(r.waarschuwing));
    // Switching the force labels on already recomputes, so herberekenen is acted on only when
    // krachtenAan is not set.
    if (r.krachtenAan)
        roep(hooks.krachtenAan);
    else if (r.herberekenen)
        roep(hooks.uitrekenen);
    if (r.herteken)
        roep(hooks.repaint);
}

void Verwijderen1Click(Model& m, ViewState& v, UserDialogs& ui, const EditHooks& hooks)
{
    for (;;) {
        const std::optional<long> n = vraagGetal(ui, QStringLiteral("Te verwijderen staaf"),
                                                 QStringLiteral("Geef het staafnummer"), QStringLiteral("0"));
        // Unlike Splitsen1Click, no warning here: with 4 bars, typing 5 or -1 simply ends the
        // loop.
        if (!n || *n <= 0 || *n > m.aantalstaven)
            return;
        verwijderAangewezenStaaf(m, v, ui, static_cast<int>(*n), hooks);
    }
}

void verwijderAangewezenStaaf(Model& m, ViewState& v, UserDialogs& ui, int n, const EditHooks& hooks)
{
    if (n <= 0 || n > m.aantalstaven)
        return;
    if (ui.confirm(QStringLiteral("Wilt U echt Staaf nr. %1\nverwijderen?").arg(n), UserDialogs::Buttons::OkCancel)) {
        roep(hooks.backup);
        verwijderstaaf(m, n);
    }
    // Bar numbers are switched on whether or not the deletion was confirmed. The hook is preferred
    // so the toggle and prompt follow; without it only the flag is set.
    if (!v.toonstaafnummers) {
        if (hooks.staafnummersAan)
            hooks.staafnummersAan();
        else
            v.toonstaafnummers = true;
    }
    roep(hooks.repaint);
}

void Splitsen1Click(Model& m, UserDialogs& ui, Tsplitsdlg& dlg, const EditHooks& hooks)
{
    for (;;) {
        const std::optional<long> n = vraagGetal(ui, QStringLiteral("Staaf aanwijzen"),
                                                 QStringLiteral("Geef het staafnummer"), QStringLiteral("0"));
        // Only 0 or a text that is not a whole number ends this loop. A negative or unknown number
        // warns and asks again.
        if (!n || *n == 0)
            return;
        // Refused before the snapshot and the dialog, so nothing is lost;
        // the user may give another number.
        if (*n < 0 || !isStaaf(m, static_cast<int>(*n))) {
            ui.warning(tekst(meldingGeenStaaf(static_cast<int>(*n))));
            continue;
        }
        splitsAangewezenStaaf(m, ui, dlg, static_cast<int>(*n), hooks);
    }
}

void splitsAangewezenStaaf(Model& m, UserDialogs& ui, Tsplitsdlg& dlg, int n, const EditHooks& hooks)
{
    if (n <= 0 || !isStaaf(m, n))
        return;
    // The snapshot comes before the dialog, so a cancelled split still calls backup. Forces and
    // drawing are refreshed either way.
    roep(hooks.backup);
    dlg.begin(n);
    if (ui.exec(dlg) == QDialog::Accepted) {
        // splits returns a refusal text and leaves the model unchanged when the bar, its length or
        // the free slots do not allow the split.
        const std::string melding = splits(m, n, dlg.SpinEdit1->value());
        if (!melding.empty())
            ui.warning(tekst(melding));
    }
    roep(hooks.uitrekenen);
    roep(hooks.repaint);
}

void Selectieverwijderen(Model& m, EditState& e, UserDialogs& ui, const EditHooks& hooks)
{
    if (!ui.confirm(QStringLiteral("Wilt U echt de geselecteerde \nknooppunten verwijderen?"),
                    UserDialogs::Buttons::OkCancel))
        return;
    // verwijderselectie calls backup only before the first node it actually removes, so a refusal
    // at the first node takes no snapshot.
    const std::string melding = verwijderselectie(m, e, hooks.backup);
    if (!melding.empty())
        ui.warning(tekst(melding));
    roep(hooks.repaint);
}

void Scharnierpunt1Click(EditState& e, const EditHooks& hooks)
{
    roep(hooks.verbergPanel5);
    scharniermodus(e);
    roep(hooks.uitrekenen);
    roep(hooks.repaint);
}

void Roloplegging1Click(Model& m, EditState& e, UserDialogs& ui, const EditHooks& hooks)
{
    const std::optional<long> graden =
        vraagGetal(ui, QStringLiteral("Hoek Roloplegging"), QStringLiteral("Geef de hoek in graden. (Horizontaal = 0°)"),
                   tekst(rolhoekTekst(m)));
    // A refused angle changes nothing, the sub-truss panel included.
    if (!graden)
        return;
    // Only after a valid angle is the panel hidden and the angle stored, as whole degrees that
    // zetRolhoek converts to radians.
    roep(hooks.verbergPanel5);
    zetRolhoek(m, *graden);
    rolmodus(e);
    roep(hooks.uitrekenen);
    roep(hooks.repaint);
}

} // namespace zd
