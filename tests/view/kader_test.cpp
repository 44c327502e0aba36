#include "view/kader.h"

#include "support/truss.h"
#include "view/transform.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

using test::truss;

TEST(Kader, EnclosesNodesStrictlyInsideIncludingTheXAxis)
{
    ViewState v;
    v.tekenhoogte = 499;
    // A bottom chord on the x axis, a node above it, one outside and a free
    // slot at x = 0 (pixel (0, 399)).
    Model m = truss({{100, 0}, {200, 0}, {150, 100}, {500, 0}, {0, 100}});
    struct Geval {
        const char* naam;
        int bx, by, hx, hy;
        std::vector<int> binnen;
    };
    const Geval gevallen[] = {
        {"round the chord", 50, 300, 250, 510, {1, 2, 3}},
        {"the chord alone", 50, 450, 250, 510, {1, 2}},
        {"dragged up and left", 250, 510, 50, 300, {}},
        {"no move", 100, 499, 100, 499, {}},
        {"edge on a node is outside", 100, 300, 250, 510, {2, 3}},
        {"the free slot is never a node", -10, 300, 50, 510, {}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(knopenInKader(m, v, g.bx, g.by, g.hx, g.hy), g.binnen) << g.naam;

    // The same nodes after zooming in and panning.
    ASSERT_TRUE(inzoomen(v));
    v.verschuivingx = -40;
    v.verschuivingy = 25;
    const Pixel a = *naarscherm(v, 100, 0), b = *naarscherm(v, 200, 0);
    EXPECT_EQ(knopenInKader(m, v, a.x - 3, a.y - 3, b.x + 3, b.y + 3), (std::vector<int>{1, 2}));
}

} // namespace
} // namespace zd
