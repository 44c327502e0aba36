#pragma once
// The label toggles of the drawing (F2 to F5, R). Each returns what the main
// window shows afterwards; the window sets the menu check marks from the
// flags, clears the prompt where needed and repaints.
#include "view/viewstate.h"

#include <string>

namespace zd {

// Bar numbers; returns the new bar-label caption ("Staafnummers" or "").
std::string staafnummers1Click(ViewState& v);
// Bar lengths; caption "StaafLengten" or "".
std::string Lengten1Click(ViewState& v);

struct KrachtenAan {
    std::string caption;     // "Staafkrachten" or ""
    bool herberekenen;       // forces were switched on: recalculate first
};
KrachtenAan Krachten1Click(ViewState& v);

void Knoopnummers1Click(ViewState& v);

// The bar-label caption of the status bar for the current flags, so that
// the status bar always says what the drawing shows.
std::string labelcaption(const ViewState& v);
void Resultante1Click(ViewState& v);

} // namespace zd
