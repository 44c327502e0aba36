#include "export/blad.h"

#include "model/fixedformat.h"
#include "view/render.h"
#include "view/transform.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <vector>

namespace zd {

namespace {

// Room around the nodes for everything drawn beside them (supports and their
// reactions, load arrows, labels) while the drawing is measured.
constexpr int kRuimte = 320;
// White border around the drawing's ink on the sheet.
constexpr int kRand = 12;
// Rows rendered at a time while measuring, to bound the memory used.
constexpr int kStrook = 1024;
// A sheet without any drawing still has a size.
constexpr QSize kLeeg{240, 120};

QFont titelFont(int punten, bool vet)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSize(punten);
    f.setBold(vet);
    return f;
}

// Pixel bounds of every point the drawing hangs on: nodes in use, bar ends,
// supports and loaded nodes. Nothing when there is none; false in `binnen`
// when one lies beyond the pixel range.
std::optional<QRect> ankers(const Model& m, const ViewState& v, bool& binnen)
{
    binnen = true;
    long long x0 = LLONG_MAX, y0 = LLONG_MAX, x1 = LLONG_MIN, y1 = LLONG_MIN;
    auto neem = [&](int k) {
        if (!Table<Knoop>::inRange(k))
            return;
        const auto p = naarscherm(v, m.knoop[k].x, m.knoop[k].y);
        if (!p) {
            binnen = false;
            return;
        }
        x0 = std::min<long long>(x0, p->x);
        x1 = std::max<long long>(x1, p->x);
        y0 = std::min<long long>(y0, p->y);
        y1 = std::max<long long>(y1, p->y);
    };
    for (int i = 1; i <= m.aantalknopen; ++i)
        if (m.knoop[i].x != 0.0 || m.last[i].h != 0.0 || m.last[i].v != 0.0)
            neem(i);
    for (int s = 1; s <= m.aantalstaven; ++s)
        if (m.staaf[s].begin != 0 && m.staaf[s].eind != 0) {
            neem(m.staaf[s].begin);
            neem(m.staaf[s].eind);
        }
    if (m.rolknoop > 0)
        neem(m.rolknoop);
    if (m.scharnierknoop > 0)
        neem(m.scharnierknoop);
    if (x0 > x1)
        return std::nullopt;
    if (x1 - x0 > Blad::kMaxPixels || y1 - y0 > Blad::kMaxPixels) {
        binnen = false;
        return std::nullopt;
    }
    return QRect(QPoint(static_cast<int>(x0), static_cast<int>(y0)), QPoint(static_cast<int>(x1), static_cast<int>(y1)));
}

// v shifted by (dx, dy) pixels; nothing when a shift leaves the 32-bit range.
std::optional<ViewState> verschoven(ViewState v, long long dx, long long dy)
{
    const long long x = v.verschuivingx + dx, y = v.verschuivingy + dy;
    if (x < INT_MIN || x > INT_MAX || y < INT_MIN || y > INT_MAX)
        return std::nullopt;
    v.verschuivingx = static_cast<int>(x);
    v.verschuivingy = static_cast<int>(y);
    return v;
}

} // namespace

std::optional<Blad> Blad::maak(const Model& m, const ViewState& scherm, QChar sep, Titelgegevens titel)
{
    // The grid helps drawing on screen; a sheet carries the truss alone.
    ViewState v = scherm;
    v.raster = false;
    // The legend goes beside the title block, not over the truss.
    v.legenda = false;
    // The step the step window shows is a lesson on screen; a sheet shows
    // the whole calculation.
    v.stap.reset();
    Blad b;
    b.m_ = m;
    b.sep_ = sep;
    b.titel_ = std::move(titel);
    QImage meetbeeld(1, 1, QImage::Format_RGB32);
    b.dpi_ = meetbeeld.logicalDpiY();

    bool binnen = true;
    const std::optional<QRect> grenzen = ankers(m, v, binnen);
    if (!binnen)
        return std::nullopt;

    // Render the truss on a canvas with room around the nodes and find what
    // the renderer actually inked: labels and supports included, whatever
    // the renderer draws.
    QRect inkt;
    std::optional<ViewState> canvas;
    if (grenzen) {
        canvas = verschoven(v, kRuimte - static_cast<long long>(grenzen->left()),
                            kRuimte - static_cast<long long>(grenzen->top()));
        if (!canvas)
            return std::nullopt;
        const int W = grenzen->width() + 2 * kRuimte, H = grenzen->height() + 2 * kRuimte;
        for (int y0 = 0; y0 < H; y0 += kStrook) {
            const int h = std::min(kStrook, H - y0);
            const std::optional<ViewState> vs = verschoven(*canvas, 0, -static_cast<long long>(y0));
            if (!vs)
                return std::nullopt;
            QImage strook(W, h, QImage::Format_RGB32);
            strook.fill(Qt::white);
            {
                QPainter p(&strook);
                PaintBox1Paint(p, m, *vs, sep);
            }
            for (int y = 0; y < h; ++y) {
                const auto* rij = reinterpret_cast<const QRgb*>(strook.constScanLine(y));
                int links = 0;
                while (links < W && rij[links] == 0xFFFFFFFFu)
                    ++links;
                if (links == W)
                    continue;
                int rechts = W - 1;
                while (rij[rechts] == 0xFFFFFFFFu)
                    --rechts;
                inkt |= QRect(links, y0 + y, rechts - links + 1, 1);
            }
        }
    }

    // The title block, measured with the screen's fonts.
    const QFontMetrics kop(titelFont(11, true), &meetbeeld);
    const QFontMetrics tekst(titelFont(8, false), &meetbeeld);
    const int marge = tekst.horizontalAdvance(QLatin1Char('M'));
    b.titel_.bestand = tekst.elidedText(b.titel_.bestand, Qt::ElideMiddle, 420);
    b.labelBreedte_ = 2 * marge + std::max({tekst.horizontalAdvance(QStringLiteral("Bestand")),
                                            tekst.horizontalAdvance(QStringLiteral("Datum")),
                                            tekst.horizontalAdvance(QStringLiteral("Schaal"))});
    const int waarden = 2 * marge + std::max({tekst.horizontalAdvance(b.titel_.bestand),
                                              tekst.horizontalAdvance(b.titel_.datum),
                                              tekst.horizontalAdvance(QStringLiteral("1:99999990000"))});
    const int blokBreedte = std::max(b.labelBreedte_ + waarden, 2 * marge + kop.horizontalAdvance(QStringLiteral("ZAVADIDAR")));
    b.kopHoogte_ = kop.height() + 8;
    b.regelHoogte_ = tekst.height() + 6;
    const QSize blok(blokBreedte, b.kopHoogte_ + 3 * b.regelHoogte_);

    // Drawing on top, the title block below it on the right, the legend (if
    // any) below it on the left.
    const QSize legenda = legendamaat(&meetbeeld, v);
    const int onder = std::max(blok.height(), legenda.height());
    const int breedteOnder = blok.width() + 2 * kRand + (legenda.isEmpty() ? 0 : legenda.width() + kRand);
    const QSize tekening = inkt.isEmpty() ? kLeeg : inkt.size() + QSize(2 * kRand, 2 * kRand);
    b.maat_ = QSize(std::max(tekening.width(), breedteOnder), tekening.height() + onder + kRand);
    b.tekening_ = QRect(QPoint((b.maat_.width() - tekening.width()) / 2, 0), tekening);
    b.titelblok_ = QRect(QPoint(b.maat_.width() - kRand - blok.width(), tekening.height()), blok);
    if (!legenda.isEmpty())
        b.legenda_ = QRect(QPoint(kRand, tekening.height()), legenda);
    if (canvas) {
        const auto vw = verschoven(*canvas, b.tekening_.left() + kRand - static_cast<long long>(inkt.left()),
                                   kRand - static_cast<long long>(inkt.top()));
        if (!vw)
            return std::nullopt;
        b.view_ = *vw;
    } else {
        b.view_ = v;
    }
    return b;
}

QString Blad::schaaltekst(double verkleining) const
{
    const double n = m_.schaal * 2.5 / (view_.vergroting * verkleining);
    return QStringLiteral("1:") + QString::fromStdString(fixedFormat(n, 7, 0, sep_.toLatin1() ? sep_.toLatin1() : '.'));
}

void Blad::teken(QPainter& p, double verkleining) const
{
    p.save();
    p.fillRect(QRect(QPoint(0, 0), maat_), Qt::white);
    PaintBox1Paint(p, m_, view_, sep_);
    if (!legenda_.isEmpty())
        tekenlegenda(p, view_, legenda_.topLeft());
    tekenTitelblok(p, verkleining);
    p.restore();
}

void Blad::tekenTitelblok(QPainter& p, double verkleining) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect r = titelblok_;
    const int marge = (labelBreedte_ - QFontMetrics(titelFont(8, false), p.device()).horizontalAdvance(QStringLiteral("Bestand"))) / 2;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const int y1 = r.top() + kopHoogte_;
    p.drawLine(r.left(), y1, r.right(), y1);
    p.drawLine(r.left() + labelBreedte_, y1, r.left() + labelBreedte_, r.bottom());

    p.setFont(titelFont(11, true));
    p.drawText(QRect(r.left() + marge, r.top(), r.width() - 2 * marge, kopHoogte_), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("ZAVADIDAR"));
    p.setFont(titelFont(8, false));
    const QString labels[] = {QStringLiteral("Bestand"), QStringLiteral("Datum"), QStringLiteral("Schaal")};
    const QString waarden[] = {titel_.bestand, titel_.datum, schaaltekst(verkleining)};
    for (int i = 0; i < 3; ++i) {
        const int y = y1 + i * regelHoogte_;
        p.drawText(QRect(r.left() + marge, y, labelBreedte_ - marge, regelHoogte_), Qt::AlignVCenter | Qt::AlignLeft,
                   labels[i]);
        p.drawText(QRect(r.left() + labelBreedte_ + marge, y, r.width() - labelBreedte_ - 2 * marge, regelHoogte_),
                   Qt::AlignVCenter | Qt::AlignLeft, waarden[i]);
    }
    p.restore();
}

} // namespace zd
