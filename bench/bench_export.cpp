// Exporting the largest truss (100 nodes, 100 bars, every label on, a load on
// every node) as the menu does it: the sheet is measured and the file written.
#include "export/blad.h"
#include "export/rapport.h"
#include "export/rapportinhoud.h"
#include "export/uitvoer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Builds one QApplication on the first call and returns it on every later call. The static argc
// and argv stay alive as long as it does, and the offscreen platform is set before construction so
// no display is needed.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_export";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *a;
}

// A zigzag girder through all 100 node slots, its 99 bars plus one across the
// first panel filling the 100 bar slots.
zd::Model grootsteTrelmon()
{
    zd::Model m;
    zd::initieren(m);
    for (int i = 1; i <= zd::kSlots; ++i) {
        m.knoop[i] = {40.0 + 17.0 * i, i % 2 ? 300.0 : 420.0};
        m.last[i] = {10.0 + i, -250.0 - i};
    }
    m.aantalknopen = zd::kSlots;
    for (int s = 1; s < zd::kSlots; ++s)
        m.staaf[s] = {std::uint16_t(s), std::uint16_t(s + 1)};
    // The extra bar from 1 to 3 takes the last slot, so all kSlots bar slots are used.
    m.staaf[zd::kSlots] = {1, 3};
    m.aantalstaven = zd::kSlots;
    for (int s = 1; s <= zd::kSlots; ++s) {
        // Every third bar is left unmarked as calculated, and the forces alternate in sign and
        // grow with the bar number. For example, bar 3 is uncalculated with -3703.5, and bar 4 is
        // calculated with +4938.
        m.berekend[s] = s % 3 != 0;
        m.staafkracht[s] = (s % 2 ? -1 : 1) * 1234.5 * s;
    }
    m.scharnierknoop = 1;
    m.rolknoop = zd::kSlots;
    // The reactions are set directly instead of being calculated, so the sheet has support forces
    // to draw and list.
    m.rolreactiey = -12345;
    m.scharnierreactiex = 67;
    m.scharnierreactiey = -8910;
    return m;
}

zd::ViewState beeld()
{
    zd::ViewState v;
    v.tekenhoogte = 999;
    v.toonstaafnummers = v.toonkrachten = v.toonlengten = v.toonknoopnummers = true;
    return v;
}

void exporteren(benchmark::State& state, const char* naam)
{
    app();
    const zd::Model m = grootsteTrelmon();
    const zd::ViewState v = beeld();
    // QTemporaryDir removes its directory when it goes out of scope, taking the written file with
    // it.
    QTemporaryDir dir;
    const QString pad = dir.filePath(QString::fromLatin1(naam));
    for (auto _ : state) {
        // The sheet is rebuilt in every iteration, so each timing covers both the measuring by
        // Blad::maak and the writing.
        const std::optional<zd::Blad> blad =
            zd::Blad::maak(m, v, QLatin1Char(','), {QStringLiteral("grootste.trm"), QStringLiteral("01-01-2025")});
        // An empty optional from maak, or a true result from exporteer, marks the run as failed.
        if (!blad || zd::exporteer(*blad, pad))
            state.SkipWithError("export mislukt");
    }
}

// The three formats share exporteren and differ only in the file name they pass.
void BM_ExportPdf(benchmark::State& state) { exporteren(state, "grootste.pdf"); }
void BM_ExportSvg(benchmark::State& state) { exporteren(state, "grootste.svg"); }
void BM_ExportPng(benchmark::State& state) { exporteren(state, "grootste.png"); }

void BM_RapportPdf(benchmark::State& state)
{
    app();
    const zd::Model m = grootsteTrelmon();
    const zd::ViewState v = beeld();
    QTemporaryDir dir;
    const QString pad = dir.filePath(QStringLiteral("rapport.pdf"));
    for (auto _ : state) {
        const std::optional<zd::Blad> blad =
            zd::Blad::maak(m, v, QLatin1Char(','), {QStringLiteral("grootste.trm"), QStringLiteral("01-01-2025")});
        // The report adds the tables from rapporttabellen, built with the same ',' separator as
        // the sheet.
        if (!blad || zd::schrijfRapport(*blad, zd::rapporttabellen(m, ','), pad))
            state.SkipWithError("rapport mislukt");
    }
}

#define ZD_EXPORT_BENCH(f) \
    BENCHMARK(f)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
ZD_EXPORT_BENCH(BM_ExportPdf);
ZD_EXPORT_BENCH(BM_ExportSvg);
ZD_EXPORT_BENCH(BM_ExportPng);
ZD_EXPORT_BENCH(BM_RapportPdf);

} // namespace
