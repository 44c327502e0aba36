/*
 * Draws the title screen entirely in paintEvent, scaled to the window. It shows a pale background,
 * an eight-panel bridge truss on two support triangles, and a hatched red ellipse holding the
 * title text. The window is frameless and maximised, and showEvent then stretches it over the
 * screen's full geometry. Any key or mouse press accepts the dialog, so exec() returns at the
 * user's first reaction.
 */
#include "auxiliary/titeldlg.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace zd {

Ttiteldlg::Ttiteldlg(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("ZAVADIDAR"));
    setWindowState(Qt::WindowMaximized);
}

void Ttiteldlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // This uses the full screen geometry, not the available area, so the picture also covers the
    // parts kept free for panels.
    if (const QScreen* s = screen())
        setGeometry(s->geometry());
}

void Ttiteldlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    p.fillRect(r, QColor(230, 236, 245));

    // The built-in picture: a bridge truss drawn across the screen.
    const double w = r.width(), h = r.height();
    // Every position is a fraction of the window, so the picture scales with the screen. At 1000
    // pixels high, the chords lie at 620 and 820.
    const double top = h * 0.62, bottom = h * 0.82, left = w * 0.08, right = w * 0.92;
    const int panels = 8;
    const double step = (right - left) / panels;
    p.setPen(QPen(QColor(200, 0, 0), 3));
    for (int i = 0; i < panels; ++i) {
        const double x0 = left + i * step, x1 = x0 + step;
        p.drawLine(QPointF(x0, bottom), QPointF(x1, bottom));
        p.drawLine(QPointF(x0, top), QPointF(x1, top));
        p.drawLine(QPointF(x0, top), QPointF(x0, bottom));
        // The diagonals lean towards the middle from both ends: in panels 0 to 3 they run from the
        // top left down, in panels 4 to 7 from the bottom left up.
        p.drawLine(i < panels / 2 ? QLineF(x0, top, x1, bottom) : QLineF(x0, bottom, x1, top));
    }
    // This adds the vertical at the right end, since the loop draws only each panel's left
    // vertical.
    p.drawLine(QPointF(right, top), QPointF(right, bottom));
    p.setPen(QPen(Qt::black, 2));
    for (double x : {left, right}) {
        QPainterPath tri;
        // The apex sits at the end of the bottom chord, with a base 36 pixels wide, 34 below it.
        tri.moveTo(x, bottom);
        tri.lineTo(x - 18, bottom + 34);
        tri.lineTo(x + 18, bottom + 34);
        tri.closeSubpath();
        p.drawPath(tri);
    }

    // The red ellipse with a diagonal cross-hatch behind the title.
    const QRectF ell(w * 0.2, h * 0.08, w * 0.6, h * 0.42);
    p.setPen(QPen(Qt::red, 3));
    p.setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
    p.drawEllipse(ell);

    p.setPen(Qt::black);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(72);
    f.setBold(true);
    p.setFont(f);
    // The title fills 18% to 58% of the ellipse height, the subtitle 58% to 78%, and the last line
    // sits below the truss near the bottom.
    p.drawText(QRectF(ell.left(), ell.top() + ell.height() * 0.18, ell.width(), ell.height() * 0.4),
               Qt::AlignCenter, QStringLiteral("ZAVADIDAR"));
    f.setPointSize(26);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(ell.left(), ell.top() + ell.height() * 0.58, ell.width(), ell.height() * 0.2),
               Qt::AlignCenter, QStringLiteral("TEKENEN EN BEREKENEN"));
    f.setPointSize(14);
    p.setFont(f);
    p.drawText(QRectF(0, h * 0.9, w, h * 0.08), Qt::AlignCenter,
               QStringLiteral("Vakwerken tekenen en berekenen voor het onderwijs in de toegepaste mechanica"));
}

void Ttiteldlg::keyPressEvent(QKeyEvent*)
{
    accept();
}

void Ttiteldlg::mousePressEvent(QMouseEvent*)
{
    accept();
}

} // namespace zd
