// A part file placed into a truss in the place of a bar of its length. The
// first four bytes choose the main truss's position, angle and scale and the
// entries of the import dialog; the rest is the part file. A refusal changes
// nothing; a placement keeps every bar on nodes in use, never stores NaN or
// infinity, and the result can be written and read back.
#include "fuzz/fuzzcheck.h"
#include "subtruss/deeltrelmon.h"

#include <cstddef>
#include <cstdint>
#include <numbers>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zd;
    if (size < 4)
        return 0;
    const std::vector<std::uint8_t> bestand(data + 4, data + size);
    Model gelezen;
    if (leesbytes(bestand, gelezen))
        return 0;
    Importdeel d;
    if (!leesdeel(gelezen, d).empty())
        return 0;

    // Main truss: a triangle whose bar 1-2 is as long as the part.
    Model m;
    initieren(m);
    m.schaal = (data[0] & 0x80) ? d.deel.schaal.value() : 40.0;
    const double hoek = (data[0] & 0x7F) * (2 * std::numbers::pi / 128);
    const double L = d.deellengte / m.schaal;
    const double x0 = 10.0 + data[1], y0 = 10.0 + data[1] / 2.0;
    zetknoop(m, 1, x0, y0);
    zetknoop(m, 2, x0 + L * std::cos(hoek), y0 + L * std::sin(hoek));
    zetknoop(m, 3, x0 - L * std::sin(hoek) / 2, y0 + L * std::cos(hoek) / 2);
    m.aantalknopen = 3;
    m.staaf[1] = {1, 2};
    m.staaf[2] = {2, 3};
    m.staaf[3] = {1, 3};
    m.aantalstaven = 3;
    m.scharnierknoop = 1;
    m.rolknoop = 3;
    if (!fuzz::eindig(m))
        return 0;

    EditState e;
    const Model voor = m;
    bool backup = false;
    const long hoofdknoop = data[2] % 4;       // 0 and 3 are refused entries
    const long vervangstaaf = data[3] % 5;     // so are 0 and 4
    const std::string melding = plaatsdeel(m, e, d, hoofdknoop, vervangstaaf, [&] { backup = true; });
    if (!melding.empty()) {
        FUZZ_CHECK(!backup);
        FUZZ_CHECK(fuzz::zelfdeBestandsinhoud(m, voor));
        return 0;
    }
    FUZZ_CHECK(backup);
    FUZZ_CHECK(fuzz::tellersInBereik(m));
    FUZZ_CHECK(fuzz::eindig(m));
    for (int s = 1; s <= m.aantalstaven; ++s) {
        const Staaf st = m.staaf[s];
        if (st.begin == 0)
            continue;
        FUZZ_CHECK(st.begin <= m.aantalknopen && st.eind >= 1 && st.eind <= m.aantalknopen);
        FUZZ_CHECK(knoopInGebruik(m, st.begin) && knoopInGebruik(m, st.eind));
    }
    for (int k : {m.rolknoop, m.scharnierknoop})
        FUZZ_CHECK(k == 0 || (k <= m.aantalknopen && knoopInGebruik(m, k)));
    fuzz::rondgang(m);
    return 0;
}
