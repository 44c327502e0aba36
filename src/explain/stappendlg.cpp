/*
 * Builds the step-by-step window: a list of step headings, a Veelhoekblad that draws the force
 * polygon of the chosen step, and an explanation label. toon fills the list from Stapregel values
 * and keeps the selected index where it can. Each row change updates the polygon and text and
 * emits stapGekozen, except while toon is filling the list. Arrow keys step through the list from
 * the dialog, the list and the buttons. Hiding the window emits gesloten. Veelhoekblad chains the
 * forces head to tail, fits them to its size, draws each side with an arrow, places labels outside
 * the polygon and adds a force scale.
 */
#include "explain/stappendlg.h"

#include "model/fixedformat.h"
#include "view/render.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace zd {

namespace {

constexpr int kMarge = 46;   // room around the polygon for the labels

// The force is formatted with a point and any point is replaced by `sep`, so "3.75" becomes "3,75"
// with a comma.
QString krachttekst(double kN, QChar sep)
{
    QString s = QString::fromStdString(krachtFormat(kN, '.'));
    if (sep != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), sep);
    return s;
}

// Loads and reactions are labelled with a kind word and the node number; bar sides carry only the
// bar number before the force.
QString zijtekst(const Krachtpijl& k, QChar sep)
{
    switch (k.soort) {
    case Krachtpijl::Soort::Last:
        return QStringLiteral("last %1: %2").arg(k.knoop).arg(krachttekst(k.kracht, sep));
    case Krachtpijl::Soort::Rolreactie:
        return QStringLiteral("rol %1: %2").arg(k.knoop).arg(krachttekst(k.kracht, sep));
    case Krachtpijl::Soort::Scharnierreactie:
        return QStringLiteral("scharnier %1: %2").arg(k.knoop).arg(krachttekst(k.kracht, sep));
    case Krachtpijl::Soort::Staaf:
        break;
    }
    return QStringLiteral("%1: %2").arg(k.staaf).arg(krachttekst(k.kracht, sep));
}

// An arrow head at `punt`, pointing along (ux, uy).
void pijlpunt(QPainter& p, QPointF punt, double ux, double uy)
{
    // Both strokes go 9 pixels back from the tip and 4 to either side; (ux, uy) must be a unit
    // vector for these lengths to hold.
    const double l = 9, b = 4;
    p.drawLine(punt, QPointF(punt.x() - l * ux + b * uy, punt.y() - l * uy - b * ux));
    p.drawLine(punt, QPointF(punt.x() - l * ux - b * uy, punt.y() - l * uy + b * ux));
}

} // namespace

// ---------------------------------------------------------------- Veelhoekblad

Veelhoekblad::Veelhoekblad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("veelhoek"));
    setMinimumSize(360, 300);
    setAutoFillBackground(true);
    QPalette wit = palette();
    wit.setColor(QPalette::Window, Qt::white);
    setPalette(wit);
}

// Stores the polygon, the text for an empty one and the separator, then schedules a repaint.
void Veelhoekblad::zetVeelhoek(std::vector<Krachtpijl> veelhoek, QString leeg, QChar sep)
{
    veelhoek_ = std::move(veelhoek);
    leeg_ = std::move(leeg);
    sep_ = sep;
    update();
}

// The corners are running sums of (fx, fy) from the origin, so n forces give n+1 corners. The box
// starts at 0, so it always holds the origin. Example: forces (3,0), (0,4), (−3,−4) give corners
// (0,0), (3,0), (3,4), (0,0), a 3×4 box centred on (1.5, 2).
Veelhoekblad::Indeling Veelhoekblad::indeling(const std::vector<Krachtpijl>& veelhoek, QSize maat)
{
    Indeling d;
    std::vector<QPointF> kN{QPointF(0, 0)};
    for (const Krachtpijl& k : veelhoek)
        kN.push_back(kN.back() + QPointF(k.fx, k.fy));
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (const QPointF& q : kN) {
        x0 = std::min(x0, q.x());
        x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y());
        y1 = std::max(y1, q.y());
    }
    // The 20 pixels below are kept for the scale bar; both sizes are at least 1 so the division
    // never divides by zero.
    const double w = std::max(1, maat.width() - 2 * kMarge), h = std::max(1, maat.height() - 2 * kMarge - 20);
    d.schaal = krachtschaal(std::max((x1 - x0) / w, (y1 - y0) / h), 1.0);
    const double ppk = d.schaal.pixelsPerKN;
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    for (const QPointF& q : kN)
        d.hoeken.push_back(QPointF(maat.width() / 2.0 + (q.x() - cx) * ppk, (maat.height() - 20) / 2.0 - (q.y() - cy) * ppk));
    return d;
}

// The label box is pushed from the side's midpoint along the unit normal, turned by `kant`. The
// distance is 6 plus half the box's extent along that normal. For a side from (0,0) to (100,0)
// with kant 1, n is (0,−1), so the box moves up by 6 + height/2. A zero-length side gets its label
// centred on the point.
QRectF Veelhoekblad::etiket(QPointF a, QPointF b, QSizeF maat, double kant)
{
    QRectF r(QPointF(0, 0), maat);
    QPointF midden = (a + b) / 2;
    const double l = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (l > 0) {
        // Far enough along the normal that the nearest corner keeps 6 pixels
        // from the line.
        const QPointF n((b.y() - a.y()) / l * kant, -(b.x() - a.x()) / l * kant);
        midden += n * (6 + std::fabs(n.x()) * maat.width() / 2 + std::fabs(n.y()) * maat.height() / 2);
    }
    r.moveCenter(midden);
    return r;
}

void Veelhoekblad::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The longest force decides whether the whole polygon counts as a point. With no forces at
    // all, leeg_ is shown instead.
    double grootste = 0;
    for (const Krachtpijl& k : veelhoek_)
        grootste = std::max(grootste, std::hypot(k.fx, k.fy));
    QString tekst = leeg_;
    if (!veelhoek_.empty() && krachtsoort(grootste) == Krachtsoort::Nul)
        tekst = QStringLiteral("Alle krachten op deze knoop zijn 0:\nde krachtenveelhoek is een punt.");
    else if (!veelhoek_.empty())
        tekst.clear();
    if (!tekst.isEmpty()) {
        p.setPen(Qt::darkGray);
        p.drawText(rect(), Qt::AlignCenter, tekst);
        return;
    }

    const Indeling d = indeling(veelhoek_, size());
    const QFontMetrics fm = p.fontMetrics();
    // Sides first, labels on top of them all.
    for (std::size_t i = 0; i < veelhoek_.size(); ++i) {
        const Krachtpijl& k = veelhoek_[i];
        const QColor kleur = k.soort == Krachtpijl::Soort::Staaf ? trekdrukkleur(k.kracht) : kleur::zwart;
        // Forces marked gevonden are drawn 3 pixels wide, the rest 2, and their labels are bold.
        p.setPen(QPen(kleur, k.gevonden ? 3 : 2, Qt::SolidLine, Qt::RoundCap));
        const QPointF a = d.hoeken[i], b = d.hoeken[i + 1];
        p.drawLine(a, b);
        const double l = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Sides of 12 pixels or less get no arrow head.
        if (l > 12)
            pijlpunt(p, b, (b.x() - a.x()) / l, (b.y() - a.y()) / l);
    }
    p.setPen(QPen(kleur::zwart, 1));
    p.setBrush(Qt::white);
    // A small white circle marks the first corner, where the chain of forces starts.
    p.drawEllipse(d.hoeken.front(), 3, 3);
    // Labels go outside the polygon: to the left of each side when it runs
    // clockwise on the screen, else to the right.
    double oppervlak = 0;
    // A shoelace sum over consecutive corners gives the signed area, whose sign sets `kant` to +1
    // (sum zero or more) or −1.
    for (std::size_t i = 0; i + 1 < d.hoeken.size(); ++i)
        oppervlak += d.hoeken[i].x() * d.hoeken[i + 1].y() - d.hoeken[i + 1].x() * d.hoeken[i].y();
    const double kant = oppervlak >= 0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < veelhoek_.size(); ++i) {
        const Krachtpijl& k = veelhoek_[i];
        const QString s = zijtekst(k, sep_);
        QFont f = p.font();
        f.setBold(k.gevonden);
        p.setFont(f);
        // The metrics are read after bold is set, so the box is wide enough for bold text.
        const QFontMetricsF maat = p.fontMetrics();
        const QRectF r = etiket(d.hoeken[i], d.hoeken[i + 1], QSizeF(maat.horizontalAdvance(s) + 4, maat.height()), kant);
        p.fillRect(r, Qt::white);
        p.setPen(k.soort == Krachtpijl::Soort::Staaf ? trekdrukkleur(k.kracht) : kleur::zwart);
        p.drawText(r, Qt::AlignCenter, s);
        // Bold is reset so the scale text drawn after the labels is plain.
        f.setBold(false);
        p.setFont(f);
    }

    // The force scale.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kleur::zwart, 1));
    // The scale bar sits 10 pixels from the bottom-left, stokPixels long, labelled in kN with the
    // window's separator.
    const int y = height() - 10, x = 10, x2 = 10 + d.schaal.stokPixels;
    p.drawLine(x, y, x2, y);
    p.drawLine(x, y - 4, x, y + 3);
    p.drawLine(x2, y - 4, x2, y + 3);
    p.drawText(QPoint(x2 + 6, y + fm.ascent() / 2 - 1),
               krachttekst(d.schaal.stokKN, sep_) + QStringLiteral(" kN"));
}

// ---------------------------------------------------------------- Tstappendlg

Tstappendlg::Tstappendlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("stappendlg"));
    setWindowTitle(QStringLiteral("Stap voor stap"));
    setModal(false);
    lijst = new QListWidget(this);
    lijst->setObjectName(QStringLiteral("lijst"));
    lijst->setMinimumWidth(260);
    // The filter lets left and right step even while the list has the focus; see eventFilter.
    lijst->installEventFilter(this);
    veelhoek = new Veelhoekblad(this);
    uitleg = new QLabel(this);
    uitleg->setObjectName(QStringLiteral("uitleg"));
    uitleg->setTextInteractionFlags(Qt::TextSelectableByMouse);
    uitleg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    uitleg->setMinimumHeight(uitleg->fontMetrics().height() * 8);
    Vorige1 = new QPushButton(QStringLiteral("&Vorige"), this);
    Vorige1->setObjectName(QStringLiteral("Vorige1"));
    Volgende1 = new QPushButton(QStringLiteral("V&olgende"), this);
    Volgende1->setObjectName(QStringLiteral("Volgende1"));
    Sluiten1 = new QPushButton(QStringLiteral("&Sluiten"), this);
    Sluiten1->setObjectName(QStringLiteral("Sluiten1"));
    for (QPushButton* b : {Vorige1, Volgende1, Sluiten1}) {
        b->setAutoDefault(false);
        // A button would take the arrows to move the focus; they step here.
        b->installEventFilter(this);
    }

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(veelhoek, 1);
    rechts->addWidget(uitleg);
    auto* boven = new QHBoxLayout;
    boven->addWidget(lijst);
    boven->addLayout(rechts, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Vorige1);
    knoppen->addWidget(Volgende1);
    knoppen->addStretch(1);
    knoppen->addWidget(Sluiten1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(boven, 1);
    v->addLayout(knoppen);

    // While vult_ is set, toon is rebuilding the list, so the row changes it causes show the step
    // but emit no stapGekozen.
    connect(lijst, &QListWidget::currentRowChanged, this, [this] {
        toonGekozen();
        if (!vult_)
            emit stapGekozen();
    });
    connect(Vorige1, &QPushButton::clicked, this, &Tstappendlg::vorige);
    connect(Volgende1, &QPushButton::clicked, this, &Tstappendlg::volgende);
    connect(Sluiten1, &QPushButton::clicked, this, &QDialog::close);
    resize(780, 480);
}

void Tstappendlg::toon(std::vector<Stapregel> regels, QChar sep)
{
    // Nothing happens when the rules and separator are unchanged and the list still holds one row
    // per rule.
    if (regels == regels_ && sep == sep_ && lijst->count() == int(regels_.size()))
        return;
    // The old row index is kept and clamped to the new list. Example: row 7 with 5 new rules gives
    // row 4; no previous row gives row 0; an empty list gives −1.
    const int was = gekozen();
    regels_ = std::move(regels);
    sep_ = sep;
    vult_ = true;
    lijst->clear();
    for (const Stapregel& r : regels_)
        lijst->addItem(QString::fromStdString(r.kop));
    const int n = lijst->count();
    lijst->setCurrentRow(n == 0 ? -1 : std::clamp(was < 0 ? 0 : was, 0, n - 1));
    vult_ = false;
    // Called again once filling is done, so the shown step matches regels_ whether or not the list
    // signalled a row change.
    toonGekozen();
}

int Tstappendlg::gekozen() const
{
    return lijst->currentRow();
}

void Tstappendlg::kies(int regel)
{
    // Out-of-range rows are ignored, so vorige on the first row and volgende on the last do
    // nothing. setCurrentRow fires currentRowChanged, which shows the step and emits stapGekozen.
    if (regel >= 0 && regel < lijst->count())
        lijst->setCurrentRow(regel);
}

void Tstappendlg::vorige()
{
    kies(gekozen() - 1);
}

void Tstappendlg::volgende()
{
    kies(gekozen() + 1);
}

std::optional<Stapbeeld> Tstappendlg::beeld() const
{
    const int i = gekozen();
    // Without a selected row there is no picture of the step.
    if (i < 0 || i >= int(regels_.size()))
        return std::nullopt;
    return regels_[static_cast<std::size_t>(i)].beeld;
}

void Tstappendlg::toonGekozen()
{
    const int i = gekozen();
    // Vorige is enabled from the second row on, Volgende up to the row before the last; both are
    // disabled with no selection.
    Vorige1->setEnabled(i > 0);
    Volgende1->setEnabled(i >= 0 && i + 1 < lijst->count());
    if (i < 0 || i >= int(regels_.size())) {
        uitleg->clear();
        // With no step chosen, the polygon is cleared and given no text for the empty case.
        veelhoek->zetVeelhoek({}, QString(), sep_);
        return;
    }
    const Stapregel& r = regels_[static_cast<std::size_t>(i)];
    uitleg->setText(QString::fromStdString(r.uitleg));
    veelhoek->zetVeelhoek(r.veelhoek, QStringLiteral("Bij deze stap hoort geen krachtenveelhoek."), sep_);
}

// Handles the arrows when the dialog itself has the key focus: left and up go back, right and down
// go forward.
void Tstappendlg::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        vorige();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        volgende();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

bool Tstappendlg::eventFilter(QObject* watched, QEvent* e)
{
    // The list moves up and down itself; left and right step as well. On a
    // button every arrow steps.
    if (e->type() == QEvent::KeyPress && (watched == lijst || qobject_cast<QPushButton*>(watched))) {
        // Returning true eats the key. On the list, up and down go on to its own handling, which
        // moves the current row and through currentRowChanged shows that step.
        const int k = static_cast<QKeyEvent*>(e)->key();
        const bool knop = watched != lijst;
        if (k == Qt::Key_Left || (knop && k == Qt::Key_Up)) {
            vorige();
            return true;
        }
        if (k == Qt::Key_Right || (knop && k == Qt::Key_Down)) {
            volgende();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void Tstappendlg::hideEvent(QHideEvent* e)
{
    // The dialog hides when Sluiten1 calls close, so gesloten is emitted for that as well as for
    // other ways of hiding it.
    QDialog::hideEvent(e);
    emit gesloten();
}

} // namespace zd
