#pragma once
// Editing of the bar and node tables one element at a time: placing and
// deleting bars, splitting a bar, deleting the selected nodes and placing the
// supports. Everything here changes the model and the click-mode state and
// returns what the window has to show or do; nothing is shown from here.
#include "edit/editstate.h"
#include "model/model.h"

#include <functional>
#include <optional>
#include <string>

namespace zd {

// Refusal texts shown in a warning box.
inline constexpr const char* kMeldingStaafBestaat = "Deze staaf is er al.";
inline constexpr const char* kMeldingOnbepaald =
    "Dit mag niet!\nAls U deze staaf zou creeeren wordt het trelmon\ninwendig statisch onbepaald.!";
inline constexpr const char* kMeldingKnoopMetStaaf =
    "U kunt geen knooppunt verwijderen \nwaar een staaf aan vast zit!\n\n"
    "Verwijder dus eerst de staven die aan \ndit knooppunt vast zitten!";

// True when one more bar would make the truss internally indeterminate
// (the bar count has reached 2k - 3).
bool wordtonbepaald(const Model& m);

// Enters bar placement mode.
void staafcreatie(EditState& e);

// What one click in bar placement mode asks of the window.
struct StaafKlik {
    std::string waarschuwing;   // warning box text; empty = none
    bool krachtenAan = false;   // switch the force labels on (recomputes)
    bool herberekenen = false;  // forces shown already: recompute for the new bar
    bool herteken = false;      // repaint the drawing
    int geplaatst = 0;          // bar slot that received a new bar, 0 = none
};

// One click in bar placement mode; knoop is the node under the mouse
// (0 = none). backup is the window's undo hook.
StaafKlik staafklik(Model& m, EditState& e, int knoop, bool toonkrachten,
                    const std::function<void()>& backup);

// Deletes bar n (1..aantalstaven): later bars move down one slot and every
// computed force is cleared.
void verwijderstaaf(Model& m, int n);

// Bar a names a bar in use.
bool isStaaf(const Model& m, int a);
std::string meldingGeenStaaf(int a);

// Splits bar a into b equal parts. Returns a refusal text (and changes
// nothing) for a bar number that names no bar, a bar of length 0, or a split
// that needs more free node or bar slots than there are.
std::string splits(Model& m, int a, int b);

// Deletes the selected nodes in increasing order and closes the gaps. Stops
// at the first selected node that still carries a bar and returns the refusal
// text; nodes removed before it stay removed. Supports, the selection and the
// first end of a bar being placed follow the renumbering; a support on a
// removed node is removed. backup is taken once, before the first removal.
std::string verwijderselectie(Model& m, EditState& e, const std::function<void()>& backup);

// Closes the gaps of the node table (sluitknoopgaten: the supports follow
// their nodes) and renumbers the selection and the first end of a bar being
// placed with it. A support on a removed node goes with it. Returns the
// renumbering.
Knoopgaten comprimeerknopen(Model& m, EditState& e);

// Node placement mode: a plain click on empty paper makes a node. Entering
// it ends any other mode; calling it again ends it.
void knoopmodus(EditState& e);

// Support placement modes.
void scharniermodus(EditState& e);
void rolmodus(EditState& e);
// A click in a support mode: a node places the support and ends the mode.
// Returns true when the drawing must be repainted.
bool steunpuntklik(Model& m, EditState& e, int knoop);

// The roller angle as the whole number of degrees offered in the prompt, and
// the answer stored back in radians.
std::string rolhoekTekst(const Model& m);
void zetRolhoek(Model& m, long graden);

// A whole number as typed in an input box (surrounding blanks allowed);
// nothing when the text is not one or does not fit 32 bits.
std::optional<long> geheelGetal(const std::string& tekst);
std::string meldingGeenGeheelGetal(const std::string& tekst);

} // namespace zd
