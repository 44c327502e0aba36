// How the forces are found, as the main window shows it: the step window
// beside the drawing, the tension/compression colours with their legend, the
// zero-force bars by the rules, and the force diagram whose lines and the
// drawing's bars mark each other. Every window follows the truss as it
// changes under it.
#include "analysis/cremona.h"
#include "analysis/fixtures.h"
#include "app/paintbox.h"
#include "app/tform1.h"
#include "explain/krachtenplandlg.h"
#include "explain/stappendlg.h"
#include "export/blad.h"
#include "support/scripteddialogs.h"
#include "support/truss.h"
#include "view/render.h"
#include "view/transform.h"
#include "window_fixture.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace zd;

namespace {

class Uitleg : public zd::test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
        laad(zd::test::pratt());
        ui.asked.clear();
    }
    // A truss of the tests, calculated and drawn without bar labels.
    void laad(const Model& model)
    {
        m() = model;
        v().toonstaafnummers = false;
        form->uitrekenen(true);
        form->herteken();
    }
    QAction* actie(const char* naam) { return form->findChild<QAction*>(QString::fromLatin1(naam)); }
    QPointF scherm(int knoop)
    {
        const auto p = naarscherm(v(), m().knoop[knoop].x, m().knoop[knoop].y);
        return {double(p->x), double(p->y)};
    }
    // A point a fraction of the way along bar s on the drawing.
    QPoint langs(int s, double t = 0.3)
    {
        const QPointF a = scherm(m().staaf[s].begin), b = scherm(m().staaf[s].eind);
        return (a + (b - a) * t).toPoint();
    }
    QColor pixel(QPoint p) { return form->PaintBox1->picture().pixelColor(p); }
    int telKleur(QPoint midden, int straal, const QColor& kleur)
    {
        int n = 0;
        for (int y = midden.y() - straal; y <= midden.y() + straal; ++y)
            for (int x = midden.x() - straal; x <= midden.x() + straal; ++x)
                n += pixel({x, y}) == kleur;
        return n;
    }
    Tstappendlg& stappen() { return form->stappendlg(); }
    Tkrachtenplandlg& plan() { return form->krachtenplandlg(); }
};

} // namespace

TEST_F(Uitleg, StepByStepShowsOnlyTheForcesKnownAndTheNodeOfTheStep)
{
    EXPECT_FALSE(stappen().isVisible());
    form->FormKeyDown(Qt::Key_T, Qt::NoModifier);
    ASSERT_TRUE(stappen().isVisible());
    ASSERT_EQ(stappen().lijst->count(), 6);
    EXPECT_EQ(stappen().gekozen(), 0);
    EXPECT_EQ(stappen().lijst->item(0)->text(), QStringLiteral("Oplegreacties"));
    // The reactions first: no bar known yet.
    EXPECT_EQ(pixel(langs(1)), kleur::limoen);
    EXPECT_EQ(pixel(langs(5)), kleur::limoen);

    // Arrow keys of the main window step on: node 1 solves bars 1 and 5.
    form->FormKeyDown(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(stappen().gekozen(), 1);
    EXPECT_EQ(pixel(langs(1)), kleur::rood);
    EXPECT_EQ(pixel(langs(5)), kleur::rood);
    EXPECT_EQ(pixel(langs(2)), kleur::limoen);
    // Node 1 ringed, its bars wide.
    EXPECT_GT(telKleur(scherm(1).toPoint(), 10, kleur::stap), 12);
    EXPECT_EQ(telKleur(scherm(2).toPoint(), 10, kleur::stap), 0);
    EXPECT_EQ(pixel(langs(1) + QPoint(0, 1)), kleur::rood);
    EXPECT_NE(pixel(langs(2) + QPoint(0, 1)), kleur::limoen);
    // Force labels only for the forces known: bar 1's, not bar 2's.
    v().toonkrachten = true;
    form->herteken();
    const auto tekst = [&](int s) { return telKleur(langs(s, 0.5), 6, kleur::zwart); };
    EXPECT_GT(tekst(1), 5);
    EXPECT_EQ(tekst(2), 0);

    // "Volgende" to the end: every bar calculated; the node of the last step.
    stappen().Volgende1->click();
    form->FormKeyDown(Qt::Key_Down, Qt::NoModifier);
    form->FormKeyDown(Qt::Key_Down, Qt::NoModifier);
    form->FormKeyDown(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(stappen().gekozen(), 5);
    EXPECT_GT(telKleur(scherm(6).toPoint(), 10, kleur::stap), 12);
    // Above the load arrows and off the labels.
    for (int s = 1; s <= 9; ++s)
        EXPECT_EQ(pixel(langs(s, 0.7)), kleur::rood) << "bar " << s;
    EXPECT_GT(tekst(2), 5);
    form->FormKeyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(stappen().gekozen(), 4);

    // A sheet for export or print carries the whole calculation, not the
    // step the screen shows: no bar is left uncalculated on it.
    form->FormKeyDown(Qt::Key_Left, Qt::NoModifier);
    ASSERT_EQ(pixel(langs(8, 0.7)), kleur::limoen);
    const std::optional<Blad> blad =
        Blad::maak(m(), v(), QLatin1Char('.'), {QStringLiteral("pratt.trm"), QStringLiteral("1-1-2026")});
    ASSERT_TRUE(blad);
    QImage vel(blad->maat(), QImage::Format_RGB32);
    vel.fill(Qt::white);
    {
        QPainter p(&vel);
        blad->teken(p);
    }
    int limoen = 0, rood = 0, ring = 0;
    for (int y = 0; y < vel.height(); ++y)
        for (int x = 0; x < vel.width(); ++x) {
            const QColor c(vel.pixel(x, y));
            limoen += c == kleur::limoen;
            rood += c == kleur::rood;
            ring += c == kleur::stap;
        }
    EXPECT_EQ(limoen, 0);
    EXPECT_EQ(ring, 0);
    EXPECT_GT(rood, 500);
    form->FormKeyDown(Qt::Key_Right, Qt::NoModifier);

    // Closed: the whole calculation again, nothing ringed; plain arrows do nothing.
    stappen().close();
    EXPECT_FALSE(v().stap);
    EXPECT_EQ(pixel(langs(8, 0.7)), kleur::rood);
    EXPECT_EQ(telKleur(scherm(5).toPoint(), 10, kleur::stap), 0);
    const Model voor = m();
    form->FormKeyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(m().knoop[1], voor.knoop[1]);
}

TEST_F(Uitleg, TheStepWindowFollowsTheTrussAsItChanges)
{
    form->FormKeyDown(Qt::Key_T, Qt::NoModifier);
    stappen().kies(3);
    // Every node one unit to the left: a new calculation of a new truss.
    form->FormKeyDown(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(stappen().gekozen(), 3);
    ASSERT_TRUE(v().stap);
    EXPECT_EQ(v().stap->kenmerk, krachtenkenmerk(m()));
    EXPECT_EQ(stappen().regels()[3].beeld.kenmerk, krachtenkenmerk(m()));
    EXPECT_EQ(form->stappen().kenmerk, krachtenkenmerk(m()));

    // Undone: the steps of the truss as it was.
    form->Undo1Click();
    EXPECT_EQ(v().stap->kenmerk, krachtenkenmerk(m()));
    EXPECT_EQ(stappen().lijst->count(), 6);

    // A bar too few: nothing calculated, the window says so.
    form->FormKeyDown(Qt::Key_Left, Qt::ShiftModifier);
    m().staaf[9] = {};
    form->uitrekenen(true);
    form->herteken();
    ASSERT_EQ(stappen().lijst->count(), 1);
    EXPECT_EQ(stappen().lijst->item(0)->text(), QStringLiteral("Geen berekening"));

    // A new, empty truss under the open windows.
    ui.queue.emplace_back(std::in_place_type<UserDialogs::SaveAnswer>, UserDialogs::SaveAnswer::DontSave);
    form->Nieuw1Click();
    EXPECT_EQ(stappen().lijst->item(0)->text(), QStringLiteral("Geen berekening"));
    EXPECT_TRUE(form->stappen().stappen.empty());
}

TEST_F(Uitleg, TensionBlueCompressionRedZeroGreyWithALegendOffByDefault)
{
    QAction* kleuren = actie("Trekdrukkleuren1");
    ASSERT_TRUE(kleuren);
    EXPECT_FALSE(v().trekdruk);
    EXPECT_FALSE(kleuren->isChecked());
    // The plain drawing: every calculated bar red, no legend.
    EXPECT_EQ(pixel(langs(1)), kleur::rood);
    EXPECT_EQ(pixel(langs(9)), kleur::rood);
    EXPECT_EQ(pixel({kLegendaHoek, kLegendaHoek}), kleur::wit);

    form->FormKeyDown(Qt::Key_B, Qt::NoModifier);
    EXPECT_TRUE(kleuren->isChecked());
    EXPECT_EQ(pixel(langs(1)), kleur::blauw);   // lower chord: tension
    EXPECT_EQ(pixel(langs(5)), kleur::rood);    // end diagonal: compression
    EXPECT_EQ(pixel(langs(9)), kleur::grijs);   // middle diagonal: zero
    // The legend in the top-left corner: its border, and a blue sample line
    // on its first row.
    EXPECT_EQ(pixel({kLegendaHoek, kLegendaHoek}), kleur::zwart);
    const QSize legenda = legendamaat(&form->PaintBox1->picture(), v());
    EXPECT_GT(legenda.width(), 40);
    int blauw = 0;
    for (int x = kLegendaHoek; x < kLegendaHoek + legenda.width(); ++x)
        for (int y = kLegendaHoek; y < kLegendaHoek + legenda.height() / 4 + 3; ++y)
            blauw += pixel({x, y}) == kleur::blauw;
    EXPECT_GE(blauw, 20);

    // Blue means tension here: the marked bar keeps the colour of its
    // force, over a yellow band as in the force diagram.
    v().gemarkeerdestaaf = 5;
    form->herteken();
    EXPECT_EQ(pixel(langs(5)), kleur::rood);
    EXPECT_GT(telKleur(langs(5), 4, kleur::markering), 10);
    EXPECT_EQ(telKleur(langs(1), 4, kleur::markering), 0);
    v().gemarkeerdestaaf = 0;

    // The export carries the colours and the legend, beside the title block.
    const std::optional<Blad> blad = Blad::maak(m(), v(), QLatin1Char('.'), {QStringLiteral("pratt.trm"), QStringLiteral("1-1-2026")});
    ASSERT_TRUE(blad);
    ASSERT_FALSE(blad->legenda().isEmpty());
    EXPECT_FALSE(blad->legenda().intersects(blad->titelblok()));
    EXPECT_FALSE(blad->legenda().intersects(blad->tekening()));
    QImage vel(blad->maat(), QImage::Format_RGB32);
    vel.fill(Qt::white);
    {
        QPainter p(&vel);
        blad->teken(p);
    }
    int legendaBlauw = 0, tekeningBlauw = 0;
    for (int y = 0; y < vel.height(); ++y)
        for (int x = 0; x < vel.width(); ++x)
            if (QColor(vel.pixel(x, y)) == kleur::blauw)
                ++(blad->legenda().contains(x, y) ? legendaBlauw : tekeningBlauw);
    EXPECT_GE(legendaBlauw, 20);
    EXPECT_GE(tekeningBlauw, 200);   // the lower chord and the post

    form->FormKeyDown(Qt::Key_B, Qt::NoModifier);
    EXPECT_FALSE(kleuren->isChecked());
    EXPECT_EQ(pixel(langs(1)), kleur::rood);
    // Without the colours the marked bar is blue again, with no band.
    v().gemarkeerdestaaf = 5;
    form->herteken();
    EXPECT_EQ(pixel(langs(5)), kleur::blauw);
    EXPECT_EQ(telKleur(langs(5), 4, kleur::markering), 0);
    v().gemarkeerdestaaf = 0;
    form->herteken();
    EXPECT_EQ(pixel({kLegendaHoek, kLegendaHoek}), kleur::wit);
}

TEST_F(Uitleg, ZeroForceBarsPointedOutAndExplainedInTheStepWindow)
{
    laad(zd::test::uitkraging());
    const QPoint naast9 = langs(9, 0.5) + QPoint(0, 3);
    EXPECT_NE(pixel(naast9), kleur::nulstaaf);

    form->FormKeyDown(Qt::Key_O, Qt::NoModifier);
    EXPECT_TRUE(actie("Nulstaven1")->isChecked());
    ASSERT_TRUE(stappen().isVisible());
    EXPECT_EQ(stappen().gekozen(), 0);
    EXPECT_EQ(stappen().lijst->item(0)->text(), QStringLiteral("Knoop 7, regel 1: nulstaven 9 en 10"));
    EXPECT_EQ(stappen().lijst->item(3)->text(), QStringLiteral("Knoop 3, regel 1: nulstaven 1 en 5"));
    EXPECT_EQ(stappen().lijst->item(4)->text(), QStringLiteral("Oplegreacties"));
    EXPECT_NE(stappen().uitleg->text().indexOf(QStringLiteral("regel 1")), -1);
    // The band under each zero bar; at a rule, before any calculation, the
    // bars show no force.
    for (int s : {1, 2, 4, 5, 6, 8, 9, 10})
        EXPECT_GT(telKleur(langs(s, 0.5), 4, kleur::nulstaaf), 4) << "bar " << s;
    for (int s : {3, 7, 11})
        EXPECT_EQ(telKleur(langs(s, 0.5), 4, kleur::nulstaaf), 0) << "bar " << s;
    EXPECT_EQ(pixel(langs(3)), kleur::limoen);
    EXPECT_GT(telKleur(scherm(7).toPoint(), 10, kleur::stap), 12);

    form->FormKeyDown(Qt::Key_O, Qt::NoModifier);
    EXPECT_FALSE(actie("Nulstaven1")->isChecked());
    EXPECT_EQ(telKleur(langs(9, 0.5), 4, kleur::nulstaaf), 0);
    EXPECT_EQ(stappen().lijst->item(0)->text(), QStringLiteral("Oplegreacties"));
}

TEST_F(Uitleg, ForceDiagramLinesAndDrawnBarsMarkEachOther)
{
    // Closed, a click on a bar marks nothing (as it always did).
    form->PaintBox1->repaintNow();
    klik(langs(1).x(), langs(1).y());
    EXPECT_EQ(v().gemarkeerdestaaf, 0);

    form->FormKeyDown(Qt::Key_L, Qt::NoModifier);
    ASSERT_TRUE(plan().isVisible());
    Cremonablad& blad = *plan().blad;
    plan().resize(640, 600);
    ASSERT_TRUE(blad.plan().getekend);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&plan()));

    // A click on bar 5's line marks it in the drawing (blue).
    for (const Cremonalijn& l : blad.plan().lijnen) {
        if (l.staaf != 5)
            continue;
        QTest::mouseClick(&blad, Qt::LeftButton, {}, ((blad.naarScherm(l.van) + blad.naarScherm(l.naar)) / 2).toPoint());
    }
    EXPECT_EQ(v().gemarkeerdestaaf, 5);
    EXPECT_EQ(pixel(langs(5)), kleur::blauw);
    EXPECT_EQ(blad.gemarkeerd(), 5);

    // A click on bar 1 in the drawing marks its line; on empty paper, nothing.
    klik(langs(1).x(), langs(1).y());
    EXPECT_EQ(v().gemarkeerdestaaf, 1);
    EXPECT_EQ(blad.gemarkeerd(), 1);
    klik(790, 20);
    EXPECT_EQ(v().gemarkeerdestaaf, 0);
    EXPECT_EQ(blad.gemarkeerd(), 0);

    // The joints stop: the window says why there is no diagram.
    laad(zd::test::prisma());
    EXPECT_TRUE(plan().melding->isVisible());
    EXPECT_EQ(plan().melding->text(),
              QStringLiteral("Het krachtenplan kan pas worden getekend als alle staafkrachten berekend zijn."));
    laad(zd::test::dakspant());
    EXPECT_TRUE(blad.isVisible());
    EXPECT_EQ(blad.plan(), krachtenplan(m()));

    // Another truss starts unmarked: bar 5 of the old truss is not bar 5 here.
    klik(langs(5).x(), langs(5).y());
    ASSERT_EQ(v().gemarkeerdestaaf, 5);
    ui.queue.emplace_back(std::in_place_type<UserDialogs::SaveAnswer>, UserDialogs::SaveAnswer::DontSave);
    form->Nieuw1Click();
    EXPECT_EQ(v().gemarkeerdestaaf, 0);
    EXPECT_EQ(blad.gemarkeerd(), 0);
}

TEST_F(Uitleg, NewEntriesAreSafeAtAnyMomentAndNeverAsk)
{
    const char* namen[] = {"Stapvoorstap1", "Trekdrukkleuren1", "Nulstaven1", "Krachtenplan1"};
    // A mechanism: node 2 on the line of its two bars, loaded across it.
    Model mechanisme = zd::test::truss({{100, 100}, {300, 100}, {500, 100}, {300, 300}},
                                       {{1, 2}, {2, 3}, {1, 4}, {3, 4}, {1, 3}});
    mechanisme.last[2] = Last{0, 1000};
    mechanisme.last[4] = Last{0, 1000};
    zd::test::steunen(mechanisme, 1, 3);
    const Model trussen[] = {Model{}, zd::test::prisma(), zd::test::driehoek(0), zd::test::brug().m, mechanisme};
    for (const Model& t : trussen) {
        laad(t);
        for (const char* naam : namen) {
            SCOPED_TRACE(naam);
            ASSERT_TRUE(actie(naam));
            actie(naam)->trigger();
        }
        if (&t == &trussen[4]) {
            EXPECT_TRUE(v().mechanisme);
            // The reactions, then node 4, the only node solved.
            const int n = stappen().lijst->count();
            ASSERT_GE(n, 2);
            EXPECT_EQ(stappen().lijst->item(n - 2)->text(), QStringLiteral("Oplegreacties"));
            EXPECT_EQ(stappen().lijst->item(n - 1)->text(), QStringLiteral("Ronde 1, knoop 4: staven 3 en 4"));
            EXPECT_FALSE(plan().melding->text().isEmpty());
        }
        // The truss changes under the open windows in every way at once.
        m().staaf[1] = {};
        m().aantalknopen = 0;
        form->herteken();
        form->uitrekenen(true);
        form->herteken();
    }
    EXPECT_TRUE(ui.asked.empty());
}
