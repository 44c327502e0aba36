/*
 * Builds the about box and the author box. Taboutplaatje paints a small truss and emits geklikt
 * when pressed. The about box connects that signal to Image1Click, which plays the sound, and also
 * plays it each time it is shown; a press anywhere else accepts the box. The author box reuses the
 * picture, but makes it transparent to the mouse so every click closes.
 */
#include "auxiliary/aboutdlg.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace zd {

namespace {

// A small pin-jointed truss on two supports, the program's emblem.
void tekenvakwerk(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, QColor(230, 236, 245));
    // Four panels of width w = 0.8·width/4, bottom chord at 70% of the height, top at 25%. For
    // 220×120 this gives l = 22, w = 44, b = 84 and t = 30.
    const double l = r.left() + r.width() * 0.1, b = r.top() + r.height() * 0.7;
    const double t = r.top() + r.height() * 0.25, w = r.width() * 0.8 / 4;
    p.setPen(QPen(QColor(200, 0, 0), 2));
    for (int i = 0; i < 4; ++i) {
        const double x0 = l + i * w, x1 = x0 + w;
        p.drawLine(QPointF(x0, b), QPointF(x1, b));
        // The top chord spans only the two middle panels; the end panels are closed by diagonals
        // alone.
        if (i > 0 && i < 3)
            p.drawLine(QPointF(x0, t), QPointF(x1, t));
        // The diagonals rise over the first two panels and fall over the last two, meeting the top
        // chord's ends.
        p.drawLine(i < 2 ? QLineF(x0, b, x1, t) : QLineF(x0, t, x1, b));
        if (i > 0)
            p.drawLine(QPointF(x0, t), QPointF(x0, b));
    }
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    // Open triangles 16 wide and 14 high mark the supports under both end nodes.
    for (double x : {l, l + 4 * w}) {
        const QPointF pts[3] = {{x, b}, {x - 8, b + 14}, {x + 8, b + 14}};
        p.drawPolygon(pts, 3);
    }
}

QLabel* regel(const QString& tekst, int punten, QWidget* parent)
{
    auto* l = new QLabel(tekst, parent);
    QFont f = l->font();
    f.setPointSize(punten);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    // Clicks on the texts close the box like clicks on its background.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

Taboutplaatje::Taboutplaatje(QWidget* parent) : QWidget(parent)
{
    setFixedSize(220, 120);
    setToolTip(QStringLiteral("Klik mij . . ."));
    setCursor(Qt::PointingHandCursor);
}

void Taboutplaatje::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    tekenvakwerk(p, rect());
}

void Taboutplaatje::mousePressEvent(QMouseEvent*)
{
    emit geklikt();
}

TAboutdlg::TAboutdlg(QWidget* parent, std::function<void()> geluid)
    : QDialog(parent), geluid_(std::move(geluid))
{
    setWindowTitle(QStringLiteral("About"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(regel(QStringLiteral("ZAVADIDAR"), 20, this));
    layout->addWidget(regel(QStringLiteral("Versie 1.0"), 11, this));
    plaatje_ = new Taboutplaatje(this);
    layout->addWidget(plaatje_, 0, Qt::AlignCenter);
    layout->addWidget(regel(QStringLiteral("Tekenen en berekenen van vakwerken"), 9, this));
    connect(plaatje_, &Taboutplaatje::geklikt, this, &TAboutdlg::Image1Click);
}

// Any exception from the sound callback is swallowed, so showing or clicking the box never fails
// because of the sound.
void TAboutdlg::speel()
{
    // A sound is a nicety: whatever goes wrong, the box works without it.
    try {
        if (geluid_)
            geluid_();
        else
            QApplication::beep();
    } catch (...) {
    }
}

void TAboutdlg::FormActivate()
{
    speel();
}

void TAboutdlg::Image1Click()
{
    speel();
}

void TAboutdlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Called after the base handler, so the sound plays each time the box appears.
    FormActivate();
}

// A press on the picture is handled by Taboutplaatje itself, so this handler only closes the box
// for presses elsewhere.
void TAboutdlg::mousePressEvent(QMouseEvent*)
{
    accept();
}

Tauteurdlg::Tauteurdlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Auteur"));
    auto* layout = new QVBoxLayout(this);
    auto* plaatje = new Taboutplaatje(this);
    plaatje->setToolTip(QString());
    plaatje->unsetCursor();
    // The picture is decoration here: a click on it closes like anywhere else.
    plaatje->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(plaatje, 0, Qt::AlignCenter);
    layout->addWidget(regel(QStringLiteral("ZAVADIDAR is geschreven voor het onderwijs\n"
                                           "in de toegepaste mechanica:\n"
                                           "vakwerken tekenen en berekenen."),
                            10, this));
}

void Tauteurdlg::mousePressEvent(QMouseEvent*)
{
    accept();
}

} // namespace zd
