#pragma once
// Arithmetic of the point-load dialog, free of window code: a load as
// resultant and angle or as components, the perpendicular to a bar, and the
// reading of numbers typed by the user.
#include "model/model.h"

#include <optional>
#include <string>

namespace zd {

// Nearest whole number, halves to the even neighbour.
int rondEven(double x);

struct Componenten {
    double h = 0.0;   // to the right
    double v = 0.0;   // DOWNWARD
};

// h = R cos theta, v = -R sin theta, with theta in whole degrees
// counter-clockwise from the x axis; theta, R, h and v at 6-byte precision.
Componenten componenten(double resultante, int hoekGraden);

// Magnitude of a load, at 6-byte precision.
double resultante(double h, double v);
// Direction of a load in whole degrees: atan2(-v, h), halves to even.
int resultantehoek(double h, double v);

// Direction angle of bar s as the bar table measures it; nothing when s names
// no bar with two valid nodes.
std::optional<double> hulphoekVanStaaf(const Model& m, int s);
// The load angle perpendicular to a bar at `hulphoek` degrees, on its
// clockwise side.
int loodrechtehoek(double hulphoek);

struct Getal {
    std::optional<double> waarde;
    std::string melding;      // Dutch reason when there is no value
};

// Reads a decimal number written with `sep` as decimal separator (spaces
// around it allowed, exponent allowed). Refuses texts that are no number and
// values that do not fit a 6-byte real.
Getal leesgetal(const std::string& tekst, char sep);

// Refusal text for the point-load command on this truss, empty when loads
// can be placed.
std::string puntlastweigering(const Model& m);

std::string geenstaafmelding(int s);

} // namespace zd
