// Read, calculate, one Ritter step, the three tables, write and read back:
// no crash, nothing NaN or infinite stored or shown, and the file written
// gives back exactly what it was written from.
#include "analysis/analysis.h"
#include "fuzz/fuzzcheck.h"
#include "tables/tablerows.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void zonderOneindig(const std::vector<zd::Row>& rows)
{
    for (const zd::Row& r : rows)
        for (const std::string& cel : r)
            FUZZ_CHECK(cel.find("INF") == std::string::npos && cel.find("NAN") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zd;
    const std::vector<std::uint8_t> bytes(data, data + size);
    Model m;
    if (leesbytes(bytes, m))
        return 0;
    fuzz::rondgang(m);
    uitrekenen(m);
    FUZZ_CHECK(fuzz::eindig(m));
    // The bars of the Ritter section come from the last bytes, so the
    // fuzzer can steer them without changing the truss.
    const auto staaf = [&](std::size_t van) {
        return size > van ? 1 + data[size - 1 - van] % (m.aantalstaven + 2) : 1;
    };
    ritterstap(m, static_cast<int>(staaf(0)), static_cast<int>(staaf(1)), static_cast<int>(staaf(2)));
    FUZZ_CHECK(fuzz::eindig(m));
    FUZZ_CHECK(fuzz::tellersInBereik(m));
    zonderOneindig(knooptabel(m, ','));
    zonderOneindig(staaftabel(m, '.'));
    zonderOneindig(lasttabel(m, '.'));
    (void)staaftabeltekst(m);
    fuzz::rondgang(m);
    return 0;
}
