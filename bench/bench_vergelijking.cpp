// One call of the teacher's comparison: a model answer and 30 student files
// read from disk, calculated, compared and written as JSON lines, as
// `zavadidar-bereken --vergelijk model.trm --json klas/` does it (without the
// process start). Arg: nodes per truss (12: a class exercise; 51: the most
// the tables hold with a right bar count). BM_VergelijkVreemd is the worst
// case: 30 files of 51 nodes that resemble the model answer nowhere, so that
// every translation has to be tried.
#include "analysis/evenwicht.h"
#include "grading/bestandenlijst.h"
#include "grading/bestandsuitkomst.h"
#include "grading/hertekend.h"
#include "grading/vergelijking.h"
#include "grading/rapport.h"
#include "model/trussfile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A Warren girder of k nodes, bottom chord odd, top chord even, loaded on the
// bottom chord: 2k - 3 bars, solved by the joint method from one end.
zd::Model warren(int k)
{
    zd::Model m;
    zd::initieren(m);
    for (int i = 1; i <= k; ++i) {
        m.knoop[i] = zd::Knoop{100.0 + 50 * i, i % 2 ? 100.0 : 250.0};
        if (i % 2)
            m.last[i] = zd::Last{0, 10.0 + i};
    }
    m.aantalknopen = k;
    const auto staaf = [&](int a, int b) {
        ++m.aantalstaven;
        m.staaf[m.aantalstaven] = zd::Staaf{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
    };
    staaf(1, 2);
    for (int i = 3; i <= k; ++i) {
        staaf(i - 1, i);
        staaf(i - 2, i);
    }
    m.scharnierknoop = 1;
    m.rolknoop = k % 2 ? k : k - 1;
    return m;
}

// Writes the model answer as model.trm and the students as klas/*.trm.
fs::path schrijfKlas(const zd::Model& model, const std::vector<zd::Model>& studenten)
{
    const fs::path dir = fs::temp_directory_path() / ("zd_bench_klas_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "klas");
    zd::schrijffile((dir / "model.trm").string(), model);
    for (std::size_t n = 0; n < studenten.size(); ++n)
        zd::schrijffile((dir / "klas" / ("student" + std::to_string(n + 1) + ".trm")).string(), studenten[n]);
    return dir;
}

// The model answer and 30 students: renumbered, moved and at another scale;
// every third one with a load changed, every fifth with a bar missing.
fs::path maakKlas(int knopen)
{
    const zd::Model model = warren(knopen);
    std::vector<zd::Model> studenten;
    std::mt19937 rng(13);
    for (int n = 1; n <= 30; ++n) {
        std::vector<int> volgorde(static_cast<std::size_t>(knopen));
        std::iota(volgorde.begin(), volgorde.end(), 1);
        std::shuffle(volgorde.begin(), volgorde.end(), rng);
        zd::Model s = zd::test::hertekend(model, volgorde, 37.0 * n, -11.0 * n, n % 2 ? 40 : 20);
        if (n % 3 == 0)
            s.last[1] = zd::Last{5, 20};
        if (n % 5 == 0)
            s.staaf[2] = {};
        studenten.push_back(s);
    }
    return schrijfKlas(model, studenten);
}

// The whole call, timed.
void vergelijkKlas(benchmark::State& state, const fs::path& dir)
{
    std::size_t bytes = 0;
    int goed = 0;
    for (auto _ : state) {
        const zd::Bestandsuitkomst model = zd::leesEnBereken((dir / "model.trm").string());
        bytes = 0;
        goed = 0;
        for (const zd::Invoerbestand& i : zd::bestandenlijst({(dir / "klas").string()})) {
            const zd::Bestandsuitkomst student = zd::leesEnBereken(i.pad);
            const zd::Vergelijking v = zd::vergelijk(model, student);
            goed += v.goed ? 1 : 0;
            bytes += zd::jsonRegel(zd::alsJson(v, model, student)).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["goed"] = goed;
    state.counters["json_bytes"] = static_cast<double>(bytes);
    fs::remove_all(dir);
}

void BM_VergelijkKlas(benchmark::State& state)
{
    vergelijkKlas(state, maakKlas(static_cast<int>(state.range(0))));   // goed = 16 of 30: the others carry a fault
}
BENCHMARK(BM_VergelijkKlas)->Arg(12)->Arg(51)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_VergelijkVreemd(benchmark::State& state)
{
    std::vector<zd::Model> studenten;
    for (unsigned n = 1; n <= 30; ++n)
        studenten.push_back(zd::test::willekeurigTrelmon(n, 51));
    vergelijkKlas(state, schrijfKlas(zd::test::willekeurigTrelmon(99, 51), studenten));
}
BENCHMARK(BM_VergelijkVreemd)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
