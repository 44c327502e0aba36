// Drawing as a person on any desktop draws: nodes without the Alt key, typed
// coordinates, the grid, bars by pointing, zoom about the pointer, and the
// second press of a double click.
#include "app/paintbox.h"
#include "app/tform1.h"
#include "edit/coordinatendlg.h"
#include "edit/editstate.h"
#include "edit/splitsdlg.h"
#include "model/trussfile.h"
#include "support/scripteddialogs.h"
#include "support/truss.h"
#include "tables/tablerows.h"
#include "view/render.h"
#include "view/transform.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

using namespace zd;
using zd::test::Asked;

namespace {

class Tekenen : public zd::test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QLocale::setDefault(QLocale::c());
        start();
        ui.asked.clear();
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        WindowTest::TearDown();
    }
    QAction* actie(const char* naam) { return form->findChild<QAction*>(QString::fromLatin1(naam)); }
    // Answers the coordinates dialog with x and y (texts), or cancels.
    void coordinaten(const QString& x, const QString& y, QString* getoondX = nullptr, QString* getoondY = nullptr)
    {
        ui.onDialog([=](QDialog& d) {
            auto& dlg = dynamic_cast<Tcoordinatendlg&>(d);
            if (getoondX)
                *getoondX = dlg.xedit->text();
            if (getoondY)
                *getoondY = dlg.yedit->text();
            dlg.xedit->setText(x);
            dlg.yedit->setText(y);
            dlg.okbtn->click();
            return dlg.result();
        });
    }
    void plainKlik(int X, int Y) { klik(X, Y); }
    void rechtsKlik(int X, int Y) { klik(X, Y, Qt::NoModifier, Qt::RightButton); }
    Pixel pixel(int knoop) { return *naarscherm(v(), m().knoop[knoop].x, m().knoop[knoop].y); }
    void wiel(int delta, QPointF pos)
    {
        QWheelEvent e(pos, form->PaintBox1->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->PaintBox1, &e);
    }
};

} // namespace

// A truss drawn with the node mode and typed coordinates only: no Alt key.
TEST_F(Tekenen, TrussDrawnWithTheNodeModeAndTypedCoordinatesOnly)
{
    form->FormKeyDown(Qt::Key_N, Qt::NoModifier);
    EXPECT_EQ(form->Label1->text().toStdString(), kPromptKnoop);
    form->PaintBox1MouseMove(Qt::NoModifier, Qt::NoButton, 100, 399);
    EXPECT_EQ(form->PaintBox1->cursor().shape(), Qt::CrossCursor);
    plainKlik(100, 399);                                        // model (100, 100)
    plainKlik(300, 399);
    EXPECT_EQ(m().aantalknopen, 2);
    plainKlik(302, 397);                                        // on node 2: nothing
    klik(500, 100, Qt::ShiftModifier);                         // a pan, not a node
    EXPECT_EQ(m().aantalknopen, 2);
    EXPECT_EQ(v().verschuivingx, 0);
    // Undo takes the last node away: each node is an undo step.
    plainKlik(400, 200);
    ASSERT_EQ(m().aantalknopen, 3);
    form->Undo1Click();
    EXPECT_EQ(m().aantalknopen, 2);
    form->FormKeyDown(Qt::Key_N, Qt::NoModifier);               // N again ends the mode
    EXPECT_TRUE(form->Label1->text().isEmpty());
    form->PaintBox1MouseMove(Qt::NoModifier, Qt::NoButton, 400, 200);
    EXPECT_EQ(form->PaintBox1->cursor().shape(), Qt::ArrowCursor);
    plainKlik(400, 200);
    EXPECT_EQ(m().aantalknopen, 2);

    // The third node typed in millimetres, from the menu.
    coordinaten("8000", "12000");                              // 1:100: drawing units 200, 300
    actie("Knoopopcoordinaten1")->trigger();
    ASSERT_EQ(m().aantalknopen, 3);
    EXPECT_EQ(m().knoop[3], (Knoop{200, 300}));
    EXPECT_EQ(knooptabel(m(), '.')[3][1], "8000");

    // Bars and supports by the existing modes, clicking the nodes.
    form->FormKeyDown(Qt::Key_Insert, Qt::NoModifier);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {1, 3}}) {
        plainKlik(pixel(a).x, pixel(a).y);
        plainKlik(pixel(b).x, pixel(b).y);
    }
    form->Scharnierpunt1Click();
    plainKlik(pixel(1).x, pixel(1).y);
    ui.answer(QStringLiteral("0"));
    form->Roloplegging1Click();
    plainKlik(pixel(2).x, pixel(2).y);

    Model verwacht = zd::test::truss({{100, 100}, {300, 100}, {200, 300}}, {{1, 2}, {2, 3}, {1, 3}});
    EXPECT_EQ(m().knoop, verwacht.knoop);
    EXPECT_EQ(m().staaf, verwacht.staaf);
    EXPECT_EQ(m().aantalstaven, 3);
    EXPECT_EQ(m().scharnierknoop, 1);
    EXPECT_EQ(m().rolknoop, 2);
    EXPECT_TRUE(ui.of(Asked::Warning).empty());
}

TEST_F(Tekenen, TypedCoordinatesRefuseBadInputAndOccupiedPlaces)
{
    form->FormKeyDown(Qt::Key_N, Qt::NoModifier);
    plainKlik(100, 399);
    const Model voor = m();
    struct Geval {
        const char* x;
        const char* y;
        const char* melding;   // start of the warning
    };
    for (const Geval& g : {Geval{"abc", "0", "'abc' is geen geldig getal."}, Geval{"1000", "", "'' is geen"},
                           Geval{"1e300", "0", ""}, Geval{"4000", "4000", "Op deze plaats staat al knooppunt 1."}}) {
        ui.asked.clear();
        coordinaten(g.x, g.y);
        form->Knoopopcoordinaten1Click();
        ASSERT_EQ(ui.of(Asked::Warning).size(), 1u) << g.x;
        EXPECT_TRUE(ui.of(Asked::Warning)[0].text.startsWith(QString::fromUtf8(g.melding))) << g.x;
        EXPECT_EQ(m().knoop, voor.knoop) << g.x;
        EXPECT_EQ(m().aantalknopen, voor.aantalknopen);
    }
    // Cancel changes nothing and says nothing; x = 0 still makes a node.
    ui.asked.clear();
    form->Knoopopcoordinaten1Click();
    EXPECT_EQ(m().aantalknopen, 1);
    coordinaten("0", "-2000");
    form->Knoopopcoordinaten1Click();
    ASSERT_EQ(m().aantalknopen, 2);
    EXPECT_TRUE(knoopInGebruik(m(), 2));
    EXPECT_EQ(m().knoop[2].y, -50.0);
    EXPECT_EQ(berichten(), 0);

    // Under a Dutch locale the decimal comma is read, and shown.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    QString getoond;
    coordinaten("1000,5", "20", &getoond);
    form->Knoopopcoordinaten1Click();
    ASSERT_EQ(m().aantalknopen, 3);
    EXPECT_EQ(m().knoop[3].x, Real6(1000.5 / 40));
    EXPECT_EQ(getoond, "0");                                    // the last typed x, 0 mm
    coordinaten("1000.5", "20");
    form->Knoopopcoordinaten1Click();
    EXPECT_EQ(m().aantalknopen, 3);
    EXPECT_EQ(ui.of(Asked::Warning).size(), 1u);
}

TEST_F(Tekenen, RightClickOnANodeMovesItInMillimetres)
{
    form->FormKeyDown(Qt::Key_N, Qt::NoModifier);
    plainKlik(100, 399);
    plainKlik(300, 399);
    form->FormKeyDown(Qt::Key_N, Qt::NoModifier);
    rechtsKlik(101, 398);
    EXPECT_EQ(form->popupKnoop(), 1);
    EXPECT_TRUE(actie("Knoopverplaatsen2")->isVisible());
    EXPECT_FALSE(actie("Staafwissen2")->isVisible());
    QString x, y;
    coordinaten("6000", "2000", &x, &y);
    actie("Knoopverplaatsen2")->trigger();
    EXPECT_EQ(x, "4000");                                       // as the node table shows it
    EXPECT_EQ(y, "4000");
    EXPECT_EQ(m().knoop[1], (Knoop{150, 50}));
    form->Undo1Click();
    EXPECT_EQ(m().knoop[1], (Knoop{100, 100}));

    // A bad number or another node's place changes nothing.
    for (const char* tekst : {"zes", "12000"}) {
        rechtsKlik(101, 398);
        coordinaten(tekst, "4000");
        actie("Knoopverplaatsen2")->trigger();
        EXPECT_EQ(m().knoop[1], (Knoop{100, 100})) << tekst;
    }
    const auto w = ui.of(Asked::Warning);
    ASSERT_GE(w.size(), 2u);
    EXPECT_EQ(w[w.size() - 2].text, "'zes' is geen geldig getal.");
    EXPECT_EQ(w.back().text, "Op deze plaats staat al knooppunt 2.");
    // Empty paper: no node entry, and the entry does nothing on its own.
    rechtsKlik(600, 100);
    EXPECT_EQ(form->popupKnoop(), 0);
    EXPECT_FALSE(actie("Knoopverplaatsen2")->isVisible());
    const int gevraagd = int(ui.asked.size());
    form->Knoopverplaatsen1Click();
    EXPECT_EQ(int(ui.asked.size()), gevraagd);
}

// The dialog offers whole millimetres, as the node table shows them: Ok on
// what it offers leaves a node placed between them where it is.
TEST_F(Tekenen, OkOnTheOfferedMillimetresLeavesTheNodeWhereItIs)
{
    wiel(120, QPointF(400, 250));                               // zoomed: clicks land between millimetres
    form->FormKeyDown(Qt::Key_N, Qt::NoModifier);
    plainKlik(123, 377);
    form->FormKeyDown(Qt::Key_N, Qt::NoModifier);
    const Model voor = m();
    ASSERT_EQ(voor.aantalknopen, 1);
    ASSERT_NE(std::fmod(voor.knoop[1].x * voor.schaal, 1.0), 0.0);
    for (const char* y : {"", "2000"}) {
        ui.onDialog([=](QDialog& d) {
            auto& dlg = dynamic_cast<Tcoordinatendlg&>(d);
            if (*y)
                dlg.yedit->setText(QString::fromLatin1(y));
            dlg.okbtn->click();
            return dlg.result();
        });
        rechtsKlik(123, 377);
        actie("Knoopverplaatsen2")->trigger();
    }
    EXPECT_EQ(m().knoop[1].x, voor.knoop[1].x);                 // x as it was, y typed
    EXPECT_EQ(m().knoop[1].y * m().schaal, 2000.0);
    form->Undo1Click();                                         // the move
    EXPECT_EQ(m().knoop[1], voor.knoop[1]);
    form->Undo1Click();                                         // the new node
    EXPECT_EQ(m().knoop[1].x, 0.0);
}

TEST_F(Tekenen, GridSnapsNewNodesAndCtrlDragsAndIsDrawn)
{
    ui.answer(QStringLiteral("500"));                          // 12.5 drawing units at 1:100
    form->FormKeyDown(Qt::Key_G, Qt::NoModifier);
    EXPECT_TRUE(v().raster);
    EXPECT_EQ(v().rasterafstand, 500.0);
    EXPECT_TRUE(actie("Raster1")->isChecked());
    EXPECT_EQ(ui.of(Asked::Input).back().text, "Rasterafstand in mm");

    form->FormKeyDown(Qt::Key_N, Qt::NoModifier);
    plainKlik(104, 499 - 104);                                  // model (104, 104) -> (100, 100)
    ASSERT_EQ(m().aantalknopen, 1);
    EXPECT_EQ(m().knoop[1], (Knoop{100, 100}));
    form->FormKeyDown(Qt::Key_N, Qt::NoModifier);
    form->PaintBox1MouseDown(Qt::LeftButton, Qt::AltModifier, Qt::LeftButton, 207, 499 - 44);
    ASSERT_EQ(m().aantalknopen, 2);
    EXPECT_EQ(m().knoop[2], (Knoop{212.5, 50}));
    // A click that snaps onto node 1 makes no second node there.
    form->PaintBox1MouseDown(Qt::LeftButton, Qt::AltModifier, Qt::LeftButton, 106, 499 - 95);
    EXPECT_EQ(m().aantalknopen, 2);

    // Ctrl+drag: the grabbed node lands on the grid, the other keeps its
    // place relative to it.
    m().geselecteerd[1] = m().geselecteerd[2] = 1;
    sleep(Qt::LeftButton, Qt::ControlModifier, {100, 399}, {118, 392});
    EXPECT_EQ(m().knoop[1], (Knoop{112.5, 112.5}));
    EXPECT_EQ(m().knoop[2], (Knoop{225, 62.5}));

    // Grid lines through the grid points, in the light grid colour.
    const QImage& beeld = form->PaintBox1->picture();
    const Pixel lijn = *naarscherm(v(), 250, 250);
    EXPECT_EQ(QColor(beeld.pixel(lijn.x, 10)), kleur::raster);
    EXPECT_EQ(QColor(beeld.pixel(10, lijn.y)), kleur::raster);
    EXPECT_EQ(QColor(beeld.pixel(lijn.x + 6, 10)), kleur::wit);

    // Off: no snapping, no lines, no question.
    ui.asked.clear();
    form->FormKeyDown(Qt::Key_G, Qt::NoModifier);
    EXPECT_FALSE(v().raster);
    EXPECT_FALSE(actie("Raster1")->isChecked());
    EXPECT_TRUE(ui.asked.empty());
    EXPECT_EQ(QColor(form->PaintBox1->picture().pixel(lijn.x, 10)), kleur::wit);
    form->PaintBox1MouseDown(Qt::LeftButton, Qt::AltModifier, Qt::LeftButton, 407, 499 - 44);
    EXPECT_EQ(m().knoop[3], (Knoop{407, 44}));

    // A bad spacing leaves the grid off.
    for (const char* tekst : {"veel", "0", "-5"}) {
        ui.answer(QString::fromLatin1(tekst));
        form->Raster1Click();
        EXPECT_FALSE(v().raster) << tekst;
    }
    EXPECT_EQ(ui.of(Asked::Warning).size(), 3u);
}

TEST_F(Tekenen, RightClickOnABarOffersDeleteAndSplitAndMarksItBlue)
{
    m() = zd::test::truss({{100, 100}, {300, 100}, {200, 250}}, {{1, 2}, {2, 3}, {1, 3}});
    form->backup();
    form->herteken();
    rechtsKlik(200, 401);                                       // two pixels below bar 1
    ASSERT_EQ(form->popupStaaf(), 1);
    EXPECT_EQ(form->popupKnoop(), 0);
    EXPECT_TRUE(actie("Staafwissen2")->isVisible());
    EXPECT_TRUE(actie("Staafsplitsen2")->isVisible());
    EXPECT_TRUE(actie("Verwijderen2")->isVisible());            // the existing entries stay
    EXPECT_EQ(v().gemarkeerdestaaf, 1);
    EXPECT_EQ(QColor(form->PaintBox1->picture().pixel(150, 399)), kleur::blauw);

    // Split into two: the existing command, with its undo step.
    ui.onDialog([](QDialog& d) {
        auto& dlg = dynamic_cast<Tsplitsdlg&>(d);
        dlg.SpinEdit1->setValue(2);
        return int(QDialog::Accepted);
    });
    actie("Staafsplitsen2")->trigger();
    EXPECT_EQ(ui.of(Asked::Dialog).size(), 1u);
    ASSERT_EQ(m().aantalknopen, 4);
    EXPECT_EQ(m().knoop[4], (Knoop{200, 100}));
    EXPECT_EQ(m().aantalstaven, 4);
    EXPECT_EQ(v().gemarkeerdestaaf, 0);                         // the mark goes when the command ends
    form->Undo1Click();
    EXPECT_EQ(m().aantalstaven, 3);

    // Delete bar 2 after the confirmation; a click at its end node offers
    // the node, not the bar.
    form->herteken();
    const Pixel a = pixel(2), b = pixel(3);
    rechtsKlik(a.x, a.y);
    EXPECT_EQ(form->popupStaaf(), 0);
    EXPECT_FALSE(actie("Staafwissen2")->isVisible());
    rechtsKlik((a.x + b.x) / 2, (a.y + b.y) / 2);
    ASSERT_EQ(form->popupStaaf(), 2);
    ui.answer(true);
    actie("Staafwissen2")->trigger();
    EXPECT_EQ(ui.of(Asked::Confirm).back().text, "Wilt U echt Staaf nr. 2\nverwijderen?");
    EXPECT_EQ(m().aantalstaven, 2);
    EXPECT_EQ(m().staaf[2], (Staaf{1, 3}));
    form->Undo1Click();
    EXPECT_EQ(m().staaf[2], (Staaf{2, 3}));
    // Triggered without a bar under the pointer it does nothing.
    const Model voor = m();
    form->Staafwissen1Click();
    form->Staafsplitsen1Click();
    EXPECT_EQ(m().staaf, voor.staaf);
}

TEST_F(Tekenen, WheelZoomsAboutThePointerWithTheKeypadSteps)
{
    m() = zd::test::truss({{100, 100}, {300, 200}});
    const QPoint wijzer(300, 299);                              // on node 2
    wiel(120, wijzer);
    EXPECT_EQ(v().vergroting, Real6(1.1));
    EXPECT_EQ(pixel(2), (Pixel{300, 299}));
    wiel(120, wijzer);
    wiel(-120, wijzer);
    wiel(-120, wijzer);
    EXPECT_EQ(v().vergroting, 1.0);
    EXPECT_EQ(pixel(2), (Pixel{300, 299}));
    // A smooth wheel's small steps add up to one notch.
    for (int i = 0; i < 3; ++i)
        wiel(40, QPoint(100, 399));
    EXPECT_EQ(v().vergroting, Real6(1.1));
    EXPECT_EQ(pixel(1), (Pixel{100, 399}));

    // Ctrl+= and Ctrl++ (with Shift on most layouts) zoom in, Ctrl+- out.
    form->FormKeyDown(Qt::Key_Equal, Qt::ControlModifier);
    form->FormKeyDown(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(v().vergroting, Real6(Real6(Real6(1.1) * 1.1) * 1.1));
    form->FormKeyDown(Qt::Key_Minus, Qt::ControlModifier);
    form->FormKeyDown(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(v().vergroting, Real6(1.1));
    form->FormKeyDown(Qt::Key_Minus, Qt::NoModifier);           // a plain minus is no zoom
    EXPECT_EQ(v().vergroting, Real6(1.1));

    // F fits the truss into the drawing.
    form->FormKeyDown(Qt::Key_F, Qt::NoModifier);
    const Pixel p1 = pixel(1), p2 = pixel(2);
    EXPECT_NEAR(p1.x, 50, 1);                                   // a margin of a tenth of 500
    EXPECT_NEAR(p2.x, 750, 1);
    EXPECT_NEAR((p1.y + p2.y) / 2.0, 250, 1);
}

// Qt reports a quick second press as a double click; it still starts a pan,
// a move or a rectangle like any other press.
TEST_F(Tekenen, SecondPressOfADoubleClickIsAPress)
{
    m() = zd::test::truss({{100, 100}, {200, 100}});
    QWidget* blad = form->PaintBox1;
    QTest::mouseClick(blad, Qt::LeftButton, Qt::ShiftModifier, QPoint(397, 302));
    QTest::mouseDClick(blad, Qt::LeftButton, Qt::ShiftModifier, QPoint(400, 300));
    QTest::mouseMove(blad, QPoint(430, 290));
    QTest::mouseRelease(blad, Qt::LeftButton, Qt::ShiftModifier, QPoint(430, 290));
    EXPECT_EQ(v().verschuivingx, 30);
    EXPECT_EQ(v().verschuivingy, -10);

    v().verschuivingx = v().verschuivingy = 0;
    QTest::mouseClick(blad, Qt::LeftButton, Qt::NoModifier, QPoint(52, 352));
    QTest::mouseDClick(blad, Qt::LeftButton, Qt::NoModifier, QPoint(50, 350));
    EXPECT_TRUE(form->kaderactief());
    QTest::mouseMove(blad, QPoint(250, 450));
    QTest::mouseRelease(blad, Qt::LeftButton, Qt::NoModifier, QPoint(250, 450));
    EXPECT_EQ(m().geselecteerd[1] + m().geselecteerd[2], 2);
}

TEST_F(Tekenen, NodeTooltipGoesWhenThePointerLeavesOrTheNodeGoes)
{
    m() = zd::test::truss({{100, 100}, {300, 100}});
    form->PaintBox1MouseMove(Qt::NoModifier, Qt::NoButton, 101, 399);
    EXPECT_TRUE(form->PaintBox1->toolTip().startsWith("    Knoop 1"));
    QToolTip::showText(form->PaintBox1->mapToGlobal(QPoint(101, 399)), form->PaintBox1->toolTip(), form->PaintBox1);
    ASSERT_TRUE(QToolTip::isVisible());
    form->PaintBox1MouseMove(Qt::NoModifier, Qt::NoButton, 150, 399);
    EXPECT_TRUE(form->PaintBox1->toolTip().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));

    // Resting on node 1 while it is deleted: the tip goes with the node.
    form->PaintBox1MouseMove(Qt::NoModifier, Qt::NoButton, 100, 400);
    QToolTip::showText(form->PaintBox1->mapToGlobal(QPoint(100, 400)), form->PaintBox1->toolTip(), form->PaintBox1);
    ASSERT_TRUE(QToolTip::isVisible());
    m().geselecteerd[1] = 1;
    ui.answer(true);
    form->FormKeyDown(Qt::Key_Delete, Qt::NoModifier);
    ASSERT_EQ(m().aantalknopen, 1);
    EXPECT_TRUE(form->PaintBox1->toolTip().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

// The drawing help box and the help text tell how to draw without Alt.
TEST_F(Tekenen, HelpTellsAboutTheNodeModeCoordinatesAndGrid)
{
    form->Knooppunt1Click();
    ASSERT_EQ(ui.of(Asked::Information).size(), 1u);
    const QString box = ui.of(Asked::Information)[0].text;
    QFile f(QStringLiteral(ZD_TEST_DATA_DIR "/help.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(f.readAll());
    for (const QString& tekst : {box, help}) {
        EXPECT_TRUE(tekst.contains(QStringLiteral("ALT+klik"), Qt::CaseInsensitive));
        EXPECT_TRUE(tekst.contains(QStringLiteral("bureaublad")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("Knooppunten plaatsen")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("Knooppunt op coördinaten")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("Raster")));
    }
}
