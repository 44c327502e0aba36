#pragma once
// Force analysis of a truss: determinacy count, support reactions, the method
// of joints and Ritter's method of sections. Free of window code: whatever the
// user must be told comes back as a list of messages, in the order in which
// the window has to show them.
#include "analysis/stabiliteit.h"
#include "model/model.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zd {

struct Stappenverslag;

struct Melding {                       // a message the window must show
    enum class Soort { Waarschuwing, Informatie } soort;  // warning box / information box
    std::string tekst;                 // exact Dutch text, '\n' as line breaks
    bool operator==(const Melding&) const = default;
};

struct RekenOpties {
    bool deeltrelmon = false;                 // the red sub-truss panel Panel5 is shown
    std::function<void()> verwerkBerichten;   // lets the window handle pending events; may set Model::afbreken
    Stappenverslag* stappen = nullptr;        // when set, the steps are recorded here (analysis/stappen.h)
};

// The texts the analysis can report.
extern const char* const kTekstNietBepaald;
extern const char* const kTekstRolVerkeerd;
extern const char* const kTekstRitterNodig;
extern const char* const kTekstRitterGelijk;
extern const char* const kTekstRitterBerekend;
extern const char* const kTekstRitterAndere;
extern const char* const kTekstRitterOnbepaald;
extern const char* const kTekstRitterOpleggingen;
std::string tekstGeenGemeenschappelijkeKnoop(int s2, int s3);
std::string tekstGeenSnede(int s1, int s2, int s3);

// What decides the outcome of a calculation: geometry, loads, supports and
// the forces fixed so far. The window shows the long "cannot calculate every
// bar" explanation once per state, not again for every recalculation of the
// same truss.
struct Rekenstand {
    Vorm vorm;
    Table<Last> last;
    Table<std::uint8_t> berekend;
    bool ritteractief = false;
    bool deeltrelmon = false;
    bool operator==(const Rekenstand&) const = default;
};
Rekenstand rekenstand(const Model& m, bool deeltrelmon);

// How a calculation ended.
enum class Rekenstatus {
    Berekend,               // every bar force found (by the joints, after Ritter steps too)
    KnopenStoppen,          // stable, but the joints stop: Ritter or the sub-truss commands go on
    Beweeglijk,             // a mechanism: warned, no force stored from the step that failed on
    StaafaantalFout,        // bars != 2 * nodes - 3: warned, every force cleared
    OpleggingenOntbreken,   // hinge or roller missing, or both on one node: nothing calculated
    RolDoorScharnier,       // the roller reaction passes through the hinge: warned, nothing calculated
    Afgebroken,             // stopped by Escape: the forces found so far stay
};

// What one calculation found: its status, the messages for the user in the
// order the window shows them, and the mechanism to draw.
struct Rekenresultaat {
    Rekenstatus status = Rekenstatus::OpleggingenOntbreken;
    std::vector<Melding> meldingen;
    std::optional<Mechanisme> mechanisme;   // set exactly with Rekenstatus::Beweeglijk
};

// The one calculation step: determinacy, reactions, method of joints, and,
// when the joints stop or a node cannot be balanced, the stability analysis
// that tells a mechanism (warning, drawn) from a truss that needs Ritter's
// method (the long information message). On a stable truss that the joints
// solve, the analysis is never needed: a joint solution that reaches every
// bar proves the equilibrium matrix regular.
Rekenresultaat bereken(Model& m, const RekenOpties& opties = {});

// bereken's messages, for callers that need nothing else.
std::vector<Melding> uitrekenen(Model& m, const RekenOpties& opties = {});

// Bars in use = 2 * nodes in use - 3.
bool staafaantal_ok(const Model& m);

// Support reactions from the equilibrium of the whole truss. Returns the
// wrong-placement warning when the roller reaction would pass through the
// hinge (the reactions then keep their values).
std::vector<Melding> reactiekrachten(Model& m, const RekenOpties& opties = {});

// Method of joints on the current flags, with the stability analysis when it
// stops; normally called by bereken after the reactions.
std::vector<Melding> krachtenberekenen(Model& m, const RekenOpties& opties = {});

// Direction of the vector (dx, dy), counter-clockwise from the x axis, in
// (-pi/2, 3pi/2), at 6-byte precision.
double richtingshoek(double dy, double dx);

// Direction of bar s away from node n.
double staafrichting(const Model& m, int s, int n);

// Slope of a direction; never divides by an exact zero.
double tangens(double hoek);

// Perpendicular distance from node k to the line of bar s.
double afstandtotstaaf(const Model& m, int k, int s);

// The Ritter step of Ritter1Click after the dialog returned s1, s2, s3.
// Refuses (one warning, nothing changed), in this order: equal numbers, a
// number that names no bar, a calculated bar, s2 and s3 without a common
// node k, s1 without length or on a line through k, three bars whose removal
// does not cut the truss into exactly two parts, s1 not joining those parts,
// missing supports or a roller through the hinge, a mechanism. Otherwise it
// stores the force of s1 from the moments about k of the part without k,
// sets berekend[s1] and ritteractief (kept while the truss stays as it is,
// see ritterkenmerk), runs uitrekenen and returns its messages.
std::vector<Melding> ritterstap(Model& m, int s1, int s2, int s3, const RekenOpties& opties = {});

} // namespace zd
