#pragma once
// View state of the main window: zoom, pixel shifts, text size, the label
// toggles and the mechanism to show. Nothing here is stored in the truss file
// (the scale lives in the model because the file carries it).
#include "analysis/stabiliteit.h"
#include "model/model.h"
#include "model/real6.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zd {

// What the drawing shows of one step of a calculation, chosen in the step
// window: its node and bars picked out, and only the forces known up to it.
// It belongs to the truss whose krachtenkenmerk it holds; on any other the
// drawing ignores it.
struct Stapbeeld {
    std::vector<int> knopen;
    std::vector<int> staven;
    Table<std::uint8_t> bekend;   // bars whose force is known at this step
    std::uint64_t kenmerk = 0;
};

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

    // Calculated bars in tension blue, in compression red, zero grey
    // ("Trek/druk kleuren"); off: every calculated bar red.
    bool trekdruk = false;
    // Zero-force bars by the rules picked out ("Nulstaven aanwijzen").
    bool nulstaven = false;
    // The legend of those two in the drawing's corner; a sheet for export
    // places it itself.
    bool legenda = true;
    // The step chosen in the step window, if it is open.
    std::optional<Stapbeeld> stap;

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
    v.stap.reset();
    // A bar number of the old truss names another bar, or none, in the next.
    v.gemarkeerdestaaf = 0;
}

} // namespace zd
