#pragma once
// The Qt-free half of the step window and the force diagram window: the
// lines of the step window with what the drawing shows at each, and a force
// scale of round numbers.
#include "analysis/nulstaven.h"
#include "analysis/stappen.h"
#include "model/model.h"
#include "view/viewstate.h"

#include <string>
#include <vector>

namespace zd {

// One line of the step window: a zero-force rule ("Nulstaven aanwijzen") or
// a step of the last calculation.
struct Stapregel {
    std::string kop;                     // the line in the list
    std::string uitleg;                  // the explanation beside it
    std::vector<Krachtpijl> veelhoek;    // the force polygon, head to tail; empty when the step has none
    Stapbeeld beeld;                     // what the drawing shows at it
    bool operator==(const Stapregel& o) const
    {
        return kop == o.kop && uitleg == o.uitleg && veelhoek == o.veelhoek && beeld.knopen == o.beeld.knopen &&
               beeld.staven == o.beeld.staven && beeld.bekend == o.beeld.bekend && beeld.kenmerk == o.beeld.kenmerk;
    }
};

// The zero-force rules first (only when `metNulstaven`), then the steps of
// the report. A node step shows its node and every bar at it, the forces
// known once it is done; a rule shows its node and the bars it found zero,
// before any force is known. Never empty: a line says so when there is
// nothing to show.
std::vector<Stapregel> stapregels(const Model& m, const Stappenverslag& verslag, bool metNulstaven, char separator);

// A force scale: `grootste` kN takes exactly `pixels`, and the scale bar is
// 1, 2 or 5 times a power of ten kN, 50 to 125 pixels long.
struct Krachtschaal {
    double pixelsPerKN = 1;
    double stokKN = 100;     // the scale bar's length in kN
    int stokPixels = 100;    // and in pixels
};
Krachtschaal krachtschaal(double grootste, double pixels);

} // namespace zd
