/*
 * Draws a Cremona force diagram in Cremonablad and wraps it in a modeless dialog with a message
 * label, a legend and a close button. Cremonablad keeps its own copy of the plan, the decimal
 * separator and the marked bar number. Painting and hit-testing both call indeling, which rebuilds
 * the layout from the present widget size, so the scale follows every resize. A left click on a
 * bar line emits staafAangeklikt, which the dialog passes on under the same name.
 * Tkrachtenplandlg::toon chooses between the diagram and the message from plan.getekend.
 */
#include "explain/krachtenplandlg.h"

#include "analysis/stappen.h"
#include "model/fixedformat.h"
#include "view/render.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace zd {

namespace {

// Pixels kept free on each side of the diagram when it is fitted to the widget.
constexpr int kMarge = 40;
constexpr int kOnder = 22;   // room for the scale bar

// The force is formatted with a point, then any point is swapped for `sep`: with a comma, "12.5"
// becomes "12,5".
QString krachttekst(double kN, QChar sep)
{
    QString s = QString::fromStdString(krachtFormat(kN, '.'));
    if (sep != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), sep);
    return s;
}

// Distance from p to the segment a–b. t is the projection of p on the line, clamped to 0..1 so
// points past an end measure to that end. A zero-length segment gives t = 0, the distance to a.
// Example: a=(0,0), b=(10,0), p=(15,3) gives t=1.5, clamped to 1, so q=(10,0) and the distance is
// about 5.83.
double afstand(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double l2 = d.x() * d.x() + d.y() * d.y();
    double t = l2 > 0 ? ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

} // namespace

Cremonablad::Cremonablad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cremonablad"));
    setMinimumSize(420, 360);
    setAutoFillBackground(true);
    QPalette wit = palette();
    wit.setColor(QPalette::Window, Qt::white);
    setPalette(wit);
}

// Takes the plan by value and moves it in; update() only schedules a repaint.
void Cremonablad::zetPlan(Krachtenplan plan, QChar sep)
{
    plan_ = std::move(plan);
    sep_ = sep;
    update();
}

void Cremonablad::zetGemarkeerd(int staaf)
{
    gemarkeerd_ = staaf;
    update();
}

// Takes the bounding box of all gebieden points. The kN per pixel needed is the larger of width/w
// and height/h, and krachtschaal turns that into the scale and ppk. Example: a 500×400 widget
// leaves w=420 and h=400−80−22=298; a box 84 kN wide and 30 kN high needs max(0.2, 0.1) = 0.2.
Cremonablad::Indeling Cremonablad::indeling() const
{
    Indeling d;
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    for (const Cremonapunt& p : plan_.gebieden) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Only true when there are no points; the default Indeling (ppk 1, centre 0,0) is returned
    // then.
    if (x0 > x1)
        return d;
    // Both sizes are at least 1, so a tiny widget never divides by zero.
    const double w = std::max(1, width() - 2 * kMarge), h = std::max(1, height() - 2 * kMarge - kOnder);
    d.schaal = krachtschaal(std::max((x1 - x0) / w, (y1 - y0) / h), 1.0);
    d.ppk = d.schaal.pixelsPerKN;
    d.cx = (x0 + x1) / 2;
    d.cy = (y0 + y1) / 2;
    return d;
}

// The box centre maps to the middle of the area above the scale bar. y is negated because screen y
// grows downward. Each call recomputes indeling.
QPointF Cremonablad::naarScherm(Cremonapunt p) const
{
    const Indeling d = indeling();
    return {width() / 2.0 + (p.x - d.cx) * d.ppk, (height() - kOnder) / 2.0 - (p.y - d.cy) * d.ppk};
}

Krachtschaal Cremonablad::schaal() const
{
    return indeling().schaal;
}

int Cremonablad::staafBij(QPointF p) const
{
    // Lines from one point of the diagram often lie on each other: of the
    // lines under the pointer, the one whose number (at its middle) is nearest.
    int beste = 0;
    double besteMidden = HUGE_VAL;
    for (const Cremonalijn& l : plan_.lijnen) {
        // Load and reaction lines cannot be clicked; only bar lines count.
        if (l.soort != Cremonalijn::Soort::Staaf)
            continue;
        const QPointF a = naarScherm(l.van), b = naarScherm(l.naar);
        if (afstand(p, a, b) > 4.0)
            continue;
        const QPointF m = (a + b) / 2;
        const double d = std::hypot(p.x() - m.x(), p.y() - m.y());
        // The comparison is strict, so on an exact tie the bar met first in plan_.lijnen wins.
        if (d < besteMidden) {
            besteMidden = d;
            beste = l.staaf;
        }
    }
    return beste;
}

void Cremonablad::mousePressEvent(QMouseEvent* e)
{
    // Only the left button counts, and 0 (no bar near) sends no signal.
    if (e->button() == Qt::LeftButton)
        if (const int s = staafBij(e->position()))
            emit staafAangeklikt(s);
}

void Cremonablad::paintEvent(QPaintEvent*)
{
    // Without a drawn plan nothing is painted; toon hides this widget in that case anyway.
    if (!plan_.getekend)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetrics fm = p.fontMetrics();
    // Draws text on a white box 4 pixels wider than the text, centred on `midden`, so it stays
    // readable over the lines below it.
    const auto label = [&](QPointF midden, const QString& s, const QColor& kleur, bool vet) {
        QFont f = font();
        f.setBold(vet);
        p.setFont(f);
        const QFontMetrics m(f);
        QRectF r(0, 0, m.horizontalAdvance(s) + 4, m.height());
        r.moveCenter(midden);
        p.fillRect(r, Qt::white);
        p.setPen(kleur);
        p.drawText(r, Qt::AlignCenter, s);
    };

    // The marked bar's band under everything.
    for (const Cremonalijn& l : plan_.lijnen)
        if (l.soort == Cremonalijn::Soort::Staaf && l.staaf == gemarkeerd_) {
            // The 10-pixel band is drawn in its own pass before any bar, so every bar line is
            // painted over it.
            p.setPen(QPen(kleur::markering, 10, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(naarScherm(l.van), naarScherm(l.naar));
        }
    // Bars, then the load line over them.
    for (const Cremonalijn& l : plan_.lijnen) {
        if (l.soort != Cremonalijn::Soort::Staaf)
            continue;
        // The marked bar is drawn 3 pixels wide and the others 1.5, coloured by trekdrukkleur of
        // the force.
        p.setPen(QPen(trekdrukkleur(l.kracht), l.staaf == gemarkeerd_ ? 3 : 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(naarScherm(l.van), naarScherm(l.naar));
    }
    for (const Cremonalijn& l : plan_.lijnen) {
        if (l.soort == Cremonalijn::Soort::Staaf)
            continue;
        const QPointF a = naarScherm(l.van), b = naarScherm(l.naar);
        p.setPen(QPen(kleur::zwart, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        // The arrow head, 10 pixels back and 4 to each side, is only drawn on lines longer than 14
        // pixels, so short lines are not hidden by it.
        if (len > 14) {
            const double ux = (b.x() - a.x()) / len, uy = (b.y() - a.y()) / len;
            p.drawLine(b, QPointF(b.x() - 10 * ux + 4 * uy, b.y() - 10 * uy - 4 * ux));
            p.drawLine(b, QPointF(b.x() - 10 * ux - 4 * uy, b.y() - 10 * uy + 4 * ux));
        }
    }
    // Labels: bar numbers at the middle of their lines, P (load) and R
    // (reaction) with the node beside the load line.
    for (const Cremonalijn& l : plan_.lijnen) {
        const QPointF a = naarScherm(l.van), b = naarScherm(l.naar);
        if (l.soort == Cremonalijn::Soort::Staaf) {
            // No number is drawn for a bar line shorter than a pixel, such as one that collapses
            // to a point.
            if (std::hypot(b.x() - a.x(), b.y() - a.y()) >= 1)
                label((a + b) / 2, QString::number(l.staaf), trekdrukkleur(l.kracht), l.staaf == gemarkeerd_);
            continue;
        }
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        QPointF m = (a + b) / 2;
        if (len > 0)
            m += QPointF(b.y() - a.y(), -(b.x() - a.x())) / len * 18.0;
        const QString naam = (l.soort == Cremonalijn::Soort::Last ? QStringLiteral("P") : QStringLiteral("R")) +
                             QString::number(l.knoop);
        label(m, naam, kleur::zwart, false);
    }

    // The force scale.
    const Krachtschaal k = schaal();
    // Antialiasing is switched off so the one-pixel scale bar and its ticks stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    p.setPen(QPen(kleur::zwart, 1));
    // The scale bar sits 10 pixels from the bottom-left corner, stokPixels long, with its kN value
    // to the right.
    const int y = height() - 10, x = 10, x2 = 10 + k.stokPixels;
    p.drawLine(x, y, x2, y);
    p.drawLine(x, y - 4, x, y + 3);
    p.drawLine(x2, y - 4, x2, y + 3);
    p.drawText(QPoint(x2 + 6, y + fm.ascent() / 2 - 1), krachttekst(k.stokKN, sep_) + QStringLiteral(" kN"));
}

// ---------------------------------------------------------------- Tkrachtenplandlg

Tkrachtenplandlg::Tkrachtenplandlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("krachtenplandlg"));
    setWindowTitle(QStringLiteral("Krachtenplan (Cremona)"));
    setModal(false);
    blad = new Cremonablad(this);
    melding = new QLabel(this);
    melding->setObjectName(QStringLiteral("melding"));
    melding->setAlignment(Qt::AlignCenter);
    melding->setMinimumSize(420, 200);
    melding->hide();
    toelichting = new QLabel(this);
    toelichting->setObjectName(QStringLiteral("toelichting"));
    toelichting->setWordWrap(true);
    Sluiten1 = new QPushButton(QStringLiteral("&Sluiten"), this);
    Sluiten1->setObjectName(QStringLiteral("Sluiten1"));
    Sluiten1->setAutoDefault(false);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(toelichting, 1);
    knoppen->addWidget(Sluiten1, 0, Qt::AlignBottom);
    auto* v = new QVBoxLayout(this);
    v->addWidget(blad, 1);
    v->addWidget(melding, 1);
    v->addLayout(knoppen);
    connect(Sluiten1, &QPushButton::clicked, this, &QDialog::close);
    connect(blad, &Cremonablad::staafAangeklikt, this, &Tkrachtenplandlg::staafAangeklikt);
    resize(620, 560);
}

void Tkrachtenplandlg::toon(const Krachtenplan& plan, int gemarkeerd, QChar sep)
{
    // The plan and separator are copied into the widget only when they differ from what it holds,
    // so an unchanged call does not repaint.
    if (!(plan == blad->plan()) || sep != blad->decimaalteken())
        blad->zetPlan(plan, sep);
    if (gemarkeerd != blad->gemarkeerd())
        blad->zetGemarkeerd(gemarkeerd);
    // Exactly one of diagram and message is visible, chosen by plan.getekend.
    blad->setVisible(plan.getekend);
    melding->setVisible(!plan.getekend);
    melding->setText(plan.getekend ? QString() : QString::fromStdString(plan.melding));
    if (!plan.getekend) {
        toelichting->clear();
        return;
    }
    // Bars whose force krachtsoort rates as Nul are listed by number in the legend.
    QStringList nul;
    for (const Cremonalijn& l : plan.lijnen)
        if (l.soort == Cremonalijn::Soort::Staaf && krachtsoort(l.kracht) == Krachtsoort::Nul)
            nul << QString::number(l.staaf);
    QString t = QStringLiteral("Blauw: trek, rood: druk. P: last op een knoop, R: oplegreactie.");
    if (!nul.isEmpty())
        t += QStringLiteral("\nNulstaven (een punt in het krachtenplan): ") + nul.join(QStringLiteral(", ")) +
             QLatin1Char('.');
    t += QStringLiteral("\nKlik op een lijn om de staaf in de tekening aan te wijzen.");
    toelichting->setText(t);
}

} // namespace zd
