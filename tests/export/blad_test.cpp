/*
 * Checks the export sheet that Blad::maak builds from a model and a view. Its drawing area must
 * hold the screen picture from PaintBox1Paint pixel for pixel, shifted by the difference between
 * the sheet's view offsets and the screen's, and cut to the inked area, with the title block below
 * it. The other tests cover the image's resolution, the scale text under zoom and reduction, an
 * empty truss, drawings that are too large, and a sheet that stays the same under any pan or grid.
 * The helpers scherm and inkt render the screen on white and look for non-white pixels.
 */
#include "export/blad.h"
#include "export/uitvoer.h"

#include "brug.h"
#include "view/render.h"
#include "view/transform.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zd {
namespace {

using test::beeld;
using test::brug;

// Fixed title data (file name and date) shared by every sheet made in these tests.
const Titelgegevens kTitel{QStringLiteral("brug.trm"), QStringLiteral("01-02-2025")};

// Paints on a white image with '.' as the decimal separator, so every non-white pixel is ink from
// the drawing.
QImage scherm(const Model& m, const ViewState& v, QSize maat = {1200, 800})
{
    QImage img(maat, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintBox1Paint(p, m, v, QLatin1Char('.'));
    return img;
}

// Returns true at the first non-white pixel; as with QRect, the right and bottom edges of r are
// included.
bool inkt(const QImage& img, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// The sheet's drawing is the screen's picture pixel for pixel, moved, with
// nothing cut off and nothing added; the title block sits below it.
TEST(Blad, DrawingIsTheScreenPictureCutToTheTruss)
{
    // Runs without and with the resultant, with bar 3 marked, so these extras must also reach the
    // sheet.
    for (bool resultante : {false, true}) {
        SCOPED_TRACE(resultante);
        const Model m = brug();
        ViewState v = beeld();
        v.resultante = resultante;
        v.gemarkeerdestaaf = 3;
        const QImage s = scherm(m, v);
        const std::optional<Blad> b = Blad::maak(m, v, QLatin1Char('.'), kTitel);
        ASSERT_TRUE(b);
        const QImage blad = alsAfbeelding(*b);
        ASSERT_EQ(blad.size(), b->maat());
        // Adding dx and dy to a screen pixel gives its place on the sheet.
        const int dx = b->view().verschuivingx - v.verschuivingx;
        const int dy = b->view().verschuivingy - v.verschuivingy;
        const QRect t = b->tekening();

        // Grows into the bounding box of all ink on the screen, and is compared with the drawing
        // area below.
        QRect gebruikt;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (s.pixel(x, y) != qRgb(255, 255, 255)) {
                    gebruikt |= QRect(x, y, 1, 1);
                    ASSERT_TRUE(t.contains(x + dx, y + dy)) << x << "," << y;
                    ASSERT_EQ(blad.pixel(x + dx, y + dy), s.pixel(x, y)) << x << "," << y;
                }
        // The reverse check: each sheet pixel in the drawing area is its screen pixel, or white
        // where that falls off the screen, so nothing is added.
        for (int y = t.top(); y <= t.bottom(); ++y)
            for (int x = t.left(); x <= t.right(); ++x) {
                const QPoint p(x - dx, y - dy);
                ASSERT_EQ(blad.pixel(x, y), s.rect().contains(p) ? s.pixel(p) : qRgb(255, 255, 255)) << x << "," << y;
            }
        // Cut to the ink, with a narrow white border.
        EXPECT_EQ(t.size(), gebruikt.size() + QSize(24, 24));
        EXPECT_TRUE(inkt(blad, b->titelblok()));
        // The title block starts no higher than the drawing's last row and lies wholly on the
        // sheet.
        EXPECT_GE(b->titelblok().top(), t.bottom());
        EXPECT_TRUE(QRect(QPoint(0, 0), b->maat()).contains(b->titelblok()));
    }
}

TEST(Blad, ImageSaysPointFourMillimetresPerPixel)
{
    const std::optional<Blad> b = Blad::maak(brug(), beeld(), QLatin1Char('.'), kTitel);
    ASSERT_TRUE(b);
    const QImage img = alsAfbeelding(*b);
    // 2500 dots per metre is 1000 mm / 2500 = 0.4 mm per pixel.
    EXPECT_EQ(img.dotsPerMeterX(), 2500);
    EXPECT_EQ(img.dotsPerMeterY(), 2500);
}

TEST(Blad, ScaleFollowsZoomAndReduction)
{
    ViewState v = beeld();
    const std::optional<Blad> b = Blad::maak(brug(), v, QLatin1Char(','), kTitel);
    ASSERT_TRUE(b);
    // The argument is a reduction: halving it doubles the denominator from 250 to 500, while
    // doubling the zoom halves it to 125.
    EXPECT_EQ(b->schaaltekst(1.0), "1:250");
    EXPECT_EQ(b->schaaltekst(0.5), "1:500");
    v.vergroting = 2.0;
    EXPECT_EQ(Blad::maak(brug(), v, QLatin1Char(','), kTitel)->schaaltekst(1.0), "1:125");
}

TEST(Blad, EmptyTrussGivesASmallSheetWithItsTitleBlock)
{
    // A freshly initialised model has no nodes or bars; a sheet is still made, with an empty
    // drawing area and a narrow width.
    Model m;
    initieren(m);
    const std::optional<Blad> b = Blad::maak(m, beeld(), QLatin1Char('.'), kTitel);
    ASSERT_TRUE(b);
    const QImage img = alsAfbeelding(*b);
    EXPECT_FALSE(inkt(img, b->tekening()));
    EXPECT_TRUE(inkt(img, b->titelblok()));
    EXPECT_LT(b->maat().width(), 600);
}

// A drawing too large for a sheet is refused, whether by zoom or by a node
// beyond the pixel range; the view is not touched.
TEST(Blad, RefusesADrawingTooLarge)
{
    const Model m = brug();
    ViewState v = beeld();
    v.vergroting = 100.0;   // 40000 pixels across
    EXPECT_FALSE(Blad::maak(m, v, QLatin1Char('.'), kTitel));
    Model ver = m;
    // A single node far outside the pixel range is refused even at the normal zoom.
    ver.knoop[2].x = 1e12;
    EXPECT_FALSE(Blad::maak(ver, beeld(), QLatin1Char('.'), kTitel));
    v.vergroting = 30.0;    // 12000 pixels: the largest sheet
    EXPECT_TRUE(Blad::maak(m, v, QLatin1Char('.'), kTitel));
}

// Shifts far out (the user panned a long way) and the screen's grid do not
// matter.
TEST(Blad, SameSheetWhereverTheScreenShowsTheTrussAndWithoutItsGrid)
{
    const Model m = brug();
    ViewState v = beeld();
    const QImage hier = alsAfbeelding(*Blad::maak(m, v, QLatin1Char('.'), kTitel));
    // Offsets near the int limits and a 500 mm grid give the same image as before, because the
    // sheet sets its own offsets and draws no grid.
    v.verschuivingx = -2000000000;
    v.verschuivingy = 2000000000;
    v.raster = true;
    v.rasterafstand = 500.0;
    const std::optional<Blad> ver = Blad::maak(m, v, QLatin1Char('.'), kTitel);
    ASSERT_TRUE(ver);
    EXPECT_EQ(alsAfbeelding(*ver), hier);
}

} // namespace
} // namespace zd
