#pragma once
// Force analysis of a truss: determinacy count, support reactions, the method
// of joints and Ritter's method of sections. Free of window code: whatever the
// user must be told comes back as a list of messages, in the order in which
// the window has to show them.
#include "model/model.h"

#include <functional>
#include <string>
#include <vector>

namespace zd {

struct Melding {                       // a message the window must show
    enum class Soort { Waarschuwing, Informatie } soort;  // warning box / information box
    std::string tekst;                 // exact Dutch text, '\n' as line breaks
    bool operator==(const Melding&) const = default;
};

struct RekenOpties {
    bool deeltrelmon = false;                 // the red sub-truss panel Panel5 is shown
    std::function<void()> verwerkBerichten;   // lets the window handle pending events; may set Model::afbreken
};

// The texts the analysis can report.
extern const char* const kTekstNietBepaald;
extern const char* const kTekstRolVerkeerd;
extern const char* const kTekstRitterNodig;
extern const char* const kTekstRitterGelijk;
extern const char* const kTekstRitterBerekend;
extern const char* const kTekstRitterAndere;
std::string tekstGeenGemeenschappelijkeKnoop(int s2, int s3);

// What decides the outcome of a calculation: geometry, loads, supports and
// the forces fixed so far. The window shows the long "cannot calculate every
// bar" explanation once per state, not again for every recalculation of the
// same truss.
struct Rekenstand {
    Table<Knoop> knoop;
    Table<Staaf> staaf;
    Table<Last> last;
    Table<std::uint8_t> berekend;
    int aantalknopen = 0, aantalstaven = 0;
    int rolknoop = 0, scharnierknoop = 0;
    double rolhoek = 0.0;
    bool ritteractief = false;
    bool deeltrelmon = false;
    bool operator==(const Rekenstand&) const = default;
};
Rekenstand rekenstand(const Model& m, bool deeltrelmon);

// The one calculation step: determinacy, reactions, method of joints.
std::vector<Melding> uitrekenen(Model& m, const RekenOpties& opties = {});

// Bars in use = 2 * nodes in use - 3.
bool staafaantal_ok(const Model& m);

// Support reactions from the equilibrium of the whole truss. Returns the
// wrong-placement warning when the roller reaction would pass through the
// hinge (the reactions then keep their values).
std::vector<Melding> reactiekrachten(Model& m, const RekenOpties& opties = {});

// Method of joints on the current flags; normally called by uitrekenen.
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

// The Ritter step of Ritter1Click after the dialog returned s1, s2, s3: checks
// the four refusals in order (returns the refusal as a warning and changes
// nothing), otherwise stores the force of s1, sets berekend[s1] and
// ritteractief, runs uitrekenen and returns its messages.
std::vector<Melding> ritterstap(Model& m, int s1, int s2, int s3, const RekenOpties& opties = {});

} // namespace zd
