#pragma once
// View state of the main window: zoom, pixel shifts, text size, the label
// toggles and the mechanism to show. Nothing here is stored in the truss file
// (the scale lives in the model because the file carries it).
#include "analysis/stabiliteit.h"
#include "model/real6.h"

#include <optional>

namespace zd {

struct ViewState {
    Real6 vergroting = 1.0;        // pixels per drawing unit
    int tekenhoogte = 0;           // pixel row of model y = 0 before shifting
    int verschuivingx = 0;
    int verschuivingy = 0;
    int karaktergrootte = 6;       // point size of every text on the drawing

    bool toonstaafnummers = true;
    bool toonkrachten = false;
    bool toonlengten = false;
    bool toonknoopnummers = true;
    bool resultante = false;       // mirrors the check mark of the menu item
    int gemarkeerdestaaf = 0;      // bar picked in the bar table, drawn blue

    // The drawing grid: a view aid only, neither in the file nor undone.
    bool raster = false;
    double rasterafstand = 1000.0; // millimetres

    // The mechanism the last calculation found. It is drawn only while the
    // truss still has the shape it was found for (Mechanisme::hoortBij), so
    // any change to nodes, bars or supports takes it off the drawing.
    std::optional<Mechanisme> mechanisme;
};

// The view side of emptying the truss.
inline void initieren(ViewState& v)
{
    v.toonlengten = false;
    v.toonkrachten = false;        // the bar numbers alone, as the status bar says
    v.toonstaafnummers = true;
    v.verschuivingx = 0;
    v.verschuivingy = 0;
    v.vergroting = 1.0;
    v.karaktergrootte = 6;
    v.mechanisme.reset();
}

} // namespace zd
