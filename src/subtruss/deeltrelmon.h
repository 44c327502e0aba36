#pragma once
// The sub-truss workflow without windows: cutting a selected part out of the
// truss and replacing it by one bar, calculating such a part held only by
// point loads, and putting a stored part back in the place of a bar.
// Refusals come back as Dutch texts; a refused step changes nothing.
#include "edit/editstate.h"
#include "model/model.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zd {

inline constexpr const char* kVraagVervangen =
    "Het geselecteerde trelmondeel wordt nu \nopgeborgen in een afzonderlijke file en\n"
    "vervangen door een enkele staaf.\n\nWilt U doorgaan?\n";
inline constexpr const char* kMeldingGeenSelectie = "Er is nog geen trelmondeel geselecteerd\n";
inline constexpr const char* kVraagHoofdtrelmon =
    "Het hoofdtrelmon is door deze vervanging gewijzigd.\n\nWilt U dit zo opslaan onder een andere naam ?\n\n";
inline constexpr const char* kMeldingGeenDeeltrelmon =
    "Deze functie is bestemd om deeltrelmonen te berekenen.\n\nEen deeltrelmon heeft geen oplegpunten, maar wordt\n"
    "alleen door uitwendige puntlasten in evenwicht gehouden.\n";
inline constexpr const char* kMeldingGeenEvenwicht =
    "Het trelmondeel wordt door de uitwendige\nkrachten niet in evenwicht gehouden.\n\n";
inline constexpr const char* kVraagImporteren =
    "Het te importeren deeltrelmon wordt nu\ngeladen om straks tussen twee knooppunten \n"
    "van het hoofdtrelmon te kunnen plaatsen.\n\nHiermee doorgaan?";
inline constexpr const char* kMeldingInvoerFout = "Knoopnummer en staafnummer zijn niet goed ingevuld.";

std::string meldingDeelOpgeslagen(const std::string& bestandsnaam);

// ---- Replacing a selected part by a bar ----

// The part's bar list already holds p-q in either order.
bool staafindeel(const Model& deel, int p, int q);

struct Overdracht {
    Last L, R;   // loads moved onto the end nodes of the main truss
};

// A statically equivalent pair on L and R for the loads of the selected
// nodes: same force sums and same moment M about L. The load on R is
// vertical when |xR - xL| >= |yR - yL| and horizontal otherwise, so that it
// never exceeds |M| divided by the larger of the two offsets.
Overdracht eindkrachten(const Model& m, int L, int R);

struct Deelexport {
    std::string weigering;   // non-empty: refused, nothing below is valid
    bool geenSelectie = false;
    Model deel;              // the part file's contents
    int L = 0, R = 0;        // end nodes, main-truss numbers
    Overdracht overdracht;
};

// The part of the selected nodes, ready to be written; the model is not
// changed.
Deelexport maakdeel(const Model& m);

// Replaces the part by the bar L-R in the main truss and moves the loads.
void vervangdeel(Model& m, EditState& e, const Deelexport& d);

// ---- Calculating a part without supports ----

bool heeftOpleggingen(const Model& m);

// Equilibrium of the loads: both force sums and the moment, each zero up to
// a tolerance scaled to the loads; empty when it passes.
std::string evenwichtscontrole(const Model& m);

// Removes the supports and reactions and applies the axial pair of the
// replacing bar's force (axiaalkracht = minus the entered force) along the
// line between the part's end nodes. Refusal text when that is not possible
// or the loads are not in equilibrium; the model then stays as it was.
std::string deelbelasten(Model& m, double axiaalkracht);

// ---- Importing a part in the place of a bar ----

struct Importdeel {
    Model deel;
    int a = 0, R = 0;            // attachment nodes, part numbers
    double deellengte = 0.0;     // millimetres
    double deelhoek = 0.0;       // radians
};

// Takes a part file read by leesfile/leesbytes; a part that cannot be
// placed (damaged bars, bad scale, no two ends) gives the refusal text and
// leaves `out` as it was.
std::string leesdeel(const Model& gelezen, Importdeel& out);

std::string meldingLengteVerschil(double staaflengte, double deellengte);

// Puts the part into the main truss in the place of bar `vervangstaaf`,
// part node a on main node `hoofdknoop`. The gaps of the main truss's node
// table are closed first (supports, selection and e follow), so free slots
// count as room; the part's other nodes come after the main truss's nodes.
// Refusal text, model unchanged, when the entries or the tables do not allow
// it. backup runs just before the first change.
std::string plaatsdeel(Model& m, EditState& e, const Importdeel& d, long hoofdknoop, long vervangstaaf,
                       const std::function<void()>& backup);

// The angle of the part in whole degrees for the status label.
std::string deelhoekTekst(double deelhoek);
std::string deellengteTekst(double deellengte);

} // namespace zd
