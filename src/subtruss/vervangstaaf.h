#pragma once
// The replacing bar of the part written last in this session, followed
// through the calculations of the main truss, so that the sub-truss
// calculation of that part file can propose the force the bar got: the exact
// number, not the rounded text on the screen.
//
//   replace:             v.vervangen("deel.trm", staaf, m);
//   every calculation:   v.naBerekening(m);
//   New, Open:           v.anderTrelmon();
//   sub-truss dialog:    if (auto k = v.voorstel(bestandsnaam)) ...
#include "model/model.h"

#include <optional>
#include <string>

namespace zd {

class Vervangstaaf {
public:
    // The part went to `deelbestand` and bar `staaf` of the main truss, the
    // truss now in memory, took its place.
    void vervangen(std::string deelbestand, int staaf, const Model& hoofdtrelmon);
    // After every calculation: while the main truss is the one in memory and
    // still holds that bar, keep the force the bar got (none when the bar
    // stayed uncalculated).
    void naBerekening(const Model& m);
    // Another truss replaced the one in memory (New, Open): what is
    // calculated from now on is not the main truss.
    void anderTrelmon();
    // The force to propose when the part file `bestand` is calculated.
    std::optional<double> voorstel(const std::string& bestand) const;

private:
    std::string deelbestand_;
    int staaf_ = 0;
    Staaf einden_;
    bool hoofdtrelmon_ = false;
    std::optional<double> kracht_;
};

// The bar that replaced a part between its end nodes L and R: the one bar
// from L to R (vervangdeel clears every other bar between them). 0 if none.
int vervangendestaaf(const Model& m, int L, int R);

} // namespace zd
