#pragma once
// The force diagram (Cremona, Maxwell's reciprocal figure) of a calculated
// truss. Bow's notation names the regions of the drawing: the faces between
// the bars, and outside the truss the spaces between the lines of action of
// the loads and reactions (drawn at their nodes on the outside). Every region
// is a point of the diagram; every bar, load and reaction is the line
// between the points of the two regions it separates, parallel to it and as
// long as its force.
//
// Convention: crossing a force clockwise around its node, from region A to
// region B, the diagram goes from A to B by that force (the force on the
// node). The loads and reactions, met clockwise around the truss, form the
// load line.
#include "model/model.h"

#include <string>
#include <vector>

namespace zd {

struct Cremonapunt {
    double x = 0, y = 0;   // kN, y upward
    bool operator==(const Cremonapunt&) const = default;
};

struct Cremonalijn {
    enum class Soort { Last, Rolreactie, Scharnierreactie, Staaf };
    Soort soort = Soort::Staaf;
    int knoop = 0;          // where a load or reaction acts
    int staaf = 0;          // Staaf: the bar
    // naar - van is the force: a load or reaction itself; for a bar the
    // force it exerts on its begin node (kracht times the unit vector from
    // its begin node to its end node).
    Cremonapunt van, naar;
    double kracht = 0;      // Staaf: tension positive; otherwise the magnitude
    int gebiedVan = 0, gebiedNaar = 0;
    bool operator==(const Cremonalijn&) const = default;
};

struct Krachtenplan {
    bool getekend = false;
    std::string melding;                 // why it cannot be drawn, in Dutch
    std::vector<Cremonapunt> gebieden;   // one point per region; the regions outside first, clockwise
    int buitengebieden = 0;
    // The load line (loads and reactions, clockwise around the truss, head
    // to tail) first, then every bar in increasing number.
    std::vector<Cremonalijn> lijnen;
    bool operator==(const Krachtenplan&) const = default;
};

// Refuses, with the reason in `melding`, a truss that is not completely
// calculated, whose drawing is not planar (bars crossing or touching, nodes
// on one place), or with a load or reaction at a node that is not on the
// outside.
Krachtenplan krachtenplan(const Model& m);

} // namespace zd
