#pragma once
// The three sub-truss commands of the main window. They ask the user through
// UserDialogs and reach the window's services through hooks; a hook left
// empty is skipped.
#include "edit/editstate.h"
#include "model/model.h"

#include <QString>
#include <functional>
#include <optional>

namespace zd {

class Taxiaaldlg;
class Tdeeldefdlg;
class UserDialogs;

struct DeelHooks {
    std::function<void()> backup;                            // the window's undo hook: the truss is about to change
    std::function<void()> uitrekenen;                        // force calculation (honours Panel5)
    std::function<void()> repaint;                           // sync the status labels and redraw
    std::function<void()> opbergenAls;                       // Opbergenals1Click
    std::function<void(bool)> toonPanel5;                    // show/hide the red "deeltrelmon" panel
    std::function<QString()> bestandsnaam;                   // current file name
    std::function<void(const QString&)> zetBestandsnaam;     // new current file name (and title)
    // The part went to this file and this bar of the main truss replaced it.
    std::function<void(const QString& deelbestand, int staaf)> vervangen;
    // The force to propose for the part file with this name, if known.
    std::function<std::optional<double>(const QString& bestand)> axiaalVoorstel;
};

// Writes the selected part as a file of its own and replaces it by one bar.
void Vervangen1Click(Model& m, EditState& e, UserDialogs& ui, const DeelHooks& hooks);

// Calculates an opened part file, held by the force of its replacing bar. The
// dialog proposes the force the replacing bar got in the main truss when
// axiaalVoorstel knows it for the current file.
void Geenopleggingen1Click(Model& m, UserDialogs& ui, Taxiaaldlg& dlg, const DeelHooks& hooks);

// Reads a part file and puts it in the place of a bar. The angle of the part
// goes into e.label3 (the window's Label3).
void Importeren1Click(Model& m, EditState& e, UserDialogs& ui, Tdeeldefdlg& dlg, const DeelHooks& hooks);

} // namespace zd
