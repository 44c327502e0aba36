// The calculation as the main window runs it: messages shown by commands,
// never by the recalculation on activation; the Ritter command.
#include "analysis/analysis.h"
#include "app/paintbox.h"
#include "app/ritterdlg.h"
#include "app/tform1.h"
#include "model/trussfile.h"
#include "support/scripteddialogs.h"
#include "support/truss.h"
#include "view/render.h"
#include "view/transform.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zd;
using zd::test::Asked;
using zd::test::ScriptedDialogs;

namespace {

// Two triangles joined by three bars: every node has three bars, so the
// method of joints cannot start anywhere.
Model prisma()
{
    Model m = zd::test::truss({{100, 100}, {500, 100}, {300, 450}, {220, 180}, {380, 220}, {310, 320}},
                              {{1, 2}, {2, 3}, {1, 3}, {4, 5}, {5, 6}, {4, 6}, {1, 4}, {2, 5}, {3, 6}});
    m.scharnierknoop = 1;
    m.rolknoop = 2;
    m.last[3].v = 10;
    return m;
}

class WindowCalculation : public zd::test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_FALSE(schrijffile(dir.filePath("prisma.trm").toStdString(), prisma()));
        start();
        ui.asked.clear();
    }
};

} // namespace

TEST_F(WindowCalculation, OpenShowsTheLongMessageOnceAndActivationStaysSilent)
{
    ui.answer(std::optional<QString>(dir.filePath("prisma.trm")));
    form->Open1Click();
    ASSERT_EQ(ui.of(Asked::Information).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Information)[0].text.toStdString(), kTekstRitterNodig);
    EXPECT_TRUE(ui.of(Asked::Warning).empty());

    // A modal dialog opened and closed: the window is activated again and
    // recalculates without bringing the message back.
    form->Schaal1Click();
    ASSERT_EQ(ui.of(Asked::Dialog).size(), 1u);
    form->FormActivate();
    form->FormActivate();
    EXPECT_EQ(berichten(), 1);
    EXPECT_EQ(form->model().berekend[1], 0);
}

TEST_F(WindowCalculation, NewEmptyTrussActivatesWithoutTheDeterminacyWarning)
{
    form->Nieuw1Click();
    form->FormActivate();
    EXPECT_EQ(berichten(), 0);
    // Switching the forces on is a command: it shows the warning.
    form->Krachten1Click();
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text.toStdString(), kTekstNietBepaald);
}

TEST_F(WindowCalculation, RitterRefusesThroughTheDialogAndThenSolves)
{
    ui.answer(std::optional<QString>(dir.filePath("prisma.trm")));
    form->Open1Click();
    ui.asked.clear();
    auto kies = [this](int s1, int s2, int s3) {
        ui.onDialog([=](QDialog& d) {
            auto& r = dynamic_cast<Tritterdlg&>(d);
            EXPECT_EQ(r.staaf1spin->maximum(), 9);
            r.staaf1spin->setValue(s1);
            r.staaf2spin->setValue(s2);
            r.staaf3spin->setValue(s3);
            return int(QDialog::Accepted);
        });
        form->Ritter1Click();
    };
    kies(4, 4, 5);
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text.toStdString(), kTekstRitterGelijk);

    // Cancel changes nothing and says nothing.
    form->Ritter1Click();
    EXPECT_EQ(berichten(), 1);

    // Bars 1-2 and 1-3 (meeting at node 1) and bar 3-6 do not cut the
    // prism in two: refused, nothing calculated.
    kies(9, 1, 3);
    ASSERT_EQ(ui.of(Asked::Warning).size(), 2u);
    EXPECT_EQ(ui.of(Asked::Warning)[1].text.toStdString(), tekstGeenSnede(9, 1, 3));
    for (int s = 1; s <= 9; ++s)
        EXPECT_EQ(form->model().berekend[s], 0);
    EXPECT_FALSE(form->model().ritteractief);

    // A triangle and a braced quadrilateral joined by three bars: the
    // section through A-E and B-E (meeting at E) and C-G gives C-G its
    // force, and the joints do the rest.
    Model delen = zd::test::truss({{100, 100}, {250, 200}, {100, 300}, {450, 200}, {600, 100}, {750, 200}, {600, 300}},
                                  {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {4, 6}, {1, 5}, {2, 5}, {3, 7}});
    delen.last[2].v = 10;
    delen.last[3] = {3, 4};
    delen.last[7].v = 5;
    delen.scharnierknoop = 1;
    delen.rolknoop = 6;
    ASSERT_FALSE(schrijffile(dir.filePath("delen.trm").toStdString(), delen));
    ui.answer(std::optional<QString>(dir.filePath("delen.trm")));
    form->Open1Click();
    ui.onDialog([](QDialog& d) {
        auto& r = dynamic_cast<Tritterdlg&>(d);
        r.staaf1spin->setValue(11);
        r.staaf2spin->setValue(9);
        r.staaf3spin->setValue(10);
        return int(QDialog::Accepted);
    });
    ui.asked.clear();
    form->Ritter1Click();
    EXPECT_EQ(berichten(), 0);
    for (int s = 1; s <= 11; ++s)
        EXPECT_EQ(form->model().berekend[s], 1) << "bar " << s;
    EXPECT_TRUE(form->model().ritteractief);
    // A later activation keeps the flags.
    form->FormActivate();
    EXPECT_EQ(form->model().berekend[11], 1);
    // Moving a node changes the truss: the Ritter force goes with it.
    form->model().geselecteerd[7] = 1;
    form->FormKeyDown(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_FALSE(form->model().ritteractief);
    EXPECT_EQ(form->model().berekend[11], 0);
}

namespace {

// Triangle on a 400-unit span with its top node 3 at (300, 101), 10 kN down.
Model spits()
{
    Model m = zd::test::truss({{100, 100}, {500, 100}, {300, 101}}, {{1, 2}, {1, 3}, {2, 3}});
    m.scharnierknoop = 1;
    m.rolknoop = 2;
    m.last[3].v = 10;
    return m;
}

int oranje(const QImage& beeld)
{
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            n += QColor(beeld.pixel(x, y)) == kleur::oranje;
    return n;
}

} // namespace

TEST_F(WindowCalculation, MovedNodesGetTheForcesOfTheirNewPlace)
{
    Model driehoek = spits();
    driehoek.knoop[3].y = 300;
    ASSERT_FALSE(schrijffile(dir.filePath("driehoek.trm").toStdString(), driehoek));
    ui.answer(std::optional<QString>(dir.filePath("driehoek.trm")));
    form->Open1Click();
    ASSERT_EQ(m().berekend[2], 1);
    const double voor = m().staafkracht[2];
    m().geselecteerd[3] = 1;

    // Ctrl+drag 50 pixels up, then Ctrl+arrow one unit to the right: each
    // time the forces are those of a fresh calculation of the moved truss.
    const auto pixel = naarscherm(v(), m().knoop[3].x, m().knoop[3].y);
    ASSERT_TRUE(pixel);
    sleep(Qt::LeftButton, Qt::ControlModifier, {pixel->x, pixel->y}, {pixel->x, pixel->y - 50});
    for (int stap = 0; stap < 2; ++stap) {
        SCOPED_TRACE(stap);
        if (stap == 1)
            form->FormKeyDown(Qt::Key_Right, Qt::ControlModifier);
        Model vers = m();
        ASSERT_EQ(bereken(vers).status, Rekenstatus::Berekend);
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(m().berekend[s], 1);
            EXPECT_EQ(m().staafkracht[s], vers.staafkracht[s]) << "bar " << s;
        }
    }
    EXPECT_NE(m().staafkracht[2], voor);
    EXPECT_EQ(m().knoop[3].x, 301.0);
    EXPECT_EQ(berichten(), 0);
}

TEST_F(WindowCalculation, AMoveIntoAMechanismWarnsOnceAndTheDrawingShowsIt)
{
    ASSERT_FALSE(schrijffile(dir.filePath("spits.trm").toStdString(), spits()));
    ui.answer(std::optional<QString>(dir.filePath("spits.trm")));
    form->Open1Click();
    ASSERT_EQ(m().berekend[1], 1);
    EXPECT_FALSE(v().mechanisme);
    m().geselecteerd[3] = 1;
    ui.asked.clear();

    // Node 3 onto the line 1-2: it can move up and down.
    form->FormKeyDown(Qt::Key_Down, Qt::ControlModifier);
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text.toStdString(), tekstBeweeglijk({3}));
    ASSERT_TRUE(v().mechanisme);
    EXPECT_EQ(v().mechanisme->knopen, std::vector<int>{3});
    EXPECT_GT(oranje(form->PaintBox1->picture()), 30);
    // Along the line it stays a mechanism: the warning is not repeated.
    form->FormKeyDown(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(berichten(), 1);
    EXPECT_TRUE(v().mechanisme);
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(m().berekend[s], 0);
    // Off the line it is a truss again.
    form->FormKeyDown(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(berichten(), 1);
    EXPECT_FALSE(v().mechanisme);
    EXPECT_EQ(oranje(form->PaintBox1->picture()), 0);
    EXPECT_EQ(m().berekend[1], 1);
}

TEST_F(WindowCalculation, AMoveThatPutsTheRollerReactionThroughTheHingeWarnsOnce)
{
    // The vertical roller one unit right of the hinge: a moment arm of 1.
    Model scheef = zd::test::truss({{100, 100}, {101, 300}, {400, 200}}, {{1, 2}, {1, 3}, {2, 3}});
    scheef.scharnierknoop = 1;
    scheef.rolknoop = 2;
    scheef.last[3].v = 10;
    ASSERT_FALSE(schrijffile(dir.filePath("scheef.trm").toStdString(), scheef));
    ui.answer(std::optional<QString>(dir.filePath("scheef.trm")));
    form->Open1Click();
    ASSERT_EQ(berichten(), 0);
    ASSERT_EQ(m().berekend[1], 1);
    ASSERT_NE(m().rolreactiey, 0.0);
    m().geselecteerd[2] = 1;

    // Straight above the hinge: no reactions, no forces, and the user is told
    // why, once, with the lime bars already drawn behind the warning.
    int limoen = -1;
    ui.bijWaarschuwing = [&] {
        const QImage beeld = form->PaintBox1->picture();
        limoen = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                limoen += QColor(beeld.pixel(x, y)) == kleur::limoen;
    };
    form->FormKeyDown(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_GT(limoen, 500);
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text.toStdString(), kTekstRolVerkeerd);
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(m().berekend[s], 0);
    for (double r : {double(m().rolreactiex), double(m().rolreactiey), double(m().scharnierreactiex),
                     double(m().scharnierreactiey)})
        EXPECT_EQ(r, 0.0);
    form->FormKeyDown(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(berichten(), 1);
    // Off the vertical it is a truss again.
    form->FormKeyDown(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(berichten(), 1);
    EXPECT_EQ(m().berekend[1], 1);
    EXPECT_NE(m().rolreactiey, 0.0);
}

TEST_F(WindowCalculation, OpeningAMechanismWarnsAndAnyChangeTakesTheDrawingAway)
{
    Model haak = zd::test::truss({{100, 100}, {300, 100}, {300, 300}, {100, 300}, {500, 300}},
                                 {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {2, 4}, {3, 5}});
    haak.scharnierknoop = 1;
    haak.rolknoop = 2;
    haak.last[5].v = 10;
    ASSERT_FALSE(schrijffile(dir.filePath("haak.trm").toStdString(), haak));
    ui.answer(std::optional<QString>(dir.filePath("haak.trm")));
    form->Open1Click();
    ASSERT_EQ(ui.of(Asked::Warning).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Warning)[0].text.toStdString(), tekstBeweeglijk({5}));
    EXPECT_TRUE(ui.of(Asked::Information).empty());   // not the Ritter text
    for (int s = 1; s <= 7; ++s)
        EXPECT_EQ(m().berekend[s], 0);
    EXPECT_GT(oranje(form->PaintBox1->picture()), 30);
    form->FormActivate();   // silent, and still drawn
    EXPECT_EQ(berichten(), 1);
    EXPECT_GT(oranje(form->PaintBox1->picture()), 30);

    // A change that does not recalculate: the drawing drops it at once.
    m().knoop[5].y = 320;
    form->herteken();
    EXPECT_EQ(oranje(form->PaintBox1->picture()), 0);
}

// On a truss the joints cannot finish, F3 explains why once; closing the
// message activates the window again, and the partial forces stay on the
// drawing, with the status bar and the check marks saying so.
TEST_F(WindowCalculation, ForcesStayShownAfterTheMessageAndTheMessageComesOncePerChange)
{
    // The prism with a loaded triangle beside it: the joints solve the
    // triangle's two bars and stop at the prism.
    Model m = prisma();
    m.knoop[7] = {600, 300};
    m.aantalknopen = 7;
    m.staaf[10] = {2, 7};
    m.staaf[11] = {5, 7};
    m.aantalstaven = 11;
    m.last[7].v = 10;
    ASSERT_FALSE(schrijffile(dir.filePath("deels.trm").toStdString(), m));
    ui.answer(std::optional<QString>(dir.filePath("deels.trm")));
    form->Open1Click();
    ASSERT_EQ(ui.of(Asked::Information).size(), 1u);
    ui.asked.clear();
    // The same truss explains itself only once.
    form->FormKeyDown(Qt::Key_F3, Qt::NoModifier);
    form->FormKeyDown(Qt::Key_F3, Qt::NoModifier);
    EXPECT_EQ(berichten(), 0);

    form->model().last[7].v = 12;
    form->FormKeyDown(Qt::Key_F3, Qt::NoModifier);
    ASSERT_EQ(ui.of(Asked::Information).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Information)[0].text.toStdString(), kTekstRitterNodig);
    form->FormActivate();                                      // the message box closed
    EXPECT_TRUE(form->view().toonkrachten);
    EXPECT_EQ(form->Panel3->text(), "Staafkrachten");
    EXPECT_TRUE(form->findChild<QAction*>("Krachten1")->isChecked());
    EXPECT_TRUE(form->findChild<QAction*>("Krachten2")->isChecked());
    EXPECT_FALSE(form->findChild<QAction*>("staafnummers1")->isChecked());
    EXPECT_EQ(form->model().berekend[10] + form->model().berekend[11], 2);
    EXPECT_NE(form->model().staafkracht[10], 0.0);
    EXPECT_EQ(form->model().berekend[1], 0);

    // The drawing carries the force labels: it is what a paint with the
    // forces shows, and not what one without them shows.
    const QImage scherm = form->PaintBox1->picture().convertToFormat(QImage::Format_RGB32);
    auto teken = [&](bool krachten) {
        QImage img(scherm.size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        ViewState v = form->view();
        v.toonkrachten = krachten;
        PaintBox1Paint(p, form->model(), v, QLocale().decimalPoint().at(0));
        return img;
    };
    EXPECT_EQ(scherm, teken(true));
    EXPECT_NE(scherm, teken(false));

    // Off and on again on the same truss: no second explanation.
    form->FormKeyDown(Qt::Key_F3, Qt::NoModifier);
    form->FormKeyDown(Qt::Key_F3, Qt::NoModifier);
    form->FormActivate();
    EXPECT_EQ(ui.of(Asked::Information).size(), 1u);
    EXPECT_TRUE(form->view().toonkrachten);

    // A changed truss explains again.
    form->model().last[3].v = 20;
    form->FormKeyDown(Qt::Key_F3, Qt::NoModifier);
    form->FormKeyDown(Qt::Key_F3, Qt::NoModifier);
    EXPECT_EQ(ui.of(Asked::Information).size(), 2u);
}

// The forces stay on through dialogs and messages; the bar that makes the
// truss whole again is calculated all the same, as when it switches them on.
TEST_F(WindowCalculation, TheBarThatCompletesTheTrussIsCalculatedWhileTheForcesAreShown)
{
    Model driehoek = spits();
    driehoek.knoop[3].y = 300;
    ASSERT_FALSE(schrijffile(dir.filePath("driehoek.trm").toStdString(), driehoek));
    ui.answer(std::optional<QString>(dir.filePath("driehoek.trm")));
    form->Open1Click();
    form->FormKeyDown(Qt::Key_F3, Qt::NoModifier);
    ASSERT_EQ(m().berekend[3], 1);

    ui.answer(QStringLiteral("3"));
    ui.answer(true);
    form->Verwijderen1Click();                     // bar 3 (2-3), confirmed
    ASSERT_EQ(m().aantalstaven, 2);
    form->FormKeyDown(Qt::Key_F3, Qt::NoModifier); // bar numbers came on: forces again
    form->FormActivate();                          // the warning closed
    ASSERT_TRUE(v().toonkrachten);
    ui.asked.clear();

    form->FormKeyDown(Qt::Key_Insert, Qt::NoModifier);
    for (int n : {2, 3}) {
        const auto p = naarscherm(v(), m().knoop[n].x, m().knoop[n].y);
        ASSERT_TRUE(p);
        klik(p->x, p->y);
    }
    ASSERT_EQ(m().aantalstaven, 3);
    Model vers = m();
    ASSERT_EQ(bereken(vers).status, Rekenstatus::Berekend);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(m().berekend[s], 1) << "bar " << s;
        EXPECT_EQ(m().staafkracht[s], vers.staafkracht[s]) << "bar " << s;
    }
    EXPECT_EQ(berichten(), 0);
}
