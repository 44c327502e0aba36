/*
 * Paints the whole truss drawing onto any QPainter. PaintBox1Paint wraps the painter, model and
 * view state in a Tekenblad, then draws the grid, the zero-bar and marking bands, the bars with
 * their labels, the supports, the nodes, the loads, the step circles, the mechanism and the
 * legend, each on top of the earlier ones. Tekenblad keeps the visible area in painter
 * coordinates, and its line, text and circle helpers clip or cull against it. Pixels travel as
 * 64-bit integers, so the fixed offsets around a far-off node cannot overflow.
 */
#include "view/render.h"

#include "analysis/nulstaven.h"
#include "analysis/stappen.h"
#include "model/fixedformat.h"
#include "view/raster.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace zd {

namespace {

// Beyond this many pixels a line is clipped before Qt sees it.
constexpr double kVeilig = 1 << 20;
// Extra pixels on each side of the sheet that still count as visible, so a label or circle
// starting just off the edge is drawn, not culled.
constexpr double kMarge = 64;

QFont labelFont(int grootte)
{
    QFont f(QStringLiteral("ariel"));
    f.setPointSize(std::max(1, grootte));
    // Crisp one-colour text, like every other stroke of the drawing.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Liang-Barsky: clips a-b to r; false when nothing is left.
bool knip(QPointF& a, QPointF& b, const QRectF& r)
{
    // Each pq pair is one edge: p is how fast the line approaches it, q how far inside it starts.
    // For a = (-10, 5), b = (10, 5) and r spanning x 0..100, y 0..10, the left edge gives t0 = 0.5
    // and t1 stays 1, so a becomes (0, 5).
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double pq[4][2] = {{-dx, a.x() - r.left()}, {dx, r.right() - a.x()},
                             {-dy, a.y() - r.top()}, {dy, r.bottom() - a.y()}};
    for (const auto& e : pq) {
        // The line runs parallel to this edge: it is wholly outside when q is negative, and
        // otherwise this edge sets no limit.
        if (e[0] == 0) {
            if (e[1] < 0)
                return false;
            continue;
        }
        const double t = e[1] / e[0];
        // A negative p means the line enters through this edge and raises t0; a positive p means
        // it leaves and lowers t1.
        if (e[0] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // a is overwritten first, so b must be computed from the saved start.
    const QPointF a0 = a;
    a = QPointF(a0.x() + t0 * dx, a0.y() + t0 * dy);
    b = QPointF(a0.x() + t1 * dx, a0.y() + t1 * dy);
    return true;
}

// Widens a pixel to 64 bits, so offsets such as x - 60 around a far node cannot overflow int.
Punt64 p64(Pixel p) { return {p.x, p.y}; }

// Rounds a load position; nothing when it is off the 32-bit range.
std::optional<Punt64> lastpunt(double X, double Y)
{
    const auto x = rondaf(X), y = rondaf(Y);
    if (!x || !y)
        return std::nullopt;
    return Punt64{*x, *y};
}

} // namespace

Tekenblad::Tekenblad(QPainter& painter, const Model& model, const ViewState& view, QChar decimalSeparator)
    : p(painter), m(model), v(view), sep_(decimalSeparator), font_(labelFont(view.karaktergrootte)),
      fm_(font_, painter.device())
{
    // A stored step is used only while its kenmerk equals the model's current krachtenkenmerk, so
    // a step computed for other forces is never shown.
    if (view.stap && view.stap->kenmerk == krachtenkenmerk(model)) {
        stap_ = &*view.stap;
        bekend_ = &view.stap->bekend;
    }
    const QPaintDevice* d = painter.device();
    // An image drawn at a device pixel ratio counts its pixels, the painter
    // logical ones.
    maat_ = QSizeF(d->width(), d->height());
    if (d->devType() == QInternal::Image)
        maat_ = static_cast<const QImage*>(d)->deviceIndependentSize();
    // The picture in the painter's own coordinates: an export scales or moves
    // the painter, and nothing inside the sheet may be culled then.
    zicht_ = painter.worldTransform().inverted().mapRect(
        QRectF(-kMarge, -kMarge, maat_.width() + 2 * kMarge, maat_.height() + 2 * kMarge));
    // Every later text measurement uses fm_, built for this font and device, so the painter's font
    // must be this one.
    p.setFont(font_);
}

QString Tekenblad::getal(double value) const
{
    // Below 9999999.5 fixed(7, 0) is the value rounded half away from zero
    // (std::round on the exact double); this skips the general formatter,
    // which shows up in the time of a paint full of labels.
    if (std::fabs(value) < 9999999.5) {
        // -0.4 rounds to -0.0, and the r == 0.0 test turns it into 0, so no "-0" label appears;
        // 2.5 gives 3 and -2.5 gives -3.
        const double r = std::round(value);
        return QString::number(r == 0.0 ? 0LL : static_cast<long long>(r));
    }
    // Larger values go through fixedFormat with '.', which is then replaced by the separator.
    QString s = QString::fromStdString(fixedFormat(value, 7, 0, '.'));
    if (sep_ != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), sep_);
    return s;
}

QString Tekenblad::kracht(double kN) const
{
    // krachtFormat takes a char, so a separator outside ASCII is formatted as '.' and replaced
    // afterwards.
    const bool ascii = sep_.unicode() < 128;
    QString s = QString::fromStdString(krachtFormat(kN, ascii ? static_cast<char>(sep_.unicode()) : '.'));
    if (!ascii)
        s.replace(QLatin1Char('.'), sep_);
    return s;
}

void Tekenblad::pen(const QColor& c)
{
    // A flat cap drops the end pixel with the larger coordinate, which leaves
    // a gap in a closed outline and shortens some arrow tails.
    p.setPen(QPen(c, 1, Qt::SolidLine, Qt::SquareCap));
}

void Tekenblad::lijn(Punt64 a, Punt64 b)
{
    QPointF pa(static_cast<double>(a.x), static_cast<double>(a.y));
    QPointF pb(static_cast<double>(b.x), static_cast<double>(b.y));
    // Only a far end sends the line through the floating-point clipper, which drops it entirely
    // when it misses zicht_.
    const auto ver = [](const QPointF& q) { return std::fabs(q.x()) > kVeilig || std::fabs(q.y()) > kVeilig; };
    if (ver(pa) || ver(pb)) {
        if (!knip(pa, pb, zicht_))
            return;
        p.drawLine(QLineF(pa, pb));
        return;
    }
    // Both ends lie within ±2^20 pixels here, so the casts to int are exact.
    p.drawLine(QLine(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y)));
}

void Tekenblad::lijnen(std::initializer_list<Punt64> punten)
{
    // Joins consecutive points, so repeating the first point at the end closes the outline.
    const Punt64* vorige = nullptr;
    for (const Punt64& q : punten) {
        if (vorige)
            lijn(*vorige, q);
        vorige = &q;
    }
}

void Tekenblad::tekst(long long left, long long top, const QString& s, const QColor& kleur)
{
    tekst(left, top, s, kleur, breedte(s));
}

void Tekenblad::tekst(long long left, long long top, const QString& s, const QColor& kleur, int w)
{
    const int h = hoogte();
    // Culled when the box, w wide and one line high, lies wholly outside zicht_; the int casts
    // below come only after this test.
    if (left + w < zicht_.left() || left > zicht_.right() || top + h < zicht_.top() || top > zicht_.bottom())
        return;
    const int x = static_cast<int>(left), y = static_cast<int>(top);
    // The white box under the text keeps it readable over bars and grid lines.
    p.fillRect(QRect(x, y, w, h), kleur::wit);
    pen(kleur);
    // drawText takes the baseline, so top + ascent puts the top of the text at top.
    p.drawText(QPoint(x, y + fm_.ascent()), s);
}

// Turns p about q by alpha radians and rounds to whole pixels. With screen y pointing down, a
// positive alpha turns clockwise: q = (0, 0), p = (10, 0) and alpha = π/2 give p = (0, 10).
void draaipunt(Punt64 q, Punt64& p, double alpha)
{
    const double dx = static_cast<double>(p.x - q.x), dy = static_cast<double>(p.y - q.y);
    const double r = std::sqrt(dx * dx + dy * dy);
    const double th = std::atan2(dy, dx) + alpha;
    const double nx = std::nearbyint(r * std::cos(th)), ny = std::nearbyint(r * std::sin(th));
    // An overflowing offset leaves p where it was.
    if (!std::isfinite(nx) || !std::isfinite(ny))
        return;
    p = {q.x + static_cast<long long>(nx), q.y + static_cast<long long>(ny)};
}

void cirkel(Tekenblad& t, Punt64 c, int r)
{
    const QRectF& z = t.zicht();
    // Skipped when the circle's bounding square lies outside zicht_.
    if (c.x + r < z.left() || c.y + r < z.top() || c.x - r > z.right() || c.y - r > z.bottom())
        return;
    // Qt's outline covers w + 1 pixels: 2r - 1 gives the 2r pixels across of the square.
    t.p.drawEllipse(QRect(static_cast<int>(c.x - r), static_cast<int>(c.y - r), 2 * r - 1, 2 * r - 1));
}

namespace {

Punt64 midden(Pixel a, Pixel b)
{
    // div truncates toward zero, as C++ division does.
    return {(static_cast<long long>(a.x) + b.x) / 2, (static_cast<long long>(a.y) + b.y) / 2};
}

void gecentreerd(Tekenblad& t, Pixel a, Pixel b, const QString& s)
{
    const Punt64 mid = midden(a, b);
    // Centred on the midpoint both ways: half the width to the left and half a line up.
    const int w = t.breedte(s);
    t.tekst(mid.x - w / 2, mid.y - t.hoogte() / 2, s, kleur::zwart, w);
}

} // namespace

void plaatsnummer(Tekenblad& t, int staaf, Pixel a, Pixel b)
{
    gecentreerd(t, a, b, QString::number(staaf));
}

void plaatslengte(Tekenblad& t, int staaf, Pixel a, Pixel b)
{
    gecentreerd(t, a, b, t.getal(staaflengte(t.m, staaf)));
}

void plaatskracht(Tekenblad& t, int staaf, Pixel a, Pixel b)
{
    // A force the last calculation did not find belongs to no truss shown:
    // an uncalculated (lime) bar has no number.
    if (!t.berekend(staaf))
        return;
    // Centred on the number alone; the leading space pushes the digits right.
    const QString s = t.kracht(t.m.staafkracht[staaf]);
    const Punt64 mid = midden(a, b);
    t.tekst(mid.x - t.breedte(s) / 2, mid.y - t.hoogte() / 2, QLatin1Char(' ') + s, kleur::zwart);
}

void plaatsknoopnummer(Tekenblad& t, int knoop, Pixel p)
{
    // The number sits 15 pixels left of and 5 pixels above the node's pixel.
    t.tekst(static_cast<long long>(p.x) - 15, static_cast<long long>(p.y) - 5, QString::number(knoop), kleur::magenta);
}

void tekenrol(Tekenblad& t, int knoop)
{
    const auto pos = naarscherm(t.v, t.m.knoop[knoop].x, t.m.knoop[knoop].y);
    if (!pos)
        return;
    const Punt64 q = p64(*pos);
    const double hoek = t.m.rolhoek;
    // The roller angle counts counter-clockwise, draaipunt turns clockwise
    // on the screen.
    auto gedraaid = [&](long long dx, long long dy) {
        Punt64 r{q.x + dx, q.y + dy};
        draaipunt(q, r, -hoek);
        return r;
    };
    t.pen(kleur::zwart);
    t.p.setBrush(kleur::wit);
    const Punt64 a = gedraaid(-10, 20), b = gedraaid(10, 20);
    t.lijnen({q, a, b, q});
    cirkel(t, gedraaid(-8, 25), 5);
    cirkel(t, gedraaid(8, 25), 5);
    t.lijn(gedraaid(-16, 30), gedraaid(16, 30));

    const QString s = QStringLiteral("Qx=") + t.kracht(t.m.rolreactiex) + QStringLiteral(" Qy=") +
                      t.kracht(t.m.rolreactiey);
    const int w = t.breedte(s);
    // Below the lower corner of the triangle, which for angles from 0 up is
    // the corner A (the label stays where it was before the symbol turned
    // the other way).
    if (hoek >= 0 && hoek < kRolLabelGrens)
        t.tekst(q.x - w / 2, a.y + 11, s, kleur::zwart, w);
    else if (hoek < 0)
        t.tekst(q.x - w / 2, q.y + 40, s, kleur::zwart, w);
}

void tekenscharnier(Tekenblad& t, int knoop)
{
    const auto pos = naarscherm(t.v, t.m.knoop[knoop].x, t.m.knoop[knoop].y);
    if (!pos)
        return;
    const Punt64 q = p64(*pos);
    t.pen(kleur::zwart);
    t.p.setBrush(kleur::wit);
    // The hinge is the unturned roller triangle without wheels, and its label is centred 31 pixels
    // below the node.
    t.lijnen({q, {q.x - 10, q.y + 20}, {q.x + 10, q.y + 20}, q});
    const QString s = QStringLiteral("Qx=") + t.kracht(t.m.scharnierreactiex) + QStringLiteral(" Qy=") +
                      t.kracht(t.m.scharnierreactiey);
    const int w = t.breedte(s);
    t.tekst(q.x - w / 2, q.y + 31, s, kleur::zwart, w);
}

void tekenhorizontalelast(Tekenblad& t, double X, double Y, double h)
{
    const auto pos = lastpunt(X, Y);
    if (!pos)
        return;
    const long long x = pos->x, y = pos->y;
    const QString s = t.kracht(h);
    const int w = t.breedte(s);
    t.pen(kleur::zwart);
    // Positive h: the head is at the node, the tail runs 60 pixels to the left, and the label ends
    // 15 pixels left of the node. Negative h mirrors the arrow to the right.
    if (h > 0) {
        t.lijnen({{x, y}, {x - 20, y + 4}, {x - 20, y - 4}, {x, y}});
        t.lijn({x - 60, y}, {x - 20, y});
        t.tekst(x - 15 - w, y - 20, s, kleur::zwart, w);
    } else if (h < 0) {
        t.lijnen({{x, y}, {x + 20, y + 4}, {x + 20, y - 4}, {x, y}});
        t.lijn({x + 60, y}, {x + 20, y});
        t.tekst(x + 30 - w, y - 20, s, kleur::zwart, w);
    }
}

void tekenverticalelast(Tekenblad& t, double X, double Y, double v)
{
    const auto pos = lastpunt(X, Y);
    if (!pos)
        return;
    const long long x = pos->x, y = pos->y;
    const QString s = t.kracht(v);
    t.pen(kleur::zwart);
    // Positive v points down the screen: the head is at the node, the tail is 60 pixels above it
    // and the label above the tail. Negative v hangs below the node.
    if (v > 0) {
        t.lijnen({{x, y}, {x - 4, y - 20}, {x + 4, y - 20}, {x, y}});
        t.lijn({x, y - 20}, {x, y - 60});
        t.tekst(x - 30, y - 75, s, kleur::zwart);
    } else if (v < 0) {
        t.lijnen({{x, y}, {x - 4, y + 20}, {x + 4, y + 20}, {x, y}});
        t.lijn({x, y + 20}, {x, y + 60});
        t.tekst(x - 30, y + 65, s, kleur::zwart);
    }
}

void tekenresultante(Tekenblad& t, double X, double Y, double h, double v)
{
    const auto pos = lastpunt(X, Y);
    if (!pos)
        return;
    const Punt64 q = *pos;
    // v is positive downward, as the screen's y: phi is the direction on screen.
    const double phi = std::atan2(v, h);
    auto gedraaid = [&](long long dx, long long dy) {
        Punt64 r{q.x + dx, q.y + dy};
        draaipunt(q, r, phi);
        return r;
    };
    t.pen(kleur::zwart);
    // The unturned arrow lies along +x with its head at the node and its tail 60 pixels to the
    // left; turning by phi points it along the load. For example, h = -10, v = 0 gives phi = π and
    // a tail to the right. The label shows the magnitude, 5 for h = 3, v = 4.
    t.lijnen({q, gedraaid(-20, 4), gedraaid(-20, -4), q});
    const Punt64 staart = gedraaid(-60, 0);
    t.lijn(gedraaid(-20, 0), staart);
    t.tekst(staart.x, staart.y, t.kracht(std::sqrt(h * h + v * v)), kleur::zwart);
}

void tekenraster(Tekenblad& t)
{
    const auto maat = rastermaat(t.m, t.v);
    if (!maat)
        return;
    // Lines closer than a few pixels would grey the whole sheet: then every
    // tenth line, which is a grid line all the same.
    double g = *maat;
    // For example, a spacing of 2 units at vergroting 0.5 is 1 pixel apart, so it becomes 20 units
    // and 10 pixels.
    while (g * t.v.vergroting < 6.0)
        g *= 10.0;
    const QSizeF maatBlad = t.maat();
    // Model coordinates of the sheet's lower-left pixel (0, height) and upper-right pixel (width,
    // 0).
    const Punt a = naarmodel(t.v, 0, static_cast<int>(maatBlad.height()));
    const Punt b = naarmodel(t.v, static_cast<int>(maatBlad.width()), 0);
    // With more than 10000 lines across, or a spacing grown to infinity, no grid is drawn at all.
    if (!std::isfinite(g) || (b.x - a.x) / g > 10000 || (b.y - a.y) / g > 10000)
        return;
    // Axis-parallel one-pixel lines as filled rectangles: many times faster
    // than stroked lines at a device pixel ratio above 1.
    const int w = static_cast<int>(std::ceil(maatBlad.width())), h = static_cast<int>(std::ceil(maatBlad.height()));
    // k starts at the first multiple of g at or past the left edge.
    for (double k = std::ceil(a.x / g); k * g <= b.x; ++k) {
        const auto X = rondaf(t.v.vergroting * (k * g));
        // A position that rondaf cannot round becomes -1, which the range test then drops.
        const long long x = X ? static_cast<long long>(*X) + t.v.verschuivingx : -1;
        if (x >= 0 && x < w)
            t.p.fillRect(QRect(static_cast<int>(x), 0, 1, h), kleur::raster);
    }
    for (double k = std::ceil(a.y / g); k * g <= b.y; ++k) {
        const auto Y = rondaf(t.v.vergroting * (k * g));
        // Screen y grows downward, so the model y is subtracted from verschuivingy + tekenhoogte,
        // as for the loads.
        const long long y = Y ? static_cast<long long>(t.v.verschuivingy) + t.v.tekenhoogte - *Y : -1;
        if (y >= 0 && y < h)
            t.p.fillRect(QRect(0, static_cast<int>(y), w, 1), kleur::raster);
    }
}

void tekenmechanisme(Tekenblad& t, const Mechanisme& mech)
{
    // Screen offset of a node in the drawn motion (model y is upward).
    const auto schuif = [&](int n) {
        const Knoopsnelheid s = mech.snelheid[static_cast<std::size_t>(n)];
        // The velocity is scaled by kMechanismeSchuif, and vy is negated because model y points up
        // and screen y down.
        return Punt64{std::llround(kMechanismeSchuif * s.vx), std::llround(-kMechanismeSchuif * s.vy)};
    };
    const auto scherm = [&](int n) -> std::optional<Punt64> {
        if (n < 1 || n > kSlots)
            return std::nullopt;
        const auto p = naarscherm(t.v, t.m.knoop[n].x, t.m.knoop[n].y);
        if (!p)
            return std::nullopt;
        return p64(*p);
    };
    const auto beweegt = [&](int n) {
        return std::find(mech.knopen.begin(), mech.knopen.end(), n) != mech.knopen.end();
    };

    t.p.setPen(QPen(kleur::oranje, 1, Qt::DashLine, Qt::SquareCap));
    for (int i = 1; i <= std::min(t.m.aantalstaven, kSlots); ++i) {
        const Staaf& s = t.m.staaf[i];
        // Only bars with at least one moving end are drawn; an eind of 0 fails in scherm.
        if (s.begin == 0 || (!beweegt(s.begin) && !beweegt(s.eind)))
            continue;
        const auto a = scherm(s.begin), b = scherm(s.eind);
        if (!a || !b)
            continue;
        // A fixed end stays in place, so the dashed bar shows its displaced position.
        const Punt64 da = beweegt(s.begin) ? schuif(s.begin) : Punt64{};
        const Punt64 db = beweegt(s.eind) ? schuif(s.eind) : Punt64{};
        t.lijn({a->x + da.x, a->y + da.y}, {b->x + db.x, b->y + db.y});
    }

    t.pen(kleur::oranje);
    t.p.setBrush(Qt::NoBrush);
    for (int n : mech.knopen) {
        const auto q = scherm(n);
        if (!q)
            continue;
        cirkel(t, *q, 7);
        const Punt64 d = schuif(n);
        const double lengte = std::hypot(static_cast<double>(d.x), static_cast<double>(d.y));
        // A displacement under 8 pixels gets the circle but no arrow.
        if (lengte < 8)
            continue;
        // Arrow from the node to where the motion takes it.
        const double ux = static_cast<double>(d.x) / lengte, uy = static_cast<double>(d.y) / lengte;
        const Punt64 punt{q->x + d.x, q->y + d.y};
        // The arrowhead corners lie 8 pixels back along (ux, uy) and 4 pixels to either side along
        // the perpendicular (uy, -ux).
        const auto hoek = [&](double zij) {
            return Punt64{punt.x + std::llround(-8 * ux + zij * 4 * uy), punt.y + std::llround(-8 * uy - zij * 4 * ux)};
        };
        t.lijn(*q, punt);
        t.lijnen({hoek(1), punt, hoek(-1)});
    }
}

void PaintBox1Paint(QPainter& p, const Model& m, const ViewState& v, QChar decimalSeparator)
{
    // save and restore around the whole paint leave the caller's painter state as it was.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Tekenblad t(p, m, v, decimalSeparator);
    tekenraster(t);
    if (v.nulstaven)
        tekennulstaven(t);
    if (v.trekdruk)
        tekenmarkering(t, v.gemarkeerdestaaf);

    const Stapbeeld* stap = t.stap();
    for (int i = 1; i <= m.aantalstaven; ++i) {
        const Staaf& s = m.staaf[i];
        if (s.begin == 0 || s.eind == 0)
            continue;
        const auto a = naarscherm(v, m.knoop[s.begin].x, m.knoop[s.begin].y);
        const auto b = naarscherm(v, m.knoop[s.eind].x, m.knoop[s.eind].y);
        if (!a || !b)
            continue;
        // Where blue means tension the marked bar keeps its colour; its
        // band lies under it.
        const bool gemarkeerd = i == v.gemarkeerdestaaf && !v.trekdruk;
        // Colour precedence: the marked bar first, then uncalculated bars in lime, then the
        // tension and compression colours under trekdruk, and red otherwise.
        const QColor kleur = gemarkeerd      ? kleur::blauw
                             : !t.berekend(i) ? kleur::limoen
                             : v.trekdruk    ? trekdrukkleur(m.staafkracht[i])
                                             : kleur::rood;
        // Wide: the bars of the step shown.
        const bool breed = stap && std::find(stap->staven.begin(), stap->staven.end(), i) != stap->staven.end();
        if (breed)
            t.p.setPen(QPen(kleur, 3, Qt::SolidLine, Qt::RoundCap));
        else
            t.pen(kleur);
        t.lijn(p64(*a), p64(*b));
        if (v.toonstaafnummers)
            plaatsnummer(t, i, *a, *b);
        if (v.toonkrachten)
            plaatskracht(t, i, *a, *b);
        if (v.toonlengten)
            plaatslengte(t, i, *a, *b);
    }

    // Each support is drawn only when its node number is positive.
    if (m.rolknoop > 0)
        tekenrol(t, m.rolknoop);
    if (m.scharnierknoop > 0)
        tekenscharnier(t, m.scharnierknoop);

    for (int i = 1; i <= m.aantalknopen; ++i) {
        // A free slot has x = 0, so it gets no dot and no number.
        if (m.knoop[i].x == 0.0)
            continue;
        const auto pos = naarscherm(v, m.knoop[i].x, m.knoop[i].y);
        if (!pos)
            continue;
        if (v.toonknoopnummers)
            plaatsknoopnummer(t, i, *pos);
        // Fixed black outline; the fill carries the meaning.
        t.pen(kleur::zwart);
        t.p.setBrush(m.geselecteerd[i] ? kleur::limoen : kleur::rood);
        cirkel(t, p64(*pos), 3);
    }

    for (int i = 1; i <= m.aantalknopen; ++i) {
        const double h = m.last[i].h, vv = m.last[i].v;
        // Nodes without a load are skipped. Under resultante one arrow shows both parts; otherwise
        // each nonzero part gets its own arrow.
        if (h == 0.0 && vv == 0.0)
            continue;
        // The load point is computed here in floating point rather than through naarscherm;
        // lastpunt rounds it and drops a point outside the 32-bit range.
        const double X = round6(v.vergroting * m.knoop[i].x + v.verschuivingx);
        const double Y = round6(static_cast<double>(v.verschuivingy) + v.tekenhoogte - v.vergroting * m.knoop[i].y);
        if (v.resultante) {
            tekenresultante(t, X, Y, h, vv);
        } else {
            if (h != 0.0)
                tekenhorizontalelast(t, X, Y, h);
            if (vv != 0.0)
                tekenverticalelast(t, X, Y, vv);
        }
    }

    if (stap)
        tekenstapknopen(t, *stap);
    // A mechanism is drawn only when hoortBij accepts the current model.
    if (v.mechanisme && v.mechanisme->hoortBij(m))
        tekenmechanisme(t, *v.mechanisme);
    if (v.legenda)
        tekenlegenda(p, v, QPoint(kLegendaHoek, kLegendaHoek));
    p.restore();
}

QColor trekdrukkleur(double kracht)
{
    switch (krachtsoort(kracht)) {
    case Krachtsoort::Trek:
        return kleur::blauw;
    case Krachtsoort::Druk:
        return kleur::rood;
    case Krachtsoort::Nul:
        break;
    }
    return kleur::grijs;
}

namespace {

struct Legendaregel {
    QString tekst;
    QColor kleur;
    int breedte;   // of the sample line
};

// The legend lists only the colours the view shows: the four force colours under trekdruk and the
// zero-bar band under nulstaven. With neither, it has no rows.
std::vector<Legendaregel> legendaregels(const ViewState& v)
{
    std::vector<Legendaregel> r;
    if (v.trekdruk) {
        r.push_back({QStringLiteral("trek"), kleur::blauw, 1});
        r.push_back({QStringLiteral("druk"), kleur::rood, 1});
        r.push_back({QStringLiteral("nul"), kleur::grijs, 1});
        r.push_back({QStringLiteral("niet berekend"), kleur::limoen, 1});
    }
    if (v.nulstaven)
        r.push_back({QStringLiteral("nulstaaf volgens de regels"), kleur::nulstaaf, 7});
    return r;
}

constexpr int kLegendaRand = 5;
constexpr int kLegendaLijn = 24;

} // namespace

QSize legendamaat(const QPaintDevice* d, const ViewState& v)
{
    const std::vector<Legendaregel> regels = legendaregels(v);
    if (regels.empty())
        return {};
    const QFontMetrics fm(labelFont(v.karaktergrootte), const_cast<QPaintDevice*>(d));
    int w = 0;
    for (const Legendaregel& r : regels)
        w = std::max(w, fm.horizontalAdvance(r.tekst));
    // This row height must match tekenlegenda's, which computes it the same way.
    const int rij = std::max(fm.height(), 9) + 2;
    // For example, a widest text of 60, a font height of 13 and four rows give 10 + 24 + 5 + 60 =
    // 99 by 10 + 15·4 = 70.
    return {2 * kLegendaRand + kLegendaLijn + kLegendaRand + w, 2 * kLegendaRand + rij * int(regels.size())};
}

void tekenlegenda(QPainter& p, const ViewState& v, QPoint hoek)
{
    const QSize maat = legendamaat(p.device(), v);
    // An empty size means no rows, and then nothing is drawn.
    if (maat.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFont f = labelFont(v.karaktergrootte);
    const QFontMetrics fm(f, p.device());
    p.setFont(f);
    p.fillRect(QRect(hoek, maat), kleur::wit);
    p.setPen(QPen(kleur::zwart, 1));
    p.setBrush(Qt::NoBrush);
    // One pixel less each way, since the 1-pixel outline covers w + 1 pixels and would pass the
    // filled box.
    p.drawRect(QRect(hoek, maat - QSize(1, 1)));
    const int rij = std::max(fm.height(), 9) + 2;
    int y = hoek.y() + kLegendaRand;
    for (const Legendaregel& r : legendaregels(v)) {
        const int midden = y + rij / 2;
        // The flat cap keeps the sample exactly kLegendaLijn pixels long, whatever its width.
        p.setPen(QPen(r.kleur, r.breedte, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(hoek.x() + kLegendaRand, midden, hoek.x() + kLegendaRand + kLegendaLijn, midden);
        p.setPen(kleur::zwart);
        p.drawText(QPoint(hoek.x() + 2 * kLegendaRand + kLegendaLijn, y + 1 + fm.ascent()), r.tekst);
        y += rij;
    }
    p.restore();
}

void tekennulstaven(Tekenblad& t)
{
    // A 7-pixel band, drawn before the bars so that each 1-pixel bar lies on top of it.
    const Table<std::uint8_t> nul = nulstaafvlaggen(nulstaven(t.m));
    t.p.setPen(QPen(kleur::nulstaaf, 7, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= std::min(t.m.aantalstaven, kSlots); ++i) {
        const Staaf& s = t.m.staaf[i];
        // Both end numbers are checked against the node table before indexing.
        if (!nul[i] || !Table<Knoop>::inRange(s.begin) || !Table<Knoop>::inRange(s.eind))
            continue;
        const auto a = naarscherm(t.v, t.m.knoop[s.begin].x, t.m.knoop[s.begin].y);
        const auto b = naarscherm(t.v, t.m.knoop[s.eind].x, t.m.knoop[s.eind].y);
        if (a && b)
            t.lijn(p64(*a), p64(*b));
    }
}

void tekenmarkering(Tekenblad& t, int staaf)
{
    if (staaf < 1 || staaf > std::min(t.m.aantalstaven, kSlots))
        return;
    const Staaf& s = t.m.staaf[staaf];
    if (!Table<Knoop>::inRange(s.begin) || !Table<Knoop>::inRange(s.eind))
        return;
    const auto a = naarscherm(t.v, t.m.knoop[s.begin].x, t.m.knoop[s.begin].y);
    const auto b = naarscherm(t.v, t.m.knoop[s.eind].x, t.m.knoop[s.eind].y);
    if (!a || !b)
        return;
    // A 9-pixel band; PaintBox1Paint calls this before the bars, so the bar shows on top of it.
    t.p.setPen(QPen(kleur::markering, 9, Qt::SolidLine, Qt::RoundCap));
    t.lijn(p64(*a), p64(*b));
}

void tekenstapknopen(Tekenblad& t, const Stapbeeld& stap)
{
    // Unfilled circles of radius 9 with a 2-pixel outline around each node of the step, skipping
    // numbers outside the node table.
    t.p.setPen(QPen(kleur::stap, 2));
    t.p.setBrush(Qt::NoBrush);
    for (int n : stap.knopen) {
        if (!Table<Knoop>::inRange(n))
            continue;
        if (const auto q = naarscherm(t.v, t.m.knoop[n].x, t.m.knoop[n].y))
            cirkel(t, p64(*q), 9);
    }
}

} // namespace zd
