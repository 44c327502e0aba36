#pragma once
// The contents of the node, bar and load tables as rows of text, free of any
// window code so that the command-line tool and the tests can use them.
#include "model/model.h"

#include <string>
#include <vector>

namespace zd {

using Row = std::vector<std::string>;

// Direction of bar s in degrees, measured from its left end to its right end
// (between -90 and +90), at 6-byte precision. A vertical bar gives +90 when
// its begin node is the higher one.
double staafhoek(const Model& m, int s);

// A node coordinate in millimetres as the node table shows it: drawing
// units times the scale, whatever the zoom and pan of the drawing. And a
// millimetre value back in drawing units.
double millimeters(const Model& m, double coordinaat);
double tekeneenheden(const Model& m, double mm);

// Row 0 holds the titles, then one row per node 1..aantalknopen.
std::vector<Row> knooptabel(const Model& m, char sep);

// Number of nodes in use (x not 0), counted as the determinacy check counts.
int geteldeknopen(const Model& m);

// "Er zijn ..." sentence comparing the bars with 2k - 3 for k counted nodes.
std::string staaftabeltekst(const Model& m);

// Row 0 holds the 9 titles, then one row per bar slot 1..aantalstaven; a slot
// without a bar gives a row of empty cells. The force (krachtFormat) is shown
// only for bars the last calculation found.
std::vector<Row> staaftabel(const Model& m, char sep);

// Row 0 holds the titles, then one row per node 1..aantalknopen; loads in
// krachtFormat.
std::vector<Row> lasttabel(const Model& m, char sep);

} // namespace zd
