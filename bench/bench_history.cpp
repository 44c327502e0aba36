// The undo history on a full truss (100 nodes, 99 bars): the cost of one
// command's step (the hook, a change, the comparison the window makes after
// every repaint), of an undo and a redo, and the memory a full history takes.
#include "model/history.h"

#include <benchmark/benchmark.h>

namespace {

zd::TrussState vol()
{
    zd::TrussState s;
    zd::Model& m = s.model;
    for (int i = 1; i <= zd::kSlots; ++i) {
        m.knoop[i] = zd::Knoop{100.0 + 7 * i, i % 2 ? 250.0 : 100.0};
        m.last[i] = zd::Last{1.0 * (i % 3), 10.0};
    }
    m.aantalknopen = zd::kSlots;
    for (int i = 1; i < zd::kSlots; ++i) {
        m.staaf[i] = zd::Staaf{static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)};
        m.profielgegevens[i].fill(static_cast<std::uint8_t>(i));
    }
    m.aantalstaven = zd::kSlots - 1;
    m.scharnierknoop = 1;
    m.rolknoop = zd::kSlots;
    return s;
}

// One command as the window runs it: the hook, a move of the last node (the
// comparison has to read every table), and the check behind the Undo entry.
void BM_StapPerOpdracht(benchmark::State& state)
{
    zd::History h;
    zd::TrussState nu = vol();
    h.clear(nu);
    for (auto _ : state) {
        h.aboutToChange(nu);
        nu.model.knoop[zd::kSlots].x += 1.0;
        benchmark::DoNotOptimize(h.canUndo(nu));
    }
    state.counters["bytes_per_step"] = static_cast<double>(sizeof(zd::TrussState));
    state.counters["bytes_full_history"] = static_cast<double>(sizeof(zd::TrussState) * h.depth());
}
BENCHMARK(BM_StapPerOpdracht);

// Undo and redo of one step, as a pair.
void BM_UndoRedo(benchmark::State& state)
{
    zd::History h;
    zd::TrussState nu = vol();
    h.clear(nu);
    h.aboutToChange(nu);
    nu.model.knoop[zd::kSlots].x += 1.0;
    for (auto _ : state) {
        nu = *h.undo(nu);
        nu = *h.redo(nu);
        benchmark::DoNotOptimize(nu);
    }
}
BENCHMARK(BM_UndoRedo);

// The unchanged-truss comparison, the worst case: every field is read.
void BM_SameTruss(benchmark::State& state)
{
    const zd::TrussState a = vol();
    const zd::TrussState b = a;
    for (auto _ : state)
        benchmark::DoNotOptimize(zd::sameTruss(a, b));
}
BENCHMARK(BM_SameTruss);

} // namespace
