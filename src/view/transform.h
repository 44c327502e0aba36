#pragma once
// Mapping between drawing units and pixels of the drawing sheet, zoom steps,
// centring and the character-size step. Pixel positions are 32-bit; a position
// that does not fit is reported as off-screen instead of wrapping around.
#include "model/model.h"
#include "view/viewstate.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zd {

struct Pixel {
    int x = 0;
    int y = 0;
    bool operator==(const Pixel&) const = default;
};

struct Punt {
    double x = 0.0;
    double y = 0.0;
};

// Model point to pixel: round(vergroting * x) (halves to even), then the
// integer shift. Nothing when the result leaves the 32-bit range.
std::optional<Pixel> naarscherm(const ViewState& v, double x, double y);
// Pixel to model units.
Punt naarmodel(const ViewState& v, int X, int Y);

// Rounds half to even into 32 bits; nothing when r is not finite or too large.
std::optional<int> rondaf(double r);

// Status-bar text for the mouse at pixel (X, Y): "x= 12 y= -3" in millimetres.
std::string muispositie(const Model& m, const ViewState& v, int X, int Y);

// Zoom steps. The product is stored at 6-byte precision, so one step in and
// one out return exactly to the old factor. A step that would give a factor
// of 0 or one beyond the 6-byte range is refused (returns false): it could
// never be undone.
bool inzoomen(ViewState& v);
bool uitzoomen(ViewState& v);

struct Verschuiving {
    int x = 0;
    int y = 0;
    bool operator==(const Verschuiving&) const = default;
};

// One zoom step (as the keypad keys) about pixel (X, Y): the model point
// under it stays under it, to the pixel. A refused step changes nothing.
bool zoomom(ViewState& v, bool in, int X, int Y);

struct Beeld {
    double vergroting = 1.0;
    Verschuiving verschuiving;
};

// Zoom and shifts that make the nodes in use fill a W x H drawing, with a
// margin for support symbols, loads and labels, centred. With one node (or
// all on one spot) the zoom stays and the nodes are centred; without nodes
// the view stays as it is.
Beeld passendmaken(const Model& m, const ViewState& v, int W, int H);

// New shifts that put the middle of the pixel bounding box of all nodes (or
// of the selected ones) in the middle of a W x H paint box. A shift beyond the
// 32-bit range is clamped to it.
Verschuiving centreren(const Model& m, const ViewState& v, int W, int H, bool alleenGeselecteerd);

// Moves the view by a pixel drag (Shift+drag). The shifts saturate at the
// 32-bit range, which centring on nodes far away may already have reached.
void verschuifbeeld(ViewState& v, std::int64_t dX, std::int64_t dY);

// 7, 8, 9, 10, 11, 5, 6, 7, ... from the start value 6.
void volgendekaraktergrootte(ViewState& v);

} // namespace zd
