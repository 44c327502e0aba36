/*
 * Follows the bar that replaced a part so its calculated force can be proposed later. vervangen
 * records the part file, the bar and its ends; naBerekening keeps a force only while tracking is
 * on; anderTrelmon stops tracking; voorstel gives the force only for the same file.
 */
#include "subtruss/vervangstaaf.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zd {

namespace {

bool zelfdeBestand(const std::string& a, const std::string& b)
{
    namespace fs = std::filesystem;
    std::error_code fout;
    // equivalent recognizes one file under different spellings.
    if (fs::equivalent(a, b, fout))
        return true;
    // Either is gone or unreadable: compare the names as written.
    const fs::path pa = fs::absolute(a, fout).lexically_normal();
    const fs::path pb = fs::absolute(b, fout).lexically_normal();
    return !fout && pa == pb;
}

} // namespace

void Vervangstaaf::vervangen(std::string deelbestand, int staaf, const Model& hoofdtrelmon)
{
    deelbestand_ = std::move(deelbestand);
    // An out-of-range number becomes 0, which turns tracking off.
    staaf_ = Table<Staaf>::inRange(staaf) ? staaf : 0;
    einden_ = staaf_ ? hoofdtrelmon.staaf[staaf_] : Staaf{};
    hoofdtrelmon_ = staaf_ != 0;
    kracht_.reset();
}

void Vervangstaaf::naBerekening(const Model& m)
{
    if (!hoofdtrelmon_)
        return;
    // Comparing the ends notices when the slot now holds another bar, for instance after bars have
    // shifted.
    if (m.staaf[staaf_] == einden_ && m.berekend[staaf_])
        kracht_ = m.staafkracht[staaf_].value();
    else
        kracht_.reset();
}

void Vervangstaaf::anderTrelmon()
{
    hoofdtrelmon_ = false;
}

std::optional<double> Vervangstaaf::voorstel(const std::string& bestand) const
{
    if (!kracht_ || deelbestand_.empty() || !zelfdeBestand(bestand, deelbestand_))
        return std::nullopt;
    return kracht_;
}

int vervangendestaaf(const Model& m, int L, int R)
{
    for (int s = 1; s <= std::min(m.aantalstaven, kSlots); ++s)
        if (m.staaf[s].begin == L && m.staaf[s].eind == R)
            return s;
    return 0;
}

} // namespace zd
