#pragma once
// The drawing grid and the pick test for bars. The grid spacing is set in
// millimetres, so it follows the scale like the node table does; new nodes
// and dragged selections snap to it while it is shown.
#include "model/model.h"
#include "view/transform.h"
#include "view/viewstate.h"

#include <optional>

namespace zd {

// The grid spacing in drawing units; nothing when the grid is off or the
// spacing cannot be used (a scale of 0, a spacing beyond any coordinate).
std::optional<double> rastermaat(const Model& m, const ViewState& v);

// The grid point nearest to p; p itself when the grid is off.
Punt oprooster(const Model& m, const ViewState& v, Punt p);

// A move (dx, dy) in drawing units, changed so that node `knoop` ends on a
// grid point; unchanged when the grid is off or knoop is 0.
Punt verschuivingoprooster(const Model& m, const ViewState& v, int knoop, Punt d);

// The bar under pixel (X, Y): the nearest bar whose line passes within 4
// pixels, away from its end nodes (a press there picks the node); ties go to
// the lowest number. 0 when there is none.
int aangewezenstaaf(const Model& m, const ViewState& v, int X, int Y);

} // namespace zd
