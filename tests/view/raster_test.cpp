#include "view/raster.h"

#include "support/truss.h"
#include "view/transform.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

using test::truss;

ViewState metRaster(double mm)
{
    ViewState v;
    v.tekenhoogte = 499;
    v.raster = true;
    v.rasterafstand = mm;
    return v;
}

TEST(Raster, SnapsToMultiplesOfTheSpacingInMillimetres)
{
    Model m = truss({});
    ViewState v = metRaster(1000);                 // 25 drawing units at 1:100
    struct Geval {
        Punt in, uit;
    };
    for (const Geval& g : {Geval{{37, -13}, {25, -25}}, Geval{{12.4, 12.6}, {0, 25}}, Geval{{-62.6, 1e6}, {-75, 1e6}}}) {
        const Punt p = oprooster(m, v, g.in);
        EXPECT_EQ(p.x, g.uit.x);
        EXPECT_EQ(p.y, g.uit.y);
    }
    // The spacing follows the scale, as the node table's millimetres do.
    m.schaal = 100;
    EXPECT_EQ(oprooster(m, v, {37, 0}).x, 40.0);

    // Off, or a scale that makes millimetres meaningless: no snapping.
    v.raster = false;
    EXPECT_EQ(oprooster(m, v, {37, -13}).x, 37.0);
    v.raster = true;
    m.schaal = 0;
    EXPECT_FALSE(rastermaat(m, v));
    EXPECT_EQ(oprooster(m, v, {37, -13}).y, -13.0);
}

TEST(Raster, DraggedSelectionPutsTheGrabbedNodeOnTheGrid)
{
    Model m = truss({{30, 10}, {70, 10}});
    ViewState v = metRaster(1000);
    const Punt d = verschuivingoprooster(m, v, 1, {22, -3});
    EXPECT_EQ(d.x, 20.0);                          // 30 + 22 = 52 -> 50
    EXPECT_EQ(d.y, -10.0);                         // 10 - 3 = 7 -> 0
    const Punt zonder = verschuivingoprooster(m, v, 0, {22, -3});
    EXPECT_EQ(zonder.x, 22.0);
    v.raster = false;
    EXPECT_EQ(verschuivingoprooster(m, v, 1, {22, -3}).x, 22.0);
}

TEST(AangewezenStaaf, PicksTheNearestBarAwayFromItsEnds)
{
    ViewState v;
    v.tekenhoogte = 499;
    // Bar 1 horizontal at pixel row 399 from x 100 to 300; bar 2 crosses it
    // steeply near x 200; bar 3 uses a free slot's end and is never picked.
    Model m = truss({{100, 100}, {300, 100}, {196, 0.001}, {206, 200}}, {{1, 2}, {3, 4}});
    struct Geval {
        const char* naam;
        int X, Y, staaf;
    };
    const Geval gevallen[] = {
        {"on the line", 150, 399, 1},
        {"four pixels off", 150, 403, 1},
        {"five pixels off", 150, 404, 0},
        {"at an end node", 103, 399, 0},
        {"beyond the end", 306, 399, 0},
        {"nearer to the crossing bar", 203, 395, 2},
        {"on the steep bar", 198, 450, 2},
        {"empty paper", 400, 100, 0},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(aangewezenstaaf(m, v, g.X, g.Y), g.staaf) << g.naam;

    // Zoomed and panned: the bar is found where it is drawn.
    ASSERT_TRUE(inzoomen(v));
    v.verschuivingx = 37;
    const Pixel a = *naarscherm(v, 100, 100), b = *naarscherm(v, 300, 100);
    EXPECT_EQ(aangewezenstaaf(m, v, a.x + 30, a.y + 2), 1);
    EXPECT_EQ(aangewezenstaaf(m, v, b.x - 3, b.y), 0);
    EXPECT_EQ(aangewezenstaaf(truss({}), v, 0, 0), 0);
}

TEST(Zoom, WheelStepKeepsThePointUnderThePointer)
{
    for (auto [X, Y] : {std::pair{0, 0}, {123, 456}, {799, 13}, {400, 250}}) {
        ViewState v;
        v.tekenhoogte = 499;
        v.verschuivingx = -70;
        v.verschuivingy = 33;
        for (int stap = 0; stap < 7; ++stap) {
            // The model point under the pointer is drawn at the pointer's
            // very pixel after the step.
            const Punt onder = naarmodel(v, X, Y);
            ASSERT_TRUE(zoomom(v, stap % 3 != 2, X, Y));
            EXPECT_EQ(naarscherm(v, onder.x, onder.y), (Pixel{X, Y}));
        }
    }
    // The same steps as the keypad: in and out returns to the same factor.
    ViewState v;
    ASSERT_TRUE(zoomom(v, true, 10, 10));
    EXPECT_EQ(v.vergroting, Real6(1.1));
    ASSERT_TRUE(zoomom(v, false, 10, 10));
    EXPECT_EQ(v.vergroting, 1.0);
    // A step beyond the 6-byte range is refused and changes nothing.
    v.vergroting = 1.6e38;
    v.verschuivingx = 5;
    EXPECT_FALSE(zoomom(v, true, 300, 300));
    EXPECT_EQ(v.vergroting, Real6(1.6e38));
    EXPECT_EQ(v.verschuivingx, 5);
}

TEST(Zoom, FitFillsTheDrawingWithAMargin)
{
    const int W = 800, H = 500;
    ViewState v;
    v.tekenhoogte = H - 1;
    // A wide truss and a free slot at the origin, which does not count.
    Model m = truss({{1000, 200}, {3000, 200}, {0, 0}, {2000, 700}});
    const Beeld b = passendmaken(m, v, W, H);
    v.vergroting = b.vergroting;
    v.verschuivingx = b.verschuiving.x;
    v.verschuivingy = b.verschuiving.y;
    const int marge = 50;                          // a tenth of the smaller side
    int minX = W, maxX = 0, minY = H, maxY = 0;
    for (int i : {1, 2, 4}) {
        const Pixel p = *naarscherm(v, m.knoop[i].x, m.knoop[i].y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Width is the limit: it spans the drawing less the margins.
    EXPECT_NEAR(minX, marge, 1);
    EXPECT_NEAR(maxX, W - marge, 1);
    EXPECT_GE(minY, marge);
    EXPECT_LE(maxY, H - marge);
    EXPECT_NEAR((minY + maxY) / 2.0, H / 2.0, 1);

    // One node: the zoom stays, the node is centred. No nodes: nothing moves.
    ViewState e;
    e.tekenhoogte = H - 1;
    e.vergroting = 2.0;
    const Beeld een = passendmaken(truss({{77, 88}}), e, W, H);
    EXPECT_EQ(een.vergroting, 2.0);
    e.verschuivingx = een.verschuiving.x;
    e.verschuivingy = een.verschuiving.y;
    EXPECT_EQ(*naarscherm(e, 77, 88), (Pixel{W / 2, H / 2}));
    e.verschuivingx = 9;
    const Beeld leeg = passendmaken(truss({}), e, W, H);
    EXPECT_EQ(leeg.verschuiving.x, 9);
    EXPECT_EQ(leeg.vergroting, 2.0);
}

} // namespace
} // namespace zd
