/*
 * Tests of the main window's drawing interaction, run through its paint-box mouse handlers, its
 * key handler and its menu actions. Each test checks the model, view state, widgets or recorded
 * questions that result. The Drawing fixture starts a shown window whose drawing height is 499, so
 * at zoom 1 with no pan a model point (x, y) is drawn at pixel (x, 499 - y). Questions and dialogs
 * are answered by the scripted `ui`, which also keeps a log of what was asked. Drags and clicks go
 * through the fixture's sleep and klik helpers.
 */
#include "analysis/analysis.h"
#include "app/paintbox.h"
#include "app/tform1.h"
#include "edit/editstate.h"
#include "edit/geometriedlgs.h"
#include "tables/tablerows.h"
#include "model/trussfile.h"
#include "support/scripteddialogs.h"
#include "view/transform.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zd;
using zd::test::Asked;
using zd::test::ScriptedDialogs;

namespace {

class Drawing : public zd::test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start();
        // Empties the log of questions asked while starting, so counts such as "exactly one
        // warning" cover only the test's own actions.
        ui.asked.clear();
        // Every hand-written pixel in these tests depends on this height; for example, model y 80
        // is pixel row 499 - 80 = 419.
        ASSERT_EQ(v().tekenhoogte, 499);
    }
    // A left press with Alt is the gesture that creates a node.
    void altKlik(int X, int Y) { form->PaintBox1MouseDown(Qt::LeftButton, Qt::AltModifier, Qt::LeftButton, X, Y); }
    // Writes node i straight into the model and raises the node count to at least i. Slots below i
    // that were never written stay empty; the arrow-key test relies on such a gap.
    void knoop(int i, double x, double y)
    {
        m().knoop[i] = {x, y};
        m().aantalknopen = std::max(m().aantalknopen, i);
    }
};

} // namespace

TEST_F(Drawing, AltClickCreatesANodeUnderThePointerAtAnyZoomAndShift)
{
    // At zoom 1 with no pan, pixel (120, 419) is model (120, 80).
    altKlik(120, 499 - 80);
    ASSERT_EQ(m().aantalknopen, 1);
    EXPECT_EQ(m().knoop[1].x, 120.0);
    EXPECT_EQ(m().knoop[1].y, 80.0);
    form->PaintBox1MouseMove(Qt::NoModifier, Qt::NoButton, 121, 499 - 81);
    // The tooltip and the status panel show table units, which are 40 times drawing units here:
    // 120 gives 4800, and the pointer at 121 gives 4840.
    EXPECT_EQ(form->PaintBox1->toolTip(), "    Knoop 1    \n\n    x= 4800\n    y= 3200\n");
    EXPECT_EQ(form->Panel4->text(), "x= 4840 y= 3240");

    // Zoom in once and centre: a new node still lands exactly under the pointer.
    form->FormKeyDown(Qt::Key_Plus, Qt::KeypadModifier);
    // Zoom 1.1 followed by centring gives a non-integer mapping, so this checks the round trip
    // with a shift.
    form->FormKeyDown(Qt::Key_C, Qt::NoModifier);
    altKlik(300, 200);
    ASSERT_EQ(m().aantalknopen, 2);
    // naarscherm returns an optional pixel; mapping the new node back must land on the clicked
    // pixel.
    const auto p = naarscherm(v(), m().knoop[2].x, m().knoop[2].y);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (Pixel{300, 200}));
    const Punt expected = naarmodel(v(), 300, 200);
    // Stored coordinates are naarmodel's result rounded by round6, so exact equality holds.
    EXPECT_EQ(m().knoop[2].x, round6(expected.x));
    EXPECT_EQ(m().knoop[2].y, round6(expected.y));

    // Within 4 pixels of an existing node nothing is created.
    altKlik(p->x + 4, p->y - 4);
    // A point 4 pixels right and 4 pixels up of node 2 still counts as near it, so no third node
    // is made.
    EXPECT_EQ(m().aantalknopen, 2);
}

TEST_F(Drawing, AltClickOnTheYAxisStillMakesANodeAndAFullTableIsRefused)
{
    // A click in pixel column 0 still creates a node, and its x must come out positive.
    altKlik(0, 300);
    ASSERT_EQ(m().aantalknopen, 1);
    EXPECT_GT(m().knoop[1].x, 0.0);
    EXPECT_TRUE(knoopInGebruik(m(), 1));

    // Overwrites node 1 and fills slots 1..99 at pixels (11..109, 489), which leaves the table
    // full.
    for (int i = 1; i <= 99; ++i)
        knoop(i, 10 + i, 10);
    // The snapshot is taken before the bar is added, so Undo removes exactly that bar, provided
    // the refused click took no new snapshot.
    form->backup();
    m().staaf[1] = {1, 2};
    m().aantalstaven = 1;
    // Pixel (700, 50) is far from every node, so only the full table can refuse this click.
    altKlik(700, 50);
    EXPECT_EQ(m().aantalknopen, 99);
    EXPECT_EQ(ui.of(Asked::Warning).size(), 1u);
    // The refused click leaves the undo snapshot alone: Undo still removes the bar.
    form->Undo1Click();
    EXPECT_EQ(m().aantalstaven, 0);
}

TEST_F(Drawing, RectangleSelectsOnlyFromUpperLeftToLowerRight)
{
    knoop(1, 100, 100);   // pixel (100, 399)
    knoop(2, 200, 100);   // pixel (200, 399)
    knoop(3, 500, 100);   // outside
    knoop(4, 150, 0);     // on the x axis: selected like any other
    // A drag from lower right to upper left selects nothing.
    sleep(Qt::LeftButton, Qt::NoModifier, {250, 450}, {50, 350});
    EXPECT_EQ(m().geselecteerd[1] + m().geselecteerd[2], 0);
    // The drag ends at row 505, below row 499, so node 4 at y 0 (row 499) is inside; node 3 at x
    // 500 lies beyond column 250.
    sleep(Qt::LeftButton, Qt::NoModifier, {50, 350}, {250, 505});
    EXPECT_EQ(m().geselecteerd[1], 1);
    EXPECT_EQ(m().geselecteerd[2], 1);
    EXPECT_EQ(m().geselecteerd[3], 0);
    EXPECT_EQ(m().geselecteerd[4], 1);

    // A right-button rectangle deselects.
    sleep(Qt::RightButton, Qt::NoModifier, {150, 350}, {250, 450});
    // The right-button box spans columns 150..250, so it covers node 2 (column 200) but not node 1
    // (column 100).
    EXPECT_EQ(m().geselecteerd[1], 1);
    EXPECT_EQ(m().geselecteerd[2], 0);
    // After the release no rectangle remains active.
    EXPECT_FALSE(form->kaderactief());
}

TEST_F(Drawing, XorRectangleLeavesThePictureExactlyAsItWas)
{
    knoop(1, 100, 100);
    // Redraws so the picture contains node 1 before the snapshot is taken.
    form->herteken();
    // copy() detaches the snapshot from the live picture that the drag draws on.
    const QImage voor = form->PaintBox1->picture().copy();
    form->PaintBox1MouseDown(Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, 50, 50);
    form->PaintBox1MouseMove(Qt::NoModifier, Qt::LeftButton, 300, 450);
    EXPECT_NE(form->PaintBox1->picture(), voor);
    // Each move must erase the previous rectangle by XOR before drawing the new one.
    form->PaintBox1MouseMove(Qt::NoModifier, Qt::LeftButton, 310, 460);
    // XOR-drawing the current rectangle once more removes it, so the picture matches the snapshot
    // only if every earlier rectangle was erased exactly.
    form->PaintBox1->xorRectangle(50, 50, 310, 460);
    EXPECT_EQ(form->PaintBox1->picture(), voor);
}

TEST_F(Drawing, ShiftDragPansAndCtrlDragMovesTheSelection)
{
    knoop(1, 100, 100);
    knoop(2, 200, 100);
    m().geselecteerd[2] = 1;
    const Model voor = m();
    // The Shift drag (400,300)->(430,290) pans by +30 and -10 in screen pixels and moves no node.
    sleep(Qt::LeftButton, Qt::ShiftModifier, {400, 300}, {430, 290});
    EXPECT_EQ(v().verschuivingx, 30);
    EXPECT_EQ(v().verschuivingy, -10);
    EXPECT_EQ(m().knoop, voor.knoop);

    // The Ctrl drag moves only selected node 2, by +22 in x and +10 in y: moving 10 pixels up the
    // screen is +10 model y at zoom 1.
    sleep(Qt::LeftButton, Qt::ControlModifier, {400, 300}, {422, 290});
    EXPECT_EQ(m().knoop[1].x, 100.0);
    EXPECT_EQ(m().knoop[2].x, 222.0);
    EXPECT_EQ(m().knoop[2].y, 110.0);

    // Ctrl+Shift is neither rule.
    sleep(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, {400, 300}, {500, 300});
    // Ctrl+Shift neither moves nodes nor pans.
    EXPECT_EQ(m().knoop[2].x, 222.0);
    EXPECT_EQ(v().verschuivingx, 30);
}

TEST_F(Drawing, ArrowKeysMoveSelectionOrEverything)
{
    knoop(1, 100, 100);
    knoop(2, 200, 100);
    m().geselecteerd[1] = 1;
    // Ctrl with an arrow moves the selected nodes by one unit; Shift moves every node; a bare
    // arrow moves none.
    form->FormKeyDown(Qt::Key_Right, Qt::ControlModifier);
    form->FormKeyDown(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(m().knoop[1], (Knoop{101, 101}));
    EXPECT_EQ(m().knoop[2], (Knoop{200, 100}));
    form->FormKeyDown(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(m().knoop[1].x, 100.0);
    EXPECT_EQ(m().knoop[2].x, 199.0);
    form->FormKeyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(m().knoop[2].x, 199.0);

    // A free slot inside the table (a part replaced by a bar leaves some)
    // stays free: moving everything makes no node of it.
    knoop(4, 300, 100);
    // Slot 3 stays empty at (0, 0) while node 4 moves.
    form->FormKeyDown(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(m().knoop[3], (Knoop{0, 0}));
    EXPECT_EQ(m().knoop[4].x, 301.0);
}

TEST_F(Drawing, KeysForSavingZoomTextSizeAndCentring)
{
    // Ctrl+S saves without the scale dialog.
    form->FormKeyDown(Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S reports once through an information box and opens no dialog.
    EXPECT_EQ(ui.of(Asked::Information).size(), 1u);
    EXPECT_TRUE(ui.of(Asked::Dialog).empty());

    // One + and one - give exactly 1.0 again; + without the keypad does nothing.
    form->FormKeyDown(Qt::Key_Plus, Qt::NoModifier);
    // The Plus key without the keypad modifier leaves the zoom alone.
    EXPECT_EQ(v().vergroting, 1.0);
    form->FormKeyDown(Qt::Key_Plus, Qt::KeypadModifier);
    // Keypad + multiplies the zoom by 1.1 and stores it through round6; keypad - brings it back to
    // exactly 1.0.
    EXPECT_EQ(v().vergroting, round6(1.1));
    form->FormKeyDown(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(v().vergroting, 1.0);

    std::vector<int> reeks;
    for (int i = 0; i < 8; ++i) {
        form->FormKeyDown(Qt::Key_K, Qt::NoModifier);
        reeks.push_back(v().karaktergrootte);
    }
    // K steps the text size up to 11, then wraps to 5.
    EXPECT_EQ(reeks, (std::vector<int>{7, 8, 9, 10, 11, 5, 6, 7}));

    // Ctrl+C without a selection: centred on nothing, the shifts are half the box.
    knoop(1, 100, 100);
    form->FormKeyDown(Qt::Key_C, Qt::ControlModifier);
    // With nothing selected, the shifts become half of the 800 by 500 box.
    EXPECT_EQ(v().verschuivingx, 400);
    EXPECT_EQ(v().verschuivingy, 250);
    m().geselecteerd[1] = 1;
    // With node 1 selected, Ctrl+C brings it to the box centre (400, 250).
    form->FormKeyDown(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(*naarscherm(v(), 100, 100), (Pixel{400, 250}));
}

TEST_F(Drawing, SpaceClearsTheSelectionAndAClickClearsTheMarkedBar)
{
    knoop(1, 100, 100);
    m().geselecteerd[1] = 1;
    v().gemarkeerdestaaf = 3;
    form->FormKeyDown(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(m().geselecteerd[1], 0);
    // A plain click and release on an empty spot clears the marked bar 3.
    form->PaintBox1MouseDown(Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, 10, 10);
    form->PaintBox1MouseUp(Qt::LeftButton, Qt::NoModifier, Qt::NoButton, 10, 10);
    EXPECT_EQ(v().gemarkeerdestaaf, 0);
}

TEST_F(Drawing, RealMouseEventsReachTheHandlers)
{
    // A real event through QTest; pixel row 299 is model y 499 - 299 = 200.
    QTest::mouseClick(form->PaintBox1, Qt::LeftButton, Qt::AltModifier, QPoint(200, 299));
    ASSERT_EQ(m().aantalknopen, 1);
    EXPECT_EQ(m().knoop[1], (Knoop{200, 200}));
}

TEST_F(Drawing, PointerPopupAndMiddleButton)
{
    // Shift with no button held shows the hand cursor that announces panning.
    form->PaintBox1MouseMove(Qt::ShiftModifier, Qt::NoButton, 10, 10);
    EXPECT_EQ(form->PaintBox1->cursor().shape(), Qt::PointingHandCursor);
    // Shift with a button held, Ctrl+Shift, and no modifier each give the arrow cursor.
    for (auto [mods, buttons] : {std::pair{Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::MouseButtons(Qt::LeftButton)},
                                 std::pair{Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier),
                                           Qt::MouseButtons(Qt::NoButton)},
                                 std::pair{Qt::KeyboardModifiers(Qt::NoModifier), Qt::MouseButtons(Qt::NoButton)}}) {
        form->PaintBox1MouseMove(mods, buttons, 10, 10);
        EXPECT_EQ(form->PaintBox1->cursor().shape(), Qt::ArrowCursor);
    }

    // A middle-button rectangle changes no selection; a right release opens the pop-up menu.
    knoop(1, 100, 100);
    m().geselecteerd[1] = 1;
    sleep(Qt::MiddleButton, Qt::NoModifier, {50, 350}, {250, 450});
    EXPECT_EQ(m().geselecteerd[1], 1);
    EXPECT_FALSE(form->PopupMenu1->isVisible());
    klik(500, 100, Qt::NoModifier, Qt::RightButton);
    EXPECT_TRUE(form->PopupMenu1->isVisible());
    // Hidden so the open menu does not outlast the test.
    form->PopupMenu1->hide();
}

TEST_F(Drawing, AltClickInHingeModePutsTheHingeOnTheNewNode)
{
    knoop(1, 100, 100);
    // Puts up the hinge prompt. While it stands, a click beside every node keeps the mode, and an
    // Alt click makes a node that takes the hinge.
    form->Scharnierpunt1Click();
    // With a prompt standing no rectangle starts, and a click beside every node keeps the mode.
    klik(5, 5);
    EXPECT_FALSE(form->kaderactief());
    EXPECT_EQ(form->Label1->text(), kPromptScharnier);
    klik(600, 300, Qt::AltModifier);
    EXPECT_EQ(m().aantalknopen, 2);
    EXPECT_EQ(m().scharnierknoop, 2);
    EXPECT_TRUE(form->Label1->text().isEmpty());
}

TEST_F(Drawing, EscapeAsksTheRunningCalculationToStopThenAsksToClose)
{
    form->FormKeyDown(Qt::Key_Escape, Qt::NoModifier);    // answered No
    // The abort flag is set even though the close itself is declined.
    EXPECT_TRUE(m().afbreken);
    ASSERT_EQ(ui.of(Asked::Confirm).size(), 1u);
    EXPECT_EQ(ui.of(Asked::Confirm)[0].text, "Close application ?");
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Drawing, MenuAndPopUpTogglesKeepOneStateWithTheirCheckMarks)
{
    // Finds actions by object name; the menu-bar and pop-up copies of a toggle have separate
    // names.
    auto actie = [this](const char* naam) { return form->findChild<QAction*>(QString::fromLatin1(naam)); };
    actie("Krachten2")->trigger();                             // from the pop-up menu
    EXPECT_TRUE(v().toonkrachten);
    EXPECT_FALSE(v().toonstaafnummers);
    EXPECT_EQ(form->Panel3->text(), "Staafkrachten");
    // A toggle from the pop-up must check both copies and uncheck the rival toggles in both menus.
    for (const char* naam : {"Krachten1", "Krachten2"})
        EXPECT_TRUE(actie(naam)->isChecked()) << naam;
    for (const char* naam : {"staafnummers1", "staafnummers2", "Lengten1", "Lengten2"})
        EXPECT_FALSE(actie(naam)->isChecked()) << naam;

    // F4 switches to lengths and clears the force check marks.
    form->FormKeyDown(Qt::Key_F4, Qt::NoModifier);             // lengths by key
    EXPECT_EQ(form->Panel3->text(), "StaafLengten");
    EXPECT_TRUE(actie("Lengten2")->isChecked());
    EXPECT_FALSE(actie("Krachten1")->isChecked());

    actie("Resultante1")->trigger();
    EXPECT_TRUE(v().resultante);
    EXPECT_TRUE(form->Resultante1->isChecked());
    // R toggles the resultant off again, together with its check mark.
    form->FormKeyDown(Qt::Key_R, Qt::NoModifier);
    EXPECT_FALSE(v().resultante);
    EXPECT_FALSE(form->Resultante1->isChecked());
}

// The align dialog works in the node table's millimetres, whatever the zoom
// and pan of the drawing; a node on the x axis is selected with a rectangle.
TEST_F(Drawing, AlignDialogUsesTheNodeTablesMillimetresAtAnyZoomAndPan)
{
    knoop(1, 100, 0);
    knoop(2, 200, 50);
    form->FormKeyDown(Qt::Key_Plus, Qt::KeypadModifier);
    // The zoom is 1.1, stored through Real6.
    ASSERT_EQ(v().vergroting, Real6(1.1));
    // Shift drag pans the drawing by 37 pixels in x.
    sleep(Qt::LeftButton, Qt::ShiftModifier, {300, 200}, {337, 181});
    ASSERT_EQ(v().verschuivingx, 37);
    const Pixel p = *naarscherm(v(), 100, 0);
    // A 10-pixel box around node 1 on the x axis selects it alone.
    sleep(Qt::LeftButton, Qt::NoModifier, {p.x - 5, p.y - 5}, {p.x + 5, p.y + 5});
    ASSERT_EQ(m().geselecteerd[1], 1);
    ASSERT_EQ(m().geselecteerd[2], 0);

    const std::vector<Row> tabel = knooptabel(m(), '.');
    // Column 1 of row 1 is node 1's x in table units: 100 gives "4000".
    ASSERT_EQ(tabel[1][1], "4000");
    // Scripts one align dialog opened by U: it picks the axis, records the text the edit shows,
    // types a new value if one is given, and presses OK.
    const auto kies = [&](bool x, const QString& invoer, QString* getoond) {
        ui.onDialog([=](QDialog& d) {
            auto& dlg = dynamic_cast<Tuitlijndlg&>(d);
            (x ? dlg.X_radio : dlg.y_radio)->click();
            *getoond = dlg.Edit1->text();
            if (!invoer.isEmpty())
                dlg.Edit1->setText(invoer);
            dlg.okbtn->click();
            return dlg.result();
        });
        form->FormKeyDown(Qt::Key_U, Qt::NoModifier);
    };
    QString getoondX, getoondY;
    kies(true, {}, &getoondX);
    EXPECT_EQ(getoondX, QString::fromStdString(tabel[1][1]));
    // Accepting the shown value unchanged leaves the node where it was.
    EXPECT_EQ(m().knoop[1], (Knoop{100, 0}));
    kies(false, {}, &getoondY);
    EXPECT_EQ(getoondY, QString::fromStdString(tabel[1][2]));
    EXPECT_EQ(m().knoop[1], (Knoop{100, 0}));

    kies(true, QStringLiteral("6000"), &getoondX);
    kies(false, QStringLiteral("-400"), &getoondY);
    // 6000 and -400 table units are 150 and -10 in drawing units.
    EXPECT_EQ(m().knoop[1], (Knoop{150, -10}));
    EXPECT_EQ(knooptabel(m(), '.')[1][1], "6000");
    EXPECT_EQ(knooptabel(m(), '.')[1][2], "-400");
    // Unselected node 2 is untouched.
    EXPECT_EQ(m().knoop[2], (Knoop{200, 50}));
}

// The king-post truss drawn as its left half and mirrored about its middle
// post: the post's nodes are shared, so the whole truss is determinate.
TEST_F(Drawing, MirroringAHalfTrussSharesTheNodesOnTheAxis)
{
    knoop(1, 100, 100);
    knoop(2, 300, 100);
    knoop(3, 300, 250);
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {1, 3}})
        m().staaf[++m().aantalstaven] = {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
    // The hinge on node 1 must be in use when the mirrored truss is checked.
    m().scharnierknoop = 1;
    // The box covers columns 100..300 and rows 249..399, so all three nodes are selected.
    sleep(Qt::LeftButton, Qt::NoModifier, {50, 150}, {350, 450});
    ASSERT_EQ(m().geselecteerd[1] + m().geselecteerd[2] + m().geselecteerd[3], 3);
    // The one question V asks is answered with "2".
    ui.answer(QStringLiteral("2"));
    form->FormKeyDown(Qt::Key_V, Qt::NoModifier);
    // Nodes 2 and 3 lie on the axis x 300 and are shared; only node 1 mirrors to a new node 4 at x
    // 500.
    EXPECT_EQ(m().aantalknopen, 4);
    EXPECT_EQ(m().knoop[4], (Knoop{500, 100}));
    // Mirroring adds 4-2 and 4-3; post 2-3 is not duplicated, which gives 5 bars.
    EXPECT_EQ(m().aantalstaven, 5);
    EXPECT_TRUE(staafaantal_ok(m()));
    // None of the warnings may be the "not determinate" text.
    for (const auto& w : ui.of(Asked::Warning))
        EXPECT_NE(w.text.toStdString(), zd::kTekstNietBepaald);
}
