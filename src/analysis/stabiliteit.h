#pragma once
// Stability of a truss from its equilibrium matrix, free of window code.
//
// The matrix has two rows per node (the x and y equilibrium of that node,
// y upward) and one column per unknown: every bar force, and the support
// reactions (two at the hinge, one at the roller along its normal). A truss
// is stable when the rank equals the number of rows: every load can then be
// carried. When it is lower, the truss is a mechanism: its nodes can move
// (a node velocity vector in the null space of the transposed matrix)
// without any bar getting longer or shorter and without leaving the
// supports. A stable truss with as many unknowns as rows is statically
// determinate and has one solution, which volledigeOplossing gives.
//
//   const Stabiliteit s = stabiliteit(m);
//   if (s.mechanisme)
//       for (int n : s.mechanisme->knopen) ...   // s.mechanisme->snelheid[n]
//   const Krachtenoplossing o = volledigeOplossing(m);
//   if (o.volledig) ...                          // o.staafkracht[s], o.rolreactiex, ...
//
// Nodes are the slots 1..aantalknopen whose x is not 0 (as the bar count
// counts them) and any slot a bar in use ends on. A bar without length has
// no direction and carries nothing.
#include "model/model.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zd {

// How the truss is held while it is analysed.
enum class Steunwijze {
    Opleggingen,   // by its hinge and roller (either may be missing)
    Vrij,          // by nothing: a sub-truss held by its loads alone; its
                   // own motion as a rigid body does not count as a mechanism
};

// What an analysis depends on: nodes, bars and supports (not the loads).
// A result kept for later is valid while the model still has this shape.
struct Vorm {
    Table<Knoop> knoop;
    Table<Staaf> staaf;
    int aantalknopen = 0;
    int aantalstaven = 0;
    int rolknoop = 0;
    int scharnierknoop = 0;
    Real6 rolhoek;

    static Vorm van(const Model& m);
    bool operator==(const Vorm&) const = default;
};

// Velocity of a node in a mechanism, model axes (x to the right, y upward).
struct Knoopsnelheid {
    double vx = 0;
    double vy = 0;
};

// One motion of a mechanism. The velocities are scaled so that the fastest
// node has speed 1; they combine every independent motion, so each node
// that can move at all moves in it, and point the way the loads drive the
// motion when they do.
struct Mechanisme {
    std::vector<int> knopen;                           // the nodes that can move, increasing
    std::array<Knoopsnelheid, kSlots + 1> snelheid{};  // by node number; 0 for nodes that stay
    Vorm vorm;                                         // the truss it belongs to

    // False once nodes, bars or supports have changed.
    bool hoortBij(const Model& m) const { return vorm == Vorm::van(m); }
};

struct Stabiliteit {
    int knopen = 0;           // nodes (rows / 2)
    int staven = 0;           // bars in use
    int vergelijkingen = 0;   // rows: 2 per node
    int onbekenden = 0;       // columns: bars plus support reactions
    int rang = 0;
    bool stabiel = false;     // rang == vergelijkingen
    bool bepaald = false;     // stable with onbekenden == vergelijkingen: one solution
    std::optional<Mechanisme> mechanisme;   // set exactly when not stable
};

Stabiliteit stabiliteit(const Model& m, Steunwijze wijze = Steunwijze::Opleggingen);

// Every bar force and the support reactions of a stable, determinate truss,
// in the model's conventions: bar forces tension positive (indexed by bar
// slot, 0 for free slots), reactions as loads (x to the right, y DOWNWARD).
// The values are not rounded to 6-byte reals.
struct Krachtenoplossing {
    bool volledig = false;    // false: not stable and determinate (or, held
                              // Vrij, the loads are not in balance); nothing below is valid
    std::array<double, kSlots + 1> staafkracht{};
    double rolreactiex = 0;
    double rolreactiey = 0;
    double scharnierreactiex = 0;
    double scharnierreactiey = 0;
};

Krachtenoplossing volledigeOplossing(const Model& m, Steunwijze wijze = Steunwijze::Opleggingen);

// "Het trelmon is beweeglijk (labiel) ..." naming the nodes that can move.
std::string tekstBeweeglijk(const std::vector<int>& knopen);

// The analysis itself works on a truss given as lists, free of the model's
// 100-slot tables (the functions above translate the model). Nodes and bars
// are numbered by their index from 0.
struct Vakwerk {
    struct Punt {
        double x = 0;
        double y = 0;
    };
    std::vector<Punt> knopen;                  // coordinates, y upward
    std::vector<std::pair<int, int>> staven;   // end nodes; an end outside the list holds nothing
    int scharnier = -1;                        // node of the hinge, -1: none
    int rol = -1;                              // node of the roller, -1: none
    double rolhoek = 0;                        // radians, counter-clockwise
    Steunwijze wijze = Steunwijze::Opleggingen;
};

struct Vakwerkstabiliteit {
    int vergelijkingen = 0;
    int onbekenden = 0;
    int rang = 0;
    bool stabiel = false;
    bool bepaald = false;
    std::vector<int> bewegend;                 // node indexes that can move, increasing; empty when stable
    std::vector<Knoopsnelheid> snelheid;       // per node when not stable (fastest 1), else empty
};

Vakwerkstabiliteit stabiliteit(const Vakwerk& w);

} // namespace zd
