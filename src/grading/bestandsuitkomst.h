#pragma once
// One truss file as the calculator reports it: read, calculated as the
// program does after opening it, with a status that says how far the
// calculation got and, for a stable determinate truss, every bar force
// from the complete equilibrium solution.
#include "analysis/analysis.h"
#include "model/model.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zd {

enum class Bestandsstatus {
    Berekend,         // every bar by the method of joints
    Onvolledig,       // stable and determinate, but the joints stop
    Labiel,           // a mechanism
    NietBepaald,      // bars != 2 * nodes - 3
    GeenOpleggingen,  // hinge or roller missing, or both on one node
    RolVerkeerd,      // the roller reaction passes through the hinge
    Onleesbaar,       // the file could not be read
};

// "berekend", "onvolledig", "labiel", "niet bepaald", ...
const char* statustekst(Bestandsstatus s);

using Staafkrachten = std::array<double, kSlots + 1>;   // by bar slot

struct Bestandsuitkomst {
    std::string bestand;                  // the path as given
    Bestandsstatus status = Bestandsstatus::Onleesbaar;
    std::string fout;                     // why the file is unreadable
    Model model;                          // as read and calculated, noise cleared
    std::vector<Melding> meldingen;       // the reader's note first, then the calculation's
    std::optional<Staafkrachten> volledig;   // complete solution, stable determinate trusses only
    std::vector<int> mechanisme;          // nodes that can move, for Labiel

    bool gelezen() const { return status != Bestandsstatus::Onleesbaar; }
    // The force of bar s as best known: the complete solution, else the
    // joint method's value; nothing when neither has it.
    std::optional<double> kracht(int s) const;
};

// Reads the file at `pad` and calculates it.
Bestandsuitkomst leesEnBereken(const std::string& pad);

// Calculates a truss already read (`leesmelding`: the reader's note, if any).
Bestandsuitkomst bereken(const std::string& bestand, const Model& gelezen, const std::string& leesmelding = {});

// An unreadable file.
Bestandsuitkomst onleesbaar(const std::string& bestand, const std::string& fout);

// The largest load component, the scale below which forces are noise.
double grootsteLast(const Model& m);

// A force or reaction whose size is below 1e-9 of the largest load is
// written as 0 (also -0).
double zonderRuis(double kracht, double grootsteLast);

} // namespace zd
