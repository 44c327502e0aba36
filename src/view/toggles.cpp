/*
 * Toggles the label flags of the view state. Bar numbers, forces and lengths are exclusive:
 * turning one on turns the other two off. Each of these returns the caption of the label now
 * shown, or an empty string when it was turned off.
 */
#include "view/toggles.h"

namespace zd {

namespace {

// Turns one bar label on exclusively, or off.
std::string kies(ViewState& v, bool ViewState::*vlag, const char* caption)
{
    // The flag is flipped first, so a second click on the shown label turns it off. When it comes
    // on, all three are cleared and it is set again, leaving it as the only one on.
    v.*vlag = !(v.*vlag);
    if (!(v.*vlag))
        return {};
    v.toonstaafnummers = v.toonkrachten = v.toonlengten = false;
    v.*vlag = true;
    return caption;
}

} // namespace

std::string staafnummers1Click(ViewState& v) { return kies(v, &ViewState::toonstaafnummers, "Staafnummers"); }
std::string Lengten1Click(ViewState& v) { return kies(v, &ViewState::toonlengten, "StaafLengten"); }

KrachtenAan Krachten1Click(ViewState& v)
{
    std::string caption = kies(v, &ViewState::toonkrachten, "Staafkrachten");
    return {std::move(caption), v.toonkrachten};
}

void Knoopnummers1Click(ViewState& v) { v.toonknoopnummers = !v.toonknoopnummers; }
void Resultante1Click(ViewState& v) { v.resultante = !v.resultante; }

std::string labelcaption(const ViewState& v)
{
    // kies leaves at most one flag on, so this order only decides the caption when flags were set
    // elsewhere.
    if (v.toonkrachten)
        return "Staafkrachten";
    if (v.toonlengten)
        return "StaafLengten";
    if (v.toonstaafnummers)
        return "Staafnummers";
    return {};
}

} // namespace zd
