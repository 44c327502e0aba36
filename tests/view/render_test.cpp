#include "view/render.h"

#include "analysis/analysis.h"
#include "analysis/stabiliteit.h"
#include "model/fixedformat.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <tuple>
#include <gtest/gtest.h>

namespace zd {
namespace {

constexpr double kGraad = 3.14159265358979323846 / 180.0;

class Render : public ::testing::Test {
protected:
    Render()
    {
        initieren(m);
        v.tekenhoogte = 299;
        v.toonstaafnummers = false;
        v.toonknoopnummers = false;
    }

    // Node at pixel (X, Y) with zoom 1 and no shift.
    int node(int X, int Y)
    {
        const int i = *volgendeknoop(m);
        m.knoop[i] = {double(X), double(v.tekenhoogte - Y)};
        return i;
    }
    int bar(int a, int b, bool calculated = false)
    {
        const int s = *volgendestaaf(m);
        m.staaf[s] = {std::uint16_t(a), std::uint16_t(b)};
        m.berekend[s] = calculated ? 1 : 0;
        return s;
    }

    const QImage& paint(QChar sep = QLatin1Char('.'))
    {
        img = QImage(400, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        PaintBox1Paint(p, m, v, sep);
        return img;
    }

    QColor at(int x, int y) const { return QColor(img.pixel(x, y)); }
    int count(const QRect& r, const QColor& c) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.rect().contains(x, y) && at(x, y) == c)
                    ++n;
        return n;
    }
    // Centre of the 3x3 block around (x, y) holds colour c somewhere.
    bool near(int x, int y, const QColor& c) const { return count(QRect(x - 1, y - 1, 3, 3), c) > 0; }

    Model m;
    ViewState v;
    QImage img;
};

TEST_F(Render, BarColoursFollowCalculatedAndMarked)
{
    const int a = node(50, 250), b = node(150, 250), c = node(50, 50), d = node(150, 150), e = node(250, 50);
    bar(a, b, true);
    bar(c, d, false);
    const int marked = bar(d, e, true);
    v.gemarkeerdestaaf = marked;
    paint();
    EXPECT_EQ(at(100, 250), kleur::rood);
    EXPECT_EQ(at(100, 100), kleur::limoen);
    EXPECT_EQ(at(200, 100), kleur::blauw);

    // A click elsewhere clears the mark: the next paint shows it red again.
    v.gemarkeerdestaaf = 0;
    paint();
    EXPECT_EQ(at(200, 100), kleur::rood);
}

TEST_F(Render, NodeDotsRedOrLimeAndFreeSlotsSkipped)
{
    node(100, 100);
    const int sel = node(200, 100);
    m.geselecteerd[sel] = 1;
    const int gap = node(300, 100);
    m.knoop[gap] = {0.0, double(v.tekenhoogte - 100)};   // x = 0: a free slot
    m.last[gap] = {0.0, 300.0};
    v.toonknoopnummers = true;
    paint();
    for (const auto& [X, fill] : {std::pair{100, kleur::rood}, std::pair{200, kleur::limoen}}) {
        EXPECT_EQ(at(X - 1, 99), fill);
        EXPECT_EQ(at(X, 100), fill);
        EXPECT_EQ(at(X + 5, 100), kleur::wit);   // six pixels across, no more
        EXPECT_GT(count(QRect(X - 15, 95, 12, 10), kleur::magenta), 0) << "node number left above";
    }
    // The node at x = 0 has no dot and no number, but its load is drawn.
    EXPECT_EQ(count(QRect(0, 90, 20, 20), kleur::rood), 0);
    EXPECT_EQ(count(QRect(0, 80, 30, 30), kleur::magenta), 0);
    EXPECT_EQ(at(0, 100 - 40), kleur::zwart);
}

TEST_F(Render, NodeNumberKeepsItsCornerWhenTheTextGrows)
{
    node(200, 150);
    v.toonknoopnummers = true;
    int area[2] = {0, 0};
    for (const int size : {6, 11}) {
        v.karaktergrootte = size;
        paint();
        QRect box;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                if (at(x, y) == kleur::magenta)
                    box |= QRect(x, y, 1, 1);
        ASSERT_FALSE(box.isEmpty()) << size;
        EXPECT_GE(box.left(), 200 - 15) << size;
        EXPECT_GE(box.top(), 150 - 5) << size;
        EXPECT_LE(box.left(), 200 - 10) << size;
        area[size == 11] = box.width() * box.height();
    }
    EXPECT_GT(area[1], area[0]);
}

TEST_F(Render, BarLabelSitsOnAWhiteBoxAtTheMidpoint)
{
    const int a = node(60, 200), b = node(340, 200);
    const int s = bar(a, b, true);
    m.staafkracht[s] = -1234.4;
    for (int mode = 0; mode < 3; ++mode) {
        v.toonstaafnummers = mode == 0;
        v.toonkrachten = mode == 1;
        v.toonlengten = mode == 2;
        paint();
        // The box hides the line around the midpoint and holds black text ...
        EXPECT_NE(at(200, 200), kleur::rood) << mode;
        EXPECT_GT(count(QRect(185, 190, 31, 21), kleur::zwart), 0) << mode;
        EXPECT_GT(count(QRect(197, 199, 7, 3), kleur::wit), 0) << mode;
        // ... and the line continues beyond it.
        EXPECT_EQ(at(100, 200), kleur::rood) << mode;
    }
    // The force text is centred on the number and starts with a space, so
    // the digits sit further right than the leftmost box column.
    v.toonstaafnummers = v.toonlengten = false;
    v.toonkrachten = true;
    paint();
    int firstBlack = 400, firstWhite = 400;
    for (int x = 150; x < 250; ++x)
        for (int y = 185; y < 215; ++y) {
            if (at(x, y) == kleur::zwart)
                firstBlack = std::min(firstBlack, x);
            if (at(x, 200) == kleur::wit)
                firstWhite = std::min(firstWhite, x);
        }
    EXPECT_LT(firstWhite, firstBlack - 1);
}

// On a screen of device pixel ratio 2 the same drawing lands at the same
// logical places, and its labels carry detail finer than a logical pixel: a
// picture drawn at half size and doubled has none.
TEST_F(Render, DevicePixelRatioTwoDrawsTheSamePictureAtFullResolution)
{
    const int a = node(60, 200), b = node(340, 200), c = node(340, 60);
    const int s = bar(a, b, true);
    bar(b, c, false);
    m.staafkracht[s] = -1080.4;
    v.toonstaafnummers = false;
    v.toonkrachten = true;
    v.toonknoopnummers = true;
    v.karaktergrootte = 5;                                     // the smallest text size
    for (int ratio : {1, 2}) {
        QImage beeld(400 * ratio, 300 * ratio, QImage::Format_RGB32);
        beeld.setDevicePixelRatio(ratio);
        beeld.fill(Qt::white);
        {
            QPainter p(&beeld);
            PaintBox1Paint(p, m, v, QLatin1Char('.'));
        }
        auto kleurOp = [&](int x, int y) { return QColor(beeld.pixel(x * ratio, y * ratio)); };
        EXPECT_EQ(kleurOp(100, 200), kleur::rood) << ratio;
        EXPECT_EQ(kleurOp(340, 100), kleur::limoen) << ratio;
        EXPECT_EQ(kleurOp(340, 200), kleur::rood) << ratio;    // node dot fill
        // A one-pixel line is one logical pixel wide: ratio device rows.
        int rij = 0;
        for (int y = 195 * ratio; y < 205 * ratio; ++y)
            rij += QColor(beeld.pixel(100 * ratio, y)) == kleur::rood;
        EXPECT_EQ(rij, ratio) << ratio;

        // The force label: black text on its white box at the midpoint.
        int zwart = 0, fijn = 0;
        for (int y = 190 * ratio; y < 212 * ratio; y += ratio)
            for (int x = 170 * ratio; x < 232 * ratio; x += ratio) {
                zwart += QColor(beeld.pixel(x, y)) == kleur::zwart;
                if (ratio == 2) {
                    const QRgb q = beeld.pixel(x, y);
                    fijn += beeld.pixel(x + 1, y) != q || beeld.pixel(x, y + 1) != q || beeld.pixel(x + 1, y + 1) != q;
                }
            }
        EXPECT_GT(zwart, 0) << ratio;
        if (ratio == 2) {
            EXPECT_GT(fijn, 0);
        }
        // Node numbers too stay magenta text beside their node.
        int magenta = 0;
        for (int y = 195 * ratio; y < 210 * ratio; ++y)
            for (int x = 40 * ratio; x < 60 * ratio; ++x)
                magenta += QColor(beeld.pixel(x, y)) == kleur::magenta;
        EXPECT_GT(magenta, 0) << ratio;
    }
}

TEST_F(Render, NumbersUseTheGivenDecimalSeparator)
{
    QImage tiny(10, 10, QImage::Format_RGB32);
    QPainter p(&tiny);
    Tekenblad t(p, m, v, QLatin1Char(','));
    EXPECT_EQ(t.getal(-1234.5), "-1235");
    EXPECT_EQ(t.getal(15000000), "1,5E7");
    // Agrees with the general fixed(7, 0) format, ties and the switch to
    // exponent form included.
    for (const double x : {0.0, -0.0, 0.4999999999999999, 0.5, -0.5, 1.5, 2.5, -2.5, 538.516, 1234.4999,
                           9999999.4, 9999999.5, -9999999.5, 12345678.0, 1e-300, -0.49, 4503599627370495.5}) {
        EXPECT_EQ(t.getal(x).toStdString(), fixedFormat(x, 7, 0, ',')) << x;
    }
    for (double x = -20000.0; x <= 20000.0; x += 0.125)
        ASSERT_EQ(t.getal(x).toStdString(), fixedFormat(x, 7, 0, ',')) << x;
    // Forces, reactions and loads: hundredths, no trailing zeros.
    EXPECT_EQ(t.kracht(7.5), "7,5");
    EXPECT_EQ(t.kracht(-30.05), "-30,05");
    EXPECT_EQ(t.kracht(20), "20");
    Tekenblad arabisch(p, m, v, QChar(0x066B));
    EXPECT_EQ(arabisch.kracht(13.52), QString("13") + QChar(0x066B) + "52");
}

TEST_F(Render, OnlyCalculatedBarsShowAForce)
{
    const int a = node(60, 100), b = node(340, 100), c = node(60, 200), d = node(340, 200);
    const int boven = bar(a, b, true), onder = bar(c, d, false);
    m.staafkracht[boven] = 7.5;
    m.staafkracht[onder] = 123;   // left from an earlier calculation
    v.toonstaafnummers = false;
    v.toonkrachten = true;
    paint();
    EXPECT_GT(count(QRect(185, 90, 40, 21), kleur::zwart), 0);
    EXPECT_EQ(count(QRect(150, 190, 100, 21), kleur::zwart), 0);
    EXPECT_EQ(at(200, 200), kleur::limoen);   // no label box over the lime bar
}

TEST_F(Render, MechanismIsDrawnWhileTheTrussKeepsItsShape)
{
    // Node 3 hangs from node 2 on one bar: it can move up and down.
    const int a = node(100, 200), b = node(250, 200), c = node(250, 100), d = node(350, 200);
    bar(a, b);
    bar(b, c);
    bar(a, c);
    bar(b, d);
    m.scharnierknoop = a;
    m.rolknoop = b;
    v.toonstaafnummers = false;
    const Stabiliteit s = stabiliteit(m);
    ASSERT_TRUE(s.mechanisme);
    ASSERT_EQ(s.mechanisme->knopen, std::vector<int>{d});
    v.mechanisme = s.mechanisme;
    paint();
    // A ring round node 4, an arrow 40 pixels up or down, and bar 2-4 dashed
    // in its moved position.
    EXPECT_GT(count(QRect(342, 192, 17, 17), kleur::oranje), 20);
    const int pijl = count(QRect(345, 150, 11, 35), kleur::oranje) + count(QRect(345, 215, 11, 35), kleur::oranje);
    EXPECT_GT(pijl, 30);
    EXPECT_GT(count(QRect(260, 170, 80, 60), kleur::oranje), 10);
    EXPECT_EQ(count(QRect(0, 0, 300, 300), kleur::oranje), count(QRect(245, 155, 55, 90), kleur::oranje));

    // Once the truss changes, the old mechanism is no longer drawn.
    m.knoop[d].y += 1;
    paint();
    EXPECT_EQ(count(img.rect(), kleur::oranje), 0);
}

TEST_F(Render, RollerSurfaceIsPerpendicularToTheComputedReaction)
{
    struct Case {
        double degrees;
        int labelTop;   // first row of the label relative to the node; 0 = no label
    };
    // The label sits 11 rows below the lower corner of the triangle: at 0
    // degrees Y + 20, at 90 degrees Y + 10, at 125 degrees Y - 3.
    for (const Case c : {Case{0, 31}, Case{30, 33}, Case{90, 21}, Case{-30, 40}, Case{125, 8}, Case{180, 0}}) {
        SCOPED_TRACE(c.degrees);
        // The reactions as the program computes them: hinge at pixel
        // (60, 150), roller at (200, 100), a load of 10 kN at (130, 60).
        Model calc;
        initieren(calc);
        m = calc;
        const int h = node(60, 150), r = node(200, 100), l = node(130, 60);
        calc.knoop = m.knoop;
        calc.aantalknopen = 3;
        calc.staaf[1] = {1, 2};
        calc.staaf[2] = {2, 3};
        calc.staaf[3] = {1, 3};
        calc.aantalstaven = 3;
        calc.last[l] = {0, 10};
        calc.scharnierknoop = h;
        calc.rolknoop = r;
        calc.rolhoek = c.degrees * kGraad;
        ASSERT_TRUE(reactiekrachten(calc).empty());
        m.rolknoop = r;
        m.rolhoek = calc.rolhoek;
        m.rolreactiex = calc.rolreactiex;
        m.rolreactiey = calc.rolreactiey;
        paint();

        // The reaction's line on the screen (y downward, as the reaction's
        // vertical component), pointed to the side the symbol hangs on.
        const double rx = calc.rolreactiex, ry = calc.rolreactiey, R = std::hypot(rx, ry);
        ASSERT_GT(R, 1.0);
        double nx = rx / R, ny = ry / R;
        if (nx * std::sin(calc.rolhoek) + ny * std::cos(calc.rolhoek) < 0) {
            nx = -nx;
            ny = -ny;
        }
        // The ground line, 30 pixels from the node along that line, runs
        // across it; where a symbol turned the other way would have it,
        // nothing is drawn.
        for (const double t : {-14.0, -7.0, 7.0, 14.0}) {
            const int gx = int(std::lround(200 + 30 * nx - t * ny)), gy = int(std::lround(100 + 30 * ny + t * nx));
            EXPECT_TRUE(near(gx, gy, kleur::zwart)) << "ground line at " << t;
            if (c.degrees != 0 && c.degrees != 180) {
                const double mx = -nx, my = ny;   // mirrored about the vertical through the node
                const int wx = int(std::lround(200 + 30 * mx - t * my)), wy = int(std::lround(100 + 30 * my + t * mx));
                if (c.labelTop == 0 || wy + 1 < 100 + c.labelTop) {   // clear of the label
                    EXPECT_EQ(count(QRect(wx - 1, wy - 1, 3, 3), kleur::zwart), 0) << "mirrored at " << t;
                }
            }
        }
        // Between the ground line and the node: the two wheels, white inside.
        EXPECT_EQ(at(int(std::lround(200 + 25 * nx - 8 * ny)), int(std::lround(100 + 25 * ny + 8 * nx))), kleur::wit);

        if (c.labelTop == 0) {
            EXPECT_EQ(count(QRect(130, 108, 140, 70), kleur::zwart), 0);
        } else {
            const int top = 100 + c.labelTop;
            EXPECT_GT(count(QRect(140, top + 1, 120, 12), kleur::zwart), 0);
            if (c.degrees == -30) {
                EXPECT_EQ(count(QRect(140, 135, 50, 4), kleur::zwart), 0);
            }
        }
    }
}

TEST_F(Render, HingeSymbolAndLabel)
{
    m.scharnierknoop = node(200, 100);
    m.scharnierreactiex = 250;
    paint();
    EXPECT_EQ(at(195, 120), kleur::zwart);   // base of the triangle
    EXPECT_EQ(at(195, 110), kleur::zwart);   // left side: (X - 10, Y + 20) to (X, Y)
    EXPECT_GT(count(QRect(150, 132, 100, 12), kleur::zwart), 0);
    EXPECT_EQ(count(QRect(150, 122, 100, 8), kleur::zwart), 0);
}

TEST_F(Render, LinesReachBothOfTheirEnds)
{
    // Triangle corners, the ground line's ends and every shaft's tail.
    struct Case {
        const char* what;
        int X, Y;
    };
    const int n = node(200, 100);
    m.scharnierknoop = n;
    paint();
    for (const Case c : {Case{"hinge corner A", 190, 120}, Case{"hinge corner B", 210, 120}})
        EXPECT_EQ(at(c.X, c.Y), kleur::zwart) << c.what;

    m.scharnierknoop = 0;
    m.rolknoop = n;
    paint();
    for (const Case c : {Case{"ground line left", 184, 130}, Case{"ground line right", 216, 130}})
        EXPECT_EQ(at(c.X, c.Y), kleur::zwart) << c.what;

    m.rolknoop = 0;
    for (const auto& [h, vv, c] : {std::tuple{500.0, 0.0, Case{"tail h > 0", 140, 100}},
                                   std::tuple{-500.0, 0.0, Case{"tail h < 0", 260, 100}},
                                   std::tuple{0.0, 500.0, Case{"tail v > 0", 200, 40}},
                                   std::tuple{0.0, -500.0, Case{"tail v < 0", 200, 160}}}) {
        m.last[n] = {h, vv};
        paint();
        EXPECT_EQ(at(c.X, c.Y), kleur::zwart) << c.what;
    }
}

TEST_F(Render, LoadArrowsForBothSignsAndTheResultant)
{
    const int n = node(200, 150);
    m.last[n] = {500.0, -200.0};
    paint();
    // From the left, label above the shaft.
    EXPECT_EQ(at(160, 150), kleur::zwart);
    EXPECT_GT(count(QRect(150, 131, 36, 10), kleur::zwart), 0);
    // From below (negative vertical = upward), label under the shaft.
    EXPECT_EQ(at(200, 190), kleur::zwart);
    EXPECT_GT(count(QRect(170, 216, 40, 10), kleur::zwart), 0);
    EXPECT_EQ(at(240, 150), kleur::wit);
    EXPECT_EQ(at(200, 110), kleur::wit);

    m.last[n] = {-500.0, 200.0};
    paint();
    EXPECT_EQ(at(240, 150), kleur::zwart);   // from the right
    EXPECT_EQ(at(200, 110), kleur::zwart);   // from above
    EXPECT_GT(count(QRect(170, 76, 40, 10), kleur::zwart), 0);
    EXPECT_EQ(at(160, 150), kleur::wit);

    // Resultant of (500, -200): one arrow pointing up and to the right, tail
    // at the turned (X - 60, Y) = (X - 56, Y + 22).
    m.last[n] = {500.0, -200.0};
    v.resultante = true;
    paint();
    EXPECT_TRUE(near(163, 165, kleur::zwart));
    EXPECT_EQ(at(160, 150), kleur::wit);
    EXPECT_EQ(at(200, 190), kleur::wit);
    EXPECT_GT(count(QRect(145, 173, 30, 10), kleur::zwart), 0);

    // A horizontal resultant has the head of the horizontal arrow (its label
    // sits at the tail instead).
    m.last[n] = {500.0, 0.0};
    paint();
    const QRect head(178, 144, 23, 13);
    const QImage resultant = img.copy(head);
    v.resultante = false;
    paint();
    EXPECT_EQ(img.copy(head), resultant);
    EXPECT_GT(count(head, kleur::zwart), 20);
}

TEST_F(Render, ExtremePositionsAreClippedOrSkipped)
{
    const int a = node(50, 100);
    const int far = *volgendeknoop(m);
    m.knoop[far] = {2.0e9, double(v.tekenhoogte - 100)};   // still a 32-bit pixel
    const int beyond = *volgendeknoop(m);
    m.knoop[beyond] = {1.0e12, 1.0e12};                     // not a 32-bit pixel
    bar(a, far);
    bar(a, beyond);
    m.last[beyond] = {1.0, 1.0};
    m.rolknoop = beyond;
    m.scharnierknoop = far;
    v.toonstaafnummers = true;
    v.toonknoopnummers = true;
    paint();
    EXPECT_EQ(at(300, 100), kleur::limoen);
    EXPECT_EQ(at(50, 100), kleur::rood);   // the dot of the visible node

    // Zoomed out of all ranges: nothing drawn, nothing broken.
    const Model before = m;
    v.vergroting = 1e30;
    paint();
    EXPECT_EQ(count(img.rect(), kleur::wit), 400 * 300);
    EXPECT_TRUE(m.knoop == before.knoop);
}

TEST(Draaipunt, TurnsClockwiseOnTheScreen)
{
    Punt64 p{10, 0};
    draaipunt({0, 0}, p, 3.14159265358979323846 / 2);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 10);
    Punt64 q{-10, 20};
    draaipunt({100, 100}, q, 0.0);
    EXPECT_EQ(q.x, -10);
    EXPECT_EQ(q.y, 20);
    draaipunt({0, 0}, q, std::nan(""));
    EXPECT_EQ(q.x, -10);
}

} // namespace
} // namespace zd
