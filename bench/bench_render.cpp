// One full repaint of the largest truss (51 nodes, 99 bars) with every label
// on and a load on every node, into a full-HD image.
#include "view/render.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Creates one QGuiApplication on first use, with the offscreen platform, and keeps argc and argv
// static for its lifetime.
QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_render";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    return *a;
}

// A Warren truss: 26 bottom nodes, 25 top nodes, 99 bars.
zd::Model grootsteVakwerk()
{
    zd::Model m;
    zd::initieren(m);
    auto knoop = [&](double x, double y) {
        // The slot from volgendeknoop is dereferenced without a check, so every call needs a free
        // slot; 51 nodes fit.
        const int i = *zd::volgendeknoop(m);
        m.knoop[i] = {x, y};
        // Each node gets a load that grows with its number; node 1, for example, gets (101, -251).
        m.last[i] = {100.0 + i, -250.0 - i};
        return i;
    };
    int onder[26], boven[25];
    // The bottom chord runs from x = 80 to x = 1830 at y = 300, and the top chord from x = 115 to
    // x = 1795 at y = 450. Each top node therefore sits midway above a bottom panel.
    for (int i = 0; i < 26; ++i)
        onder[i] = knoop(80 + 70 * i, 300);
    for (int i = 0; i < 25; ++i)
        boven[i] = knoop(115 + 70 * i, 450);
    auto staaf = [&](int a, int b) {
        const int s = *zd::volgendestaaf(m);
        m.staaf[s] = {std::uint16_t(a), std::uint16_t(b)};
        // Uses the same calculated-flag and force pattern as the export benchmark, so both bar
        // colours and both force signs appear.
        m.berekend[s] = s % 3 != 0;
        m.staafkracht[s] = (s % 2 ? -1 : 1) * 1234.5 * s;
    };
    for (int i = 0; i < 25; ++i)
        staaf(onder[i], onder[i + 1]);
    for (int i = 0; i < 24; ++i)
        staaf(boven[i], boven[i + 1]);
    // 25 bottom bars, 24 top bars and 50 diagonals give the 99 bars.
    for (int i = 0; i < 25; ++i) {
        staaf(onder[i], boven[i]);
        staaf(boven[i], onder[i + 1]);
    }
    m.scharnierknoop = onder[0];
    m.rolknoop = onder[25];
    m.rolreactiey = -12345;
    m.scharnierreactiex = 67;
    m.scharnierreactiey = -8910;
    return m;
}

void BM_RenderLargestTruss(benchmark::State& state)
{
    app();
    const zd::Model m = grootsteVakwerk();
    zd::ViewState v;
    v.tekenhoogte = 1079;
    v.toonstaafnummers = v.toonkrachten = v.toonlengten = v.toonknoopnummers = true;
    // The argument turns the drawing of the resultant off (0) or on (1).
    v.resultante = state.range(0) != 0;
    QImage img(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        // The image is cleared on every pass so that each repaint starts blank. The painter is
        // ended before the bits are read, so all drawing has reached the image.
        img.fill(Qt::white);
        QPainter p(&img);
        zd::PaintBox1Paint(p, m, v, QLatin1Char(','));
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_RenderLargestTruss)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same on a screen of device pixel ratio 2 (four times the pixels), with
// the grid shown or not.
void BM_RenderLargestTrussRatio2(benchmark::State& state)
{
    app();
    const zd::Model m = grootsteVakwerk();
    zd::ViewState v;
    v.tekenhoogte = 1079;
    v.toonstaafnummers = v.toonkrachten = v.toonlengten = v.toonknoopnummers = true;
    // The argument switches the grid, here with a spacing of 500.
    v.raster = state.range(0) != 0;
    v.rasterafstand = 500;
    // At ratio 2 this image has the same 1920 by 1080 logical size as the first benchmark, so the
    // same drawing is painted over four times the pixels.
    QImage img(3840, 2160, QImage::Format_RGB32);
    img.setDevicePixelRatio(2);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        zd::PaintBox1Paint(p, m, v, QLatin1Char(','));
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_RenderLargestTrussRatio2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
