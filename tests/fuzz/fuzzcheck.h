#pragma once
// Checks shared by the fuzz targets. A failed check aborts, which both
// libFuzzer and the corpus replay report as a crash with this message.
#include "model/model.h"
#include "model/trussfile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#define FUZZ_CHECK(cond)                                                                   \
    do {                                                                                   \
        if (!(cond)) {                                                                     \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

namespace zd::fuzz {

// No NaN or infinity anywhere in the stored reals.
inline bool eindig(const Model& m)
{
    for (int i = 1; i <= kSlots; ++i) {
        for (double v : {m.knoop[i].x.value(), m.knoop[i].y.value(), m.last[i].h.value(), m.last[i].v.value(),
                         m.staafkracht[i].value()})
            if (!std::isfinite(v))
                return false;
    }
    for (double v : {m.rolhoek.value(), m.schaal.value(), m.rolreactiex.value(), m.rolreactiey.value(),
                     m.scharnierreactiex.value(), m.scharnierreactiey.value()})
        if (!std::isfinite(v))
            return false;
    return true;
}

inline bool tellersInBereik(const Model& m)
{
    return m.aantalknopen >= 0 && m.aantalknopen <= kSlots && m.aantalstaven >= 0 && m.aantalstaven <= kSlots &&
           m.rolknoop >= 0 && m.rolknoop <= kSlots && m.scharnierknoop >= 0 && m.scharnierknoop <= kSlots;
}

// What the file stores, compared field by field.
inline bool zelfdeBestandsinhoud(const Model& a, const Model& b)
{
    if (a.aantalknopen != b.aantalknopen || a.aantalstaven != b.aantalstaven || a.rolknoop != b.rolknoop ||
        a.scharnierknoop != b.scharnierknoop || a.rolhoek != b.rolhoek || a.schaal != b.schaal)
        return false;
    for (int i = 1; i <= a.aantalknopen; ++i)
        if (!(a.knoop[i] == b.knoop[i]) || !(a.last[i] == b.last[i]))
            return false;
    for (int s = 1; s <= a.aantalstaven; ++s)
        if (!(a.staaf[s] == b.staaf[s]) || a.profielgegevens[s] != b.profielgegevens[s])
            return false;
    return true;
}

// Writes the model and reads it back: the same file contents must return.
inline void rondgang(const Model& m)
{
    std::vector<std::uint8_t> bytes;
    FUZZ_CHECK(!schrijfbytes(m, bytes));
    Model terug;
    FUZZ_CHECK(!leesbytes(bytes, terug));
    FUZZ_CHECK(zelfdeBestandsinhoud(m, terug));
}

} // namespace zd::fuzz
