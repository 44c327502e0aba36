#pragma once
// Click modes of the drawing. The prompt in the status label Label1 is the
// mode: the mouse handler compares it with these texts.
#include <string>

namespace zd {

inline constexpr const char* kPromptStaaf = "Wijs begin van een nieuwe staaf aan";
inline constexpr const char* kPromptScharnier = "Wijs het knooppunt aan waar het scharnier moet komen.";
inline constexpr const char* kPromptRol = "Wijs het knooppunt aan waar de roloplegging moet komen.";
inline constexpr const char* kPromptKnoop = "Klik waar een nieuw knooppunt moet komen  (N = klaar)";

struct EditState {
    std::string prompt;            // text of Label1; empty = no click mode
    int beginknoop = 0;            // first end of the bar being placed
    bool panel1Zichtbaar = false;  // the lime first-end panel Panel1
    std::string label3;            // text of Label3 on that panel
};

} // namespace zd
