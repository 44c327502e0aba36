#pragma once
// The selection rectangle of the drawing: which nodes a rectangle dragged
// with the mouse encloses.
#include "model/model.h"
#include "view/viewstate.h"

#include <vector>

namespace zd {

// The nodes whose pixel lies strictly inside the rectangle from the press
// point (beginX, beginY) to the last mouse position (hoekX, hoekY), in
// increasing number. The press point is the upper-left corner, so a
// rectangle dragged up or to the left encloses nothing. Every node in use
// counts, those on the x axis too; a free slot (x = 0) never does.
std::vector<int> knopenInKader(const Model& m, const ViewState& v, int beginX, int beginY, int hoekX, int hoekY);

} // namespace zd
