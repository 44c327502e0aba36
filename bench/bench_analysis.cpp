// uitrekenen on the largest truss the tables hold (51 nodes, 99 bars), numbered
// so that every pass of the joint method finds only one solvable node.
#include "analysis/analysis.h"

#include <benchmark/benchmark.h>

namespace {

// Node i > 3 hangs on nodes i-1 and i-3 of the other chord: only the newest
// node has two bars, and each pass solves the highest node still open.
zd::Model slechtsteVolgorde()
{
    zd::Model m;
    for (int i = 1; i <= 51; ++i) {
        m.knoop[i] = zd::Knoop{100.0 + 40 * i, i % 2 ? 250.0 : 100.0};
        m.last[i] = zd::Last{5.0 * (i % 3), 10.0};
    }
    m.aantalknopen = 51;
    const auto staaf = [&](int a, int b) {
        ++m.aantalstaven;
        m.staaf[m.aantalstaven] = zd::Staaf{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
    };
    staaf(1, 2);
    staaf(1, 3);
    staaf(2, 3);
    for (int i = 4; i <= 51; ++i) {
        staaf(i - 1, i);
        staaf(i - 3, i);
    }
    m.scharnierknoop = 1;
    m.rolknoop = 51;
    return m;
}

void BM_Uitrekenen(benchmark::State& state)
{
    zd::Model m = slechtsteVolgorde();
    int passen = 0;
    zd::RekenOpties tel;
    tel.verwerkBerichten = [&] { ++passen; };
    if (!zd::uitrekenen(m, tel).empty()) {
        state.SkipWithError("the truss is not solved without messages");
        return;
    }
    for (int s = 1; s <= 99; ++s) {
        if (!m.berekend[s]) {
            state.SkipWithError("a bar stayed uncalculated");
            return;
        }
    }
    state.counters["passes"] = passen / 2;
    for (auto _ : state) {
        auto meldingen = zd::uitrekenen(m);
        benchmark::DoNotOptimize(meldingen);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Uitrekenen)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
