// The step window and the force diagram window on their own: choosing steps
// by click, keys and buttons; the force polygon to scale and in the colours
// of the drawing; lines of the diagram that answer a click and show a mark.
#include "analysis/analysis.h"
#include "analysis/cremona.h"
#include "analysis/fixtures.h"
#include "explain/krachtenplandlg.h"
#include "explain/plaatsing.h"
#include "explain/stappendlg.h"
#include "view/render.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zd;
using namespace zd::test;

namespace {

std::vector<Stapregel> prattRegels()
{
    Model m = pratt();
    Stappenverslag v;
    RekenOpties o;
    o.stappen = &v;
    bereken(m, o);
    return stapregels(m, v, false, '.');
}

QImage afbeelding(QWidget& w)
{
    QImage beeld(w.size(), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    w.render(&beeld);
    return beeld;
}

bool lijktOp(QColor c, QColor verwacht)
{
    return std::abs(c.red() - verwacht.red()) < 60 && std::abs(c.green() - verwacht.green()) < 60 &&
           std::abs(c.blue() - verwacht.blue()) < 60;
}

} // namespace

TEST(Stappendlg, StepsChosenByClickKeysAndButtons)
{
    const std::vector<Stapregel> regels = prattRegels();
    Tstappendlg dlg;
    dlg.toon(regels, QLatin1Char('.'));
    dlg.show();
    ASSERT_EQ(dlg.lijst->count(), 6);
    EXPECT_EQ(dlg.lijst->item(1)->text(), QStringLiteral("Ronde 1, knoop 1: staven 1 en 5"));
    EXPECT_EQ(dlg.gekozen(), 0);
    EXPECT_FALSE(dlg.Vorige1->isEnabled());
    EXPECT_EQ(dlg.uitleg->text().toStdString(), regels[0].uitleg);

    QSignalSpy gekozen(&dlg, &Tstappendlg::stapGekozen);
    dlg.Volgende1->click();
    EXPECT_EQ(dlg.gekozen(), 1);
    QTest::keyClick(dlg.lijst, Qt::Key_Right);
    EXPECT_EQ(dlg.gekozen(), 2);
    QTest::keyClick(dlg.lijst, Qt::Key_Down);
    EXPECT_EQ(dlg.gekozen(), 3);
    QTest::keyClick(dlg.lijst, Qt::Key_Left);
    EXPECT_EQ(dlg.gekozen(), 2);
    dlg.Vorige1->click();
    EXPECT_EQ(dlg.gekozen(), 1);
    // A clicked button keeps the focus: the arrows still step.
    QTest::keyClick(dlg.Volgende1, Qt::Key_Down);
    EXPECT_EQ(dlg.gekozen(), 2);
    QTest::keyClick(dlg.Vorige1, Qt::Key_Left);
    EXPECT_EQ(dlg.gekozen(), 1);
    const QRect rij = dlg.lijst->visualItemRect(dlg.lijst->item(5));
    QTest::mouseClick(dlg.lijst->viewport(), Qt::LeftButton, {}, rij.center());
    EXPECT_EQ(dlg.gekozen(), 5);
    EXPECT_FALSE(dlg.Volgende1->isEnabled());
    dlg.volgende();   // beyond the last: stays
    EXPECT_EQ(dlg.gekozen(), 5);
    EXPECT_EQ(gekozen.count(), 8);
    ASSERT_TRUE(dlg.beeld());
    EXPECT_EQ(dlg.beeld()->knopen, regels[5].beeld.knopen);
    EXPECT_EQ(dlg.uitleg->text().toStdString(), regels[5].uitleg);

    // The same lines again: nothing moves, nothing is announced. Fewer
    // lines (another truss): the last one is chosen.
    dlg.toon(regels, QLatin1Char('.'));
    EXPECT_EQ(dlg.gekozen(), 5);
    dlg.toon({regels[0], regels[1]}, QLatin1Char('.'));
    EXPECT_EQ(dlg.gekozen(), 1);
    EXPECT_EQ(gekozen.count(), 8);

    QSignalSpy gesloten(&dlg, &Tstappendlg::gesloten);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(gesloten.count(), 1);
}

TEST(Stappendlg, ForcePolygonClosesToScaleInTheDrawingsColours)
{
    const std::vector<Stapregel> regels = prattRegels();
    const QSize maat(420, 320);
    for (const Stapregel& r : regels) {
        SCOPED_TRACE(r.kop);
        const Veelhoekblad::Indeling d = Veelhoekblad::indeling(r.veelhoek, maat);
        ASSERT_EQ(d.hoeken.size(), r.veelhoek.size() + 1);
        EXPECT_LE(std::hypot(d.hoeken.back().x() - d.hoeken.front().x(), d.hoeken.back().y() - d.hoeken.front().y()),
                  1e-6);
        for (std::size_t i = 0; i < r.veelhoek.size(); ++i) {
            // Screen y runs down: each side is its force turned upside down, to scale.
            const QPointF zij = d.hoeken[i + 1] - d.hoeken[i];
            EXPECT_NEAR(zij.x(), r.veelhoek[i].fx * d.schaal.pixelsPerKN, 1e-6);
            EXPECT_NEAR(zij.y(), -r.veelhoek[i].fy * d.schaal.pixelsPerKN, 1e-6);
            EXPECT_GE(d.hoeken[i].x(), 0);
            EXPECT_LE(d.hoeken[i].x(), maat.width());
        }
    }

    // Node 1: bar 1 pulls (blue), bar 5 pushes (red).
    Veelhoekblad blad;
    blad.resize(maat);
    blad.zetVeelhoek(regels[1].veelhoek, QString(), QLatin1Char('.'));
    const QImage beeld = afbeelding(blad);
    const Veelhoekblad::Indeling d = Veelhoekblad::indeling(regels[1].veelhoek, maat);
    for (std::size_t i = 0; i < regels[1].veelhoek.size(); ++i) {
        const Krachtpijl& k = regels[1].veelhoek[i];
        const QPointF q = d.hoeken[i] + (d.hoeken[i + 1] - d.hoeken[i]) * 0.3;
        const QColor c = beeld.pixelColor(q.toPoint());
        SCOPED_TRACE(k.staaf);
        EXPECT_TRUE(lijktOp(c, k.soort != Krachtpijl::Soort::Staaf ? kleur::zwart
                               : k.kracht > 0                       ? kleur::blauw
                                                                    : kleur::rood))
            << c.name().toStdString();
    }

    // A step without a polygon says so instead.
    blad.zetVeelhoek({}, QStringLiteral("Bij deze stap hoort geen krachtenveelhoek."), QLatin1Char('.'));
    EXPECT_EQ(blad.leegtekst(), QStringLiteral("Bij deze stap hoort geen krachtenveelhoek."));
}

TEST(Krachtenplandlg, ALineAnswersAClickAndShowsTheMark)
{
    Model m = dakspant();
    bereken(m);
    const Krachtenplan plan = krachtenplan(m);
    ASSERT_TRUE(plan.getekend);
    Tkrachtenplandlg dlg;
    dlg.resize(640, 600);
    dlg.toon(plan, 0, QLatin1Char('.'));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    Cremonablad& blad = *dlg.blad;
    EXPECT_TRUE(blad.isVisible());
    EXPECT_FALSE(dlg.melding->isVisible());

    // Every bar's line on the screen: its force upside down, to the scale shown.
    const double ppk = blad.schaal().pixelsPerKN;
    for (const Cremonalijn& l : plan.lijnen) {
        const QPointF zij = blad.naarScherm(l.naar) - blad.naarScherm(l.van);
        EXPECT_NEAR(zij.x(), (l.naar.x - l.van.x) * ppk, 1e-6);
        EXPECT_NEAR(zij.y(), -(l.naar.y - l.van.y) * ppk, 1e-6);
    }

    QSignalSpy klik(&dlg, &Tkrachtenplandlg::staafAangeklikt);
    const auto geel = [](const QImage& beeld, QPointF a, QPointF b, int& ver) {
        int n = 0;
        ver = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x) {
                if (beeld.pixel(x, y) != QColor(255, 225, 0).rgb())
                    continue;
                ++n;
                // Distance from the marked line.
                const QPointF d = b - a, p(x + 0.5, y + 0.5);
                const double t = std::clamp(((p - a).x() * d.x() + (p - a).y() * d.y()) / (d.x() * d.x() + d.y() * d.y()), 0.0, 1.0);
                if (std::hypot(p.x() - (a + t * d).x(), p.y() - (a + t * d).y()) > 7)
                    ++ver;
            }
        return n;
    };
    int ver = 0;
    EXPECT_EQ(geel(afbeelding(blad), {}, {1, 1}, ver), 0);
    int geklikt = 0;
    for (const Cremonalijn& l : plan.lijnen) {
        if (l.soort != Cremonalijn::Soort::Staaf || std::fabs(l.kracht) < 1)
            continue;
        SCOPED_TRACE(l.staaf);
        const QPointF a = blad.naarScherm(l.van), b = blad.naarScherm(l.naar);
        // Clicked on its number, in the middle of the line.
        klik.clear();
        QTest::mouseClick(&blad, Qt::LeftButton, {}, ((a + b) / 2).toPoint());
        ASSERT_EQ(klik.count(), 1);
        EXPECT_EQ(klik[0][0].toInt(), l.staaf);
        ++geklikt;

        // Marked: a wide yellow band along its line, nowhere else.
        dlg.toon(plan, l.staaf, QLatin1Char('.'));
        EXPECT_EQ(blad.gemarkeerd(), l.staaf);
        EXPECT_GT(geel(afbeelding(blad), a, b, ver), 20);
        EXPECT_EQ(ver, 0);
    }
    EXPECT_GE(geklikt, 8);
    klik.clear();
    QTest::mouseClick(&blad, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(klik.count(), 0);

    // No diagram: the reason instead.
    Model p = prisma();
    bereken(p);
    dlg.toon(krachtenplan(p), 0, QLatin1Char('.'));
    EXPECT_FALSE(blad.isVisible());
    EXPECT_TRUE(dlg.melding->isVisible());
    EXPECT_EQ(dlg.melding->text(),
              QStringLiteral("Het krachtenplan kan pas worden getekend als alle staafkrachten berekend zijn."));
}

TEST(Plaatsing, BesideTheDrawingAndNotOnTheOtherWindow)
{
    const QRect scherm(0, 0, 1600, 1000), hoofd(0, 38, 1600, 962);
    const QSize stap(780, 480), plan(620, 560);
    // Alone: at the right of the main window, below its menu.
    const QRect eerste(plaatsNaast(hoofd, stap, scherm, std::nullopt), stap);
    EXPECT_EQ(eerste.topLeft(), QPoint(hoofd.right() - 16 - stap.width(), hoofd.top() + 60));
    // The second one beside the first, wholly on the screen.
    const QRect tweede(plaatsNaast(hoofd, plan, scherm, eerste), plan);
    EXPECT_FALSE(tweede.intersects(eerste));
    EXPECT_TRUE(scherm.contains(tweede));
    // No room at the left: below it, where that fits.
    const QRect smal(0, 0, 1000, 1300);
    const QRect boven(plaatsNaast(smal, stap, smal, std::nullopt), stap);
    const QRect daaronder(plaatsNaast(smal, plan, smal, boven), plan);
    EXPECT_FALSE(daaronder.intersects(boven));
    EXPECT_TRUE(smal.contains(daaronder));
    // A screen too small for both: on the screen all the same.
    const QRect klein(0, 0, 800, 600);
    const QRect a(plaatsNaast(klein, stap, klein, std::nullopt), stap);
    EXPECT_TRUE(klein.contains(QRect(plaatsNaast(klein, plan, klein, a), plan)));
    // Room for neither beside nor below: as little of the other covered as
    // the screen allows: at the screen's left edge, the first window 17 px
    // from the right edge leaves 603 px for 620.
    const QRect midden(0, 0, 1400, 900), hoofdM(0, 38, 1400, 862);
    const QRect s(plaatsNaast(hoofdM, stap, midden, std::nullopt), stap);
    const QRect k(plaatsNaast(hoofdM, plan, midden, s), plan);
    EXPECT_TRUE(midden.contains(k));
    EXPECT_EQ(k.intersected(s).width(), 17);
}

TEST(Stappendlg, SideLabelsLieBesideTheirSideNeverOnIt)
{
    const QSizeF tekst(70, 14);
    for (QPointF b : {QPointF(100, 0), QPointF(0, 100), QPointF(-80, 60), QPointF(30, -90)})
        for (double kant : {1.0, -1.0}) {
            const QRectF r = Veelhoekblad::etiket(QPointF(0, 0), b, tekst, kant);
            EXPECT_EQ(r.size(), tekst);
            // Every corner on the same side of the side's line, clear of it.
            const double l = std::hypot(b.x(), b.y());
            for (QPointF c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
                const double afstand = (c.x() * b.y() - c.y() * b.x()) / l * kant;
                EXPECT_GE(afstand, 4) << b.x() << "," << b.y() << " " << kant;
            }
        }
}
