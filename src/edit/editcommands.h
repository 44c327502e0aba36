#pragma once
// The bar and node editing commands of the main window. They ask the user
// through UserDialogs and reach the window's own services (undo hook,
// force calculation, repaint, label toggles) through hooks; a hook left empty
// is skipped.
#include "edit/editing.h"
#include "view/viewstate.h"

#include <functional>

namespace zd {

class Tsplitsdlg;
class UserDialogs;

struct EditHooks {
    std::function<void()> backup;           // the window's undo hook: the truss is about to change
    std::function<void()> uitrekenen;       // force calculation
    std::function<void()> repaint;          // redraw the drawing
    std::function<void()> staafnummersAan;  // bar-number toggle switching them on; clears the prompt
    std::function<void()> krachtenAan;      // force-label toggle switching them on; recomputes
    std::function<void()> verbergPanel5;    // hide the red sub-truss indicator
};

// One click on the drawing in bar placement mode; knoop is the node under
// the mouse, 0 for none.
void staafklikCommand(Model& m, EditState& e, const ViewState& v, UserDialogs& ui, int knoop,
                      const EditHooks& hooks);

// Deletes bars by number until 0, Cancel or a number beyond the bars.
void Verwijderen1Click(Model& m, ViewState& v, UserDialogs& ui, const EditHooks& hooks);

// Deletes bar n after the same confirmation (the bar under the pointer).
void verwijderAangewezenStaaf(Model& m, ViewState& v, UserDialogs& ui, int n, const EditHooks& hooks);

// Splits bars into equal parts until 0 or Cancel.
void Splitsen1Click(Model& m, UserDialogs& ui, Tsplitsdlg& dlg, const EditHooks& hooks);

// Splits bar n: the parts dialog, then as above (the bar under the pointer).
void splitsAangewezenStaaf(Model& m, UserDialogs& ui, Tsplitsdlg& dlg, int n, const EditHooks& hooks);

// Deletes the selected nodes after confirmation and closes the gaps.
void Selectieverwijderen(Model& m, EditState& e, UserDialogs& ui, const EditHooks& hooks);

// Enter the hinge and the roller placement modes; the roller asks its angle
// first.
void Scharnierpunt1Click(EditState& e, const EditHooks& hooks);
void Roloplegging1Click(Model& m, EditState& e, UserDialogs& ui, const EditHooks& hooks);

} // namespace zd
