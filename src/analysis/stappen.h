#pragma once
// The steps of a calculation as the solver takes them, for showing the
// method of joints node by node. The solver writes them while it runs when
// it is handed a Stappenverslag (RekenOpties::stappen); without one it
// records nothing and costs nothing extra.
//
//   Stappenverslag verslag;
//   RekenOpties o;
//   o.stappen = &verslag;
//   bereken(m, o);
//   for (const Stap& s : verslag.stappen) ...   // s.krachten: the force polygon
//
// With Ritter steps (ritteractief) a recalculation keeps the forces found
// before, so it keeps the steps that found them as well: the report always
// tells how every calculated force was reached.
#include "model/model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zd {

// One force acting on a node (or, for the reactions, on the whole truss), in
// model axes: x to the right, y UPWARD, kN.
struct Krachtpijl {
    enum class Soort { Last, Rolreactie, Scharnierreactie, Staaf };
    Soort soort = Soort::Last;
    int knoop = 0;            // where it acts
    int staaf = 0;            // Staaf: the bar
    double fx = 0, fy = 0;    // the force on the node
    double kracht = 0;        // Staaf: the bar force, tension positive; otherwise the magnitude
    bool gevonden = false;    // one of the unknowns this step found
    bool operator==(const Krachtpijl&) const = default;
};

struct Staafkracht {
    int staaf = 0;
    double kracht = 0;        // tension positive
    bool operator==(const Staafkracht&) const = default;
};

struct Stap {
    enum class Soort {
        Reacties,   // the support reactions from the equilibrium of the whole truss
        Knoop,      // a node with one or two unknown bar forces, closed by its force polygon
        Ritter,     // one bar force from a section: moments about the node where the two other cut bars meet
        Eerder,     // forces known before this calculation that no step recorded here explains
        Matrix,     // the forces the joints left, from the equilibrium matrix of the whole truss
    };
    Soort soort = Soort::Knoop;
    int ronde = 0;                     // Knoop: the pass of the joint method, from 1
    int knoop = 0;                     // Knoop: the node; Ritter: the moment point
    std::vector<int> onbekend;         // Knoop: the bars unknown at the node; Ritter: the three cut bars, the computed one first
    std::vector<Staafkracht> gevonden; // the bar forces this step found
    // Knoop: the known forces (loads, reactions, bars in slot order) head to
    // tail, then the found bar forces closing the polygon. Reacties: every
    // load, then the roller and the hinge reaction.
    std::vector<Krachtpijl> krachten;
    bool operator==(const Stap&) const = default;
};

struct Stappenverslag {
    std::vector<Stap> stappen;
    std::uint64_t kenmerk = 0;         // krachtenkenmerk of the truss the steps belong to
    bool operator==(const Stappenverslag&) const = default;
};

// A force as the drawing shows it: zero below half a hundredth of a kN.
enum class Krachtsoort { Trek, Druk, Nul };
Krachtsoort krachtsoort(double kracht);
// "trek", "druk" or "nul".
const char* krachtsoortnaam(double kracht);

// The sum of the forces of a polygon and its largest force: a polygon in
// equilibrium closes, its sum is zero up to rounding.
struct Sluiting {
    double fx = 0, fy = 0;
    double grootste = 0;
};
Sluiting sluiting(const std::vector<Krachtpijl>& krachten);

// The step's line in the list ("Ronde 1, knoop 3: staven 2 en 5") and its
// explanation, several lines with the values found, trek or druk; numbers
// as krachtFormat with the separator given.
std::string stapkop(const Stap& s);
std::string stapuitleg(const Stap& s, char separator);

namespace detail {
// A calculation starts: keeps the steps whose forces the model still holds
// as calculated (after Ritter steps) or empties the report, notes the truss
// it belongs to, and puts first an Eerder step for calculated forces that
// no kept step explains.
void beginverslag(Stappenverslag& v, const Model& m);
// The reactions just found, as the first step.
void reactiestap(Stappenverslag& v, const Model& m);
// A Ritter step that fixed the force of s1 (cut bars s1, s2, s3, moments
// about k), added before the recalculation that follows it.
void ritterstap(Stappenverslag& v, const Model& m, int s1, int s2, int s3, int k);
} // namespace detail

} // namespace zd
