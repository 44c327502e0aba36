#pragma once
// The node side of the picture tracing window: picture pixels are drawing
// units one-to-one, with the vertical axis turned upwards about row H (the
// main drawing's tekenhoogte at zoom 1 without shifts). Nothing here shows
// anything; refusals come back as Dutch texts.
#include "edit/editstate.h"
#include "model/model.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zd {

inline constexpr const char* kMeldingPlaatjeKnoopMetStaaf =
    "Een knooppunt waar een staaf aan vast zit wordt niet verwijderd.\n\n"
    "Verwijder eerst de staven die aan dit knooppunt vast zitten.";

// Height of a pw x ph picture stretched to width W: round(W / pw * ph),
// halves to even; 0 for an empty picture.
int plaatjehoogte(int pw, int ph, int W);

// Picture pixel of node i: (round(x), H - round(y)); false for a free slot or
// a position outside 32 bits.
bool plaatjepixel(const Model& m, int H, int i, int& X, int& Y);

// Lowest node within 4 pixels of (X, Y) in both directions, 0 for none.
int knoopopplaatje(const Model& m, int H, int X, int Y);

struct PlaatjeKlik {
    int knoop = 0;            // node created or 0
    std::string melding;      // refusal for a warning box; empty = none
};

// A left click: a new node at model (X, H - Y) unless a node lies there
// already. backup runs only when a node is really created.
PlaatjeKlik plaatjelinks(Model& m, int H, int X, int Y, const std::function<void()>& backup);

struct PlaatjeWeg {
    struct Pos { int x, y; };
    std::vector<Pos> verwijderd;   // pixel places of the removed nodes
    std::string melding;           // refusal for a warning box; empty = none
};

// A right click: removes every node within 4 pixels that carries no bar and
// closes the gaps; supports on removed nodes go, the selection follows.
PlaatjeWeg plaatjerechts(Model& m, EditState& e, int H, int X, int Y);

// The black-and-white test on a colour stored as blue*65536 + green*256 + red.
inline bool wordtzwart(std::uint32_t bgr) { return bgr < 0xC072A0u; }

} // namespace zd
