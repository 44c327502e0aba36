/*
 * Tests the mapping between model coordinates and screen pixels, and the operations that change
 * it. The mapping is x = shift x + round(zoom * x) and y = shift y + height - round(zoom * y).
 * naarscherm and rondaf return something that tests false when the result does not fit an int.
 * Zooming steps by a factor of 1.1, stored at 6-byte precision. Centring and panning clamp the
 * shift to the 32-bit range.
 */
#include "view/transform.h"

#include <climits>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>

namespace zd {
namespace {

ViewState view(double zoom = 1.0, int sx = 0, int sy = 0, int hoogte = 500)
{
    ViewState v;
    v.vergroting = zoom;
    v.verschuivingx = sx;
    v.verschuivingy = sy;
    v.tekenhoogte = hoogte;
    return v;
}

// Takes the next free node number from volgendeknoop, places the node and sets its selection mark.
int addNode(Model& m, double x, double y, bool selected = false)
{
    const int i = *volgendeknoop(m);
    m.knoop[i] = {x, y};
    m.geselecteerd[i] = selected ? 1 : 0;
    return i;
}

TEST(Transform, OriginMapsToBottomRowAndBack)
{
    const ViewState v = view(1.0, 0, 0, 437);
    EXPECT_EQ(naarscherm(v, 0, 0), (Pixel{0, 437}));
    Model m;
    EXPECT_EQ(muispositie(m, v, 0, 437), "x= 0 y= 0");

    const ViewState w = view(2.0, 30, -7, 437);
    // x = 30 + 2 * 10 = 50 and y = -7 + 437 - 2 * 20 = 390.
    EXPECT_EQ(naarscherm(w, 10, 20), (Pixel{50, -7 + 437 - 40}));
    const Punt p = naarmodel(w, 50, 390);
    EXPECT_DOUBLE_EQ(p.x, 10.0);
    EXPECT_DOUBLE_EQ(p.y, 20.0);
}

TEST(Transform, ProductRoundsHalfToEvenBeforeTheShift)
{
    struct Case { double x; int X; };
    // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0, -1.5 -> -2
    for (const Case c : {Case{0.5, 10}, Case{1.5, 12}, Case{2.5, 12}, Case{-0.5, 10}, Case{-1.5, 8}}) {
        const ViewState v = view(1.0, 10, 0, 100);
        EXPECT_EQ(naarscherm(v, c.x, c.x)->x, c.X) << c.x;
        // The rounded product is measured up from the bottom row 100.
        EXPECT_EQ(naarscherm(v, c.x, c.x)->y, 100 - (c.X - 10)) << c.x;
    }
}

TEST(Transform, MouseTextInMillimetres)
{
    Model m;   // schaal 40
    const ViewState v = view(2.0, 10, 5, 300);
    // (40 / 2) * (110 - 10) = 2000; (40 / 2) * (300 - 205 + 5) = 2000
    EXPECT_EQ(muispositie(m, v, 110, 205), "x= 2000 y= 2000");
    // Left of and below the origin: negative, and no "-0" for a tiny negative.
    EXPECT_EQ(muispositie(m, v, 9, 306), "x= -20 y= -20");
    m.schaal = 0.001;
    // At schaal 0.001, pixel x -1 gives -0.001 mm, which prints as 0.
    EXPECT_EQ(muispositie(m, view(), -1, 0), "x= 0 y= 0");
}

TEST(Transform, ZoomInThenOutReturnsExactlyToOne)
{
    ViewState v;
    ASSERT_TRUE(inzoomen(v));
    // One step in is 1.1, rounded to 6-byte precision. One step out returns exactly to 1.
    EXPECT_EQ(v.vergroting.value(), round6(1.1));
    ASSERT_TRUE(uitzoomen(v));
    EXPECT_EQ(v.vergroting.value(), 1.0);
    // Further steps are stored at 6-byte precision too.
    for (int i = 0; i < 5; ++i)
        inzoomen(v);
    EXPECT_EQ(v.vergroting.value(), round6(v.vergroting.value()));
}

TEST(Transform, ZoomStopsAtTheEndsOfTheRealRange)
{
    ViewState v;
    int steps = 0;
    while (uitzoomen(v))
        ++steps;
    // Zooming out is refused only after more than 900 steps, while the zoom is still above zero.
    EXPECT_GT(steps, 900);
    EXPECT_GT(v.vergroting.value(), 0.0);
    ASSERT_TRUE(inzoomen(v));   // still reversible

    ViewState w;
    while (inzoomen(w)) {
    }
    EXPECT_TRUE(std::isfinite(w.vergroting.value()));
    EXPECT_TRUE(uitzoomen(w));
}

TEST(Transform, OutOfRangePixelsAreOffScreenNotWrapped)
{
    EXPECT_FALSE(naarscherm(view(1.0), 3e9, 0));
    EXPECT_FALSE(naarscherm(view(1.0), 0, -3e9));
    // Fits before the shift, overflows after it.
    EXPECT_FALSE(naarscherm(view(1.0, INT_MAX - 5), 10, 0));
    EXPECT_FALSE(naarscherm(view(1.0, 0, INT_MIN + 3, 0), 0, 10));
    // 2147483637 + 10 lands exactly on INT_MAX, which still fits.
    EXPECT_EQ(naarscherm(view(1.0, INT_MAX - 10), 10, 0)->x, INT_MAX);
    // Huge zoom on an ordinary coordinate.
    EXPECT_FALSE(naarscherm(view(1e30), 100, 100));
    EXPECT_FALSE(rondaf(std::nan("")));

    // Centring and the mouse text stay defined as well.
    Model m;
    addNode(m, 1e30, 1e30);
    const Verschuiving s = centreren(m, view(1e8), 800, 600, false);
    // A node this far away drives the shift to the opposite clamps. y is flipped, so its shift is
    // positive.
    EXPECT_EQ(s.x, INT_MIN);
    EXPECT_EQ(s.y, INT_MAX);
    EXPECT_EQ(muispositie(m, view(1.0, INT_MIN, INT_MAX, INT_MIN), INT_MAX, INT_MAX).substr(0, 3), "x= ");
}

TEST(Transform, CentringPutsTheBoxInTheMiddle)
{
    Model m;
    ViewState v = view(1.0, 0, 0, 599);

    // Ctrl+C with nothing selected, and no nodes at all.
    EXPECT_EQ(centreren(m, v, 800, 600, false), (Verschuiving{400, 300}));
    addNode(m, 100, 50);
    addNode(m, 301, 250);
    // The flag is set but nothing is selected yet, so the result is the same as with no nodes.
    EXPECT_EQ(centreren(m, v, 800, 600, true), (Verschuiving{400, 300}));

    // Unshifted pixel x 100 and 301 in a box 800 wide: (800 - 301 - 100) div 2.
    EXPECT_EQ(centreren(m, v, 800, 600, false).x, 199);
    // y rows 549 and 349: (600 - 549 - 349) div 2 = -149 (toward zero).
    EXPECT_EQ(centreren(m, v, 800, 600, false).y, -149);

    // Only the selected node counts with the flag set.
    m.geselecteerd[2] = 1;
    // Only node 2 at (301, 250) counts, and after the shift it lands within a pixel of (400, 300).
    const Verschuiving s = centreren(m, v, 800, 600, true);
    v.verschuivingx = s.x;
    v.verschuivingy = s.y;
    const Pixel p = *naarscherm(v, 301, 250);
    EXPECT_LE(std::abs(p.x - 400), 1);
    EXPECT_LE(std::abs(p.y - 300), 1);
}

TEST(Transform, SingleNodeLandsInTheMiddleWhateverItsPlace)
{
    // Also far beyond 100000 pixels, where a fixed start of the bounds would win.
    for (const double x : {1.0, 7.5, 12345.0, -800.25, 250000.0, -1.0e6}) {
        for (const double zoom : {1.0, 1.1, 0.37}) {
            Model m;
            addNode(m, x, -x / 3);
            ViewState v = view(zoom, 0, 0, 411);
            // The target is (801 div 2, 413 div 2) = (400, 206).
            const Verschuiving s = centreren(m, v, 801, 413, false);
            v.verschuivingx = s.x;
            v.verschuivingy = s.y;
            const Pixel p = *naarscherm(v, x, -x / 3);
            EXPECT_LE(std::abs(p.x - 400), 1) << x << " " << zoom;
            EXPECT_LE(std::abs(p.y - 206), 1) << x << " " << zoom;
        }
    }
}

TEST(Transform, PanningStaysWithinThe32BitRange)
{
    // After centring on nodes far away the shift sits at the limit already.
    Model m;
    addNode(m, 1.5e38, 1.5e38);
    ViewState v = view();
    const Verschuiving s = centreren(m, v, 800, 500, false);
    EXPECT_EQ(s, (Verschuiving{INT_MIN, INT_MAX}));
    v.verschuivingx = s.x;
    v.verschuivingy = s.y;
    // Panning adds to the shift and saturates: INT_MIN - 500 stays INT_MIN.
    verschuifbeeld(v, -500, 700);
    EXPECT_EQ(v.verschuivingx, INT_MIN);
    EXPECT_EQ(v.verschuivingy, INT_MAX);
    verschuifbeeld(v, 10, -10);
    EXPECT_EQ(v.verschuivingx, INT_MIN + 10);
    EXPECT_EQ(v.verschuivingy, INT_MAX - 10);
    // Even 64-bit extremes clamp to the int range.
    verschuifbeeld(v, INT64_MAX, INT64_MIN);
    EXPECT_EQ(v.verschuivingx, INT_MAX);
    EXPECT_EQ(v.verschuivingy, INT_MIN);

    ViewState w = view(1.0, 25, -40);
    verschuifbeeld(w, -30, 15);
    // 25 - 30 = -5 and -40 + 15 = -25.
    EXPECT_EQ(w.verschuivingx, -5);
    EXPECT_EQ(w.verschuivingy, -25);
}

TEST(Transform, CharacterSizeCycles)
{
    ViewState v;
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        volgendekaraktergrootte(v);
        seen.push_back(v.karaktergrootte);
    }
    // The default size is 6. Each call moves one step up through 5..11 and wraps from 11 back to
    // 5.
    EXPECT_EQ(seen, (std::vector<int>{7, 8, 9, 10, 11, 5, 6, 7}));
}

} // namespace
} // namespace zd
