// uitrekenen on the largest truss the tables hold (51 nodes, 99 bars), numbered
// so that every pass of the joint method finds only one solvable node; the
// stability analysis of the equilibrium matrix on 100 nodes and 197 bars.
#include "analysis/analysis.h"
#include "analysis/stabiliteit.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>
#include <random>

namespace {

// Node i > 3 hangs on nodes i-1 and i-3 of the other chord: only the newest
// node has two bars, and each pass solves the highest node still open.
zd::Model slechtsteVolgorde(int knopen = 51)
{
    zd::Model m;
    for (int i = 1; i <= knopen; ++i) {
        m.knoop[i] = zd::Knoop{100.0 + 40 * i, i % 2 ? 250.0 : 100.0};
        m.last[i] = zd::Last{5.0 * (i % 3), 10.0};
    }
    m.aantalknopen = knopen;
    const auto staaf = [&](int a, int b) {
        ++m.aantalstaven;
        m.staaf[m.aantalstaven] = zd::Staaf{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
    };
    staaf(1, 2);
    staaf(1, 3);
    staaf(2, 3);
    for (int i = 4; i <= knopen; ++i) {
        staaf(i - 1, i);
        staaf(i - 3, i);
    }
    m.scharnierknoop = 1;
    m.rolknoop = knopen;
    return m;
}

// The same girder on 100 nodes and 197 bars, beyond the model's 100 bar
// slots, so as lists; its nodes numbered at random, as a truss drawn in no
// particular order would be.
zd::Vakwerk grootGeschud()
{
    constexpr int n = 100;
    std::vector<int> nieuw(n);
    std::iota(nieuw.begin(), nieuw.end(), 0);
    std::shuffle(nieuw.begin(), nieuw.end(), std::mt19937(1));
    zd::Vakwerk w;
    w.knopen.resize(n);
    for (int i = 0; i < n; ++i)
        w.knopen[static_cast<std::size_t>(nieuw[static_cast<std::size_t>(i)])] = {100.0 + 40 * i, i % 2 ? 250.0 : 100.0};
    const auto staaf = [&](int a, int b) {
        w.staven.emplace_back(nieuw[static_cast<std::size_t>(a)], nieuw[static_cast<std::size_t>(b)]);
    };
    staaf(0, 1);
    staaf(0, 2);
    staaf(1, 2);
    for (int i = 3; i < n; ++i) {
        staaf(i - 1, i);
        staaf(i - 3, i);
    }
    w.scharnier = nieuw[0];
    w.rol = nieuw[n - 1];
    return w;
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

void BM_Stabiliteit(benchmark::State& state)
{
    zd::Vakwerk w = grootGeschud();
    // 0: stable; 1: the last bar moved beside the first, a mechanism to find.
    if (state.range(0) == 1)
        w.staven.back() = w.staven.front();
    const zd::Vakwerkstabiliteit s = zd::stabiliteit(w);
    if (s.vergelijkingen != 200 || s.onbekenden != 200 || s.stabiel != (state.range(0) == 0)) {
        state.SkipWithError("not the truss meant");
        return;
    }
    for (auto _ : state) {
        auto r = zd::stabiliteit(w);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Stabiliteit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The whole analysis as uitrekenen runs it when the joints stop, on the
// largest truss the model holds.
void BM_StabiliteitModel(benchmark::State& state)
{
    const zd::Model m = slechtsteVolgorde();
    if (!zd::stabiliteit(m).bepaald) {
        state.SkipWithError("not determinate");
        return;
    }
    for (auto _ : state) {
        auto r = zd::stabiliteit(m);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_StabiliteitModel)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_VolledigeOplossing(benchmark::State& state)
{
    const zd::Model m = slechtsteVolgorde();
    if (!zd::volledigeOplossing(m).volledig) {
        state.SkipWithError("not solved");
        return;
    }
    for (auto _ : state) {
        auto r = zd::volledigeOplossing(m);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_VolledigeOplossing)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
