/*
 * Draws a part truss as an image and builds the dialog in which the user ties that part to the
 * main truss. tekenDeel scales the node coordinates, turns y upward and draws the bars in red on
 * cyan, with two node numbers in black. The dialog shows the image in a fixed 320×200 panel above
 * the part length, a read-only node number of the part and two edits for the main-truss node and
 * the bar to replace. begin refills all of these before each exec, and showEvent puts the window
 * in the top-left corner of its screen's free area.
 */
#include "subtruss/deeldefdlg.h"
#include "ui/knoppenrij.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace zd {

QImage tekenDeel(const Model& deel, int a, int R, QSize grootte)
{
    QImage beeld(grootte, QImage::Format_RGB32);
    beeld.fill(QColor(0, 255, 255));
    // The scale is 0.33 as a Real6 holds it, turned back into a double.
    const double k = Real6(0.33);
    const int H = grootte.height();
    // Rows grow downward, so y is taken from the bottom edge: with H = 200, a node at (300, 300)
    // lands at about (99, 101) and one at y = 0 on the bottom row.
    const auto punt = [&](int i) {
        return QPoint(static_cast<int>(std::lround(k * deel.knoop[i].x)),
                      H - static_cast<int>(std::lround(k * deel.knoop[i].y)));
    };
    QPainter p(&beeld);
    p.setPen(QPen(Qt::red, 1));
    // Bars are numbered from 1; a bar with an end of 0 has no line to draw.
    for (int s = 1; s <= deel.aantalstaven; ++s) {
        const Staaf& st = deel.staaf[s];
        if (st.begin != 0 && st.eind != 0)
            p.drawLine(punt(st.begin), punt(st.eind));
    }
    // Both numbers are written only when neither is 0: a 15 pixels left of its point, R 5 pixels
    // right, both 5 pixels up, each in a 200×50 box aligned to its top-left corner.
    if (a != 0 && R != 0) {
        QFont font(QStringLiteral("ariel"));
        font.setPointSize(8);
        p.setFont(font);
        p.setPen(Qt::black);
        const auto schrijf = [&](QPoint hoek, int nummer) {
            p.drawText(QRect(hoek, QSize(200, 50)), Qt::AlignLeft | Qt::AlignTop, QString::number(nummer));
        };
        schrijf(punt(a) + QPoint(-15, -5), a);
        schrijf(punt(R) + QPoint(5, -5), R);
    }
    return beeld;
}

Tdeeldefdlg::Tdeeldefdlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Tdeeldefdlg"));
    auto* v = new QVBoxLayout(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Image1 covers the panel exactly, and beeldgrootte returns this size, so the drawing is
    // neither cut off nor stretched.
    Panel1->setFixedSize(320, 200);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 320, 200);
    v->addWidget(Panel1);

    Label2 = new QLabel(QStringLiteral("De deellengte is"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    v->addWidget(Label2);

    GroupBox1 = new QGroupBox(QStringLiteral("Opgave van het bevestigingspunt"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* f = new QFormLayout(GroupBox1);
    const auto veld = [&](const char* naam, const char* label) {
        auto* e = new QLineEdit(GroupBox1);
        e->setObjectName(QString::fromUtf8(naam));
        f->addRow(QString::fromUtf8(label), e);
        return e;
    };
    Edit1 = veld("Edit1", "Knoopnummer in het deeltrelmon");
    // Read-only: begin fills it with the part's node number.
    Edit1->setReadOnly(true);
    Edit2 = veld("Edit2", "Knoopnummer in het hoofdtrelmon");
    Edit3 = veld("Edit3", "Nummer van de te vervangen staaf");
    v->addWidget(GroupBox1);

    const Knoppenrij knoppen = knoppenrij(this, Volgorde::OkEerst, true, QStringLiteral("&Ok"), "Cancelbtn");
    okbtn = knoppen.ok;
    Cancelbtn = knoppen.cancel;
    v->addLayout(knoppen.rij);
}

QSize Tdeeldefdlg::beeldgrootte() const
{
    return Panel1->size();
}

// Edit2 and Edit3 are cleared so that an earlier import's answers are not read again, and the
// focus goes to the first field the user must fill in.
void Tdeeldefdlg::begin(const QString& caption, const QString& lengte, int a, const QImage& beeld)
{
    setWindowTitle(caption);
    Label2->setText(lengte);
    Image1->setPixmap(QPixmap::fromImage(beeld));
    Edit1->setText(QString::number(a));
    Edit2->clear();
    Edit3->clear();
    Edit2->setFocus();
}

void Tdeeldefdlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // With no screen known, the window stays where Qt placed it.
    if (const QScreen* s = screen())
        move(s->availableGeometry().topLeft());
}

} // namespace zd
