// The truss file reader on arbitrary bytes: it accepts or refuses, never
// crashes; a refusal leaves the model as it was, and what it accepts is
// within the tables' ranges, finite, without gaps and can be shown.
#include "fuzz/fuzzcheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zd;
    const std::vector<std::uint8_t> bytes(data, data + size);
    Model m;
    initieren(m);
    m.knoop[1] = {5.0, 7.0};
    m.aantalknopen = 1;
    const Model voor = m;
    if (leesbytes(bytes, m)) {
        FUZZ_CHECK(fuzz::zelfdeBestandsinhoud(m, voor));
        return 0;
    }
    FUZZ_CHECK(fuzz::tellersInBereik(m));
    FUZZ_CHECK(fuzz::eindig(m));
    for (int i = 1; i <= m.aantalknopen; ++i)
        FUZZ_CHECK(m.knoop[i].x != 0.0 || m.knoop[i].y != 0.0);
    for (int s = 1; s <= m.aantalstaven; ++s)
        if (m.staaf[s].begin != 0 && m.staaf[s].eind != 0)
            FUZZ_CHECK(std::isfinite(staaflengte(m, s)));
    FUZZ_CHECK(m.aantalstaven == 0 || staafInGebruik(m, m.aantalstaven));
    return 0;
}
